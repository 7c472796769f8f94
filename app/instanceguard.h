#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QLocalServer;

namespace quintara::app {

// One running game per user: the first start listens on a local name; a later start finds it,
// hands it its command line (so the running window can go to the table asked for) and ends
// without a window.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    // "lebrov" and the user's name, unless QUINTARA_GUARD names another (tests run several).
    static QString defaultName();
    // Longest request a running game reads; a command line is far shorter.
    static constexpr qsizetype kMaxRequest = qsizetype{16} * 1024;

    explicit InstanceGuard(const QString& name, QObject* parent = nullptr);

    // True when another instance runs; with `show` it has been asked to raise itself. False
    // otherwise, and this instance now answers later starts. When the name cannot be taken the
    // game simply runs unguarded.
    bool anotherInstanceRunning(bool show);
    // The same, handing the running instance this start's arguments (without the program
    // name).
    bool anotherInstanceRunning(const QStringList& arguments);

signals:
    void raiseRequested();
    // A later start with these arguments; the running window comes forward and decides.
    void startRequested(const QStringList& arguments);

private:
    bool tell(const QByteArray& request);
    void answer();
    void read(const QByteArray& request);

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace quintara::app
