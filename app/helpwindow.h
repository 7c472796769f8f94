#pragma once

// The help window: fixed pages of our own text chosen from a side panel, with a credits block.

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

    // The page box in front.
    QTextBrowser* currentPage() const;

signals:
    void aboutRequested();

private:
    QLabel* caption_;
    QStackedWidget* pages_;
    QList<QTextBrowser*> pageTexts_; // memo1, memo2, ... in the order of their numbers
};

} // namespace quintara::app
