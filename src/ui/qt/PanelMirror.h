// The panels (frames) of the controls as QGroupBoxes: option buttons, check boxes, text boxes,
// buttons and labels, created when a panel first appears and kept in step with it.
#pragma once

#include <QGroupBox>
#include <QVBoxLayout>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/Controls.h"

namespace zemal::qt {

class PanelMirror {
  public:
    // What the user did to a control of a panel, by panel name and control position.
    struct Handlers {
        std::function<void(const std::string& panel, size_t control, bool value)> valueChanged;
        std::function<void(const std::string& panel, size_t control, const std::string& text)>
            textEdited;
        std::function<void(const std::string& panel, size_t control)> clicked;
    };

    PanelMirror(QVBoxLayout* host, Handlers handlers)
        : host_(host), handlers_(std::move(handlers)) {}

    // Shows the panels; true when the controls of a panel were (re)built.
    bool show(const std::map<std::string, Panel>& panels);
    // Every control of every panel, panel by panel, in the order the panel lists them.
    std::vector<QWidget*> controls() const;

    // The widget of a panel control named `name`, or nullptr.
    QWidget* widgetNamed(const std::string& name) const;
    // The name of the panel control shown by `widget`, or "".
    std::string nameOf(const QWidget* widget) const;

    // What a screen reader says for a panel: its name without the "Frame" of the control names,
    // in words ("FrameCorbeille" -> "Corbeille").
    static QString accessibleTitle(const std::string& name);

  private:
    struct View {
        QGroupBox* box = nullptr;
        std::vector<std::pair<PanelControl::Kind, std::string>> shape;
        std::vector<QWidget*> widgets;
    };

    void build(const std::string& name, View& view, const Panel& panel);
    QWidget* makeControl(const std::string& panel, size_t index, const PanelControl& control,
                         QWidget* parent);
    static void showControl(QWidget* widget, const PanelControl& control);

    QVBoxLayout* host_;
    Handlers handlers_;
    std::map<std::string, View> views_;
};

}  // namespace zemal::qt
