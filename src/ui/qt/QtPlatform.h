// The platform services of the Qt window: Qt's dialogs with French captions, the printer, the
// clipboard, the desktop's shell and browser.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "app/Platform.h"

class QPainter;
class QPrinter;

namespace zemal::qt {

class QtPlatform : public Platform {
  public:
    QtPlatform();
    ~QtPlatform() override;

    // The window the dialogs belong to.
    void setParentWidget(QWidget* parent) { parent_ = parent; }

    MsgAnswer messageBox(const std::string& text, MsgButtons buttons,
                         MsgAnswer defaultAnswer) override;
    std::optional<std::string> inputBox(const std::string& prompt,
                                        const std::string& defaultAnswer) override;
    std::optional<std::string> openFileDialog(const std::string& initial,
                                              const std::string& filter) override;
    std::optional<std::string> saveFileDialog(const std::string& initial,
                                              const std::string& filter) override;
    std::optional<FontChoice> fontDialog(const FontChoice& initial) override;
    bool printerDialog() override;

    void printBegin(bool landscape, const FontChoice& font) override;
    void printText(double xMm, double yMm, const std::string& text) override;
    void printLine(const std::string& text) override;
    void printEnd() override;

    void setClipboard(const std::string& text) override;
    void clearClipboard() override;
    std::string clipboard() override;

    void beep() override;
    void setBusy(bool busy) override;

    void shellOpen(const std::string& target) override;
    void openBrowser(const std::string& url) override;
    void runProgram(const std::string& program, const std::string& argument) override;

  private:
    QPrinter& printer();
    double pixelsPerMm() const;

    QPointer<QWidget> parent_;
    std::unique_ptr<QPrinter> printer_;
    std::unique_ptr<QPainter> painter_;
    double lineY_ = 0;  // where the next flowing line goes, in device pixels
    bool busy_ = false;
};

}  // namespace zemal::qt
