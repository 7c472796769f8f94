#pragma once

#include "net/directorymessages.h"
#include "net/discovery.h"

#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class QTcpSocket;

namespace quintara::host {

// A table made public: registers with the table directory, renews every kRenewSeconds and says
// goodbye when it stops. The directory is asked over each IP version it has an address of (one
// IPv4, one IPv6), so players of either version find the table; the directory lists it once.
//
// Only a table whose host asks for it is ever listed: nothing here runs until start().
class PublicListing : public QObject
{
    Q_OBJECT

public:
    // The table's state as the lobby's discovery query would tell it.
    using StatusSource = std::function<net::TableStatus()>;
    // How long the directory has to answer one request (its check of the table included).
    static constexpr int kAnswerMs = 10000;
    // How long a stopping table waits for its goodbyes to go out.
    static constexpr int kGoodbyeMs = 2000;

    // `timeScale` multiplies the renewal interval (tests run it faster).
    PublicListing(StatusSource status, double timeScale = 1.0, QObject* parent = nullptr);
    ~PublicListing() override;

    // Registers the table `name` on `port` with the directory at host:port (a name is looked up
    // first), now and every renewal from then on.
    void start(const QString& name, quint16 port, const QString& directoryHost,
               quint16 directoryPort);
    // The same with the directory's addresses already known.
    void start(const QString& name, quint16 port, const QList<QHostAddress>& directory,
               quint16 directoryPort);
    // Says goodbye over every address the table is listed at; `done` runs once they went out,
    // or after kGoodbyeMs.
    void stop(std::function<void()> done = {});
    bool isStarted() const { return renewal_.isActive(); }

    // Texts for whoever runs the table; the port to forward is named in plain words.
    static QString listedText(const QString& directory, const QHostAddress& seen, quint16 port);
    static QString refusedText(net::Refusal refusal, const QHostAddress& seen, quint16 port);

signals:
    // What happened to the table's listing, in one line, each time it changes: listed, refused
    // and why, the directory not found or not answering.
    void report(const QString& line);
    // The directory answered a registration over one address (tests wait for renewals).
    void answered(const quintara::net::RegistrationAnswer& answer);

private:
    void lookUp();
    void registerNow();
    void send(const QHostAddress& directory, const QByteArray& line, bool expectAnswer);
    void tell(const QString& line);
    QString directoryText() const;

    StatusSource status_;
    QString name_;
    quint16 port_ = 0;
    QString directoryHost_;
    QList<QHostAddress> directory_;
    quint16 directoryPort_ = 0;
    QByteArray key_;
    QTimer renewal_;
    QList<QPointer<QTcpSocket>> requests_;
    QString lastReport_;
    // Addresses the directory listed the table at, by IP version.
    bool listedV4_ = false;
    bool listedV6_ = false;
};

} // namespace quintara::host
