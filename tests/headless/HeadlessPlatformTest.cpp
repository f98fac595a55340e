/*
 * Tests of the headless platform. Each dialog takes the next answer queued for its kind. When that
 * queue is empty it falls back to its default or to cancel and marks its transcript line
 * "(unanswered)". Each call tested here writes its own line to the transcript stream, except
 * putOnClipboard. A queued message-box answer carries a number that error lines report as "line
 * N". unusedAnswers counts the queued answers that no call took.
 */
#include "ui/headless/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zemal::headless {
namespace {

class HeadlessPlatformTest : public ::testing::Test {
  protected:
    // Returns the transcript so far and clears it, so each check sees only the lines written since
    // the last call.
    std::string lines() {
        std::string s = out.str();
        out.str("");
        return s;
    }
    std::ostringstream out;
    Transcript transcript{out};
    // This folder is put in front of relative file answers, as the open-dialog case below shows.
    HeadlessPlatform p{transcript, "/home/marie/zemal/"};
};

TEST_F(HeadlessPlatformTest, MessageBoxesTakeQueuedAnswersInOrderThenTheirDefault) {
    p.queueAnswer(3, MsgAnswer::No);
    p.queueAnswer(4, MsgAnswer::Cancel);
    EXPECT_EQ(p.messageBox("Sauver ?", MsgButtons::YesNoCancel, MsgAnswer::Yes), MsgAnswer::No);
    EXPECT_EQ(p.messageBox("Encore ?", MsgButtons::YesNoCancel, MsgAnswer::Yes), MsgAnswer::Cancel);
    // The queue is empty by now, so the box's own default is returned and marked unanswered.
    EXPECT_EQ(p.messageBox("base adresse vide", MsgButtons::Ok, MsgAnswer::Ok), MsgAnswer::Ok);
    EXPECT_EQ(p.messageBox("Continuez ?", MsgButtons::YesNo, MsgAnswer::No), MsgAnswer::No);
    EXPECT_EQ(lines(),
              "msgbox \"Sauver ?\" yesnocancel -> no\n"
              "msgbox \"Encore ?\" yesnocancel -> cancel\n"
              "msgbox \"base adresse vide\" ok -> ok (unanswered)\n"
              "msgbox \"Continuez ?\" yesno -> no (unanswered)\n");
    // Both queued answers were taken, so none is left.
    EXPECT_EQ(p.unusedAnswers(), 0);
}

TEST_F(HeadlessPlatformTest, AnAnswerThatIsNotAButtonIsUsedUpAndTheDefaultTaken) {
    p.queueAnswer(7, MsgAnswer::Cancel);
    p.queueAnswer(8, MsgAnswer::Yes);
    EXPECT_EQ(p.messageBox("Continuez ?", MsgButtons::YesNo, MsgAnswer::No), MsgAnswer::No);
    EXPECT_EQ(p.messageBox("Continuez ?", MsgButtons::YesNo, MsgAnswer::No), MsgAnswer::Yes);
    EXPECT_EQ(lines(),
              "error: line 7: answer cancel is not a button of a message box yesno; its default "
              "was taken\n"
              "msgbox \"Continuez ?\" yesno -> no\n"
              "msgbox \"Continuez ?\" yesno -> yes\n");
}

TEST_F(HeadlessPlatformTest, InputAndFileDialogs) {
    p.queueInput("12");
    // A queued nullopt is an explicit cancel: it is logged without "(unanswered)".
    p.queueInput(std::nullopt);
    p.queueFile("bases/paris.zem");
    p.queueFile("/tmp/x.zem");
    p.queueFile(std::nullopt);
    EXPECT_EQ(p.inputBox("Nombre", "1"), "12");
    EXPECT_EQ(p.inputBox("Nombre", "1"), std::nullopt);
    EXPECT_EQ(p.inputBox("Nombre", "1"), std::nullopt);
    const std::string filter = "Fichiers Zemal (*.ZEM)|*.ZEM";
    // The relative answer is joined to the platform's folder, and the "/home/" argument does not
    // change the result; the absolute "/tmp/x.zem" comes back unchanged.
    EXPECT_EQ(p.openFileDialog("/home/", filter), "/home/marie/zemal/bases/paris.zem");
    EXPECT_EQ(p.saveFileDialog("", filter), "/tmp/x.zem");
    EXPECT_EQ(p.openFileDialog("", filter), std::nullopt);
    EXPECT_EQ(p.openFileDialog("", filter), std::nullopt);
    EXPECT_EQ(lines(),
              "input \"Nombre\" \"1\" -> \"12\"\n"
              "input \"Nombre\" \"1\" -> cancel\n"
              "input \"Nombre\" \"1\" -> cancel (unanswered)\n"
              "open-dialog \"/home/\" \"Fichiers Zemal (*.ZEM)|*.ZEM\" -> "
              "\"/home/marie/zemal/bases/paris.zem\"\n"
              "save-dialog \"\" \"Fichiers Zemal (*.ZEM)|*.ZEM\" -> \"/tmp/x.zem\"\n"
              "open-dialog \"\" \"Fichiers Zemal (*.ZEM)|*.ZEM\" -> cancel\n"
              "open-dialog \"\" \"Fichiers Zemal (*.ZEM)|*.ZEM\" -> cancel (unanswered)\n");
}

TEST_F(HeadlessPlatformTest, FontAndPrinterDialogsAndPrinting) {
    p.queueFont(FontChoice{"Arial", 14, true});
    p.queuePrinter(true);
    // The queued font is returned; the second call finds none and returns an empty optional.
    EXPECT_EQ(p.fontDialog({"Courier", 10, false})->size, 14);
    EXPECT_FALSE(p.fontDialog({"Courier", 10, false}));
    EXPECT_TRUE(p.printerDialog());
    EXPECT_FALSE(p.printerDialog());
    // true is logged as landscape.
    p.printBegin(true, {"Arial", 16, true});
    p.printText(20, 12.5, "Dupont");
    // Coordinates are written with at most two decimals: 7.254 becomes 7.25, and 20 has no decimal
    // point.
    p.printText(7.254, 0, "x");
    // Quotes inside printed text are escaped with a backslash in the transcript.
    p.printLine("Jean \"le grand\"");
    p.printEnd();
    EXPECT_EQ(lines(),
              "font-dialog \"Courier\" 10 -> \"Arial\" 14 bold\n"
              "font-dialog \"Courier\" 10 -> cancel (unanswered)\n"
              "printer-dialog -> ok\n"
              "printer-dialog -> cancel (unanswered)\n"
              "print-begin landscape \"Arial\" 16 bold\n"
              "print-text 20 12.5 \"Dupont\"\n"
              "print-text 7.25 0 \"x\"\n"
              "print-line \"Jean \\\"le grand\\\"\"\n"
              "print-end\n");
}

TEST_F(HeadlessPlatformTest, ClipboardShellAndUnusedAnswers) {
    // putOnClipboard sets the clipboard without a transcript line, while setClipboard logs one,
    // showing CR LF as \n.
    p.putOnClipboard("from the script");
    EXPECT_EQ(p.clipboard(), "from the script");
    p.setClipboard("a\r\nb");
    EXPECT_EQ(p.clipboard(), "a\r\nb");
    p.clearClipboard();
    EXPECT_EQ(p.clipboard(), "");
    p.beep();
    p.shellOpen("mailto:marie@example.org");
    p.openBrowser("http://example.org");
    p.runProgram("/usr/bin/zemal", "/P:ADRESSE.ZEM");
    EXPECT_EQ(lines(),
              "clipboard \"a\\nb\"\n"
              "clipboard-cleared\n"
              "beep\n"
              "shell-open \"mailto:marie@example.org\"\n"
              "browser \"http://example.org\"\n"
              "run \"/usr/bin/zemal\" \"/P:ADRESSE.ZEM\"\n");
    p.queueAnswer(1, MsgAnswer::Yes);
    p.queueInput("x");
    p.queueFile(std::nullopt);
    p.queueFont(std::nullopt);
    p.queuePrinter(false);
    // One answer of each of the five kinds is queued and none is taken.
    EXPECT_EQ(p.unusedAnswers(), 5);
}

}  // namespace
}  // namespace zemal::headless
