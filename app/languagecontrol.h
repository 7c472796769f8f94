#pragma once

#include <QObject>
#include <QString>

namespace quintara::client {
class ClientContext;
}

namespace quintara::app {

struct MainMenu;
class Preferences;

// Options, Language: ticks the player's choice, keeps it in the settings file and tells the
// player that the window speaks it from the next start (every text is made once, as the window
// is built).
class LanguageControl : public QObject
{
    Q_OBJECT

public:
    LanguageControl(QObject* owner, MainMenu& menu, Preferences& preferences,
                    client::ClientContext& context);

    // The code kept in the settings file: empty for the system's language.
    QString chosen() const { return chosen_; }

private:
    void tickChosen();

    MainMenu& menu_;
    QString chosen_;
};

} // namespace quintara::app
