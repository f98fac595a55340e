#include "store/BaseStamp.h"

#include <cstring>

#include "core/Files.h"
#include "core/ZemalError.h"
#include "store/BaseNames.h"

namespace zemal {

namespace {

// A 64-bit hash taken eight bytes at a time: it only has to tell one version of a file from
// another, not resist anyone.
std::uint64_t hashBytes(std::string_view bytes) {
    constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;
    std::uint64_t h = 0x84222325CBF29CE4ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, 8);
        h = (h ^ word) * kMul;
        h ^= h >> 29;
    }
    std::uint64_t tail = 0;
    if (i < bytes.size()) std::memcpy(&tail, bytes.data() + i, bytes.size() - i);
    h = (h ^ tail) * kMul;
    return h ^ (h >> 32);
}

FileStamp stampFile(std::string_view path) {
    FileStamp stamp;
    try {
        MappedFile file(path);
        stamp.length = static_cast<std::int64_t>(file.bytes().size());
        stamp.hash = hashBytes(file.bytes());
    } catch (const ZemalError&) {
        stamp = FileStamp{};
    }
    return stamp;
}

}  // namespace

BaseStamp stampBase(std::string_view basePath) {
    return {stampFile(basePath), stampFile(NomCompagnon(basePath, "def"))};
}

}  // namespace zemal
