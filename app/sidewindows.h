#pragma once

// The side windows that show what later parts of the game fill in.

#include <QDialog>
#include <QWidget>

namespace quintara::app {

class Tabout : public QDialog
{
    Q_OBJECT
public:
    explicit Tabout(QWidget* parent);
};

class Thelp : public QDialog
{
    Q_OBJECT
public:
    explicit Thelp(QWidget* parent);
};

class Tphrases : public QDialog
{
    Q_OBJECT
public:
    explicit Tphrases(QWidget* parent);
};

class Tdownload : public QWidget
{
    Q_OBJECT
public:
    explicit Tdownload(QWidget* parent);
};

class Ttallylist : public QDialog
{
    Q_OBJECT
public:
    explicit Ttallylist(QWidget* parent);
};

} // namespace quintara::app
