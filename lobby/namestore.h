#pragma once

#include "lobby/lobby.h"

#include <QString>
#include <QStringView>

namespace quintara::lobby {

// The player's name in a section of its own, "Lobby", of the game's settings file. The game's
// section and every other line of the file stay as they are.
class IniNameStore : public NameStore
{
public:
    static constexpr QStringView kSection = u"Lobby";
    static constexpr QStringView kKey = u"Name";

    explicit IniNameStore(QString path) : path_(std::move(path)) {}

    // Empty when there is none; a stored name is cleaned as any name the lobby shows.
    QString load() const override;
    // Writes only when the name differs from the stored one.
    bool save(const QString& name) override;

private:
    QString path_;
};

// The public table directory, HOST:PORT, from the key "Directory" of the same section; the
// build's default when the file names none.
QString directorySetting(const QString& path);

} // namespace quintara::lobby
