#pragma once
// The flags of the interface languages, for the language list of the
// options dialog.

#include <QImage>
#include <QString>
#include <QStringList>

namespace quor::assetgen {

// Flag codes in the language order: "Eng", "Rus", "Deu", "Fra", "Spa",
// "Chi", "Ita", "Cze", "Jap", "Kor".
QStringList FlagCodes();

QImage Flag(const QString& code, int width, int height);
// All ten flags of width x height side by side, in the language order.
QImage FlagStrip(int width, int height);

} // namespace quor::assetgen
