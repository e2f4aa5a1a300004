#pragma once
// The names that the companion modules answer and the rules that turn the
// settings (deck, back set, background, window size) into them. Plain C++:
// the module builder, the loaders and the tests share this one table.

#include <string>
#include <vector>

namespace quor {

inline constexpr const char* kDecksA = "JexCards06A.dll";
inline constexpr const char* kDecksB = "JexCards06B.dll";
inline constexpr const char* kDecksC = "JexCards06C.dll";
inline constexpr const char* kBackgrounds = "JexBackG03.dll";
inline constexpr const char* kGraphics = "JexCGraph1.dll";
inline constexpr const char* kVoices = "JexCVoice3.dll";

inline constexpr int kLastDeck = 47;
inline constexpr int kLastBackSet = 12;
inline constexpr int kLastBackgroundPicture = 10;
inline constexpr int kBackgroundColours = 7;

// Suits in the order of the face slots: 0 hearts, 1 diamonds, 2 clubs, 3 spades.
// Ranks 2..14 (14 the ace).

// The module holding a deck; empty for deck 0 (the own resources).
std::string DeckModule(int deck);
std::string DeckPrefix(int deck);
std::string PipPrefix(int deck);
std::string AcePrefix(int deck);
std::string IconPrefix(int deck);
bool FullWidthDeck(int deck);
// "Ch5ABoy" + ("B" for medium and large pictures).
std::string FaceResourceName(int deck, int suit, int rank, bool large);
// "Cher" + icon prefix.
std::string SuitIconResourceName(int deck, int suit);

// Back sets 1..12 come from JexCards06B.dll.
std::string BackPrefix(int backSet);
// 7, or 10 for back sets 8..11.
int BackCount(int backSet);
// "Ob01Mo" .. "Ob07Su", "Ob08XX" .. "Ob10XX".
std::string BackBaseName(int back);
// Base name + prefix + suffix: empty for small pictures, "B" for the larger
// backs of a full-width deck, "U" for those of a narrow deck.
std::string BackResourceName(int backSet, int back, bool large, bool fullWidthDeck);

// "Fon" + two-digit picture + colour code, "FonG" for picture 2 in colour 0;
// "B" outside window size 1.
std::string BackgroundResourceName(int picture, int colour, bool large);
// The module of a background picture; empty for the own one.
std::string BackgroundModule(int picture, int colour);
// "Gr", "Re", "Or", "Ye", "B1", "B2", "Fi".
std::string BackgroundColourCode(int colour);

// The themed dialogs of the graphics module.
struct ThemedDialog {
    const char* Name;   // "Opt": background "GFormOpt", overlay "GFormOpt" + language code
    int Width, Height;  // of the background picture
    bool SecondOverlay; // also "GForm" + name + "L" + language code
};
const std::vector<ThemedDialog>& ThemedDialogs();
// The animated icons: horizontal strips of 48 x 48 frames.
struct DialogIcon {
    const char* Name; // "GIcon48Opt"
    int Frames;
};
const std::vector<DialogIcon>& DialogIcons();
// The frames of an icon strip; 0 for a name that is not one.
int DialogIconFrames(const std::string& icon);
// The click ripple "GTouch": a strip of 30 frames of 100 x 100.
inline constexpr int kTouchFrames = 30;
inline constexpr int kTouchSide = 100;
// The language codes of picture names, without repeats: "Eng", "Rus", "Deu", ...
std::vector<std::string> PictureLanguageCodes();

// After the name of a larger face or back: the same picture with twice the
// pixels in each direction, for screens of device pixel ratio 2.
inline constexpr const char* kSharpSuffix = "@2x";

// One entry a module answers: its type ("bitmap", "png", "jpeg", "gif") and name.
struct ModuleEntry {
    std::string Type;
    std::string Name;
    bool operator==(const ModuleEntry&) const = default;
};
// Every picture the program may ask of the module, each once; empty for a file
// that is not one of the picture modules.
std::vector<ModuleEntry> ModulePictureNames(const std::string& module);
// The picture modules, in the order the builder writes them.
std::vector<std::string> PictureModules();
// The companion files that the options dialog downloads: which 1..9.
std::string DownloadFileName(int which);

} // namespace quor
