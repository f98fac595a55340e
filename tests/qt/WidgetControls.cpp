/*
 * Builds a Controls value from the Qt main window alone by finding each widget by object name and
 * reading what it shows. Texts pass through fromQString into the program's byte strings. Text
 * boxes are rebuilt with CR LF line ends, so caret offsets agree with the program's own model.
 * Panels come from every QGroupBox, and the focus from the application's focused widget.
 */
#include "qt/WidgetControls.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>

#include "app/Window.h"
#include "ui/qt/TextBridge.h"

namespace zemal::test {

namespace {

using qt::fromQString;

template <class W>
W* named(const QMainWindow& window, const char* name) {
    // findChild searches all descendants, not only direct children, and gives nullptr when no
    // widget of that type has the name.
    return window.findChild<W*>(QLatin1String(name));
}

// Joins the document's blocks with CR LF instead of taking toPlainText, so each line break counts
// two characters as in the program. For "ab" / "cd" with the cursor after "c", the block is 1 and
// before is "c", so caretOf("ab\r\ncd", {1, 1}) gives 5.
TextBox textBoxOf(const QMainWindow& window, const QPlainTextEdit* edit) {
    TextBox box;
    std::vector<std::string> lines;
    for (QTextBlock b = edit->document()->begin(); b.isValid(); b = b.next())
        lines.push_back(fromQString(b.text()));
    for (std::size_t i = 0; i < lines.size(); ++i) box.text += (i ? "\r\n" : "") + lines[i];
    const QTextCursor cursor = edit->textCursor();
    // The column is measured after conversion to bytes, so it counts characters of the program's
    // text rather than QChars.
    const std::string before = fromQString(cursor.block().text().left(cursor.positionInBlock()));
    box.caret = qt::caretOf(box.text, {cursor.blockNumber(), static_cast<int>(before.size())});
    // isVisibleTo the main window answers whether the widget would show with it, even while the
    // main window itself is not shown.
    box.visible = edit->isVisibleTo(&window);
    box.locked = edit->isReadOnly();
    return box;
}

// items and checked stay parallel, one entry per row. current is -1 when no row is current.
ListBox listOf(const QMainWindow& window, const QListWidget* list) {
    ListBox box;
    for (int i = 0; i < list->count(); ++i) {
        box.items.push_back(fromQString(list->item(i)->text()));
        box.checked.push_back(list->item(i)->checkState() == Qt::Checked);
    }
    box.current = list->currentRow();
    box.visible = list->isVisibleTo(&window);
    return box;
}

Button buttonOf(const QMainWindow& window, const char* name) {
    const auto* b = named<QPushButton>(window, name);
    return {fromQString(b->text()), b->isVisibleTo(&window)};
}

PanelControl panelControlOf(QWidget* w) {
    using Kind = PanelControl::Kind;
    PanelControl pc;
    pc.name = w->objectName().toStdString();
    pc.enabled = w->isEnabled();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // QRadioButton and QCheckBox are both QAbstractButton, so they are told apart before
        // falling back to Button. Labels and other widgets keep PanelControl's default kind.
        pc.kind = qobject_cast<QRadioButton*>(w) ? Kind::Option
                  : qobject_cast<QCheckBox*>(w)  ? Kind::Check
                                                 : Kind::Button;
        pc.caption = fromQString(b->text());
        pc.value = b->isChecked();
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        pc.kind = Kind::Text;
        pc.caption = fromQString(e->text());
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        pc.caption = fromQString(l->text());
    }
    return pc;
}

// One panel per group box, keyed by object name. Only direct widget items of the box's layout are
// read, in layout order: nested layouts and spacers give no widget and are skipped, and a box
// without a layout has no controls.
std::map<std::string, Panel> panelsOf(const QMainWindow& window) {
    std::map<std::string, Panel> panels;
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) {
        Panel& panel = panels[box->objectName().toStdString()];
        panel.visible = box->isVisibleTo(&window);
        for (int i = 0; box->layout() && i < box->layout()->count(); ++i)
            if (QWidget* w = box->layout()->itemAt(i)->widget())
                panel.controls.push_back(panelControlOf(w));
    }
    return panels;
}

// The name of the focused control: one of the window's own, or a control of a panel.
std::string focusOf(const QMainWindow& window) {
    // Empty when nothing has focus or the focus is outside this window. A focused widget counts
    // only when ctlFromName knows its name or its parent is a group box, that is, a panel control.
    const QWidget* w = QApplication::focusWidget();
    if (!w || !window.isAncestorOf(w)) return {};
    const std::string name = w->objectName().toStdString();
    if (ctlFromName(name) != Ctl::None || qobject_cast<const QGroupBox*>(w->parentWidget()))
        return name;
    return {};
}

}  // namespace

Controls controlsOf(const QMainWindow& window) {
    Controls c;
    c.title = fromQString(window.windowTitle());
    c.lblMessage.caption = fromQString(named<QLabel>(window, "LblMessage")->text());
    c.cmdFiche = buttonOf(window, "CmdFiche");
    c.cmdDivers = buttonOf(window, "CmdDivers");
    c.cmdSecondaire = buttonOf(window, "CmdSecondaire");
    c.cmdQuitter = buttonOf(window, "CmdQuitter");
    c.focus = focusOf(window);
    c.txt = textBoxOf(window, named<QPlainTextEdit>(window, "txt"));
    c.txtDial = textBoxOf(window, named<QPlainTextEdit>(window, "txtDial"));
    // The password field is read as a plain line edit: its text and visibility only, with no
    // caret.
    const auto* passe = named<QLineEdit>(window, "txtPasse");
    c.txtPasse.text = fromQString(passe->text());
    c.txtPasse.visible = passe->isVisibleTo(&window);
    const auto* lblPasse = named<QLabel>(window, "LblPasse");
    c.lblPasse = {fromQString(lblPasse->text()), lblPasse->isVisibleTo(&window)};
    c.liste = listOf(window, named<QListWidget>(window, "Liste"));
    c.listeRec = listOf(window, named<QListWidget>(window, "ListeRec"));
    c.panels = panelsOf(window);
    return c;
}

}  // namespace zemal::test
