#pragma once
// The game's window: the title, the menu with the club, and the table.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ai/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/Table.h"
#include "storage/GameFolderRecords.h"
#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/MenuLayout.h"
#include "ui/Phrases.h"
#include "ui/StandardTexts.h"
#include "ui/TitleScreen.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/RecordsNotices.h"
#include "ui/modules/CardPictures.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/table/CardPainter.h"
#include "ui/table/TableScene.h"
#include "ui/widgets/DialogFrame.h"

class QPushButton;
class QLabel;
class QMenu;

namespace quor {

// The captions of the themed buttons.
inline const QColor kButtonTextColour{0xC8, 0xAF, 0x32};

class TForm1 : public QWidget, private ITableView {
    Q_OBJECT
  public:
    // seed: repeats the shuffles and the computer's play (tests); nullopt draws them.
    explicit TForm1(std::filesystem::path gameFolder, std::optional<std::uint64_t> seed = std::nullopt);
    ~TForm1() override;

    enum class Screen { Title, Menu, Table };
    Screen CurrentScreen() const { return screen_; }
    const Geometry& CurrentGeometry() const { return geometry_; }
    Table& GameTable() { return *table_; }
    DealDialogs& Dialogs() { return *dialogs_; }
    // Leaves the title as a key or a click does.
    void LeaveTitle();
    // A roster entry (1..5) or "New Player" (6): the welcome dialog, then the first deal.
    void ChoosePlayer(int slot);
    // Starts the series once the welcome dialog has accepted the player.
    void StartSeries(int slot, const QString& name, const QString& password);
    // "Exit to menu" answered with Yes.
    void ExitToMenuConfirmed();
    QPushButton* MenuButton(MenuControl control) const;
    // A roster that is missing or fails its check stops the program with this message.
    const QString& StartupError() const { return startupError_; }
    // The options dialog (modal) and what its changes do to the window.
    void OpenOptions();
    TFormOptions* OptionsDialog() const { return optionsDialog_; }
    const TSettings& CurrentSettings() const { return settings_; }
    // Renames every text of the window, and of the options dialog when open
    // (not on the first paint).
    void ApplyLanguage(bool firstTime);
    void OpenHelp();
    QPushButton* TableButton7() const { return button7_; }
    QPushButton* TableButton8() const { return button8_; }
    const TableScene& Scene() const { return scene_; }
    // The "Attention" box: up to three lines, the third a link opened when clicked.
    void ShowNotice(const QString& line1, const QString& line2, const QString& link = {});
    // Window size 1..5 (2 full screen), as the options dialog sets it.
    void SetWindowMode(int mode);
    // The hands of places 1..3 face up: only ever at a local table.
    void SetOpenHands(bool open);
    // The card a right click at a window point would speak: a visible card of
    // a hand, or a card of the trick in the table centre.
    std::optional<CardCode> SpokenCardAt(QPoint pos);
    // Who speaks a card named by a right click.
    void SetCardSpeaker(std::function<void(CardCode)> speaker) { cardSpeaker_ = std::move(speaker); }
    // The sounds of the window and its dialogs; tests put in a player with recording outputs.
    TSoundPlayer& Sound() { return *sound_; }
    void SetSoundPlayer(std::unique_ptr<TSoundPlayer> player);
    // An effect, gated by the sound setting ("WOpenFo" when a dialog opens, ...).
    void PlaySoundEffect(const QString& name, bool wait = false);
    // Speaks a visible card in the current language.
    void SpeakCard(CardCode card);
    // First paint: the song is written and started when the music setting is on.
    void PrepareMusic();
    // Timer2: the song starts again on the title and the menu once it has ended.
    void Timer2Timer();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void Timer1Timer();
    void ApplyWindowSize();
    // The background of the menu's or the table's design, loaded when it changes.
    void LoadDesignBackground(bool themed);
    void ShowMenu(bool rebuild);
    // The window's size for the window mode: fixed and centred, or maximised for full screen.
    void FitWindowToMode();
    QSize FullScreenClientArea() const;
    void FillRoster();
    void LayoutTable();
    void PaintMenu(QPainter& p);
    void PaintTable(QPainter& p);
    void PaintCandles(QPainter& p);
    void ApplyControls();
    void PlaceTableButtons();
    void BuildPopupMenu();
    void AskExitToMenu();
    // Runs the event loop for a while without user input: the window paints,
    // the game waits. The driver timer does not step meanwhile.
    void Wait(int milliseconds);
    // Moves the flying cards along their paths at the speed setting.
    void Fly(const std::vector<std::vector<PathPoint>>& paths, const std::vector<FlyingCard>& cards);
    DeckPictures Deck();
    SceneTexts TableTexts() const;
    // The hand area (1..4) or the table centre (5) under a point, or 0.
    int CardAreaAt(QPoint pos) const;
    void ShowDealBalloon();
    // The short shake and red tint of a card the rules refused.
    void ShowRefusedCard(int place, int slot);
    // "CURARROW", "CURHAND" or "CURWAIT" of the own set, or the desktop's.
    void SetTableCursor(const char* name);
    QString Text(RowKey row) const;
    // What the record and result dialogs need of the window.
    DialogContext RecordDialogs();
    // A picture decoded once and kept (images share their data, so a copy is cheap):
    // painting asks for the same ones again and again.
    QImage Picture(const QString& type, const QString& name);
    // A caption picture in colour variant 2..7, made once per variant.
    QImage CaptionPicture(const QString& name, int colour);

    // ITableView: the table shows what the game state holds; the dialogs of
    // the deal come with the table's play.
    void ControlsChanged() override;
    void LayOutTable() override;
    void HideTable() override;
    void ShowMenu() override;
    void SetMusicPlaying(bool playing) override;
    void ShowChatArea(bool) override {}
    void DrawHand(int place, bool faceUp) override;
    void DrawPlate(int place, bool leads) override;
    void DrawDealPanel(bool withContract) override;
    void DrawTablet(int team, int score, int middle, int tricks, bool withFrame) override;
    void DrawTableCard(int place, CardCode card) override;
    void ClearTableCentre() override;
    void ShowWaitingForHost(int place) override;
    void DrawMoveClocks() override {}
    void FlyCard(int place, int fromSlot, bool openHand, CardCode card) override;
    void FlyTrickToWinner() override;
    void PlaySound(std::string_view name, bool wait) override;
    void Pause(int milliseconds) override;
    void RestoreCursor() override;
    void OpenAuctionDialog() override { dialogs_->OpenAuctionDialog(); }
    void RefreshAuctionDialog() override { dialogs_->RefreshAuctionDialog(); }
    void CloseAuctionDialog() override { dialogs_->CloseAuctionDialog(); }
    void ShowTricksWindow(bool scoring) override { dialogs_->ShowTricksWindow(scoring); }
    void CloseTricksWindow() override { dialogs_->CloseTricksWindow(); }
    void ShowEndOfGameDialog(int topTenPlace) override;
    void ShowWorldTopTenSubmission(int) override {}
    void ShowReadError(const std::string& path) override;
    void ShowFault(const std::string& what) override;
    void ThinkingStarted() override;
    void ThinkingProgress(int percent) override;
    void ThinkingFinished() override;
    void ThirdHandRuleApplied() override;

    // Options, language and help: ui/MainWindowOptions.cpp.
    OptionsHost MakeOptionsHost();
    void OptionChanged(OptionChange change);
    bool CompanionFilePresent(const std::string& file) const;
    void ShowOptionNotice(const QString& text);
    void AddOptionEntries(QMenu* popup);
    // With fontsJustSet the buttons' fonts are the full sizes to start from.
    void FitMenuTexts(bool fontsJustSet);
    void SaveSettingsOrWarn();

    std::filesystem::path folder_;
    TSettings settings_;
    bool settingsBlocked_ = false;
    Geometry geometry_;
    GameFolderRecords records_;
    ComputerPlayers computer_;
    OfflineLink link_;
    OfflineServices online_;
    std::unique_ptr<Table> table_;
    Screen screen_ = Screen::Title;
    int tick_ = 0;
    QTimer timer1_;
    QTimer timer2_;
    std::unique_ptr<TSoundPlayer> sound_;
    bool firstPaintDone_ = false;
    TitlePictures titlePictures_;
    QImage background_;
    bool backgroundThemed_ = false;
    // The name plates' face for the serif font and language last asked (TableTexts).
    mutable QString tableFontChosen_, tableFontFamily_;
    mutable int tableFontLanguage_ = -1;
    // Faces and backs of the chosen deck and back set (ui/modules).
    CardPictures deckPictures_;
    QHash<QString, QImage> pictures_;
    QString lastNewName_;
    QString startupError_;
    std::array<QPushButton*, 11> menuButtons_{};
    std::array<QLabel*, 4> menuPanels_{};
    // RxGIFAn1 and RxGIFAn2: the two animated pictures of the menu.
    std::array<QLabel*, 2> menuAnimations_{};
    QMenu* popup_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* changeNameAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QPushButton* button7_ = nullptr;
    QPushButton* button8_ = nullptr;
    CardPainter cards_;
    TableScene scene_;
    int waiting_ = 0; // nested waits in progress
    int candlePhase_ = 0;
    QTimer refusedTimer_;
    int refusedStep_ = 0;
    QString typedCode_; // the last digits typed at a local table
    QWidget* balloon_ = nullptr;
    std::function<void(CardCode)> cardSpeaker_;
    DealDialogs* dialogs_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QPointer<TFormOptions> optionsDialog_;
    std::unique_ptr<StatisticsWatch> statisticsWatch_;
    // The popup entries of the window itself with their phrase rows, renamed with the language.
    std::vector<std::pair<QAction*, RowKey>> popupTexts_;
    // Yes, No, Ok and Cancel of the toolkit's boxes in the game's language.
    StandardTexts standardTexts_;
    // Dialog frames without minimise and maximise buttons.
    DialogFrameFilter dialogFrames_;
};

} // namespace quor
