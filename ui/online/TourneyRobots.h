#pragma once
// Robot players for a lone player's tournament table: headless copies of the
// game (quor-cli tourney-robot) that log in to the same service and take the
// free seats of the player's table one after another, seats being filled in
// order. They play the match and end with it; any left run stops with the game.

#include <QProcess>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quor {

// Why a robot did not play: it did not take its seat in time, or it ended
// early with its last words (empty when it said nothing).
struct RobotFailure {
    int seat = 0;
    bool seatTimedOut = false;
    QString words;
};

// quor-cli beside the game's executable, else the one of the build tree.
QString RobotProgram();

class TourneyRobots {
  public:
    explicit TourneyRobots(QString program = RobotProgram());
    ~TourneyRobots();
    TourneyRobots(const TourneyRobots&) = delete;
    TourneyRobots& operator=(const TourneyRobots&) = delete;

    // Starts robots for `seats` of `table` (in that order) against the service
    // at `serviceBase`; each next one once `seatTaken` says the previous holds
    // its seat. False with `error` when the program is missing.
    bool Start(const std::string& serviceBase, int table, std::vector<int> seats, QString& error);
    // Stops every robot still running.
    void Stop();
    // Robots started and not yet ended.
    int Running() const;
    bool Busy() const { return !pending_.empty() || Running() > 0; }

    // Whether a seat of the robots' table is held now (the lobby's reading).
    std::function<bool(int seat)> seatTaken;
    // A robot could not take its seat in time or ended with an error.
    std::function<void(const RobotFailure& failure)> onFailure;

  private:
    void StartNext();
    void Poll();

    QString program_;
    std::string service_;
    int table_ = 0;
    std::vector<int> pending_;
    int waitingSeat_ = 0;
    int polls_ = 0;
    QTimer poll_;
    std::vector<std::unique_ptr<QProcess>> processes_;
};

} // namespace quor
