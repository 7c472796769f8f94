/*
 * Fetches the lobby installer over HTTP or HTTPS and runs it only after its SHA-256 digest
 * matches. start checks the setup and opens a uniquely named temporary file. The reply's signals
 * then drive headersArrived, bodyArrived and finished in turn. The flags mark_, cancelled_,
 * tooLarge_, bodyWanted_ and writeError_ carry what happened to finished, which chooses between
 * installing, discarding and reporting. Only one reply runs at a time, and file_ lives from start
 * until finished or install disposes of it.
 */
#include "app/lobbydownload.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTemporaryFile>
#include <algorithm>
#include <climits>
#include <cstdio>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(LobbyDownload)
};

} // namespace

namespace {

// These are marked for extraction under LobbyDownload, the same context as Text, and translated
// with Text::tr only when used, so the language in effect at that moment applies.
const char* const kLoading = QT_TRANSLATE_NOOP("LobbyDownload", "Loading");
const char* const kDownloading = QT_TRANSLATE_NOOP("LobbyDownload", "Downloading: %1");
const char* const kAborted = QT_TRANSLATE_NOOP("LobbyDownload", "Download Aborted");
const char* const kStopped = QT_TRANSLATE_NOOP("LobbyDownload", "Download has been aborted.");
const char* const kInstalling = QT_TRANSLATE_NOOP("LobbyDownload", "Installing");
const char* const kNoAddress =
    QT_TRANSLATE_NOOP("LobbyDownload", "No download address is configured.");
const char* const kBadAddress =
    QT_TRANSLATE_NOOP("LobbyDownload", "The download address is not valid.");
const char* const kNoDigest =
    QT_TRANSLATE_NOOP("LobbyDownload", "No checksum is configured for the download.");

// Whole mebibytes read as MiB and anything else as a byte count. For example, the 64 MiB limit of
// 67108864 bytes gives "64 MiB", while 1000 gives "1000 bytes".
QString sizeText(qint64 bytes)
{
    constexpr qint64 kMiB = qint64{1024} * 1024;
    if (bytes >= kMiB && bytes % kMiB == 0)
        return Text::tr("%1 MiB").arg(bytes / kMiB);
    // The %n count takes an int, so sizes above INT_MAX are clamped to it.
    return Text::tr("%n bytes", nullptr, static_cast<int>(std::min<qint64>(bytes, INT_MAX)));
}

// The failures that mean the server refused or could not be reached, or the download was
// stopped: the window says "Download Aborted" and tries nothing more. Any other failure is a
// transfer that broke off, reported with its own text.
bool refused(QNetworkReply::NetworkError error, int status)
{
    // Any HTTP error status counts, whatever the network error. A 404, for example, ends as
    // Download Aborted with no text of its own.
    if (status >= 400)
        return true;
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return true;
    default:
        return false;
    }
}

// A file name of the address that stays inside the data folder.
bool safeFileName(const QString& name)
{
    // Rejects empty names, ".", "..", both kinds of path separator and NUL, so the name joined to
    // the data folder cannot point outside it.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QChar(0));
}

QByteArray fileDigest(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}

} // namespace

LobbyDownload::LobbyDownload(QObject* parent) : QObject(parent)
{
    // Redirects are followed except those to a less secure scheme, such as from HTTPS to HTTP.
    network_.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

// The window around may be half gone by now: end the download without a word.
LobbyDownload::~LobbyDownload()
{
    // Signals are blocked first, so anything this object emits while the reply is being aborted
    // reaches no receiver.
    blockSignals(true);
    cancel();
}

const QStringList& LobbyDownload::installerArguments()
{
    static const QStringList arguments{QStringLiteral("/SP-"), QStringLiteral("/silent"),
                                       QStringLiteral("/noicons")};
    return arguments;
}

void LobbyDownload::start()
{
    // While a download runs, a second start is ignored.
    if (reply_)
        return;
    mark_ = Mark::Started;
    cancelled_ = false;

    // Each failed check below reports through the activity line only and leaves no file and no
    // reply behind.
    const QString address = setup_.address.trimmed();
    if (address.isEmpty()) {
        setActivity(Text::tr(kNoAddress));
        return;
    }
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    const QString name = url.fileName();
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https")) ||
        url.host().isEmpty() || !safeFileName(name)) {
        setActivity(Text::tr(kBadAddress));
        return;
    }
    // Without a digest to check, nothing downloaded could ever run: fetch nothing.
    if (sha256FromHex(setup_.sha256).isEmpty()) {
        setActivity(Text::tr(kNoDigest));
        return;
    }
    fileName_ = name;
    emit fileNameChanged(name);

    // A name of its own while it arrives, so no file already in the folder is touched.
    const QDir folder(setup_.dataFolder);
    if (!folder.mkpath(QStringLiteral("."))) {
        emit failed(Text::tr("Cannot create the folder %1").arg(setup_.dataFolder));
        return;
    }
    // The six X are replaced with unique characters when the file opens. The file is parented to
    // this object and removes itself when deleted unless told otherwise.
    file_ = new QTemporaryFile(folder.filePath(name + QStringLiteral(".XXXXXX.part")), this);
    if (!file_->open()) {
        const QString error = file_->errorString();
        delete file_;
        file_ = nullptr;
        emit failed(error);
        return;
    }
    received_ = 0;
    writeError_.clear();
    bodyWanted_ = true;
    bodyBegun_ = false;
    tooLarge_ = false;

    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Mozilla/3.0 (compatible)"));
    request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
    // HTTP/2 is turned off and the cache is bypassed, so each start fetches the file afresh.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);

    emit runningChanged(true);
    setProgress(Text::tr(kLoading));
    reply_ = network_.get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &LobbyDownload::headersArrived);
    connect(reply_, &QNetworkReply::readyRead, this, &LobbyDownload::bodyArrived);
    connect(reply_, &QNetworkReply::finished, this, &LobbyDownload::finished);
}

void LobbyDownload::stop()
{
    setProgress(Text::tr(kStopped));
    mark_ = Mark::Stopped;
    setActivity(Text::tr(kAborted));
    if (reply_)
        reply_->abort();
}

void LobbyDownload::cancel()
{
    if (!reply_)
        return;
    // cancelled_ makes finished discard the file silently, with no failure text and no
    // installFailed signal.
    cancelled_ = true;
    mark_ = Mark::Stopped;
    reply_->abort();
}

// One dot for each header line of the reply. The body of a refusal is not kept.
void LobbyDownload::headersArrived()
{
    if (!reply_)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status >= 300 && status < 400)
        return; // a redirection; the headers that count come with the document
    // With eight header pairs, for example, "Loading" becomes "Loading........".
    setProgress(progress_ + QString(reply_->rawHeaderPairs().size(), QLatin1Char('.')));
    bodyWanted_ = status < 400;
    // A server that says up front that it sends too much is not listened to at all.
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // A declared Content-Length above maxSize aborts at once. A missing length is caught later, as
    // the bytes arrive.
    if (bodyWanted_ && length.isValid() && length.toLongLong() > setup_.maxSize)
        stopTooLarge();
}

void LobbyDownload::stopTooLarge()
{
    // The reply is aborted, not deleted: finished still runs and uses tooLarge_ to explain the
    // stop and discard the file.
    tooLarge_ = true;
    mark_ = Mark::Stopped;
    reply_->abort();
}

void LobbyDownload::bodyArrived()
{
    if (!reply_)
        return;
    const QByteArray piece = reply_->readAll();
    // readAll runs even when the piece is dropped, so unwanted data does not collect in the reply.
    if (!bodyWanted_ || piece.isEmpty() || !writeError_.isEmpty() || tooLarge_)
        return;
    // Compared against the remaining room rather than received_ plus the piece. For example, with
    // 67000000 bytes received and a 64 MiB limit, a 200000-byte piece exceeds the 108864 bytes
    // left and stops the download before anything is written.
    if (piece.size() > setup_.maxSize - received_) {
        stopTooLarge();
        return;
    }
    if (!bodyBegun_) {
        bodyBegun_ = true;
        setActivity(Text::tr(kDownloading).arg(fileName_));
    }
    // A short write keeps its error text in writeError_ and aborts the reply; finished reports
    // that text as the failure.
    if (file_->write(piece) != piece.size()) {
        writeError_ = file_->errorString();
        reply_->abort();
        return;
    }
    received_ += piece.size();
    setProgress(
        Text::tr("%n bytes", nullptr, static_cast<int>(std::min<qint64>(received_, INT_MAX))));
}

void LobbyDownload::finished()
{
    QNetworkReply* reply = reply_;
    if (!reply)
        return;
    // reply_ is cleared first so the handlers ignore any late signals. deleteLater is used because
    // this runs inside the reply's own signal.
    reply_ = nullptr;
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QNetworkReply::NetworkError error = reply->error();

    if (cancelled_) {
        discardDownload();
        emit runningChanged(false);
        return;
    }

    // failure gathers one text: the size message when tooLarge_ is set, otherwise a write error,
    // otherwise the error string of a transfer that broke off. Refusals set mark_ instead and
    // leave failure empty.
    QString failure = writeError_;
    if (tooLarge_) {
        failure = Text::tr("The download was stopped: it is larger than %1, more than any "
                           "lobby installer, so nothing of it was kept.")
                      .arg(sizeText(setup_.maxSize));
        setActivity(Text::tr(kAborted));
    } else if (failure.isEmpty() && error != QNetworkReply::NoError) {
        if (refused(error, status))
            mark_ = Mark::Stopped;
        else
            failure = reply->errorString();
    }
    if (mark_ == Mark::Stopped) {
        setProgress(Text::tr(kAborted));
    } else if (failure.isEmpty()) {
        file_->flush();
        setProgress(Text::tr("Received %n bytes", nullptr,
                             static_cast<int>(std::min<qint64>(file_->size(), INT_MAX))));
    }
    emit runningChanged(false);
    if (file_)
        file_->close();

    // Only a download that was not stopped can reach install. With a failure it is discarded
    // instead, and installFailed is emitted before failed.
    if (mark_ != Mark::Stopped) {
        setActivity(Text::tr(kInstalling));
        if (failure.isEmpty())
            install();
        else {
            discardDownload();
            emit installFailed();
        }
    } else {
        discardDownload();
    }
    if (!failure.isEmpty())
        emit failed(failure);
}

// The file takes the installer's name only after its digest matched; a mismatch removes it.
void LobbyDownload::install()
{
    // The digest is recomputed from the whole file on disk, not from the pieces as they arrived.
    const QByteArray expected = sha256FromHex(setup_.sha256);
    const QString temporary = file_->fileName();
    if (expected.isEmpty() || fileDigest(temporary) != expected) {
        discardDownload();
        emit installFailed();
        return;
    }
    const QString target = QDir(setup_.dataFolder).filePath(fileName_);
    // Auto-removal is turned off before the object is deleted, so deleting it closes the handle
    // but keeps the file for the rename.
    file_->setAutoRemove(false);
    delete file_;
    file_ = nullptr;
    // rename() replaces an older copy of the installer in one step.
    if (std::rename(QFile::encodeName(temporary).constData(),
                    QFile::encodeName(target).constData()) != 0) {
        QFile::remove(temporary);
        emit installFailed();
        return;
    }
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                      QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                      QFile::ExeOther);
    // The installer runs detached with the data folder as its working directory; installerPath is
    // set only once it has started.
    if (!QProcess::startDetached(target, installerArguments(), setup_.dataFolder)) {
        emit installFailed();
        return;
    }
    installer_ = target;
    emit installerStarted();
}

void LobbyDownload::discardDownload()
{
    delete file_; // a temporary file removes itself
    file_ = nullptr;
}

void LobbyDownload::setProgress(const QString& text)
{
    progress_ = text;
    emit progressChanged(text);
}

void LobbyDownload::setActivity(const QString& text)
{
    emit activityChanged(text);
}

} // namespace quintara::app
