/*
 * Runs quintara-host with port 0 and learns the real port by matching "listening on port N" in the
 * first line it prints. Until that line matches, port() stays 0. stop() asks the process to end
 * and waits up to ten seconds.
 */
#include "hostprocess.h"

#include <QRegularExpression>
#include <QTest>

namespace quintara::test {

bool HostProcess::start(const QStringList& options)
{
    port_ = 0;
    process_.start(QStringLiteral(QUINTARA_HOST_EXE), QStringList{"--port", "0"} + options);
    if (!process_.waitForStarted(10000)) {
        qWarning("quintara-host did not start: %s", qPrintable(process_.errorString()));
        return false;
    }
    // Waits for a whole line, not just some bytes, so that the port number cannot be cut off.
    if (!QTest::qWaitFor([this] { return process_.canReadLine(); }, 20000)) {
        qWarning("quintara-host said nothing");
        return false;
    }
    const QString line = QString::fromLatin1(process_.readLine());
    const auto match = QRegularExpression(QStringLiteral("listening on port (\\d+)")).match(line);
    if (!match.hasMatch()) {
        qWarning("quintara-host said %s", qPrintable(line));
        return false;
    }
    port_ = static_cast<quint16>(match.captured(1).toUInt());
    return true;
}

void HostProcess::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    process_.waitForFinished(10000);
}

} // namespace quintara::test
