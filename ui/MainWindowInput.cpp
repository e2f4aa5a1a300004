// The window's keys, mouse and popup menu: leaving the title, playing cards
// from the own hand or the dummy, the hand cursor, the popup menu that keeps
// away from the card areas, and the deal panel's balloon.

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QTimer>
#include <iterator>

#include "core/Seats.h"
#include "res/OwnPictures.h"
#include "ui/CaptionColours.h"
#include "ui/FontFamilies.h"
#include "ui/MainWindow.h"
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/dialogs/StatisticsDialog.h"

namespace quor {
namespace {

// Typed at a local table, it turns the other hands face up or down again.
const QString kOpenHandsCode = "31415";

} // namespace

void TForm1::BuildPopupMenu() {
    popup_ = new QMenu(this);
    const auto entry = [this](int row) {
        QAction* action = popup_->addAction(Text(RowA(row)));
        popupTexts_.push_back({action, RowA(row)});
        return action;
    };
    quitAction_ = entry(21);
    connect(quitAction_, &QAction::triggered, this, [this] { AskExitToMenu(); });
    changeNameAction_ = entry(10);
    connect(changeNameAction_, &QAction::triggered, this, [this] {
        ChangeNameOfPlayer(this, RecordDialogs(), records_, *table_);
        update();
    });
    popup_->addSeparator();
    helpAction_ = entry(13);
    connect(helpAction_, &QAction::triggered, this, &TForm1::OpenHelp);
    connect(entry(14), &QAction::triggered, this, [this] {
        QMessageBox::about(this, Text(RowA(14)),
                           Text(RowN(0)) + " V " + QStringLiteral(QUOR_VERSION_TEXT) + "\n" + Text(RowA(20)));
    });
    statisticsAction_ = entry(15);
    // The service for the statistics of all players is not reachable from here yet.
    connect(statisticsAction_, &QAction::triggered, this,
            [this] { OpenStatistics(this, RecordDialogs(), nullptr); });
    popup_->addSeparator();
    // The internet radio and the chat belong to the online extras.
    entry(16)->setEnabled(false);
    entry(17)->setEnabled(false);
    for (QAction* a : {quitAction_, changeNameAction_}) a->setEnabled(false);
    // "General score" before "Exit to menu", the tricks window and the speed after "To change a name".
    dialogs_ = new DealDialogs(this, *table_, settings_, geometry_, background_, online_);
    dialogs_->AddMenuEntries(popup_, quitAction_, changeNameAction_);
    dialogs_->SetSoundPlayer([this](std::string_view name) { PlaySound(name, false); });
    dialogs_->SetDeckPictures(&deckPictures_);
    AddOptionEntries(popup_);
}

void TForm1::keyReleaseEvent(QKeyEvent* event) {
    if (screen_ == Screen::Title) {
        LeaveTitle();
        return;
    }
    if (screen_ == Screen::Table) {
        const QString typed = event->text();
        if (typed.size() == 1 && typed[0].isDigit()) {
            typedCode_ = (typedCode_ + typed).right(kOpenHandsCode.size());
            if (typedCode_ == kOpenHandsCode) {
                typedCode_.clear();
                SetOpenHands(!scene_.State().OpenHands);
            }
        }
    }
    QWidget::keyReleaseEvent(event);
}

void TForm1::SetOpenHands(bool open) {
    // Another player's hidden cards may only be shown where every other
    // player is the computer.
    scene_.State().OpenHands = open && table_->State().IsLocalTable();
    update();
}

int TForm1::CardAreaAt(QPoint pos) const {
    if (screen_ != Screen::Table) return 0;
    for (int place = 1; place <= 4; ++place)
        if (scene_.HandArea(place).contains(pos)) return place;
    return scene_.CentreArea().contains(pos) ? 5 : 0;
}

void TForm1::mouseReleaseEvent(QMouseEvent* event) {
    if (screen_ == Screen::Title) {
        LeaveTitle();
        return;
    }
    if (screen_ == Screen::Menu) {
        // A click on the caption picture gives both caption pictures the next colour.
        if (event->button() == Qt::LeftButton &&
            MenuRect(geometry_, MenuControl::Caption).contains(event->position().toPoint())) {
            settings_.CaptionColour = NextCaptionColour(settings_.CaptionColour);
            update(MenuRect(geometry_, MenuControl::Caption).united(MenuRect(geometry_, MenuControl::Elite)));
        }
        return;
    }
    const int area = CardAreaAt(event->position().toPoint());
    if (area != 0 && event->button() == Qt::RightButton) {
        if (const std::optional<CardCode> card = SpokenCardAt(event->position().toPoint());
            card && cardSpeaker_)
            cardSpeaker_(*card);
        return;
    }
    if (area == 0 || area == 5) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (area == 2 || area == 4) {
        const TGameState& g = table_->State();
        const QRect hand = scene_.HandArea(area);
        const int slot = SlotAt(scene_.SlotX(g, area), g.CardsLeft[area], geometry_.CardW,
                                event->position().toPoint().x() - hand.left());
        // At the player's turn a card that does not follow suit shakes; the table refuses it.
        if (slot > 0 && table_->CheckPlay(area, slot, PlayerKind::Human) == MoveRefusal::NotFollowingSuit)
            ShowRefusedCard(area, slot);
        table_->CardAreaRelease(area, slot);
        RestoreCursor();
    }
}

void TForm1::SetTableCursor(const char* name) {
    // The game's own cursors, or the desktop's when the setting is off.
    const QString own = name;
    if (settings_.OwnCursor) {
        setCursor(OwnCursor(own));
        return;
    }
    setCursor(own == "CURHAND"   ? Qt::PointingHandCursor
              : own == "CURWAIT" ? Qt::WaitCursor
                                 : Qt::ArrowCursor);
}

std::optional<CardCode> TForm1::SpokenCardAt(QPoint pos) {
    const TGameState& g = table_->State();
    const int area = CardAreaAt(pos);
    if (area >= 1 && area <= 4) {
        if (!table_->CardVisible(area)) return std::nullopt;
        // The hands shown open at the end of a deal hold all their thirteen cards again.
        const bool endShown = g.Phase == kPhaseDealOver && table_->Settings().ShowCardsAtEnd;
        const int count = endShown ? 13 : g.CardsLeft[area];
        const QRect hand = scene_.HandArea(area);
        const int slot = SlotAt(LayoutHand(hand.width(), count, geometry_.CardW), count, geometry_.CardW,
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
                QRect(scene_.TrickSpot(place), QSize(geometry_.CardW, geometry_.CardH)).contains(pos))
                return card;
        }
    }
    return std::nullopt;
}

void TForm1::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    const int area = CardAreaAt(pos);
    if (area == 2 || area == 4) {
        const TGameState& g = table_->State();
        const int slot = SlotAt(scene_.SlotX(g, area), g.CardsLeft[area], geometry_.CardW,
                                pos.x() - scene_.HandArea(area).left());
        SetTableCursor(slot != 0 && table_->CardPlayable(area, slot) ? "CURHAND" : "CURARROW");
    } else if (waiting_ == 0) {
        SetTableCursor("CURARROW");
    }
    if (screen_ == Screen::Table && scene_.State().DealPanel && scene_.DealPanelArea().contains(pos)) {
        if (!balloon_) ShowDealBalloon();
    } else if (balloon_) {
        balloon_->deleteLater();
        balloon_ = nullptr;
    }
    QWidget::mouseMoveEvent(event);
}

void TForm1::ShowDealBalloon() {
    const TGameState& g = table_->State();
    if (g.AwaitingFirstDeck) return;
    const auto line = [this](int row, const QString& value) { return Text(RowB(row)) + " " + value; };
    const int inCycle = g.DealNo % 40 == 0 ? 40 : g.DealNo % 40;
    const int inSession = g.DealNo % 4 == 0 ? 4 : g.DealNo % 4;
    QStringList lines{line(8, QString::number(g.DealNo))};
    const bool tournament = g.IsTournamentTable();
    if (!tournament) lines << line(9, QString::number(inCycle) + " / 40");
    if (tournament || g.IsNetworkTable() || g.AccountMode == kAccountRated)
        lines << line(10, QString::number(inSession) + " / 4");
    auto* balloon = new QLabel(this);
    balloon->setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint);
    balloon->setStyleSheet("QLabel { background: #FFFFE1; border: 1px solid #FF0000; border-radius: 6px;"
                           " padding: 6px; color: black; }");
    QFont font = CoveringFont(QString::fromStdString(settings_.FontNames[1]), settings_.Language, false);
    font.setPointSize(9);
    balloon->setFont(font);
    for (QString& l : lines) l = l.toHtmlEscaped();
    balloon->setText("<b>" + Text(RowB(7)).toHtmlEscaped() + "</b><br>" + lines.join("<br>"));
    balloon->adjustSize();
    const QRect panel = scene_.DealPanelArea();
    balloon->move(
        mapToGlobal(QPoint(panel.left() - balloon->width() + geometry_.MapLen(20), panel.bottom())));
    balloon->show();
    balloon_ = balloon;
    QTimer::singleShot(5000, balloon, [this, balloon] {
        if (balloon_ == balloon) balloon_ = nullptr;
        balloon->deleteLater();
    });
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Over the cards the right button belongs to the game.
    if (CardAreaAt(event->pos()) != 0) return;
    statisticsAction_->setEnabled(!settings_.NetGame);
    popup_->popup(event->globalPos());
}

} // namespace quor

namespace quor {

void TForm1::ShowRefusedCard(int place, int slot) {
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
            st.RefusedShake = geometry_.MapLen(kShake[refusedStep_]);
            st.RefusedTint = 120 * (kSteps - refusedStep_) / kSteps;
            ++refusedStep_;
        }
        if (shakenPlace) update(scene_.HandArea(shakenPlace).adjusted(-8, 0, 8, 0));
    };
    refusedTimer_.disconnect();
    connect(&refusedTimer_, &QTimer::timeout, this, step);
    step();
    refusedTimer_.start(35);
}

} // namespace quor
