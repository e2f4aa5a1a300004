#pragma once
// World list lines as list items: number, flag and face as the item's
// picture, then nick, place and value.

#include <QImage>
#include <QString>
#include <vector>

#include "ui/online/WorldLines.h"

class QListWidget;

namespace quor {

// Flag (when the country names one) and face (when the sex is given) side by side.
QImage WorldLinePicture(const WorldLine& line);
QString WorldLineText(const WorldLine& line);
// The lines, or `status` alone when it is not empty.
void FillWorldList(QListWidget* list, const std::vector<WorldLine>& lines, const QString& status);

} // namespace quor
