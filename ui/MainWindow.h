#pragma once
// The game's window: the frame that owns the game's table, settings and
// records, and the screens (title and menu, table, options) that draw into it
// in turn. New screens join as files of their own through ScreenHost.

#include <QHash>
#include <QImage>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "ai/LeveledPlayers.h"
#include "core/OfflineSeams.h"
#include "core/Table.h"
#include "storage/GameFolderRecords.h"
#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/MenuLayout.h"
#include "ui/Phrases.h"
#include "ui/StandardTexts.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/RecordsNotices.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/net/NetTable.h"
#include "ui/net/SwitchableLink.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyWindow.h"
#include "ui/online/WindowOnlineServices.h"
#include "ui/screens/ButtonFaces.h"
#include "ui/screens/MenuScreen.h"
#include "ui/screens/OptionsScreen.h"
#include "ui/screens/ScreenHost.h"
#include "ui/screens/TableScreen.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/widgets/DialogFrame.h"

class QPushButton;
class QMenu;

namespace quor {

class TForm1 : public QWidget, private ScreenHost {
    Q_OBJECT
  public:
    // seed: repeats the shuffles and the computer's play (tests); nullopt draws them.
    // serviceBase: the web service named on the command line (nullopt: the settings' addresses).
    // Companion modules are looked for beside the game folder, then in `installedModules`.
    explicit TForm1(std::filesystem::path gameFolder, std::optional<std::uint64_t> seed = std::nullopt,
                    std::optional<std::string> serviceBase = std::nullopt,
                    QString installedModules = InstalledModuleFolder());
    ~TForm1() override;

    using Screen = WindowScreen;
    Screen CurrentScreen() const override { return screen_; }
    const Geometry& CurrentGeometry() const override { return geometry_; }
    Table& GameTable() override { return *table_; }
    DealDialogs& Dialogs() override { return *dialogs_; }
    OnlineHub& Online() override { return *online_; }
    MenuScreen& Menu() { return *menu_; }
    NetTable& Network() override { return *net_; }
    TourneyWindow& Tourney() override { return *tourney_; }
    // Leaves the title as a key or a click does.
    void LeaveTitle();
    // A roster entry (1..5) or "New Player" (6): the welcome dialog, then the first deal.
    void ChoosePlayer(int slot) { menu_->ChoosePlayer(slot); }
    // Called with a network table's waiting dialog before it runs.
    void WatchWaitDialog(std::function<void(TFormWait&)> watcher) { menu_->onWaitShown = std::move(watcher); }
    // Starts the series once the welcome dialog has accepted the player.
    void StartSeries(int slot, const QString& name, const QString& password) {
        menu_->StartSeries(slot, name, password);
    }
    // "Exit to menu" answered with Yes.
    void ExitToMenuConfirmed();
    QPushButton* MenuButton(MenuControl control) const { return menu_->Button(control); }
    // A roster that is missing or fails its check stops the program with this message.
    const QString& StartupError() const { return startupError_; }
    // The options dialog (modal) and what its changes do to the window.
    void OpenOptions() { options_->Open(); }
    TFormOptions* OptionsDialog() const { return options_->Dialog(); }
    const TSettings& CurrentSettings() const { return settings_; }
    // Renames every text of the window, and of the options dialog when open
    // (not on the first paint).
    void ApplyLanguage(bool firstTime) override;
    void OpenHelp();
    QPushButton* TableButton7() const { return tableScreen_->Button7(); }
    QPushButton* TableButton8() const { return tableScreen_->Button8(); }
    QPushButton* TourneyPanelButton() const { return tableScreen_->Tourney().Button(); }
    ChatArea& Chat() { return tableScreen_->Chat(); }
    const TableScene& Scene() const { return tableScreen_->Scene(); }
    // The client area painted at a device pixel ratio, whatever the screen's:
    // what the window shows at that density (child widgets left out).
    QImage RenderAt(qreal ratio);
    // The "Attention" box: up to three lines, the third a link opened when clicked.
    void ShowNotice(const QString& line1, const QString& line2, const QString& link = {}) override;
    // Window size 1..5 (2 full screen), as the options dialog sets it.
    void SetWindowMode(int mode) override;
    // The hands of places 1..3 face up: only ever at a local table.
    void SetOpenHands(bool open) { tableScreen_->SetOpenHands(open); }
    // The card a right click at a window point would speak: a visible card of
    // a hand, or a card of the trick in the table centre.
    std::optional<CardCode> SpokenCardAt(QPoint pos) { return tableScreen_->SpokenCardAt(pos); }
    // Who speaks a card named by a right click.
    void SetCardSpeaker(std::function<void(CardCode)> speaker) {
        tableScreen_->SetCardSpeaker(std::move(speaker));
    }
    // The sounds of the window and its dialogs; tests put in a player with recording outputs.
    TSoundPlayer& Sound() { return *sound_; }
    void SetSoundPlayer(std::unique_ptr<TSoundPlayer> player);
    // An effect, gated by the sound setting ("WOpenFo" when a dialog opens, ...).
    void PlaySoundEffect(const QString& name, bool wait = false) override;
    // Speaks a visible card in the current language.
    void SpeakCard(CardCode card);
    // First paint: the song is written and started when the music setting is on.
    void PrepareMusic();
    // Timer2: the song starts again on the title and the menu once it has ended.
    void Timer2Timer();
    // A picture decoded once and kept (images share their data, so a copy is cheap):
    // painting asks for the same ones again and again.
    QImage Picture(const QString& type, const QString& name) override;
    // "Hint": the expert's call or card for the human's move, shown at the
    // table and kept as the last hint; refused where others share the table.
    void ShowHint();
    const QString& LastHint() const { return lastHint_; }
    // "Replay this deal": the deal just finished is dealt again as the next one.
    void ReplayDeal();
    QAction* HintAction() const { return hintAction_; }
    QAction* ReplayAction() const { return replayAction_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void PaintWindow(QPainter& p);
    void keyPressEvent(QKeyEvent* event) override;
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
    void BuildPopupMenu();
    void AskExitToMenu();
    void AddExpertEntries();
    void TellAtTable(const QString& text);
    void SaveSettingsOrWarn();

    // ScreenHost
    QWidget& Frame() override { return *this; }
    TSettings& Settings() override { return settings_; }
    void SaveSettingsNow() override { SaveSettingsOrWarn(); }
    GameFolderRecords& Records() override { return records_; }
    QString Text(RowKey row) const override;
    DialogContext RecordDialogs() override;
    void HoldGame(bool hold) override { waiting_ += hold ? 1 : -1; }
    bool GameHeld() const override { return waiting_ > 0; }
    void EnterTable() override;
    void ReturnToMenu() override;
    void SetMusicPlaying(bool playing) override;
    void SetTickInterval(int milliseconds) override;
    void TableControlsChanged(const TTableControls& controls) override;
    const std::filesystem::path& GameFolder() const override { return folder_; }
    const ModuleFolders& Modules() const override { return modules_; }
    QSize FullScreenClientArea() const override;
    void RefreshMenu() override;
    void ReloadBackground(const NoticeFn& notice) override;
    void ReloadFaces(const NoticeFn& notice) override;
    void ReloadBacks(const NoticeFn& notice) override;

    std::filesystem::path folder_;
    ModuleFolders modules_;
    TSettings settings_;
    bool settingsBlocked_ = false;
    Geometry geometry_;
    GameFolderRecords records_;
    LeveledPlayers computer_;
    SwitchableLink link_;
    std::unique_ptr<OnlineHub> online_;
    std::unique_ptr<WindowOnlineServices> onlineSeams_;
    void StartOnline();
    Screen screen_ = Screen::Title;
    int tick_ = 0;
    int waiting_ = 0; // nested holds in progress
    QTimer timer1_;
    QTimer timer2_;
    std::unique_ptr<TSoundPlayer> sound_;
    bool firstPaintDone_ = false;
    QImage background_;
    bool backgroundThemed_ = false;
    QHash<QString, QImage> pictures_;
    QString startupError_;
    // The screens; the table calls its screen, so it goes first.
    std::unique_ptr<MenuScreen> menu_;
    std::unique_ptr<TableScreen> tableScreen_;
    std::unique_ptr<OptionsScreen> options_;
    std::unique_ptr<Table> table_;
    // The sockets of a network table; they go before the table they feed.
    std::unique_ptr<NetTable> net_;
    // The tournament seat's link and robots; they go before the table too.
    std::unique_ptr<TourneyWindow> tourney_;
    QMenu* popup_ = nullptr;
    QAction* quitAction_ = nullptr;
    QAction* changeNameAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    QAction* hintAction_ = nullptr;
    QAction* replayAction_ = nullptr;
    QString lastHint_;
    DealDialogs* dialogs_ = nullptr;
    std::unique_ptr<StatisticsWatch> statisticsWatch_;
    // The popup entries of the window itself with their phrase rows, renamed with the language.
    std::vector<std::pair<QAction*, RowKey>> popupTexts_;
    // Yes, No, Ok and Cancel of the toolkit's boxes in the game's language.
    StandardTexts standardTexts_;
    // Dialog frames without minimise and maximise buttons.
    DialogFrameFilter dialogFrames_;
};

} // namespace quor
