/*
 * Builds and drives the tournament-only parts of the table on the host's frame: a button, a move
 * clock beside a name plate, name-plate hints, and modal notices from the server. The constructor
 * makes the button hidden and routes its click to the game table. Place sets its rectangle, style
 * and font from the current geometry and theme. Apply then picks its caption, enabled state and
 * visibility from the game state on each update, refitting the caption against the height Place
 * gave it. PaintClock, ClockArea and ShowPlateHint read their positions from the scene's plate
 * areas, and Hide clears the hints that ShowPlateHint looks up.
 */
#include "ui/screens/TourneyPanel.h"
#include "ui/PhraseRows.h"

#include <QCursor>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>

#include "core/Table.h"
#include "ui/NoticeBox.h"
#include "ui/screens/ButtonFaces.h"
#include "ui/table/TableScene.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/FitCaption.h"

namespace quor {
namespace {

// Design units of the panel's button.
constexpr int kPanelLeft = 48, kPanelTop = 414, kPanelWidth = 155, kPanelHeight = 30;

} // namespace

// The button's parent is the host frame, so Qt deletes it with the frame; it stays hidden until
// Apply shows it.
TourneyPanel::TourneyPanel(ScreenHost& host, const TableScene& scene) : host_(host), scene_(scene) {
    auto* b = new TJexCardsButton(&host_.Frame());
    b->SetNata(host_.Settings().NewButtons);
    // With no focus policy, clicking or tabbing never moves keyboard focus onto the button.
    b->setFocusPolicy(Qt::NoFocus);
    b->setObjectName("TourneyPanelButton");
    b->hide();
    button_ = b;
    // The lambda captures this, with the frame as the connection's context, so the panel has to
    // live at least as long as the frame.
    QObject::connect(button_, &QPushButton::clicked, &host_.Frame(),
                     [this] { host_.GameTable().TourneyPanelButtonClick(); });
}

QRect TourneyPanel::ButtonArea() const {
    // Below the lower score tablet, in its column: the table's own buttons and
    // the chat take the right-hand column.
    const Geometry& g = host_.CurrentGeometry();
    return QRect(g.MapX(kPanelLeft, kPanelWidth), g.MapY(kPanelTop, kPanelHeight), g.MapLen(kPanelWidth),
                 g.MapLen(kPanelHeight));
}

void TourneyPanel::Place() {
    const Geometry& geometry = host_.CurrentGeometry();
    const TSettings& settings = host_.Settings();
    button_->setGeometry(ButtonArea());
    // Theme 1 clears any style sheet a previous Place set on another theme, so switching back does
    // not leave the navy colours behind.
    if (settings.TableTheme == 1) {
        button_->setStyleSheet({});
        StyleCardsButton(button_, DCards, kButtonTextColour);
    } else {
        button_->setStyleSheet(
            "QPushButton { background: #000080; color: #00FFFF; border: 1px solid #4040FF; }"
            "QPushButton:hover { color: #FFFF00; } QPushButton:disabled { color: #8080C0; }");
        StyleCardsButton(button_, DBlue, QColor(0, 255, 255));
    }
    button_->setFont(DecorButtonFont(settings, geometry));
    // The full caption size is recorded before fitting, so later fits measure against the whole
    // text rather than an already shrunk one.
    RememberFullCaptionSize(button_);
    // The caption is fitted to a third of the button's height: a 30-pixel button gives 10.
    FitCaption(button_, button_->height() / 3);
}

void TourneyPanel::Apply(const TTableControls& controls, bool tableShown) {
    const TGameState& g = host_.GameTable().State();
    // The button starts each deal (seat 1 presses it, the others see it wait)
    // and, at seat 1, ends the match after the last deal; in between it has no
    // work and is not shown.
    const bool opensDeal = g.AuctionStage == kAuctionWaiting && !g.ExitAllowed;
    const bool endsMatch = controls.TourneyPanelButtonEnabled && g.ExitAllowed;
    const bool shown = tableShown && g.IsTournamentTable() && g.Running && (opensDeal || endsMatch);
    const QString text = host_.Text(endsMatch ? Row::ExitToMenu : Row::ToBegin);
    // Text is set and refitted only when the caption changes, so repeated updates with the same
    // state do no fitting work.
    if (button_->text() != text) {
        button_->setText(text);
        FitCaption(button_, button_->height() / 3);
    }
    button_->setEnabled(controls.TourneyPanelButtonEnabled);
    button_->setVisible(shown);
}

void TourneyPanel::Hide() {
    button_->hide();
    // With the hints cleared, ShowPlateHint finds nothing until SetPlateHints is called again.
    hints_ = {};
}

QRect TourneyPanel::ClockArea(int place) const {
    const Geometry& geometry = host_.CurrentGeometry();
    const QRect plate = scene_.PlateArea(place);
    const int side = plate.height();
    // Place 3's clock sits left of its plate with a 30-unit gap, the others right with a 10-unit
    // gap. Example: plate left 200, height 40, MapLen(30) = 30 gives left 130 and a 40 by 40
    // square.
    const int left =
        place == 3 ? plate.left() - geometry.MapLen(30) - side : plate.right() + 1 + geometry.MapLen(10);
    return QRect(left, plate.top(), side, side);
}

void TourneyPanel::PaintClock(QPainter& p) {
    const TGameState& g = host_.GameTable().State();
    // Only places 1 to 4 have a plate; a clock place of 0 or out of range paints nothing.
    if (!g.IsTournamentTable() || g.MoveClockPlace < 1 || g.MoveClockPlace > 4) return;
    const QRect area = ClockArea(g.MoveClockPlace);
    const bool late = g.MoveClock < 8;
    const QImage face = host_.Picture("png", late ? "GTimerR" : "GTimerY");
    // A missing face picture still leaves the number painted over the area.
    if (!face.isNull()) p.drawImage(area, face);
    QFont font = p.font();
    font.setBold(true);
    // The digits take half the square's height, at least 8 pixels: a 40-pixel clock gives 20.
    font.setPixelSize(std::max(8, area.height() / 2));
    p.setFont(font);
    p.setPen(late ? QColor(255, 255, 0) : QColor(255, 0, 0));
    p.drawText(area, Qt::AlignCenter, QString::number(g.MoveClock));
}

bool TourneyPanel::ShowPlateHint(QPoint pos) const {
    if (!host_.GameTable().State().IsTournamentTable()) return false;
    for (int place = 1; place <= 4; ++place) {
        // Places are checked in order 1 to 4, and the first plate under the point with a non-empty
        // hint wins.
        if (hints_[place].isEmpty() || !scene_.PlateArea(place).contains(pos)) continue;
        // QToolTip takes global coordinates, so the frame-local point is mapped first.
        QToolTip::showText(host_.Frame().mapToGlobal(pos), hints_[place], &host_.Frame());
        return true;
    }
    return false;
}

void TourneyPanel::ShowNotice(ITableView::ServerNotice which, const std::string& placeName) {
    using Notice = ITableView::ServerNotice;
    const QString name = QString::fromStdString(placeName).trimmed();
    // The heading stays at the win text for the two cases where another player left or timed out.
    QString heading = host_.Text(Row::YouWon);
    QString line;
    switch (which) {
    case Notice::PlayerLeft:
        line = host_.Text(Row::PlayerWord) + " " + name + " " + host_.Text(Row::InterruptedTheGame);
        break;
    case Notice::PlayerTimedOut:
        line = host_.Text(Row::PlayerWord) + " " + name + " " + host_.Text(Row::TimeIsUp);
        break;
    case Notice::OwnTimeUp:
        heading = host_.Text(Row::YouLose);
        line = host_.Text(Row::YourTimeIsUp);
        break;
    case Notice::LostConnection:
        heading = host_.Text(Row::Attention);
        line = host_.Text(Row::LostConnectionWithServer);
        break;
    }
    NoticeBox box(&host_.Frame(), heading, host_.Text(Row::Ok), line, {}, {}, host_.Settings().NewButtons);
    box.setObjectName("ServerTableNotice");
    // exec is modal: this call returns only after the box is closed.
    box.exec();
}

} // namespace quor
