/*
 * Paints the card table from two sources: the game state passed in and the scene's own
 * TableSceneState, which callers fill through State(), SetTablet and TakeHand between repaints.
 * Each part's window rectangle comes from a design box or rect mapped through the card painter's
 * current Geometry, so sizes and offsets below stay in design units until MapLen, MapX or MapY
 * converts them. Paint draws the parts in a fixed back-to-front order. Hands are drawn from the
 * copy TakeHand saved, not from the live game state.
 */
#include "ui/table/TableScene.h"

#include <QFontMetrics>
#include <QPainter>

#include "core/Seats.h"
#include "core/TableView.h"

namespace quor {
namespace {

// Maps a design box to the window, giving MapX the box's design width and MapY its design height
// along with the corner. The caller picks the window height, so a hand area is exactly one card
// high whatever the box's own bottom.
QRect BoxArea(const Geometry& g, const DesignBox& b, int height) {
    return QRect(g.MapX(b.Left, b.Right - b.Left), g.MapY(b.Top, b.Bottom - b.Top),
                 g.MapLen(b.Right - b.Left), height);
}

// Gives the base name of a trump's suit picture, to which the deal panel adds a suffix. Any other
// trump value, no trump included, gives an empty string, and the panel then writes its no-trump
// text instead of a picture.
QString SuitIcon(char suit) {
    switch (suit) {
    case kHearts:
        return "Cher";
    case kDiamonds:
        return "Bubi";
    case kClubs:
        return "Kres";
    case kSpades:
        return "Piki";
    default:
        return {};
    }
}

// A plus sign goes only on positive values, and only when asked: Signed(5, true) is "+5",
// Signed(0, true) is "0" and Signed(-3, true) is "-3".
QString Signed(int value, bool plus) {
    return (plus && value > 0 ? "+" : "") + QString::number(value);
}

} // namespace

// Each pass measures the text and drops one pixel. The loop also stops at `smallest`, so a text
// too long even there comes back at that size and still overflows. A font sized in points reports
// a pixel size of -1 and comes back unchanged.
QFont FontToFit(QFont font, const QString& text, int width, int smallest) {
    while (font.pixelSize() > smallest && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

// This method only ever sets Framed and never clears it. Each number is kept on kTabletKeep,
// emptied on kTabletClear and replaced otherwise. So SetTablet(1, 12, kTabletKeep, kTabletClear,
// false) writes a score of 12, leaves the middle number and hides the tricks.
void TableScene::SetTablet(int team, int score, int middle, int tricks, bool withFrame) {
    TabletShown& t = state_.Tablets[team];
    if (withFrame) t.Framed = true;
    const auto apply = [](std::optional<int>& field, int value) {
        if (value == kTabletKeep) return;
        if (value == kTabletClear)
            field.reset();
        else
            field = value;
    };
    apply(t.Score, score);
    apply(t.Middle, middle);
    apply(t.Tricks, tricks);
}

// Copies slots 1 to CardsLeft of the game hand, at most 13, into the place's Shown list. That copy
// is what PaintHand draws, so the cards stay on screen after the game's hand changes, until this
// is called again.
void TableScene::TakeHand(const TGameState& g, int place, bool faceUp) {
    state_.FaceUp[place] = faceUp;
    std::vector<CardCode>& shown = state_.Shown[place];
    shown.clear();
    for (int slot = 1; slot <= g.CardsLeft[place] && slot <= 13; ++slot)
        shown.push_back(g.Hands[place][slot]);
}

// Places run from 1 to 4 and index the design tables from 0.
QRect TableScene::HandArea(int place) const {
    return BoxArea(G(), kHandBoxes[place - 1], G().CardH);
}

QRect TableScene::PlateArea(int place) const {
    const DesignBox& b = kPlateBoxes[place - 1];
    return BoxArea(G(), b, G().MapLen(b.Bottom - b.Top));
}

QRect TableScene::TabletArea(int team) const {
    const DesignBox& b = kTabletBoxes[team - 1];
    return BoxArea(G(), b, G().MapLen(b.Bottom - b.Top));
}

// A fixed design-unit box inside the tablet: 40 across and 4 down from its corner, 75 wide and 32
// high.
QRect TableScene::ScoreBox(int team) const {
    const QRect tablet = TabletArea(team);
    return QRect(tablet.left() + G().MapLen(40), tablet.top() + G().MapLen(4), G().MapLen(75),
                 G().MapLen(32));
}

QRect TableScene::CentreArea() const {
    const DesignRect& r = kTableCentre;
    return QRect(G().MapX(r.Left, r.Width), G().MapY(r.Top, r.Height), G().MapLen(r.Width),
                 G().MapLen(r.Height));
}

QRect TableScene::DealPanelArea() const {
    const DesignRect& r = kDealPanel;
    return QRect(G().MapX(r.Left, r.Width), G().MapY(r.Top, r.Height), G().MapLen(r.Width),
                 G().MapLen(r.Height));
}

// Each place's offset is in design units from the top-left of the centre area, so the trick scales
// with the table.
QPoint TableScene::TrickSpot(int place) const {
    const QRect centre = CentreArea();
    const auto& offset = kTrickSpots[place - 1];
    return centre.topLeft() + QPoint(G().MapLen(offset[0]), G().MapLen(offset[1]));
}

// Lays the slots out for the game's current CardsLeft, on the same hand width that PaintHand uses
// for its saved list.
std::array<int, 36> TableScene::SlotX(const TGameState& g, int place) const {
    return LayoutHand(HandArea(place).width(), g.CardsLeft[place], G().CardW);
}

// Seats 1 to 4 pick a picture name; any other seat gives an empty QString.
QString TableScene::WindPicture(int seat) const {
    static const char* kWinds[5] = {"", "GWest", "GNorth", "GEast", "GSouth"};
    return seat >= 1 && seat <= 4 ? kWinds[seat] : QString();
}

// Later parts cover earlier ones: hands first, then the waiting notice over its hand, plates,
// framed tablets, the deal panel, the trick and the progress bar. The cards in flight come last,
// so they pass over everything else.
void TableScene::Paint(QPainter& p, const TGameState& g, const DeckPictures& deck, const SceneTexts& texts) {
    for (int place = 1; place <= 4; ++place) PaintHand(p, g, place, deck);
    // WaitingForHost names a place; 0 or any value outside 1 to 4 shows no notice.
    if (state_.WaitingForHost >= 1 && state_.WaitingForHost <= 4) {
        QFont font(texts.TableFont);
        font.setBold(true);
        font.setPixelSize(G().MapLen(14));
        p.setFont(font);
        p.setPen(QColor(0xFFFF00));
        p.drawText(HandArea(state_.WaitingForHost), Qt::AlignCenter | Qt::TextWordWrap, texts.WaitingForHost);
    }
    for (int place = 1; place <= 4; ++place)
        if (state_.Plated[place]) PaintPlate(p, g, place, texts);
    for (int team = 1; team <= 2; ++team)
        if (state_.Tablets[team].Framed) PaintTablet(p, g, team, texts);
    if (state_.DealPanel) PaintDealPanel(p, g, texts);
    PaintCentre(p, deck);
    // A Progress of -1 hides the bar; 0 and above show it.
    if (state_.Progress >= 0) PaintProgress(p, texts);
    for (const FlyingCard& card : state_.Flying) {
        if (card.ShowBack)
            cards_.DrawBack(p, card.Position.x(), card.Position.y(), deck);
        else
            cards_.DrawCard(p, card.Position.x(), card.Position.y(), card.Card, deck);
    }
}

// Draws a place's saved cards at the offsets LayoutHand gives for their count. Place 4 shows faces
// only when its own FaceUp flag is set, while the other places also show them when OpenHands is
// on. A face-down slot holding no card is left empty.
void TableScene::PaintHand(QPainter& p, const TGameState&, int place, const DeckPictures& deck) {
    const QRect area = HandArea(place);
    const std::vector<CardCode>& shown = state_.Shown[place];
    const int count = static_cast<int>(shown.size());
    const std::array<int, 36> slotX = LayoutHand(area.width(), count, G().CardW);
    const bool faces = place == 4 ? state_.FaceUp[place] : state_.FaceUp[place] || state_.OpenHands;
    // The chosen card is drawn last, over its neighbours, so that all of it shows.
    const int chosen =
        place == state_.SelectedPlace && state_.SelectedSlot <= count ? state_.SelectedSlot : 0;
    for (int n = 1; n <= count; ++n) {
        // Maps draw order n to slot i so that the chosen slot comes last and the rest keep their
        // order. With 5 cards and slot 2 chosen, n = 1 to 5 draws slots 1, 3, 4, 5, 2.
        const int i = chosen == 0 ? n : n < chosen ? n : n < count ? n + 1 : chosen;
        const CardCode card = shown[i - 1];
        const bool refused = place == state_.RefusedPlace && i == state_.RefusedSlot;
        const bool selected = i == chosen;
        // A refused card moves sideways by RefusedShake pixels, and a selected one is raised by 8
        // design units.
        const int x = area.left() + slotX[i - 1] + (refused ? state_.RefusedShake : 0);
        const int y = area.top() - (selected ? G().MapLen(8) : 0);
        if (faces)
            cards_.DrawCard(p, x, y, card, deck);
        else if (!card.IsNone())
            cards_.DrawBack(p, x, y, deck);
        if (refused && state_.RefusedTint > 0) {
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            // The outline is twice as opaque as the fill, capped at 255: a tint of 100 gives a pen
            // alpha of 200, and a tint of 150 gives 255.
            p.setPen(QPen(QColor(220, 0, 0, std::min(255, state_.RefusedTint * 2)), 2));
            p.setBrush(QColor(255, 0, 0, state_.RefusedTint));
            p.drawRoundedRect(QRectF(x + 1, y + 1, G().CardW - 2, G().CardH - 2), 5, 5);
            p.restore();
        }
        if (selected) {
            // A gold frame on a dark rim shows on light faces and green cloth alike.
            p.save();
            p.setRenderHint(QPainter::Antialiasing);
            p.setBrush(Qt::NoBrush);
            const QRectF frame(x + 1.5, y + 1.5, G().CardW - 3, G().CardH - 3);
            // The dark pen is 5 units wide and the gold one 3 on the same path. Drawing the dark
            // one first leaves a dark rim of about one unit on each side of the gold.
            p.setPen(QPen(QColor(0x30, 0x20, 0x00), G().MapLen(5)));
            p.drawRoundedRect(frame, 5, 5);
            p.setPen(QPen(QColor(0xFF, 0xD7, 0x00), G().MapLen(3)));
            p.drawRoundedRect(frame, 5, 5);
            p.restore();
        }
    }
}

void TableScene::PaintPlate(QPainter& p, const TGameState& g, int place, const SceneTexts& texts) {
    const Geometry& geo = G();
    const QRect plate = PlateArea(place);
    const bool small = geo.CardSize == 1;
    const QImage picture = Picture("png", small ? "SPYellow" : "SPYellowB");
    if (!picture.isNull()) p.drawImage(plate, picture);

    const QString name = QString::fromStdString(g.PlaceNames[place]).trimmed();
    QFont font(texts.TableFont);
    font.setBold(true);
    const int percents[4] = {100, texts.SerifPercent, 100, 100};
    // Tries design sizes 18, 16 and 14 in turn and keeps the first at which the name fits 150
    // design units. If none fits, the loop ends with 14 set. The max keeps the pixel size at least
    // 1 however small the mapped size.
    for (int size : {18, 16, 14}) {
        font.setPixelSize(std::max(1, FontSize(geo.MapLen(size), "serif", percents)));
        if (QFontMetrics(font).horizontalAdvance(name) <= geo.MapLen(150)) break;
    }
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(plate, Qt::AlignCenter, name);
    if (place == 2 && g.Running && g.Phase == PlayPhaseOf(2) && g.Dummy == 2) {
        // The player plays the dummy's card now: its plate says so.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x00, 0xFF, 0x40), std::max(2, geo.MapLen(3))));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(QRectF(plate).adjusted(1, 1, -1, -1), geo.MapLen(6), geo.MapLen(6));
        p.restore();
    }

    // The icons share the plate's top row: the wind at 7 design units, the lead hand from 25 to
    // 55, and the role circle at 133 with its 13-unit star set 3 units in.
    const int lift = plate.top();
    const QImage wind = Picture("png", WindPicture(g.SeatAtPlace[place]));
    if (!wind.isNull())
        p.drawImage(QRect(plate.left() + geo.MapLen(7), lift, geo.MapLen(20), geo.MapLen(20)), wind);
    if (state_.Leads[place]) {
        const QImage hand = Picture("png", "Hand_Right");
        if (!hand.isNull())
            p.drawImage(QRect(QPoint(plate.left() + geo.MapLen(25), lift),
                              QPoint(plate.left() + geo.MapLen(55) - 1, lift + geo.MapLen(20) - 1)),
                        hand);
    }
    // Indexed by the seat role 1 to 3; entry 0 is not reached because the role is checked first.
    static const char* kStars[4] = {"", "ZvezdaRSm", "ZvezdaASm", "ZvezdaVSm"};
    const int role = g.SeatRoles[place];
    if (role >= 1 && role <= 3) {
        const QImage circle = Picture("png", "Circle");
        if (!circle.isNull())
            p.drawImage(QRect(plate.left() + geo.MapLen(133), lift, geo.MapLen(20), geo.MapLen(20)), circle);
        const QImage star = Picture("png", kStars[role]);
        if (!star.isNull())
            p.drawImage(
                QRect(plate.left() + geo.MapLen(136), lift + geo.MapLen(3), geo.MapLen(13), geo.MapLen(13)),
                star);
    }
}

void TableScene::PaintDealPanel(QPainter& p, const TGameState& g, const SceneTexts& texts) {
    const Geometry& geo = G();
    const QRect panel = DealPanelArea();
    const QImage frame = Picture("png", geo.CardSize == 1 ? "RamkaBBSm" : "RamkaBBBg");
    if (!frame.isNull()) p.drawImage(panel, frame);
    QFont font(texts.TableFont);
    font.setBold(true);
    font.setPixelSize(geo.MapLen(16));
    p.setFont(font);
    p.setPen(QColor(0x0000FF));
    p.drawText(QRect(panel.left(), panel.top() + geo.MapLen(15), panel.width(), geo.MapLen(22)),
               Qt::AlignHCenter, texts.Game + " " + QString::number(g.SeriesDeals));
    // The contract shows only when the panel is asked for it and at least 7 tricks are needed. The
    // level is tricks minus 6, so 10 tricks write "4".
    if (!state_.DealPanelContract || g.TricksNeeded < 7) return;

    const bool red = g.Trump == kHearts || g.Trump == kDiamonds;
    // Ink follows the trump: navy for no trump, red for hearts and diamonds, black otherwise.
    const QColor ink = g.Trump == kNoTrump ? QColor(0x000080) : red ? QColor(0xFF0000) : QColor(Qt::black);
    font.setPixelSize(geo.MapLen(24));
    p.setFont(font);
    p.setPen(ink);
    const QString level = QString::number(g.TricksNeeded - 6);
    const int levelWidth = QFontMetrics(font).horizontalAdvance(level);
    const QString icon = SuitIcon(g.Trump);
    const int iconSize = geo.MapLen(24);
    // The level and the suit picture are centred as one group. Where MapLen leaves lengths
    // unchanged, a level 14 pixels wide, a 6-pixel gap and a 24-pixel picture make 44, which in a
    // 120-pixel panel starts 38 pixels in. Without a picture the level is centred alone.
    const int total = levelWidth + (icon.isEmpty() ? 0 : geo.MapLen(6) + iconSize);
    const int x = panel.left() + (panel.width() - total) / 2;
    const int y = panel.top() + geo.MapLen(45);
    p.drawText(QRect(x, y, levelWidth, geo.MapLen(30)), Qt::AlignLeft | Qt::AlignVCenter, level);
    if (!icon.isEmpty()) {
        const QImage suit = Picture("png", icon + "B");
        if (!suit.isNull())
            p.drawImage(QRect(x + levelWidth + geo.MapLen(6), y + (geo.MapLen(30) - iconSize) / 2, iconSize,
                              iconSize),
                        suit);
    } else {
        // A trump without a suit picture gets the no-trump text on its own line below the level.
        font.setPixelSize(geo.MapLen(20));
        p.setFont(font);
        p.drawText(QRect(panel.left(), panel.top() + geo.MapLen(70), panel.width(), geo.MapLen(26)),
                   Qt::AlignHCenter, texts.NoTrump);
    }
}

void TableScene::PaintTablet(QPainter& p, const TGameState& g, int team, const SceneTexts& texts) {
    const Geometry& geo = G();
    const QRect tablet = TabletArea(team);
    const QImage frame = Picture("png", geo.CardSize == 1 ? "TabloSm" : "TabloBg");
    if (!frame.isNull()) p.drawImage(tablet, frame);
    const TabletShown& shown = state_.Tablets[team];
    const auto at = [&](int x, int y, int w, int h) {
        return QRect(tablet.left() + geo.MapLen(x), tablet.top() + geo.MapLen(y), geo.MapLen(w),
                     geo.MapLen(h));
    };
    // The two seats of the partnership, West before East and North before South.
    int seats[2] = {g.SeatAtPlace[team], g.SeatAtPlace[team + 2]};
    // Team 1 takes places 1 and 3, and team 2 places 2 and 4. Sorting puts the lower seat number
    // at x 17 and the other at 118.
    if (seats[0] > seats[1]) std::swap(seats[0], seats[1]);
    for (int i = 0; i < 2; ++i) {
        const QImage wind = Picture("png", WindPicture(seats[i]));
        if (!wind.isNull()) p.drawImage(at(i == 0 ? 17 : 118, 10, 20, 20), wind);
    }
    QFont font(texts.TableFont);
    font.setBold(true);
    // A long signed score takes a smaller font rather than lose its ends to the box.
    const auto write = [&](const QRect& box, int pixels, QColor ink, const QString& text) {
        // Each number sets its own pixel size before fitting, and FontToFit works on a copy, so a
        // shrink for one number never carries into the next. The fitted size goes no lower than 10
        // design units.
        font.setPixelSize(pixels);
        p.setFont(FontToFit(font, text, box.width(), geo.MapLen(10)));
        p.setPen(ink);
        p.drawText(box, Qt::AlignCenter, text);
    };
    // The score is red and carries a plus when positive.
    if (shown.Score) write(ScoreBox(team), geo.MapLen(24), QColor(0xFF0000), Signed(*shown.Score, true));
    if (shown.Middle) {
        // The middle number carries a plus only above 13, so 14 writes "+14" and 12 writes "12".
        // Texts of up to two characters start at 18 design units, longer ones at 16.
        const QString text = Signed(*shown.Middle, *shown.Middle > 13);
        write(at(10, 45, 90, 40), geo.MapLen(text.size() <= 2 ? 18 : 16), QColor(0x800000), text);
    }
    if (shown.Tricks)
        write(at(105, 45, 36, 40), geo.MapLen(24), QColor(0x000080), QString::number(*shown.Tricks));
}

void TableScene::PaintCentre(QPainter& p, const DeckPictures& deck) {
    // Places are drawn 1 to 4, so where trick cards overlap the higher place lies on top; empty
    // places are skipped.
    for (int place = 1; place <= 4; ++place) {
        const CardCode card = state_.Trick[place];
        if (card.IsNone()) continue;
        const QPoint spot = TrickSpot(place);
        cards_.DrawCard(p, spot.x(), spot.y(), card, deck);
    }
}

void TableScene::PaintProgress(QPainter& p, const SceneTexts& texts) {
    const Geometry& geo = G();
    const QRect panel = DealPanelArea();
    const QRect bar(panel.left() + geo.MapLen(20), panel.top() + geo.MapLen(115), geo.MapLen(80),
                    geo.MapLen(15));
    p.setPen(QColor(128, 0, 0));
    p.setBrush(QColor(255, 255, 200));
    p.drawRect(bar.adjusted(0, 0, -1, -1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 200, 200));
    // The fill is inset a pixel on each side of the bar, so its width is the rounded share minus
    // 2: a bar 80 pixels wide at 50 percent fills 38.
    p.drawRect(QRect(bar.left() + 1, bar.top() + 1, RoundHalfEven(bar.width() * state_.Progress / 100.0) - 2,
                     bar.height() - 2));
    QFont font(texts.TableFont);
    font.setPixelSize(geo.MapLen(13));
    p.setFont(font);
    p.setPen(QColor(255, 0, 0));
    // The percentage is centred over the first 120 design units of the panel, on the bar's row.
    p.drawText(QRect(panel.left(), bar.top(), geo.MapLen(120), bar.height()), Qt::AlignCenter,
               QString::number(state_.Progress) + "%");
}

} // namespace quor
