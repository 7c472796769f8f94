#include "store/tallyfile.h"

#include "store/lzrw1.h"
#include "store/wholefile.h"

#include <QFile>
#include <QFileInfo>

namespace quintara::store {

namespace {

QString tooLarge()
{
    return QStringLiteral("The tally file is damaged: it is larger than any tally.");
}

quint32 little32(const uchar* b)
{
    return quint32(b[0]) | quint32(b[1]) << 8 | quint32(b[2]) << 16 | quint32(b[3]) << 24;
}

// The text length the container's header claims, when it has one.
std::optional<qint64> claimedSize(const QByteArray& container)
{
    const auto* b = reinterpret_cast<const uchar*>(container.constData());
    if (container.size() < lzrw1::kHeaderSize || little32(b) != lzrw1::kIdentifier)
        return std::nullopt;
    return static_cast<qint32>(little32(b + 4));
}

// A free name beside the file: its own name, ".damaged-" and the time, and a number when two
// fail within the same second.
QString asideName(const QString& path, const QDateTime& now)
{
    const QString base =
        path + QStringLiteral(".damaged-") + now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString name = base;
    for (int n = 2; QFileInfo::exists(name) || QFileInfo(name).isSymLink(); ++n)
        name = base + QStringLiteral("-%1").arg(n);
    return name;
}

} // namespace

std::variant<Tally, QString> loadTallyFile(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return Tally();
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("Lzrw1 (de)compression : Failed to open input file : ") + path;
    if (file.size() > kMaxTallyFileSize)
        return tooLarge();
    const QByteArray container = file.read(kMaxTallyFileSize + 1);
    if (container.size() > kMaxTallyFileSize)
        return tooLarge();
    // The decoder would fill memory up to the claimed length before it could tell it is wrong.
    if (const auto claimed = claimedSize(container); claimed && *claimed > Tally::kMaxTextSize)
        return tooLarge();
    const auto text = lzrw1::decompress(container, path);
    if (!text.ok())
        return text.error().text;
    auto tally = Tally::fromText(text.value());
    if (Tally* loaded = std::get_if<Tally>(&tally))
        loaded->startSession();
    return tally;
}

TallyLoad openTallyFile(const QString& path, const QDateTime& now)
{
    auto read = loadTallyFile(path);
    if (Tally* tally = std::get_if<Tally>(&read))
        return {std::move(*tally), {}, {}, true};
    const QString detail = std::get<QString>(read);

    TallyLoad load;
    const QFileInfo info(path);
    // A folder in the file's place is the player's own, not a damaged tally: it stays, and so
    // the tally cannot be saved either.
    if (info.isDir() && !info.isSymLink()) {
        load.problem =
            QStringLiteral("Your tally could not be read: there is a folder named %1 where the "
                           "tally file belongs. The tally starts empty and cannot be saved "
                           "until that folder is moved.")
                .arg(path);
        load.mayReplace = false;
        return load;
    }
    const QString aside = asideName(path, now);
    if (QFile::rename(path, aside)) {
        load.keptAs = aside;
        load.problem = QStringLiteral("Your tally file could not be read, so your tally starts "
                                      "afresh. The old file is kept as %1.\n\nDetails: %2")
                           .arg(aside, detail);
        return load;
    }
    load.mayReplace = false;
    load.problem = QStringLiteral("Your tally file %1 could not be read, and it could not be "
                                  "moved aside either. It is left as it is, and this session's "
                                  "tally will not be saved.\n\nDetails: %2")
                       .arg(path, detail);
    return load;
}

bool saveTallyFile(const Tally& tally, const QString& path, QString* why)
{
    return writeWholeFile(path, lzrw1::compress(tally.toText()), why);
}

} // namespace quintara::store
