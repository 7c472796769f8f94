#include "client/scaledpanel.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QEvent>
#include <QLayout>
#include <QLineEdit>
#include <cmath>

namespace quintara::client {

namespace {

// What a piece looked like at design size, kept on the piece itself so it goes with it.
constexpr const char* kDesignGeometry = "quintaraDesignGeometry";
constexpr const char* kDesignPixels = "quintaraDesignPixels";
constexpr const char* kDesignPoints = "quintaraDesignPoints";
constexpr const char* kDesignIcon = "quintaraDesignIcon";

// Scales come in steps of 1/64: fine enough to fill the window, coarse enough that dragging
// its edge does not paint every picture at a new size for every pixel.
constexpr qreal kScaleSteps = 64.0;

// Widgets that arrange their own insides (the chat view's scroll bars, a line edit's parts)
// are scaled as a whole; plain containers have their children scaled too.
bool arrangesItsOwnInside(const QWidget* widget)
{
    return widget->layout() || qobject_cast<const QAbstractScrollArea*>(widget) ||
           qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) ||
           qobject_cast<const QAbstractSpinBox*>(widget) || qobject_cast<const QComboBox*>(widget);
}

void rememberDesign(QWidget* piece)
{
    piece->setProperty(kDesignGeometry, piece->geometry());
    // A text view keeps the size its reader chose and shows more lines as it grows.
    if (!qobject_cast<const QAbstractScrollArea*>(piece)) {
        const QFont font = piece->font();
        if (font.pixelSize() > 0)
            piece->setProperty(kDesignPixels, font.pixelSize());
        else if (font.pointSizeF() > 0)
            piece->setProperty(kDesignPoints, font.pointSizeF());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(piece))
        piece->setProperty(kDesignIcon, button->iconSize());
}

} // namespace

ScaledPanel::ScaledPanel(QSize designSize, QMargins margins, QWidget* parent)
    : QWidget(parent), designSize_(designSize), margins_(margins)
{
    setGeometry(QRect(QPoint(margins.left(), margins.top()), designSize));
    if (parent)
        parent->installEventFilter(this);
}

qreal ScaledPanel::scaleFor(QSize available) const
{
    const qreal across =
        qreal(available.width() - margins_.left() - margins_.right()) / designSize_.width();
    const qreal down =
        qreal(available.height() - margins_.top() - margins_.bottom()) / designSize_.height();
    const qreal fit = std::floor(qMin(across, down) * kScaleSteps) / kScaleSteps;
    return qMax(kSmallestScale, fit);
}

QRect ScaledPanel::geometryFor(QSize available) const
{
    const qreal s = scaleFor(available);
    const QSize size(qRound(designSize_.width() * s), qRound(designSize_.height() * s));
    const int roomAcross = available.width() - margins_.left() - margins_.right();
    const int roomDown = available.height() - margins_.top() - margins_.bottom();
    return {QPoint(margins_.left() + qMax(0, (roomAcross - size.width()) / 2),
                   margins_.top() + qMax(0, (roomDown - size.height()) / 2)),
            size};
}

QRect ScaledPanel::scaled(const QRect& design, qreal scale)
{
    if (scale == 1.0)
        return design;
    return {qRound(design.x() * scale), qRound(design.y() * scale), qRound(design.width() * scale),
            qRound(design.height() * scale)};
}

void ScaledPanel::place(QWidget* piece, const QRect& design)
{
    piece->setProperty(kDesignGeometry, design);
    piece->setGeometry(scaled(design, scaleOf(piece->parentWidget())));
}

qreal ScaledPanel::scaleOf(const QWidget* widget)
{
    for (const QWidget* w = widget; w && !w->isWindow(); w = w->parentWidget())
        if (const auto* panel = qobject_cast<const ScaledPanel*>(w))
            return panel->scale();
    return 1.0;
}

bool ScaledPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::Resize)
        fitParent();
    return QWidget::eventFilter(watched, event);
}

void ScaledPanel::fitParent()
{
    const QSize available = parentWidget()->size();
    setGeometry(geometryFor(available));
    setScale(scaleFor(available));
}

void ScaledPanel::setScale(qreal scale)
{
    if (scale == scale_)
        return;
    scale_ = scale;
    scaleChildren(this);
    update();
    emit scaleChanged(scale_);
}

void ScaledPanel::scaleChildren(QWidget* parent)
{
    for (QObject* child : parent->children()) {
        auto* piece = qobject_cast<QWidget*>(child);
        if (!piece || piece->isWindow())
            continue;
        scalePiece(piece);
        if (!arrangesItsOwnInside(piece))
            scaleChildren(piece);
    }
}

void ScaledPanel::scalePiece(QWidget* piece) const
{
    if (!piece->property(kDesignGeometry).isValid())
        rememberDesign(piece); // untouched so far: it stands where it was designed
    piece->setGeometry(scaled(piece->property(kDesignGeometry).toRect(), scale_));

    const QVariant pixels = piece->property(kDesignPixels);
    const QVariant points = piece->property(kDesignPoints);
    if (pixels.isValid() || points.isValid()) {
        QFont font = piece->font();
        if (pixels.isValid())
            font.setPixelSize(qMax(1, qRound(pixels.toInt() * scale_)));
        else
            font.setPointSizeF(points.toReal() * scale_);
        if (font != piece->font())
            piece->setFont(font);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(piece)) {
        const QSize icon = piece->property(kDesignIcon).toSize();
        if (icon.isValid())
            button->setIconSize(icon * scale_);
    }
}

} // namespace quintara::client
