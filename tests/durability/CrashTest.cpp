// Each command that changes files, stopped at every file-system call in turn: after the stop
// (with or without a power cut) the program starts again, and the base's own files must be whole
// and either as before or as after the command, the working copies resumed by the recovery
// question or taken afresh from the base, and the base checker satisfied.
#include <algorithm>

#include "durability/DurabilityFixture.h"
#include "support/TestFileSystem.h"

namespace zemal::test {
namespace {

namespace fs = std::filesystem;

struct Operation {
    const char* name;
    const char* steps;  // the statements after `start`
};

const char* const kDefinition = "version3|1\r\nNom|1\r\nVille|1\r\n";
const char* const kRecords =
    "Martin Luc\r\n\x19\r\nParis\r\n\x19\r\n\x1E 1\r\n"
    "Durand Paul\r\n\x19\r\nLyon\r\n\x19\r\n\x1E 2\r\n"
    "Dupont Jean\r\n\x19\r\nNice\r\n\x19\r\n\x1E 3\r\n";
const char* const kPrelude = "clock \"2026-12-05 10:07:00\"\ninput cancel\nstart\n";

const Operation kOperations[] = {
    {"creation", "key alt+c\ntype \"Bernard\"\nclick CmdFiche\ntype \"Nantes\"\nkey alt+k\n"},
    {"modification", "menu mnuModifFiche\nkey Enter\nkey End\ntype \" fils\"\nkey alt+k\n"},
    {"trash", "key Down\nanswer yes\nkey Delete\n"},
    {"restructuring", "menu mnuModifListeChamp\nselect 1\nanswer yes\nkey Delete\nkey Escape\n"},
    {"replacement",
     "menu MnuSelection\nkey Down\nmenu MnuSelection\nmenu MnuAfficheSelection\n"
     "menu mnuRemplacerChaine\nselect 2\ninput \"a\"\ninput \"aa\"\nclick CmdFiche\n"},
    {"save",
     "key alt+c\ntype \"Bernard\"\nclick CmdFiche\ntype \"Nantes\"\nkey alt+k\n"
     "menu mnuEnregistrer\n"},
    {"save_as", "key Down\nanswer yes\nkey Delete\nfile \"copie.zem\"\nkey ctrl+shift+s\n"},
};

bool isBaseFile(const std::string& name) {
    const std::string lower = [&] {
        std::string l = name;
        std::transform(l.begin(), l.end(), l.begin(), ::tolower);
        return l;
    }();
    return lower.rfind("adresse.", 0) == 0 || lower.rfind("copie.", 0) == 0;
}

// The working record and definition files: the index and order files may be built anew.
bool isWorkingCopy(const std::string& name) {
    std::string l = name;
    std::transform(l.begin(), l.end(), l.begin(), ::tolower);
    return l.size() > 4 && (l.ends_with(".zem") || l.ends_with(".def"));
}

// Names and lengths, for the failure messages.
std::string describe(const Files& files) {
    std::string text;
    for (const auto& [name, bytes] : files)
        text += name + " (" + std::to_string(bytes.size()) + ") ";
    return text;
}

// The files whose name starts with `prefix`.
Files filesOf(const Files& files, const std::string& prefix) {
    Files chosen;
    for (const auto& [name, bytes] : files)
        if (name.rfind(prefix, 0) == 0) chosen[name] = bytes;
    return chosen;
}

struct Outcome {
    Files base;
    Files working;
};

class CrashTest : public ::testing::TestWithParam<Operation> {
  protected:
    void layOut(const TempFolder& home) {
        writeBytes(home.path("adresse.def"), kDefinition);
        writeBytes(home.path("adresse.zem"), kRecords);
    }
    // The working files by their extension: their names carry the folder of the base.
    Outcome outcome(const TempFolder& home) {
        Files working;
        for (auto& [name, bytes] : filesIn(home.path("travail"), isWorkingCopy))
            working[name.substr(name.size() - 4)] = bytes;
        return {filesIn(home.path(""), isBaseFile), working};
    }
    Outcome played(const std::string& script) {
        TempFolder home;
        layOut(home);
        transcript = play(home.path(""), script);
        return outcome(home);
    }

    // Stopped at call `n`; false when the command ends before it.
    bool stopAt(int n, bool powerCut, const Outcome& before, const Outcome& after) {
        TempFolder home;
        layOut(home);
        {
            TestFileSystem disk;
            disk.stopAt(n);
            play(home.path(""), std::string(kPrelude) + GetParam().steps);
            if (!disk.stopped()) return false;
            if (powerCut) disk.powerCut();
        }
        const std::string where = std::string(GetParam().name) + ", stop at call " +
                                  std::to_string(n) + (powerCut ? " with power cut" : "");
        const std::string restart =
            play(home.path(""),
                 "input cancel\nanswer yes\nstart\ncheckbase \"adresse.zem\"\n"
                 "checkbase current\n");
        EXPECT_EQ(restart.find("checkbase:"), std::string::npos) << where << "\n" << restart;
        EXPECT_EQ(restart.find("msgbox \"7"), std::string::npos) << where << "\n" << restart;
        EXPECT_EQ(restart.find("Erreur"), std::string::npos) << where << "\n" << restart;
        ++checkedStops;
        const Outcome now = outcome(home);
        // The files of each base: every one as before, or every one as after (a save under
        // another name first makes the backups of the base it leaves, on their own).
        for (const char* base : {"adresse.", "copie."}) {
            const Files n = filesOf(now.base, base), b = filesOf(before.base, base),
                        a = filesOf(after.base, base);
            EXPECT_TRUE(n == b || n == a)
                << where << "\nnow: " << describe(n) << "\nbefore: " << describe(b)
                << "\nafter: " << describe(a);
        }
        if (now.base.count("copie.zem") != 0) {
            const std::string copy = play(home.path(""), "checkbase \"copie.zem\"\n");
            EXPECT_EQ(copy, "checkbase ok\n") << where;
        }
        // The working copies: resumed as the command left them, or taken from the base again.
        EXPECT_TRUE(now.working == before.working || now.working == after.working)
            << where << "\nnow: " << describe(now.working)
            << "\nbefore: " << describe(before.working) << "\nafter: " << describe(after.working)
            << "\n"
            << restart;
        checkedFiles += static_cast<int>(now.base.size() + now.working.size());
        return true;
    }

    std::string transcript;  // of the last run played()
    int checkedStops = 0;
    int checkedFiles = 0;
};

TEST_P(CrashTest, EveryStopLeavesWholeFilesAsBeforeOrAsAfter) {
    const Outcome before = played(kPrelude);
    const Outcome after = played(std::string(kPrelude) + GetParam().steps);
    ASSERT_EQ(transcript.find("error"), std::string::npos) << transcript;
    ASSERT_EQ(transcript.find("Erreur"), std::string::npos) << transcript;
    for (bool powerCut : {true, false}) {
        int n = 1;
        while (stopAt(n, powerCut, before, after) && !HasFailure()) ++n;
    }
    std::cout << GetParam().name << ": " << checkedStops << " stops, " << checkedFiles
              << " files checked\n";
}

INSTANTIATE_TEST_SUITE_P(Commands, CrashTest, ::testing::ValuesIn(kOperations),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace zemal::test
