#include "talk/tspylist.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace quintara::talk {

Tspylist::Tspylist(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("spylist"));
    setWindowTitle(QStringLiteral("Quintara - Spys"));
    setFixedSize(162, 168);
    move(579, 88);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("listbox_spys"));
    list_->setGeometry(4, 4, 154, 112);

    auto* heading = new QLabel(QStringLiteral("Spy List"), this);
    heading->setGeometry(4, 118, 154, 18);
    heading->setAlignment(Qt::AlignCenter);

    auto* done = new QPushButton(QStringLiteral("Done"), this);
    done->setObjectName(QStringLiteral("button_done"));
    done->setGeometry(46, 140, 70, 24);
    connect(done, &QPushButton::clicked, this, &QDialog::hide);
}

void Tspylist::addSpectator(const QString& entry)
{
    list_->addItem(entry);
}

bool Tspylist::removeSpectator(const QString& entry)
{
    const auto found = list_->findItems(entry, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    delete list_->takeItem(list_->row(found.first()));
    return true;
}

QStringList Tspylist::entries() const
{
    QStringList all;
    for (int i = 0; i < list_->count(); ++i)
        all.append(list_->item(i)->text());
    return all;
}

} // namespace quintara::talk
