#pragma once
// The table as the window shows it: the view the table calls (hands, plates,
// tablets, flights, pauses, the deal's dialogs, the thinking indicator), the
// table's two buttons, and the mouse and keys over the cards.

#include <QImage>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>
#include <vector>

#include "core/TableView.h"
#include "ui/TableMotion.h"
#include "ui/modules/CardPictures.h"
#include "ui/screens/ChatArea.h"
#include "ui/screens/ScreenHost.h"
#include "ui/screens/TourneyPanel.h"
#include "ui/table/CardPainter.h"
#include "ui/table/TableScene.h"

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QPushButton;
class QWidget;

namespace quor {

class TableScreen : public ITableView {
  public:
    explicit TableScreen(ScreenHost& host);

    QPushButton* Button7() const { return button7_; }
    QPushButton* Button8() const { return button8_; }
    const TableScene& Scene() const { return scene_; }
    // Faces and backs of the chosen deck and back set; the deal's dialogs show them too.
    const CardPictures* Pictures() const { return &deckPictures_; }
    // The chosen deck's faces for the window's layout, which a deck without a
    // module of its own may change.
    void LoadFaces(Geometry& geometry, const NoticeFn& notice);
    void LoadBacks(Geometry& geometry, const NoticeFn& notice);

    void Paint(QPainter& p);
    // The buttons' places, faces and fonts for the window size and design.
    void PlaceButtons();
    // The buttons and popup entries as the table's controls say.
    void ApplyControls();
    // The hands of places 1..3 face up: only ever at a local table.
    void SetOpenHands(bool open);
    // The card a right click at a window point would speak: a visible card of
    // a hand, or a card of the trick in the table centre.
    std::optional<CardCode> SpokenCardAt(QPoint pos);
    void SetCardSpeaker(std::function<void(CardCode)> speaker) { cardSpeaker_ = std::move(speaker); }
    // The hand area (1..4) or the table centre (5) under a point, or 0.
    int CardAreaAt(QPoint pos) const;
    void KeyReleased(QKeyEvent* event);
    // The keys of keyboard play: arrows choose a playable card, Enter or Space
    // plays it (or presses the table's action button when no card is chosen),
    // Ctrl+Enter presses the action button. False for keys that are not the table's.
    bool KeyPressed(QKeyEvent* event);
    // Lifts and frames a card of the hand the player plays from now, as the
    // arrow keys choose one: Enter or a click plays it. False when it may not
    // be played now.
    bool MarkCard(int place, int slot);
    // False where the click is not the table's: outside the hands.
    bool MouseReleased(QMouseEvent* event);
    // Any screen: the cursor follows the cards under the mouse, the deal panel shows its balloon.
    void MouseMoved(QPoint pos);

    // ITableView
    void ControlsChanged() override;
    void LayOutTable() override;
    void HideTable() override;
    void ShowMenu() override { host_.ReturnToMenu(); }
    void SetMusicPlaying(bool playing) override { host_.SetMusicPlaying(playing); }
    void ShowChatArea(bool clearLines) override;
    void DrawHand(int place, bool faceUp) override;
    void DrawPlate(int place, bool leads) override;
    void DrawDealPanel(bool withContract) override;
    void DrawTablet(int team, int score, int middle, int tricks, bool withFrame) override;
    void DrawTableCard(int place, CardCode card) override;
    void ClearTableCentre() override;
    void ShowWaitingForHost(int place) override;
    void DrawMoveClocks() override;
    void FlyCard(int place, int fromSlot, bool openHand, CardCode card) override;
    void FlyTrickToWinner() override;
    void PlaySound(std::string_view name, bool wait) override;
    void Pause(int milliseconds) override;
    void RestoreCursor() override;
    void OpenAuctionDialog() override;
    void RefreshAuctionDialog() override;
    void CloseAuctionDialog() override;
    void ShowTricksWindow(bool scoring) override;
    void CloseTricksWindow() override;
    void ShowEndOfGameDialog(int topTenPlace) override;
    void ShowWorldTopTenSubmission(int newTotal) override;
    void ShowReadError(const std::string& path) override;
    void ShowFault(const std::string& what) override;
    void ThinkingStarted() override;
    void ThinkingProgress(int percent) override;
    void ThinkingFinished() override;
    void ThirdHandRuleApplied() override;
    void ShowInterruptedNotice() override;
    void ShowServerNotice(ServerNotice which, const std::string& placeName) override;

    ChatArea& Chat() { return chat_; }
    TourneyPanel& Tourney() { return tourney_; }

  private:
    // Runs the event loop for a while without user input: the window paints,
    // the game waits. The driver timer does not step meanwhile.
    void Wait(int milliseconds);
    // Moves the flying cards along their paths at the speed setting.
    void Fly(const std::vector<std::vector<PathPoint>>& paths, const std::vector<FlyingCard>& cards);
    DeckPictures Deck();
    SceneTexts TableTexts() const;
    void ShowDealBalloon();
    // The slots of the hand the player may play from now (own hand or dummy), and its place.
    std::vector<int> PlayableSlots(int& place) const;
    // Moves the chosen card by `step` among the playable ones and speaks it.
    void MoveSelection(int step);
    // Drops a chosen card that may no longer be played.
    void CheckSelection();
    bool PressButton7();
    // The short shake and red tint of a card the rules refused.
    void ShowRefusedCard(int place, int slot);
    // "CURARROW", "CURHAND" or "CURWAIT" of the own set, or the desktop's.
    void SetTableCursor(const char* name);
    QWidget& Frame() { return host_.Frame(); }

    ScreenHost& host_;
    QPushButton* button7_ = nullptr;
    QPushButton* button8_ = nullptr;
    CardPictures deckPictures_;
    CardPainter cards_;
    TableScene scene_;
    // The name plates' face for the serif font and language last asked (TableTexts).
    mutable QString tableFontChosen_, tableFontFamily_;
    mutable int tableFontLanguage_ = -1;
    QTimer refusedTimer_;
    int refusedStep_ = 0;
    QString typedCode_; // the last digits typed at a local table
    QWidget* balloon_ = nullptr;
    std::function<void(CardCode)> cardSpeaker_;
    ChatArea chat_;
    TourneyPanel tourney_;
};

} // namespace quor
