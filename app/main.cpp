#include "app/commandline.h"
#include "app/firstframe.h"
#include "app/instanceguard.h"
#include "app/mainwindow.h"
#include "app/program.h"
#include "app/tableswitcher.h"
#include "assets/appicon.h"
#include "net/version.h"
#include "store/datafolder.h"
#include "store/gamesettings.h"
#include "translations/languages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>
#include <cstdio>

int main(int argc, char* argv[])
{
    // Answered before the application exists, so they work without a display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const auto request = quintara::app::infoRequest(arguments);
        request != quintara::app::InfoRequest::None) {
        std::fputs(quintara::app::infoText(request).toLocal8Bit().constData(), stdout);
        return 0;
    }
    if (const auto file = quintara::app::exportRequest(arguments)) {
        // No window: the data folder's name and Qt SQL's driver need only the core.
        QCoreApplication core(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("Quintara"));
        return quintara::app::exportRecords(*file);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    // No display name: the desktop would add it to every window's title, and each title
    // already says what it needs to (the main window names the game, the player and the table).
    QApplication::setApplicationVersion(QLatin1String(quintara::kVersion));
    // Lets the desktop match the window to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QLatin1String(quintara::assets::kAppId));
    QApplication::setWindowIcon(quintara::assets::appIcon());
    QApplication::setQuitOnLastWindowClosed(false);
    // Before any window exists: every text is translated as it is made.
    const QString language = quintara::translations::pickLanguage(
        quintara::store::savedLanguage(quintara::store::settingsFilePath()), QLocale::system());
    quintara::translations::installTranslations(&app, language);
    QLocale::setDefault(QLocale(language));

    // A later start hands its command line to the running window, which may move to the table
    // it names.
    quintara::app::InstanceGuard guard(quintara::app::InstanceGuard::defaultName());
    if (guard.anotherInstanceRunning(QApplication::arguments().mid(1)))
        return 0;

    QStringList warnings;
    const auto options = quintara::app::optionsFromEnvironment(&warnings);
    for (const QString& warning : warnings)
        std::fprintf(stderr, "quintara: %s\n", warning.toLocal8Bit().constData());
    quintara::app::Program program(options, QApplication::arguments().mid(1));
    QObject::connect(&guard, &quintara::app::InstanceGuard::raiseRequested, &program.mainWindow(),
                     &quintara::app::MainWindow::comeForward);
    QObject::connect(&guard, &quintara::app::InstanceGuard::startRequested, &program.tables(),
                     &quintara::app::TableSwitcher::onStartRequested);
    QObject::connect(&program, &quintara::app::Program::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    // A benchmark times the start to the moment the window is first seen, the same moment it
    // takes for the smallest Qt window.
    if (qEnvironmentVariableIsSet("QUINTARA_SAY_SHOWN"))
        quintara::app::whenFirstFrameShown(&program.mainWindow(), [] {
            std::puts("shown");
            std::fflush(stdout);
        });
    program.start();
    return app.exec();
}
