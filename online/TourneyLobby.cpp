/*
 * Turns the tournament service's tables, status and numbers into a lobby view with no widgets, and
 * keeps this copy's single seat (table_ and seat_, both 0 when none) in step with the service.
 * Open fills the own record and refreshes. TakeSeat and Leave send seat requests and refresh when
 * they succeed; ConnectionError always refreshes. Refresh itself can drop the seat, either when
 * the server is off or when the service shows the seat free, and it reports that through
 * seatDropped. ReadSeatHolders and ReadTourneyResult serve the running series; Open sets
 * holders_[3] to the own record.
 */
#include "online/TourneyLobby.h"

#include <algorithm>

#include "core/Text1251.h"

namespace quor::online {
namespace {

// Characters of a UTF-8 text (continuation bytes do not count).
std::size_t CharacterCount(const std::string& utf8) {
    // Counts every byte except UTF-8 continuation bytes (top bits 10). For example, "aé" is three
    // bytes and two characters.
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first `limit` characters of a UTF-8 text.
std::string FirstCharacters(const std::string& utf8, std::size_t limit) {
    // Cuts only before a lead byte, so a multibyte character is never split. For example, limit 2
    // on "aéb" meets its third lead byte at index 3 and returns "aé". A text with at most `limit`
    // characters comes back whole.
    std::size_t seen = 0;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        if ((static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80) continue;
        if (seen == limit) return utf8.substr(0, i);
        ++seen;
    }
    return utf8;
}

// The text stays empty and the seat undimmed; callers set these afterwards where needed.
LobbySeatView Phrase(LobbyText phrase, bool enabled) {
    LobbySeatView v;
    v.phrase = phrase;
    v.enabled = enabled;
    return v;
}

// An address that names this copy; "X" or nothing is no address.
bool KnownAddress(const std::string& ip) {
    // Open stores "X" when no external address is known, so both forms mean the address is
    // unknown.
    return !ip.empty() && ip != "X";
}

} // namespace

// None, and any value outside the enumerators, give the empty string.
const char* LobbyTextKey(LobbyText text) {
    switch (text) {
    case LobbyText::None:
        return "";
    case LobbyText::TakeThePlaceOf:
        return "Take the place of";
    case LobbyText::Free:
        return "Free";
    case LobbyText::LogOff:
        return "Log off";
    case LobbyText::ServerOff:
        return "Server Off";
    case LobbyText::NoConnect:
        return "No Connect";
    case LobbyText::Nick:
        return "Nick";
    case LobbyText::YourScore:
        return "Your score";
    case LobbyText::YourPlace:
        return "Your place";
    case LobbyText::Rating:
        return "Rating";
    case LobbyText::Game:
        return "Game";
    case LobbyText::City:
        return "City";
    }
    return "";
}

// Any seat or own seat outside 1..4 gives 0, which ReadSeatHolders skips. Each own seat maps to
// place 4, matching the own record in holders_[3]. For example, own seat 2 shows seat 1 at place
// 2, seat 3 at place 3 and seat 4 at place 1.
int TourneyPlaceOfSeat(int ownSeat, int seat) {
    // [own seat - 1][seat - 1]: the rotation of the direct table with the
    // server seat in place of the role.
    static constexpr int kPlaces[4][4] = {{4, 2, 1, 3}, {2, 4, 3, 1}, {3, 1, 4, 2}, {1, 3, 2, 4}};
    if (ownSeat < 1 || ownSeat > 4 || seat < 1 || seat > 4) return 0;
    return kPlaces[ownSeat - 1][seat - 1];
}

// Counts characters, not bytes. For example, 39 characters give 28, 40 give 24 and 55 give 20.
int WelcomeFontSize(const std::string& utf8Text) {
    const std::size_t length = CharacterCount(utf8Text);
    if (length > 54) return 20;
    if (length > 39) return 24;
    return 28;
}

std::string TourneyHistoryNames(const std::array<std::string, 4>& placeNames) {
    const std::string joined =
        placeNames[3] + "/" + placeNames[2] + "/" + placeNames[1] + "/" + placeNames[0];
    // With places 1..4 named a, b, c, d the joined text is "d/c/b/a". The cut counts characters,
    // so two-byte Cyrillic letters are not split.
    return FirstCharacters(joined, 51);
}

const LobbyView& TourneyLobby::Open(const TJexUser& account, const std::string& externalAddress) {
    // Any seat from an earlier session is forgotten locally, without a request to the service.
    Forget();
    client_ = TJexClient{};
    client_.Nick = account.Nick;
    client_.City = account.City;
    // Keeps only the first byte of the account's sex, and uses "M" when it is empty.
    client_.Sex = account.Sex.empty() ? "M" : account.Sex.substr(0, 1);
    client_.Country = account.Country1;
    client_.IP = externalAddress.empty() ? "X" : externalAddress;
    // These opening numbers stay fixed until the next Open, so ReadTourneyResult can subtract them
    // from later ones.
    opening_ = requests_.ReadTourneyRating(account.Nick);
    // Unread numbers go to the service as zeros, never as the failure mark.
    if (opening_.read) {
        client_.Score = opening_.Score;
        client_.Kon = opening_.Kon;
        client_.Rating = static_cast<long long>(opening_.Rating);
    }
    // The own record sits at place 4 until ReadSeatHolders fills the places for a series.
    holders_ = {};
    holders_[3] = client_;
    return Refresh();
}

const LobbyView& TourneyLobby::Refresh() {
    const std::optional<TourneyTables> tables = requests_.ReadTables();
    ServerInfo info = requests_.ReadServerInfo();
    // Underscores become spaces before the font size is chosen, so the size is measured on the
    // displayed text.
    std::replace(info.welcome.begin(), info.welcome.end(), '_', ' ');
    if (tables) {
        // Table 10's address and port locate the game servers. The base port is one below table
        // 10's port, so table n listens at basePort_ + n. For example, port 5010 gives base 5009,
        // and table 3 is then at 5012. Both keep their previous values when the tables cannot be
        // read.
        serverAddress_ = (*tables)[kTourneyTables - 1].IP;
        basePort_ = static_cast<int>((*tables)[kTourneyTables - 1].Port) - 1;
    }

    LobbyView v;
    v.serverOn = tables && info.read && info.status == 'Y';
    // Taken before this refresh can forget the seat, so seatDropped can tell that the seat was
    // lost here.
    const int heldBefore = table_;
    if (!v.serverOn) {
        // Only the own seat is freed, with sex "X". FreeSeats forgets the seat even when the
        // request fails.
        if (table_ != 0) FreeSeats(seat_, seat_, "X");
        for (auto& table : v.seats)
            for (LobbySeatView& seat : table) {
                seat = Phrase(LobbyText::ServerOff, false);
                seat.dimmed = true;
            }
    } else {
        if (table_ != 0) {
            // The seat is gone when its table's first seat, or the seat itself, shows free.
            const auto& own = (*tables)[table_ - 1].Seats;
            if (own[0].Free() || own[seat_ - 1].Free()) Forget();
        }
        for (int n = 1; n <= kTourneyTables; ++n) {
            const auto& holders = (*tables)[n - 1].Seats;
            for (int s = 1; s <= kTourneySeats; ++s) {
                const TJexClient& h = holders[s - 1];
                LobbySeatView& seat = v.seats[n - 1][s - 1];
                // Only seats 1..3 of the own seat offer log off; an own seat 4 is shown like any
                // other held seat.
                if (!h.Free() && n == table_ && s == seat_ && s <= 3) {
                    seat = Phrase(LobbyText::LogOff, true);
                } else if (!h.Free()) {
                    seat = Phrase(LobbyText::None, false);
                    seat.text = h.Nick + " : " + std::to_string(h.Score);
                    seat.dimmed = true;
                } else if (s == 1 || !holders[s - 2].Free()) {
                    seat = Phrase(LobbyText::TakeThePlaceOf, table_ == 0);
                } else {
                    seat = Phrase(LobbyText::Free, false);
                }
            }
        }
    }
    v.seatDropped = heldBefore != 0 && table_ == 0;

    if (info.read) {
        v.welcomePhrase = LobbyText::None;
        v.welcome = info.welcome;
        v.welcomeFontSize = WelcomeFontSize(info.welcome);
    } else {
        v.welcomePhrase = LobbyText::NoConnect;
        // The size comes from the English key "No Connect", which has 10 characters and so gives
        // 28.
        v.welcomeFontSize = WelcomeFontSize(LobbyTextKey(LobbyText::NoConnect));
    }
    // The buttons are disabled only while a seat is held and the server is on.
    v.buttonsEnabled = !(table_ != 0 && v.serverOn);

    // The place is read for the own score on every refresh. A negative answer shows as No Connect
    // instead of a number.
    const long long place =
        requests_.ReadTourneyPlace(TourneyList::Score, static_cast<double>(client_.Score));
    v.own[0] = {LobbyText::Nick, LobbyText::None, client_.Nick};
    v.own[1] = {LobbyText::YourScore, LobbyText::None, std::to_string(client_.Score)};
    v.own[2] = place >= 0 ? LobbyRow{LobbyText::YourPlace, LobbyText::None, std::to_string(place)}
                          : LobbyRow{LobbyText::YourPlace, LobbyText::NoConnect, ""};
    v.own[3] = {LobbyText::Rating, LobbyText::None, std::to_string(client_.Rating)};
    v.own[4] = {LobbyText::Game, LobbyText::None, std::to_string(client_.Kon)};
    v.own[5] = {LobbyText::City, LobbyText::None, client_.City};
    view_ = std::move(v);
    return view_;
}

TakeOutcome TourneyLobby::TakeSeat(int table, int seat) {
    TakeOutcome outcome;
    // An existing seat or out-of-range numbers give Refused without any request.
    if (table_ != 0 || table < 1 || table > kTourneyTables || seat < 1 || seat > kTourneySeats)
        return outcome;
    // Each lower seat is read by its own request, and a failed read skips that seat. The check is
    // skipped when the own address is unknown or the server is at the loopback address.
    for (int k = 1; k < seat; ++k) {
        const std::optional<TJexClient> holder = requests_.ReadClient(k, table);
        if (holder && KnownAddress(client_.IP) && holder->IP == client_.IP && serverAddress_ != "127.0.0.1") {
            outcome.kind = TakeOutcome::SameAddress;
            return outcome;
        }
    }
    // Both Taken and Failed leave the outcome Refused and the copy seated nowhere.
    if (requests_.SeatRequest(table, seat, SeatCan::Take, client_) != SeatOutcome::Done) return outcome;
    table_ = table;
    seat_ = seat;
    outcome.kind = TakeOutcome::Seated;
    outcome.host = serverAddress_;
    outcome.port = basePort_ + table;
    Refresh();
    return outcome;
}

bool TourneyLobby::Leave(const std::function<void()>& dropLink) {
    // Seat 4 cannot be left this way.
    if (table_ == 0 || seat_ > 3) return false;
    if (requests_.SeatRequest(table_, seat_, SeatCan::Leave, EmptyClient("X")) != SeatOutcome::Done)
        return false;
    // The seats above it were taken after it; they cannot be played without it.
    for (int s = seat_ + 1; s <= 3; ++s) requests_.SeatRequest(table_, s, SeatCan::Free, EmptyClient("X"));
    // The seat is forgotten before dropLink runs and before the refresh, so that refresh sees no
    // seat and leaves seatDropped false.
    Forget();
    if (dropLink) dropLink();
    Refresh();
    return true;
}

void TourneyLobby::ConnectionError() {
    // Frees the own seat and every seat up to 4, with sex "M", then forgets the seat.
    if (table_ != 0) FreeSeats(seat_, kTourneySeats, "M");
    Refresh();
}

void TourneyLobby::SeriesEnded() {
    // Only the local seat is forgotten; the service receives no request.
    Forget();
}

void TourneyLobby::FreeSeats(int from, int to, const char* sex) {
    // Request results are ignored, and the seat is forgotten in any case. FreeSeats must run while
    // table_ still names the table.
    for (int s = from; s <= to; ++s) requests_.SeatRequest(table_, s, SeatCan::Free, EmptyClient(sex));
    Forget();
}

void TourneyLobby::ReadSeatHolders(int table, int ownSeat) {
    for (int seat = 1; seat <= kTourneySeats; ++seat) {
        const int place = TourneyPlaceOfSeat(ownSeat, seat);
        if (place == 0) continue;
        // A failed read keeps the own record for the own seat, or an empty record for any other
        // seat.
        const TJexClient unread = seat == ownSeat ? client_ : TJexClient{};
        holders_[place - 1] = requests_.ReadClient(seat, table).value_or(unread);
    }
}

std::optional<TourneyResult> TourneyLobby::ReadTourneyResult() {
    if (!opening_.read) return std::nullopt;
    const TourneyNumbers now = requests_.ReadTourneyRating(client_.Nick);
    if (!now.read) return std::nullopt;
    // The score is the difference since Open, while the rating is the new value. For example, an
    // opening score of 120 and a current score of 150 give 30.
    return TourneyResult{static_cast<int>(now.Score - opening_.Score), now.Rating};
}

} // namespace quor::online
