/*
 * Loads the game's section of the settings file into the main window, its menu and any added
 * parts, and writes their current values back. loadSettings reads the file, keeps the result in
 * values_ and passes it to apply. apply places the windows, sets the talk panel, ticks menu items
 * and then runs each part's apply. saveSettings builds a fresh set with collect, which starts from
 * values_, and replaces values_ only once the write succeeds. savePhrases writes the phrase keys
 * alone through the same file update and reports a failed write the same way.
 */
#include "app/preferences.h"

#include "app/mainmenu.h"
#include "app/mainwindow.h"
#include "app/windowplace.h"
#include "client/announcer.h"
#include "client/bestroundwindow.h"
#include "client/gameclient.h"
#include "client/gameoptionsdialog.h"
#include "store/datafolder.h"
#include "store/inifile.h"
#include "talk/chatcontroller.h"
#include "talk/phrasecontroller.h"

#include <QAction>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalBlocker>

namespace quintara::app {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(Preferences)
};

} // namespace

namespace {

// Gathers each screen's available area (the part not taken by taskbars and docks), so a stored
// window place can be fitted onto screens that exist now.
QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen* s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    return areas;
}

// Ticks a menu item without running what a click on it runs (which would save at once).
void tick(QAction* action, bool on)
{
    // QSignalBlocker puts the action's signal state back as it was when this function returns, so
    // only this one setChecked is silenced.
    const QSignalBlocker quiet(action);
    action->setChecked(on);
}

} // namespace

Preferences::Preferences(MainWindow& window, MainMenu& menu) : window_(window), menu_(menu) {}

QString Preferences::path() const
{
    // An empty path_, never set or set to empty, falls back to the data folder's settings file,
    // looked up again on each call.
    return path_.isEmpty() ? store::settingsFilePath() : path_;
}

void Preferences::addPart(Part part)
{
    // Parts run in the order they were added, and always after the window's own values, in both
    // apply and collect, so a part may override a field the window set.
    parts_.append(std::move(part));
}

void Preferences::loadSettings()
{
    // An unreadable file gives every default, as a missing one does, and is never written over.
    const QString file = path();
    const auto read = store::IniFile::read(file);
    if (!read)
        window_.context().notifier().showError(
            Text::tr("Your settings could not be read from %1. %2 The game uses its "
                     "built-in settings and leaves that file as it is.")
                .arg(file, store::whyNotRead(file)));
    // An empty IniFile takes the place of a failed read, so every key gets its built-in value;
    // values_ then holds exactly what apply is given.
    values_ = store::GameSettings::read(read.value_or(store::IniFile()), store::kGameId);
    apply(values_);
}

void Preferences::reportUnwritten(const QString& file, const QString& why) const
{
    // The message is the standard unable-to-write line, a blank line, then the reason
    // updateIniFile reported.
    window_.context().notifier().showError(store::unableToWrite(file) + QStringLiteral("\n\n") +
                                           why);
}

void Preferences::saveSettings()
{
    const store::GameSettings s = collect();
    const QString file = path();
    QString why;
    // The lambda writes the collected set through the file object updateIniFile supplies; on
    // failure `why` holds the reason.
    if (!store::updateIniFile(
            file, [&](store::IniFile& f) { s.write(f, store::kGameId); }, &why)) {
        reportUnwritten(file, why);
        return;
    }
    // values_ changes only after a successful write, so after a failure loaded() and the next save
    // still start from the last good values.
    values_ = s;
}

void Preferences::savePhrases(const QStringList& phrases)
{
    std::array<QString, store::GameSettings::kPhraseCount> texts;
    // Extra phrases beyond kPhraseCount are dropped and missing ones stay empty: with 9 slots and
    // 3 phrases given, slots 3 to 8 are written as empty texts.
    for (int n = 0; n < store::GameSettings::kPhraseCount && n < phrases.size(); ++n)
        texts[n] = phrases[n];
    const QString file = path();
    QString why;
    if (!store::updateIniFile(
            file, [&](store::IniFile& f) { store::writePhrases(f, store::kGameId, texts); },
            &why)) {
        reportUnwritten(file, why);
        return;
    }
    // Only the phrases in values_ change, so a later saveSettings writes these texts and not the
    // ones from the last load.
    values_.phrases = texts;
}

void Preferences::apply(const store::GameSettings& s)
{
    const MainWindow::SideWindows& side = window_.sideWindows();
    // The best-round window is optional; its saved top-left is combined with its current size,
    // fitted onto the screens, and passed to setPlace as top then left.
    if (side.bestRoundWindow) {
        const QRect place =
            ontoScreens(boundsFromSettings(s.bestLeft, s.bestTop, side.bestRoundWindow->width(),
                                           side.bestRoundWindow->height()),
                        screenAreas());
        side.bestRoundWindow->setPlace(place.top(), place.left());
    }

    window_.talk().setTextSize(s.textSize);
    // Items are matched by caption with the mnemonic ampersand removed, so "&12" matches a size of
    // 12; a size with no item, such as 9, leaves every tick as it was.
    for (QAction* size : {menu_.textSize8Action, menu_.textSize10Action, menu_.textSize12Action,
                          menu_.textSize14Action}) {
        if (QString(size->text()).remove(QLatin1Char('&')) == QString::number(s.textSize))
            size->setChecked(true);
    }

    // The window remembers the rectangle exactly as stored, while it is itself placed at the
    // version fitted onto the current screens.
    const QRect stored = boundsFromSettings(s.left, s.top, s.width, s.height);
    window_.setRememberedBounds(stored);
    window_.setBounds(ontoScreens(stored, screenAreas()));

    // A colour drawableColor cannot resolve becomes black; appliedColour_ keeps the RGB actually
    // shown, so collect can tell whether the player changed it.
    const store::ColorValue c = store::drawableColor(s.textColor).value_or(store::colors::clBlack);
    appliedColour_ = QColor(store::redOf(c), store::greenOf(c), store::blueOf(c));
    window_.talk().setChatColour(appliedColour_);

    // roundsPerGame is optional; with no value, or no options dialog, the dialog keeps its current
    // rounds.
    if (s.roundsPerGame && side.optionsDialog)
        side.optionsDialog->setRounds(*s.roundsPerGame);
    window_.setBotSpeed(s.botSpeed);
    window_.setBotSkill(s.botSkill);

    client::ClientContext& context = window_.context();
    // Only 1 picks the new turn sound; 0 or any other number gives the classic one, and the two
    // menu items are ticked to match.
    context.turnSound = s.turnSound == 1 ? client::TurnSound::New : client::TurnSound::Classic;
    tick(menu_.classicTurnSoundAction, s.turnSound != 1);
    tick(menu_.newTurnSoundAction, s.turnSound == 1);

    context.playSounds = s.playSounds;
    tick(menu_.playSoundsAction, s.playSounds);
    tick(menu_.chatterSoundsAction, s.playerPhraseSounds);
    window_.phrases().setChatterSounds(s.playerPhraseSounds);

    tick(menu_.speakChatAction, s.speakChat);
    window_.game().announcer().setChatSpoken(s.speakChat);

    // setPhrase numbers slots from 1, while the phrases array is indexed from 0.
    for (int n = 1; n <= store::GameSettings::kPhraseCount; ++n)
        window_.phrases().setPhrase(n, s.phrases[n - 1]);

    for (const Part& part : parts_) {
        // A part may leave apply or collect empty; empty functions are skipped.
        if (part.apply)
            part.apply(s);
    }
}

store::GameSettings Preferences::collect() const
{
    store::GameSettings s = values_;
    s.textSize = window_.talk().textSize();
    // A system colour stays itself as long as the player keeps it; the chat knows only its RGB.
    const QColor colour = window_.talk().chatColour();
    // textColor is rewritten only when the chat colour differs from what apply set; any change is
    // stored as plain RGB.
    if (colour != appliedColour_)
        s.textColor = store::colorFromRgb(colour.red(), colour.green(), colour.blue());
    // The window's current bounds are saved, not the remembered rectangle apply gave it.
    const QRect bounds = window_.bounds();
    s.top = bounds.top();
    s.left = bounds.left();
    s.width = bounds.width();
    s.height = bounds.height();
    const MainWindow::SideWindows& side = window_.sideWindows();
    // Without the best-round window or the options dialog, their keys keep the values from
    // values_.
    if (side.bestRoundWindow) {
        s.bestTop = side.bestRoundWindow->bestTop();
        s.bestLeft = side.bestRoundWindow->bestLeft();
    }
    if (side.optionsDialog)
        s.roundsPerGame = side.optionsDialog->rounds();
    s.botSpeed = window_.botSpeed();
    s.botSkill = window_.botSkill();
    // Turn sound is stored back as 1 or 0 only: a loaded 2 gave the classic sound and is saved as
    // 0.
    s.turnSound = window_.context().turnSound == client::TurnSound::New ? 1 : 0;
    s.playSounds = menu_.playSoundsAction->isChecked();
    s.playerPhraseSounds = menu_.chatterSoundsAction->isChecked();
    s.speakChat = menu_.speakChatAction->isChecked();
    for (const Part& part : parts_) {
        if (part.collect)
            part.collect(s);
    }
    return s;
}

} // namespace quintara::app
