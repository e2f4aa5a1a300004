#pragma once
// One face per text: when the chosen font lacks a script the text needs
// (Cyrillic in the usual comic faces, the Chinese, Japanese and Korean
// characters), the whole text takes a face that has it, instead of the
// toolkit borrowing the missing letters from another face word by word.

#include <QFont>
#include <QString>

namespace quor {

// The scripts a text needs: those of the interface language, plus Cyrillic
// where it shows player names (the rosters hold Cyrillic names in any language).
QString CoveringFamily(const QString& chosen, int language, bool showsNames, bool monospace = false);
QFont CoveringFont(const QString& chosen, int language, bool showsNames, bool monospace = false);

} // namespace quor
