/*
 * Shows each panel as a QGroupBox, keyed by panel name in views_. A box is created the first time
 * its name appears. Its widgets are rebuilt whenever the panel's shape (control kinds and names,
 * in order) changes, and are updated from the panel on every show. Widgets sit at the same
 * positions as the panel's controls, and the handlers receive the panel name and that position.
 * Boxes of panels missing from a later map are hidden, never deleted. controls, widgetNamed and
 * nameOf search every view.
 */
#include "ui/qt/PanelMirror.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ui/qt/TextBridge.h"

namespace zemal::qt {

namespace {

using Kind = PanelControl::Kind;

// Only kinds and names count: a changed caption or value keeps the shape, while a renamed, added
// or reordered control changes it.
std::vector<std::pair<Kind, std::string>> shapeOf(const Panel& panel) {
    std::vector<std::pair<Kind, std::string>> shape;
    for (const PanelControl& c : panel.controls) shape.emplace_back(c.kind, c.name);
    return shape;
}

}  // namespace

bool PanelMirror::show(const std::map<std::string, Panel>& panels) {
    bool built = false;
    for (auto& [name, view] : views_)
        if (!panels.count(name)) view.box->hide();
    for (const auto& [name, panel] : panels) {
        // operator[] makes an empty View the first time a name is seen.
        View& view = views_[name];
        if (!view.box) {
            // The box belongs to the widget the host layout sits on, then joins that layout.
            view.box = new QGroupBox(host_->parentWidget());
            view.box->setObjectName(QString::fromStdString(name));
            view.box->setAccessibleName(accessibleTitle(name));
            host_->addWidget(view.box);
        }
        // A new view has an empty shape, so a panel with controls is built on its first show.
        if (view.shape != shapeOf(panel)) {
            build(name, view, panel);
            built = true;
        }
        // widgets[i] matches controls[i], because build made the widgets from this same shape.
        for (size_t i = 0; i < panel.controls.size(); ++i)
            showControl(view.widgets[i], panel.controls[i]);
        view.box->setVisible(panel.visible);
    }
    // True means earlier widget pointers from controls() or widgetNamed() were deleted and must be
    // fetched again.
    return built;
}

std::vector<QWidget*> PanelMirror::controls() const {
    std::vector<QWidget*> all;
    for (const auto& [name, view] : views_)
        all.insert(all.end(), view.widgets.begin(), view.widgets.end());
    return all;
}

void PanelMirror::build(const std::string& name, View& view, const Panel& panel) {
    for (QWidget* w : view.widgets) delete w;
    view.widgets.clear();
    // A widget holds a single layout, so the old one is deleted before the new one is installed on
    // the box.
    delete view.box->layout();
    auto* layout = new QVBoxLayout(view.box);
    for (size_t i = 0; i < panel.controls.size(); ++i) {
        QWidget* w = makeControl(name, i, panel.controls[i], view.box);
        // A text box is named by the label before it, as a screen reader expects.
        auto* label = view.widgets.empty() ? nullptr : qobject_cast<QLabel*>(view.widgets.back());
        if (qobject_cast<QLineEdit*>(w)) {
            if (label)
                label->setBuddy(w);
            else
                w->setAccessibleName(toQString(panel.controls[i].name));
        }
        layout->addWidget(w);
        view.widgets.push_back(w);
    }
    view.shape = shapeOf(panel);
}

// The lambdas capture `this`, the panel name and the position; the widget is each connection's
// context. Note that toggled also fires when showControl changes a check state, while textEdited
// fires only for the user's typing.
QWidget* PanelMirror::makeControl(const std::string& panel, size_t index,
                                  const PanelControl& control, QWidget* parent) {
    QWidget* widget = nullptr;
    switch (control.kind) {
        case Kind::Option: {
            auto* b = new QRadioButton(parent);
            QObject::connect(b, &QRadioButton::toggled, b, [this, panel, index](bool on) {
                handlers_.valueChanged(panel, index, on);
            });
            widget = b;
            break;
        }
        case Kind::Check: {
            auto* b = new QCheckBox(parent);
            QObject::connect(b, &QCheckBox::toggled, b, [this, panel, index](bool on) {
                handlers_.valueChanged(panel, index, on);
            });
            widget = b;
            break;
        }
        case Kind::Text: {
            auto* e = new QLineEdit(parent);
            QObject::connect(e, &QLineEdit::textEdited, e, [this, panel, index](const QString& t) {
                handlers_.textEdited(panel, index, fromQString(t));
            });
            widget = e;
            break;
        }
        case Kind::Button: {
            auto* b = new QPushButton(parent);
            // Keeps the button from being chosen as a dialog's automatic default.
            b->setAutoDefault(false);
            QObject::connect(b, &QPushButton::clicked, b,
                             [this, panel, index] { handlers_.clicked(panel, index); });
            widget = b;
            break;
        }
        case Kind::Label:
            widget = new QLabel(parent);
            break;
    }
    // The object name is what widgetNamed and nameOf match against.
    widget->setObjectName(QString::fromStdString(control.name));
    return widget;
}

void PanelMirror::showControl(QWidget* widget, const PanelControl& control) {
    const QString caption = toQString(control.caption);
    widget->setEnabled(control.enabled);
    if (auto* b = qobject_cast<QAbstractButton*>(widget)) {
        b->setText(caption);
        b->setAccessibleName(withoutAccessKeys(caption));
        // Push buttons are not checkable, so only option buttons and check boxes take the value,
        // and only when it differs.
        if (b->isCheckable() && b->isChecked() != control.value) b->setChecked(control.value);
    } else if (auto* e = qobject_cast<QLineEdit*>(widget)) {
        // Setting only a differing text leaves the cursor and undo history of a box the user is
        // typing in alone.
        if (e->text() != caption) e->setText(caption);
    } else if (auto* l = qobject_cast<QLabel*>(widget)) {
        l->setText(caption);
    }
}

// The table's names come first; otherwise a leading "Frame" is dropped, so "FrameOptions" gives
// "Options" and "Options" stays as it is.
QString PanelMirror::accessibleTitle(const std::string& name) {
    static const std::map<std::string, const char*> kTitles = {
        {"FrameCorbeille", "Corbeille"},
        {"FrameExporter", "Exportation"},
        {"FrameEnveloppe", "Enveloppe"},
        {"FrameEntete", "En-t\xEAte"},
    };
    const auto it = kTitles.find(name);
    if (it != kTitles.end()) return toQString(it->second);
    const std::string frame = "Frame";
    return toQString(name.rfind(frame, 0) == 0 ? name.substr(frame.size()) : name);
}

// With the same name in two panels, the panel first in name order wins.
QWidget* PanelMirror::widgetNamed(const std::string& name) const {
    for (const auto& [panel, view] : views_)
        for (QWidget* w : view.widgets)
            if (w->objectName().toStdString() == name) return w;
    return nullptr;
}

std::string PanelMirror::nameOf(const QWidget* widget) const {
    for (const auto& [panel, view] : views_)
        for (QWidget* w : view.widgets)
            if (w == widget) return w->objectName().toStdString();
    return {};
}

}  // namespace zemal::qt
