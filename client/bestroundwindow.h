#pragma once

#include "net/hostmessages.h"

#include <QDialog>
#include <array>
#include <functional>

class QLabel;

namespace quintara::client {

class CardImage;

// The best grid of the round just scored, with its line points. It opens where the player last
// left it (bestTop, bestLeft), without taking the keyboard from the table; to screen readers it
// is a dialog whose description says whose round it shows and whose numbers say which line
// they score. Escape closes it.
class BestRoundWindow : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kDefaultTop = 63;
    static constexpr int kDefaultLeft = 45;

    explicit BestRoundWindow(QWidget* parent = nullptr);

    void showRound(const QString& name, int points, const net::BestRound& board);
    // A round has been shown since the program started.
    bool hasRound() const { return hasRound_; }

    int bestTop() const { return bestTop_; }
    int bestLeft() const { return bestLeft_; }
    // Takes effect the next time the window opens.
    void setPlace(int top, int left);
    // Decides where the window opens, from the place the player left it and its frame's size.
    using Placer = std::function<QPoint(QPoint preferred, QSize frame)>;
    void setPlacer(Placer placer) { placer_ = std::move(placer); }

    void onDoneClicked() { close(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    std::array<CardImage*, 25> cards_{};
    std::array<QLabel*, 10> lines_{};
    QLabel* name_;
    int bestTop_ = kDefaultTop;
    int bestLeft_ = kDefaultLeft;
    bool placing_ = false;
    bool hasRound_ = false;
    Placer placer_;
};

} // namespace quintara::client
