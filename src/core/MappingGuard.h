// A file mapped into memory that another program shortens while it is read would end the
// program at the first byte read past its new end (the system raises SIGBUS). Mappings guarded
// here do not: such a read finds a page of zeros instead, and the mapping is marked, so that
// whoever reads it can refuse to use what was read (MappedFile::checkWhole) and report the error.
#pragma once

#include <cstddef>

namespace zemal {

// Guards the mapped bytes [begin, begin + size); returns the guard's number, or -1 when every
// guard is taken (the caller then reads the file instead of mapping it).
int guardMapping(const char* begin, std::size_t size);
// Before the bytes are unmapped.
void unguardMapping(int guard);
// Some byte of the mapping was read past the end of its file.
bool mappingFaulted(int guard);

}  // namespace zemal
