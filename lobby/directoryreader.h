#pragma once

#include "net/directorymessages.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpSocket>

namespace quintara::lobby {

// Reads one page of the public table directory: connects (a name is looked up, and each of its
// addresses tried), asks, and reads the answer within fixed bounds: a head line and at most
// kListPage table lines of at most kMaxDirectoryLine bytes each. One read at a time; a new one
// cancels the last.
class DirectoryReader : public QObject
{
    Q_OBJECT

public:
    static constexpr int kAnswerMs = 10000;

    explicit DirectoryReader(QObject* parent = nullptr);
    ~DirectoryReader() override;

    void read(const QString& host, quint16 port, const net::ListRequest& request);
    bool isReading() const { return socket_ != nullptr; }

signals:
    // The tables of the page, in the directory's order, and how many match in all.
    void received(const QList<quintara::net::ListedTable>& tables, int total);
    // A reason for the player, ending with what to do.
    void failed(const QString& reason);

private:
    void readMore();
    void fail(const QString& reason);
    void finish();

    QPointer<QTcpSocket> socket_;
    QString where_;
    QByteArray buffer_;
    std::optional<net::ListHead> head_;
    QList<net::ListedTable> tables_;
};

} // namespace quintara::lobby
