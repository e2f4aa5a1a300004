#pragma once
// The world top ten in the themed design: seven pages chosen by buttons (the
// account's rating and cycle lists, "WINDOWS", "ANDROID", the tournament, the
// local and the network top ten), a refresh at most every ten seconds, the
// passport and the world statistics.

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "ui/dialogs/DialogKit.h"
#include "ui/modules/DialogDesign.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/WorldPages.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quor {

class TFormWorldTheme : public QDialog {
    Q_OBJECT
  public:
    TFormWorldTheme(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                    std::function<void()> saveSettings = {}, int tournamentList = 0);

    // Shows a page and reads its lists.
    void ShowPage(WorldPage page);
    WorldPage Page() const { return page_; }
    int TournamentList() const { return tournamentList_; }
    const WorldPageContent& Content() const { return content_; }

    QPushButton* PageButton(WorldPage page) const { return pages_[std::size_t(static_cast<int>(page) - 1)]; }
    // The tournament page's three lists: score, rating, games.
    QPushButton* TournamentListButton(int list) const { return tournamentLists_[std::size_t(list)]; }
    QLabel* HeadingLabel() const { return heading_; }
    QListWidget* TopTen() const { return top_; }
    QListWidget* OwnEntries() const { return own_; }
    QLabel* LengthLabel() const { return length_; }
    QPushButton* RefreshButton() const { return refresh_; }
    QPushButton* PassportButton() const { return passport_; }
    QPushButton* StatisticsButton() const { return statistics_; }
    void Timer1Timer();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void ReadPage();
    DialogContext context_;
    OnlineHub& hub_;
    TSettings& settings_;
    std::function<void()> saveSettings_;
    DialogDesignPictures design_;
    WorldPage page_ = WorldPage::Windows;
    int tournamentList_ = 0;
    WorldPageContent content_;
    std::array<QPushButton*, kWorldPageCount> pages_{};
    std::array<QPushButton*, kTournamentListCount> tournamentLists_{};
    QLabel* heading_ = nullptr;
    QListWidget* top_ = nullptr;
    QLabel* length_ = nullptr;
    QLabel* ownHeading_ = nullptr;
    QListWidget* own_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* passport_ = nullptr;
    QPushButton* statistics_ = nullptr;
    QTimer timer1_;
};

} // namespace quor
