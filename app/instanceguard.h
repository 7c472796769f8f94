#pragma once

#include <QObject>
#include <QString>

class QLocalServer;

namespace quintara::app {

// One running game per user: the first start listens on a local name; a later start finds it,
// asks it to come forward and ends without a window.
class InstanceGuard : public QObject
{
    Q_OBJECT

public:
    // "lebrov" and the user's name, unless QUINTARA_GUARD names another (tests run several).
    static QString defaultName();

    explicit InstanceGuard(const QString& name, QObject* parent = nullptr);

    // True when another instance runs; with `show` it has been asked to raise itself. False
    // otherwise, and this instance now answers later starts. When the name cannot be taken the
    // game simply runs unguarded.
    bool anotherInstanceRunning(bool show);

signals:
    void raiseRequested();

private:
    void answer();

    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace quintara::app
