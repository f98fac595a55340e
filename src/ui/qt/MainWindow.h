// The program's single window in Qt Widgets. It holds no rule of the program: widget events
// become events of the window object, and after each one the widgets mirror its controls.
#pragma once

#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "app/Window.h"
#include "keys/KeyPlayer.h"
#include "ui/qt/ListMirror.h"
#include "ui/qt/MenuMirror.h"
#include "ui/qt/MessageLine.h"
#include "ui/qt/MessageSpeech.h"
#include "ui/qt/PanelMirror.h"
#include "ui/qt/TextBoxMirror.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace zemal::qt {

class MainWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit MainWindow(Window& window, QWidget* parent = nullptr);

    // Places the window at the top-left corner of its screen, sized to it.
    void fitToScreen();
    // Runs the start-up of the window object with the command-line text, then shows the result.
    void start(const std::string& commandLine);
    // Speaks the messages with another voice than the system's (a test's).
    void setMessageVoice(MessageSpeech::Voice voice);

  Q_SIGNALS:
    // The window object ended (quit, error exit); the application ends with that status.
    void programEnded(int exitStatus);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // Construction.
    void buildControls();
    void connectControls();
    QPushButton* makeButton(const char* name, QWidget* parent);

    // Events: each call of the window object, then the mirror of its controls.
    void callWindow(const std::function<void()>& event);
    void callWindowFromSignal(const std::function<void()>& event);
    void afterEvent();
    void finish();
    bool takeKey(const std::string& control, QEvent* event);
    bool takeAccessKey(QEvent* event);
    void pressKey(const std::string& control, const keys::KeyStroke& k);
    void typeCommitted(const std::string& control, const QString& text);
    void onFocusChanged(QWidget* now);
    void onPanelValue(const std::string& panel, size_t control, bool value);
    void onPanelText(const std::string& panel, size_t control, const std::string& text);
    void onPanelClick(const std::string& panel, size_t control);
    PanelControl* panelControl(const std::string& panel, size_t control);
    void showPopup();

    // The mirror of the controls.
    void syncFromControls();
    void showButton(QPushButton* button, const Button& state);
    bool nameDialogBox(const Controls& c);
    void presentDialogBox();
    void showTextAndPassword(const Controls& c);
    void showPassword(const Controls& c);
    void showFontAndColours(const Controls& c);
    void showFocus(const std::string& name);
    void setTabOrder();
    QWidget* widgetNamed(const std::string& name) const;
    std::string nameOf(const QWidget* widget) const;

    Window& w_;
    QPlainTextEdit* txt_ = nullptr;
    QPlainTextEdit* txtDial_ = nullptr;
    QLineEdit* txtPasse_ = nullptr;
    QLabel* lblPasse_ = nullptr;
    QListWidget* liste_ = nullptr;
    QListWidget* listeRec_ = nullptr;
    QPushButton* cmdFiche_ = nullptr;
    QPushButton* cmdDivers_ = nullptr;
    QPushButton* cmdSecondaire_ = nullptr;
    QPushButton* cmdQuitter_ = nullptr;
    QLabel* lblMessage_ = nullptr;

    std::unique_ptr<TextBoxMirror> txtMirror_;
    std::unique_ptr<TextBoxMirror> dialMirror_;
    std::unique_ptr<ListMirror> listeMirror_;
    std::unique_ptr<ListMirror> recMirror_;
    std::unique_ptr<MenuMirror> menus_;
    std::unique_ptr<PanelMirror> panels_;
    std::unique_ptr<MessageLine> message_;
    std::unique_ptr<MessageSpeech> speech_ = std::make_unique<MessageSpeech>();

    // Above 0 while the window object runs or the widgets are being set: the widgets' own
    // signals then come from the program, not from the user.
    int busy_ = 0;
    // What the keys do to the controls, as in the headless mode.
    keys::KeyPlayer keys_{w_};
    std::string shownFont_;
    int shownFontSize_ = 0;
    int shownTextColour_ = -2;
    int shownBackColour_ = -2;
    bool finished_ = false;
};

}  // namespace zemal::qt
