/*
 * Keeps the player's chosen table look as a property on a window and recolours widgets from it.
 * applyLook stores the look on the window, then recolours the window and each of its descendants.
 * lookOf finds the look by walking up the parent chain. useFelt and setFeltInk mark single widgets
 * with properties that colour() reads, and colour them at once with the look found above them.
 */
#include "client/tablelookview.h"

#include "assets/felt.h"

#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace quintara::client {

namespace {

// colour() reads kFelt and kInk back on every applyLook, so a marked widget keeps its role each
// time the look changes.
constexpr const char* kLook = "quintaraLook";
constexpr const char* kFelt = "quintaraFelt";
constexpr const char* kInk = "quintaraInk";

QColor inkColour(FeltInk ink, const assets::TableLook& look)
{
    switch (ink) {
    case FeltInk::Text:
        return assets::feltTextColour(look);
    case FeltInk::Highlight:
        return assets::highlightTextColour(look);
    case FeltInk::Score:
        return assets::scoreTextColour(look);
    }
    // Reached only when ink is none of the three enumerators; the plain text colour is used then.
    return assets::feltTextColour(look);
}

void colour(QWidget* widget, const assets::TableLook& look)
{
    const QVariant ink = widget->property(kInk);
    if (ink.isValid()) {
        QPalette p = widget->palette();
        p.setColor(QPalette::WindowText, inkColour(FeltInk(ink.toInt()), look));
        widget->setPalette(p);
    }
    // Felt is applied after ink, so a widget marked both ways ends with the felt text colour as
    // its WindowText.
    if (widget->property(kFelt).toBool()) {
        QPalette p = widget->palette();
        p.setBrush(QPalette::Window, QBrush(assets::feltTile(widget->devicePixelRatioF(), look)));
        p.setColor(QPalette::WindowText, assets::feltTextColour(look));
        widget->setPalette(p);
    }
}

} // namespace

assets::TableLook lookOf(const QWidget* widget)
{
    // The nearest widget carrying the property wins, starting with widget itself and going up
    // through its parents.
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant look = w->property(kLook);
        if (look.isValid())
            return look.value<assets::TableLook>();
    }
    return {};
}

void applyLook(QWidget* window, const assets::TableLook& look)
{
    window->setProperty(kLook, QVariant::fromValue(look));
    colour(window, look);
    // findChildren searches recursively, so nested widgets and child windows parented to this
    // window are coloured too.
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        colour(widget, look);
        widget->update();
    }
    window->update();
}

void useFelt(QWidget* window)
{
    window->setProperty(kFelt, true);
    window->setAutoFillBackground(true);
    colour(window, lookOf(window));
}

void setFeltInk(QWidget* label, FeltInk ink)
{
    label->setProperty(kInk, int(ink));
    colour(label, lookOf(label));
}

} // namespace quintara::client
