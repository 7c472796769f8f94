#pragma once

#include <QWidget>

class QAbstractButton;

namespace quintara::client {

// Up and down arrows that step a whole number within limits, without wrapping around.
class UpDown : public QWidget
{
    Q_OBJECT

public:
    UpDown(int minimum, int maximum, int position, QWidget* parent = nullptr);

    int position() const { return position_; }
    // Brought into the limits.
    void setPosition(int position);

    void stepUp() { setPosition(position_ + 1); }
    void stepDown() { setPosition(position_ - 1); }

signals:
    void positionChanged(int position);

private:
    void updateArrows();

    int minimum_;
    int maximum_;
    int position_;
    QAbstractButton* up_;
    QAbstractButton* down_;
};

} // namespace quintara::client
