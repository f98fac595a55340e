/*
 * Carries out the platform services with Qt. It shows dialogs parented to parent_, prints through
 * a lazily created high-resolution QPrinter, and uses the clipboard, a busy cursor and program
 * launching. Printing takes the order printBegin, then printText or printLine, then printEnd. The
 * painter lives only between printBegin and printEnd, and lineY_ tracks the next flowing line's
 * top in printer pixels. The destructor ends an unfinished print and restores a busy cursor.
 */
#include "ui/qt/QtPlatform.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QUrl>

#include "core/ZemalError.h"
#include "ui/qt/FileFilter.h"
#include "ui/qt/MessageDialog.h"
#include "ui/qt/TextBridge.h"

namespace zemal::qt {

QtPlatform::QtPlatform() = default;

QtPlatform::~QtPlatform() {
    if (painter_) painter_->end();
    if (busy_) QApplication::restoreOverrideCursor();
}

MsgAnswer QtPlatform::messageBox(const std::string& text, MsgButtons buttons,
                                 MsgAnswer defaultAnswer) {
    MessageDialog box(toQString(text), buttons, defaultAnswer, parent_);
    return box.ask();
}

std::optional<std::string> QtPlatform::inputBox(const std::string& prompt,
                                                const std::string& defaultAnswer) {
    QInputDialog dialog(parent_);
    dialog.setWindowTitle(QString());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setLabelText(toQString(prompt));
    dialog.setTextValue(toQString(defaultAnswer));
    dialog.setOkButtonText(QStringLiteral("OK"));
    dialog.setCancelButtonText(QStringLiteral("Annuler"));
    // Cancel or closing gives nullopt, which differs from accepting an empty text.
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return fromQString(dialog.textValue());
}

std::optional<std::string> QtPlatform::openFileDialog(const std::string& initial,
                                                      const std::string& filter) {
    // The dialog returns an empty path when cancelled, which becomes nullopt.
    const QString path =
        QFileDialog::getOpenFileName(parent_, QString(), toQString(initial), qtFileFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return fromQString(QDir::toNativeSeparators(path));
}

std::optional<std::string> QtPlatform::saveFileDialog(const std::string& initial,
                                                      const std::string& filter) {
    const QString path =
        QFileDialog::getSaveFileName(parent_, QString(), toQString(initial), qtFileFilter(filter));
    if (path.isEmpty()) return std::nullopt;
    return fromQString(QDir::toNativeSeparators(path));
}

std::optional<FontChoice> QtPlatform::fontDialog(const FontChoice& initial) {
    // A size of 0 or below starts the dialog at 10 points.
    QFont start(toQString(initial.name), initial.size > 0 ? initial.size : 10);
    start.setBold(initial.bold);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, parent_);
    if (!ok) return std::nullopt;
    return FontChoice{fromQString(chosen.family()), chosen.pointSize(), chosen.bold()};
}

bool QtPlatform::printerDialog() {
    // Going through printer() keeps the settings chosen here for the next printBegin.
    QPrintDialog dialog(&printer(), parent_);
    return dialog.exec() == QDialog::Accepted;
}

QPrinter& QtPlatform::printer() {
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

double QtPlatform::pixelsPerMm() const {
    // Printer dots per inch over 25.4 mm; at 600 dpi this gives about 23.62 pixels per mm.
    return printer_->resolution() / 25.4;
}

void QtPlatform::printBegin(bool landscape, const FontChoice& font) {
    // A job still open is ended first, so beginning twice never leaves two painters.
    printEnd();
    printer().setPageOrientation(landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    painter_ = std::make_unique<QPainter>();
    // On failure, the painter is dropped so the print calls do nothing, and error 482 is raised.
    if (!painter_->begin(printer_.get())) {
        painter_.reset();
        throw ZemalError(482, "Erreur d'imprimante");
    }
    QFont f(toQString(font.name), font.size > 0 ? font.size : 10);
    f.setBold(font.bold);
    painter_->setFont(f);
    lineY_ = 0;
}

// Positions name the top of the text, as the printer's current position does.
void QtPlatform::printText(double xMm, double yMm, const std::string& text) {
    if (!painter_) return;
    const double y = yMm * pixelsPerMm();
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    // drawText places the baseline, so the ascent is added; at 600 dpi, yMm 10 puts the top at
    // about 236.2 pixels.
    painter_->drawText(QPointF(xMm * pixelsPerMm(), y + metrics.ascent()), toQString(text));
    // A printLine after this goes just below this text.
    lineY_ = y + metrics.lineSpacing();
}

// A flowing line goes below the previous one and onto a new page past the bottom of the page.
void QtPlatform::printLine(const std::string& text) {
    if (!painter_) return;
    const QFontMetricsF metrics(painter_->font(), printer_.get());
    const double pageHeight =
        printer_->pageLayout().paintRectPixels(printer_->resolution()).height();
    // The lineY_ > 0 test puts at least one line on each page, even a line taller than the page.
    if (lineY_ > 0 && lineY_ + metrics.lineSpacing() > pageHeight) {
        printer_->newPage();
        lineY_ = 0;
    }
    painter_->drawText(QPointF(0, lineY_ + metrics.ascent()), toQString(text));
    lineY_ += metrics.lineSpacing();
}

void QtPlatform::printEnd() {
    if (!painter_) return;
    painter_->end();
    painter_.reset();
}

void QtPlatform::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(toQString(text));
}

void QtPlatform::clearClipboard() {
    QGuiApplication::clipboard()->clear();
}

std::string QtPlatform::clipboard() {
    return fromQString(QGuiApplication::clipboard()->text());
}

void QtPlatform::beep() {
    QApplication::beep();
}

void QtPlatform::setBusy(bool busy) {
    // An unchanged state is ignored, so each setOverrideCursor is matched by exactly one restore.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void QtPlatform::shellOpen(const std::string& target) {
    // fromUserInput turns a local path or a bare address into a URL.
    QDesktopServices::openUrl(QUrl::fromUserInput(toQString(target)));
}

void QtPlatform::openBrowser(const std::string& url) {
    QDesktopServices::openUrl(QUrl::fromUserInput(toQString(url)));
}

void QtPlatform::runProgram(const std::string& program, const std::string& argument) {
    QStringList arguments;
    // An empty argument passes none; otherwise it goes as a single argument, never split at
    // spaces, and the process is neither waited for nor checked.
    if (!argument.empty()) arguments << toQString(argument);
    QProcess::startDetached(toQString(program), arguments);
}

}  // namespace zemal::qt
