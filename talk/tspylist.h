#pragma once

#include <QDialog>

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
class Tspylist : public QDialog, public SpectatorRoll
{
    Q_OBJECT

public:
    explicit Tspylist(QWidget* parent = nullptr);

    void addSpectator(const QString& entry) override;
    bool removeSpectator(const QString& entry) override;
    QStringList entries() const;

private:
    QListWidget* list_;
};

} // namespace quintara::talk
