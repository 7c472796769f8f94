/*
 * Picture widgets for the table and the focus frame they share. PictureBox holds a source function
 * and the pixmap it last painted, and repaints that pixmap only when the pixel ratio or the
 * table's look changes; CardImage turns card codes into such sources. PictureButton instead asks
 * its source for a fresh pixmap on each paint, chosen by button state. Building any PictureBox
 * installs a process-wide accessibility factory once, giving boxes a role and a press action that
 * follow isPressable().
 */
#include "client/picturewidgets.h"

#include "assets/badges.h"
#include "client/scaledpanel.h"
#include "client/tablelookview.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace quintara::client {

namespace {

bool isPressKey(int key)
{
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// A picture reads as a graphic; a pressable one as a button that a screen reader can press.
class PictureAccessible : public QAccessibleWidget
{
public:
    explicit PictureAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return box()->isPressable() ? QAccessible::Button : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        // An empty quiet description falls back to the base widget's text, so only a description
        // that has been set replaces it.
        if (t == QAccessible::Description && !box()->quietDescription().isEmpty())
            return box()->quietDescription();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (box()->isPressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override
    {
        // Pressability is checked again here because a reader may ask for the action after the box
        // stopped being pressable.
        if (name == pressAction() && box()->isPressable())
            box()->press();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* pictureAccessible(const QString& className, QObject* object)
{
    // Qt asks with the object's class name; returning null for other classes leaves them to the
    // default interfaces.
    if (className != QLatin1String("quintara::client::PictureBox"))
        return nullptr;
    auto* box = qobject_cast<PictureBox*>(object);
    return box ? new PictureAccessible(box) : nullptr;
}

void installAccessibleFactory()
{
    // The function-local static runs the install once, however many boxes are built, so the
    // factory is not added again for each one.
    static const bool installed = [] {
        QAccessible::installFactory(pictureAccessible);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void paintFocusFrame(QPainter& painter, const QRectF& area, qreal scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    // Both strokes use the same inset rectangle: a wide dark outline under a narrow yellow one, so
    // the frame shows on light and dark pictures alike. The inset, radius and pen widths all grow
    // with the table's scale.
    const qreal radius = 6 * scale;
    painter.setPen(QPen(QColor(20, 20, 20, 200), 4.5 * scale));
    painter.drawRoundedRect(area.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale), radius,
                            radius);
    painter.setPen(QPen(QColor(255, 214, 64), 2.5 * scale));
    painter.drawRoundedRect(area.adjusted(2 * scale, 2 * scale, -2 * scale, -2 * scale), radius,
                            radius);
    painter.restore();
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    installAccessibleFactory();
}

void PictureBox::setSource(Source source)
{
    if (!source) {
        clearPicture();
        return;
    }
    // The wrapper ignores the look, so a change of look still makes paintEvent call it again, only
    // to get the same picture.
    setLookSource(
        [source = std::move(source)](qreal dpr, const assets::TableLook&) { return source(dpr); });
}

void PictureBox::setLookSource(LookSource source)
{
    source_ = std::move(source);
    shown_ = QPixmap();
    update();
}

void PictureBox::clearPicture()
{
    if (!source_)
        return;
    source_ = nullptr;
    shown_ = QPixmap();
    update();
}

void PictureBox::paintEvent(QPaintEvent*)
{
    const qreal scale = ScaledPanel::scaleOf(this);
    QPainter p(this);
    if (source_) {
        // Painted for this scale and screen, and kept: a large table's pictures may not all fit
        // the shared pixmap cache, and repainting them on every update would cost.
        const qreal ratio = devicePixelRatioF() * scale;
        const assets::TableLook look = lookOf(this);
        // The cache is keyed on both ratio and look. Example: at device ratio 2 and table scale
        // 0.75, the source paints at 1.5, and later paints with that same ratio and look reuse
        // shown_.
        if (shown_.isNull() || shownRatio_ != ratio || !(shownLook_ == look)) {
            shown_ = source_(ratio, look);
            shownRatio_ = ratio;
            shownLook_ = look;
        }
        if (scale == 1.0) {
            p.drawPixmap(0, 0, shown_);
        } else {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // The target is the pixmap's device-independent size times the scale, and the whole
            // pixmap is drawn into it with smoothing.
            p.drawPixmap(QRectF(QPointF(0, 0), shown_.deviceIndependentSize() * scale), shown_,
                         QRectF(shown_.rect()));
        }
    }
    if (pressable_ && hasFocus())
        paintFocusFrame(p, QRectF(rect()), scale);
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    // Only a left press arms a click; a press with any other button disarms it.
    pressed_ = event->button() == Qt::LeftButton;
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    // A release outside the box cancels the click, as on a button; the armed flag is cleared
    // either way.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        emit clicked();
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    // Auto-repeat is skipped so a held key gives one click. Any other key goes to QWidget, which
    // ignores it, letting it reach the parent.
    if (pressable_ && isPressKey(event->key()) && !event->isAutoRepeat()) {
        emit clicked();
        return;
    }
    QWidget::keyPressEvent(event);
}

CardImage::CardImage(assets::CardSize size, QWidget* parent) : PictureBox(parent), size_(size)
{
    resize(size == assets::CardSize::Big ? assets::kBigCardSize : assets::kSmallCardSize);
}

void CardImage::setCard(int code)
{
    if (code == card_)
        return;
    card_ = code;
    if (code == kNoPicture) {
        clearPicture();
        return;
    }
    if (code == kTimeUpMark) {
        setSource(assets::timeUpMark);
        return;
    }
    // The code and size are captured by value, so the source paints that card at whatever ratio
    // and look paintEvent passes.
    setLookSource([code, size = size_](qreal dpr, const assets::TableLook& look) {
        return assets::card(code, size, dpr, look);
    });
}

PictureButton::PictureButton(Source source, QWidget* parent)
    : QAbstractButton(parent), source_(std::move(source))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAttribute(Qt::WA_Hover); // repaint when the pointer comes and goes
    setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click does not pull the focus away from the chat entry.
    setFocusPolicy(Qt::TabFocus);
}

void PictureButton::paintEvent(QPaintEvent*)
{
    const auto state = isDown()       ? assets::ButtonState::Pressed
                       : underMouse() ? assets::ButtonState::Hover
                                      : assets::ButtonState::Normal;
    const qreal scale = ScaledPanel::scaleOf(this);
    // No cache here: the state changes as the pointer comes and goes, so each paint asks for a
    // fresh picture.
    const QPixmap picture = source_(state, devicePixelRatioF() * scale);
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform, scale != 1.0);
    p.drawPixmap(QRectF(QPointF(0, 0), picture.deviceIndependentSize() * scale), picture,
                 QRectF(picture.rect()));
    if (hasFocus())
        paintFocusFrame(p, QRectF(rect()), scale);
}

void PictureButton::keyPressEvent(QKeyEvent* event)
{
    // Space presses on release, as any button does; Enter and Return press at once. Arrow keys
    // are left to the window (the options dialog steps its rounds with Up and Down).
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // The event is consumed even on auto-repeat, so a held Return neither clicks again nor
        // reaches the parent.
        if (!event->isAutoRepeat())
            click();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        // Ignored arrow keys propagate to the parent instead of going through the button's own
        // arrow handling.
        event->ignore();
        return;
    default:
        QAbstractButton::keyPressEvent(event);
    }
}

} // namespace quintara::client
