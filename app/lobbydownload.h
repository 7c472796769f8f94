#pragma once

// Downloading the lobby installer and starting it once it is known to be the right one.
// Asynchronous: the game and its windows go on while the bytes arrive. The download goes to a
// temporary file in the data folder and takes the installer's name only when it is complete and
// its SHA-256 digest matches the configured one; only then is it made executable and started.

#include "app/lobbysetup.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>

class QTemporaryFile;

namespace quintara::app {

class LobbyDownload : public QObject
{
    Q_OBJECT

public:
    explicit LobbyDownload(QObject* parent = nullptr);
    ~LobbyDownload() override;

    void setSetup(const LobbySetup& setup) { setup_ = setup; }
    const LobbySetup& setup() const { return setup_; }

    // Starts a download unless one runs. Nothing starts without an address and a digest.
    void start();
    // "Stop Download": the running download, if any, ends without installing.
    void stop();
    // The game is closing: the download ends quietly and nothing is installed.
    void cancel();

    bool running() const { return reply_ != nullptr; }
    // The installer's full path once it has been started.
    QString installerPath() const { return installer_; }

    static const QStringList& installerArguments();

signals:
    // The two status lines: progress (bytes) and activity (what happens now).
    void progressChanged(const QString& text);
    void activityChanged(const QString& text);
    void fileNameChanged(const QString& name);
    void runningChanged(bool running);
    // Nothing was run: the download was incomplete, did not match its digest, or would not
    // start.
    void installFailed();
    // A failure with its own text: the file could not be made, or the transfer broke off.
    void failed(const QString& text);
    // The installer runs; the game should close now.
    void installerStarted();

private:
    enum class Mark { Started = 1, Stopped = 2 };

    void headersArrived();
    // Ends a download that has grown, or says it will grow, past the limit.
    void stopTooLarge();
    void bodyArrived();
    void finished();
    void install();
    void discardDownload();
    void setProgress(const QString& text);
    void setActivity(const QString& text);

    LobbySetup setup_;
    QNetworkAccessManager network_;
    QPointer<QNetworkReply> reply_;
    QTemporaryFile* file_ = nullptr;
    QString fileName_;
    QString writeError_;
    QString progress_;
    QString installer_;
    qint64 received_ = 0;
    Mark mark_ = Mark::Started;
    bool bodyWanted_ = true;
    bool bodyBegun_ = false;
    bool cancelled_ = false;
    bool tooLarge_ = false;
};

} // namespace quintara::app
