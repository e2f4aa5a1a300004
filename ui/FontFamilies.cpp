/*
 * Chooses the font family for a text. NeededScripts lists the writing systems from the language
 * index and whether player names appear. Covers accepts a family only if it has all of them.
 * CoveringFamily tests the face that is really drawn for the chosen name first, then a fixed list
 * of fallbacks.
 */
#include "ui/FontFamilies.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QList>
#include <QStringList>
#include <vector>

namespace quor {
namespace {

std::vector<QFontDatabase::WritingSystem> NeededScripts(int language, bool showsNames) {
    std::vector<QFontDatabase::WritingSystem> needed{QFontDatabase::Latin};
    // Language index 1, or any text showing names, needs Cyrillic; 5, 8 and 9 add Chinese,
    // Japanese and Korean.
    if (language == 1 || showsNames) needed.push_back(QFontDatabase::Cyrillic);
    if (language == 5) needed.push_back(QFontDatabase::SimplifiedChinese);
    if (language == 8) needed.push_back(QFontDatabase::Japanese);
    if (language == 9) needed.push_back(QFontDatabase::Korean);
    return needed;
}

bool Covers(const QString& family, const std::vector<QFontDatabase::WritingSystem>& needed) {
    const QList<QFontDatabase::WritingSystem> has = QFontDatabase::writingSystems(family);
    for (QFontDatabase::WritingSystem w : needed)
        if (!has.contains(w)) return false;
    return true;
}

} // namespace

QString CoveringFamily(const QString& chosen, int language, bool showsNames, bool monospace) {
    // The name asked for may be an alias (fontconfig answers "Comic Sans MS"
    // with another face): judge the face that is really drawn.
    QFont asked(chosen);
    if (monospace) asked.setStyleHint(QFont::Monospace);
    const QString drawn = QFontInfo(asked).family();
    const std::vector<QFontDatabase::WritingSystem> needed = NeededScripts(language, showsNames);
    if (Covers(drawn, needed)) return drawn;
    const bool eastAsian = language == 5 || language == 8 || language == 9;
    // Chinese, Japanese and Korean try CJK faces; all other languages try common
    // Latin-and-Cyrillic faces, using the mono faces when monospace is asked.
    const QStringList candidates =
        eastAsian
            ? QStringList{monospace ? "WenQuanYi Micro Hei Mono" : "WenQuanYi Micro Hei", "Noto Sans CJK SC"}
        : monospace ? QStringList{"DejaVu Sans Mono", "Liberation Mono"}
                    : QStringList{"DejaVu Sans", "Liberation Sans"};
    for (const QString& family : candidates)
        if (Covers(family, needed)) return family;
    // If no candidate covers the scripts, the face really drawn is kept.
    return drawn;
}

QFont CoveringFont(const QString& chosen, int language, bool showsNames, bool monospace) {
    QFont font(CoveringFamily(chosen, language, showsNames, monospace));
    // Set again, because the family name alone does not carry the hint.
    if (monospace) font.setStyleHint(QFont::Monospace);
    return font;
}

} // namespace quor
