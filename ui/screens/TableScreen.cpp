// The table's indicators, flights and pauses. A flight or a pause holds the
// game flow in a local event loop without user input while the window goes on
// painting.

#include "ui/screens/TableScreen.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/WriteResultDialog.h"

#include <QApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>

#include "core/Seats.h"
#include "core/Table.h"
#include "ui/FontFamilies.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/EndGameDialog.h"
#include "ui/screens/ButtonFaces.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/FitCaption.h"

namespace quor {
namespace {

// Animation frames are drawn at most this often.
constexpr int kFrameMillis = 10;

} // namespace

// Members are built in declaration order, so cards_ exists before scene_ takes it and scene_
// exists before tourney_ takes it; reordering the fields in the header would hand scene_ or
// tourney_ an unbuilt object. The scene gets pictures by forwarding each type and name to the
// host.
TableScreen::TableScreen(ScreenHost& host)
    : host_(host),
      scene_(cards_, [&host](const QString& type, const QString& name) { return host.Picture(type, name); }),
      chat_(host), tourney_(host, scene_) {
    // Both table buttons start hidden and never take keyboard focus, so key presses stay with the
    // frame; ApplyControls decides later whether each is shown.
    for (QPushButton** made : {&button7_, &button8_}) {
        auto* b = new TJexCardsButton(&Frame());
        b->SetNata(host_.Settings().NewButtons);
        *made = b;
        b->hide();
        b->setFocusPolicy(Qt::NoFocus);
    }
    // The frame is the connection's context, so the click handlers are dropped together with the
    // frame.
    QObject::connect(button7_, &QPushButton::clicked, &Frame(), [this] { host_.GameTable().Button7Click(); });
    // "Exit to menu" at the end of a deal ends the series with scoring; only
    // the popup's entry of the same name leaves without it.
    QObject::connect(button8_, &QPushButton::clicked, &Frame(), [this] { host_.GameTable().Button8Click(); });
}

// Loading may change the geometry, so the card painter is handed the geometry only after the faces
// are in.
void TableScreen::LoadFaces(Geometry& geometry, const NoticeFn& notice) {
    quor::LoadFaces(host_.Modules(), host_.Settings(), geometry, deckPictures_, notice);
    cards_.SetGeometry(geometry);
}

void TableScreen::LoadBacks(Geometry& geometry, const NoticeFn& notice) {
    quor::LoadBacks(host_.Modules(), host_.Settings(), geometry, deckPictures_, notice);
}

// The face lookups capture this and read deckPictures_ each time they are called, so a returned
// DeckPictures must not outlive the screen.
DeckPictures TableScreen::Deck() {
    DeckPictures deck;
    deck.Face = [this](CardCode card) { return deckPictures_.Face(card); };
    deck.Back = deckPictures_.Back();
    deck.SharpFace = [this](CardCode card) { return deckPictures_.SharpFace(card); };
    deck.SharpBack = deckPictures_.SharpBack();
    return deck;
}

SceneTexts TableScreen::TableTexts() const {
    const TSettings& settings = host_.Settings();
    SceneTexts texts;
    // The name plates show player names.
    // Painting asks at every frame: the face is looked up again only when the
    // font or the language has changed.
    const QString chosen = QString::fromStdString(settings.FontNames[1]);
    // Both fields are mutable so this const method can keep the last lookup; a change of either
    // the font name or the language triggers a new CoveringFamily call.
    if (chosen != tableFontChosen_ || settings.Language != tableFontLanguage_) {
        tableFontChosen_ = chosen;
        tableFontLanguage_ = settings.Language;
        tableFontFamily_ = CoveringFamily(chosen, settings.Language, true);
    }
    texts.TableFont = tableFontFamily_;
    texts.SerifPercent = settings.FontPercent[1];
    texts.Game = host_.Text(Row::DealPanelGame);
    texts.NoTrump = host_.Text(Row::NoTrump);
    texts.WaitingForHost = host_.Text(Row::WaitingForHost);
    return texts;
}

// CheckSelection runs first so a chosen card that can no longer be played is dropped before the
// scene draws it lifted; the clock and the chat are painted over the scene.
void TableScreen::Paint(QPainter& p) {
    CheckSelection();
    scene_.Paint(p, host_.GameTable().State(), Deck(), TableTexts());
    tourney_.PaintClock(p);
    chat_.Paint(p);
}

void TableScreen::LayOutTable() {
    const TSettings& settings = host_.Settings();
    // The generator's bounded(n) gives a value from 0 to n-1, which ChooseBack uses with the
    // current date to pick the back shown for this table.
    deckPictures_.shownBack = ChooseBack(settings, QDate::currentDate(),
                                         [](int n) { return int(QRandomGenerator::global()->bounded(n)); });
    host_.EnterTable();
    scene_.Reset();
    // Whatever OpenHands holds after the reset is kept only at a local table; elsewhere the other
    // hands are closed.
    const bool openHands = scene_.State().OpenHands;
    scene_.State().OpenHands = openHands && host_.GameTable().State().IsLocalTable();
    // Buttons are placed and styled before ApplyControls sets their captions, so each caption is
    // fitted to the final size.
    PlaceButtons();
    ApplyControls();
    Frame().update();
}

void TableScreen::PlaceButtons() {
    const TSettings& settings = host_.Settings();
    const Geometry& geometry = host_.CurrentGeometry();
    // Sizes are given in design units and scaled: with ScaleX 1.5, left is 834 and width 240.
    const int left = RoundHalfEven(geometry.ScaleX * 556);
    const int width = RoundHalfEven(geometry.ScaleX * 160);
    button7_->setGeometry(left, RoundHalfEven(geometry.ScaleY * 305), width, geometry.MapLen(30));
    // The second button sits one design height (30) below the first, so the two are stacked
    // without a gap.
    button8_->setGeometry(left, RoundHalfEven(geometry.ScaleY * 305 + geometry.ScaleY * 30), width,
                          geometry.MapLen(30));
    const QString red = "QPushButton { background: #C00000; color: white; border: 1px solid #FF4040; }"
                        "QPushButton:hover { color: #FFFF00; } QPushButton:disabled { color: #E08080; }";
    const QFont decor = DecorButtonFont(settings, geometry);
    for (QPushButton* b : {button7_, button8_}) {
        // Theme 1 clears the style sheet and uses the cards face; every other theme gets the red
        // style sheet and the red face.
        if (settings.TableTheme == 1) {
            b->setStyleSheet({});
            StyleCardsButton(b, DCards, kButtonTextColour);
        } else {
            b->setStyleSheet(red);
            StyleCardsButton(b, DRed, Qt::white);
        }
        b->setFont(decor);
    }
    chat_.Place();
    tourney_.Place();
    QFont bold = decor;
    bold.setBold(true);
    // The second button gets the bold font after the shared font is set, so only its caption is
    // bold.
    button8_->setFont(bold);
    for (QPushButton* b : {button7_, button8_}) {
        // The full caption size is recorded before fitting, so a later fit can start from the
        // unshrunk caption.
        RememberFullCaptionSize(b);
        // The capsule's rounded ends take part of the width.
        FitCaption(b, b->height() / 3);
    }
}

void TableScreen::HideTable() {
    // Leaving the table resets the host's tick interval, hides every table control and clears the
    // scene before repainting.
    host_.SetTickInterval(20);
    button7_->hide();
    button8_->hide();
    tourney_.Hide();
    chat_.Hide();
    scene_.Reset();
    Frame().update();
}

void TableScreen::ShowChatArea(bool clearLines) {
    chat_.Show(clearLines);
    chat_.SetInputEnabled(host_.GameTable().Controls().ChatInputEnabled);
}

void TableScreen::ShowInterruptedNotice() {
    QMessageBox::critical(&Frame(), host_.Text(Row::GameName),
                          host_.Text(Row::OnePlayer) + " " + host_.Text(Row::HasInterruptedGame) + "\n" +
                              host_.Text(Row::PressOkForMenu));
}

void TableScreen::ShowServerNotice(ServerNotice which, const std::string& placeName) {
    tourney_.ShowNotice(which, placeName);
}

void TableScreen::DrawMoveClocks() {
    // Only the four clock areas are repainted, not the whole frame.
    for (int place = 1; place <= 4; ++place) Frame().update(tourney_.ClockArea(place));
}

void TableScreen::ControlsChanged() {
    ApplyControls();
}

void TableScreen::ApplyControls() {
    const TTableControls& c = host_.GameTable().Controls();
    // The host hears about the new controls before the buttons are updated.
    host_.TableControlsChanged(c);
    const auto caption = [this](Caption which) {
        switch (which) {
        case Caption::ToBegin:
            return host_.Text(Row::ToBegin);
        case Caption::Ok:
            return host_.Text(Row::Ok);
        case Caption::NextGame:
            return host_.Text(Row::NextGame);
        case Caption::ExitToMenu:
            return host_.Text(Row::ExitToMenu);
        // Caption::None yields an empty string, so a button with no caption shows no text.
        case Caption::None:
            break;
        }
        return QString();
    };
    const std::pair<QPushButton*, const TButtonState*> buttons[2] = {{button7_, &c.Button7},
                                                                     {button8_, &c.Button8}};
    // Buttons, the tourney panel and the chat are shown only while the table is the current
    // screen, whatever the controls ask for.
    const bool shown = host_.CurrentScreen() == WindowScreen::Table;
    for (const auto& [button, state] : buttons) {
        // A new caption is fitted to its button; an unchanged one already is.
        const QString text = caption(state->caption);
        if (button->text() != text) {
            button->setText(text);
            FitCaption(button, button->height() / 3);
        }
        button->setEnabled(state->enabled);
        button->setVisible(shown && state->visible);
    }
    tourney_.Apply(c, shown);
    if (shown && c.ChatShown) {
        // Chat that is already shown keeps its lines; chat that is hidden is shown without
        // clearing them.
        if (!chat_.Shown()) chat_.Show(false);
        chat_.SetInputEnabled(c.ChatInputEnabled);
    } else {
        chat_.Hide();
    }
    Frame().update();
}

void TableScreen::Wait(int milliseconds) {
    // Zero or negative waits return at once without holding the game.
    if (milliseconds <= 0) return;
    host_.HoldGame(true);
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // While the loop runs, user input is held back but paint and timer events still go on; the
    // single-shot timer, tied to the loop, ends it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    host_.HoldGame(false);
}

void TableScreen::Pause(int milliseconds) {
    Wait(milliseconds);
}

void TableScreen::RestoreCursor() {
    // While the game is held, the current cursor is left as it is.
    if (!host_.GameHeld()) SetTableCursor("CURARROW");
}

void TableScreen::PlaySound(std::string_view name, bool wait) {
    // A string_view need not end in a null, so its size is passed explicitly.
    host_.PlaySoundEffect(QString::fromUtf8(name.data(), qsizetype(name.size())), wait);
}

void TableScreen::ThirdHandRuleApplied() {
    host_.PlaySoundEffect("WDing_1", true);
}

void TableScreen::DrawHand(int place, bool faceUp) {
    // The scene takes the hand from the game state, then only that hand's area is repainted.
    scene_.TakeHand(host_.GameTable().State(), place, faceUp);
    Frame().update(scene_.HandArea(place));
}

void TableScreen::DrawPlate(int place, bool leads) {
    scene_.State().Plated[place] = true;
    scene_.State().Leads[place] = leads;
    Frame().update(scene_.PlateArea(place));
}

void TableScreen::DrawDealPanel(bool withContract) {
    scene_.State().DealPanel = true;
    scene_.State().DealPanelContract = withContract;
    Frame().update(scene_.DealPanelArea());
}

void TableScreen::DrawTablet(int team, int score, int middle, int tricks, bool withFrame) {
    scene_.SetTablet(team, score, middle, tricks, withFrame);
    Frame().update(scene_.TabletArea(team));
}

void TableScreen::DrawTableCard(int place, CardCode card) {
    scene_.State().Trick[place] = card;
    Frame().update(scene_.CentreArea());
}

void TableScreen::ClearTableCentre() {
    scene_.State().Trick.fill(kNoCard);
    Frame().update(scene_.CentreArea());
}

void TableScreen::ShowWaitingForHost(int place) {
    scene_.State().WaitingForHost = place;
    Frame().update();
}

void TableScreen::FlyCard(int place, int fromSlot, bool openHand, CardCode card) {
    const TGameState& g = host_.GameTable().State();
    const Geometry& geometry = host_.CurrentGeometry();
    const QRect hand = scene_.HandArea(place);
    // The card leaves from where it lay: the hand as it was before it was taken.
    int x0 = hand.left() + RoundHalfEven(hand.width() / 2.0 - geometry.CardW / 2.0);
    if (openHand) {
        // The card has already left the hand, so the layout is computed for one card more; slot 3
        // is read at index 2, and the slot is clamped to 1..36 so the index stays inside the
        // layout.
        const auto before = LayoutHand(hand.width(), g.CardsLeft[place] + 1, geometry.CardW);
        x0 = hand.left() + before[std::clamp(fromSlot, 1, 36) - 1];
    }
    const QPoint target = scene_.TrickSpot(place);
    // When the start and the trick spot coincide there is nothing to fly, and the game is not
    // held.
    if (QPoint(x0, hand.top()) == target) return;
    FlyingCard flying{QPoint(x0, hand.top()), card, !openHand};
    Fly({FlightPath(x0, hand.top(), target.x(), target.y())}, {flying});
}

void TableScreen::FlyTrickToWinner() {
    const TGameState& g = host_.GameTable().State();
    const Geometry& geometry = host_.CurrentGeometry();
    // After a trick, TrickLeader is the winner; the cards fly just past the frame edge on the
    // winner's side (1 left, 2 top, 3 right, any other bottom), 2 pixels beyond a whole card.
    const int winner = g.TrickLeader;
    const QRect area = scene_.HandArea(winner);
    const int w = geometry.CardW, h = geometry.CardH;
    QPoint end;
    switch (winner) {
    case 1:
        end = QPoint(-w - 2, area.top());
        break;
    case 2:
        end = QPoint(area.center().x() - w / 2, -h - 2);
        break;
    case 3:
        end = QPoint(Frame().width() + 2, area.top());
        break;
    default:
        end = QPoint(area.center().x() - w / 2, Frame().height() + 2);
        break;
    }
    std::vector<std::vector<PathPoint>> paths;
    std::vector<FlyingCard> cards;
    for (int pos = 1; pos <= 4; ++pos) {
        // Cards are taken in play order from the opener, and TrickCards is indexed by that order,
        // 1 to 4.
        const int place = PlaceAfter(g.TrickOpener, pos - 1);
        const QPoint start = scene_.TrickSpot(place);
        paths.push_back(FlightPath(start.x(), start.y(), end.x(), end.y()));
        cards.push_back({start, g.TrickCards[pos], false});
    }
    // The centre is cleared before the flight so the resting trick cards are not painted under the
    // flying ones.
    scene_.State().Trick.fill(kNoCard);
    Fly(paths, cards);
    Frame().update();
}

void TableScreen::Fly(const std::vector<std::vector<PathPoint>>& paths,
                      const std::vector<FlyingCard>& cards) {
    // Paths and cards are paired by index, so paths needs at least as many entries as cards; when
    // every path is empty, nothing flies and the game is not held.
    std::size_t longest = 0;
    for (const auto& path : paths) longest = std::max(longest, path.size());
    if (longest == 0) return;
    const Geometry& geometry = host_.CurrentGeometry();
    auto& flying = scene_.State().Flying;
    flying = cards;
    const int speed = std::clamp(host_.Settings().Speed, 1, 6);
    const long long duration = FlightDuration(speed, static_cast<int>(longest));
    host_.HoldGame(true);
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer frames;
    QRect dirty;
    const auto step = [&] {
        // Elapsed nanoseconds are turned into microseconds, and from them into the number of path
        // steps reached so far at this speed.
        const int shown = FlightStepsAt(clock.nsecsElapsed() / 1000, speed, static_cast<int>(longest));
        QRect touched = dirty;
        for (std::size_t i = 0; i < flying.size(); ++i) {
            const auto& path = paths[i];
            if (path.empty()) continue;
            // At step 0 a card stays at its start; afterwards a shorter path holds its last point,
            // so with shown 5 and a 3-point path the card rests at path[2].
            const PathPoint& at = path[std::min<std::size_t>(shown, path.size()) - (shown == 0 ? 0 : 1)];
            if (shown > 0) flying[i].Position = QPoint(at.X, at.Y);
            const QRect card(flying[i].Position, QSize(geometry.CardW, geometry.CardH));
            touched = touched.united(card);
            dirty = dirty.isNull() ? card : dirty.united(card);
        }
        // The repaint covers both the old and the new card rectangles with a 2-pixel margin, so
        // earlier images are wiped; it is immediate because this loop blocks the normal update
        // cycle.
        Frame().repaint(touched.adjusted(-2, -2, 2, 2));
        dirty = QRect();
        for (const FlyingCard& card : flying)
            dirty = dirty.united(QRect(card.Position, QSize(geometry.CardW, geometry.CardH)));
        if (shown >= static_cast<int>(longest)) loop.quit();
    };
    QObject::connect(&frames, &QTimer::timeout, &loop, step);
    frames.start(kFrameMillis);
    // A safety timer ends the flight 50 ms after its planned duration, even if the last step never
    // fires.
    QTimer::singleShot(static_cast<int>(duration / 1000) + 5 * kFrameMillis, &loop, &QEventLoop::quit);
    // The first frame is drawn before the loop starts, not one timer interval later.
    step();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    flying.clear();
    host_.HoldGame(false);
    // Once the flying cards are removed, their last rectangles are repainted so no image of them
    // remains.
    Frame().update(dirty.adjusted(-2, -2, 2, 2));
}

void TableScreen::ThinkingStarted() {
    // The panel is repainted at once, since the search that follows keeps this thread busy.
    scene_.State().Progress = 0;
    SetTableCursor("CURWAIT");
    Frame().repaint(scene_.DealPanelArea());
}

void TableScreen::ThinkingProgress(int percent) {
    scene_.State().Progress = percent;
    Frame().repaint(scene_.DealPanelArea());
    // Keep the window alive while the search runs on this thread.
    host_.HoldGame(true);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    host_.HoldGame(false);
}

void TableScreen::ThinkingFinished() {
    // A progress of -1 is used here to end the indicator, after which the normal cursor comes
    // back.
    scene_.State().Progress = -1;
    SetTableCursor("CURARROW");
    Frame().update(scene_.DealPanelArea());
}

void TableScreen::OpenAuctionDialog() {
    host_.Dialogs().OpenAuctionDialog();
}

void TableScreen::RefreshAuctionDialog() {
    host_.Dialogs().RefreshAuctionDialog();
}

void TableScreen::CloseAuctionDialog() {
    host_.Dialogs().CloseAuctionDialog();
}

void TableScreen::ShowTricksWindow(bool scoring) {
    host_.Dialogs().ShowTricksWindow(scoring);
}

void TableScreen::CloseTricksWindow() {
    host_.Dialogs().CloseTricksWindow();
}

void TableScreen::ShowEndOfGameDialog(int topTenPlace) {
    const TGameState& g = host_.GameTable().State();
    // By default the dialog shows the top-ten place and the new total with no award.
    EndGameResult result{topTenPlace, g.NewTotal, 0, g.AccountMode, g.IsNetworkTable()};
    // A rated cycle shows the place its world result reached and the award.
    if (g.AccountMode == kAccountRated) {
        const auto& world = host_.Online().Services().LastWorldResult();
        // The player gave up writing the result: no dialog.
        if (!world) return;
        // For a rated cycle, every field comes from the world result, and the network flag is
        // cleared.
        result =
            EndGameResult{static_cast<int>(world->place), world->score, world->award, g.AccountMode, false};
    }
    ShowEndOfGame(&Frame(), host_.RecordDialogs(), result);
}

void TableScreen::ShowWorldTopTenSubmission(int newTotal) {
    OpenWriteResult(&Frame(), host_.RecordDialogs(), host_.Online(), host_.Settings(), newTotal);
}

void TableScreen::ShowReadError(const std::string& path) {
    // The message names the missing path in quotes after the localized text.
    QMessageBox::critical(&Frame(), host_.Text(Row::GameName),
                          host_.Text(Row::CannotFindFile) + " \"" + QString::fromStdString(path) + "\"!");
}

void TableScreen::ShowFault(const std::string& what) {
    // The deal has gone on; the fault is for the log, not a question to the player.
    qWarning("quor: %s", what.c_str());
}

} // namespace quor
