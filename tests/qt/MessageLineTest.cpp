// Every write of the message line reaches a screen reader, the same message twice included.
// (Qt sends accessibility events only where a platform bridge runs; here they are recorded.)
#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "ui/qt/ClassicPalette.h"
#include "ui/qt/MessageLine.h"

namespace zemal::qt {
namespace {

struct Sent {
    QAccessible::Event type;
    QString value;
};

class MessageLineTest : public ::testing::Test {
  protected:
    QLabel label;
    std::vector<Sent> sent;
    MessageLine line{&label, [this](QAccessibleEvent* e) {
                         QString value;
                         if (e->type() == QAccessible::ValueChanged)
                             value =
                                 static_cast<QAccessibleValueChangeEvent*>(e)->value().toString();
                         sent.push_back({e->type(), value});
                     }};

    int count(QAccessible::Event type) const {
        int n = 0;
        for (const Sent& s : sent) n += s.type == type;
        return n;
    }
};

TEST_F(MessageLineTest, RepeatedMessageIsAnnouncedAgain) {
    line.show({"Bonjour ", true}, 1, 12);
    EXPECT_EQ(label.text(), QStringLiteral("Bonjour "));
    ASSERT_EQ(count(QAccessible::ValueChanged), 1);
    EXPECT_EQ(sent.back().value, QStringLiteral("Bonjour "));
    const QString firstName = label.accessibleName();

    line.show({"Bonjour ", true}, 2, 12);
    EXPECT_EQ(label.text(), QStringLiteral("Bonjour "));
    EXPECT_EQ(count(QAccessible::ValueChanged), 2);
    // The spoken name changes at every write, so that no screen reader drops a repeat.
    EXPECT_NE(label.accessibleName(), firstName);
    EXPECT_EQ(label.accessibleName().trimmed(), QStringLiteral("Bonjour"));
}

TEST_F(MessageLineTest, EmptyMessageRepeatedIsStillAnnounced) {
    // An empty caption gives the same (empty) name every time: each write says so itself.
    line.show({"", true}, 1, 12);
    line.show({"", true}, 2, 12);
    EXPECT_EQ(count(QAccessible::NameChanged), 2);
    EXPECT_EQ(count(QAccessible::ValueChanged), 2);
}

TEST_F(MessageLineTest, UnchangedSerialAnnouncesNothing) {
    line.show({"Bonjour ", true}, 1, 12);
    sent.clear();
    line.show({"Bonjour ", true}, 1, 12);
    EXPECT_TRUE(sent.empty());
}

TEST_F(MessageLineTest, LineIsInItsPaletteColour) {
    line.show({"", true}, 0, 12);
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(label.accessibleDescription(), QStringLiteral("Message"));
    EXPECT_EQ(classicColour(14), QColor(255, 255, 0));
    EXPECT_FALSE(classicColour(-1).isValid());
    EXPECT_FALSE(classicColour(16).isValid());
}

}  // namespace
}  // namespace zemal::qt
