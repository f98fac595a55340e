/*
 * Runs the graphical program. It creates the QApplication, sets French as the default locale with
 * Qt's own translation, and builds the platform services, the window object and the main window
 * around it. Main-window dialogs take the main window as parent. The program's end leaves the
 * event loop with its status.
 */
#include "ui/qt/QtMain.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStringList>
#include <QTranslator>

#include "app/Window.h"
#include "ui/qt/MainWindow.h"
#include "ui/qt/QtPlatform.h"
#include "ui/qt/TextBridge.h"

namespace zemal {

namespace {

// Qt's own dialogs (files, fonts, printer) speak French like the program.
void installFrenchTranslation(QApplication& app, QTranslator& translator) {
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Loads qtbase_fr from Qt's translation folder; when it is missing, Qt's dialogs simply stay
    // untranslated.
    if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
}

}  // namespace

int runQtWindow(int argc, char** argv, const std::string& programFolder) {
    // The copy must outlive `app`, and it does, since it is declared before it.
    int qtArgc = argc;  // QApplication keeps a reference and takes its own options out
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("zemal"));
    QTranslator translator;
    installFrenchTranslation(app, translator);

    QStringList arguments = QCoreApplication::arguments();
    // Qt's own options are already gone from arguments(); this drops the program name.
    if (!arguments.isEmpty()) arguments.removeFirst();

    qt::QtPlatform platform;
    Window window(platform, programFolder);
    qt::MainWindow mainWindow(window);
    platform.setParentWidget(&mainWindow);
    QObject::connect(&mainWindow, &qt::MainWindow::programEnded, &app,
                     [](int status) { QCoreApplication::exit(status); });
    mainWindow.fitToScreen();
    mainWindow.show();
    mainWindow.start(qt::fromQString(arguments.join(QLatin1Char(' '))));
    // Calling exit() before exec() has no effect, so a program that ended during start() skips the
    // loop rather than waiting in it.
    if (!window.ended()) QApplication::exec();
    return window.exitStatus();
}

}  // namespace zemal
