#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

namespace quintara::host {

class SeatTable;

// The story of a table in one line per event, for the dedicated host's output: who came (seat,
// name, address) and went, removals, game starts, each round's scores and the winner. Names
// come from the players, so anything in them that could start a new line, steer a terminal or
// turn the line around is shown as its code ("<U+001B>"); every script prints as it is.
class HostLog : public QObject
{
    Q_OBJECT

public:
    explicit HostLog(const SeatTable& seats, QObject* parent = nullptr);

    void joined(int seat, const QString& address);
    void left(int seat, const QString& name);
    void removed(int seat, const QString& name, int by);
    void rightsPassed(int seat, const QString& name);
    void cutOff(int seat, const QString& name);
    void away(int seat, const QString& name, int seconds);
    void back(int seat, const QString& name, const QString& address);
    void gameStarted(const QString& starter, int rounds);
    void roundEnded(int round, int rounds);
    void tie(int round);
    void won(const QString& name);
    void noWinner(int round);

    // A peer's bytes as one printable line.
    static QString printable(const QString& text);

signals:
    void line(const QString& text);

private:
    const SeatTable& seats_;
};

} // namespace quintara::host
