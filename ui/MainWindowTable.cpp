// The window as the table's view: it keeps what the indicators show, flies
// cards and tricks, and holds the game flow for pauses and animations while
// the window goes on painting.

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>

#include "core/Seats.h"
#include "ui/FontFamilies.h"
#include "ui/MainWindow.h"
#include "ui/NoticeBox.h"
#include "ui/Pictures.h"

namespace quor {
namespace {

// Animation frames are drawn at most this often.
constexpr int kFrameMillis = 10;

} // namespace

// Serves as the table's view. Game code calls the Draw, Fly and Thinking methods, which write into
// scene_.State() and schedule a repaint of just the affected area; painting then reads scene_
// together with Deck() and TableTexts(). Wait, Fly and ThinkingProgress run nested event loops, or
// process pending events, with user input excluded, and raise waiting_ for as long as they last.
// RestoreCursor acts only when waiting_ is zero. Fly places cards by elapsed time rather than by
// frame count, so a slow frame skips path points instead of stretching the flight.
DeckPictures TForm1::Deck() {
    DeckPictures deck;
    // Faces are looked up in deckPictures_ when drawn, so a reloaded deck shows at once; the back
    // is taken when Deck() is called.
    deck.Face = [this](CardCode card) { return deckPictures_.Face(card); };
    deck.Back = deckPictures_.Back();
    return deck;
}

SceneTexts TForm1::TableTexts() const {
    SceneTexts texts;
    // The name plates show player names.
    // Painting asks at every frame: the face is looked up again only when the
    // font or the language has changed.
    const QString chosen = QString::fromStdString(settings_.FontNames[1]);
    // The family is cached under the chosen font name and the language, and these mutable members
    // are refreshed here even though the method is const.
    if (chosen != tableFontChosen_ || settings_.Language != tableFontLanguage_) {
        tableFontChosen_ = chosen;
        tableFontLanguage_ = settings_.Language;
        tableFontFamily_ = CoveringFamily(chosen, settings_.Language, true);
    }
    texts.TableFont = tableFontFamily_;
    texts.SerifPercent = settings_.FontPercent[1];
    texts.Game = Text(RowB(6));
    texts.NoTrump = Text(RowB(13));
    texts.WaitingForHost = Text(RowB(26));
    return texts;
}

void TForm1::Wait(int milliseconds) {
    // Zero or negative waits return at once, without a nested loop or a change to waiting_.
    if (milliseconds <= 0) return;
    ++waiting_;
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // Excluding user input keeps clicks and keys away during the wait, while timers and painting
    // go on.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    --waiting_;
}

void TForm1::Pause(int milliseconds) {
    Wait(milliseconds);
}

void TForm1::RestoreCursor() {
    // During any nested wait the cursor set by that wait stays in place.
    if (waiting_ == 0) SetTableCursor("CURARROW");
}

void TForm1::DrawHand(int place, bool faceUp) {
    scene_.TakeHand(table_->State(), place, faceUp);
    update(scene_.HandArea(place));
}

void TForm1::DrawPlate(int place, bool leads) {
    scene_.State().Plated[place] = true;
    scene_.State().Leads[place] = leads;
    update(scene_.PlateArea(place));
}

void TForm1::DrawDealPanel(bool withContract) {
    scene_.State().DealPanel = true;
    scene_.State().DealPanelContract = withContract;
    update(scene_.DealPanelArea());
}

void TForm1::DrawTablet(int team, int score, int middle, int tricks, bool withFrame) {
    scene_.SetTablet(team, score, middle, tricks, withFrame);
    update(scene_.TabletArea(team));
}

void TForm1::DrawTableCard(int place, CardCode card) {
    scene_.State().Trick[place] = card;
    update(scene_.CentreArea());
}

void TForm1::ClearTableCentre() {
    scene_.State().Trick.fill(kNoCard);
    update(scene_.CentreArea());
}

void TForm1::ShowWaitingForHost(int place) {
    scene_.State().WaitingForHost = place;
    update();
}

void TForm1::FlyCard(int place, int fromSlot, bool openHand, CardCode card) {
    const TGameState& g = table_->State();
    const QRect hand = scene_.HandArea(place);
    // The card leaves from where it lay: the hand as it was before it was taken.
    int x0 = hand.left() + RoundHalfEven(hand.width() / 2.0 - geometry_.CardW / 2.0);
    if (openHand) {
        // The card has already left CardsLeft, so the layout is rebuilt for one card more.
        // fromSlot is 1-based and clamped to 1..36 before indexing.
        const auto before = LayoutHand(hand.width(), g.CardsLeft[place] + 1, geometry_.CardW);
        x0 = hand.left() + before[std::clamp(fromSlot, 1, 36) - 1];
    }
    const QPoint target = scene_.TrickSpot(place);
    // When the start already equals the target spot, nothing flies.
    if (QPoint(x0, hand.top()) == target) return;
    FlyingCard flying{QPoint(x0, hand.top()), card, !openHand};
    Fly({FlightPath(x0, hand.top(), target.x(), target.y())}, {flying});
}

void TForm1::FlyTrickToWinner() {
    const TGameState& g = table_->State();
    const int winner = g.TrickLeader;
    const QRect area = scene_.HandArea(winner);
    const int w = geometry_.CardW, h = geometry_.CardH;
    QPoint end;
    // Winner 1 goes off the left edge, 2 off the top, 3 off the right, and any other place off the
    // bottom, each two pixels beyond the window so the cards leave it fully.
    switch (winner) {
    case 1:
        end = QPoint(-w - 2, area.top());
        break;
    case 2:
        end = QPoint(area.center().x() - w / 2, -h - 2);
        break;
    case 3:
        end = QPoint(width() + 2, area.top());
        break;
    default:
        end = QPoint(area.center().x() - w / 2, height() + 2);
        break;
    }
    std::vector<std::vector<PathPoint>> paths;
    std::vector<FlyingCard> cards;
    for (int pos = 1; pos <= 4; ++pos) {
        // Positions 1 to 4 are the play order from TrickOpener, and TrickCards is indexed by that
        // order.
        const int place = PlaceAfter(g.TrickOpener, pos - 1);
        const QPoint start = scene_.TrickSpot(place);
        paths.push_back(FlightPath(start.x(), start.y(), end.x(), end.y()));
        cards.push_back({start, g.TrickCards[pos], false});
    }
    // The centre is emptied before the flight, so only the flying copies of these cards are
    // painted.
    scene_.State().Trick.fill(kNoCard);
    Fly(paths, cards);
    update();
}

void TForm1::Fly(const std::vector<std::vector<PathPoint>>& paths, const std::vector<FlyingCard>& cards) {
    std::size_t longest = 0;
    for (const auto& path : paths) longest = std::max(longest, path.size());
    // With no paths, or only empty ones, nothing is set and nothing waits.
    if (longest == 0) return;
    auto& flying = scene_.State().Flying;
    flying = cards;
    const int speed = std::clamp(settings_.Speed, 1, 6);
    const long long duration = FlightDuration(speed, static_cast<int>(longest));
    ++waiting_;
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer frames;
    QRect dirty;
    const auto step = [&] {
        const int shown = FlightStepsAt(clock.nsecsElapsed() / 1000, speed, static_cast<int>(longest));
        QRect touched = dirty;
        for (std::size_t i = 0; i < flying.size(); ++i) {
            const auto& path = paths[i];
            if (path.empty()) continue;
            // Shown step k uses path point min(k, size) − 1. With 10 points, k = 4 picks point 3
            // and k = 15 stays on point 9. At k = 0 the card keeps its start position.
            const PathPoint& at = path[std::min<std::size_t>(shown, path.size()) - (shown == 0 ? 0 : 1)];
            if (shown > 0) flying[i].Position = QPoint(at.X, at.Y);
            const QRect card(flying[i].Position, QSize(geometry_.CardW, geometry_.CardH));
            touched = touched.united(card);
            dirty = dirty.isNull() ? card : dirty.united(card);
        }
        // repaint, not update, paints inside the running loop. The area joins the previous and the
        // new card rectangles, so old positions are erased.
        repaint(touched.adjusted(-2, -2, 2, 2));
        dirty = QRect();
        // dirty now holds the current card rectangles, which the next frame must clear.
        for (const FlyingCard& card : flying)
            dirty = dirty.united(QRect(card.Position, QSize(geometry_.CardW, geometry_.CardH)));
        if (shown >= static_cast<int>(longest)) loop.quit();
    };
    connect(&frames, &QTimer::timeout, &loop, step);
    frames.start(kFrameMillis);
    // A second quit, set for the flight's duration plus five frames, ends the loop even if the
    // final step never comes.
    QTimer::singleShot(static_cast<int>(duration / 1000) + 5 * kFrameMillis, &loop, &QEventLoop::quit);
    // The first frame is drawn before the loop starts, so the cards appear without waiting a timer
    // tick.
    step();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    flying.clear();
    --waiting_;
    // After flying is cleared, the last rectangles are repainted to remove the cards.
    update(dirty.adjusted(-2, -2, 2, 2));
}

void TForm1::ThinkingStarted() {
    // Progress runs from 0 while thinking; ThinkingFinished sets it to −1.
    scene_.State().Progress = 0;
    SetTableCursor("CURWAIT");
    repaint(scene_.DealPanelArea());
}

void TForm1::ThinkingProgress(int percent) {
    scene_.State().Progress = percent;
    repaint(scene_.DealPanelArea());
    // Keep the window alive while the search runs on this thread.
    ++waiting_;
    // Raising waiting_ around processEvents marks the game as held while paint and timer events
    // run.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    --waiting_;
}

void TForm1::ThinkingFinished() {
    scene_.State().Progress = -1;
    SetTableCursor("CURARROW");
    update(scene_.DealPanelArea());
}

void TForm1::ShowNotice(const QString& line1, const QString& line2, const QString& link) {
    NoticeBox box(this, Text(RowA(18)), Text(RowA(26)), line1, line2, link);
    box.exec();
}

} // namespace quor
