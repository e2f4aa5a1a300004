/*
 * Turns world list lines into list widget items. Each item's picture is 36 by 16 pixels, with the
 * flag at the left and the face at x 19, and its text is the number, nick, place and value.
 * FillWorldList clears the list, then shows either the status alone or one item per line.
 */
#include "ui/online/WorldListItems.h"

#include <QListWidget>
#include <QPainter>

#include "ui/Pictures.h"
#include "ui/online/CountryFlags.h"

namespace quor {

QImage WorldLinePicture(const WorldLine& line) {
    QImage picture(36, 16, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    const QImage flag = CountryFlag(line.country);
    if (!flag.isNull()) p.drawImage(0, 2, flag);
    if (!line.sex.isEmpty()) {
        // Loaded once and kept for the whole run; any sex other than "M" draws the woman's face.
        static const QImage man = OwnImage("png", "FaceMan16"), woman = OwnImage("png", "FaceWoman16");
        p.drawImage(19, 0, line.sex == "M" ? man : woman);
    }
    return picture;
}

QString WorldLineText(const WorldLine& line) {
    QString text = line.number + " " + line.nick;
    if (!line.where.isEmpty()) text += "   " + line.where;
    return text + "   " + line.value;
}

void FillWorldList(QListWidget* list, const std::vector<WorldLine>& lines, const QString& status) {
    list->clear();
    list->setIconSize(QSize(36, 16));
    if (!status.isEmpty()) {
        list->addItem(status);
        return;
    }
    for (const WorldLine& line : lines) {
        auto* item = new QListWidgetItem(WorldLineText(line));
        // A line with neither a country nor a sex gets no icon; the country string is stored in
        // the item's user role either way.
        if (!line.country.empty() || !line.sex.isEmpty())
            item->setIcon(QPixmap::fromImage(WorldLinePicture(line)));
        item->setData(Qt::UserRole, QString::fromStdString(line.country));
        list->addItem(item);
    }
}

} // namespace quor
