#include "hostprocess.h"
#include "net/message.h"
#include "talk/chatview.h"
#include "windowprobe.h"

#include <QLineEdit>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

using namespace quintara;
using namespace quintara::test;

namespace {

const QString kPolish = QStringLiteral("Łukasz 李");
const QString kEveryScript = QStringLiteral("Zoë – 日本語 é 😀 שלום");

// What a window's chat shows, without the invisible marks that set a right-to-left run apart.
QString chatText(app::MainWindow& window)
{
    QString text = window.chat().toPlainText();
    text.remove(QChar(0x2068)).remove(QChar(0x2069));
    return text;
}

void typeAndSend(app::MainWindow& window, const QString& text)
{
    auto* entry = element<QLineEdit>(window, "mychat");
    entry->setFocus();
    entry->setText(text);
    QTest::keyClick(entry, Qt::Key_Return);
}

// A player's program of the old kind: one byte per character, and no word of UTF-8.
class Latin1Peer
{
public:
    explicit Latin1Peer(quint16 port)
    {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] {
            buffer_ += socket_.readAll();
            for (qsizetype end = buffer_.indexOf('\xFF'); end >= 0; end = buffer_.indexOf('\xFF')) {
                frames_.append(buffer_.left(end));
                buffer_.remove(0, end + 1);
            }
        });
    }
    void send(const QByteArray& message) { socket_.write(message + '\xFF'); }
    bool received(const QByteArray& message) const { return frames_.contains(message); }
    bool receivedStart(const QByteArray& start) const
    {
        return std::any_of(frames_.begin(), frames_.end(),
                           [&](const QByteArray& f) { return f.startsWith(start); });
    }
    const QList<QByteArray>& frames() const { return frames_; }

private:
    QTcpSocket socket_;
    QByteArray buffer_;
    QList<QByteArray> frames_;
};

} // namespace

// Names and talk in any script, between windows at a quintara-host table, and to and from a
// peer that speaks only Latin-1.
class TestEveryScript : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesAndChatTravelWhole();

private:
    std::unique_ptr<app::Program> join(const QString& name);

    HostProcess host_;
};

void TestEveryScript::init()
{
    QVERIFY(host_.start({"--time-scale", "0.05"}));
}

void TestEveryScript::cleanup()
{
    host_.stop();
}

std::unique_ptr<app::Program> TestEveryScript::join(const QString& name)
{
    client::ClientOptions options;
    options.port = host_.port();
    options.presencePort = 1; // nothing listens there
    options.timeScale = 0.05;
    auto program = std::make_unique<app::Program>(options, QStringList{name, "127.0.0.1", "join"});
    program->start();
    return program;
}

void TestEveryScript::namesAndChatTravelWhole()
{
    const auto ann = join(kPolish);
    QTRY_COMPARE(ann->mainWindow().context().state.ownSeat, 1);
    const auto bob = join(kEveryScript);
    QTRY_COMPARE(bob->mainWindow().context().state.ownSeat, 2);
    Latin1Peer old(host_.port());
    QTRY_VERIFY(old.received("CMD_sendlogininfo+3"));
    old.send("CMD_logininfo+3+" + net::kVersionText.toByteArray() + "+J\xFCrgen");

    // Every window shows every name as it was given.
    for (auto* window : {&ann->mainWindow(), &bob->mainWindow()}) {
        QTRY_COMPARE(textOf(*window, "label_playername1"), kPolish);
        QTRY_COMPARE(textOf(*window, "label_playername2"), kEveryScript);
        QTRY_COMPARE(textOf(*window, "label_playername3"), QStringLiteral("Jürgen"));
    }
    // A name written right to left is set apart in the window's own sentences, so it cannot
    // move the words around it; names without such letters stand as they are.
    QTRY_VERIFY(ann->mainWindow().chat().toPlainText().contains(
        QChar(0x2068) + kEveryScript + QChar(0x2069) + QStringLiteral(" is Connected.")));
    QTRY_VERIFY(
        ann->mainWindow().chat().toPlainText().contains(QStringLiteral("Jürgen is Connected.")));

    // The old program hears them with "?" for what Latin-1 cannot hold.
    QTRY_VERIFY(old.received("CMD_existingplayers+1+?ukasz ?"));
    QTRY_VERIFY(old.received("CMD_existingplayers+2+Zo\xEB ? ??? \xE9 ? ????"));
    QTRY_VERIFY(old.received("CMD_newplayerinfo+3+J\xFCrgen"));

    typeAndSend(bob->mainWindow(), kEveryScript);
    typeAndSend(ann->mainWindow(), kPolish);
    old.send("CMD_chat+3+Gr\xFC\xDF dich, \xE9t\xE9 \xA9|clBlack");

    const QString bobSays = kEveryScript + QStringLiteral(" chats: ") + kEveryScript;
    const QString annSays = kPolish + QStringLiteral(" chats: ") + kPolish;
    const QString oldSays = QStringLiteral("Jürgen chats: Grüß dich, été ©");
    for (auto* window : {&ann->mainWindow(), &bob->mainWindow()}) {
        QTRY_VERIFY2(chatText(*window).contains(bobSays), qPrintable(chatText(*window)));
        QTRY_VERIFY(chatText(*window).contains(annSays));
        QTRY_VERIFY(chatText(*window).contains(oldSays));
    }
    QTRY_VERIFY(old.receivedStart("CMD_chat+2+Zo\xEB ? ??? \xE9 ? ???? chats: Zo\xEB ? ??? \xE9 "
                                  "? ????|"));
    QTRY_VERIFY(old.receivedStart("CMD_chat+1+?ukasz ? chats: ?ukasz ?|"));
    QTRY_VERIFY(old.receivedStart("CMD_chat+3+J\xFCrgen chats: Gr\xFC\xDF dich, \xE9t\xE9 \xA9|"));
    // Nothing the old program got was ever UTF-8, and it never heard of it past the offer.
    for (const QByteArray& frame : old.frames())
        QVERIFY2(!frame.contains("\xC3") && !frame.contains("\xE2\x80"), frame.constData());
}

QTEST_MAIN(TestEveryScript)
#include "test_everyscript.moc"
