/*
 * Exercises the configuration table that the program keeps as 30 fixed records, each a
 * space-padded name followed by a little-endian 32-bit number, 259 bytes in all. Tests build file
 * contents by hand with record() and fileOfRecords(), feed them to readConfigBytes(), and compare
 * the table with its defaults, which the constructor derives from a folder. Later tests cover
 * normaliseConfig(), which brings records into range and returns the derived options. They also
 * cover the menu captions, the base-list edits moveSlotToFront() and compactBaseList(), and a real
 * file round trip in a temporary folder of its own.
 */
#include "app/ConfigTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/Text.h"

namespace zemal {
namespace {

// Default names of the sample bases are this folder followed by a file name, so it keeps its
// trailing separator.
const std::string kFolder = "C:\\ZEMAL\\";

// Builds one record as the reader expects it: resize() pads the name with spaces or cuts it to
// kConfigNomBytes, then the value follows as four bytes, lowest first, so -2 becomes FE FF FF FF.
std::string record(std::string nom, std::int32_t valeur) {
    nom.resize(kConfigNomBytes, ' ');
    // Casting to unsigned keeps the right shifts well defined for negative values.
    auto v = static_cast<std::uint32_t>(valeur);
    for (int i = 0; i < 4; ++i) nom.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    return nom;
}

// A configuration file of `count` records, record n holding ("NOM" + n, n).
std::string fileOfRecords(int count) {
    std::string bytes;
    // Names are lower case here; the reader upper-cases only the base list, records 1 to 15, which
    // is why the tests expect NOM1 there and nom16 beyond.
    for (int n = 1; n <= count; ++n) bytes += record("nom" + std::to_string(n), n);
    return bytes;
}

TEST(ConfigTable, DefaultsListTheSampleBasesThenUntitledEntries) {
    ConfigTable t(kFolder);
    // Slots 1 to 4 hold the sample bases, 5 to 15 the untitled name with value 1, and the options
    // start at 16; indices are 1-based, so 0 and 31 both throw.
    EXPECT_EQ(t.record(1).Nom, kFolder + "adresse.zem");
    EXPECT_EQ(t.record(4).Nom, kFolder + "gateaux.zem");
    for (int k = 5; k <= 15; ++k) {
        EXPECT_EQ(t.record(k).Nom, UntitledName);
        EXPECT_EQ(t.record(k).Valeur, 1);
    }
    EXPECT_EQ(t.record(16).Nom, "Courier");
    EXPECT_EQ(t.record(16).Valeur, 10);
    EXPECT_EQ(t.record(30).Nom, "F:");
    EXPECT_THROW(t.record(31), std::out_of_range);
    EXPECT_THROW(t.record(0), std::out_of_range);
}

TEST(ConfigTable, RecordCountIsLengthOver259RoundedAtMost30) {
    // The count is length / 259 rounded to the nearest whole record, capped at 30: 129 is just
    // under half a record and gives 0, 130 gives 1, 388 (1.498 records) gives 1 and 389 gives 2;
    // 3885 is exactly 15 records.
    const std::pair<std::int64_t, int> cases[] = {
        {0, 0},   {1, 0},   {129, 0},   {130, 1},   {258, 1},   {259, 1},     {260, 1},
        {388, 1}, {389, 2}, {3885, 15}, {7770, 30}, {7900, 30}, {100000, 30},
    };
    for (auto [length, count] : cases) {
        EXPECT_EQ(configRecordCountForLength(length), count) << length;
    }
}

TEST(ConfigTable, FifteenRecordsReplaceOnlyTheBaseList) {
    ConfigTable t(kFolder);
    // A file of 15 records changes only the base list; record 16 and record 22 keep their
    // defaults.
    readConfigBytes(fileOfRecords(15), t);
    EXPECT_EQ(t.record(1).Nom, "NOM1");
    EXPECT_EQ(t.record(15).Nom, "NOM15");
    EXPECT_EQ(t.record(15).Valeur, 15);
    EXPECT_EQ(t.record(16).Nom, "Courier");
    EXPECT_EQ(t.record(22).Valeur, 14);
}

TEST(ConfigTable, ThirtyRecordsAreReadWithOnlyTheBaseListInCapitals) {
    ConfigTable t(kFolder);
    std::string bytes = fileOfRecords(30);
    // The first record is replaced by one with leading spaces and lower-case accented letters;
    // reading trims the spaces and upper-cases the whole name, accents included.
    bytes.replace(0, 259, record(fromUtf8("  c:\\bases\\été.zem"), 1));
    readConfigBytes(bytes, t);
    EXPECT_EQ(t.record(1).Nom, fromUtf8("C:\\BASES\\ÉTÉ.ZEM"));
    EXPECT_EQ(t.record(16).Nom, "nom16");
    EXPECT_EQ(t.record(30).Nom, "nom30");
    EXPECT_EQ(t.record(30).Valeur, 30);
}

TEST(ConfigTable, OddLengthsReadOnlyWhatIsThere) {
    // Each length is read into a fresh table: when at least one record counts, record 1 becomes
    // 255 upper-cased x characters, and below two records, record 2 keeps its default.
    for (size_t length : {0, 1, 258, 259, 260, 388, 389, 100000}) {
        ConfigTable t(kFolder);
        readConfigBytes(std::string(length, 'x'), t);
        int count = configRecordCountForLength(static_cast<std::int64_t>(length));
        std::string first = count >= 1 ? std::string(255, 'X') : kFolder + "adresse.zem";
        EXPECT_EQ(t.record(1).Nom, first) << length;
        if (count < 2) {
            EXPECT_EQ(t.record(2).Nom, kFolder + "code_postal.zem") << length;
        }
    }
    // 258 bytes: the number lacks its last byte; 389 bytes: record 2 holds 130 bytes of text.
    ConfigTable cut(kFolder);
    readConfigBytes(std::string(258, 'x'), cut);
    // With 258 bytes the number has only three 0x78 bytes, read lowest first with the missing top
    // byte as zero, giving 0x787878.
    EXPECT_EQ(cut.record(1).Valeur, 0x787878);
    ConfigTable half(kFolder);
    readConfigBytes(std::string(389, 'x'), half);
    // 389 bytes round to two records, but record 2 has only 389 - 259 = 130 bytes, all of them
    // name, so its number reads as 0.
    EXPECT_EQ(half.record(2).Nom, std::string(130, 'X'));
    EXPECT_EQ(half.record(2).Valeur, 0);
}

TEST(ConfigTable, WritesThirtyPaddedRecordsWithLittleEndianNumbers) {
    ConfigTable t(kFolder);
    t.record(16) = {"Arial Black", 12};
    t.record(17) = {std::string(300, 'a'), -2};
    std::string bytes = configBytes(t);
    // Writing emits all 30 records, 30 × 259 = 7770 bytes, even though only two were changed.
    ASSERT_EQ(bytes.size(), 7770u);
    // Record 16 starts at 15 × 259 because records are numbered from 1.
    EXPECT_EQ(bytes.substr(15 * 259, 259), record("Arial Black", 12));
    EXPECT_EQ(bytes.substr(15 * 259 + 255, 4), std::string("\x0C\0\0\0", 4));
    // A 300-character name is cut to the 255 bytes of the name field.
    EXPECT_EQ(bytes.substr(16 * 259, 255), std::string(255, 'a'));
    EXPECT_EQ(bytes.substr(16 * 259 + 255, 4), "\xFE\xFF\xFF\xFF");
}

TEST(ConfigTable, SeparatorsOfSpacesSurviveAWriteAndARead) {
    ConfigTable t(kFolder);
    t.record(kExportSeparator).Nom = " ";
    t.record(kBrailleSeparator).Nom = " ; ";
    t.record(kEnvelopeHeader).Nom = " a ";
    std::string bytes = configBytes(t);
    // The 23rd record, at offset 22 × 259, is written with byte 0x1E before the space, so a
    // separator made only of spaces can be told from padding; the envelope header, written
    // plainly, comes back trimmed to "a".
    EXPECT_EQ(bytes.substr(22 * 259, 2), "\x1E ");

    ConfigTable back(kFolder);
    readConfigBytes(bytes, back);
    normaliseConfig(back);
    EXPECT_EQ(back.record(kExportSeparator).Nom, " ");
    EXPECT_EQ(back.record(kBrailleSeparator).Nom, " ; ");
    EXPECT_EQ(back.record(kEnvelopeHeader).Nom, "a");
}

TEST(ConfigTable, SeparatorWithAnotherControlCharacterIsEmptied) {
    ConfigTable t(kFolder);
    // A tab after the 0x1E mark empties the separator, while an accented letter followed by a
    // semicolon is kept.
    t.record(kExportSeparator).Nom = "\x1E\t";
    t.record(kBrailleSeparator).Nom = fromUtf8("é;");
    normaliseConfig(t);
    EXPECT_EQ(t.record(kExportSeparator).Nom, "");
    EXPECT_EQ(t.record(kBrailleSeparator).Nom, fromUtf8("é;"));
}

TEST(ConfigTable, LaunchCountOutside1To15BecomesOne) {
    const std::pair<const char*, int> cases[] = {
        {"0", 1}, {"16", 1}, {"", 1}, {"abc", 1}, {"-3", 1}, {"3", 3}, {"15", 15}, {"2x", 2},
    };
    for (auto [nom, count] : cases) {
        ConfigTable t(kFolder);
        t.record(kLaunchAndDayName).Nom = nom;
        ConfigOptions o = normaliseConfig(t);
        EXPECT_EQ(o.LaunchCount, count) << nom;
        if (count == 1) {
            EXPECT_EQ(t.record(kLaunchAndDayName).Nom, "1") << nom;
        }
    }
}

TEST(ConfigTable, NormalisationBringsOptionsIntoRange) {
    ConfigTable t(kFolder);
    // The names "x" and "n" are expected to become "O" while "N" stays, and the numbers -4 and -1
    // to end as 1 and 0.
    t.record(kExportNames) = {"x", -4};
    t.record(kBrailleNames) = {"n", -1};
    t.record(kBrailleQuotes).Nom = "N";
    // The numbers of these two records drive the colours: 7 and 7 give a text colour of 2 and a
    // background of 14, while 16 gives no text colour and stays in the record, and 0 gives a
    // background of 0.
    t.record(kExportEmptyFields).Valeur = 7;
    t.record(kExportQuotes).Valeur = 7;
    ConfigOptions o = normaliseConfig(t);
    EXPECT_EQ(t.record(kExportNames).Nom, "O");
    EXPECT_EQ(t.record(kExportNames).Valeur, 1);
    EXPECT_EQ(t.record(kBrailleNames).Nom, "O");
    EXPECT_EQ(t.record(kBrailleNames).Valeur, 0);
    EXPECT_EQ(t.record(kBrailleQuotes).Nom, "N");
    EXPECT_EQ(o.textColour, 2);
    EXPECT_EQ(o.backgroundColour, 14);

    t.record(kExportEmptyFields).Valeur = 16;
    t.record(kExportQuotes).Valeur = 0;
    o = normaliseConfig(t);
    EXPECT_FALSE(o.textColour.has_value());
    EXPECT_EQ(t.record(kExportEmptyFields).Valeur, 16);
    EXPECT_EQ(o.backgroundColour, 0);
}

TEST(ConfigTable, FlagsFollowTheirRecords) {
    ConfigTable t(kFolder);
    // With the defaults these three flags are on and the day name is off; each flips when its
    // record's number is changed as below.
    ConfigOptions o = normaliseConfig(t);
    EXPECT_TRUE(o.ShowFieldNames);
    EXPECT_TRUE(o.sortingOn);
    EXPECT_TRUE(o.PositionBySuccessiveLetters);
    EXPECT_FALSE(o.dayNameShown);

    t.record(kExportSeparator).Valeur = 1;
    t.record(kBrailleEmptyFields).Valeur = 2;
    t.record(kFolderAndPosition).Valeur = 0;
    // A negative number in this record turns the day name on.
    t.record(kLaunchAndDayName).Valeur = -1;
    o = normaliseConfig(t);
    EXPECT_FALSE(o.ShowFieldNames);
    EXPECT_FALSE(o.sortingOn);
    EXPECT_FALSE(o.PositionBySuccessiveLetters);
    EXPECT_TRUE(o.dayNameShown);
}

TEST(ConfigTable, CaptionsAreTheMenuTexts) {
    ConfigTable t(kFolder);
    // The envelope parameter file name is set so its caption shows it; the header record keeps its
    // empty default, and both drive captions show the default F:.
    t.record(kEnvelopeParameters).Nom = "lettre.env";
    EXPECT_EQ(launchCountCaption("2"), fromUtf8("Nombre de fichier à ouvrir au lancement : 2"));
    EXPECT_EQ(sortingCaption(true), fromUtf8("Avec ou sans tri alphanumérique : avec"));
    EXPECT_EQ(sortingCaption(false), fromUtf8("Avec ou sans tri alphanumérique : sans"));
    EXPECT_EQ(defaultFolderCaption("D:\\"), "Dossier de stockage des bases par defaut : D:\\");
    EXPECT_EQ(envelopeParametersCaption(t),
              fromUtf8("Fichier paramètre impression enveloppe/étiquette: lettre.env"));
    EXPECT_EQ(envelopeHeaderCaption(t), fromUtf8("Fichier en-tête impression enveloppe: "));
    EXPECT_EQ(saveToDriveCaption(t), fromUtf8("Enregistrer les bases sur l'unité: F:"));
    EXPECT_EQ(restoreFromDriveCaption(t), fromUtf8("Reprendre les bases de l'unité: F:"));
}

TEST(ConfigTable, LongExtensionsOfTheFileNameAreCut) {
    // A name is cut to three characters after its last dot only when that dot lies in the last
    // path component, so a dot in a folder name leaves the path alone.
    const std::pair<const char*, const char*> cases[] = {
        {"C:\\BASES\\ADRESSE.ZEMXYZ", "C:\\BASES\\ADRESSE.ZEM"},
        {"C:\\BASES\\ADRESSE.ZEM", "C:\\BASES\\ADRESSE.ZEM"},
        {"C:\\MES.DOCUMENTS\\ADRESSE", "C:\\MES.DOCUMENTS\\ADRESSE"},
        {"/home/u/bases.2024/adresse", "/home/u/bases.2024/adresse"},
        {"/home/u/bases.2024/adresse.zem", "/home/u/bases.2024/adresse.zem"},
        {"C:.ZEMAL.ZEMZEM", "C:.ZEMAL.ZEM"},
        {"A.B", "A.B"},
        {"", ""},
    };
    for (auto [path, cut] : cases) EXPECT_EQ(cutLongExtension(path), cut) << path;
}

TEST(ConfigTable, QuitWithSlotThreeCurrentWritesItFirst) {
    // Moving slot 3 to the front shifts slots 1 and 2 down by one and leaves slot 4 in place; each
    // value moves with its name, and the order survives a write and a read.
    ConfigTable t(kFolder);
    t.record(1) = {"C:\\A.ZEM", 4};
    t.record(2) = {"C:\\B.ZEM", 5};
    t.record(3) = {"C:\\C.ZEM", 6};
    t.record(4) = {"C:\\RECENT.ZEM", 7};
    moveSlotToFront(t, 3);
    compactBaseList(t);
    ConfigTable back(kFolder);
    readConfigBytes(configBytes(t), back);
    EXPECT_EQ(back.record(1).Nom, "C:\\C.ZEM");
    EXPECT_EQ(back.record(1).Valeur, 6);
    EXPECT_EQ(back.record(2).Nom, "C:\\A.ZEM");
    EXPECT_EQ(back.record(3).Nom, "C:\\B.ZEM");
    EXPECT_EQ(back.record(4).Nom, "C:\\RECENT.ZEM");
}

TEST(ConfigTable, CompactionGathersRealBasesAndEmptiesTheRest) {
    ConfigTable t(kFolder);
    // Untitled names in either case and blank names are dropped, long extensions are cut, the real
    // bases are packed in order from slot 1, and every freed slot is reset to the untitled name
    // with value 1; slot 5 already held the default untitled entry.
    t.record(1) = {"SANSTITRE.ZEM", 9};
    t.record(2) = {"C:\\MES.BASES\\ADRESSE.ZEMABC", 3};
    t.record(3) = {"  ", 8};
    t.record(4) = {"sanstitre.zem", 2};
    t.record(6) = {"C:\\MES.BASES\\NOTES", 5};
    compactBaseList(t);
    EXPECT_EQ(t.record(1).Nom, "C:\\MES.BASES\\ADRESSE.ZEM");
    EXPECT_EQ(t.record(1).Valeur, 3);
    EXPECT_EQ(t.record(2).Nom, "C:\\MES.BASES\\NOTES");
    EXPECT_EQ(t.record(2).Valeur, 5);
    for (int k = 3; k <= 15; ++k) {
        EXPECT_EQ(t.record(k).Nom, UntitledName) << k;
        EXPECT_EQ(t.record(k).Valeur, 1) << k;
    }
}

TEST(ConfigTable, MovingSlotOneOrAnOutOfRangeSlotChangesNothing) {
    ConfigTable t(kFolder);
    // Slot 1 is already at the front, and 0 and 16 lie outside the 15-slot list, so none of them
    // moves anything.
    for (int slot : {0, 1, 16}) {
        moveSlotToFront(t, slot);
        EXPECT_EQ(t.record(1).Nom, kFolder + "adresse.zem") << slot;
    }
    // Moving slot 15 shifts every earlier entry down one, so its untitled entry lands in slot 1
    // and the first sample base in slot 2.
    moveSlotToFront(t, 15);
    EXPECT_EQ(t.record(1).Nom, UntitledName);
    EXPECT_EQ(t.record(2).Nom, kFolder + "adresse.zem");
}

class ConfigFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The folder name joins the run's random seed and the test name, so tests of one run never
        // share a folder, and a leftover folder with the same name is removed first.
        dir_ =
            std::filesystem::temp_directory_path() /
            ("zemal_config_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The file each test reads or writes, inside that test's own folder.
    std::string path() const { return (dir_ / "ZEMAL.INI").string(); }

    std::filesystem::path dir_;
};

TEST_F(ConfigFileTest, MissingFileKeepsTheDefaults) {
    ConfigTable t(kFolder);
    // Reading a file that does not exist leaves the table as constructed, record 18 included.
    readConfigFile(path(), t);
    EXPECT_EQ(t.record(1).Nom, kFolder + "adresse.zem");
    EXPECT_EQ(t.record(18).Nom, "1");
}

TEST_F(ConfigFileTest, WrittenFileReplacesALongerOneAndReadsBack) {
    // A 100000-byte file is left in place first, so the size check below shows that writing
    // replaces it rather than overwriting its start.
    std::ofstream(path(), std::ios::binary) << std::string(100000, 'z');
    ConfigTable t(kFolder);
    t.record(1).Nom = "C:\\A.ZEM";
    t.record(19) = {"D:\\BASES\\", 0};
    writeConfigFile(path(), t);
    EXPECT_EQ(std::filesystem::file_size(path()), 7770u);

    // Built from another folder so its defaults differ from those of t; every record must
    // therefore come from the file.
    ConfigTable back("/elsewhere/");
    readConfigFile(path(), back);
    for (int n = 1; n <= kConfigRecordCount; ++n) {
        const std::string& nom = t.record(n).Nom;
        // Names of the base list come back upper-cased; the option records come back exactly as
        // written.
        EXPECT_EQ(back.record(n).Nom, n <= kBaseListSize ? upper(nom) : nom) << n;
        EXPECT_EQ(back.record(n).Valeur, t.record(n).Valeur) << n;
    }
}

}  // namespace
}  // namespace zemal
