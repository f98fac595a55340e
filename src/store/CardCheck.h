// Whether the bytes at a card's recorded place in the record file are that card. An index or
// order file kept on disk can be stale (a record file changed elsewhere without changing its
// length, offsets damaged): before a card's text is used, its end line is looked at where the
// index line puts it, which costs a few bytes, and the index is rebuilt when it is not there.
#pragma once

#include <cstdint>
#include <string_view>

#include "store/IndexFiles.h"

namespace zemal {

// `bytes` are the record file's bytes from offset `from` on (`toFileEnd` when they go on to the
// file's end), holding the byte before the card's start and its end line. True when the card's
// start begins a line, and a card end line begins a line at the card's number position − 3,
// with the card's number (an end line without a number: the card's position), as the index
// builder reads them. The status is not looked at: a card in the trash is the same card.
bool cardIsAt(std::string_view bytes, const IndexLine& card, std::int64_t from = 0,
              bool toFileEnd = true);

// The index file's record of the card (by its position in the file) places it as `card` does,
// with its number.
bool indexFilePlaces(const IdxFile& idx, const IndexLine& card);

}  // namespace zemal
