#pragma once

// The help window's pages: our own rich text, one page per button of its side panel, with the
// pictures some of them show (drawn hands, the replacement marker, a square whose time is up).

#include <QImage>
#include <QList>
#include <QString>
#include <array>

namespace quintara::app {

struct HelpPicture
{
    // The name the page's text refers to in <img src="...">.
    QString name;
    QImage image;
};

struct HelpPage
{
    // The number of the page box, carried by its button as its tag.
    int tag;
    // The button's caption, which the window also shows above the page.
    QString button;
    // The text and its pictures, made when the page is first shown: drawing the hands takes a
    // while, and most games never open the help.
    QString (*html)();
    QList<HelpPicture> (*pictures)();
};

// In the order of the buttons from top to bottom; tags 1 to the number of pages, each once.
QList<HelpPage> helpPages();

// One row of the Scoring page: a hand, its points and the five cards drawn beside them.
struct ScoringExample
{
    int category;
    QString name;
    std::array<int, 5> cards;
};
// Best hand first.
QList<ScoringExample> scoringExamples();

} // namespace quintara::app
