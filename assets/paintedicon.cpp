#include "assets/paintedicon.h"

#include <QIconEngine>
#include <QPainter>

namespace quintara::assets {

namespace {

class PaintedIconEngine : public QIconEngine
{
public:
    PaintedIconEngine(QSize logical, std::function<QPixmap(qreal)> paint)
        : logical_(logical), paint_(std::move(paint))
    {
    }

    // `size` is in device pixels; the picture keeps its proportions inside it.
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        if (size.isEmpty() || logical_.isEmpty())
            return {};
        const qreal ratio =
            qMin(qreal(size.width()) / logical_.width(), qreal(size.height()) / logical_.height());
        QPixmap picture = paint_(ratio);
        picture.setDevicePixelRatio(1.0);
        if (mode != QIcon::Disabled)
            return picture;
        QPixmap faded(picture.size());
        faded.fill(Qt::transparent);
        QPainter painter(&faded);
        painter.setOpacity(0.4);
        painter.drawPixmap(0, 0, picture);
        return faded;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
        QPixmap picture = pixmap(rect.size() * dpr, mode, state);
        picture.setDevicePixelRatio(dpr);
        const QSizeF shown = picture.deviceIndependentSize();
        painter->drawPixmap(QPointF(rect.x() + (rect.width() - shown.width()) / 2,
                                    rect.y() + (rect.height() - shown.height()) / 2),
                            picture);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override
    {
        return logical_.scaled(size, Qt::KeepAspectRatio);
    }

    QIconEngine* clone() const override { return new PaintedIconEngine(logical_, paint_); }

private:
    QSize logical_;
    std::function<QPixmap(qreal)> paint_;
};

} // namespace

QIcon paintedIcon(QSize logical, std::function<QPixmap(qreal devicePixelRatio)> paint)
{
    return QIcon(new PaintedIconEngine(logical, std::move(paint)));
}

} // namespace quintara::assets
