#pragma once
// The world top ten in the plain design: the list chosen by its picture
// ("WINDOWS", "ANDROID" or the account list), its top ten, its length and the
// player's own entries; a refresh at most every ten seconds; the passport and
// the world statistics. Opening picks the plain or the themed design.

#include <QDialog>
#include <QTimer>
#include <functional>

#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/WorldPages.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace quor {

class TFormServerRead : public QDialog {
    Q_OBJECT
  public:
    // source: 1 "WINDOWS", 2 "ANDROID", 3 the account list.
    TFormServerRead(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                    int source, std::function<void()> saveSettings = {});

    int Source() const { return source_; }
    QPushButton* SourceButton(int source) const { return sources_[source - 1]; }
    QListWidget* TopTen() const { return top_; }
    QListWidget* OwnEntries() const { return own_; }
    QLabel* LengthLabel() const { return length_; }
    QPushButton* RefreshButton() const { return refresh_; }
    QPushButton* PassportButton() const { return passport_; }
    QPushButton* StatisticsButton() const { return statistics_; }
    // Timer1: the refresh shows again ten seconds after it was used.
    void Timer1Timer();

  private:
    void ChooseSource(int source);
    void ReadLists();
    DialogContext context_;
    OnlineHub& hub_;
    TSettings& settings_;
    std::function<void()> saveSettings_;
    int source_;
    QPushButton* sources_[3] = {};
    QListWidget* top_ = nullptr;
    QListWidget* own_ = nullptr;
    QLabel* length_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* passport_ = nullptr;
    QPushButton* statistics_ = nullptr;
    QTimer timer1_;
};

// What the world windows remember while the program runs.
struct WorldWindowMemory {
    int source = 1; // the plain design's list
    int page = 3;   // the themed design's page
    int tournamentList = 0;
};

enum class WorldOpening {
    Shortcut,          // the menu's world picture: checks the pause switch
    TopTenButton,      // the menu's "Top Ten" in the themed design: the roster's page
    TournamentResults, // the lobby's "My results": the tournament page
};

void OpenWorldTopTen(QWidget* parent, const DialogContext& context, OnlineHub& hub, TSettings& settings,
                     WorldWindowMemory& memory, WorldOpening from, std::function<void()> saveSettings = {});

} // namespace quor
