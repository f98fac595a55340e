/*
 * Tests command-line handling. prepareCommandText trims the text, removes quotes and completes a
 * bare drive. RangeCommand reads file names and options into a CommandLineRequest and reorders the
 * base list of the ConfigTable in place. commandTextFromArguments joins an argument vector into
 * one command text. The expected values show file names in capitals with forward slashes turned
 * into backslashes. Each case builds its own table, so changes to the list do not carry from case
 * to case.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zemal {
namespace {

// A table built on this folder starts with default bases under it, as the expected names of
// records 1, 2 and 5 show.
const std::string kFolder = "C:\\ZEMAL\\";

// A base list of the given paths (index position 10 + k for entry k), the rest untitled.
ConfigTable tableWith(const std::vector<std::string>& paths) {
    ConfigTable t(kFolder);
    for (int k = 1; k <= kBaseListSize; ++k) {
        size_t i = static_cast<size_t>(k - 1);
        // The Valeur 10 + k lets a test see whether an index position moves together with its
        // name.
        t.record(k) = {i < paths.size() ? paths[i] : std::string(UntitledName), 10 + k};
    }
    return t;
}

std::vector<std::string> listOf(const ConfigTable& t, int count) {
    std::vector<std::string> out;
    for (int k = 1; k <= count; ++k) out.push_back(t.record(k).Nom);
    return out;
}

TEST(CommandLine, PreparationTrimsUnquotesAndCompletesTheDrive) {
    // A drive with no backslash gets one after the colon. A lone quote or blanks alone give the
    // empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"  c:adresse.zem /L ", "c:\\adresse.zem /L"},
        {"\"c:\\a.zem;c:\\b.zem\"", "c:\\a.zem;c:\\b.zem"},
        {"C:\\x.zem", "C:\\x.zem"},
        {"C:/x.zem", "C:/x.zem"},
        {"c:", "c:\\"},
        {"\"", ""},
        {"   ", ""},
        {"/L", "/L"},
    };
    for (auto [raw, text] : cases) EXPECT_EQ(prepareCommandText(raw), text) << raw;
}

TEST(CommandLine, DriveWithoutBackslashAndReadOnlyOption) {
    ConfigTable t(kFolder);
    // The new file is inserted at record 1 with Valeur 1, and the former first default moves down
    // to record 2.
    CommandLineRequest r = RangeCommand(prepareCommandText("c:adresse.zem /L"), t);
    EXPECT_EQ(r.firstFileName, "C:\\ADRESSE.ZEM");
    EXPECT_EQ(r.LaunchCount, 1);
    EXPECT_TRUE(r.ReadOnlyMode);
    EXPECT_EQ(t.record(1).Nom, "C:\\ADRESSE.ZEM");
    EXPECT_EQ(t.record(1).Valeur, 1);
    EXPECT_EQ(t.record(2).Nom, kFolder + "adresse.zem");
    EXPECT_EQ(t.record(5).Nom, kFolder + "gateaux.zem");
}

TEST(CommandLine, OptionsOnlyGiveNoFileAndLeaveTheList) {
    ConfigTable t(kFolder);
    // Options alone launch nothing and leave the default list untouched.
    CommandLineRequest r = RangeCommand("/L", t);
    EXPECT_EQ(r.firstFileName, "");
    EXPECT_EQ(r.LaunchCount, 0);
    EXPECT_TRUE(r.ReadOnlyMode);
    EXPECT_EQ(t.record(1).Nom, kFolder + "adresse.zem");
}

TEST(CommandLine, QuotedTwoFilesAreBothPlacedFirst) {
    ConfigTable t = tableWith({"C:\\A.ZEM", "C:\\B\\BASE2.ZEM", "C:\\C.ZEM"});
    std::string text = prepareCommandText("\"c:\\c.zem ; c:\\b\\base2.zem\"");
    CommandLineRequest r = RangeCommand(text, t);
    EXPECT_EQ(r.LaunchCount, 2);
    EXPECT_EQ(r.firstFileName, "C:\\C.ZEM");
    // Both files already listed are moved to records 1 and 2 in command order, and the displaced A
    // goes to 3. Valeur 13 is C's 10 + 3 and 11 is A's 10 + 1.
    EXPECT_EQ(listOf(t, 3),
              (std::vector<std::string>{"C:\\C.ZEM", "C:\\B\\BASE2.ZEM", "C:\\A.ZEM"}));
    EXPECT_EQ(t.record(1).Valeur, 13);  // index positions travel with their entries
    EXPECT_EQ(t.record(3).Valeur, 11);
}

TEST(CommandLine, BaseListIsReorderedByExchangeOrInsertion) {
    struct Case {
        const char* command;
        std::vector<std::string> list;
    };
    // The list starts as a, B, "c ", D. Matches ignore case and trailing blanks. Empty names and
    // repeated names change nothing. An unlisted name is inserted in capitals.
    const Case cases[] = {
        {"c;a", {"C", "A", "B", "D"}},     {"x", {"X", "A", "B", "C"}},
        {"a;x;d", {"A", "X", "D", "C"}},   {"a;b", {"A", "B", "C", "D"}},
        {"a;;a;b;", {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        ConfigTable t = tableWith({"a", "B", "c ", "D"});
        RangeCommand(c.command, t);
        std::vector<std::string> got = listOf(t, 4);
        // Entries that were already listed keep their stored spelling when moved, so "a" and "c "
        // are normalized before comparing.
        for (std::string& s : got) s = s == "c " ? "C" : s == "a" ? "A" : s;
        EXPECT_EQ(got, c.list) << c.command;
    }
}

// In a full list the new name takes record 1 with Valeur 1 and B15 is dropped, leaving B14 at
// record 15.
TEST(CommandLine, InsertionDropsTheLastEntryAndStartsAtPositionOne) {
    std::vector<std::string> full;
    for (int k = 1; k <= 15; ++k) full.push_back("B" + std::to_string(k));
    ConfigTable t = tableWith(full);
    RangeCommand("NEW", t);
    EXPECT_EQ(t.record(1).Nom, "NEW");
    EXPECT_EQ(t.record(1).Valeur, 1);
    EXPECT_EQ(t.record(2).Nom, "B1");
    EXPECT_EQ(t.record(15).Nom, "B14");
}

TEST(CommandLine, AtMostFifteenFilesAreTaken) {
    std::string command;
    for (int k = 1; k <= 20; ++k) command += "F" + std::to_string(k) + ";";
    ConfigTable t(kFolder);
    CommandLineRequest r = RangeCommand(command, t);
    EXPECT_EQ(r.LaunchCount, 15);
    EXPECT_EQ(t.record(15).Nom, "F15");
}

TEST(CommandLine, CallOptions) {
    struct Case {
        const char* command;
        const char* callerBase;
        const char* returnCaption;
        int recordNumber;
        const char* argument;
        bool flag;
    };
    // /P gives the caller path in capitals and "Retour " plus its last component. /S sets the flag
    // and /J does too. /R or /S without ";" gives record 0 and argument "0". A number too large
    // gives 0, while a negative one is kept.
    const Case cases[] = {
        {"a.zem/P:c:\\prog\\appel/I:modif=12", "C:\\PROG\\APPEL", "Retour APPEL", 0, "MODIF=12",
         false},
        {"a.zem /S:5;APPELZEMAL=1", "", "", 5, "APPELZEMAL=1", true},
        {"a.zem /R=12;X;Y", "", "", 12, "X;Y", false},
        {"a.zem /R:5", "", "", 0, "0", false},
        {"a.zem /S:5", "", "", 0, "0", false},
        {"a.zem /J:abc", "", "", 0, "ABC", true},
        {"a.zem /L/I:X/J:A/B", "", "", 0, "A/B", true},
        {"a.zem //L", "", "", 0, "0", false},
        {"a.zem /X:1/I", "", "", 0, "", false},
        {"a.zem /R:99999999999;x", "", "", 0, "X", false},
        {"a.zem /R:-3;modif=4", "", "", -3, "MODIF=4", false},
    };
    for (const Case& c : cases) {
        ConfigTable t(kFolder);
        CommandLineRequest r = RangeCommand(c.command, t);
        EXPECT_EQ(r.firstFileName, "A.ZEM") << c.command;
        EXPECT_EQ(r.CallerBase, c.callerBase) << c.command;
        EXPECT_EQ(r.ReturnCaption, c.returnCaption) << c.command;
        EXPECT_EQ(r.CallRecordNumber, c.recordNumber) << c.command;
        EXPECT_EQ(r.CallArgument, c.argument) << c.command;
        EXPECT_EQ(r.CallFlag, c.flag) << c.command;
    }
}

TEST(CommandLine, ArgumentsWithSlashPathsKeepTheirPaths) {
    ConfigTable t(kFolder);
    // Leading slashes of Unix-style paths are not taken as options: both file paths and the /P
    // path become backslash paths in capitals.
    std::string text = commandTextFromArguments(
        {"/home/u/mes bases/adresse.zem;/srv/bases/b.zem", "/L/P:/usr/lib/appel/I:APPELZEMAL=1"});
    CommandLineRequest r = RangeCommand(prepareCommandText(text), t);
    EXPECT_EQ(r.LaunchCount, 2);
    EXPECT_EQ(r.firstFileName, "\\HOME\\U\\MES BASES\\ADRESSE.ZEM");
    EXPECT_EQ(t.record(2).Nom, "\\SRV\\BASES\\B.ZEM");
    EXPECT_TRUE(r.ReadOnlyMode);
    EXPECT_EQ(r.CallerBase, "\\USR\\LIB\\APPEL");
    EXPECT_EQ(r.ReturnCaption, "Retour APPEL");
    EXPECT_EQ(r.CallArgument, "APPELZEMAL=1");
}

TEST(CommandLine, ArgumentsInWindowsFormPassUnchanged) {
    // Windows-form arguments are joined with single spaces, and an empty vector gives the empty
    // text.
    EXPECT_EQ(commandTextFromArguments({"c:\\a.zem;c:\\b.zem", "/l", "/p=c:\\x", "/j"}),
              "c:\\a.zem;c:\\b.zem /l /p=c:\\x /j");
    EXPECT_EQ(commandTextFromArguments({}), "");
}

}  // namespace
}  // namespace zemal
