#pragma once
// The game's window: the title, the menu with the club, and the table.

#include <QHash>
#include <QImage>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>

#include "ai/ComputerPlayers.h"
#include "core/OfflineSeams.h"
#include "core/Table.h"
#include "storage/GameFolderRecords.h"
#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/MenuLayout.h"
#include "ui/Phrases.h"
#include "ui/TitleScreen.h"
#include "ui/dialogs/DealDialogs.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/dialogs/RecordsNotices.h"

class QPushButton;
class QLabel;
class QMenu;

namespace quor {

class TForm1 : public QWidget, private ITableView {
    Q_OBJECT
  public:
    explicit TForm1(std::filesystem::path gameFolder);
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

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void Timer1Timer();
    void ApplyWindowSize();
    void ShowMenu(bool rebuild);
    void FillRoster();
    void LayoutTable();
    void PaintMenu(QPainter& p);
    void PaintTable(QPainter& p);
    void PaintHand(QPainter& p, int place);
    void PaintPlate(QPainter& p, int place);
    QString Text(RowKey row) const;
    // What the record and result dialogs need of the window.
    DialogContext RecordDialogs();
    // A picture decoded once and kept (images share their data, so a copy is cheap):
    // painting asks for the same ones again and again.
    QImage Picture(const QString& type, const QString& name);
    QRect HandArea(int place) const;
    QRect PlateArea(int place) const;

    // ITableView: the table shows what the game state holds; the dialogs of
    // the deal come with the table's play.
    void ControlsChanged() override;
    void LayOutTable() override;
    void HideTable() override;
    void ShowMenu() override;
    void SetMusicPlaying(bool) override {}
    void ShowChatArea(bool) override {}
    void DrawHand(int, bool) override { update(); }
    void DrawPlate(int, bool) override { update(); }
    void DrawDealPanel(bool) override { update(); }
    void DrawTablet(int, int, int, int, bool) override { update(); }
    void DrawTableCard(int, CardCode) override { update(); }
    void ClearTableCentre() override { update(); }
    void ShowWaitingForHost(int) override { update(); }
    void DrawMoveClocks() override {}
    void FlyCard(int, int, bool, CardCode) override { update(); }
    void FlyTrickToWinner() override { update(); }
    void PlaySound(std::string_view, bool) override {}
    void Pause(int) override {}
    void RestoreCursor() override {}
    void OpenAuctionDialog() override { dialogs_->OpenAuctionDialog(); }
    void RefreshAuctionDialog() override { dialogs_->RefreshAuctionDialog(); }
    void CloseAuctionDialog() override { dialogs_->CloseAuctionDialog(); }
    void ShowTricksWindow(bool scoring) override { dialogs_->ShowTricksWindow(scoring); }
    void CloseTricksWindow() override { dialogs_->CloseTricksWindow(); }
    void ShowEndOfGameDialog(int topTenPlace) override;
    void ShowWorldTopTenSubmission(int) override {}
    void ShowReadError(const std::string& path) override;
    void ThinkingStarted() override {}
    void ThinkingProgress(int) override {}
    void ThinkingFinished() override {}
    void ThirdHandRuleApplied() override {}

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
    TitlePictures titlePictures_;
    QImage background_;
    QHash<QString, QImage> pictures_;
    QString lastNewName_;
    QString startupError_;
    std::array<QPushButton*, 11> menuButtons_{};
    std::array<QLabel*, 4> menuPanels_{};
    // RxGIFAn1 and RxGIFAn2: the two animated pictures of the menu.
    std::array<QLabel*, 2> menuAnimations_{};
    QMenu* popup_ = nullptr;
    QAction* quitAction_ = nullptr;
    DealDialogs* dialogs_ = nullptr;
    QAction* optionsAction_ = nullptr;
    QAction* helpAction_ = nullptr;
    QPointer<TFormOptions> optionsDialog_;
    QAction* changeNameAction_ = nullptr;
    QAction* statisticsAction_ = nullptr;
    std::unique_ptr<StatisticsWatch> statisticsWatch_;
};

} // namespace quor
