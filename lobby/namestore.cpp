#include "lobby/namestore.h"

#include "net/directoryconfig.h"
#include "net/discovery.h"
#include "store/inifile.h"

namespace quintara::lobby {

QString IniNameStore::load() const
{
    const auto file = store::IniFile::read(path_);
    if (!file)
        return {};
    return net::cleanPeerName(file->value(kSection, kKey, {}), Lobby::kMaxNameLength);
}

bool IniNameStore::save(const QString& name)
{
    const auto file = store::IniFile::read(path_);
    if (!file)
        return false;
    if (file->value(kSection, kKey) == name)
        return true;
    return store::updateIniFile(
        path_, [&name](store::IniFile& ini) { ini.setValue(kSection, kKey, name); });
}

QString directorySetting(const QString& path)
{
    QString fallback = QLatin1String(net::kDefaultDirectory);
    const auto file = store::IniFile::read(path);
    if (!file)
        return fallback;
    const QString value = file->value(IniNameStore::kSection, u"Directory", {}).trimmed();
    return value.isEmpty() ? fallback : value;
}

} // namespace quintara::lobby
