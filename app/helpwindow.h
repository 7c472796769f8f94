#pragma once

// The help window: fixed pages of our own text chosen from a side panel, with a credits block.

#include "app/helppages.h"

#include <QDate>
#include <QDialog>

class QLabel;
class QStackedWidget;
class QTextBrowser;

namespace quintara::app {

class HelpWindow : public QDialog
{
    Q_OBJECT

public:
    // `today` gives the credits' year.
    explicit HelpWindow(QWidget* parent, QDate today = QDate::currentDate());

    // Brings page box `tag` (one per page, from 1) to the front under `caption`; other tags
    // change nothing.
    void showPage(int tag, const QString& caption);
    void onAboutClicked() { emit aboutRequested(); }
    void onDoneClicked() { hide(); }

    // The page box in front, made now if it was not yet.
    QTextBrowser* currentPage();

signals:
    void aboutRequested();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Page box `tag`, made at its first showing.
    QTextBrowser* pageText(int tag);

    QLabel* caption_;
    QStackedWidget* stack_;
    QList<HelpPage> pages_;
    int currentTag_ = 1;
    QList<QTextBrowser*> pageTexts_; // memo1, memo2, ... by number; null until first shown
};

} // namespace quintara::app
