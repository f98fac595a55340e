// The widgets mirror the controls of the window object after every event.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

#include "ui/qt/ClassicPalette.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/TextBridge.h"
#include "ui/qt/TextSplice.h"

namespace zemal::qt {

void MainWindow::syncFromControls() {
    ++busy_;
    Controls& c = w_.controls();
    setWindowTitle(toQString(c.title));
    showTextAndPassword(c);
    const bool newField = nameDialogBox(c);
    // A key changes the dialog box by one edit: the widget takes just that edit (a screen reader
    // hears the typed character), and the mirror is left with the caret to set.
    if (c.txtDial.visible && spliceText(txtDial_, toDocumentText(c.txtDial.text))) {
        TextBox typed;
        dialMirror_->readText(typed);
    }
    dialMirror_->show(c.txtDial);
    listeMirror_->show(c.liste);
    recMirror_->show(c.listeRec);
    showButton(cmdFiche_, c.cmdFiche);
    showButton(cmdDivers_, c.cmdDivers);
    showButton(cmdSecondaire_, c.cmdSecondaire);
    showButton(cmdQuitter_, c.cmdQuitter);
    if (panels_->show(c.panels)) setTabOrder();
    menus_->show(c.menus);
    showFontAndColours(c);
    showFocus(c.focus);
    // Last, so that what a screen reader says of the caret or of the focused control does not
    // cut the message short: the message is what the user waits for.
    message_->show(c.lblMessage, c.messageSerial, c.messageColour);
    speech_->show(c.lblMessage.caption, c.messageSerial, c.speakMessages);
    if (newField) presentDialogBox();
    --busy_;
}

// The dialog box is named after the field it asks, which the window title names; true when it
// is shown with another name than before.
bool MainWindow::nameDialogBox(const Controls& c) {
    const QString name =
        c.txtDial.visible && !c.title.empty() ? toQString(c.title) : QStringLiteral("Dialogue");
    if (txtDial_->accessibleName() == name) return false;
    txtDial_->setAccessibleName(name);
    return c.txtDial.visible;
}

// After the message line, the screen reader meets the dialog box as if the focus had just come
// to it, and says its name (the field) and the line under the caret (the value). A focus that
// comes again to the object a screen reader is on says nothing, so the box becomes a new
// accessible object first.
void MainWindow::presentDialogBox() {
    if (!QAccessible::isActive() || !txtDial_->hasFocus()) return;
    if (QAccessibleInterface* old = QAccessible::queryAccessibleInterface(txtDial_))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(old));
    QAccessibleEvent focus(txtDial_, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

void MainWindow::showButton(QPushButton* button, const Button& state) {
    const QString caption = toQString(state.caption);
    if (button->text() != caption) {
        button->setText(caption);
        button->setAccessibleName(withoutAccessKeys(caption));
    }
    button->setVisible(state.visible);
}

// The one of the text area and the password box that takes the focus is shown and given it
// before the other is hidden: Qt would pass the focus of the hidden one on to a button, which a
// screen reader would name before the question or the line under the caret.
void MainWindow::showTextAndPassword(const Controls& c) {
    const bool passwordWasShown = txtPasse_->isVisibleTo(this);
    if (c.txtPasse.visible && !passwordWasShown) {
        showPassword(c);
        showFocus(c.focus);
    }
    txtMirror_->show(c.txt);
    if (!c.txtPasse.visible && passwordWasShown) showFocus(c.focus);
    showPassword(c);
}

// The box is named by its label, so that a screen reader says the question when the box takes
// the focus, and again when the question changes while it keeps it ("Mot de passe à confirmer").
void MainWindow::showPassword(const Controls& c) {
    const QString question = toQString(c.lblPasse.caption);
    lblPasse_->setText(question);
    if (c.lblPasse.visible && !question.isEmpty() && txtPasse_->accessibleName() != question)
        txtPasse_->setAccessibleName(question);
    lblPasse_->setVisible(c.lblPasse.visible);
    txtPasse_->setVisible(c.txtPasse.visible);
    txtPasse_->setReadOnly(c.txtPasse.locked);
    const QString text = toQString(c.txtPasse.text);
    if (txtPasse_->text() != text) txtPasse_->setText(text);
    const int caret = static_cast<int>(
        toQString(c.txtPasse.text.substr(0, static_cast<size_t>(std::max(0, c.txtPasse.caret))))
            .size());
    if (txtPasse_->cursorPosition() != caret) txtPasse_->setCursorPosition(caret);
}

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, int number) {
    QPalette palette = widget->palette();
    const QColor colour = classicColour(number);
    palette.setColor(role, colour.isValid() ? colour : QApplication::palette(widget).color(role));
    widget->setPalette(palette);
}

}  // namespace

// The screen font is that of everything the user reads: the text area, the dialog box and the
// two lists, so that a larger font serves a partially sighted user everywhere. The colours are
// those of the text area and the lists; the message line and the password label have their own.
void MainWindow::showFontAndColours(const Controls& c) {
    QWidget* const shown[] = {txt_, liste_, listeRec_};
    if (c.fontName != shownFont_ || c.fontSize != shownFontSize_) {
        QFont font(toQString(c.fontName));
        if (c.fontSize > 0) font.setPointSize(c.fontSize);
        for (QWidget* w : shown) w->setFont(font);
        txtDial_->setFont(font);
        shownFont_ = c.fontName;
        shownFontSize_ = c.fontSize;
    }
    if (c.textColour != shownTextColour_ || c.backColour != shownBackColour_) {
        for (QWidget* w : shown) {
            setColour(w, QPalette::Text, c.textColour);
            setColour(w, QPalette::Base, c.backColour);
        }
        shownTextColour_ = c.textColour;
        shownBackColour_ = c.backColour;
    }
    setColour(lblPasse_, QPalette::WindowText, c.messageColour);
}

// Tab walks the text boxes, the lists, the controls of the panels, then the command buttons.
void MainWindow::setTabOrder() {
    std::vector<QWidget*> order = {txt_, txtDial_, txtPasse_, liste_, listeRec_};
    for (QWidget* w : panels_->controls()) order.push_back(w);
    order.insert(order.end(), {cmdFiche_, cmdDivers_, cmdSecondaire_, cmdQuitter_});
    for (size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void MainWindow::showFocus(const std::string& name) {
    QWidget* widget = widgetNamed(name);
    if (!widget || !widget->isVisibleTo(this) || !widget->isEnabled() || widget->hasFocus()) return;
    widget->setFocus(Qt::OtherFocusReason);
}

QWidget* MainWindow::widgetNamed(const std::string& name) const {
    QWidget* const own[] = {txt_,      txtDial_,   txtPasse_,      liste_,     listeRec_,
                            cmdFiche_, cmdDivers_, cmdSecondaire_, cmdQuitter_};
    for (QWidget* w : own)
        if (w->objectName().toStdString() == name) return w;
    return panels_->widgetNamed(name);
}

std::string MainWindow::nameOf(const QWidget* widget) const {
    QWidget* const own[] = {txt_,      txtDial_,   txtPasse_,      liste_,     listeRec_,
                            cmdFiche_, cmdDivers_, cmdSecondaire_, cmdQuitter_};
    for (QWidget* w : own)
        if (w == widget) return w->objectName().toStdString();
    return panels_->nameOf(widget);
}

}  // namespace zemal::qt
