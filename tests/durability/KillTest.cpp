// The real program killed (SIGKILL) at random moments while it stores cards into a base of
// 100,000 cards: the next start resumes or discards the working copies, the checker finds the
// files agree, the base's own files are untouched and no temporary file is left.
#include <chrono>
#include <random>
#include <thread>

#include "durability/ChildProgram.h"

namespace zemal::test {
namespace {

constexpr int kCards = 100000;
constexpr int kKills = 24;

std::string bigBase() {
    std::string records;
    records.reserve(kCards * 40);
    for (int k = 1; k <= kCards; ++k)
        records += "Nom " + std::to_string(k) + "\r\n\x19\r\nParis\r\n\x19\r\n\x1E " +
                   std::to_string(k) + "\r\n";
    return records;
}

std::string storingScript() {
    std::string script = "clock \"2026-12-05 10:07:00\"\ninput cancel\nanswer yes\nstart\n";
    for (int k = 0; k < 400; ++k)
        script += "key alt+c\ntype \"Ajout " + std::to_string(k) +
                  "\"\nclick CmdFiche\ntype \"Lyon\"\nkey alt+k\n";
    return script;
}

bool temporary(const std::string& name) {
    return name.find(".tmp-") != std::string::npos || name.find(".nouveau") != std::string::npos ||
           name.find(".avant-") != std::string::npos ||
           name.find(".remplacement-") != std::string::npos ||
           name.find(".ancien") != std::string::npos;
}

TEST(Kill, KilledWhileStoringCardsTheProgramStartsAgainOnWholeFiles) {
    if (programPath().empty()) GTEST_SKIP() << "ZEMAL_EXE not set";
    TempFolder home;
    const std::string records = bigBase();
    writeBytes(home.path("adresse.def"), "version3|1\r\nNom|1\r\nVille|1\r\n");
    writeBytes(home.path("adresse.zem"), records);
    const std::string script = storingScript();
    std::mt19937 random(20261213);
    std::uniform_int_distribution<int> moment(300, 1500);
    int resumed = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        ChildProgram child(home.path(""), script);
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        child.kill();
        child.wait();
        // A start that finds what the kill left, then checks the base and its working copy.
        ChildProgram check(home.path(""),
                           "input cancel\nanswer yes\nstart\n"
                           "checkbase \"adresse.zem\"\ncheckbase current\n");
        ASSERT_EQ(check.wait(), 0);
        const std::string transcript = bytesOf(home.path("transcript.txt"));
        EXPECT_EQ(transcript.find("checkbase:"), std::string::npos) << kill << "\n" << transcript;
        EXPECT_EQ(transcript.find("Erreur"), std::string::npos) << kill << "\n" << transcript;
        EXPECT_NE(transcript.find("checkbase ok\ncheckbase ok"), std::string::npos) << transcript;
        if (transcript.find("msgbox \"La derni") != std::string::npos) ++resumed;
        EXPECT_EQ(bytesOf(home.path("adresse.zem")), records);
        const auto left = [](const std::string& name) { return temporary(name); };
        EXPECT_EQ(filesIn(home.path(""), left), Files{}) << kill;
        EXPECT_EQ(filesIn(home.path("travail"), left), Files{}) << kill;
        if (HasFailure()) break;
    }
    std::cout << kKills << " kills, " << resumed << " working copies resumed\n";
}

}  // namespace
}  // namespace zemal::test
