#pragma once
// The tournament lobby without widgets: ten tables of four seats as the
// service reports them, this copy's own seat, and the rules that say which
// seat may be taken or left. The window draws the view it produces; quor-cli
// drives the same object to take a seat.

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "core/SeriesServices.h"
#include "online/TourneyRequests.h"

namespace quor::online {

// The lobby's own texts; the window translates them.
enum class LobbyText {
    None, // the caption is the view's own text
    TakeThePlaceOf,
    Free,
    LogOff,
    ServerOff,
    NoConnect,
    Nick,
    YourScore,
    YourPlace,
    Rating,
    Game,
    City,
};
// The English text of a lobby phrase, the key of its row.
const char* LobbyTextKey(LobbyText text);

struct LobbySeatView {
    LobbyText phrase = LobbyText::Free;
    std::string text; // the holder's nick + " : " + score when phrase is None
    bool enabled = false;
    bool dimmed = false;
};

struct LobbyRow {
    LobbyText label = LobbyText::None;
    LobbyText valuePhrase = LobbyText::None; // "No Connect" for a failed place
    std::string value;
};

struct LobbyView {
    // [table - 1][seat - 1]
    std::array<std::array<LobbySeatView, kTourneySeats>, kTourneyTables> seats;
    bool serverOn = false;
    // The greeting: "No Connect" when the server's information was not read.
    LobbyText welcomePhrase = LobbyText::NoConnect;
    std::string welcome;
    int welcomeFontSize = 28;
    std::array<LobbyRow, 6> own; // every member has its default
    bool buttonsEnabled = true;  // Refresh, Close and My results
    // This refresh gave up the copy's seat (server off, or the seat showed
    // free): the link to the game server has nothing left to wait for.
    bool seatDropped = false;
};

struct TakeOutcome {
    enum Kind { Seated, SameAddress, Refused } kind = Refused;
    // Where the table's game server listens, when seated.
    std::string host;
    int port = 0;
};

class TourneyLobby {
  public:
    explicit TourneyLobby(TourneyRequests& requests) : requests_(requests) {}

    // Fills the own record from the account (nick, city, sex, country key),
    // the tournament numbers and the external address, forgets any seat and refreshes.
    const LobbyView& Open(const TJexUser& account, const std::string& externalAddress);
    const LobbyView& Refresh();
    const LobbyView& View() const { return view_; }

    // A click on a free seat: the same-address check, the seat request, and on
    // success the game server's address; a refresh follows a taken seat.
    TakeOutcome TakeSeat(int table, int seat);
    // A click on the own seat 1..3. On success the seats above it are freed,
    // `dropLink` sends the leave frame and closes the link, and the lobby
    // refreshes; false when the service kept the seat.
    bool Leave(const std::function<void()>& dropLink);
    // The link reported an error: the own seat and every seat above it are freed.
    void ConnectionError();
    // The lobby may not close while this copy holds a seat.
    bool CanClose() const { return table_ == 0; }
    // The series at the table is over; the seat is no longer this copy's.
    void SeriesEnded();

    int LobbyTable() const { return table_; }
    int LobbySeat() const { return seat_; }
    const TJexClient& TourneyClient() const { return client_; }
    // The numbers read when the lobby opened.
    const TourneyNumbers& OpeningNumbers() const { return opening_; }
    const std::string& ServerAddress() const { return serverAddress_; }
    int BasePort() const { return basePort_; }

    // The holders of the running series by place 1..4 (index place - 1); place
    // 4 is this copy's own record.
    const std::array<TJexClient, kTourneySeats>& SeatHolders() const { return holders_; }
    // At the first deal: every seat's holder into the place of that seat.
    void ReadSeatHolders(int table, int ownSeat);
    // The series is over: the score won since the lobby opened and the new
    // rating; nullopt when either reading failed.
    std::optional<TourneyResult> ReadTourneyResult();

  private:
    // Seats from..to of the own table with can 0, then the seat is forgotten.
    void FreeSeats(int from, int to, const char* sex);
    void Forget() { table_ = seat_ = 0; }

    TourneyRequests& requests_;
    LobbyView view_;
    TJexClient client_;
    TourneyNumbers opening_;
    std::array<TJexClient, kTourneySeats> holders_{};
    std::string serverAddress_ = "0.0.0.0";
    int basePort_ = -1;
    int table_ = 0, seat_ = 0;
};

// The place (1..4) at which a copy sitting at server seat `ownSeat` shows seat `seat`.
int TourneyPlaceOfSeat(int ownSeat, int seat);
// The welcome text's font size before scaling: 28, 24 above 39 characters, 20 above 54.
int WelcomeFontSize(const std::string& utf8Text);
// The history names of a series: places 4, 3, 2, 1 joined by "/", cut to 51 characters.
std::string TourneyHistoryNames(const std::array<std::string, 4>& placeNames);

} // namespace quor::online
