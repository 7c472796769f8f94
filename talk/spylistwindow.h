#pragma once

#include <QDialog>

class QAction;
class QListWidget;

namespace quintara::talk {

// The spectators at the table, one entry "seat: name" each.
class SpectatorRoll
{
public:
    virtual ~SpectatorRoll() = default;
    virtual void addSpectator(const QString& entry) = 0;
    // False when the entry is not listed.
    virtual bool removeSpectator(const QString& entry) = 0;
};

// The spy list window. It is only shown and hidden, so its entries follow the table whether or
// not it is open.
class SpyListWindow : public QDialog, public SpectatorRoll
{
    Q_OBJECT

public:
    explicit SpyListWindow(QWidget* parent = nullptr);

    void addSpectator(const QString& entry) override;
    bool removeSpectator(const QString& entry) override;
    QStringList entries() const;

    // "Remove From Game" in the list's menu: offered only in the hosting window.
    void setRemoveEnabled(bool enabled);
    QAction* removeItem() const { return remove_; }

    // The entry under the pointer at its last move over the list, -1 over empty space.
    int pointedEntry() const { return pointed_; }
    void onPointerMoved(const QPoint& at);
    void removePointed();

signals:
    void kickRequested(int seat);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QListWidget* list_;
    QAction* remove_;
    int pointed_ = -1;
};

} // namespace quintara::talk
