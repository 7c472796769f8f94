#include "app/instanceguard.h"
#include "app/program.h"
#include "app/tchat.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quintara"));
    QApplication::setApplicationDisplayName(QStringLiteral("Quintara"));
    QApplication::setQuitOnLastWindowClosed(false);

    quintara::app::InstanceGuard guard(quintara::app::InstanceGuard::defaultName());
    if (guard.previnstance(true))
        return 0;

    quintara::app::Program program(quintara::app::optionsFromEnvironment(),
                                   QApplication::arguments().mid(1));
    QObject::connect(&guard, &quintara::app::InstanceGuard::raiseRequested, &program.chat(),
                     &quintara::app::Tchat::comeForward);
    QObject::connect(&program, &quintara::app::Program::finished, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    program.start();
    return app.exec();
}
