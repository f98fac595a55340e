#include "store/BaseStamp.h"

#include <gtest/gtest.h>

#include <fstream>

#include "core/TempFolder.h"

namespace zemal {
namespace {

void put(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A save elsewhere may leave the record file at the same length (a card modified in place);
// any change of the record or definition file must show.
TEST(BaseStamp, ShowsEveryChangeOfTheRecordAndDefinitionFiles) {
    test::TempFolder tmp;
    const std::string base = tmp.path("t.zem");
    put(base, "Martin\r\n\x19\r\n\x1E 1\r\n");
    put(tmp.path("t.def"), "version3|1\r\nnom|1\r\n");
    const BaseStamp opened = stampBase(base);
    EXPECT_EQ(stampBase(base), opened);

    put(base, "Martiz\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_NE(stampBase(base), opened);
    put(base, "Martin\r\n\x19\r\n\x1E 1\r\n");
    EXPECT_EQ(stampBase(base), opened);

    put(tmp.path("t.def"), "version3|1\r\nnom|1\r\nvi|1\r\n");
    EXPECT_NE(stampBase(base), opened);
    std::filesystem::remove(tmp.path("t.def"));
    EXPECT_NE(stampBase(base), opened);
    EXPECT_EQ(stampBase(tmp.path("absent.zem")).record.length, -1);
}

}  // namespace
}  // namespace zemal
