#pragma once
// The image slots of the table and their loaders: card faces, backs, suit
// icons and the table background, from the own resources or the companion
// modules, with the fallbacks when a module is missing.

#include <QDate>
#include <QImage>
#include <QString>
#include <array>
#include <functional>

#include "core/Cards.h"
#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/modules/ModuleFiles.h"

namespace quor {

// Shows one notice to the player (ModuleNoticeText).
using NoticeFn = std::function<void(const QString&)>;

struct CardPictures {
    // Face slots 1..56 of the card engine (1..36: ranks 6..A, 37..39 jokers,
    // 41..56: ranks 2..5, each rank in the order hearts, diamonds, clubs, spades).
    std::array<QImage, 57> faces;
    std::array<QImage, 11> backs; // 1..10
    // The same pictures painted at twice the pixels (device pixel ratio 2) where
    // the source has them ("@2x" after the name); null otherwise.
    std::array<QImage, 57> sharpFaces;
    std::array<QImage, 11> sharpBacks;
    std::array<QImage, 4> suitIcons; // hearts, diamonds, clubs, spades; transparent where #C0C0C0
    int backCount = 7;
    int shownBack = 1; // the back of the coming deal (ChooseBack)

    // The face of a card code, null for a code that is no card.
    QImage Face(CardCode card) const;
    QImage Back() const { return backs[shownBack]; }
    QImage SharpFace(CardCode card) const;
    QImage SharpBack() const { return sharpBacks[shownBack]; }
};

// The slot of a card code, 0 when it matches none of the 56.
int FaceSlot(CardCode card);

// Each loader reads what the settings name at the geometry's card size, from
// the modules in `folders`, and returns false when it had to fall back (the
// settings then hold the fallback).
// LoadFaces also recomputes the card size for the deck's width and finishes
// with LoadBacks.
bool LoadFaces(const ModuleFolders& folders, TSettings& settings, Geometry& geometry, CardPictures& pictures,
               const NoticeFn& notice);
bool LoadBacks(const ModuleFolders& folders, TSettings& settings, Geometry& geometry, CardPictures& pictures,
               const NoticeFn& notice);
// Themed: "BGLilu" from the graphics module. Background picture 0 leaves the
// image null (the window colour shows). Outside window size 1 the picture is
// stretched to the client size.
bool LoadBackground(const ModuleFolders& folders, TSettings& settings, const Geometry& geometry, bool themed,
                    QImage& background, const NoticeFn& notice);

// The back of the coming deal: the day's back (Monday 1 .. Sunday 7), back 7
// when always one is wanted, and for back sets 8..11 a random one of ten.
// `random(n)` gives 0..n-1.
int ChooseBack(const TSettings& settings, QDate today, const std::function<int(int)>& random);

// The preview of a deck in the options dialog: jack of hearts, queen of
// diamonds, king of clubs and ace of spades in the small size, or the larger
// faces (at twice the pixels where the deck has them) to be brought down to
// any card size; null images when the deck's module is missing.
std::array<QImage, 4> DeckPreview(const ModuleFolders& folders, int deck, bool large = false);

// The notice for a module that cannot be used: phrase A93 ("Can`t find the
// file") + " " + the file name when it is missing, phrase A92 ("The incorrect
// file") + " " + the name when it is there but damaged.
QString ModuleNoticeText(const ModuleFolders& folders, const QString& file, int language);

} // namespace quor
