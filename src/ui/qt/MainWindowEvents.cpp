// The widgets' events turned into events of the window object, in the order a Windows text box
// raises them: the character event, the control's own behaviour, the key-release event.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>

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
// over (the key path mirrors by itself once the widget has handled the key).
void MainWindow::callWindowFromSignal(const std::function<void()>& event) {
    if (busy_ > 0 || finished_) return;
    ++busy_;
    event();
    --busy_;
    if (inWidgetKey_ == 0)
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

// By the keyboard the menu opens at the caret of the text area; by the mouse, under the pointer.
void MainWindow::showPopup() {
    QMenu* popup = menus_->popup();
    if (!popup) return;
    QPoint at = QCursor::pos();
    if (QApplication::mouseButtons() == Qt::NoButton && txt_->hasFocus())
        at = txt_->viewport()->mapToGlobal(txt_->cursorRect().bottomLeft());
    popup->popup(at);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (takeAccessKey(watched, event)) return true;
    const Ctl ctl = ctlOf(watched);
    switch (event->type()) {
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            if (ctl != Ctl::None) return onKeyPress(ctl, watched, key);
            const std::string panel = panelControlName(watched);
            if (!panel.empty()) return onPanelKeyPress(panel, watched, key);
            break;
        }
        case QEvent::KeyRelease: {
            auto* key = static_cast<QKeyEvent*>(event);
            const std::string panel = panelControlName(watched);
            if (ctl != Ctl::None)
                onKeyRelease(key, [&](int code, int mods) { w_.keyUp(ctl, code, mods); });
            else if (!panel.empty())
                onKeyRelease(key, [&](int code, int mods) { w_.panelKeyUp(panel, code, mods); });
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

// Alt+letter clicks the visible command button whose caption marks that letter, before any
// menu of the bar with the same letter: during a card entry "Champ &suivant" must win over the
// menu "&Sélection". The key then raises no key-release event.
bool MainWindow::takeAccessKey(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (!widget || widget->window() != this) return false;
    QPushButton* button = accessKeyButton(static_cast<const QKeyEvent*>(event));
    if (!button) return false;
    event->accept();
    if (event->type() == QEvent::KeyPress) button->click();
    return true;
}

QPushButton* MainWindow::accessKeyButton(const QKeyEvent* event) const {
    if ((modifierMask(event->modifiers()) & (kAlt | kCtrl)) != kAlt) return nullptr;
    const int key = event->key();
    const QChar letter = key >= Qt::Key_A && key <= Qt::Key_Z ? QChar(key)
                         : event->text().size() == 1          ? event->text()[0].toUpper()
                                                              : QChar();
    if (letter.isNull()) return nullptr;
    for (QPushButton* b : {cmdFiche_, cmdDivers_, cmdSecondaire_, cmdQuitter_})
        if (b->isVisibleTo(this) && accessKeyOf(b->text()) == letter) return b;
    return nullptr;
}

// Alt with a character is an access key; the buttons and the menus that mark a letter took
// theirs before, so this one belongs to nothing.
bool MainWindow::isAccessKeyOfNothing(const QKeyEvent* event) const {
    const int mods = modifierMask(event->modifiers());
    return (mods & (kAlt | kCtrl)) == kAlt && !event->text().trimmed().isEmpty();
}

bool MainWindow::onKeyPress(Ctl ctl, QObject* widget, QKeyEvent* event) {
    if (isAccessKeyOfNothing(event)) return true;
    pressedKeys_.insert(event->key());
    if (const std::optional<char> ch = characterOf(*event)) {
        bool swallowed = false;
        callWindow([&] { swallowed = w_.keyChar(ctl, *ch); });
        if (swallowed || finished_) return true;
        if (*ch == char(127)) {
            typeDeleteCharacter(ctl);
            return true;
        }
    }
    if (!hasNoOwnBehaviour(ctl, event)) passKeyToWidget(ctl, widget, event);
    return true;
}

// A control of a panel: the character event, then, unless the program swallowed the character,
// the control's own behaviour (Space sets an option or flips a check box, a text box types).
// The program may rebuild the panel while it runs: the control may be gone after it.
bool MainWindow::onPanelKeyPress(const std::string& name, QObject* widget, QKeyEvent* event) {
    if (isAccessKeyOfNothing(event)) return true;
    pressedKeys_.insert(event->key());
    const QPointer<QObject> control(widget);
    if (const std::optional<char> ch = characterOf(*event)) {
        bool swallowed = false;
        callWindow([&] { swallowed = w_.panelKeyChar(name, *ch); });
        if (swallowed || finished_ || !control) return true;
    }
    ++inWidgetKey_;
    control->event(event);
    --inWidgetKey_;
    afterEvent();
    return true;
}

// Page Up and Page Down do not move a text box's caret by themselves (the program pages the
// text area), and a read-only box does nothing with the space bar.
bool MainWindow::hasNoOwnBehaviour(Ctl ctl, const QKeyEvent* event) const {
    const QPlainTextEdit* box = ctl == Ctl::Txt ? txt_ : ctl == Ctl::TxtDial ? txtDial_ : nullptr;
    if (!box) return false;
    const int k = event->key();
    return k == Qt::Key_PageUp || k == Qt::Key_PageDown ||
           (k == Qt::Key_Space && box->isReadOnly());
}

void MainWindow::passKeyToWidget(Ctl ctl, QObject* widget, QKeyEvent* event) {
    ++inWidgetKey_;
    widget->event(event);
    --inWidgetKey_;
    readBackCaret(ctl);
    afterEvent();
}

// Ctrl+Backspace types the character 127 into an editable dialog box, where the program looks
// for it; elsewhere it does nothing.
void MainWindow::typeDeleteCharacter(Ctl ctl) {
    if (ctl != Ctl::TxtDial || txtDial_->isReadOnly()) return;
    ++inWidgetKey_;
    txtDial_->insertPlainText(QString(QChar(127)));
    --inWidgetKey_;
    afterEvent();
}

void MainWindow::readBackCaret(Ctl ctl) {
    Controls& c = w_.controls();
    if (ctl == Ctl::Txt) txtMirror_->readCaret(c.txt);
    if (ctl == Ctl::TxtDial) dialMirror_->readCaret(c.txtDial);
    if (ctl == Ctl::TxtPasse)
        c.txtPasse.caret = static_cast<int>(
            fromQString(txtPasse_->text().left(txtPasse_->cursorPosition())).size());
}

// Auto-repeat: Qt gives a release for every repeated press, and each one raises the key-release
// event. The program acts on key release, so holding Down walks the text area line by line and
// pages at its edge, as the user expects from a held key.
void MainWindow::onKeyRelease(QKeyEvent* event, const std::function<void(int, int)>& raise) {
    const int qtKey = event->key();
    if (!pressedKeys_.contains(qtKey)) return;
    if (!event->isAutoRepeat()) pressedKeys_.remove(qtKey);
    const int code = virtualKeyOf(qtKey);
    if (code == 0) return;
    const int mods = modifierMask(event->modifiers());
    callWindow([&] { raise(code, mods); });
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

std::string MainWindow::panelControlName(const QObject* widget) const {
    const auto* w = qobject_cast<const QWidget*>(widget);
    return w ? panels_->nameOf(w) : std::string();
}

Ctl MainWindow::ctlOf(const QObject* widget) const {
    if (widget == txt_) return Ctl::Txt;
    if (widget == txtDial_) return Ctl::TxtDial;
    if (widget == txtPasse_) return Ctl::TxtPasse;
    if (widget == liste_) return Ctl::Liste;
    if (widget == listeRec_) return Ctl::ListeRec;
    return Ctl::None;
}

}  // namespace zemal::qt
