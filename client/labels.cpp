#include "client/labels.h"

#include "assets/palette.h"
#include "client/tablelookview.h"
#include "rules/cards.h"

#include <QCoreApplication>
#include <QLabel>

namespace quintara::client {

namespace {

struct Spoken
{
    Q_DECLARE_TR_FUNCTIONS(SpokenCard)
};

} // namespace

QLabel* plainLabel(QWidget* parent, const QString& name, const QRect& geometry, int pixels,
                   const QColor& colour, Qt::Alignment align, bool bold)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(geometry);
    label->setAlignment(align);
    QFont f = label->font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    label->setFont(f);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, colour);
    label->setPalette(p);
    // Texts written on the felt in one of its colours follow the table's look.
    namespace palette = assets::palette;
    if (colour == palette::color(palette::kFeltText))
        setFeltInk(label, FeltInk::Text);
    else if (colour == palette::color(palette::kHighlightText))
        setFeltInk(label, FeltInk::Highlight);
    else if (colour == palette::color(palette::kScoreText))
        setFeltInk(label, FeltInk::Score);
    return label;
}

QString spokenCard(int code)
{
    if (!isCard(code))
        return Spoken::tr("no card");
    // Ranks from the two up and suits in the deck's order, each as a screen reader says it.
    static const char* const ranks[] = {
        QT_TRANSLATE_NOOP("SpokenCard", "two"),   QT_TRANSLATE_NOOP("SpokenCard", "three"),
        QT_TRANSLATE_NOOP("SpokenCard", "four"),  QT_TRANSLATE_NOOP("SpokenCard", "five"),
        QT_TRANSLATE_NOOP("SpokenCard", "six"),   QT_TRANSLATE_NOOP("SpokenCard", "seven"),
        QT_TRANSLATE_NOOP("SpokenCard", "eight"), QT_TRANSLATE_NOOP("SpokenCard", "nine"),
        QT_TRANSLATE_NOOP("SpokenCard", "ten"),   QT_TRANSLATE_NOOP("SpokenCard", "jack"),
        QT_TRANSLATE_NOOP("SpokenCard", "queen"), QT_TRANSLATE_NOOP("SpokenCard", "king"),
        QT_TRANSLATE_NOOP("SpokenCard", "ace")};
    static const char* const suits[] = {
        QT_TRANSLATE_NOOP("SpokenCard", "clubs"), QT_TRANSLATE_NOOP("SpokenCard", "diamonds"),
        QT_TRANSLATE_NOOP("SpokenCard", "hearts"), QT_TRANSLATE_NOOP("SpokenCard", "spades")};
    //: A card: its rank (%1) and its suit (%2), "queen of hearts"
    return Spoken::tr("%1 of %2")
        .arg(Spoken::tr(ranks[rankOf(code)]), Spoken::tr(suits[suitNumber(code) - 1]));
}

} // namespace quintara::client
