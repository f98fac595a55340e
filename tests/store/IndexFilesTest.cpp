/*
 * Checks the binary index (.idx) and order (.ord) files. These are fixed-size records of
 * little-endian 32-bit integers, each file starting with a header record. Writers and readers must
 * give back the same values, and readers return an empty optional for missing, short or
 * inconsistent files. Setting an order file aside moves it to ".ancien", and that copy goes either
 * in the background or when a new order file is written. A seeded random test feeds arbitrary
 * bytes to every reader.
 */
#include "store/IndexFiles.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

#include "core/Files.h"
#include "core/Parallel.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

// Each value is cast to char, so 0xFF becomes a single byte.
std::string bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values) out += static_cast<char>(v);
    return out;
}

// Lowest byte first, going through unsigned to keep the bit pattern. For example, 1000 gives E8 03
// 00 00 and -2 gives FE FF FF FF.
std::string int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    return bytes({static_cast<int>(u & 0xFF), static_cast<int>((u >> 8) & 0xFF),
                  static_cast<int>((u >> 16) & 0xFF), static_cast<int>(u >> 24)});
}

// The header's first value is the card count, 2, matching the two records here. The second record
// carries the trash mark.
const IdxFile kIdx{{2, 40, 0, '3'}, {{0, 20, 7, ' '}, {22, 38, 15, kTrashMark}}};
const OrdHeader kOrdHeader{1, 2, 40, true};
const std::vector<IndexLine> kOrdLines = {{"Dupont", 0, 20, 1, 7, true}};

TEST(IndexFiles, IdxRecordsHaveTheExactByteLayout) {
    // An index record is three int32 values and one mark byte, 13 bytes in all.
    EXPECT_EQ(encodeIdxHeader({3, 1000, 7, '3'}),
              bytes({3, 0, 0, 0, 0xE8, 3, 0, 0, 7, 0, 0, 0, '3'}));
    EXPECT_EQ(encodeIdxRecord({256, 300, 0x01020304, kTrashMark}),
              bytes({0, 1, 0, 0, 0x2C, 1, 0, 0, 4, 3, 2, 1, 29}));
    EXPECT_EQ(encodeIdxRecord({0, 3, -2, ' '}),
              bytes({0, 0, 0, 0, 3, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, ' '}));
}

TEST(IndexFiles, OrdRecordsHaveTheExactByteLayout) {
    const std::string header = encodeOrdHeader({2, 3, 1000, true});
    // The order header is 80 spaces, four int32 values (the fourth always 0 here) and two flag
    // bytes, FF FF for true.
    EXPECT_EQ(header, std::string(80, ' ') + int32(2) + int32(3) + int32(1000) + int32(0) +
                          bytes({0xFF, 0xFF}));
    // Offset 96 is just past the 80-byte text and the four integers, where 00 00 stands for false.
    EXPECT_EQ(encodeOrdHeader({2, 3, 1000, false}).substr(96), bytes({0, 0}));

    const IndexLine line{"Dupont \xC9ric", 22, 38, 2, 15, true};
    const std::string record = encodeOrdRecord(line, true);
    // The 11-byte name is padded with 69 spaces to 80 bytes. Byte 0xC9 is written as is.
    EXPECT_EQ(record, "Dupont \xC9ric" + std::string(69, ' ') + int32(22) + int32(38) + int32(2) +
                          int32(15) + bytes({0xFF, 0xFF}));
    // Passing false writes 00 00 even though the line itself is selected.
    EXPECT_EQ(encodeOrdRecord(line, false).substr(96), bytes({0, 0}));

    const IndexLine longLine{std::string(79, 'a') + "bc", 0, 3, 1, 1, false};
    // Text longer than 80 bytes is cut to its first 80.
    EXPECT_EQ(encodeOrdRecord(longLine, false).substr(0, 80), std::string(79, 'a') + "b");
}

TEST(IndexFiles, FilesReadBackWhatWasWritten) {
    test::TempFolder dir;
    const std::string idx = dir.file("base.idx");
    const std::string ord = dir.file("base.ord");
    writeIdxFile(idx, kIdx);
    writeOrdFile(ord, kOrdHeader, kOrdLines, true);
    // Each file holds its header record plus one record per card or line.
    EXPECT_EQ(fileLength(idx), 3 * kIdxRecordSize);
    EXPECT_EQ(fileLength(ord), 2 * kOrdRecordSize);

    EXPECT_EQ(readIdxHeader(idx), kIdx.header);
    EXPECT_EQ(readIdxFile(idx, 40), kIdx);
    EXPECT_EQ(readOrdHeader(ord), kOrdHeader);
    const auto read = readOrdFile(ord, 40);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->header, kOrdHeader);
    EXPECT_EQ(read->lines, kOrdLines);

    // The header counts follow the records actually written.
    writeOrdFile(ord, OrdHeader{99, 2, 40, false}, kOrdLines, false);
    EXPECT_EQ(readOrdHeader(ord)->lineCount, 1);
    EXPECT_FALSE(readOrdFile(ord, 40)->lines[0].selected);
}

// An order file set aside is no longer found under its name; the copy aside goes once removed
// (in the background) or when an order file is written in its place, and nothing else is touched.
TEST(IndexFiles, AnOrderFileSetAsideGoes) {
    test::TempFolder dir;
    const std::string ord = dir.file("base.ord");
    // Both ways of getting rid of the copy set aside are exercised, each on a fresh order file.
    for (bool writtenAgain : {false, true}) {
        writeOrdFile(ord, kOrdHeader, kOrdLines, true);
        writeFileAtomic(dir.file("base.zem"), "fiches");
        setOrderFileAside(ord);
        // fileLength gives -1 for a missing file.
        EXPECT_EQ(fileLength(ord), -1);
        EXPECT_EQ(fileLength(ord + ".ancien"), 2 * kOrdRecordSize);
        if (writtenAgain) {
            writeOrdFile(ord, kOrdHeader, kOrdLines, true);
            EXPECT_EQ(readOrdFile(ord, 40)->lines, kOrdLines);
        } else {
            removeOrderFileAside(ord);
        }
        // Removal may happen in the background, so it must finish before the copy's absence is
        // checked.
        waitForBackground();
        EXPECT_EQ(fileLength(ord + ".ancien"), -1);
        EXPECT_EQ(fileLength(ord), writtenAgain ? 2 * kOrdRecordSize : -1);
        // The record file next to it is never touched.
        EXPECT_EQ(readFile(dir.file("base.zem")), "fiches");
    }
    // The first call sets aside the file written again in the last round, and the second finds
    // nothing to move.
    setOrderFileAside(ord);  // written again above
    setOrderFileAside(ord);  // none: nothing to do
    removeOrderFileAside(ord);
    waitForBackground();
    EXPECT_EQ(fileLength(ord), -1);
    EXPECT_EQ(fileLength(ord + ".ancien"), -1);
}

TEST(IndexFiles, BadIdxFilesGiveNothing) {
    test::TempFolder dir;
    const std::string path = dir.file("base.idx");
    // A missing file gives an empty header and an empty file.
    EXPECT_FALSE(readIdxHeader(path));
    EXPECT_FALSE(readIdxFile(path, 40));

    const std::string header = encodeIdxHeader(kIdx.header);
    const std::string good =
        header + encodeIdxRecord(kIdx.records[0]) + encodeIdxRecord(kIdx.records[1]);
    // Replaces only the first four bytes, the card count, and keeps the rest of a valid file.
    auto withCount = [&](std::int32_t count) { return int32(count) + good.substr(4); };
    // The second value in each pair is the record file's length. Records must end within it, so an
    // end of 38 fails against 35.
    const std::pair<std::string, std::int64_t> bad[] = {
        {header.substr(0, 12), 40},             // shorter than its header
        {good.substr(0, good.size() - 1), 40},  // last record cut
        {withCount(3), 40},                     // more cards than records
        {withCount(-1), 40},                    // negative count
        {withCount(std::numeric_limits<std::int32_t>::max()), 40},
        {good, 35},  // end line past the record file
        {header.substr(0, 12) + "3" + encodeIdxRecord({-1, 20, 7, ' '}), 40},
        {header.substr(0, 12) + "3" + encodeIdxRecord({10, 12, 7, ' '}), 40},
    };
    for (const auto& [content, recordLength] : bad) {
        writeFileAtomic(path, content);
        EXPECT_FALSE(readIdxFile(path, recordLength)) << content.size();
    }
    // Bytes after the last counted record are ignored.
    writeFileAtomic(path, good + "extra");
    EXPECT_EQ(readIdxFile(path, 40), kIdx);
    // Zero cards with an empty record file gives an empty list rather than nothing.
    writeFileAtomic(path, withCount(0));
    EXPECT_EQ(readIdxFile(path, 0)->records.size(), 0u);
}

TEST(IndexFiles, BadOrdFilesGiveNothing) {
    test::TempFolder dir;
    const std::string path = dir.file("base.ord");
    EXPECT_FALSE(readOrdHeader(path));
    EXPECT_FALSE(readOrdFile(path, 40));

    auto file = [](OrdHeader h, IndexLine line) {
        return encodeOrdHeader(h) + encodeOrdRecord(line, true);
    };
    const IndexLine line = kOrdLines[0];
    // Positions 0 and 3 fall outside the two cards that kOrdHeader counts, and both are rejected.
    IndexLine position0 = line;
    position0.positionInFile = 0;
    IndexLine position3 = line;
    position3.positionInFile = 3;
    // The first case cuts the file one byte into its first line record. The others break the
    // header's counts, the line's position in the file, or its end against the record file's
    // length.
    const std::pair<std::string, std::int64_t> bad[] = {
        {file(kOrdHeader, line).substr(0, 97), 40},
        {file({2, 2, 40, true}, line), 40},  // more lines than records
        {file({-5, 2, 40, true}, line), 40},
        {file({1, 0, 40, true}, line), 40},  // more lines than cards
        {file({std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max(),
               40, true},
              line),
         40},
        {file(kOrdHeader, position0), 40},
        {file(kOrdHeader, position3), 40},
        {file(kOrdHeader, line), 17},  // end line past the record file
    };
    for (const auto& [content, recordLength] : bad) {
        writeFileAtomic(path, content);
        EXPECT_FALSE(readOrdFile(path, recordLength)) << content.size();
    }
}

TEST(IndexFiles, RandomBytesNeverCrashTheReaders) {
    test::TempFolder dir;
    const std::string idx = dir.file("x.idx");
    const std::string ord = dir.file("x.ord");
    // A fixed seed makes every round repeatable.
    std::mt19937 random(12345);
    for (int round = 0; round < 300; ++round) {
        std::string content(random() % 400, '\0');
        // Most bytes are 0, 1 or 2, so counts are often small enough to look plausible and reach
        // the deeper checks. About a quarter of the bytes are fully random.
        for (char& c : content) c = static_cast<char>(random() % 4 == 0 ? random() : random() % 3);
        writeFileAtomic(idx, content);
        writeFileAtomic(ord, content);
        const auto f = readIdxFile(idx, 1000);
        // Whenever a read succeeds, the records must agree with the header's count.
        if (f) {
            EXPECT_EQ(static_cast<std::int64_t>(f->records.size()), f->header.cardsInFile);
        }
        const auto o = readOrdFile(ord, 1000);
        if (o) {
            EXPECT_EQ(static_cast<std::int64_t>(o->lines.size()), o->header.lineCount);
        }
        readIdxHeader(idx);
        readOrdHeader(ord);
    }
}

}  // namespace
}  // namespace zemal
