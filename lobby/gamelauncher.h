#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace quintara::lobby {

// Starts the game program on its own, with its command line as an argument list (never through
// a shell), so the lobby stays open and a second game is one more click.
class GameLauncher
{
public:
    static constexpr const char* kGameName = "quintara";

    // `program` empty: the game beside the lobby's executable, else on PATH.
    explicit GameLauncher(QString program = {});

    // The game to start, or empty when there is none.
    QString gameProgram() const;

    // Starts the game; `port` goes to it as QUINTARA_PORT (the table to host or join). False
    // with the reason for the player when it cannot be started.
    bool launch(const QStringList& arguments, std::optional<quint16> port, QString* error,
                qint64* pid = nullptr) const;

    // The command lines of the ways to play. The table's port travels in the address, so a
    // game already running (which is handed the command line instead) goes to the same table.
    static QStringList hostArguments(const QString& name, quint16 port);
    static QStringList joinArguments(const QString& name, const QString& address, quint16 port,
                                     bool watch = false);
    // Straight to the table: whoever chose it in the lobby needs no advert for the lobby.
    static QStringList soloArguments() { return {QStringLiteral("--solo")}; }

private:
    QString program_;
};

// The first of the table ports from `first` on which a table could listen now (TCP and UDP
// both free on every address); nullopt when all are taken.
std::optional<quint16> freeTablePort(quint16 first);

} // namespace quintara::lobby
