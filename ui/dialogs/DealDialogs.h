#pragma once
// The dialogs of a deal as the window opens them: the auction dialog while
// the auction runs, the tricks window (F2, the popup menu, the end of a deal),
// the general score sheet and the speed dialog, with their popup entries.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <string_view>
#include <vector>

#include "storage/Settings.h"
#include "ui/Geometry.h"
#include "ui/dialogs/AuctionDialog.h"
#include "ui/dialogs/TricksWindow.h"
#include "ui/modules/CardPictures.h"
#include "ui/modules/ModuleFiles.h"

class QAction;
class QMenu;
class QWidget;

namespace quor {

class IOnlineServices;
class Table;

class DealDialogs : public QObject {
    Q_OBJECT
  public:
    // Everything given is owned by the window and outlives this object.
    // The dialog designs come from the modules in `modules`.
    DealDialogs(QWidget* window, Table& table, TSettings& settings, const Geometry& geometry,
                const QImage& background, IOnlineServices& online, ModuleFolders modules);
    ~DealDialogs() override;

    // The popup entries "General score" (before `before`), "Discard (F2)" and "Speed" (after `after`),
    // and the F2 key of the window.
    void AddMenuEntries(QMenu* popup, QAction* before, QAction* after);
    // The entries follow the table's controls.
    void ControlsChanged();

    // An entry of the window that works in the auction dialog too (its key).
    void ShareWithAuctionDialog(QAction* action);
    void OpenAuctionDialog();
    void RefreshAuctionDialog();
    void CloseAuctionDialog();
    TFormTorg* AuctionDialog() const { return auction_; }

    // Modal; returns when the window has closed.
    void ShowTricksWindow(bool scoring);
    void CloseTricksWindow();
    TFormDiscard* TricksWindow() const { return tricks_; }

    // The deck the table shows; the tricks window takes its suit icons.
    void SetDeckPictures(const CardPictures* pictures) { deck_ = pictures; }
    // Every dialog plays "WOpenFo" as it opens.
    void SetSoundPlayer(std::function<void(std::string_view)> play) { playSound_ = std::move(play); }

    void GenCountClick();
    void MSpeedClick();

    QAction* GenCountAction() const { return genCount_; }
    QAction* MConvAction() const { return mConv_; }
    QAction* MSpeedAction() const { return mSpeed_; }

  private:
    QString FontName() const;
    void Opening(QWidget* dialog);
    void KeepAuctionAbovePlate();

    QWidget* window_;
    Table& table_;
    TSettings& settings_;
    const Geometry& geometry_;
    const QImage& background_;
    IOnlineServices& online_;
    const ModuleFolders modules_;
    QPointer<TFormTorg> auction_;
    std::vector<QAction*> auctionActions_;
    QPointer<TFormDiscard> tricks_;
    QAction* genCount_ = nullptr;
    QAction* mConv_ = nullptr;
    QAction* mSpeed_ = nullptr;
    std::function<void(std::string_view)> playSound_;
    const CardPictures* deck_ = nullptr;
};

} // namespace quor
