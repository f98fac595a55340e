/*
 * Plays the headless driver's statements on a real qt::MainWindow wrapped around the driver's
 * window_. Each overridden statement becomes Qt input on the widgets: key events built by qtKeyOf
 * and sent to the focused widget, button clicks, triggered menu actions, or mouse clicks placed
 * from the text cursor's geometry. Script parsing, dialog answers and the transcript stay with
 * HeadlessDriver. Every event ends in settle(), so the widgets' signals reach the window before
 * the next statement. controlName, control and shown limit every lookup to the window's own
 * controls and to panel controls inside group boxes.
 */
#include "qt/QtScriptDriver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextBlock>

#include <gtest/gtest.h>

#include "app/MenuTable.h"
#include "core/Text.h"
#include "keys/TextBoxEditor.h"
#include "qt/WidgetControls.h"
#include "ui/headless/WindowDump.h"
#include "ui/qt/MenuMirror.h"
#include "ui/qt/TextBridge.h"

namespace zemal::test {

using headless::Op;
using headless::Statement;
using keys::KeyStroke;

namespace {

// Pairs a script key code with the Qt key and the text a keyboard sends with it; the text is empty
// for keys that send none.
struct NamedQtKey {
    int code;
    Qt::Key qtKey;
    const char* text;
};

constexpr NamedQtKey kNamedKeys[] = {
    {key::Up, Qt::Key_Up, ""},
    {key::Down, Qt::Key_Down, ""},
    {key::Left, Qt::Key_Left, ""},
    {key::Right, Qt::Key_Right, ""},
    {key::PageUp, Qt::Key_PageUp, ""},
    {key::PageDown, Qt::Key_PageDown, ""},
    {key::Home, Qt::Key_Home, ""},
    {key::End, Qt::Key_End, ""},
    {key::Insert, Qt::Key_Insert, ""},
    {key::Delete, Qt::Key_Delete, "\x7F"},
    {key::Backspace, Qt::Key_Backspace, "\b"},
    {key::Enter, Qt::Key_Return, "\r"},
    {key::Escape, Qt::Key_Escape, "\x1B"},
    {key::Tab, Qt::Key_Tab, "\t"},
    {key::Space, Qt::Key_Space, " "},
    {key::Apps, Qt::Key_Menu, ""},
};

// Shift, Ctrl and Alt map one to one onto Qt modifiers; any other bit of the stroke is dropped.
Qt::KeyboardModifiers qtModifiers(int modifiers) {
    Qt::KeyboardModifiers mods;
    if (modifiers & kShift) mods |= Qt::ShiftModifier;
    if (modifiers & kCtrl) mods |= Qt::ControlModifier;
    if (modifiers & kAlt) mods |= Qt::AltModifier;
    return mods;
}

// The key and text a keyboard sends for a stroke.
std::pair<Qt::Key, QString> qtKeyOf(const KeyStroke& k) {
    // The stroke's character, upper-cased when Shift is held: symbol 'a' with Shift gives "A". It
    // is empty when symbol is 0, as for an arrow.
    const QString typed =
        k.symbol == 0 ? QString()
                      : qt::toQString(std::string(1, k.shift() ? upperChar(k.symbol) : k.symbol));
    // Qt's key codes for A to Z and 0 to 9 equal their ASCII codes, so the code is cast directly
    // and keeps the typed text.
    if ((k.code >= 'A' && k.code <= 'Z') || (k.code >= '0' && k.code <= '9'))
        return {Qt::Key(k.code), typed};
    // Function keys are taken as an offset from F1 in both sets, so key::F5 becomes Qt::Key_F5.
    // They carry no text.
    if (k.code >= key::F1 && k.code <= key::F12)
        return {Qt::Key(Qt::Key_F1 + k.code - key::F1), {}};
    // Qt sends Backtab, not Tab with Shift, for a backward tab; focus handling in widgets expects
    // it.
    if (k.code == key::Tab && k.shift()) return {Qt::Key_Backtab, {}};
    for (const NamedQtKey& n : kNamedKeys)
        if (n.code == k.code) return {n.qtKey, QString::fromLatin1(n.text)};
    // A character without a key code: its key is the character's own where Qt has one.
    const QChar ch = typed.isEmpty() ? QChar() : typed[0].toUpper();
    // Printable Latin-1 characters above the space, except DEL, have a Qt key equal to the
    // upper-cased character's code: 'é' gives 0xC9. Anything else is sent as Key_unknown, still
    // carrying its text.
    const bool ownKey = ch.unicode() > 0x20 && ch.unicode() < 0x100 && ch.unicode() != 0x7F;
    return {ownKey ? Qt::Key(ch.unicode()) : Qt::Key_unknown, typed};
}

// One press and release, carrying the stroke's text and modifiers.
void sendKey(QWidget* to, const KeyStroke& k) {
    const auto [qtKey, text] = qtKeyOf(k);
    QTest::sendKeyEvent(QTest::Click, to, qtKey, text, qtModifiers(k.modifiers));
}

}  // namespace

// The window is sized, shown and activated before any statement, so a focus widget exists for key
// events. A failed activation is recorded, but the driver goes on.
QtScriptDriver::QtScriptDriver(std::ostream& out, std::string programFolder)
    : HeadlessDriver(out, std::move(programFolder)), mainWindow_(window_) {
    mainWindow_.resize(800, 900);
    mainWindow_.show();
    mainWindow_.activateWindow();
    if (!QTest::qWaitForWindowActive(&mainWindow_)) ADD_FAILURE() << "the window is not active";
}

// Settling after the start lets the widgets show the started state before the first statement is
// played.
void QtScriptDriver::startWindow(const std::string& commandLine) {
    mainWindow_.start(commandLine);
    settle();
}

// Pending signals of the widgets reach the window object, and its controls are shown.
void QtScriptDriver::settle() {
    QCoreApplication::processEvents();
}

// The pop-up menu closes at any event but a menu command, which is taken from it while it is
// open.
void QtScriptDriver::executeEvent(const Statement& st) {
    // popupOpen_ is taken before the event runs. Any other event closes an open pop-up first, as a
    // click elsewhere would. A Menu statement is played while the pop-up is still open, so its
    // items stay reachable, and the pop-up is closed afterwards.
    QMenu* popup = popupMenu();
    popupOpen_ = popup && popup->isVisible();
    if (st.op != Op::Menu && popupOpen_) popup->hide();
    HeadlessDriver::executeEvent(st);
    if (popup && popupOpen_ && st.op == Op::Menu) popup->hide();
    settle();
}

// "popup" is written, and popupShown_ set, only when the pop-up menu is really visible and the
// window has not ended.
void QtScriptDriver::showPopupWhenAsked() {
    const QMenu* popup = popupMenu();
    if (window_.ended() || !popup || !popup->isVisible()) return;
    popupShown_ = true;
    out_.line("popup");
}

// The dump is read from the live widgets through controlsOf, so it shows what the widgets show.
std::vector<std::string> QtScriptDriver::dump() {
    return headless::dumpWindow(controlsOf(mainWindow_));
}

void QtScriptDriver::pressKey(const Statement& st) {
    key(st, st.key);
}

void QtScriptDriver::closeWindow() {
    mainWindow_.close();
}

// The key goes to whatever widget has the application focus. The statement fails when that widget
// is null or is not one of the window's controls.
void QtScriptDriver::key(const Statement& st, const KeyStroke& k) {
    QWidget* to = QApplication::focusWidget();
    const std::string name = controlName(to);
    if (name.empty()) return fail(st, "no control has the focus");
    sendKey(to, k);
}

void QtScriptDriver::typeText(const Statement& st) {
    const std::string& text = st.text;
    // Each character is sent as its own stroke. A CR LF pair sends only the LF's stroke. The focus
    // is checked again before every character, since a key may move it or end the window.
    for (std::size_t i = 0; i < text.size() && !window_.ended(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        if (controlName(QApplication::focusWidget()).empty())
            return fail(st, "no control has the focus");
        sendKey(QApplication::focusWidget(), keys::keyForCharacter(text[i]));
    }
}

// The mouse put on the place of a line and column of the focused text box.
void QtScriptDriver::placeCaret(const Statement& st) {
    QWidget* focused = QApplication::focusWidget();
    // The password line is handled by caretInLine. Any other focused widget must be a named
    // QPlainTextEdit.
    if (auto* line = qobject_cast<QLineEdit*>(focused); line && controlName(line) == "txtPasse")
        return caretInLine(st, line);
    auto* box = qobject_cast<QPlainTextEdit*>(focused);
    if (!box || !controlName(box).size()) return fail(st, "no text box has the focus");
    // Line and column are 1-based. The column may reach block.length(), which counts the block's
    // end, so the line "abc" has length 4 and column 4 sits after 'c'.
    const QTextBlock block = box->document()->findBlockByNumber(st.number - 1);
    if (!block.isValid() || st.number < 1 || st.number2 < 1 || st.number2 > block.length())
        return fail(st, "no line " + std::to_string(st.number) + " column " +
                            std::to_string(st.number2) + " in " + controlName(box));
    QTextCursor at(block);
    at.setPosition(block.position() + st.number2 - 1);
    // The click falls on the centre of the cursor rectangle for that position, where the mouse
    // puts the caret there.
    const QRect place = box->cursorRect(at);
    QTest::mouseClick(box->viewport(), Qt::LeftButton, {}, place.center());
}

// A single-line box: the first point of the box where a click puts the caret at that column.
void QtScriptDriver::caretInLine(const Statement& st, QLineEdit* line) {
    const int column = st.number2 - 1;
    if (st.number != 1 || column < 0 || column > line->text().size())
        return fail(st, "no line " + std::to_string(st.number) + " column " +
                            std::to_string(st.number2) + " in txtPasse");
    // The middle row is scanned from left to right, and the first x whose cursorPositionAt gives
    // the column is clicked. A failure is recorded when no pixel of the box gives it.
    const int y = line->height() / 2;
    for (int x = 0; x < line->width(); ++x) {
        if (line->cursorPositionAt(QPoint(x, y)) == column) {
            QTest::mouseClick(line, Qt::LeftButton, {}, QPoint(x, y));
            return;
        }
    }
    ADD_FAILURE() << "no place of txtPasse puts the caret at column " << st.number2;
}

void QtScriptDriver::menu(const Statement& st, bool popupShown) {
    // The item's name for messages, as "name 3"; a number of 0 adds nothing.
    const std::string item = st.name + (st.number != 0 ? " " + std::to_string(st.number) : "");
    QAction* action =
        mainWindow_.findChild<QAction*>(qt::MenuMirror::actionName(st.name, st.number));
    // The menu must exist in the menu table (findMenu) and as a mirrored action found by its
    // object name.
    if (!findMenu(st.name, st.number) || !action) return fail(st, "unknown menu " + item);
    // Items of the pop-up are reachable only when the statement says the pop-up was shown and it
    // was open when the event began.
    if (!reachable(action, popupShown && popupOpen_))
        return fail(st, "menu " + item + " is not available");
    action->trigger();
}

// An item can be chosen when it and every menu above it are visible and enabled; the items of
// the pop-up menu only while it is open.
bool QtScriptDriver::reachable(const QAction* action, bool popupShown) const {
    // The check climbs through menus: for the first QMenu holding the action, the pop-up answers
    // with popupShown, and any other menu has its own menuAction checked in turn. An action in no
    // menu counts as reachable.
    if (!action->isVisible() || !action->isEnabled()) return false;
    for (const QObject* o : action->associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(o);
        if (!menu) continue;
        if (menu == popupMenu()) return popupShown;
        return reachable(menu->menuAction(), popupShown);
    }
    return true;
}

void QtScriptDriver::click(const Statement& st) {
    // Only panel buttons (names with no Ctl) fail when disabled; the window's own buttons go
    // straight to click().
    auto* button = qobject_cast<QPushButton*>(control(st.name));
    const bool panel = button && ctlFromName(st.name) == Ctl::None;
    if (!button) return fail(st, "unknown button " + st.name);
    if (!shown(button)) return fail(st, st.name + " is hidden");
    if (panel && !button->isEnabled()) return fail(st, st.name + " is disabled");
    button->click();
}

void QtScriptDriver::select(const Statement& st) {
    auto* liste = qobject_cast<QListWidget*>(control("Liste"));
    auto* listeRec = qobject_cast<QListWidget*>(control("ListeRec"));
    // The focused list is preferred when it is shown. Otherwise Liste is used when shown, then
    // ListeRec.
    QListWidget* list = qobject_cast<QListWidget*>(QApplication::focusWidget());
    if (!list || !shown(list)) list = shown(liste) ? liste : listeRec;
    if (!shown(list)) return fail(st, "no list is visible");
    if (st.number >= list->count())
        return fail(st, "no line " + std::to_string(st.number) + " in " + controlName(list));
    list->setCurrentRow(st.number);
}

// The line made current, then the space bar on the check list.
void QtScriptDriver::tick(const Statement& st, bool ticked) {
    auto* list = qobject_cast<QListWidget*>(control("ListeRec"));
    if (!shown(list)) return fail(st, "ListeRec is hidden");
    if (st.number >= list->count())
        return fail(st, "no line " + std::to_string(st.number) + " in ListeRec");
    // A line already in the asked state fails the statement, so the space bar always moves it to
    // that state.
    const bool isTicked = list->item(st.number)->checkState() == Qt::Checked;
    if (isTicked == ticked)
        return fail(st, "line " + std::to_string(st.number) +
                            (ticked ? " is already ticked" : " is not ticked"));
    // The row is made current and settled first, because changing the row runs window code that
    // may end the window.
    if (list->currentRow() != st.number) {
        list->setCurrentRow(st.number);
        settle();
        if (window_.ended()) return;
    }
    QTest::keyClick(list, Qt::Key_Space);
}

void QtScriptDriver::setPanelControl(const Statement& st) {
    static const char* const kWhat[] = {"an option button", "a check box", "a text box"};
    // wanted indexes kWhat (0 option button, 1 check box, 2 text box). The control must be a panel
    // control, with no Ctl, of that widget kind.
    const int wanted = st.op == Op::Option ? 0 : st.op == Op::Check ? 1 : 2;
    QWidget* w = control(st.name);
    if (!w || ctlFromName(st.name) != Ctl::None) return fail(st, "unknown control " + st.name);
    auto* option = qobject_cast<QRadioButton*>(w);
    auto* check = qobject_cast<QCheckBox*>(w);
    auto* text = qobject_cast<QLineEdit*>(w);
    const bool kind = wanted == 0   ? option != nullptr
                      : wanted == 1 ? check != nullptr
                                    : text != nullptr;
    if (!kind) return fail(st, st.name + " is not " + kWhat[wanted]);
    // A panel control counts as hidden when its panel, the parent widget, is hidden.
    if (!shown(w->parentWidget())) return fail(st, st.name + " is hidden");
    if (!w->isEnabled()) return fail(st, st.name + " is disabled");
    if (option) option->click();
    if (check) check->setChecked(st.on);
    // Selecting everything first makes insert replace the whole content, as typing over a
    // selection does.
    if (text) {
        text->selectAll();
        text->insert(qt::toQString(st.text));
    }
}

void QtScriptDriver::focus(const Statement& st) {
    QWidget* w = control(st.name);
    if (!w) return fail(st, "unknown control " + st.name);
    const bool panel = ctlFromName(st.name) == Ctl::None;
    // Labels never take the focus, and a panel control also needs its panel shown.
    const bool canFocus = shown(w) && w->isEnabled() && !qobject_cast<QLabel*>(w) &&
                          (!panel || shown(w->parentWidget()));
    if (!canFocus) return fail(st, st.name + " cannot take the focus (hidden or disabled)");
    w->setFocus(Qt::OtherFocusReason);
}

// The right button pressed on the window, beside the controls.
void QtScriptDriver::rightClick() {
    // Point (1,1) of the central widget lies beside the controls, so the right click reaches the
    // window itself.
    QTest::mouseClick(mainWindow_.centralWidget(), Qt::RightButton, {}, QPoint(1, 1));
}

QMenu* QtScriptDriver::popupMenu() const {
    // The pop-up is the menu of the action named kPopupMenu. The result is null when that action
    // is absent or has no menu.
    const auto* item = mainWindow_.findChild<QAction*>(QString::fromLatin1(kPopupMenu));
    return item ? item->menu() : nullptr;
}

std::string QtScriptDriver::controlName(const QWidget* widget) const {
    // A widget counts as a control when it lies inside the window and either its name is a Ctl or
    // its direct parent is a QGroupBox, which makes it a panel control.
    if (!widget || !mainWindow_.isAncestorOf(widget)) return {};
    const std::string name = widget->objectName().toStdString();
    if (ctlFromName(name) != Ctl::None) return name;
    const QWidget* parent = widget->parentWidget();
    return parent && qobject_cast<const QGroupBox*>(parent) ? name : std::string();
}

QWidget* QtScriptDriver::control(const std::string& name) const {
    // Several children may share an object name; the first one that counts as a control is taken.
    for (QWidget* w : mainWindow_.findChildren<QWidget*>(QString::fromStdString(name)))
        if (controlName(w) == name) return w;
    return nullptr;
}

bool QtScriptDriver::shown(const QWidget* widget) const {
    // Visibility is judged relative to the main window, so a widget counts as shown whenever its
    // ancestors up to the window are visible.
    return widget && widget->isVisibleTo(&mainWindow_);
}

int runOnQtWindow(std::string_view scriptUtf8, const std::string& programFolder,
                  std::ostream& out) {
    // A parse error is written as a transcript error line and gives status 2 before any window is
    // built.
    headless::ParsedScript script = headless::parseScript(scriptUtf8);
    if (script.error) {
        headless::Transcript(out).error(script.error->line, script.error->what);
        return 2;
    }
    QtScriptDriver driver(out, programFolder);
    return driver.run(script.statements);
}

}  // namespace zemal::test
