#include "client/labels.h"

#include <QLabel>

namespace quintara::client {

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
    return label;
}

} // namespace quintara::client
