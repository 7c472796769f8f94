// The yardstick for the game's window: the smallest Qt program with a main window. It prints
// "shown" once its window is shown and then idles until it is killed.

#include <QApplication>
#include <QMainWindow>
#include <cstdio>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Smallest"));
    window.resize(785, 587);
    window.show();
    std::puts("shown");
    std::fflush(stdout);
    return app.exec();
}
