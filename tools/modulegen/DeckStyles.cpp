/*
 * Builds, on the first call to LookOf, a table that maps each (module, prefix) pair to a deck
 * look, and answers every later lookup from it. An entry either names an SVG deck folder or holds
 * a PaintedStyle. The Style helper builds each PaintedStyle from shared grounds, four-suit ink
 * palettes, an index font family, and pip and court choices. The table is a function-local static,
 * so it is built once and only read after that. A pair that is not in the table gets a plain white
 * painted style with classic inks.
 */
#include "tools/modulegen/DeckStyles.h"

#include "tools/assetgen/Paint.h"

#include <QDir>
#include <map>

namespace quor::modulegen {

namespace {

using assetgen::kCondensedFamily;
using assetgen::kDecorFamily;
using assetgen::kSansFamily;
using assetgen::kSerifFamily;

// Ground colours shared by the painted styles; each one is a near-white tint.
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kIvory(0xFF, 0xF8, 0xE6);
const QColor kPaper(0xF6, 0xF1, 0xE2);
const QColor kIce(0xF2, 0xF7, 0xFF);
const QColor kMint(0xF1, 0xFB, 0xF2);
const QColor kRose(0xFF, 0xF3, 0xF3);

// Ink palettes follow PaintedStyle::inks order: hearts, diamonds, clubs, spades. kClassic and
// kSoviet give both red suits one ink and both black suits another, while kFourColour gives every
// suit its own ink.
const std::array<QColor, 4> kClassic = {QColor(0xD0, 0x10, 0x18), QColor(0xD0, 0x10, 0x18),
                                        QColor(0x10, 0x10, 0x14), QColor(0x10, 0x10, 0x14)};
const std::array<QColor, 4> kFourColour = {QColor(0xD0, 0x10, 0x18), QColor(0x15, 0x55, 0xD0),
                                           QColor(0x10, 0x80, 0x28), QColor(0x10, 0x10, 0x14)};
const std::array<QColor, 4> kAntique = {QColor(0xA8, 0x22, 0x1C), QColor(0xB8, 0x5A, 0x10),
                                        QColor(0x2C, 0x4A, 0x22), QColor(0x2A, 0x22, 0x3A)};
const std::array<QColor, 4> kNavy = {QColor(0xC8, 0x1E, 0x3C), QColor(0xE0, 0x60, 0x10),
                                     QColor(0x12, 0x3A, 0x80), QColor(0x1C, 0x1C, 0x50)};
const std::array<QColor, 4> kJewel = {QColor(0xB0, 0x10, 0x60), QColor(0x8A, 0x20, 0xB0),
                                      QColor(0x0A, 0x70, 0x70), QColor(0x20, 0x28, 0x40)};
const std::array<QColor, 4> kSoviet = {QColor(0xCC, 0x00, 0x00), QColor(0xCC, 0x00, 0x00),
                                       QColor(0x30, 0x30, 0x30), QColor(0x30, 0x30, 0x30)};
const std::array<QColor, 4> kSea = {QColor(0xD8, 0x30, 0x40), QColor(0xF0, 0x80, 0x20),
                                    QColor(0x10, 0x60, 0x90), QColor(0x0A, 0x28, 0x50)};
const std::array<QColor, 4> kForest = {QColor(0xB8, 0x28, 0x20), QColor(0xC8, 0x8A, 0x10),
                                       QColor(0x2E, 0x6A, 0x2A), QColor(0x3A, 0x2A, 0x1A)};

// Fills a PaintedStyle one field at a time: family goes to indexFamily, hue to courtHue and frame
// to innerFrame. bold defaults to true, so only the a-module Fra and the c-module Mus, which pass
// false, get non-bold corner indices.
PaintedStyle Style(QColor ground, QColor border, std::array<QColor, 4> inks, const char* family,
                   PipStyle pips, CourtStyle courts, int hue, QColor accent, bool frame, bool bold = true) {
    PaintedStyle s;
    s.ground = ground;
    s.border = border;
    s.inks = inks;
    s.indexFamily = family;
    s.indexBold = bold;
    s.pips = pips;
    s.courts = courts;
    s.courtHue = hue;
    s.accent = accent;
    s.innerFrame = frame;
    return s;
}

// std::map needs a strict weak ordering; std::tie compares module first, then prefix. The same
// prefix in two modules (Fra in a and in c) therefore makes two separate entries.
struct Key {
    QString module, prefix;
    bool operator<(const Key& o) const { return std::tie(module, prefix) < std::tie(o.module, o.prefix); }
};

// Both lambdas go through operator[], which default-constructs a DeckLook the first time a key is
// used. svg sets only svgFolder and paint sets only painted. An SVG entry therefore keeps a
// default PaintedStyle, with invalid QColors and an empty index family.
std::map<Key, DeckLook> BuildLooks() {
    std::map<Key, DeckLook> looks;
    auto svg = [&](const char* module, const char* prefix, const char* folder) {
        looks[{module, prefix}].svgFolder = folder;
    };
    auto paint = [&](const char* module, const char* prefix, PaintedStyle s) {
        looks[{module, prefix}].painted = s;
    };
    // The three module names; every entry below is keyed by one of them.
    const char* a = "JexCards06A.dll";
    const char* b = "JexCards06B.dll";
    const char* c = "JexCards06C.dll";
    // Border colour shared by most white-ground designs; LookOf's fallback repeats the same RGB.
    const QColor dark(0x30, 0x30, 0x38);

    // Only the folder name is stored here; it is relative to SvgDeckRoot. Every SVG deck is in
    // module a except Bel (b) and BIt (c).
    svg(a, "Anc", "svg-ancient-egyptians");
    svg(a, "Cel", "svg-nicu-ornamental");
    svg(a, "Eng", "svg-standard");
    svg(a, "Old", "svg-penguins");
    svg(a, "Roy", "svg-jolly-royal");
    svg(a, "Sha", "svg-oxygen-air");
    svg(a, "Lon", "svg-oxygen-white");
    svg(a, "Me2", "svg-nicu-white");
    svg(a, "Doo", "svg-konqi-modern");
    svg(a, "Epi", "svg-oxygen");
    svg(a, "Pla", "svg-gm-paris");
    svg(a, "SkT", "svg-xskat-german");
    svg(a, "SkF", "svg-xskat-french");
    svg(b, "Bel", "svg-dondorf");
    svg(c, "BIt", "svg-tigullio-international");

    // The painted designs. Prefixes whose pips or aces other decks borrow
    // (Mod, Sea, Rhi, Big) set the family look; the decks that borrow them
    // keep that ground and ink and differ in their courts.
    paint(a, "Med",
          Style(kPaper, QColor(0x6A, 0x4A, 0x2A), kAntique, kSerifFamily, PipStyle::Shadowed,
                CourtStyle::Figure, 25, QColor(0x8A, 0x5A, 0x20), true));
    paint(a, "Mod",
          Style(kWhite, dark, kClassic, kSansFamily, PipStyle::Solid, CourtStyle::Monogram, 0,
                QColor(0x20, 0x40, 0x90), false));
    // Cor, Cro, His and Par repeat Mod's white ground, dark border, classic inks and sans indices.
    // They differ only in pip style, court style, court hue and accent.
    paint(a, "Cor",
          Style(kWhite, dark, kClassic, kSansFamily, PipStyle::Gradient, CourtStyle::Emblem, 0,
                QColor(0xB0, 0x80, 0x10), false));
    paint(a, "Cro",
          Style(kWhite, dark, kClassic, kSansFamily, PipStyle::Solid, CourtStyle::Figure, 140,
                QColor(0x20, 0x40, 0x90), false));
    paint(a, "His",
          Style(kWhite, dark, kClassic, kSansFamily, PipStyle::Solid, CourtStyle::Figure, 300,
                QColor(0x60, 0x20, 0x20), false));
    paint(a, "Par",
          Style(kWhite, dark, kClassic, kSansFamily, PipStyle::Solid, CourtStyle::Silhouette, 0,
                QColor(0x30, 0x30, 0x60), false));
    paint(a, "Bar",
          Style(kIvory, QColor(0x80, 0x60, 0x10), kClassic, kSerifFamily, PipStyle::Gradient,
                CourtStyle::Emblem, 0, QColor(0x90, 0x10, 0x30), true));
    // Serif indices drawn non-bold (the trailing false), with an inner frame.
    paint(a, "Fra",
          Style(kWhite, dark, kClassic, kSerifFamily, PipStyle::Solid, CourtStyle::Figure, 200,
                QColor(0x1E, 0x4F, 0xA3), true, false));
    paint(a, "Nat",
          Style(kMint, QColor(0x2A, 0x5A, 0x2A), kForest, kSerifFamily, PipStyle::Shadowed,
                CourtStyle::Figure, 90, QColor(0x2E, 0x6A, 0x2A), true));
    // Big and USR use condensed indices on the same white, classic-ink base; USR swaps Monogram
    // courts for Emblem.
    paint(a, "Big",
          Style(kWhite, dark, kClassic, kCondensedFamily, PipStyle::Solid, CourtStyle::Monogram, 0,
                QColor(0x10, 0x10, 0x10), false));
    paint(a, "USR",
          Style(kWhite, dark, kClassic, kCondensedFamily, PipStyle::Solid, CourtStyle::Emblem, 0,
                QColor(0xCC, 0x00, 0x00), false));
    paint(a, "004",
          Style(kIce, QColor(0x20, 0x50, 0x90), kFourColour, kSansFamily, PipStyle::Outlined,
                CourtStyle::Monogram, 0, QColor(0x20, 0x60, 0xB0), false));
    paint(a, "Sea",
          Style(kIce, QColor(0x10, 0x40, 0x70), kSea, kSansFamily, PipStyle::Gradient, CourtStyle::Silhouette,
                0, QColor(0x10, 0x60, 0x90), true));
    // Cl2 and Hea keep Sea's ground, border, inks, gradient pips and inner frame. Hea's accent is
    // the same red as the heart ink in kSea.
    paint(a, "Cl2",
          Style(kIce, QColor(0x10, 0x40, 0x70), kSea, kSansFamily, PipStyle::Gradient, CourtStyle::Figure,
                180, QColor(0x10, 0x60, 0x90), true));
    paint(a, "Hea",
          Style(kIce, QColor(0x10, 0x40, 0x70), kSea, kSansFamily, PipStyle::Gradient, CourtStyle::Emblem, 0,
                QColor(0xD8, 0x30, 0x40), true));
    paint(a, "Rhi",
          Style(kPaper, QColor(0x50, 0x40, 0x30), kForest, kDecorFamily, PipStyle::Solid,
                CourtStyle::Monogram, 0, QColor(0x6A, 0x50, 0x30), false));
    // Boy keeps Rhi's paper ground, forest inks and decor indices, but uses gradient pips and
    // figure courts turned 60 degrees.
    paint(a, "Boy",
          Style(kPaper, QColor(0x50, 0x40, 0x30), kForest, kDecorFamily, PipStyle::Gradient,
                CourtStyle::Figure, 60, QColor(0x6A, 0x50, 0x30), false));
    paint(a, "SkN",
          Style(kWhite, dark, kFourColour, kSansFamily, PipStyle::Solid, CourtStyle::Figure, 0,
                QColor(0x1F, 0x2F, 0x6F), false));

    paint(b, "Dia",
          Style(kWhite, QColor(0x50, 0x20, 0x70), kJewel, kSerifFamily, PipStyle::Gradient,
                CourtStyle::Emblem, 0, QColor(0x60, 0x20, 0x90), true));
    paint(b, "Kny",
          Style(kPaper, QColor(0x40, 0x30, 0x20), kAntique, kSerifFamily, PipStyle::Shadowed,
                CourtStyle::Figure, 330, QColor(0x50, 0x50, 0x60), true));
    // Pas, May, Lub and Chi pass their own four inks inline instead of a named palette.
    paint(b, "Pas",
          Style(kRose, QColor(0xB0, 0x80, 0x90),
                {QColor(0xE0, 0x60, 0x80), QColor(0xF0, 0x90, 0x50), QColor(0x50, 0xA0, 0x80),
                 QColor(0x60, 0x70, 0xB0)},
                kDecorFamily, PipStyle::Solid, CourtStyle::Silhouette, 0, QColor(0xC0, 0x90, 0xC0), false));
    paint(b, "Rus",
          Style(kIvory, QColor(0x90, 0x20, 0x20), kClassic, kSerifFamily, PipStyle::Gradient,
                CourtStyle::Figure, 10, QColor(0xB0, 0x80, 0x10), true));
    paint(b, "Sla",
          Style(kIvory, QColor(0x20, 0x40, 0x80), kNavy, kSerifFamily, PipStyle::Solid, CourtStyle::Emblem, 0,
                QColor(0x20, 0x40, 0x80), true));
    paint(b, "May",
          Style(kPaper, QColor(0x70, 0x40, 0x10),
                {QColor(0xC0, 0x30, 0x10), QColor(0xD0, 0x90, 0x10), QColor(0x10, 0x80, 0x70),
                 QColor(0x30, 0x20, 0x10)},
                kCondensedFamily, PipStyle::Outlined, CourtStyle::Monogram, 0, QColor(0x10, 0x80, 0x70),
                true));
    // Both red suits share one ink here, while the two black suits get different inks.
    paint(b, "Lub",
          Style(kIvory, QColor(0x30, 0x30, 0x30),
                {QColor(0xE0, 0x20, 0x20), QColor(0xE0, 0x20, 0x20), QColor(0x10, 0x60, 0x20),
                 QColor(0x10, 0x10, 0x60)},
                kDecorFamily, PipStyle::Shadowed, CourtStyle::Figure, 120, QColor(0xE0, 0xA0, 0x10), true));

    // Keyed apart from the a-module Fra. It uses four-colour inks, hue 230, bold indices and no
    // inner frame.
    paint(c, "Fra",
          Style(kWhite, dark, kFourColour, kSerifFamily, PipStyle::Solid, CourtStyle::Figure, 230,
                QColor(0x1E, 0x4F, 0xA3), false));
    paint(c, "Mus",
          Style(kWhite, QColor(0x10, 0x10, 0x10), kClassic, kSerifFamily, PipStyle::Outlined,
                CourtStyle::Monogram, 0, QColor(0x10, 0x10, 0x10), true, false));
    paint(c, "BS1",
          Style(kIce, QColor(0x10, 0x30, 0x60), kNavy, kSansFamily, PipStyle::Solid, CourtStyle::Silhouette,
                0, QColor(0x12, 0x3A, 0x80), false));
    paint(c, "BS2",
          Style(kMint, QColor(0x10, 0x50, 0x30), kForest, kSansFamily, PipStyle::Gradient, CourtStyle::Emblem,
                0, QColor(0x2E, 0x6A, 0x2A), false));
    paint(c, "BS3",
          Style(kRose, QColor(0x60, 0x10, 0x30), kJewel, kSansFamily, PipStyle::Shadowed,
                CourtStyle::Monogram, 0, QColor(0xB0, 0x10, 0x60), false));
    // Uses the CJK font family, the same family GraphicsPictures picks for the code "Chi". Red and
    // black suits each share one ink.
    paint(c, "Chi",
          Style(kIvory, QColor(0xA0, 0x10, 0x10),
                {QColor(0xD0, 0x10, 0x10), QColor(0xD0, 0x10, 0x10), QColor(0x20, 0x20, 0x20),
                 QColor(0x20, 0x20, 0x20)},
                assetgen::kCjkFamily, PipStyle::Gradient, CourtStyle::Emblem, 0, QColor(0xC8, 0x10, 0x10),
                true));
    paint(c, "Cze",
          Style(kPaper, QColor(0x40, 0x30, 0x20), kForest, kSerifFamily, PipStyle::Solid, CourtStyle::Figure,
                270, QColor(0x2E, 0x6A, 0x2A), true));
    // Returned by value; LookOf keeps this map as its function-local static.
    return looks;
}

} // namespace

// A fixed absolute folder; each svgFolder name in the table is looked up under it.
QString SvgDeckRoot() {
    return "/usr/share/carddecks";
}

// C++11 makes the initialization of this static happen once, even if several threads call at the
// same time. Lookups compare QStrings exactly, so they are case-sensitive. The result is returned
// as a copy.
DeckLook LookOf(const QString& module, const QString& prefix) {
    static const std::map<Key, DeckLook> kLooks = BuildLooks();
    const auto it = kLooks.find({module, prefix});
    if (it != kLooks.end()) return it->second;
    DeckLook plain;
    // The fallback uses a white ground, the same dark border RGB, classic inks, bold sans indices,
    // solid pips, figure courts at hue 0 and no inner frame. Its svgFolder stays empty, so this
    // painted style is the one that applies.
    plain.painted = Style(kWhite, QColor(0x30, 0x30, 0x38), kClassic, kSansFamily, PipStyle::Solid,
                          CourtStyle::Figure, 0, QColor(0x1F, 0x2F, 0x6F), false);
    return plain;
}

} // namespace quor::modulegen
