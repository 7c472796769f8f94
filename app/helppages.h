#pragma once

// The help window's pages: our own rich text, one page per button of its side panel.

#include <QList>
#include <QString>

namespace quintara::app {

struct HelpPage
{
    // The number of the page box, carried by its button as its tag.
    int tag;
    // The button's caption, which the window also shows above the page.
    QString button;
    QString html;
};

// In the order of the buttons from top to bottom; tags 1 to the number of pages, each once.
QList<HelpPage> helpPages();

} // namespace quintara::app
