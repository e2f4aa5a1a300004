#pragma once
// The caption pictures of the main menu, one per picture language code:
// the game's name ("Cap"), the roster heading of the local club ("Elite")
// and of the network club ("Net__").

#include <QImage>
#include <QString>
#include <QStringList>

namespace quor::assetgen {

// "Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze".
QStringList PictureLanguageCodes();

QImage GameNameCaption(const QString& code);    // 400 x 70
QImage LocalClubHeading(const QString& code);   // 350 x 40
QImage NetworkClubHeading(const QString& code); // 350 x 40

} // namespace quor::assetgen
