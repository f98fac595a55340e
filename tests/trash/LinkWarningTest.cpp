/*
 * Checks the search for another definition file in a base's folder whose text names the base's
 * record file. The match ignores case and may fall anywhere in a line. The helpers write files
 * into a temporary folder and ask about adresse.zem in that folder.
 */
#include "trash/LinkWarning.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/TempFolder.h"

namespace zemal::test {
namespace {

class LinkWarningTest : public ::testing::Test {
  protected:
    void write(const char* name, const std::string& text) {
        writeFileAtomic(folder.path(name), text);
    }
    std::optional<std::string> mentioning() {
        return definitionMentioningBase(folder.path(), folder.path("adresse.zem"));
    }
    TempFolder folder;
};

TEST_F(LinkWarningTest, TheFirstOtherDefinitionNamingTheBaseIsFound) {
    // The base's own definition, the record file and a non-.def file all name ADRESSE.ZEM, yet
    // none is reported; autre.def names nothing. clients.DEF matches despite its case, and only
    // one name comes back, not suivant.def too.
    write("adresse.def", "version3|1\r\nnom|1|C:\\BASES\\ADRESSE.ZEM|NOM\r\n");
    write("adresse.zem", "ADRESSE.ZEM\r\n\x1E 1\r\n");
    write("notes.txt", "adresse.zem\r\n");
    write("autre.def", "version3|1\r\nnom|1\r\n");
    write("clients.DEF", "version3|1\r\nnom|1\r\nville|1|c:\\bases\\Adresse.Zem|NOM\r\n");
    write("suivant.def", "version3|1\r\nlien|1|ADRESSE.ZEM|NOM\r\n");
    EXPECT_EQ(mentioning(), "clients.DEF");
}

// The base's file name anywhere in a line counts, even inside another field's name.
TEST_F(LinkWarningTest, AnyLineHoldingTheFileNameCounts) {
    write("clients.def", "version3|1\r\nvieille_adresse.zem_note|1\r\n");
    EXPECT_EQ(mentioning(), "clients.def");
}

TEST_F(LinkWarningTest, NothingWhenNoOtherDefinitionNamesTheBase) {
    // The base's own definition linking to itself does not count.
    write("adresse.def", "version3|1\r\nnom|1\r\nlien|1|ADRESSE.ZEM|NOM\r\n");
    write("clients.def", "version3|1\r\nville|1|C:\\VILLES.ZEM|NOM\r\n");
    EXPECT_EQ(mentioning(), std::nullopt);
    // A folder that does not exist gives no name rather than an error.
    EXPECT_EQ(definitionMentioningBase(folder.path("absent/"), folder.path("adresse.zem")),
              std::nullopt);
}

}  // namespace
}  // namespace zemal::test
