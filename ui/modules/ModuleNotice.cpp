/*
 * Builds a notice callback that shows each text in its own non-modal box, deleted on close,
 * parented to `parent` only while that widget still exists.
 */
#include "ui/modules/ModuleNotice.h"

#include <QMessageBox>
#include <QPointer>

namespace quor {

NoticeFn ModuleNotice(QWidget* parent) {
    QPointer<QWidget> owner(parent);
    return [owner](const QString& text) {
        auto* box = new QMessageBox(QMessageBox::Information, "Quor", text, QMessageBox::Ok, owner);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    };
}

} // namespace quor
