#pragma once
// The tournament's state in the store: who holds which seat of the ten tables,
// which tables are playing, and every player's tournament numbers. The lobby's
// requests and the game server both go through here.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "server/Store.h"

namespace quor::service {

inline constexpr int kTables = 10;
inline constexpr int kSeats = 4;

struct SeatHolder {
    std::string nick = "X", country = "X", city = "X", sex = "X", ip = "X";
    long long score = 0, kon = 0;
    double rating = 0;
    bool taken = false;
};

struct TourneyNumbers {
    long long score = 0, kon = 0;
    double rating = 0;
};

struct TableState {
    std::array<SeatHolder, kSeats> holders;
    bool inPlay = false;
};

enum class SeatAnswer { Done, Taken, Refused };

class TourneyStore {
  public:
    explicit TourneyStore(Store& store) : store_(store) {}

    // The four holders of a table, by seat; nullopt when the store failed.
    std::optional<std::array<SeatHolder, kSeats>> Holders(int table);
    // Every table at once, table 1 first: what the lobby shows, in one visit to the store.
    std::optional<std::array<TableState, kTables>> Tables();

    // Seat rules: a seat is taken only after the one below it, one seat per
    // nick, only by an account; a seat is freed by its holder's address or
    // once the seat below it is free, and freeing a seat frees every seat above it.
    SeatAnswer Take(int table, int seat, const SeatHolder& holder, const std::string& fromAddress);
    SeatAnswer Leave(int table, int seat, const std::string& fromAddress);
    SeatAnswer Free(int table, int seat, const std::string& fromAddress);

    // The game server: the match began; the match ended, with what each seat's player
    // gained (score, deals played); the seats are freed in both cases of ending.
    bool MarkInPlay(int table);
    bool FinishMatch(int table, const std::array<TourneyNumbers, kSeats>& gains);
    // Frees the seats of a table that is not playing and whose holders took them before `takenBefore`.
    bool FreeStaleSeats(int table, long long takenBefore, const std::array<bool, kSeats>& connected);

    std::optional<TourneyNumbers> Numbers(const std::string& nickKey);
    // The ten best by "s" score, "r" rating or "k" games: place nick city country sex value.
    std::optional<std::vector<std::vector<std::string>>> Top(char list);
    std::optional<long long> Place(char list, double value);
    std::optional<int> OpenTables();

  private:
    Store& store_;
};

} // namespace quor::service
