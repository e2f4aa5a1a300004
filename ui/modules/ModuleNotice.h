#pragma once
// The notice box for a missing companion module: shown without blocking, so
// that loading goes on with its fallback while the player reads it.

#include <QWidget>

#include "ui/modules/CardPictures.h"

namespace quor {

NoticeFn ModuleNotice(QWidget* parent);

} // namespace quor
