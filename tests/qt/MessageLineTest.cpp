// Every write of the message line reaches a screen reader, the same message twice included, as
// the text of a notification of the status bar (an announcement from Qt 6.8 on).
// (Qt sends accessibility events only where a platform bridge runs; here they are recorded.)
#include <gtest/gtest.h>

#include <QAccessible>
#include <QStatusBar>
#include <vector>

#include "ui/qt/ClassicPalette.h"
#include "ui/qt/MessageLabel.h"
#include "ui/qt/MessageLine.h"

namespace zemal::qt {
namespace {

// What a screen reader would say for an event: the announced text, or, for the showing of a
// notification, its name at that moment. Nothing for the other events.
std::optional<QString> spoken(QAccessibleEvent* e) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (e->type() == QAccessible::Announcement)
        return static_cast<QAccessibleAnnouncementEvent*>(e)->message();
#else
    if (e->type() == QAccessible::ObjectShow) {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(e->object());
        if (iface && iface->role() == QAccessible::Notification)
            return iface->text(QAccessible::Name);
    }
#endif
    return std::nullopt;
}

class MessageLineTest : public ::testing::Test {
  protected:
    QStatusBar bar;
    MessageLabel* label = new MessageLabel(&bar);
    std::vector<QString> said;
    MessageLine line{label, [this](QAccessibleEvent* e) {
                         if (std::optional<QString> text = spoken(e)) said.push_back(*text);
                     }};
};

TEST_F(MessageLineTest, EveryWriteIsSpokenWithItsExactText) {
    line.show({"Bonjour ", true}, 1, 12);
    line.show({"Bonjour ", true}, 2, 12);  // the same message again
    line.show({"12 fiches de adresse ", true}, 3, 12);
    line.show({"", true}, 4, 12);
    EXPECT_EQ(said, (std::vector<QString>{QStringLiteral("Bonjour "), QStringLiteral("Bonjour "),
                                          QStringLiteral("12 fiches de adresse "), QString()}));
    EXPECT_EQ(label->text(), QString());
}

TEST_F(MessageLineTest, UnchangedSerialSaysNothing) {
    line.show({"Bonjour ", true}, 1, 12);
    said.clear();
    line.show({"Bonjour ", true}, 1, 12);
    EXPECT_TRUE(said.empty());
}

TEST_F(MessageLineTest, HiddenLineTakesTheTextWithoutSayingIt) {
    line.show({"Bonjour ", false}, 1, 12);
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(label->text(), QStringLiteral("Bonjour "));
    EXPECT_FALSE(label->isVisibleTo(&bar));
}

// Orca speaks a notification of the status bar without naming its role, and would add its
// description after every message: it has none.
TEST_F(MessageLineTest, LabelIsANotificationNamedByItsText) {
    line.show({"Bonjour ", true}, 1, 12);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Notification);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("Bonjour "));
    EXPECT_TRUE(iface->text(QAccessible::Description).isEmpty());
    ASSERT_NE(iface->parent(), nullptr);
    EXPECT_EQ(iface->parent()->role(), QAccessible::StatusBar);
}

TEST_F(MessageLineTest, LineIsInItsPaletteColour) {
    line.show({"", true}, 0, 12);
    EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(classicColour(14), QColor(255, 255, 0));
    EXPECT_FALSE(classicColour(-1).isValid());
    EXPECT_FALSE(classicColour(16).isValid());
}

}  // namespace
}  // namespace zemal::qt
