#pragma once
// The tournament as the window runs it: the lobby opened from the menu's
// picture, the seat's link to the table's game server, the robots of a lone
// player, the seat holders read at the first deal, and the lobby opened again
// when the match is over.

#include "ui/online/WorldTopTenDialog.h"
#include <functional>

#include "ui/net/TourneyTable.h"
#include "ui/online/TourneyRobots.h"
#include "ui/screens/ScreenHost.h"

namespace quor {

class TFTour4;
class TableScreen;

class TourneyWindow {
  public:
    TourneyWindow(ScreenHost& host, Table& table, SwitchableLink& link, TableScreen& screen);

    // ImTR: the lobby (modal), or the notice to log in first.
    void OpenLobby();
    // The match is over and booked: the seat is given up and the lobby opens again.
    void SeriesEnded();
    // Back at the menu from a match left or ended: the seat's link closes.
    void BackAtMenu();

    TourneyTable& Seat() { return table_; }
    TourneyRobots& Robots() { return robots_; }
    // Called with the lobby before it runs (tests watch it).
    std::function<void(TFTour4&)> onLobbyShown;

  private:
    void FirstDeck();

    ScreenHost& host_;
    Table& game_;
    TableScreen& screen_;
    TourneyTable table_;
    TourneyRobots robots_;
    TFTour4* lobby_ = nullptr;
    WorldWindowMemory worldMemory_; // the themed window's last tournament list
};

} // namespace quor
