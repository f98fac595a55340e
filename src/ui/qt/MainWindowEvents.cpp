// The widgets' events turned into events of the window object. Keys go to the key model that the
// headless mode plays too, before any widget sees them: the widgets never act on a key by
// themselves, and a key does in the window exactly what it does in a script.
#include <QApplication>
#include <QCloseEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStatusBar>

#include "keys/KeyStroke.h"
#include "ui/qt/KeyTranslation.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

// One event runs to completion: nothing reaches the window object while it runs.
void MainWindow::callWindow(const std::function<void()>& event) {
    if (busy_ > 0 || finished_) return;
    ++busy_;
    event();
    --busy_;
    afterEvent();
}

// A widget's signal comes from inside the widget's own work: the mirror waits until that work is
// over.
void MainWindow::callWindowFromSignal(const std::function<void()>& event) {
    if (busy_ > 0 || finished_) return;
    ++busy_;
    event();
    --busy_;
    QMetaObject::invokeMethod(this, &MainWindow::afterEvent, Qt::QueuedConnection);
}

void MainWindow::afterEvent() {
    if (busy_ > 0 || finished_) return;
    syncFromControls();
    if (w_.ended()) {
        finish();
        return;
    }
    if (w_.controls().popupRequested) {
        w_.controls().popupRequested = false;
        showPopup();
    }
}

void MainWindow::finish() {
    if (finished_) return;
    finished_ = true;
    hide();
    Q_EMIT programEnded(w_.exitStatus());
}

void MainWindow::closeEvent(QCloseEvent* event) {
    if (!finished_ && busy_ == 0) callWindow([&] { w_.close(); });
    // The window object may keep the program going (the user cancelled the quit).
    if (finished_)
        event->accept();
    else
        event->ignore();
}

// By the keyboard the menu opens at the caret of the text area on its first item, which a screen
// reader then says at once; by the mouse, under the pointer.
void MainWindow::showPopup() {
    QMenu* popup = menus_->popup();
    if (!popup) return;
    const bool byKeyboard = QApplication::mouseButtons() == Qt::NoButton;
    QPoint at = QCursor::pos();
    if (byKeyboard && txt_->hasFocus())
        at = txt_->viewport()->mapToGlobal(txt_->cursorRect().bottomLeft());
    popup->popup(at);
    if (!byKeyboard) return;
    for (QAction* item : popup->actions()) {
        if (item->isVisible() && item->isEnabled() && !item->isSeparator()) {
            popup->setActiveAction(item);
            break;
        }
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod: {
            const auto* widget = qobject_cast<const QWidget*>(watched);
            const std::string control = widget ? nameOf(widget) : std::string();
            if (!control.empty()) return takeKey(control, event);
            if (widget && widget->window() == this) return takeAccessKey(event);
            break;
        }
        case QEvent::MouseButtonPress:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton &&
                (watched == txt_->viewport() || watched == centralWidget() ||
                 watched == statusBar())) {
                callWindow([&] { w_.rightClick(); });
                return true;
            }
            break;
        default:
            break;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A key in one of the window's controls. Its press goes to the key model, which raises the
// character and key-release events itself; the release has nothing left to do. Before the press,
// Qt offers the key to the shortcuts: the model keeps every key but Alt+letter that no command
// button marks, which opens a menu of the bar. Shift, Ctrl and Alt alone are left to Qt.
bool MainWindow::takeKey(const std::string& control, QEvent* event) {
    if (event->type() == QEvent::InputMethod) {
        typeCommitted(control, static_cast<const QInputMethodEvent*>(event)->commitString());
        return true;
    }
    auto* keyEvent = static_cast<QKeyEvent*>(event);
    if (isModifierKey(keyEvent->key())) return false;
    const std::optional<keys::KeyStroke> k = keyStrokeOf(*keyEvent);
    if (event->type() == QEvent::ShortcutOverride) {
        const bool menuKey = k && k->alt() && !k->ctrl() && k->symbol != 0;
        event->setAccepted(k && (!menuKey || keys_.isWindowAccessKey(*k)));
        return true;
    }
    if (event->type() == QEvent::KeyPress && k) pressKey(control, *k);
    return true;
}

// Elsewhere in the window (the menu bar, the window itself when no control has the focus) only
// the access keys of the command buttons belong to the window; they win over the menus.
bool MainWindow::takeAccessKey(QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const std::optional<keys::KeyStroke> k = keyStrokeOf(*static_cast<QKeyEvent*>(event));
    if (!k || !keys_.isWindowAccessKey(*k)) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) callWindow([&] { keys_.pressWindowKey(*k); });
    return true;
}

void MainWindow::pressKey(const std::string& control, const keys::KeyStroke& k) {
    callWindow([&] { keys_.pressIn(control, k); });
}

// What an input method (a compose key, a dead key) typed: each character as its key.
void MainWindow::typeCommitted(const std::string& control, const QString& text) {
    for (const QChar ch : text) {
        const std::string typed = fromQString(QString(ch));
        if (typed.size() == 1 && (typed[0] != '?' || ch == QLatin1Char('?')))
            pressKey(control, keys::keyForCharacter(typed[0]));
    }
}

void MainWindow::onFocusChanged(QWidget* now) {
    if (busy_ > 0 || finished_ || !now || !isAncestorOf(now)) return;
    const std::string name = nameOf(now);
    if (name.empty() || name == w_.controls().focus) return;
    const Ctl ctl = ctlFromName(name);
    if (ctl != Ctl::None)
        callWindowFromSignal([&] { w_.focus(ctl); });
    else
        w_.controls().focus = name;  // a panel control: the window object has no event for it
}

PanelControl* MainWindow::panelControl(const std::string& panel, size_t control) {
    auto it = w_.controls().panels.find(panel);
    if (it == w_.controls().panels.end() || control >= it->second.controls.size()) return nullptr;
    return &it->second.controls[control];
}

// An option button the user chooses is an event of the window; a check box only changes its
// value, which the program reads when it needs it.
void MainWindow::onPanelValue(const std::string& panel, size_t control, bool value) {
    if (busy_ > 0) return;
    PanelControl* pc = panelControl(panel, control);
    if (!pc) return;
    if (pc->kind == PanelControl::Kind::Option && value) {
        const std::string name = pc->name;
        callWindowFromSignal([&] { w_.panelOption(name); });
        return;
    }
    pc->value = value;
}

void MainWindow::onPanelText(const std::string& panel, size_t control, const std::string& text) {
    if (busy_ > 0) return;
    if (PanelControl* pc = panelControl(panel, control)) pc->caption = text;
}

void MainWindow::onPanelClick(const std::string& panel, size_t control) {
    if (busy_ > 0) return;
    const PanelControl* pc = panelControl(panel, control);
    if (!pc) return;
    const std::string name = pc->name;
    callWindowFromSignal([&] { w_.panelClick(name); });
}

}  // namespace zemal::qt
