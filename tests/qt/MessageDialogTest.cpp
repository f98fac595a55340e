#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "ui/qt/MessageDialog.h"

namespace zemal::qt {
namespace {

TEST(MessageDialog, FrenchButtonsAndTheDefaultTakenByEnter) {
    MessageDialog box(QStringLiteral("Enregistrer ?"), MsgButtons::YesNoCancel, MsgAnswer::No,
                      nullptr);
    EXPECT_TRUE(box.windowTitle().isEmpty());
    EXPECT_EQ(box.buttonFor(MsgAnswer::Yes)->text(), QStringLiteral("Oui"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::No)->text(), QStringLiteral("Non"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::Cancel)->text(), QStringLiteral("Annuler"));
    EXPECT_EQ(box.buttonFor(MsgAnswer::Ok), nullptr);
    box.show();
    QTest::keyClick(&box, Qt::Key_Return);
    EXPECT_FALSE(box.isVisible());
    EXPECT_EQ(box.clickedButton(), box.buttonFor(MsgAnswer::No));
}

TEST(MessageDialog, EscapeCancelsOnlyWhereCancelIsOffered) {
    MessageDialog withCancel(QStringLiteral("?"), MsgButtons::YesNoCancel, MsgAnswer::Yes, nullptr);
    withCancel.show();
    QTest::keyClick(&withCancel, Qt::Key_Escape);
    EXPECT_FALSE(withCancel.isVisible());
    EXPECT_EQ(withCancel.clickedButton(), withCancel.buttonFor(MsgAnswer::Cancel));

    // A yes/no question is answered yes or no: Escape does not answer no for the user.
    MessageDialog yesNo(QStringLiteral("continuez ?"), MsgButtons::YesNo, MsgAnswer::Yes, nullptr);
    yesNo.show();
    QTest::keyClick(&yesNo, Qt::Key_Escape);
    EXPECT_TRUE(yesNo.isVisible());
    EXPECT_FALSE(yesNo.close());
    EXPECT_TRUE(yesNo.isVisible());
    EXPECT_EQ(yesNo.clickedButton(), nullptr);
}

}  // namespace
}  // namespace zemal::qt
