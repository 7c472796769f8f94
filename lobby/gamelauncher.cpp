/*
 * Finds the game executable and starts it detached, with an argument list and its environment. It
 * also builds the argument lists for each way to play and probes for a free table port.
 * gameProgram uses a given path and only that, else the game beside the lobby, else PATH. launch
 * writes the reason for any failure into *error when that is not null.
 */
#include "lobby/gamelauncher.h"

#include "lobby/probetargets.h"
#include "net/hostaddress.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QUdpSocket>

namespace quintara::lobby {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    // Gives the free code here a Text::tr under the GameLauncher context.
    Q_DECLARE_TR_FUNCTIONS(GameLauncher)
};

} // namespace

namespace {

bool runnable(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

GameLauncher::GameLauncher(QString program) : program_(std::move(program)) {}

QString GameLauncher::gameProgram() const
{
    if (!program_.isEmpty())
        return runnable(program_) ? QFileInfo(program_).absoluteFilePath() : QString();
    const QString name = QString::fromLatin1(kGameName);
    QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    if (runnable(beside))
        return beside;
    // Empty when the name is not found on PATH.
    return QStandardPaths::findExecutable(name);
}

bool GameLauncher::launch(const QStringList& arguments, std::optional<quint16> port, QString* error,
                          qint64* pid) const
{
    const QString program = gameProgram();
    if (program.isEmpty()) {
        if (error)
            *error = program_.isEmpty()
                         ? Text::tr("The game program \"%1\" is neither beside the lobby "
                                    "nor on your PATH.")
                               .arg(QLatin1String(kGameName))
                         : Text::tr("The game program \"%1\" is missing or cannot be run.")
                               .arg(program_);
        return false;
    }
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without a port the game gets no QUINTARA_PORT of its own, but the variable passes through if
    // the lobby's environment has it.
    if (port)
        environment.insert(QStringLiteral("QUINTARA_PORT"), QString::number(*port));
    // The game started from here need not offer the lobby to its player.
    environment.insert(QStringLiteral("QUINTARA_LOBBY"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    // The game outlives the lobby; its process id goes to *pid when pid is not null.
    if (!process.startDetached(pid)) {
        if (error)
            *error = Text::tr("The game program \"%1\" could not be started: %2")
                         .arg(program, process.errorString());
        return false;
    }
    return true;
}

QStringList GameLauncher::hostArguments(const QString& name, quint16 port)
{
    // A hosted table is always reached on the loopback address, with "true" as the third argument.
    return {name, net::hostPortText(QStringLiteral("127.0.0.1"), port), QStringLiteral("true")};
}

QStringList GameLauncher::joinArguments(const QString& name, const QString& address, quint16 port,
                                        bool watch)
{
    return {name, net::hostPortText(address, port),
            watch ? QStringLiteral("watch") : QStringLiteral("join")};
}

std::optional<quint16> freeTablePort(quint16 first)
{
    // Both sockets close at the end of each pass, so the port is only known free at this moment;
    // something else may take it before the game listens.
    for (const quint16 port : tablePorts(first)) {
        QTcpServer tcp;
        QUdpSocket udp;
        // A port counts only when TCP can listen and UDP can bind exclusively on it.
        if (tcp.listen(QHostAddress::Any, port) &&
            udp.bind(QHostAddress::Any, port, QUdpSocket::DontShareAddress))
            return port;
    }
    return std::nullopt;
}

} // namespace quintara::lobby
