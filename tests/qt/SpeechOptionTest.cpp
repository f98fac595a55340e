// The option "Lecture vocale des messages": the window reads each new message aloud while it
// is on, and the configuration keeps it from one run to the next (record 26's Valeur).
#include <QAction>
#include <QTest>

#include "app/ConfigTable.h"
#include "qt/QtWindowFixture.h"
#include "ui/qt/MessageSpeech.h"

namespace zemal::test {
namespace {

class SpeechOptionTest : public QtWindowTest {
  protected:
    // The test's ear instead of the system's voice, at every start.
    void beforeStart() override {
        mainWindow->setMessageVoice([this](const QString& text) { spoken << text; });
    }
    int storedValeur() {
        ConfigTable table(folder.path());
        readConfigFile(folder.path("ZEMAL.INI"), table);
        return table.record(26).Valeur;
    }
    QStringList spoken;
};

TEST_F(SpeechOptionTest, OnItSpeaksEveryNewMessageOffItIsSilent) {
    startOn(numberedNames(3));
    spoken.clear();
    QAction* option = action("mnuLectureVocale");
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isChecked());
    EXPECT_EQ(option->text(), QStringLiteral("Lecture vocale des messages : sans"));

    option->trigger();
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(option->text(), QStringLiteral("Lecture vocale des messages : avec"));
    QTest::keyClick(txt(), Qt::Key_Return);  // the card
    QTest::keyClick(txt(), Qt::Key_Escape);  // the index
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("Lecture vocale des messages : avec"),
                                   QStringLiteral("nom: Nom 01"), QStringLiteral("Nom 01")}));

    spoken.clear();
    option->trigger();
    QTest::keyClick(txt(), Qt::Key_Escape);
    EXPECT_FALSE(option->isChecked());
    EXPECT_TRUE(spoken.isEmpty());
}

TEST(MessageSpeech, SaysEachNewWriteOnceTheSameTextAgainIncluded) {
    QStringList spoken;
    qt::MessageSpeech speech([&](const QString& text) { spoken << text; });
    speech.show("Bonjour ", 1, true);
    speech.show("Bonjour ", 1, true);  // no new write
    speech.show("Bonjour ", 2, true);
    speech.show("   ", 3, true);  // nothing to say
    speech.show("Au revoir ", 4, false);
    speech.show("Au revoir ", 5, true);
    EXPECT_EQ(spoken, (QStringList{QStringLiteral("Bonjour"), QStringLiteral("Bonjour"),
                                   QStringLiteral("Au revoir")}));
}

TEST_F(SpeechOptionTest, ConfigurationKeepsTheOption) {
    startOn(numberedNames(3));
    action("mnuLectureVocale")->trigger();
    spoken.clear();
    restart();
    EXPECT_EQ(storedValeur(), 1);
    EXPECT_TRUE(controls().speakMessages);
    EXPECT_EQ(spoken, QStringList{QStringLiteral("Nom 01")});  // the first message of the run
    EXPECT_TRUE(action("mnuLectureVocale")->isChecked());
    EXPECT_EQ(action("mnuLectureVocale")->text(),
              QStringLiteral("Lecture vocale des messages : avec"));

    action("mnuLectureVocale")->trigger();
    restart();
    EXPECT_EQ(storedValeur(), 0);
    EXPECT_FALSE(controls().speakMessages);
    EXPECT_FALSE(action("mnuLectureVocale")->isChecked());
}

}  // namespace
}  // namespace zemal::test
