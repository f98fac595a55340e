// What a screen reader finds in the window: every control named, the command buttons with
// their access keys, the message line a notification of the status bar, a password box that
// keeps its characters to itself, the window title, the panels' controls wired to the program.
#include <QAccessible>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>

#include "qt/QtWindowFixture.h"
#include "ui/qt/TextBridge.h"

namespace zemal::test {
namespace {

QAccessibleInterface* accessibleOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

// The key that presses a button, as AT-SPI hands it to a screen reader ("Alt+Q").
QString pressKey(QAccessibleInterface* button) {
    QAccessibleActionInterface* actions = button->actionInterface();
    if (!actions) return QStringLiteral("(no actions)");
    const QStringList keys =
        actions->keyBindingsForAction(QAccessibleActionInterface::pressAction());
    return keys.isEmpty() ? QString() : keys.first();
}

TEST_F(QtWindowTest, ScreenReadersFindEveryControlByName) {
    startOn(numberedNames(3));
    struct Expected {
        const char* object;
        QAccessible::Role role;
        const char* name;
    };
    const Expected controls[] = {
        {"txt", QAccessible::EditableText, "Texte"},
        {"txtDial", QAccessible::EditableText, "Dialogue"},
        {"txtPasse", QAccessible::EditableText, "Mot de passe"},
        {"Liste", QAccessible::List, "Liste"},
        {"ListeRec", QAccessible::List, "Liste à cocher"},
        {"StatusBar", QAccessible::StatusBar, "Message"},
        {"LblMessage", QAccessible::Notification, "Nom 01 "},
    };
    for (const Expected& e : controls) {
        SCOPED_TRACE(e.object);
        QObject* o = mainWindow->findChild<QObject*>(QLatin1String(e.object));
        ASSERT_NE(o, nullptr);
        QAccessibleInterface* iface = accessibleOf(o);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), e.role);
        EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(e.name));
    }
    EXPECT_EQ(accessibleOf(mainWindow.get())->text(QAccessible::Name),
              qt::toQString(window->controls().title));
    EXPECT_EQ(accessibleOf(messageLabel())->parent()->role(), QAccessible::StatusBar);
}

TEST_F(QtWindowTest, ButtonsAreNamedByTheirCaptionsWithTheirAccessKeys) {
    startOn(numberedNames(3));
    const std::pair<const char*, const char*> browsing[] = {
        {"CmdFiche", ""}, {"CmdDivers", "Alt+C"}, {"CmdQuitter", "Alt+Q"}};
    for (const auto& [name, key] : browsing) {
        SCOPED_TRACE(name);
        QAccessibleInterface* b = accessibleOf(button(name));
        EXPECT_EQ(b->text(QAccessible::Name), qt::withoutAccessKeys(button(name)->text()));
        EXPECT_EQ(pressKey(b), QLatin1String(key));
    }
    EXPECT_TRUE(accessibleOf(button("CmdSecondaire"))->state().invisible);

    QTest::keyClick(txt(), Qt::Key_Return);  // the card: other captions, other keys
    QAccessibleInterface* index = accessibleOf(button("CmdFiche"));
    EXPECT_EQ(index->text(QAccessible::Name), QStringLiteral("Index"));
    EXPECT_EQ(pressKey(index), QStringLiteral("Alt+I"));
    EXPECT_EQ(pressKey(accessibleOf(button("CmdDivers"))), QStringLiteral("Alt+M"));
}

// Qt hands every character typed in a password QLineEdit to AT-SPI in its text events; the box
// offers no text interface, so that the bridge has nothing to send.
TEST_F(QtWindowTest, PasswordBoxNeverLendsItsText) {
    startOn(numberedNames(3));
    controls().txtPasse = {"", 0, true, false};
    controls().focus = "txtPasse";
    QTest::keyClick(txt(), Qt::Key_Down);  // any event: the widgets mirror the controls after it
    auto* box = mainWindow->findChild<QLineEdit*>(QStringLiteral("txtPasse"));
    QTest::keyClicks(box, QStringLiteral("secret"));
    ASSERT_EQ(controls().txtPasse.text, "secret");

    QAccessibleInterface* iface = accessibleOf(box);
    EXPECT_EQ(iface->textInterface(), nullptr);
    EXPECT_EQ(iface->editableTextInterface(), nullptr);
    EXPECT_TRUE(iface->state().passwordEdit);
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_FALSE(iface->text(t).contains(QStringLiteral("secret")));
}

// A screen reader reads the text area line by line: each line is a line of the program, placed
// below the one before it.
TEST_F(QtWindowTest, TextAreaLinesAreTheProgramsLines) {
    startOn(numberedNames(4));
    QAccessibleTextInterface* text = accessibleOf(txt())->textInterface();
    ASSERT_NE(text, nullptr);
    const QStringList lines = text->text(0, text->characterCount()).split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4);
    int start = 0;
    int previousTop = -1;
    for (qsizetype k = 0; k < lines.size(); ++k) {
        SCOPED_TRACE(k);
        const bool last = k + 1 == lines.size();
        const QString wanted = lines[k] + (last ? QString() : QStringLiteral("\n"));
        int from = -1;
        int to = -1;
        EXPECT_EQ(text->textAtOffset(start + 1, QAccessible::LineBoundary, &from, &to), wanted);
        EXPECT_EQ(from, start);
        EXPECT_EQ(to, start + wanted.size());
        if (k > 0) {
            EXPECT_EQ(text->textAfterOffset(start - 1, QAccessible::LineBoundary, &from, &to),
                      wanted);
            EXPECT_EQ(text->textBeforeOffset(start, QAccessible::LineBoundary, &from, &to),
                      lines[k - 1] + QStringLiteral("\n"));
        }
        const int top = text->characterRect(start).top();
        EXPECT_GT(top, previousTop);
        previousTop = top;
        start += static_cast<int>(wanted.size());
    }
    int from = 0;
    int to = 0;
    EXPECT_EQ(text->textAfterOffset(start - 1, QAccessible::LineBoundary, &from, &to), QString());
    EXPECT_EQ(from, -1);
}

// The dialog box is named after the field it asks, as the window title names it, and takes its
// own name back once the entry is over.
TEST_F(QtWindowTest, DialogBoxIsNamedAfterItsField) {
    startOn(numberedNames(3));
    auto* dial = mainWindow->findChild<QPlainTextEdit*>(QStringLiteral("txtDial"));
    QTest::keyClick(txt(), Qt::Key_C, Qt::AltModifier);
    ASSERT_TRUE(dial->isVisible());
    EXPECT_EQ(accessibleOf(dial)->text(QAccessible::Name), QStringLiteral("nom"));
    EXPECT_EQ(mainWindow->windowTitle(), QStringLiteral("nom"));
    // Text a screen reader puts in the box reaches the program as typing does; the text area
    // takes none.
    accessibleOf(dial)->editableTextInterface()->insertText(0, QStringLiteral("Zoé"));
    EXPECT_EQ(controls().txtDial.text, "Zo\xE9");
    const std::string index = controls().txt.text;
    accessibleOf(txt())->editableTextInterface()->insertText(0, QStringLiteral("x"));
    EXPECT_EQ(controls().txt.text, index);
    EXPECT_EQ(txt()->toPlainText().toStdString().substr(0, 1), "N");
    QTest::keyClick(dial, Qt::Key_Escape);
    EXPECT_FALSE(dial->isVisible());
    EXPECT_EQ(accessibleOf(dial)->text(QAccessible::Name), QStringLiteral("Dialogue"));
}

class PanelTest : public QtWindowTest {
  protected:
    // The trash panel as the program shows it: two option buttons.
    void showTrashPanel() {
        using Kind = PanelControl::Kind;
        Panel& panel = controls().panels["FrameCorbeille"];
        panel.visible = true;
        panel.controls = {{"OptionFiche", Kind::Option, "Fiches", true},
                          {"OptionBase", Kind::Option, "Restaurer la base", false}};
        controls().txt.visible = false;
        controls().focus = "OptionFiche";
        QTest::keyClick(txt(), Qt::Key_Down);  // the widgets mirror the controls after it
    }
    QRadioButton* option(const char* name) {
        return mainWindow->findChild<QRadioButton*>(QLatin1String(name));
    }
};

TEST_F(PanelTest, PanelIsNamedInWordsAndItsOptionsByTheirCaptions) {
    startOn(numberedNames(3));
    showTrashPanel();
    QAccessibleInterface* box = accessibleOf(option("OptionFiche")->parent());
    EXPECT_EQ(box->text(QAccessible::Name), QStringLiteral("Corbeille"));
    EXPECT_EQ(accessibleOf(option("OptionBase"))->text(QAccessible::Name),
              QStringLiteral("Restaurer la base"));
}

TEST_F(PanelTest, KeysOnAPanelControlReachTheProgram) {
    startOn(numberedNames(3));
    showTrashPanel();
    ASSERT_TRUE(option("OptionFiche")->hasFocus());
    // The arrow is the option buttons' own key: the other option becomes the chosen one.
    QTest::keyClick(option("OptionFiche"), Qt::Key_Down);
    const Panel& panel = controls().panels["FrameCorbeille"];
    EXPECT_FALSE(panel.controls[0].value);
    EXPECT_TRUE(panel.controls[1].value);
    EXPECT_EQ(controls().focus, "OptionBase");
    // Escape is the program's: it closes the panel and shows the base again.
    QTest::keyClick(option("OptionBase"), Qt::Key_Escape);
    EXPECT_FALSE(controls().panels["FrameCorbeille"].visible);
    EXPECT_FALSE(option("OptionBase")->isVisible());
    EXPECT_TRUE(txt()->isVisible());
}

}  // namespace
}  // namespace zemal::test
