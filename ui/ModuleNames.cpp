/*
 * Turns the picture settings (deck, suit, rank, back set, back, background picture and colour)
 * into the resource names the companion modules answer, and lists every picture name each module
 * holds. Fixed tables of name parts are indexed by setting, and the prefix functions choose which
 * deck's prefix a card borrows. The ResourceName functions join base, prefix and size suffix, and
 * give an empty string when a suit, rank, back, picture or colour is out of range.
 * ModulePictureNames runs those same builders over every valid setting and drops repeats.
 */
#include "ui/ModuleNames.h"

#include <array>
#include <cstdio>
#include <set>

namespace quor {

namespace {

// Indexed by deck, 0 to kLastDeck, and deck 0 has the empty prefix. Only DeckPrefix reads it, and
// it checks the range first.
const std::array<const char*, 48> kDeckPrefixes = {
    "",    "Med", "Mod", "Anc", "Bar", "Cel", "Cor", "Cro", "Eng", "Fra", "His", "Nat",
    "Old", "Par", "Roy", "Sha", "Big", "004", "Lon", "Cl2", "Hea", "Sea", "Rhi", "Me2",
    "Doo", "Boy", "Epi", "USR", "Pla", "SkN", "SkT", "SkF", "Bel", "Dia", "Kny", "Pas",
    "Rus", "Sla", "May", "Lub", "Fra", "Mus", "BS1", "BS2", "BS3", "Chi", "BIt", "Cze"};

const std::array<const char*, 13> kBackPrefixes = {"",    "Cl1", "Cl2", "Car", "Cro", "Che", "Dia",
                                                   "Kni", "Ani", "Flo", "Pla", "Oth", "Rus"};

// Indexed by suit in the header's order. kSuitParts starts face names and kIconParts starts
// suit-icon names.
const std::array<const char*, 4> kSuitParts = {"Ch", "Bu", "Kr", "Pi"};
const std::array<const char*, 4> kIconParts = {"Cher", "Bubi", "Kres", "Piki"};
// Indexed directly by rank, so slots 0 and 1 are never read, because FaceResourceName rejects
// ranks below 2.
const std::array<const char*, 15> kRankParts = {"",   "",   "02", "03", "04", "05", "06", "07",
                                                "08", "09", "10", "2J", "3Q", "4K", "5A"};

bool ValidDeck(int deck) {
    return deck >= 0 && deck <= kLastDeck;
}

} // namespace

// Decks 1 to 31, 32 to 39 and 40 to 47 go to the three card modules. Deck 0 and any other number
// give the empty string.
std::string DeckModule(int deck) {
    if (deck >= 1 && deck <= 31) return kDecksA;
    if (deck >= 32 && deck <= 39) return kDecksB;
    if (deck >= 40 && deck <= 47) return kDecksC;
    return {};
}

// An out-of-range deck gives an empty prefix instead of failing, so a name built from it simply
// lacks the deck part.
std::string DeckPrefix(int deck) {
    return ValidDeck(deck) ? kDeckPrefixes[deck] : "";
}

// Some decks borrow another deck's pip pictures: decks 19 and 20 take "Sea", which is deck 21's
// prefix, and deck 25 takes deck 22's "Rhi". Every other deck uses its own prefix.
std::string PipPrefix(int deck) {
    switch (deck) {
    case 6:
    case 7:
    case 10:
    case 13:
        return "Mod";
    case 19:
    case 20:
        return "Sea";
    case 25:
        return "Rhi";
    case 27:
        return "Big";
    default:
        return DeckPrefix(deck);
    }
}

// Decks 7, 10, 13, 19 and 20 use the same borrowed prefix for the ace as for the pips. Decks 6, 25
// and 27 keep their own prefix here although their pips borrow, so deck 25's ace ends in "Boy" and
// its two in "Rhi".
std::string AcePrefix(int deck) {
    switch (deck) {
    case 6:
        return "Cor";
    case 7:
    case 10:
    case 13:
        return "Mod";
    case 19:
    case 20:
        return "Sea";
    case 25:
        return "Boy";
    case 27:
        return "USR";
    default:
        return DeckPrefix(deck);
    }
}

// Deck 11's icons take "Mod", while its pips keep its own "Nat".
std::string IconPrefix(int deck) {
    return deck == 11 ? "Mod" : PipPrefix(deck);
}

bool FullWidthDeck(int deck) {
    return (deck >= 0 && deck <= 27) || deck == 40 || deck == 45;
}

// Court cards 11 to 13 keep the deck's own prefix. Example: deck 25, suit 0, rank 14, large gives
// "Ch" + "5A" + "Boy" + "B" = "Ch5ABoyB". A bad suit or rank gives an empty name, but a bad deck
// still gives a name, just without a prefix.
std::string FaceResourceName(int deck, int suit, int rank, bool large) {
    if (suit < 0 || suit > 3 || rank < 2 || rank > 14) return {};
    const std::string prefix = rank == 14 ? AcePrefix(deck) : rank >= 11 ? DeckPrefix(deck) : PipPrefix(deck);
    return std::string(kSuitParts[suit]) + kRankParts[rank] + prefix + (large ? "B" : "");
}

std::string SuitIconResourceName(int deck, int suit) {
    if (suit < 0 || suit > 3) return {};
    return std::string(kIconParts[suit]) + IconPrefix(deck);
}

std::string BackPrefix(int backSet) {
    return backSet >= 0 && backSet <= kLastBackSet ? kBackPrefixes[backSet] : "";
}

// Every set outside 8 to 11 counts 7, invalid sets included. ModulePictureNames loops over back
// numbers up to this value.
int BackCount(int backSet) {
    return backSet >= 8 && backSet <= 11 ? 10 : 7;
}

std::string BackBaseName(int back) {
    static const std::array<const char*, 11> kBases = {"",       "Ob01Mo", "Ob02Tu", "Ob03We",
                                                       "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su",
                                                       "Ob08XX", "Ob09XX", "Ob10XX"};
    return back >= 1 && back <= 10 ? kBases[back] : "";
}

// Example: set 3, back 2, large, full-width gives "Ob02Tu" + "Car" + "B" = "Ob02TuCarB", and the
// small picture is "Ob02TuCar". An invalid set only drops the prefix, while an invalid back
// empties the whole name.
std::string BackResourceName(int backSet, int back, bool large, bool fullWidthDeck) {
    const std::string base = BackBaseName(back);
    if (base.empty()) return {};
    return base + BackPrefix(backSet) + (large ? (fullWidthDeck ? "B" : "U") : "");
}

std::string BackgroundColourCode(int colour) {
    // Sized by kBackgroundColours, so a new colour needs a code here. Out-of-range colours give
    // the empty string.
    static const std::array<const char*, kBackgroundColours> kCodes = {"Gr", "Re", "Or", "Ye",
                                                                       "B1", "B2", "Fi"};
    return colour >= 0 && colour < kBackgroundColours ? kCodes[colour] : "";
}

std::string BackgroundResourceName(int picture, int colour, bool large) {
    // The empty colour code doubles as the colour range check. Example: picture 3, colour 1, large
    // gives "Fon" + "03" + "Re" + "B" = "Fon03ReB".
    if (picture < 1 || picture > kLastBackgroundPicture || BackgroundColourCode(colour).empty()) return {};
    const std::string suffix = large ? "B" : "";
    if (picture == 2 && colour == 0) return "FonG" + suffix;
    char number[3];
    // Three bytes hold two digits and the terminator, which is enough for pictures 1 to 10.
    std::snprintf(number, sizeof number, "%02d", picture);
    return "Fon" + std::string(number) + BackgroundColourCode(colour) + suffix;
}

std::string BackgroundModule(int picture, int colour) {
    // Picture 2 in colour 0 lies outside the backgrounds module, so ModulePictureNames leaves it
    // out of that list. Nothing is range-checked here.
    return picture == 2 && colour == 0 ? "" : kBackgrounds;
}

const std::vector<ThemedDialog>& ThemedDialogs() {
    static const std::vector<ThemedDialog> kDialogs = {
        {"Opt", 600, 470, false},     {"About", 500, 380, false}, {"EndG", 640, 480, true},
        {"History", 700, 500, true},  {"Count", 620, 480, true},  {"Stat", 640, 480, false},
        {"TopTen", 600, 460, true},   {"Pass", 460, 340, false},  {"Pw", 420, 300, false},
        {"Speed", 360, 300, false},   {"Thank", 520, 380, false}, {"Adv", 520, 400, false},
        {"Acc1", 800, 560, false},    {"Chat", 600, 440, false},  {"Radio", 480, 360, false},
        {"ServerW", 560, 420, false}, {"Tour", 700, 500, false},  {"Wait", 400, 200, false}};
    return kDialogs;
}

const std::vector<DialogIcon>& DialogIcons() {
    // Frame counts of the dialogs that animate them; the about icon also
    // serves the server information dialog, the history and password icons
    // are shown still and keep a short strip.
    static const std::vector<DialogIcon> kIcons = {
        {"GIcon48", 31},      {"GIcon48Opt", 10},  {"GIcon48WT", 20},   {"GIcon48History", 10},
        {"GIcon48COunt", 60}, {"GIcon48Stat", 19}, {"GIcon48Pass", 10}, {"GIcon48Speed", 10},
        {"GIcon48Thank", 30}, {"GIcon48Adv", 15},  {"GIcon48Acc", 15},  {"GIcon48Chat", 10},
        {"GIcon48Tour", 20}};
    return kIcons;
}

int DialogIconFrames(const std::string& icon) {
    for (const DialogIcon& i : DialogIcons())
        if (icon == i.Name) return i.Frames;
    return 0;
}

std::vector<std::string> PictureLanguageCodes() {
    return {"Eng", "Rus", "Deu", "Fra", "Spa", "Chi", "Ita", "Cze"};
}

std::vector<std::string> PictureModules() {
    return {kDecksA, kDecksB, kDecksC, kBackgrounds, kGraphics};
}

std::vector<ModuleEntry> ModulePictureNames(const std::string& module) {
    std::vector<ModuleEntry> out;
    // Entries keep the order in which they were first added, and the set only drops repeats.
    // Repeats arise when decks share a prefix: decks 2, 6 and 7 in the first card module all give
    // "Ch02Mod". An unknown module gives an empty list.
    std::set<std::string> seen;
    auto add = [&](const std::string& type, const std::string& name) {
        if (seen.insert(type + "/" + name).second) out.push_back({type, name});
    };
    for (int deck = 1; deck <= kLastDeck; ++deck) {
        if (DeckModule(deck) != module) continue;
        for (int suit = 0; suit < 4; ++suit)
            for (int rank = 2; rank <= 14; ++rank) {
                // Each face comes in a small and a large size, and only the large one also gets a
                // sharp copy.
                for (bool large : {false, true}) add("png", FaceResourceName(deck, suit, rank, large));
                add("png", FaceResourceName(deck, suit, rank, true) + kSharpSuffix);
            }
        for (int suit = 0; suit < 4; ++suit) add("png", SuitIconResourceName(deck, suit));
    }
    // Size 0 is the small back, 1 the large full-width "B" back and 2 the large narrow "U" back.
    // Only sizes 1 and 2 get sharp copies.
    if (module == kDecksB)
        for (int set = 1; set <= kLastBackSet; ++set)
            for (int back = 1; back <= BackCount(set); ++back)
                for (int size = 0; size < 3; ++size) {
                    add("png", BackResourceName(set, back, size > 0, size == 1));
                    if (size > 0) add("png", BackResourceName(set, back, true, size == 1) + kSharpSuffix);
                }
    if (module == kBackgrounds)
        for (int picture = 1; picture <= kLastBackgroundPicture; ++picture)
            for (int colour = 0; colour < kBackgroundColours; ++colour)
                if (BackgroundModule(picture, colour) == module)
                    for (bool large : {false, true})
                        add("jpeg", BackgroundResourceName(picture, colour, large));
    if (module == kGraphics) {
        add("jpeg", "BGLilu");
        // For each dialog: the JPEG background, then for each language the overlay, the optional
        // "L" overlay and the heading.
        for (const ThemedDialog& d : ThemedDialogs()) {
            const std::string form = std::string("GForm") + d.Name;
            add("jpeg", form);
            for (const std::string& code : PictureLanguageCodes()) {
                add("png", form + code);
                if (d.SecondOverlay) add("png", form + "L" + code);
                // The 48-pixel heading of the second dialog style.
                add("png", d.Name + code);
            }
        }
        for (const DialogIcon& icon : DialogIcons()) add("png", icon.Name);
        add("png", "GTouch");
        for (const char* emblem : {"GifF", "GifB", "GifG"}) add("gif", emblem);
    }
    return out;
}

std::string DownloadFileName(int which) {
    static const std::array<const char*, 10> kFiles = {"",
                                                       "JexCards06A.dll",
                                                       "JexCards06B.dll",
                                                       "JexBackG03.dll",
                                                       "JexCalendar01.dll",
                                                       "JexRadio.rad",
                                                       "JexRadio02.dll",
                                                       "JexCVoice3.dll",
                                                       "JexCards06C.dll",
                                                       "JexCGraph1.dll"};
    return which >= 1 && which <= 9 ? kFiles[which] : "";
}

} // namespace quor
