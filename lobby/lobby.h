#pragma once

#include "lobby/gamelauncher.h"
#include "lobby/internettables.h"
#include "lobby/probetargets.h"
#include "lobby/tablefinder.h"
#include "lobby/tablemodel.h"
#include "net/protocol.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace quintara::lobby {

// Where the player's name is kept between runs.
class NameStore
{
public:
    virtual ~NameStore() = default;
    virtual QString load() const = 0;
    // False when it could not be kept.
    virtual bool save(const QString& name) = 0;
};

struct LobbyOptions
{
    // Where the queries go: the broadcast addresses, or what --probe or a test names.
    QList<ProbeTarget> targets;
    // The first table port: hosting takes the first free one from here, typed addresses
    // without a port are asked on all of them.
    quint16 firstPort = net::kDefaultPort;
    int intervalMs = TableFinder::kDefaultIntervalMs;
    // Empty: the game beside the lobby, else on PATH.
    QString gameProgram;
    // How long a typed address has to answer.
    int addressTimeoutMs = 2000;
    // The public table directory, HOST:PORT; empty for none.
    QString directory;
    // How often the Internet list is read again while the window can be seen.
    int directoryIntervalMs = 30000;
};

// The lobby without its window: the tables found, the player's name, and the three ways to
// start the game. Reports go out as signals for the window to show.
class Lobby : public QObject
{
    Q_OBJECT

public:
    // Names are cut to what a table shows of them.
    static constexpr int kMaxNameLength = 32;
    static constexpr int kMaxAddressesPerName = 4;

    Lobby(LobbyOptions options, std::unique_ptr<NameStore> names, QObject* parent = nullptr);
    ~Lobby() override;

    TableModel& tables() { return model_; }
    InternetTables& internet() { return internet_; }
    TableFinder& finder() { return finder_; }

    QString playerName() const { return name_; }
    void setPlayerName(const QString& name) { name_ = name; }
    // Keeps the name for the next run.
    void saveName();

    // Queries go out while the window can be seen, and not while hidden or minimised.
    void setVisible(bool visible);
    void refresh();

    // Each returns false, after reporting why, when the game was not started.
    bool hostTable();
    bool joinTable(int row);
    // Joins only to watch: a spectator's seat at a full table, just-watch in a free seat.
    bool watchTable(int row);
    bool playSolo();
    // The same for a table of the Internet list.
    bool joinInternetTable(int row, bool watch);
    // Reads the Internet list again, of the tables whose names contain `filter`.
    void refreshInternet(const QString& filter = {});

    // Asks a table by host name or address, with an optional port; reported when nothing
    // answers there in time. Tables that answer stay in the list like the others.
    void addAddress(const QString& text);

    // The process id of the last game started, for tests to end it.
    qint64 lastGamePid() const { return lastPid_; }

signals:
    // A line for the window's status bar.
    void status(const QString& text);
    // Something went wrong that the player must see.
    void problem(const QString& text);

private:
    std::optional<QString> checkedName();
    bool start(const QStringList& arguments, std::optional<quint16> port, const QString& done);
    bool goToTable(int row, bool watch);
    bool goTo(const QHostAddress& address, quint16 port, JoinAs as, bool watch);
    void askAddress(const QString& typed, const QList<QHostAddress>& addresses,
                    std::optional<quint16> port);
    void answered(const QHostAddress& from, const net::TableStatus& status);
    void updateTargets();

    LobbyOptions options_;
    std::unique_ptr<NameStore> names_;
    GameLauncher launcher_;
    TableModel model_;
    TableFinder finder_;
    InternetTables internet_;
    QTimer internetTimer_;
    QString internetFilter_;
    QString name_;
    // Addresses typed by the player, asked with every round once they have answered.
    QList<ProbeTarget> typed_;
    struct Pending;
    QList<std::shared_ptr<Pending>> pending_;
    qint64 lastPid_ = 0;
};

} // namespace quintara::lobby
