#pragma once

#include <QFutureWatcher>
#include <QObject>

class QAction;

namespace quintara::client {
class RoundRecorder;
}

namespace quintara::app {

class MainWindow;

// View > Hint (Ctrl+H): in practice at the player's own table, with no other person seated, the
// expert says where it would put the waiting card and whether that uses the replacement. At a
// table with other people it is off, and its tooltip says why. The expert thinks on a worker
// thread; an answer that comes after the card was placed is dropped. A round in which a hint
// was asked for is marked so in the record.
class HintControl : public QObject
{
    Q_OBJECT

public:
    HintControl(MainWindow& window, client::RoundRecorder& recorder, QObject* parent);
    ~HintControl() override;

    QAction* action() const { return action_; }
    // Whether hints are on: the player's own table with nobody else seated.
    bool practice() const;

    void askForHint();

signals:
    // What the player was told.
    void hintTold(const QString& text);

private:
    struct Answer
    {
        int card = 0;
        int cell = 0;
        int replaced = 0;
    };

    void refresh();
    void onAnswer();

    MainWindow& window_;
    client::RoundRecorder& recorder_;
    QAction* action_ = nullptr;
    QFutureWatcher<Answer> thinking_;
};

} // namespace quintara::app
