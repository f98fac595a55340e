// The password question and the screen colours and font in the Qt window: the password box takes
// the focus and is named by its question, the colour chosen in the list paints the text area at
// once and after a restart, the font reaches every control the user reads.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <fstream>
#include <sstream>

#include "qt/QtWindowFixture.h"
#include "store/ProtectionLine.h"

namespace zemal::test {
namespace {

// Writes a protection line in front of the cards before the window starts, so the start asks for
// the password.
class ProtectedBaseTest : public QtWindowTest {
  protected:
    // The base is protected by "abc", in the older encoded form.
    void beforeStart() override {
        // The card file written by startOn is read whole, then rewritten with the protection line
        // first.
        const std::string path = folder.path("adresse.zem");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream cards;
        cards << in.rdbuf();
        // The read handle is closed before the same path is reopened for writing, which truncates
        // it.
        in.close();
        std::ofstream(path, std::ios::binary)
            << "\x1C" + CoderMotDePasse("abc") + "\r\n" + cards.str();
    }
    // Looked up by object name on each call; null when the window has no such box.
    QLineEdit* box() const { return mainWindow->findChild<QLineEdit*>(QStringLiteral("txtPasse")); }
};

// A wrong password is refused with a message, the box is emptied and keeps the focus. The right
// one hides the box, shows the first card and gives the focus to the text area.
TEST_F(ProtectedBaseTest, ThePasswordBoxHasTheFocusAndIsNamedByItsQuestion) {
    startOn(numberedNames(3));
    ASSERT_TRUE(box()->isVisible());
    EXPECT_FALSE(txt()->isVisible());
    EXPECT_EQ(mainWindow->focusWidget(), box());
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(box());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Mot de passe sur adresse"));

    QTest::keyClicks(box(), QStringLiteral("abd"));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_EQ(messageLabel()->text(), QStringLiteral("mot de passe invalide "));
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(mainWindow->focusWidget(), box());

    QTest::keyClicks(box(), QStringLiteral("abc"));
    // Neither a text interface nor the name, value or description exposes the letters typed into
    // the password box.
    EXPECT_EQ(iface->textInterface(), nullptr);
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Description})
        EXPECT_FALSE(iface->text(t).contains(QStringLiteral("abc")));
    QTest::keyClick(box(), Qt::Key_Return);
    EXPECT_FALSE(box()->isVisible());
    EXPECT_TRUE(box()->text().isEmpty());
    EXPECT_EQ(shownLine(0), "Nom 01");
    EXPECT_EQ(mainWindow->focusWidget(), txt());
}

// After the new password is entered, the box's accessible name follows the question to the
// confirmation, and the focus stays in the box.
TEST_F(QtWindowTest, TheQuestionNamesThePasswordBoxAsItChanges) {
    startOn(numberedNames(3));
    action("mnuCreationPasse")->trigger();
    auto* box = mainWindow->findChild<QLineEdit*>(QStringLiteral("txtPasse"));
    EXPECT_EQ(mainWindow->focusWidget(), box);
    EXPECT_EQ(box->accessibleName(), QStringLiteral("Mot de passe sur adresse"));
    QTest::keyClicks(box, QStringLiteral("neuf"));
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(box->accessibleName(), QString::fromUtf8("Mot de passe à confirmer"));
    EXPECT_EQ(mainWindow->focusWidget(), box);
}

// A point three pixels in from the bottom-right corner of a grab of the widget, away from the
// three short lines shown, so it reads the painted background.
QColor backgroundPixel(QWidget* widget) {
    const QImage shot = widget->grab().toImage();
    return shot.pixelColor(shot.width() - 3, shot.height() - 3);
}

// Blue text on pure white, chosen in the list with the keyboard.
TEST_F(QtWindowTest, TheChosenColoursPaintTheTextAreaAtOnceAndAfterARestart) {
    startOn(numberedNames(3));
    action("mnuCouleurEcran")->trigger();
    auto* liste = mainWindow->findChild<QListWidget*>(QStringLiteral("Liste"));
    ASSERT_TRUE(liste->isVisible());
    EXPECT_EQ(liste->item(0)->text(), QString::fromUtf8("Choisissez une couleur des caractères"));
    // Item 0 holds the question, and the first Enter takes the text colour and turns the list to
    // the background question.
    liste->setCurrentRow(3);
    QTest::keyClick(liste, Qt::Key_Return);
    EXPECT_EQ(liste->item(0)->text(), QString::fromUtf8("Choisissez une couleur d'arrière plan"));
    liste->setCurrentRow(16);
    QTest::keyClick(liste, Qt::Key_Return);
    ASSERT_TRUE(txt()->isVisible());

    // Both the palette and a grabbed pixel are checked, since the palette alone does not prove the
    // viewport paints with it.
    const QColor blue(0, 0, 128), white(255, 255, 255);
    EXPECT_EQ(txt()->palette().color(QPalette::Text), blue);
    EXPECT_EQ(txt()->palette().color(QPalette::Base), white);
    EXPECT_EQ(backgroundPixel(txt()->viewport()), white);
    EXPECT_EQ(liste->palette().color(QPalette::Base), white);

    // restart builds a new window on the same folder, so the colours must have been saved and read
    // back.
    restart();
    EXPECT_EQ(txt()->palette().color(QPalette::Text), blue);
    EXPECT_EQ(backgroundPixel(txt()->viewport()), white);
}

// The font set in the controls must appear on the text area, the dialog text and both lists once
// any event has passed.
TEST_F(QtWindowTest, TheScreenFontReachesTheDialogBoxAndTheLists) {
    startOn(numberedNames(3));
    controls().fontName = "DejaVu Sans";
    controls().fontSize = 20;
    QTest::keyClick(txt(), Qt::Key_Down);  // any event: the widgets mirror the controls after it
    for (const char* name : {"txt", "txtDial", "Liste", "ListeRec"}) {
        SCOPED_TRACE(name);
        auto* widget = mainWindow->findChild<QWidget*>(QLatin1String(name));
        EXPECT_EQ(widget->font().family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(widget->font().pointSize(), 20);
    }
}

}  // namespace
}  // namespace zemal::test
