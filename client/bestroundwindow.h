#pragma once

#include "net/hostmessages.h"

#include <QWidget>
#include <array>

class QLabel;

namespace quintara::client {

class CardImage;

// The best grid of the round just scored, with its line points. It opens where the player last
// left it (bestTop, bestLeft).
class BestRoundWindow : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kDefaultTop = 63;
    static constexpr int kDefaultLeft = 45;

    explicit BestRoundWindow(QWidget* parent = nullptr);

    void showRound(const QString& name, int points, const net::BestRound& board);

    int bestTop() const { return bestTop_; }
    int bestLeft() const { return bestLeft_; }
    // Takes effect the next time the window opens.
    void setPlace(int top, int left);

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
};

} // namespace quintara::client
