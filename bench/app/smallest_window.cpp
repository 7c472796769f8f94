// The yardstick for the game's window: the smallest Qt program with a main window. It prints
// "shown" once its window has painted its first frame and the event loop has turned after it
// (the moment the game marks the same way), then idles until it is killed.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <cstdio>

namespace {

class FirstFrameWatch : public QObject
{
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, watched, [] {
                std::puts("shown");
                std::fflush(stdout);
            });
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Smallest"));
    window.resize(785, 587);
    FirstFrameWatch watch;
    window.installEventFilter(&watch);
    window.show();
    return app.exec();
}
