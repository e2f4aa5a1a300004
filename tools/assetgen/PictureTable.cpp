/*
 * Builds the list of every generated picture. Each entry records a type, name, size, group and a
 * deferred painting function, and nothing is painted until the entry is encoded. OwnPictureTable
 * runs the Add functions through one TableBuilder in a fixed order: cards, table, menu, dialogs,
 * language and online, buttons, cursors. The size stored with each entry is the size its painter
 * must produce, and EncodePicture throws if they differ, so a size change belongs in both places.
 */
#include "tools/assetgen/PictureTable.h"

#include "online/Countries.h"
#include "tools/assetgen/Animations.h"
#include "tools/assetgen/AwardPictures.h"
#include "tools/assetgen/ButtonPieces.h"
#include "tools/assetgen/Captions.h"
#include "tools/assetgen/CardBacks.h"
#include "tools/assetgen/CardFaces.h"
#include "tools/assetgen/CountryFlags.h"
#include "tools/assetgen/Cursors.h"
#include "tools/assetgen/DialogPictures.h"
#include "tools/assetgen/Flags.h"
#include "tools/assetgen/MenuPictures.h"
#include "tools/assetgen/OnlinePictures.h"
#include "tools/assetgen/TablePictures.h"

namespace quor::assetgen {

// Widths of the heading bars. AddDialogs makes one "GCap<width>" entry of height 64 for each, for
// example "GCap300" at 300 x 64.
std::vector<int> HeadingWidths() {
    return {300, 350, 400, 450, 500, 550, 590, 610, 650, 700, 760, 790};
}

// Sizes of the ribbon headings. Each becomes "GLenta<w>x<h>", for example "GLenta590x116".
std::vector<QSize> RibbonSizes() {
    return {QSize(450, 90), QSize(590, 116), QSize(610, 116), QSize(790, 116)};
}

namespace {

// Collects entries in call order. A still holds only a paint function and an animation only an
// animate function; the other is left empty.
class TableBuilder {
  public:
    void Still(const QString& type, const QString& name, QSize size, const QString& group,
               std::function<QImage()> paint) {
        entries_.push_back({type, name, size, group, std::move(paint), {}});
    }
    // Every animation gets type "gif" and group "animations", whichever Add function calls this.
    void Animated(const QString& name, QSize size, std::function<GifAnimation()> animate) {
        entries_.push_back({"gif", name, size, "animations", {}, std::move(animate)});
    }
    // Moves the entries out and leaves the builder's vector in a moved-from state, so this is
    // called once, at the end.
    std::vector<PictureEntry> Take() { return std::move(entries_); }

  private:
    std::vector<PictureEntry> entries_;
};

void AddCards(TableBuilder& t) {
    const QSize small(kSmallFaceW, kSmallFaceH), large(kLargeFaceW, kLargeFaceH);
    // Every face and back also painted at twice the pixels ("@2x"), so that a
    // screen of device pixel ratio 2 shows them sharp instead of enlarged.
    for (Suit suit : kSuits)
        for (int rank = 2; rank <= kAce; ++rank) {
            const QString name = SuitPart(suit) + RankPart(rank);
            // The lambdas capture suit and rank by value because they run later, at encoding time,
            // after the loop has moved on. The large face carries the suffix "B".
            t.Still("bitmap", name, small, "faces-small", [=] { return SmallFace(suit, rank); });
            t.Still("png", name + "B", large, "faces-large", [=] { return LargeFace(suit, rank); });
            // small * 2 doubles both sides, so the painter called with factor 2 must return
            // exactly that size.
            t.Still("bitmap", name + "@2x", small * 2, "faces-small",
                    [=] { return SmallFace(suit, rank, 2); });
            t.Still("png", name + "B@2x", large * 2, "faces-large", [=] { return LargeFace(suit, rank, 2); });
        }
    for (Suit suit : kSuits) {
        // Each suit gets one small 20 x 20 bitmap icon and one 40 x 40 PNG icon.
        t.Still("bitmap", SuitIconName(suit), QSize(20, 20), "faces-small",
                [=] { return SmallSuitIcon(suit); });
        t.Still("png", SuitIconName(suit) + "B", QSize(40, 40), "faces-small",
                [=] { return LargeSuitIcon(suit, 40); });
    }
    // Backs are numbered from 1 to kBackCount inclusive and get the same four variants as the
    // faces.
    for (int back = 1; back <= kBackCount; ++back) {
        t.Still("bitmap", BackName(back), small, "backs", [=] { return SmallBack(back); });
        t.Still("png", BackName(back) + "B", large, "backs", [=] { return LargeBack(back); });
        t.Still("bitmap", BackName(back) + "@2x", small * 2, "backs", [=] { return SmallBack(back, 2); });
        t.Still("png", BackName(back) + "B@2x", large * 2, "backs", [=] { return LargeBack(back, 2); });
    }
}

void AddTable(TableBuilder& t) {
    // The Sm and Bg sizes shared by the empty, knock and frame markers.
    const QSize cardSm(71, 96), cardBg(146, 198);
    t.Still("png", "GCard0Sm", cardSm, "markers", [] { return EmptyCardMarker(false); });
    t.Still("png", "GCard0Bg", cardBg, "markers", [] { return EmptyCardMarker(true); });
    for (bool yes : {true, false}) {
        const QString base = yes ? "GKnockY" : "GKnockN";
        t.Still("png", base + "Sm", cardSm, "markers", [=] { return KnockMarker(yes, false); });
        t.Still("png", base + "Bg", cardBg, "markers", [=] { return KnockMarker(yes, true); });
    }
    const std::pair<const char*, QColor> frames[] = {
        {"Black", QColor(0x00, 0x00, 0x00)},  {"Red", QColor(0xE0, 0x00, 0x00)},
        {"Navy", QColor(0x00, 0x00, 0x80)},   {"Green", QColor(0x00, 0xA0, 0x00)},
        {"Yellow", QColor(0xFF, 0xE0, 0x00)}, {"Violet", QColor(0x80, 0x00, 0xC0)},
        {"Aqua", QColor(0x00, 0xC8, 0xFF)},   {"Orang", QColor(0xFF, 0x80, 0x00)}};
    for (const auto& [word, colour] : frames) {
        const QString base = QString("GCard") + word;
        // Copied out of the structured binding so the lambda captures a plain local; structured
        // bindings could not be captured before C++20.
        const QColor c = colour;
        t.Still("png", base + "Sm", cardSm, "markers", [=] { return FrameMarker(c, false); });
        t.Still("png", base + "Bg", cardBg, "markers", [=] { return FrameMarker(c, true); });
    }
    // The colour words are used as they stand, both in the names and as NamePlate's argument. The
    // "B" plate is twice the size, at scale 2.
    for (const char* colour : {"Blue", "Green", "Red", "Yellow", "Fiolet"}) {
        const QString word = colour;
        t.Still("png", "SP" + word, QSize(160, 20), "table", [=] { return NamePlate(word, 1); });
        t.Still("png", "SP" + word + "B", QSize(320, 40), "table", [=] { return NamePlate(word, 2); });
    }
    t.Still("png", "TabloSm", QSize(155, 95), "table", [] { return ScoreTablet(1); });
    t.Still("png", "TabloBg", QSize(310, 190), "table", [] { return ScoreTablet(2); });
    t.Still("png", "RamkaBBSm", QSize(120, 150), "table", [] { return DealPanel(1); });
    t.Still("png", "RamkaBBBg", QSize(240, 300), "table", [] { return DealPanel(2); });
    t.Still("png", "RamkaERSm", QSize(130, 90), "table", [] { return ChatFrame(1); });
    t.Still("png", "RamkaERBg", QSize(260, 180), "table", [] { return ChatFrame(2); });
    t.Still("png", "ZvezdaRSm", QSize(26, 26), "table", [] { return RoleStar('R', 26); });
    t.Still("png", "ZvezdaASm", QSize(26, 26), "table", [] { return RoleStar('A', 26); });
    t.Still("png", "ZvezdaVSm", QSize(26, 26), "table", [] { return RoleStar('V', 26); });
    t.Still("png", "Circle", QSize(40, 40), "table", [] { return RoleCircle(40); });
    t.Still("png", "Hand_Right", QSize(60, 40), "table", [] { return LeadHand(60, 40); });
    const std::pair<const char*, char> winds[] = {
        {"GWest", 'W'}, {"GNorth", 'N'}, {"GEast", 'E'}, {"GSouth", 'S'}};
    for (const auto& [name, wind] : winds) {
        // Copied into a plain local for the same capture reason as the frame colours above.
        const char w = wind;
        t.Still("png", name, QSize(40, 40), "table", [=] { return WindBadge(w, 40); });
    }
    t.Still("png", "GTimerR", QSize(40, 40), "table", [] { return TurnTimer(true, 40); });
    t.Still("png", "GTimerY", QSize(40, 40), "table", [] { return TurnTimer(false, 40); });
    t.Still("png", "GTourOn", QSize(32, 32), "table", [] { return ServerLamp(true, 32); });
    t.Still("png", "GTourOff", QSize(32, 32), "table", [] { return ServerLamp(false, 32); });
    t.Still("png", "VCard", QSize(42, 64), "table", [] { return TakenCard(); });
    t.Still("png", "VKrest", QSize(36, 36), "table", [] { return CrossMark(); });
    t.Still("png", "VItog", QSize(210, 180), "table", [] { return SummaryPanel(); });
}

void AddMenu(TableBuilder& t) {
    t.Still("png", "Logo", QSize(64, 64), "menu", [] { return Logo(); });
    t.Still("png", "GTitle", QSize(300, 90), "menu", [] { return TitlePlaque(); });
    t.Still("png", "PngMenu1", QSize(160, 200), "menu", [] { return MenuPanel(1); });
    t.Still("png", "PngMenu2", QSize(160, 200), "menu", [] { return MenuPanel(2); });
    t.Still("png", "ImageSvLeft", QSize(100, 200), "menu", [] { return Candelabrum(true); });
    t.Still("png", "ImageSvRight", QSize(100, 200), "menu", [] { return Candelabrum(false); });
    // Four 60 x 70 figures side by side make 240 x 70.
    t.Still("png", "ImageList1", QSize(240, 70), "menu", [] { return TitleSuitFigures(); });
    // Six 20 x 30 flame frames side by side make 120 x 30.
    t.Still("png", "ImageList2", QSize(120, 30), "menu", [] { return FlameFrames(); });
    // The width follows kPopupIconCount, so ten 24-pixel icons give 240 x 24.
    t.Still("png", "ImageListPopup", QSize(24 * kPopupIconCount, 24), "menu", [] { return PopupIcons(); });
    // Each language code gets three captions, named by their prefix plus the code.
    for (const QString& code : PictureLanguageCodes()) {
        t.Still("png", "Cap" + code, QSize(400, 70), "captions", [=] { return GameNameCaption(code); });
        t.Still("png", "Elite" + code, QSize(350, 40), "captions", [=] { return LocalClubHeading(code); });
        t.Still("png", "Net__" + code, QSize(350, 40), "captions", [=] { return NetworkClubHeading(code); });
    }
    t.Animated("GifMenu1", QSize(160, 200), [] { return MenuFanAnimation(); });
    t.Animated("GifMenu2", QSize(160, 200), [] { return MenuFlipAnimation(); });
}

void AddDialogs(TableBuilder& t) {
    // The baize is written as JPEG, once at base size and once doubled as "FonGB".
    t.Still("jpeg", "FonG", QSize(760, 500), "backgrounds", [] { return Baize(760, 500); });
    t.Still("jpeg", "FonGB", QSize(1520, 1000), "backgrounds", [] { return Baize(1520, 1000); });
    t.Still("png", "GIFBackGr", QSize(760, 500), "backgrounds", [] { return RecordingBackground(); });
    t.Still("png", "GFree", QSize(200, 200), "dialogs", [] { return BlankCanvas(); });
    for (int width : HeadingWidths())
        t.Still("png", QString("GCap%1").arg(width), QSize(width, 64), "dialogs",
                [=] { return HeadingBar(width); });
    for (QSize size : RibbonSizes())
        t.Still("png", QString("GLenta%1x%2").arg(size.width()).arg(size.height()), size, "dialogs",
                [=] { return RibbonHeading(size.width(), size.height()); });
    t.Still("png", "GSvitok", QSize(450, 570), "dialogs", [] { return Scroll(); });
    // Place numbers are padded to two digits, so places 1 to 3 become "GMEDAL01" to "GMEDAL03".
    // The GPlace loop below likewise runs from "GPlace01" to "GPlace10".
    for (int place = 1; place <= 3; ++place)
        t.Still("bitmap", QString("GMEDAL%1").arg(place, 2, 10, QChar('0')), QSize(30, 30), "awards",
                [=] { return MenuMedal(place); });
    t.Still("png", "GMedal", QSize(104, 140), "awards", [] { return ResultMedal(); });
    for (int place = 1; place <= 10; ++place)
        t.Still("png", QString("GPlace%1").arg(place, 2, 10, QChar('0')), QSize(104, 140), "awards",
                [=] { return PlaceBadge(place); });
    t.Still("png", "GJexs128", QSize(128, 128), "awards", [] { return CoinStack(); });
    t.Still("png", "GJexsT128", QSize(128, 128), "awards", [] { return AwardCoin(); });
    t.Still("png", "Account48", QSize(48, 48), "awards", [] { return AccountIcon(); });
    t.Animated("GEndBest", QSize(100, 200), [] { return BestResultAnimation(); });
    t.Animated("GEndGood", QSize(100, 200), [] { return GoodResultAnimation(); });
    t.Animated("GEndBads", QSize(100, 200), [] { return PoorResultAnimation(); });
    t.Animated("GTopTen", QSize(240, 120), [] { return TopTenAnimation(); });
    t.Animated("GClubF", QSize(60, 75), [] { return ClubAnimation('F'); });
    t.Animated("GClubB", QSize(60, 75), [] { return ClubAnimation('B'); });
    t.Animated("GClubG", QSize(60, 75), [] { return ClubAnimation('G'); });
}

void AddLanguageAndOnline(TableBuilder& t) {
    for (const QString& code : FlagCodes())
        t.Still("png", "FlagO" + code, QSize(48, 32), "online", [=] { return Flag(code, 48, 32); });
    // Ten 14 x 12 cells side by side.
    t.Still("png", "ImageListFlags", QSize(14 * 10, 12), "online", [] { return FlagStrip(14, 12); });
    // Each continent's strip is as wide as its country count times kCountryFlagW, so the expected
    // size follows the country list.
    for (int continent = 1; continent <= 6; ++continent)
        t.Still("png", QString("FlagList%1").arg(continent),
                QSize(int(online::CountriesOf(continent).size()) * kCountryFlagW, kCountryFlagH), "online",
                [=] { return CountryFlagStrip(continent); });
    t.Still("png", "FaceMan16", QSize(16, 16), "online", [] { return PlayerFace(true); });
    t.Still("png", "FaceWoman16", QSize(16, 16), "online", [] { return PlayerFace(false); });
    t.Still("png", "GNew", QSize(30, 14), "online", [] { return NewMark(); });
    t.Still("png", "GPolkaNw", QSize(240, 90), "online", [] { return NoticeShelf(); });
    t.Still("png", "GNews072", QSize(72, 72), "online", [] { return NewsIcon(); });
    t.Still("png", "GChat072", QSize(72, 72), "online", [] { return ChatIcon(); });
    t.Animated("GSirenaB", QSize(32, 32), [] { return Siren(false); });
    t.Animated("GSirenaR", QSize(32, 32), [] { return Siren(true); });
}

void AddButtonPieces(TableBuilder& t) {
    // Two sets, three band heights and three parts give 18 entries. For example, set 'R', band 29,
    // part 'L' is named "R29_L".
    for (char set : {'R', 'Q'})
        for (int band : {29, 44, 59})
            for (char part : {'L', '2', 'R'}) {
                // The middle part '2' is always 2 pixels wide, while the end caps take
                // ButtonCapWidth of the band.
                const int width = part == '2' ? 2 : ButtonCapWidth(band);
                const QString name = QString("%1%2_%3").arg(QChar(set)).arg(band).arg(QChar(part));
                t.Still("png", name, QSize(width, band), "buttons",
                        [=] { return ButtonPiece(set, band, part); });
            }
}

void AddCursors(TableBuilder& t) {
    // The "cursor" type is encoded as PNG. The widths are multiples of 32: one cell for the arrow,
    // and 4, 8 and 6 cells for the hand, wait and edit cursors.
    t.Still("cursor", "CURARROW", QSize(32, 32), "cursors", [] { return CursorPicture(ArrowCursor()); });
    t.Still("cursor", "CURHAND", QSize(32 * 4, 32), "cursors", [] { return CursorPicture(HandCursor()); });
    t.Still("cursor", "CURWAIT", QSize(32 * 8, 32), "cursors", [] { return CursorPicture(WaitCursor()); });
    t.Still("cursor", "CUREDIT", QSize(32 * 6, 32), "cursors", [] { return CursorPicture(EditCursor()); });
}

} // namespace

// The order of these calls fixes the order of the entries in the returned vector.
std::vector<PictureEntry> OwnPictureTable() {
    TableBuilder t;
    AddCards(t);
    AddTable(t);
    AddMenu(t);
    AddDialogs(t);
    AddLanguageAndOnline(t);
    AddButtonPieces(t);
    AddCursors(t);
    return t.Take();
}

} // namespace quor::assetgen
