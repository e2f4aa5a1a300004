#pragma once
// Closes every modal window that opens (the tricks window at the end of a
// deal, the results) with its Ok, and remembers the kinds that opened.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QStringList>
#include <QTimer>

namespace quor::testing {

struct ModalCloser {
    QTimer poll;
    QStringList opened;
    QStringList texts; // the labels of each window closed, joined by " / "
    int Closed() const { return int(opened.size()); }
    ModalCloser() {
        QObject::connect(&poll, &QTimer::timeout, [this] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                opened << d->metaObject()->className();
                QStringList labels;
                for (const QLabel* label : d->findChildren<QLabel*>())
                    if (!label->text().isEmpty()) labels << label->text();
                texts << labels.join(" / ");
                d->accept();
            }
        });
        poll.start(20);
    }
};

} // namespace quor::testing
