#pragma once

#include "rules/grid.h"

#include <QList>
#include <QString>
#include <QWidget>

namespace quintara::client {

// The best grids as a small gallery: each finished grid painted with the game's own cards at
// half the best-round window's size, with a caption under it (its points and its day). To a
// screen reader it is one picture whose description lists each grid's caption.
class GridGallery : public QWidget
{
    Q_OBJECT

public:
    struct Entry
    {
        Grid grid;
        QString caption;
    };

    explicit GridGallery(QWidget* parent = nullptr);

    void setEntries(QList<Entry> entries);
    const QList<Entry>& entries() const { return entries_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QList<Entry> entries_;
};

} // namespace quintara::client
