#include "client/messageboxes.h"

namespace quintara::client {

QMessageBox* MessageBoxes::makeBox(const QString& text, QMessageBox::Icon icon)
{
    auto* box = new QMessageBox(icon, QStringLiteral("Quintara"), text, QMessageBox::Ok, owner_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    return box;
}

void MessageBoxes::showError(const QString& text)
{
    if (error_)
        return;
    error_ = makeBox(text, QMessageBox::Warning);
    error_->open();
}

void MessageBoxes::showNotice(const QString& text, std::function<void()> done)
{
    QMessageBox* box = makeBox(text, QMessageBox::Information);
    QObject::connect(box, &QMessageBox::finished, box, [done = std::move(done)] {
        if (done)
            done();
    });
    box->open();
}

} // namespace quintara::client
