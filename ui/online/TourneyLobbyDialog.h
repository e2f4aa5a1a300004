#pragma once
// The tournament lobby, TFTour4: ten tables of four seats, the server's lamp
// and greeting, the player's own numbers, and the buttons. The seat rules and
// the requests are the lobby model's; this window draws its view, takes and
// leaves seats through it, and links the game to the table's server.

#include <QDialog>
#include <QTimer>
#include <array>
#include <functional>

#include "online/TourneyLobby.h"
#include "ui/dialogs/DialogKit.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace quor {

class OnlineHub;
class TourneyTable;
class TourneyRobots;
struct RobotFailure;

class TFTour4 : public QDialog {
    Q_OBJECT
  public:
    TFTour4(QWidget* parent, const DialogContext& context, OnlineHub& hub, TourneyTable& table,
            TourneyRobots& robots, std::string playerName);
    ~TFTour4() override;

    // ButtonT01a .. ButtonT10d: table 1..10, seat 1..4.
    QPushButton* SeatButton(int table, int seat) const { return seats_[table - 1][seat - 1]; }
    QLabel* TableLabel(int table) const { return tableLabels_[table - 1]; }
    QLabel* Lamp() const { return lamp_; }
    QLabel* Welcome() const { return welcome_; }
    QTableWidget* OwnNumbers() const { return own_; }
    QPushButton* RefreshButton() const { return refresh_; }
    QPushButton* CloseButton() const { return close_; }
    QPushButton* ResultsButton() const { return results_; }
    QPushButton* RobotsButton() const { return robotsButton_; }
    QLabel* RobotsNote() const { return robotsNote_; }
    // The lamp's balloon: "Server" over "On" or "Off".
    QString LampBalloon() const;

    void Refresh();
    // Timer2: a failed link to the game server frees the seat.
    void Timer2Timer();
    // The match has begun: the lobby closes although a seat is held.
    void CloseForMatch();

    // "My results": the tournament's top ten (a test may watch it open).
    std::function<void()> onMyResults;

  protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

  private:
    void ShowView(const online::LobbyView& view);
    void SeatClicked(int table, int seat);
    void StartRobots();
    void ShowRobotFailure(const RobotFailure& failure);
    void FitOwnNumbers();
    QString LobbyPhrase(online::LobbyText text) const;

    DialogContext context_;
    OnlineHub& hub_;
    online::TourneyLobby& lobby_;
    TourneyTable& table_;
    TourneyRobots& robots_;
    std::string playerName_;
    std::array<std::array<QPushButton*, 4>, 10> seats_{};
    std::array<QLabel*, 10> tableLabels_{};
    QLabel* heading_ = nullptr;
    QLabel* lamp_ = nullptr;
    QLabel* welcome_ = nullptr;
    QTableWidget* own_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* close_ = nullptr;
    QPushButton* results_ = nullptr;
    QPushButton* robotsButton_ = nullptr;
    QLabel* robotsNote_ = nullptr;
    QTimer timer1_, timer2_;
    bool serverOn_ = false;
    bool closingForMatch_ = false;
};

// ImTR: the lobby, or the notice to log in first.
void OpenTourneyLobby(QWidget* parent, const DialogContext& context, OnlineHub& hub, TourneyTable& table,
                      TourneyRobots& robots, const std::function<void(TFTour4&)>& watcher = {});

} // namespace quor
