// The widgets are wired to the window object: keys, buttons, menus, the close box, and the
// widgets show the controls after each event.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QTextDocument>
#include <array>
#include <filesystem>

#include "app/MenuTable.h"
#include "core/Text.h"
#include "qt/QtWindowFixture.h"
#include "ui/qt/TextBridge.h"

namespace zemal::test {
namespace {

using qt::toQString;

// Sends a key press or release as the system does, auto-repeat flag included.
void sendKey(QWidget* to, QEvent::Type type, Qt::Key key, bool autoRepeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

TEST_F(QtWindowTest, StartAnswersTheStorageQuestionAndShowsTheIndex) {
    startOn(numberedNames(3));
    ASSERT_EQ(platform.inputPrompts.size(), 1u);
    EXPECT_EQ(platform.inputPrompts[0],
              "Dossier de stockage des bases par d\xE9"
              "faut");

    const std::vector<std::string> lines = splitLines(controls().txt.text);
    ASSERT_EQ(lines.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(shownLine(k), lines[size_t(k)]);
    EXPECT_EQ(shownLine(0), "Nom 01");
    EXPECT_EQ(shownCaretLine(), controlsCaretLine());
    EXPECT_EQ(mainWindow->windowTitle(), toQString(controls().title));
    EXPECT_EQ(messageLabel()->text(), toQString(controls().lblMessage.caption));
    EXPECT_EQ(button("CmdDivers")->text(), QStringLiteral("&Création fiche"));
    // Read-only, yet with a caret the keyboard moves.
    EXPECT_TRUE(txt()->isReadOnly());
    EXPECT_TRUE(txt()->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_TRUE(txt()->hasFocus() || QApplication::focusWidget() == nullptr);
}

TEST_F(QtWindowTest, ArrowMovesTheCaretAndPageKeysArePagedByTheProgram) {
    startOn(numberedNames(40));
    const int before = controlsCaretLine();
    QTest::keyClick(txt(), Qt::Key_Down);
    EXPECT_EQ(controlsCaretLine(), before + 1);
    EXPECT_EQ(shownCaretLine(), before + 1);

    // Page Down does not move the caret by itself: the program shows the next 30 lines with the
    // caret on the top line.
    QTest::keyClick(txt(), Qt::Key_PageDown);
    EXPECT_EQ(shownLine(0), "Nom 31");
    EXPECT_EQ(controlsCaretLine(), 0);
    EXPECT_EQ(shownCaretLine(), 0);
}

TEST_F(QtWindowTest, EveryAutoRepeatedReleaseReachesTheProgram) {
    startOn(numberedNames(40));
    // Held Down: one press, then a release and a press per repeat, then the last release. The
    // caret walks to the bottom of the 30-line text area and the program pages on.
    sendKey(txt(), QEvent::KeyPress, Qt::Key_Down);
    for (int i = 0; i < 32; ++i) {
        sendKey(txt(), QEvent::KeyRelease, Qt::Key_Down, true);
        sendKey(txt(), QEvent::KeyPress, Qt::Key_Down, true);
    }
    sendKey(txt(), QEvent::KeyRelease, Qt::Key_Down);
    EXPECT_EQ(shownLine(0), "Nom 31");
}

TEST_F(QtWindowTest, EnterAndEscapeGoThroughTheCharacterEvent) {
    startOn(numberedNames(3));
    QTest::keyClick(txt(), Qt::Key_Down);
    QTest::keyClick(txt(), Qt::Key_Return);
    EXPECT_EQ(button("CmdFiche")->text(), QStringLiteral("&Index"));
    EXPECT_EQ(button("CmdFiche")->accessibleName(), QStringLiteral("Index"));
    EXPECT_EQ(shownLine(0), controls().txt.text.substr(0, controls().txt.text.find('\r')));

    QTest::keyClick(txt(), Qt::Key_Escape);
    EXPECT_EQ(button("CmdFiche")->text(), QStringLiteral("Fiche"));
    EXPECT_EQ(shownLine(shownCaretLine()), "Nom 02");
}

TEST_F(QtWindowTest, TypingInTheDialogBoxGoesBackToTheControls) {
    startOn(numberedNames(3));
    controls().txtDial = {"rue", 3, true, false};
    controls().focus = "txtDial";
    QTest::keyClick(txt(), Qt::Key_Down);  // any event: the widgets mirror the controls after it
    auto* dial = mainWindow->findChild<QPlainTextEdit*>(QStringLiteral("txtDial"));
    ASSERT_TRUE(dial->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), dial);
    EXPECT_FALSE(dial->isReadOnly());

    QTest::keyClick(dial, Qt::Key_Space);
    QTest::sendKeyEvent(QTest::Click, dial, Qt::Key_Eacute, QStringLiteral("é"), Qt::NoModifier);
    QTest::keyClick(dial, Qt::Key_Return);
    QTest::keyClick(dial, Qt::Key_X);
    EXPECT_EQ(controls().txtDial.text, "rue \xE9\r\nx");
    EXPECT_EQ(controls().txtDial.caret, 8);
    EXPECT_EQ(controls().focus, "txtDial");

    // Ctrl+Backspace reaches the program as the character 127, which it takes or acts on at the
    // key release: it never stays in the text.
    QTest::keyClick(dial, Qt::Key_Left);
    QTest::keyClick(dial, Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(controls().txtDial.text.find('\x7F'), std::string::npos);
}

// What the dialog box tells a screen reader of each key: the character inserted or removed
// (each change of its document becomes one accessibility event), never the whole text replaced.
TEST_F(QtWindowTest, TypingInTheDialogBoxIsOneEditPerKey) {
    startOn(numberedNames(3));
    controls().txtDial = {"non", 0, true, false};
    controls().focus = "txtDial";
    QTest::keyClick(txt(), Qt::Key_Down);
    auto* dial = mainWindow->findChild<QPlainTextEdit*>(QStringLiteral("txtDial"));
    std::vector<std::array<int, 3>> changes;  // position, characters removed, characters added
    QObject::connect(dial->document(), &QTextDocument::contentsChange,
                     [&](int at, int removed, int added) {
                         changes.push_back({at, removed, added});
                     });
    QTest::keyClick(dial, Qt::Key_O);
    QTest::keyClick(dial, Qt::Key_Delete);
    EXPECT_EQ(controls().txtDial.text, "oon");
    EXPECT_EQ(dial->toPlainText(), QStringLiteral("oon"));
    EXPECT_EQ(changes, (std::vector<std::array<int, 3>>{{0, 0, 1}, {1, 1, 0}}));
}

TEST_F(QtWindowTest, AnInputMethodTypesItsTextAsKeys) {
    startOn(numberedNames(3));
    controls().txtDial = {"", 0, true, false};
    controls().focus = "txtDial";
    QTest::keyClick(txt(), Qt::Key_Down);
    auto* dial = mainWindow->findChild<QPlainTextEdit*>(QStringLiteral("txtDial"));
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("ïé中"));  // the last has no Windows-1252 form
    QApplication::sendEvent(dial, &commit);
    EXPECT_EQ(controls().txtDial.text, "\xEF\xE9");
    EXPECT_EQ(dial->toPlainText(), QStringLiteral("ïé"));
}

TEST_F(QtWindowTest, AClickInThePasswordBoxPlacesTheCaretWhereTheKeysTypeNext) {
    startOn(numberedNames(3));
    controls().txtPasse = {"abcd", 4, true, false};
    controls().focus = "txtPasse";
    QTest::keyClick(txt(), Qt::Key_Down);
    auto* box = mainWindow->findChild<QLineEdit*>(QStringLiteral("txtPasse"));
    ASSERT_EQ(QApplication::focusWidget(), box);
    const int y = box->height() / 2;
    int x = 0;
    while (x < box->width() && box->cursorPositionAt(QPoint(x, y)) != 2) ++x;
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(x, y));
    QTest::keyClick(box, Qt::Key_X);
    EXPECT_EQ(controls().txtPasse.text, "abxcd");
    EXPECT_EQ(box->text(), QStringLiteral("abxcd"));
}

// The text area's own Shift+arrow selection would be read out instead of the mark of the card.
TEST_F(QtWindowTest, ShiftDownMarksTheCardAndSelectsNoText) {
    startOn(numberedNames(40));
    QTest::keyClick(txt(), Qt::Key_Down);
    QTest::keyClick(txt(), Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_FALSE(txt()->textCursor().hasSelection());
    EXPECT_TRUE(messageLabel()->text().contains(QStringLiteral(" sélectionné")));
    EXPECT_EQ(shownCaretLine(), controlsCaretLine());
}

TEST_F(QtWindowTest, ButtonClickReachesTheWindow) {
    startOn(numberedNames(3));
    QTest::mouseClick(button("CmdFiche"), Qt::LeftButton);
    EXPECT_EQ(button("CmdFiche")->text(), QStringLiteral("&Index"));
    QTest::mouseClick(button("CmdFiche"), Qt::LeftButton);
    EXPECT_EQ(button("CmdFiche")->text(), QStringLiteral("Fiche"));
    EXPECT_TRUE(button("CmdQuitter")->isVisible());
    EXPECT_FALSE(button("CmdSecondaire")->isVisible());
}

TEST_F(QtWindowTest, AltLetterClicksTheButtonThatMarksIt) {
    startOn(numberedNames(3));
    QSignalSpy ended(mainWindow.get(), &qt::MainWindow::programEnded);
    QTest::keyClick(txt(), Qt::Key_Q, Qt::AltModifier);
    EXPECT_EQ(ended.count(), 1);
}

TEST_F(QtWindowTest, ButtonAccessKeyWinsOverTheMenuOfTheSameLetter) {
    startOn(numberedNames(3));
    QMenu* divers = nullptr;
    for (QMenu* m : mainWindow->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("&Divers")) divers = m;
    ASSERT_NE(divers, nullptr);
    QSignalSpy opened(divers, &QMenu::aboutToShow);
    // Without a button that marks D, Alt+D opens the menu "&Divers".
    QTest::keyClick(txt(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(opened.count(), 1);
    divers->hide();
    // A caption that marks D, as the menu does: the button takes the key.
    controls().cmdQuitter.caption = "&Divers";
    QTest::keyClick(txt(), Qt::Key_Down);
    QTest::keyClick(txt(), Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(opened.count(), 1);
    for (QMenu* m : mainWindow->findChildren<QMenu*>()) EXPECT_FALSE(m->isVisible());
}

TEST_F(QtWindowTest, MenuCommandReachesTheWindowAndItsMessageIsShown) {
    startOn(numberedNames(3));
    QAction* position = action("mnuPositionIndex");
    ASSERT_NE(position, nullptr);
    position->trigger();
    EXPECT_EQ(messageLabel()->text(), QStringLiteral("position sur initiale "));
    position->trigger();
    EXPECT_EQ(messageLabel()->text(), QStringLiteral("position par lettres succesives "));
}

TEST_F(QtWindowTest, CommandsTheWindowDoesNotCarryOutAreDisabled) {
    startOn(numberedNames(3));
    for (const MenuEntry& e : menuTable()) {
        QAction* a = action(qt::MenuMirror::actionName(e.name, e.index).toUtf8().constData());
        if (e.name.empty() || e.level == 0 || !a || a->menu()) continue;
        SCOPED_TRACE(e.name);
        const auto changed = controls().menus.find({e.name, e.index});
        const bool enabled = changed == controls().menus.end() || changed->second.enabled;
        EXPECT_EQ(a->isEnabled(), enabled && menuAvailable(e.name));
    }
}

TEST_F(QtWindowTest, RightButtonOpensThePopUpMenu) {
    startOn(numberedNames(3));
    QMenu* popup = nullptr;
    for (QMenu* m : mainWindow->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Menu contextuel")) popup = m;
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    QTest::mouseClick(txt()->viewport(), Qt::RightButton);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_FALSE(controls().popupRequested);
    popup->hide();
}

// Opened by the keyboard, the menu stands on its first item, which is spoken at once.
TEST_F(QtWindowTest, ShiftF10AndTheApplicationKeyOpenThePopUpMenuOnItsFirstItem) {
    startOn(numberedNames(3));
    QMenu* popup = nullptr;
    for (QMenu* m : mainWindow->findChildren<QMenu*>())
        if (m->title() == QStringLiteral("Menu contextuel")) popup = m;
    ASSERT_NE(popup, nullptr);
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_F10, Qt::ShiftModifier}, std::pair{Qt::Key_Menu, Qt::NoModifier}}) {
        QTest::keyClick(txt(), key, mods);
        ASSERT_TRUE(popup->isVisible());
        ASSERT_NE(popup->activeAction(), nullptr);
        EXPECT_TRUE(popup->activeAction()->isEnabled());
        popup->hide();
    }
}

TEST_F(QtWindowTest, CloseBoxQuitsAndEndsTheApplication) {
    startOn(numberedNames(3));
    QSignalSpy ended(mainWindow.get(), &qt::MainWindow::programEnded);
    EXPECT_TRUE(mainWindow->close());
    ASSERT_EQ(ended.count(), 1);
    EXPECT_EQ(ended.at(0).at(0).toInt(), 0);
    EXPECT_TRUE(window->ended());
    EXPECT_TRUE(std::filesystem::exists(folder.path("ZEMAL.INI")));
}

TEST_F(QtWindowTest, PanelsFollowTheControlsAndTellWhatTheUserSets) {
    startOn(numberedNames(3));
    using Kind = PanelControl::Kind;
    Panel& panel = controls().panels["FrameEnveloppe"];
    panel.visible = true;
    panel.controls = {{"OptionPortrait", Kind::Option, "&Portrait", true},
                      {"OptionPaysage", Kind::Option, "Pa&ysage", false},
                      {"LblDebutColonne", Kind::Label,
                       "D\xE9"
                       "but de colonne",
                       false},
                      {"txtDebutColonne", Kind::Text, "12", false}};
    QTest::keyClick(txt(), Qt::Key_Down);  // any event: the widgets mirror the controls after it

    auto* paysage = mainWindow->findChild<QRadioButton*>(QStringLiteral("OptionPaysage"));
    auto* colonne = mainWindow->findChild<QLineEdit*>(QStringLiteral("txtDebutColonne"));
    ASSERT_TRUE(paysage && colonne);
    EXPECT_TRUE(paysage->isVisible());
    EXPECT_EQ(colonne->text(), QStringLiteral("12"));
    // The text box is named by the label before it.
    EXPECT_EQ(mainWindow->findChild<QLabel*>(QStringLiteral("LblDebutColonne"))->buddy(), colonne);

    QTest::mouseClick(paysage, Qt::LeftButton, {}, QPoint(6, paysage->height() / 2));
    EXPECT_FALSE(panel.controls[0].value);
    EXPECT_TRUE(panel.controls[1].value);
    QTest::keyClicks(colonne, QStringLiteral("5"));
    EXPECT_EQ(panel.controls[3].caption, "125");
    // Tab goes from the lists to the panels, then to the buttons.
    EXPECT_EQ(colonne->nextInFocusChain(), button("CmdFiche"));
}

TEST_F(QtWindowTest, TickedLinesSayTheirStateInWords) {
    startOn(numberedNames(3));
    controls().listeRec = {{"Nom", "Adresse"}, {true, false}, 0, true};
    QTest::keyClick(txt(), Qt::Key_Down);  // any event: the widgets mirror the controls after it
    auto* list = mainWindow->findChild<QListWidget*>(QStringLiteral("ListeRec"));
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->checkState(), Qt::Checked);
    // What a screen reader reads of each line.
    const auto spokenLines = [&] {
        QStringList lines;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(list);
        for (int i = 0; i < iface->childCount(); ++i)
            lines << iface->child(i)->text(QAccessible::Name);
        return lines;
    };
    EXPECT_EQ(spokenLines(),
              (QStringList{QStringLiteral("Nom, coché"), QStringLiteral("Adresse, non coché")}));

    // The user ticks the second line: the window object hears of it.
    list->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(controls().listeRec.checked, (std::vector<bool>{true, true}));
    QTest::keyClick(txt(), Qt::Key_Down);  // the next mirror says it
    EXPECT_EQ(spokenLines(),
              (QStringList{QStringLiteral("Nom, coché"), QStringLiteral("Adresse, coché")}));
}

}  // namespace
}  // namespace zemal::test
