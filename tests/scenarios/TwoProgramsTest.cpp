// Two programs started together on one program folder, again and again: each creates a card and
// saves it. Only one may work in the folder at a time; the other says so and ends. Every card
// that a program reported saved must be in the base, and no run may end on an error.
// The same with two program folders over one base. ZEMAL_TWO_PROGRAMS_CARDS (default 2000) sets
// the size of the base, ZEMAL_TWO_PROGRAMS_ROUNDS (default 15) the number of rounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

#include "app/ConfigTable.h"

namespace fs = std::filesystem;

namespace {

std::string env(const char* name, const char* fallback = "") {
    const char* v = std::getenv(name);
    return v && *v ? v : fallback;
}

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const fs::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary) << bytes;
}

struct Program {
    FILE* pipe = nullptr;
    std::string transcript;
    int status = -1;
};

// Starts `zemal --headless SCRIPT` on the program folder; the transcript is read later.
void launch(Program& run, const fs::path& home, const fs::path& script) {
    const std::string command = "ZEMAL_HOME='" + home.string() + "' '" + env("ZEMAL_EXE") +
                                "' --headless '" + script.string() + "'";
    run.pipe = popen(command.c_str(), "r");
}

void finish(Program& run) {
    if (!run.pipe) return;
    char buf[65536];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, run.pipe)) > 0;)
        run.transcript.append(buf, n);
    const int status = pclose(run.pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A base of `cards` cards.
void writeBase(const fs::path& base, int cards) {
    fs::create_directories(base.parent_path());
    std::string records;
    records.reserve(static_cast<std::size_t>(cards) * 32);
    for (int i = 1; i <= cards; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Nom %07d", i);
        records += std::string(name) + "\r\n\x19\r\n\x1E " + std::to_string(i) + "\r\n";
    }
    writeAll(base, records);
    writeAll(fs::path(base).replace_extension("def"), "version3|1\r\nnom|1\r\n");
}

// A program folder whose configuration opens `base` at start-up.
void writeProgramFolder(const fs::path& home, const fs::path& base) {
    fs::create_directories(home);
    zemal::ConfigTable table(home.string() + "/");
    table.record(1) = {base.string(), 1};
    table.record(zemal::kFolderAndPosition).Nom = home.string() + "/";
    zemal::writeConfigFile(home.string() + "/ZEMAL.INI", table);
}

std::string scriptFor(const std::string& card) {
    return "start\nkey alt+c\ntype \"" + card +
           "\"\nkey alt+k\nmenu mnuEnregistrer\ndump\nmenu mnuQuitter\n";
}

struct Rounds {
    int count = std::atoi(env("ZEMAL_TWO_PROGRAMS_ROUNDS", "15").c_str());
    int cards = std::atoi(env("ZEMAL_TWO_PROGRAMS_CARDS", "2000").c_str());
};

// Each round starts two programs at once, on `homes[0]` and `homes[1]`, each creating and saving
// a card of its own in `base`. Returns the number of cards reported saved.
int playRounds(const fs::path& root, const fs::path (&homes)[2], const fs::path& base, int rounds,
               bool oneFolder) {
    int saved = 0;
    for (int round = 1; round <= rounds; ++round) {
        std::string card[2];
        Program run[2];
        for (int p = 0; p < 2; ++p) {
            card[p] = "Carte " + std::to_string(round) + (p == 0 ? "a" : "b");
            writeAll(root / ("script" + std::to_string(p)), scriptFor(card[p]));
        }
        for (int p = 0; p < 2; ++p) launch(run[p], homes[p], root / ("script" + std::to_string(p)));
        for (Program& r : run) finish(r);
        const std::string records = readAll(base);
        int savedThisRound = 0;
        for (int p = 0; p < 2; ++p) {
            const std::string& t = run[p].transcript;
            EXPECT_EQ(run[p].status, 0) << "round " << round << "\n" << t;
            const bool reported = t.find("message: \"enregistrer \"") != std::string::npos;
            const bool refused =
                t.find("Zemal est d\xC3\xA9j\xC3\xA0 ouvert sur ce dossier") != std::string::npos;
            if (oneFolder) {
                EXPECT_NE(reported, refused) << "round " << round << "\n" << t;
            }
            if (!reported) continue;
            ++savedThisRound;
            EXPECT_NE(records.find("\r\n" + card[p] + "\r\n"), std::string::npos)
                << "round " << round << ": " << card[p] << " reported saved, not in the base\n"
                << run[0].transcript << run[1].transcript;
        }
        EXPECT_GE(savedThisRound, 1) << "round " << round;
        saved += savedThisRound;
    }
    return saved;
}

TEST(TwoPrograms, OnOneFolderEveryCardReportedSavedIsInTheBase) {
    const Rounds r;
    const fs::path root = fs::path(env("ZEMAL_SCENARIO_HOMES")) / "two-programs";
    fs::remove_all(root);
    const fs::path home = root / "home";
    writeBase(home / "adresse.zem", r.cards);
    writeProgramFolder(home, home / "adresse.zem");
    const fs::path homes[2] = {home, home};
    const int saved = playRounds(root, homes, home / "adresse.zem", r.count, true);
    std::printf("one folder: %d rounds, %d cards saved, base of %d cards\n", r.count, saved,
                r.cards);
}

// Two program folders, each with working copies of its own, on one base: a save over what the
// other saved meanwhile is not made without the user's yes (the scripts leave it unanswered).
TEST(TwoPrograms, OnTwoFoldersOverOneBaseNoSaveIsLost) {
    const Rounds r;
    const fs::path root = fs::path(env("ZEMAL_SCENARIO_HOMES")) / "two-folders";
    fs::remove_all(root);
    const fs::path base = root / "bases" / "adresse.zem";
    writeBase(base, r.cards);
    const fs::path homes[2] = {root / "one", root / "two"};
    for (const fs::path& home : homes) writeProgramFolder(home, base);
    const int saved = playRounds(root, homes, base, r.count, false);
    std::printf("two folders: %d rounds, %d cards saved, base of %d cards\n", r.count, saved,
                r.cards);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (env("ZEMAL_EXE").empty()) {
        std::fprintf(stderr, "ZEMAL_EXE must name the program\n");
        return 2;
    }
    return RUN_ALL_TESTS();
}
