#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "ui/qt/MessageDialog.h"

namespace zemal::qt {
namespace {

TEST(MessageDialog, FrenchButtonsAndTheDefaultTakenByEnter) {
    MessageDialog box(QStringLiteral("Enregistrer ?"), MsgButtons::YesNoCancel, MsgAnswer::No,
                      nullptr);
    EXPECT_TRUE(box.windowTitle().isEmpty());
    EXPECT_EQ(box.buttonFor(MsgAnswer::Yes)->text(), QStringLiteral("&Oui"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::No)->text(), QStringLiteral("&Non"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::Cancel)->text(), QStringLiteral("&Annuler"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::Ok), nullptr);
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.clickedButton(), box.buttonFor(MsgAnswer::No));
}

// The answer each key gives in each box: Escape takes "Annuler" where there is one, otherwise
// "Non", and "OK" in a box of one button; a button's letter answers with or without Alt.
TEST(MessageDialog, EscapeAndTheLettersAnswer) {
    struct Case {
        MsgButtons buttons;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        MsgAnswer answer;
    };
    const Case cases[] = {
        {MsgButtons::YesNoCancel, Qt::Key_Escape, Qt::NoModifier, MsgAnswer::Cancel},
        {MsgButtons::YesNo, Qt::Key_Escape, Qt::NoModifier, MsgAnswer::No},
        {MsgButtons::Ok, Qt::Key_Escape, Qt::NoModifier, MsgAnswer::Ok},
        {MsgButtons::YesNo, Qt::Key_N, Qt::NoModifier, MsgAnswer::No},
        {MsgButtons::YesNo, Qt::Key_O, Qt::AltModifier, MsgAnswer::Yes},
        {MsgButtons::YesNoCancel, Qt::Key_A, Qt::NoModifier, MsgAnswer::Cancel},
        {MsgButtons::Ok, Qt::Key_O, Qt::NoModifier, MsgAnswer::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QKeySequence(QKeyCombination(c.modifiers, c.key)).toString().toStdString());
        MessageDialog box(QStringLiteral("?"), c.buttons, MsgAnswer::Yes, nullptr);
        box.show();
        // An access key is a shortcut: it reaches the focused button of the active window.
        box.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
        QTest::keyClick(QApplication::focusWidget(), c.key, c.modifiers);
        QTest::qWait(300);  // a letter clicks its button with a short animation
        EXPECT_FALSE(box.isVisible());
        EXPECT_EQ(box.clickedButton(), box.buttonFor(c.answer));
    }
    MessageDialog ok(QStringLiteral("base vide"), MsgButtons::Ok, MsgAnswer::Ok, nullptr);
    EXPECT_EQ(ok.buttonFor(MsgAnswer::Ok)->text(), QStringLiteral("&OK"));
}

}  // namespace
}  // namespace zemal::qt
