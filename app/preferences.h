#pragma once

#include "client/services.h"
#include "store/gamesettings.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace quintara::app {

class MainWindow;
struct MainMenu;

// The settings file as the main window uses it: a load applies the game's section to the window
// and its parts, a save collects their values and writes them back. Parts the window does not
// know (table talk, the computer player's skill) plug in through addPart(); a value nobody
// collects is written back as it was loaded, so a part missing from a build never wipes it.
class Preferences : public client::SettingsStore
{
public:
    struct Part
    {
        std::function<void(const store::GameSettings&)> apply;
        std::function<void(store::GameSettings&)> collect;
    };

    Preferences(MainWindow& window, MainMenu& menu);

    void loadSettings() override;
    void saveSettings() override;

    void addPart(Part part);

    // The phrase editor's Done: the nine phrase keys, apart from every other setting.
    void savePhrases(const QStringList& phrases);

    // The file this window reads and writes: the settings file in the data folder unless set.
    void setPath(const QString& path) { path_ = path; }
    QString path() const;

    // What the last load applied (the built-in values before the first).
    const store::GameSettings& loaded() const { return values_; }

private:
    void apply(const store::GameSettings& s);
    // "Unable to write to" the file, and why.
    void reportUnwritten(const QString& file, const QString& why) const;
    store::GameSettings collect() const;

    MainWindow& window_;
    MainMenu& menu_;
    QList<Part> parts_;
    QString path_;
    store::GameSettings values_;
    QColor appliedColour_{Qt::black};
};

} // namespace quintara::app
