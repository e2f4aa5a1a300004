#pragma once
// The requests of the tournament service: the ten tables, the server's
// status and greeting, taking and freeing seats, a seat's holder, a player's
// tournament numbers and the three top-ten lists. Like ServiceClient, nothing
// is kept between calls and a failed request leaves its result at the defaults.

#include <array>
#include <optional>
#include <string>

#include "online/ServiceAddresses.h"
#include "online/ServiceClient.h"
#include "online/ServiceRecords.h"
#include "online/WebClient.h"

namespace quor::online {

inline constexpr int kTourneyTables = 10;
inline constexpr int kTourneySeats = 4;

// The can field of a seat request.
enum class SeatCan { Free = 0, Take = 1, Leave = 2 };
// 0 done ("ok"), 1 failed, 2 refused ("is": the seat is taken).
enum class SeatOutcome { Done = 0, Failed = 1, Taken = 2 };

// Indexed by table - 1.
using TourneyTables = std::array<TJexTable_4, kTourneyTables>;

struct ServerInfo {
    bool read = false;   // the request went through
    char status = 'X';   // on exactly when 'Y'
    std::string welcome; // as sent, underscores included
};

// The top-ten lists: 's' score, 'r' rating, 'k' games.
enum class TourneyList : char { Score = 's', Rating = 'r', Games = 'k' };
// The lists in the order the windows offer them: 0 score, 1 rating, 2 games.
inline TourneyList TourneyListAt(int index) {
    return index == 1 ? TourneyList::Rating : index == 2 ? TourneyList::Games : TourneyList::Score;
}

class TourneyRequests {
  public:
    TourneyRequests(IWebClient& web, const ServiceAddresses& addresses) : web_(web), addresses_(addresses) {}

    // Every table, filled from the answer's records (the first record is table
    // 10); nullopt only when the request did not go through.
    std::optional<TourneyTables> ReadTables();
    ServerInfo ReadServerInfo();
    SeatOutcome SeatRequest(int table, int seat, SeatCan can, const TJexClient& record);
    // Seat `seat`'s holder of `table`; nullopt when the request did not go through.
    std::optional<TJexClient> ReadClient(int seat, int table);
    // `read` false (and score -1) when the request failed.
    TourneyNumbers ReadTourneyRating(const std::string& nick);
    std::optional<TopList> ReadTourneyTop(TourneyList list);
    long long ReadTourneyPlace(TourneyList list, double value); // -1 on failure
    // This copy's address as the service sees it; nullopt on failure.
    std::optional<std::string> ReadExternalAddress();

  private:
    HttpReply Post(FormStyle style, const FormFieldList& fields, int readTimeoutMs = 0);

    IWebClient& web_;
    ServiceAddresses addresses_;
};

// A holder record from its eight words starting at word `first` (Nick, Score,
// Kon, Rating, Country, City, Sex, IP); missing words keep the defaults.
TJexClient ClientFromWords(const std::vector<std::string>& words, std::size_t first);

} // namespace quor::online
