#include "talk/spylistwindow.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>

namespace quintara::talk {

namespace {

// The texts of this file, under one context for the translators.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(SpyListWindow)
};

} // namespace

SpyListWindow::SpyListWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("spylist"));
    setWindowTitle(Text::tr("Spy List"));
    setFixedSize(162, 168);
    move(579, 88);

    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("listbox_spys"));
    list_->setAccessibleName(Text::tr("Spectators"));
    list_->setGeometry(4, 4, 154, 112);
    list_->setMouseTracking(true);
    list_->viewport()->setMouseTracking(true);
    list_->viewport()->installEventFilter(this);
    list_->setProperty("tag", -1);

    auto* menu = new QMenu(list_);
    menu->setObjectName(QStringLiteral("popup_listbox"));
    remove_ = menu->addAction(Text::tr("Remove From Game"), this, &SpyListWindow::removePointed);
    remove_->setObjectName(QStringLiteral("popup_kickhim"));
    remove_->setEnabled(false);
    list_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list_, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        onPointerMoved(at);
        menu->popup(list_->viewport()->mapToGlobal(at));
    });

    auto* heading = new QLabel(Text::tr("Spy List"), this);
    heading->setGeometry(4, 118, 154, 18);
    heading->setAlignment(Qt::AlignCenter);

    auto* done = new QPushButton(Text::tr("Done"), this);
    done->setObjectName(QStringLiteral("button_done"));
    done->setGeometry(46, 140, 70, 24);
    connect(done, &QPushButton::clicked, this, &QDialog::hide);
}

void SpyListWindow::addSpectator(const QString& entry)
{
    list_->addItem(entry);
}

bool SpyListWindow::removeSpectator(const QString& entry)
{
    const auto found = list_->findItems(entry, Qt::MatchExactly);
    if (found.isEmpty())
        return false;
    delete list_->takeItem(list_->row(found.first()));
    return true;
}

void SpyListWindow::setRemoveEnabled(bool enabled)
{
    remove_->setEnabled(enabled);
}

void SpyListWindow::onPointerMoved(const QPoint& at)
{
    const QListWidgetItem* item = list_->itemAt(at);
    pointed_ = item ? list_->row(item) : -1;
    list_->setProperty("tag", pointed_);
}

void SpyListWindow::removePointed()
{
    if (!remove_->isEnabled() || pointed_ < 0 || pointed_ >= list_->count())
        return;
    const QString text = list_->item(pointed_)->text();
    bool ok = false;
    const int seat = text.left(text.indexOf(QLatin1Char(':'))).toInt(&ok);
    if (ok)
        emit kickRequested(seat);
}

bool SpyListWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == list_->viewport() && event->type() == QEvent::MouseMove)
        onPointerMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
    return QDialog::eventFilter(watched, event);
}

QStringList SpyListWindow::entries() const
{
    QStringList all;
    for (int i = 0; i < list_->count(); ++i)
        all.append(list_->item(i)->text());
    return all;
}

} // namespace quintara::talk
