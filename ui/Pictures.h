#pragma once
// The program's own pictures, compiled in as Qt resources ":/own/<type>/<Name>".

#include <QImage>
#include <QString>

#include "core/Cards.h"

namespace quor {

// A null image when the program does not carry the picture.
QImage OwnImage(const QString& type, const QString& name);
// The resource name of a card face of the classic deck: "Ch02" .. "Pi5A"; "B" for the larger set.
QString FaceName(CardCode card, bool large);

} // namespace quor
