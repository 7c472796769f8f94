/*
 * Runs the lobby without its window. The local TableFinder's answers go into the TableModel, the
 * InternetTables model is read again on a timer while the window can be seen, and GameLauncher
 * starts the game to host, join, watch or play solo. A typed address becomes a Pending entry whose
 * probe targets join the finder's targets until a table answers there or addressTimeoutMs passes;
 * the answering target then moves to typed_ and is asked in every later round. updateTargets
 * rebuilds the finder's targets from the options, typed_ and pending_ whenever one of them
 * changes. Progress and failures go out as the status and problem signals.
 */
#include "lobby/lobby.h"

#include "net/directorymessages.h"
#include "net/discovery.h"
#include "net/hostaddress.h"

#include <QCoreApplication>
#include <QHostInfo>
#include <QTimer>

namespace quintara::lobby {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Lobby)
};

} // namespace

// A typed address waiting for its first answer.
struct Lobby::Pending
{
    // The text as the player typed it, used in the messages about it.
    QString typed;
    // Every address and port pair asked for this text.
    QList<ProbeTarget> targets;
};

Lobby::Lobby(LobbyOptions options, std::unique_ptr<NameStore> names, QObject* parent)
    : QObject(parent), options_(std::move(options)), names_(std::move(names)),
      launcher_(options_.gameProgram)
{
    finder_.setInterval(options_.intervalMs);
    // Called here so the finder has the configured targets before anything is typed.
    updateTargets();
    // startRound is connected before answered, so the model hears of each round before that
    // round's answers.
    connect(&finder_, &TableFinder::roundStarted, &model_, &TableModel::startRound);
    connect(&finder_, &TableFinder::answered, this, &Lobby::answered);
    // A directory text that does not parse leaves no directory set, so each Internet reading
    // reports "No table directory is set."
    if (const auto directory = net::parseHostAndPort(options_.directory))
        internet_.setDirectory(directory->host,
                               directory->port.value_or(net::kDefaultDirectoryPort));
    internetTimer_.setInterval(options_.directoryIntervalMs);
    connect(&internetTimer_, &QTimer::timeout, this,
            [this] { internet_.refresh(internetFilter_); });
    // The stored name comes first; the USER variable, cleaned and cut, is used only when none was
    // stored.
    name_ = names_ ? names_->load() : QString();
    if (name_.isEmpty())
        name_ = net::cleanPeerName(qEnvironmentVariable("USER"), kMaxNameLength);
}

Lobby::~Lobby() = default;

void Lobby::saveName()
{
    // The trimmed name is stored, while name_ keeps what was typed.
    if (names_ && !names_->save(name_.trimmed()))
        emit status(Text::tr("Your name could not be saved in the settings file."));
}

void Lobby::setVisible(bool visible)
{
    // The local finder always follows visibility; the directory timer does so only when a
    // directory was given.
    finder_.setActive(visible);
    // When the timer already matches, nothing happens, so repeated show events do not read the
    // directory again.
    if (options_.directory.isEmpty() || visible == internetTimer_.isActive())
        return;
    if (visible) {
        internetTimer_.start();
        // Reads at once on showing instead of waiting a whole interval.
        internet_.refresh(internetFilter_);
    } else {
        internetTimer_.stop();
    }
}

void Lobby::refreshInternet(const QString& filter)
{
    // Kept so that the timer's later readings use the same filter.
    internetFilter_ = filter;
    if (internetTimer_.isActive())
        internetTimer_.start(); // the next reading a whole interval after this one
    internet_.refresh(filter);
}

void Lobby::refresh()
{
    finder_.refresh();
}

std::optional<QString> Lobby::checkedName()
{
    // The name is cleaned and cut to kMaxNameLength before it is checked.
    const QString name = net::cleanPeerName(name_, kMaxNameLength);
    if (name.isEmpty()) {
        emit problem(Text::tr("Type your name first: it is what the others see at the "
                              "table."));
        return std::nullopt;
    }
    // The game would read it as one of its own options and lose its place on the command line.
    if (name.startsWith(u'-')) {
        emit problem(Text::tr("A name cannot begin with \"-\"."));
        return std::nullopt;
    }
    return name;
}

bool Lobby::start(const QStringList& arguments, std::optional<quint16> port, const QString& done)
{
    QString error;
    // The launcher fills error on failure, and lastPid_ with the started game's process id on
    // success.
    if (!launcher_.launch(arguments, port, &error, &lastPid_)) {
        emit problem(error);
        return false;
    }
    emit status(done);
    return true;
}

bool Lobby::hostTable()
{
    const auto name = checkedName();
    if (!name)
        return false;
    const auto port = freeTablePort(options_.firstPort);
    if (!port) {
        // The message names the first and last port of the range that was tried.
        const QList<quint16> ports = tablePorts(options_.firstPort);
        emit problem(Text::tr("Every table port from %1 to %2 is in use on this machine. "
                              "Close another table first.")
                         .arg(ports.first())
                         .arg(ports.last()));
        return false;
    }
    // The name is saved only after every check has passed, just before the game starts.
    saveName();
    return start(GameLauncher::hostArguments(*name, *port), port,
                 Text::tr("Your table starts on port %1.").arg(*port));
}

bool Lobby::joinTable(int row)
{
    return goToTable(row, false);
}

bool Lobby::watchTable(int row)
{
    return goToTable(row, true);
}

bool Lobby::goToTable(int row, bool watch)
{
    // Also catches -1, the row that means no selection.
    if (row < 0 || row >= model_.rowCount()) {
        emit problem(Text::tr("Choose a table in the list first."));
        return false;
    }
    const TableEntry entry = model_.entry(row);
    return goTo(entry.address, entry.status.port, entry.joinAs(), watch);
}

bool Lobby::joinInternetTable(int row, bool watch)
{
    if (row < 0 || row >= internet_.rowCount()) {
        emit problem(tr("Choose a table in the list first."));
        return false;
    }
    const InternetTable& table = internet_.table(row);
    // Joins at reachAt, the address that answered first, and not necessarily the one the directory
    // listed.
    return goTo(table.reachAt, table.listed.port, table.joinAs(), watch);
}

bool Lobby::goTo(const QHostAddress& address, quint16 port, JoinAs as, bool watch)
{
    const QString where = addressText(address, port);
    // A full table is refused before the name is checked, so that problem is reported first.
    if (as == JoinAs::Full) {
        emit problem(Text::tr("The table at %1 is full: six players and three spectators. "
                              "Choose another table, or try again when someone leaves.")
                         .arg(where));
        return false;
    }
    const auto name = checkedName();
    if (!name)
        return false;
    saveName();
    QString done;
    // When watching, JoinAs::Player means a free seat is taken, and any other case means a
    // spectator's seat.
    if (watch)
        done = as == JoinAs::Player
                   ? Text::tr("Watching the table at %1 from a free seat.").arg(where)
                   : Text::tr("Watching the table at %1 as a spectator.").arg(where);
    else
        done = as == JoinAs::Player
                   ? Text::tr("Joining the table at %1 as a player.").arg(where)
                   : Text::tr("Joining the table at %1 as a spectator.").arg(where);
    // The launcher gets the address as text, in the form QHostAddress::toString gives.
    return start(GameLauncher::joinArguments(*name, address.toString(), port, watch), port, done);
}

bool Lobby::playSolo()
{
    return start(GameLauncher::soloArguments(), std::nullopt,
                 Text::tr("A solo game against Klot starts."));
}

void Lobby::addAddress(const QString& text)
{
    QString error;
    const auto typed = net::parseHostAndPort(text, &error);
    if (!typed) {
        emit problem(error);
        return;
    }
    // A literal address skips the name lookup.
    const QHostAddress literal(typed->host);
    if (!literal.isNull()) {
        askAddress(text.trimmed(), {literal}, typed->port);
        return;
    }
    emit status(Text::tr("Looking up %1...").arg(typed->host));
    const QString shown = text.trimmed();
    const auto port = typed->port;
    // The lookup runs asynchronously; with this object as the context, the callback is not called
    // once the lobby is gone.
    QHostInfo::lookupHost(typed->host, this, [this, shown, port](const QHostInfo& info) {
        if (info.error() != QHostInfo::NoError || info.addresses().isEmpty()) {
            emit problem(
                Text::tr("Cannot find %1 (%2). Check the address.").arg(shown, info.errorString()));
            return;
        }
        // A name may stand for many machines; the first few are enough.
        askAddress(shown, info.addresses().mid(0, kMaxAddressesPerName), port);
    });
}

void Lobby::askAddress(const QString& typed, const QList<QHostAddress>& addresses,
                       std::optional<quint16> port)
{
    // Shared so that the timeout holds only a weak pointer: once an answer removes the entry from
    // pending_, the timeout finds nothing to report.
    auto pending = std::make_shared<Pending>();
    pending->typed = typed;
    // With no port given, every table port is asked: two addresses and five ports make ten
    // targets.
    const QList<quint16> ports = port ? QList<quint16>{*port} : tablePorts(options_.firstPort);
    for (const QHostAddress& address : addresses)
        for (const quint16 p : ports)
            pending->targets.append({address, p});
    pending_.append(pending);
    QTimer::singleShot(options_.addressTimeoutMs, this,
                       [this, weak = std::weak_ptr<Pending>(pending)] {
                           const auto p = weak.lock();
                           // removeOne fails if answered already removed the entry, so only a
                           // silent address is reported.
                           if (!p || !pending_.removeOne(p))
                               return; // it answered in time
                           emit problem(Text::tr("No table answers at %1. Check the address, "
                                                 "or ask the host to start the game.")
                                            .arg(p->typed));
                           updateTargets();
                       });
    // The targets are updated before the refresh, so this very round already asks the new address.
    updateTargets();
    emit status(Text::tr("Asking %1...").arg(typed));
    finder_.refresh();
}

void Lobby::answered(const QHostAddress& from, const net::TableStatus& status)
{
    // Every answer updates the local list, whether or not it was typed.
    model_.update(from, status);
    const ProbeTarget heard{from, status.port};
    // Only the first pending entry that holds the target is settled; others that hold it wait for
    // their own timeout.
    for (qsizetype i = 0; i < pending_.size(); ++i) {
        if (pending_.at(i)->targets.contains(heard)) {
            emit this->status(Text::tr("A table answers at %1.").arg(pending_.at(i)->typed));
            pending_.removeAt(i);
            // Kept once, however often the same address is typed.
            if (!typed_.contains(heard))
                typed_.append(heard);
            updateTargets();
            return;
        }
    }
}

void Lobby::updateTargets()
{
    // The configured targets come first, then typed ones, then pending ones, with duplicates
    // dropped.
    QList<ProbeTarget> targets = options_.targets;
    const auto add = [&targets](const ProbeTarget& t) {
        if (!targets.contains(t))
            targets.append(t);
    };
    for (const ProbeTarget& t : std::as_const(typed_))
        add(t);
    for (const auto& pending : std::as_const(pending_))
        for (const ProbeTarget& t : std::as_const(pending->targets))
            add(t);
    finder_.setTargets(targets);
}

} // namespace quintara::lobby
