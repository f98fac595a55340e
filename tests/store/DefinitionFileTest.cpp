/*
 * Checks how base definition text is parsed, written and read back from disk. A definition starts
 * with a version line that names the index fields, followed by one "name|type" line per field, and
 * an unreadable file yields a message naming the cause. The tests also cover how older layouts are
 * detected, how a missing file is created with a single field, and how linked bases are found in
 * the program or default folder. indexFieldsOf and parseOk are the shared helpers that turn a
 * parse result into values the tests can compare.
 */
#include "store/DefinitionFile.h"

#include <gtest/gtest.h>

#include "core/Files.h"
#include "core/Text.h"
#include "store/TempFolder.h"

namespace zemal {
namespace {

using Status = DefinitionRead::Status;

// Walks field numbers 1 to kMaxFields in ascending order, so the result is sorted whatever order
// the version line lists them in. For example, "3,1" comes back as {1, 3}.
std::vector<int> indexFieldsOf(const BaseDefinition& def) {
    std::vector<int> fields;
    for (int n = 1; n <= kMaxFields; ++n) {
        if (def.isIndexField(n)) fields.push_back(n);
    }
    return fields;
}

// A status other than Ok records a test failure with the parser's own message, but the result is
// still returned so the caller's checks go on.
DefinitionRead parseOk(std::string_view text) {
    DefinitionRead read = parseDefinition(text);
    EXPECT_EQ(read.status, Status::Ok) << read.message;
    return read;
}

TEST(DefinitionFile, VersionLineSetsIndexFields) {
    // The index list after '|' is split on commas, with spaces trimmed and empty entries dropped.
    // An empty list, or a line without '|' such as "versionXY", falls back to field 1.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"version3|3,1", {1, 3}},    {"version 3|1", {1}}, {"version3|1", {1}},
        {"version3|", {1}},          {"versionXY", {1}},   {"version3|2", {2}},
        {"version3| 2 ,4,", {2, 4}},
    };
    for (const auto& [line, expected] : cases) {
        // Four more field lines are appended so that every field number the cases name exists.
        const std::string text = std::string(line) + "\r\na|1\r\nb|1\r\nc|1\r\nd|1\r\n";
        EXPECT_EQ(indexFieldsOf(parseOk(text).definition), expected) << line;
    }
}

TEST(DefinitionFile, FieldLinesReadEveryPart) {
    // The empty third line is skipped, so eight non-empty field lines give seven fields. A ';'
    // after the type clears initOnCreate, and a trailing '|' after the linked field clears
    // launchOnCreate.
    const DefinitionRead read = parseOk(
        "version3|1\r\n"
        "nom|1\r\n"
        "\r\n"
        "n\xE9 le|5;\r\n"
        "ville|1| c:\\bases\\villes.zem |nom|\r\n"
        "code|3;|postal.zem|code\r\n"
        "vide|1|\r\n"
        "|2\r\n"
        "bizarre|x\r\n");
    const auto& f = read.definition.fields;
    ASSERT_EQ(f.size(), 7u);
    EXPECT_EQ(f[0].name, "nom");
    EXPECT_EQ(f[0].type, kAlphanumerique);
    EXPECT_TRUE(f[0].initOnCreate);
    EXPECT_FALSE(f[0].isSecondary());

    EXPECT_EQ(f[1].name, "n\xE9 le");
    EXPECT_EQ(f[1].type, kDate);
    EXPECT_FALSE(f[1].initOnCreate);

    // Linked base and field names come back trimmed and upper-cased. The linked field number stays
    // 0 after parsing.
    EXPECT_EQ(f[2].linkedBase, "C:\\BASES\\VILLES.ZEM");
    EXPECT_EQ(f[2].linkedField, "NOM");
    EXPECT_FALSE(f[2].launchOnCreate);
    EXPECT_EQ(f[2].linkedFieldNumber, 0);

    // "3;" gives an integer field that is not initialised on creation. Having no '|' after "CODE"
    // leaves launchOnCreate true.
    EXPECT_EQ(f[3].type, kEntier);
    EXPECT_FALSE(f[3].initOnCreate);
    EXPECT_EQ(f[3].linkedBase, "POSTAL.ZEM");
    EXPECT_EQ(f[3].linkedField, "CODE");
    EXPECT_TRUE(f[3].launchOnCreate);

    // "vide|1|" has an empty linked base, so the field is not secondary.
    EXPECT_FALSE(f[4].isSecondary());
    // The name may be empty, and a type that is not a number, as in "bizarre|x", gives type 0.
    EXPECT_EQ(f[5].name, "");
    EXPECT_EQ(f[5].type, kLogique);
    EXPECT_EQ(f[6].type, 0);
}

// Builds a file with 51 field lines, one more than the 50 allowed.
TEST(DefinitionFile, BadFilesAreUnreadableWithAClearMessage) {
    std::string fiftyOne = "version3|1\r\n";
    for (int i = 1; i <= 51; ++i) fiftyOne += "c" + std::to_string(i) + "|1\r\n";
    const std::pair<std::string, const char*> cases[] = {
        {"version3|1\r\nnom|1\r\n\r\nsans barre\r\n",
         "définition de la base illisible : ligne 4 sans « | »"},
        {"version3|51\r\nnom|1\r\n",
         "définition de la base illisible : la ligne de version "
         "nomme le champ 51, hors de 1 à 50"},
        {"version3|1,0\r\nnom|1\r\n",
         "définition de la base illisible : la ligne de version "
         "nomme le champ 0, hors de 1 à 50"},
        {"version3|1,x\r\nnom|1\r\n",
         "définition de la base illisible : la ligne de version "
         "nomme le champ x, hors de 1 à 50"},
        {fiftyOne, "définition de la base illisible : plus de 50 champs"},
    };
    for (const auto& [text, message] : cases) {
        const DefinitionRead read = parseDefinition(text);
        EXPECT_EQ(read.status, Status::Unreadable) << text;
        // The expected messages hold accented characters and «», so they are converted from UTF-8
        // to the parser's text encoding before comparing.
        EXPECT_EQ(read.message, fromUtf8(message));
    }
    // Cuts the text just before "c51", which leaves exactly 50 field lines, the most that is
    // accepted.
    fiftyOne.resize(fiftyOne.rfind("c51"));
    EXPECT_EQ(parseOk(fiftyOne).definition.fieldCount(), 50);
}

TEST(DefinitionFile, OlderLayoutIsDetectedFromTheFirstLine) {
    // Detection looks only at the first line. Upper-case "VERSION", a version line with no '|',
    // and a blank line before the version line all count as the older layout.
    for (const char* text : {"", "nom|1\r\n", "nomdefamille|1\r\n", "VERSION3|1\r\nnom|1\r\n",
                             "version3\r\nnom|1\r\n", "\r\nversion3|1\r\nnom|1\r\n"}) {
        EXPECT_EQ(parseDefinition(text).status, Status::OlderLayout) << text;
    }
    EXPECT_EQ(conversionQuestion("ADRESSE"),
              "Souhaitez-vous convertir en version 3 la base ADRESSE");
    // The last three characters of the path are dropped, so "CLIENTS.def" becomes "CLIENTS.". A
    // path of three characters or fewer leaves an empty base name, and the double space stays in
    // the message.
    EXPECT_EQ(pendingConversionMessage("C:\\IMPORT\\CLIENTS.def"),
              "convertir en version 3 en ouvrant  la base C:\\IMPORT\\CLIENTS.");
    EXPECT_EQ(pendingConversionMessage("ab"), "convertir en version 3 en ouvrant  la base ");
}

TEST(DefinitionFile, EcritChampWritesTheLayoutAndFlagsFieldOneWhenNoIndex) {
    BaseDefinition def;
    FieldDef nom;
    nom.name = "nom";
    FieldDef date;
    date.name = "date";
    date.type = kDate;
    date.initOnCreate = false;
    FieldDef ville;
    ville.name = "ville";
    ville.linkedBase = "C:\\BASES\\VILLES.ZEM";
    ville.linkedField = "NOM";
    ville.launchOnCreate = false;
    def.fields = {nom, date, ville};

    // A date that is not initialised on creation is written as "5;", and a link with
    // launchOnCreate false ends in '|'. No index field is set, so "1" is written and field 1 is
    // flagged in def itself.
    EXPECT_EQ(EcritChamp(def),
              "version3|1\r\nnom|1\r\ndate|5;\r\nville|1|C:\\BASES\\VILLES.ZEM|NOM|\r\n");
    EXPECT_TRUE(def.isIndexField(1));

    // Clears the flag the first call set. indexFields is zero-based, so slots 1 and 2 stand for
    // fields 2 and 3, written as "2,3".
    def.indexFields = {};
    def.indexFields[2] = true;
    def.indexFields[1] = true;
    EXPECT_TRUE(startsWith(EcritChamp(def), "version3|2,3\r\n"));
    EXPECT_FALSE(def.isIndexField(1));
}

TEST(DefinitionFile, WrittenDefinitionReadsBackTheSame) {
    // The text mixes both linked-field endings and a non-initialised field, so every part of a
    // field line goes through the write and then the read.
    BaseDefinition def = parseOk(
                             "version3|3,1\r\nnom|1\r\nn\xE9|5;\r\nville|3;|V.ZEM|NOM|\r\n"
                             "code|1|P.ZEM|CODE\r\n")
                             .definition;
    test::TempFolder dir;
    const std::string path = dir.file("base.def");
    writeDefinitionFile(path, def);
    const DefinitionRead again = readDefinitionFile(path);
    EXPECT_EQ(again.status, Status::Ok);
    // The file exists after writeDefinitionFile, so reading it does not count as creating it.
    EXPECT_FALSE(again.created);
    EXPECT_EQ(again.definition, def);
}

TEST(DefinitionFile, MissingFileIsCreatedWithOneField) {
    test::TempFolder dir;
    const std::string path = dir.file("neuve.def");
    const DefinitionRead read = readDefinitionFile(path);
    EXPECT_TRUE(read.created);
    // A missing file is written with the "version 3|1" line, with a space, and a single "nom"
    // field.
    EXPECT_EQ(readFile(path), "version 3|1\r\nnom|1\r\n");
    ASSERT_EQ(read.definition.fieldCount(), 1);
    EXPECT_EQ(read.definition.field(1).name, "nom");
    EXPECT_EQ(indexFieldsOf(read.definition), std::vector<int>{1});
    // The first read created the file, so the second read finds it.
    EXPECT_FALSE(readDefinitionFile(path).created);
}

TEST(DefinitionFile, LinkedBaseIsLookedForInProgramThenDefaultFolder) {
    test::TempFolder program;
    test::TempFolder defaults;
    writeFileAtomic(program.file("villes.zem"), "");
    writeFileAtomic(defaults.file("ailleurs.zem"), "");
    const LinkFolders folders{program.folder(), defaults.folder()};

    // Only the file name is looked up. The program folder is tried first, and results come back
    // upper-cased.
    EXPECT_EQ(resolveLinkedBase("VILLES.ZEM", folders), upper(program.file("VILLES.ZEM")));
    // A name found in neither folder still resolves to the default folder.
    EXPECT_EQ(resolveLinkedBase("AUTRE.ZEM", folders), upper(defaults.file("AUTRE.ZEM")));
    // A full path to a file that does not exist is replaced by the same name found in the program
    // folder.
    EXPECT_EQ(resolveLinkedBase("C:\\PARTI\\VILLES.ZEM", folders),
              upper(program.file("VILLES.ZEM")));
    const std::string existing = upper(defaults.file("AILLEURS.ZEM"));
    // A full path whose file exists is kept as given.
    EXPECT_EQ(resolveLinkedBase(existing, folders), existing);

    // Passing the folders makes the parser resolve each linked base. Fields without a link keep an
    // empty base.
    const DefinitionRead read =
        parseDefinition("version3|1\r\nnom|1\r\nville|1|villes.zem|nom\r\n", &folders);
    EXPECT_EQ(read.definition.field(2).linkedBase, upper(program.file("VILLES.ZEM")));
    EXPECT_TRUE(read.definition.field(1).linkedBase.empty());
}

}  // namespace
}  // namespace zemal
