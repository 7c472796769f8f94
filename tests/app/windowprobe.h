#pragma once

// Looking at the main window as a player does: its elements by name.

#include "app/mainwindow.h"
#include "app/program.h"
#include "client/picturewidgets.h"
#include "client/services.h"
#include "tests/client/recorders.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace quintara::test {

// Every window test keeps its settings and tally in a folder of its own that is gone when it
// ends, so a run never sees what an earlier one saved and never touches the player's files.
struct OwnDataFolder
{
    QTemporaryDir dir;
    OwnDataFolder() { qputenv("QUINTARA_DATA", dir.path().toLocal8Bit()); }
};
inline const OwnDataFolder ownDataFolder;

template <typename T = QLabel> T* element(QWidget& window, const QString& name)
{
    T* found = window.findChild<T*>(name);
    if (!found)
        qFatal("no element %s", qPrintable(name));
    return found;
}

inline QString textOf(QWidget& window, const QString& name)
{
    return element(window, name)->text();
}

inline QAction* menuItem(QWidget& window, const QString& name)
{
    return element<QAction>(window, name);
}

inline void click(QWidget& window, const QString& name)
{
    QTest::mouseClick(element<QWidget>(window, name), Qt::LeftButton);
}

// The message box open with this text, if any.
inline QMessageBox* openBox(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible() && box->text() == text)
            return box;
    }
    return nullptr;
}

} // namespace quintara::test
