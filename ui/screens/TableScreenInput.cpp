// The mouse and keys over the table: playing cards from the own hand or the
// dummy, the hand cursor, spoken cards, the deal panel's balloon, the refused
// card's shake, and the typed code that opens the other hands.

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <iterator>

#include "core/Seats.h"
#include "core/Table.h"
#include "res/OwnPictures.h"
#include "ui/FontFamilies.h"
#include "ui/PhraseRows.h"
#include "ui/screens/TableScreen.h"

namespace quor {
namespace {

// Typed at a local table, it turns the other hands face up or down again.
const QString kOpenHandsCode = "31415";

} // namespace

void TableScreen::KeyReleased(QKeyEvent* event) {
    const QString typed = event->text();
    if (typed.size() == 1 && typed[0].isDigit()) {
        typedCode_ = (typedCode_ + typed).right(kOpenHandsCode.size());
        if (typedCode_ == kOpenHandsCode) {
            typedCode_.clear();
            SetOpenHands(!scene_.State().OpenHands);
        }
    }
}

void TableScreen::SetOpenHands(bool open) {
    // Another player's hidden cards may only be shown where every other
    // player is the computer.
    scene_.State().OpenHands = open && host_.GameTable().State().IsLocalTable();
    Frame().update();
}

int TableScreen::CardAreaAt(QPoint pos) const {
    if (host_.CurrentScreen() != WindowScreen::Table) return 0;
    for (int place = 1; place <= 4; ++place)
        if (scene_.HandArea(place).contains(pos)) return place;
    return scene_.CentreArea().contains(pos) ? 5 : 0;
}

bool TableScreen::MouseReleased(QMouseEvent* event) {
    const int area = CardAreaAt(event->position().toPoint());
    if (area != 0 && event->button() == Qt::RightButton) {
        if (const std::optional<CardCode> card = SpokenCardAt(event->position().toPoint());
            card && cardSpeaker_)
            cardSpeaker_(*card);
        return true;
    }
    if (area == 0 || area == 5) return false;
    if (area == 2 || area == 4) {
        Table& table = host_.GameTable();
        const TGameState& g = table.State();
        const QRect hand = scene_.HandArea(area);
        const std::array<int, 36> slotX = scene_.SlotX(g, area);
        const int cardW = host_.CurrentGeometry().CardW;
        const int x = event->position().toPoint().x() - hand.left();
        int slot = SlotAt(slotX, g.CardsLeft[area], cardW, x);
        // The chosen card is drawn whole over its neighbours: a click on any of it is on it.
        TableSceneState& chosen = scene_.State();
        if (chosen.SelectedPlace == area && chosen.SelectedSlot >= 1 &&
            chosen.SelectedSlot <= g.CardsLeft[area] && x >= slotX[chosen.SelectedSlot - 1] &&
            x < slotX[chosen.SelectedSlot - 1] + cardW)
            slot = chosen.SelectedSlot;
        const int cardsBefore = g.CardsLeft[area];
        // At the player's turn a card that does not follow suit shakes; the table refuses it.
        if (slot > 0 && table.CheckPlay(area, slot, PlayerKind::Human) == MoveRefusal::NotFollowingSuit)
            ShowRefusedCard(area, slot);
        table.CardAreaRelease(area, slot);
        if (g.CardsLeft[area] != cardsBefore) chosen.SelectedPlace = chosen.SelectedSlot = 0;
        RestoreCursor();
    }
    return true;
}

void TableScreen::SetTableCursor(const char* name) {
    // The game's own cursors, or the desktop's when the setting is off.
    const QString own = name;
    if (host_.Settings().OwnCursor) {
        Frame().setCursor(OwnCursor(own));
        return;
    }
    Frame().setCursor(own == "CURHAND"   ? Qt::PointingHandCursor
                      : own == "CURWAIT" ? Qt::WaitCursor
                                         : Qt::ArrowCursor);
}

std::optional<CardCode> TableScreen::SpokenCardAt(QPoint pos) {
    Table& table = host_.GameTable();
    const TGameState& g = table.State();
    const Geometry& geometry = host_.CurrentGeometry();
    const int area = CardAreaAt(pos);
    if (area >= 1 && area <= 4) {
        if (!table.CardVisible(area)) return std::nullopt;
        // The hands shown open at the end of a deal hold all their thirteen cards again.
        const bool endShown = g.Phase == kPhaseDealOver && table.Settings().ShowCardsAtEnd;
        const int count = endShown ? 13 : g.CardsLeft[area];
        const QRect hand = scene_.HandArea(area);
        const int slot = SlotAt(LayoutHand(hand.width(), count, geometry.CardW), count, geometry.CardW,
                                pos.x() - hand.left());
        if (slot == 0 || g.Hands[area][slot].IsNone()) return std::nullopt;
        return g.Hands[area][slot];
    }
    if (area == 5) {
        // The later cards of the trick lie over the earlier ones.
        for (int k = 3; k >= 0; --k) {
            const int place = PlaceAfter(g.TrickOpener == 0 ? 1 : g.TrickOpener, k);
            const CardCode card = scene_.State().Trick[place];
            if (!card.IsNone() &&
                QRect(scene_.TrickSpot(place), QSize(geometry.CardW, geometry.CardH)).contains(pos))
                return card;
        }
    }
    return std::nullopt;
}

void TableScreen::MouseMoved(QPoint pos) {
    const int area = CardAreaAt(pos);
    if (area == 2 || area == 4) {
        Table& table = host_.GameTable();
        const TGameState& g = table.State();
        const int slot = SlotAt(scene_.SlotX(g, area), g.CardsLeft[area], host_.CurrentGeometry().CardW,
                                pos.x() - scene_.HandArea(area).left());
        SetTableCursor(slot != 0 && table.CardPlayable(area, slot) ? "CURHAND" : "CURARROW");
    } else if (!host_.GameHeld()) {
        SetTableCursor("CURARROW");
    }
    if (host_.CurrentScreen() == WindowScreen::Table) tourney_.ShowPlateHint(pos);
    if (host_.CurrentScreen() == WindowScreen::Table && scene_.State().DealPanel &&
        scene_.DealPanelArea().contains(pos)) {
        if (!balloon_) ShowDealBalloon();
    } else if (balloon_) {
        balloon_->deleteLater();
        balloon_ = nullptr;
    }
}

void TableScreen::ShowDealBalloon() {
    const TGameState& g = host_.GameTable().State();
    if (g.AwaitingFirstDeck) return;
    const TSettings& settings = host_.Settings();
    const auto line = [this](RowKey row, const QString& value) { return host_.Text(row) + " " + value; };
    const int inCycle = g.DealNo % 40 == 0 ? 40 : g.DealNo % 40;
    const int inSession = g.DealNo % 4 == 0 ? 4 : g.DealNo % 4;
    QStringList lines{line(Row::DealNumber, QString::number(g.DealNo))};
    const bool tournament = g.IsTournamentTable();
    if (!tournament) lines << line(Row::DealInCycle, QString::number(inCycle) + " / 40");
    if (tournament || g.IsNetworkTable() || g.AccountMode == kAccountRated)
        lines << line(Row::DealInSession, QString::number(inSession) + " / 4");
    auto* balloon = new QLabel(&Frame());
    balloon->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    balloon->setStyleSheet("QLabel { background: #FFFFE1; border: 1px solid #FF0000; border-radius: 6px;"
                           " padding: 6px; color: black; }");
    QFont font = CoveringFont(QString::fromStdString(settings.FontNames[1]), settings.Language, false);
    font.setPointSize(9);
    balloon->setFont(font);
    for (QString& l : lines) l = l.toHtmlEscaped();
    balloon->setText("<b>" + host_.Text(Row::CurrentGame).toHtmlEscaped() + "</b><br>" + lines.join("<br>"));
    balloon->adjustSize();
    const QRect panel = scene_.DealPanelArea();
    balloon->move(Frame().mapToGlobal(
        QPoint(panel.left() - balloon->width() + host_.CurrentGeometry().MapLen(20), panel.bottom())));
    balloon->show();
    balloon_ = balloon;
    QTimer::singleShot(5000, balloon, [this, balloon] {
        if (balloon_ == balloon) balloon_ = nullptr;
        balloon->deleteLater();
    });
}

void TableScreen::ShowRefusedCard(int place, int slot) {
    // About a third of a second: the card shakes and its red tint fades.
    static constexpr int kShake[] = {4, -4, 3, -3, 2, -2, 1, -1, 0};
    constexpr int kSteps = int(std::size(kShake));
    TableSceneState& s = scene_.State();
    s.RefusedPlace = place;
    s.RefusedSlot = slot;
    refusedStep_ = 0;
    const auto step = [this] {
        TableSceneState& st = scene_.State();
        const int shakenPlace = st.RefusedPlace;
        if (refusedStep_ >= kSteps) {
            refusedTimer_.stop();
            st.RefusedPlace = st.RefusedSlot = st.RefusedShake = st.RefusedTint = 0;
        } else {
            st.RefusedShake = host_.CurrentGeometry().MapLen(kShake[refusedStep_]);
            st.RefusedTint = 120 * (kSteps - refusedStep_) / kSteps;
            ++refusedStep_;
        }
        if (shakenPlace) Frame().update(scene_.HandArea(shakenPlace).adjusted(-8, 0, 8, 0));
    };
    refusedTimer_.disconnect();
    QObject::connect(&refusedTimer_, &QTimer::timeout, &refusedTimer_, step);
    step();
    refusedTimer_.start(35);
}

} // namespace quor
