/*
 * Tests how deck, suit, rank and size choices become picture resource names and module file names,
 * and checks the picture list of each module. The face cases tie deck numbers to name suffixes and
 * show decks that take their pips or aces from another deck's pictures. GeometryFor shows how a
 * deck's width decides CardSize, which in turn chooses the large form of face and back names.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ui/Geometry.h"
#include "ui/ModuleNames.h"

namespace quor {
namespace {

// Suit indexes as the name functions take them; suit 4 gives an empty name below.
constexpr int kHearts = 0, kDiamonds = 1, kClubs = 2, kSpades = 3;

TEST(ModuleNames, FaceNamesFollowTheDeckPrefixes) {
    struct Case {
        int deck, suit, rank;
        bool large;
        const char* name;
    };
    // The pattern from these cases is a suit prefix, then a two-digit rank for pips (02, 10) or a
    // digit and a letter for picture cards (5A, 4K, 3Q, 2J), then the deck suffix, then B for the
    // large size. Deck 0 has no suffix. Deck 25 uses Boy for its ace and king but Rhi for its
    // pips, and deck 6 uses Mod for its 10 but Cor for its ace and jack.
    const Case cases[] = {
        {0, kHearts, 2, false, "Ch02"},       {0, kHearts, 2, true, "Ch02B"},
        {25, kHearts, 14, false, "Ch5ABoy"},  {25, kHearts, 2, false, "Ch02Rhi"},
        {25, kHearts, 13, false, "Ch4KBoy"},  {6, kSpades, 10, true, "Pi10ModB"},
        {6, kSpades, 14, true, "Pi5ACorB"},   {6, kSpades, 11, true, "Pi2JCorB"},
        {7, kClubs, 14, false, "Kr5AMod"},    {7, kClubs, 12, false, "Kr3QCro"},
        {19, kDiamonds, 5, false, "Bu05Sea"}, {20, kDiamonds, 14, false, "Bu5ASea"},
        {27, kClubs, 9, false, "Kr09Big"},    {27, kClubs, 14, false, "Kr5AUSR"},
        {30, kSpades, 12, true, "Pi3QSkTB"},  {47, kHearts, 13, true, "Ch4KCzeB"},
        {17, kHearts, 3, false, "Ch03004"},   {40, kHearts, 3, false, "Ch03Fra"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FaceResourceName(c.deck, c.suit, c.rank, c.large), c.name) << c.deck << " " << c.rank;
    EXPECT_EQ(SuitIconResourceName(11, kHearts), "CherMod");
    EXPECT_EQ(SuitIconResourceName(25, kSpades), "PikiRhi");
    EXPECT_EQ(SuitIconResourceName(0, kClubs), "Kres");
    // Suit 4 and rank 15 are out of range, and both give an empty name rather than failing.
    EXPECT_EQ(FaceResourceName(3, 4, 2, false), "");
    EXPECT_EQ(FaceResourceName(3, 0, 15, false), "");
}

// Decks 1-31 live in module A, 32-39 in B and 40-47 in C; decks 0 and 48 have no module. Full
// width holds only for decks 0-27, 40 and 45.
TEST(ModuleNames, DecksLiveInTheirModulesAndKnowTheirWidth) {
    EXPECT_EQ(DeckModule(0), "");
    EXPECT_EQ(DeckModule(1), "JexCards06A.dll");
    EXPECT_EQ(DeckModule(31), "JexCards06A.dll");
    EXPECT_EQ(DeckModule(32), "JexCards06B.dll");
    EXPECT_EQ(DeckModule(39), "JexCards06B.dll");
    EXPECT_EQ(DeckModule(40), "JexCards06C.dll");
    EXPECT_EQ(DeckModule(47), "JexCards06C.dll");
    EXPECT_EQ(DeckModule(48), "");
    for (int deck = 0; deck <= kLastDeck; ++deck)
        EXPECT_EQ(FullWidthDeck(deck), deck <= 27 || deck == 40 || deck == 45) << deck;
}

// Deck 30 is narrow, so mode 3 gives CardW 79 and CardSize 0. Since large is CardSize != 1, the
// face and back both take the B form, and the narrow back also ends in U.
TEST(ModuleNames, Deck30AtWindowSize3IsNarrowWithUBacks) {
    const Geometry g = GeometryFor(3, FullWidthDeck(30));
    EXPECT_EQ(g.CardW, 79);
    EXPECT_EQ(g.CardSize, 0);
    EXPECT_EQ(FaceResourceName(30, kHearts, 14, g.CardSize != 1), "Ch5ASkTB");
    EXPECT_EQ(BackResourceName(4, 7, g.CardSize != 1, FullWidthDeck(30)), "Ob07SuCroU");
    // With set 0 the back has no deck suffix; large adds B, while a small full-width back (large
    // false) has neither B nor U.
    EXPECT_EQ(BackResourceName(0, 7, true, true), "Ob07SuB");
    EXPECT_EQ(BackResourceName(0, 1, false, true), "Ob01Mo");
}

// Back sets 8 to 11 hold 10 backs and the others hold 7, so back 10 of set 9 exists and back 11
// gives an empty name.
TEST(ModuleNames, BackSetsEightToElevenHaveTenBacks) {
    for (int set = 0; set <= kLastBackSet; ++set)
        EXPECT_EQ(BackCount(set), set >= 8 && set <= 11 ? 10 : 7) << set;
    EXPECT_EQ(BackResourceName(9, 10, true, true), "Ob10XXFloB");
    EXPECT_EQ(BackResourceName(9, 11, true, true), "");
}

TEST(ModuleNames, BackgroundNames) {
    // The name is Fon plus a code, with B appended when the third argument is true; a first
    // argument of 0 or 11 gives an empty name. Pair (2,0) has no module while (2,1) has one.
    EXPECT_EQ(BackgroundResourceName(2, 0, false), "FonG");
    EXPECT_EQ(BackgroundResourceName(2, 0, true), "FonGB");
    EXPECT_EQ(BackgroundModule(2, 0), "");
    EXPECT_EQ(BackgroundResourceName(1, 6, false), "Fon01Fi");
    EXPECT_EQ(BackgroundResourceName(10, 4, true), "Fon10B1B");
    EXPECT_EQ(BackgroundModule(2, 1), "JexBackG03.dll");
    EXPECT_EQ(BackgroundResourceName(0, 0, false), "");
    EXPECT_EQ(BackgroundResourceName(11, 0, false), "");
}

// Each module must list something, and no Type and Name pair may appear twice in one list.
TEST(ModuleNames, EveryModuleListsEachPictureOnceAndTheSharedOnesOnce) {
    // Module A: 31 decks share pips and aces; the list holds each name once.
    for (const std::string& module : PictureModules()) {
        const auto entries = ModulePictureNames(module);
        std::set<std::string> names;
        // The set key is Type+Name, so the same name under two types counts as two entries.
        for (const ModuleEntry& e : entries) EXPECT_TRUE(names.insert(e.Type + e.Name).second) << e.Name;
        EXPECT_FALSE(entries.empty()) << module;
    }
    const auto a = ModulePictureNames(kDecksA);
    // Compares names only and ignores Type.
    auto has = [&](const std::string& name) {
        for (const ModuleEntry& e : a)
            if (e.Name == name) return true;
        return false;
    };
    EXPECT_TRUE(has("Ch02Rhi"));
    EXPECT_FALSE(has("Ch02Boy")); // deck 25 borrows its pips
    EXPECT_TRUE(has("Ch5ABoyB"));
    EXPECT_TRUE(has("Ch5ABoyB@2x")); // the larger faces also at twice the pixels
    // Only large faces have the @2x copy, so the small ace of deck 25 has none.
    EXPECT_FALSE(has("Ch5ABoy@2x"));
    EXPECT_FALSE(has("Ch02Cro")); // deck 7 borrows its pips and aces
    const auto graphics = ModulePictureNames(kGraphics);
    EXPECT_NE(std::find(graphics.begin(), graphics.end(), ModuleEntry{"jpeg", "BGLilu"}), graphics.end());
    EXPECT_NE(std::find(graphics.begin(), graphics.end(), ModuleEntry{"png", "GFormOptRus"}), graphics.end());
    EXPECT_NE(std::find(graphics.begin(), graphics.end(), ModuleEntry{"png", "GIcon48COunt"}),
              graphics.end());
    // Frame counts per icon name; DownloadFileName covers 1 to 9, and 10 gives an empty name.
    EXPECT_EQ(DialogIconFrames("GIcon48COunt"), 60);
    EXPECT_EQ(DialogIconFrames("GIcon48Opt"), 10);
    EXPECT_EQ(DownloadFileName(1), "JexCards06A.dll");
    EXPECT_EQ(DownloadFileName(9), "JexCGraph1.dll");
    EXPECT_EQ(DownloadFileName(10), "");
}

} // namespace
} // namespace quor
