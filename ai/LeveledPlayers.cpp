/*
 * Sends each bidding and play decision to the classic or the expert player, and builds the
 * expert's hint for the move due from the human. The level is worked out again at every call from
 * the table and the expertWanted callback, so both players are kept and either one may act on the
 * same game.
 */
#include "ai/LeveledPlayers.h"

#include "ai/expert/ExpertBidding.h"
#include "ai/expert/ExpertPlay.h"
#include "core/Seats.h"

namespace quor {

// A table is shared when it is not local, and also when it is local but in rated account mode.
bool SharedTable(const TGameState& g) {
    return !g.IsLocalTable() || g.AccountMode == kAccountRated;
}

// The expert's seed is the given seed XORed with a fixed constant, so one seed gives the two
// players different sequences. Without a seed, neither player gets one.
LeveledPlayers::LeveledPlayers(std::optional<std::uint64_t> seed, std::function<bool()> expertWanted)
    : classic_(seed), expert_(seed ? std::optional<std::uint64_t>(*seed ^ 0x5EEDull) : std::nullopt),
      expertWanted_(std::move(expertWanted)) {}

ComputerLevel LeveledPlayers::LevelFor(const TGameState& g) const {
    // Classic whenever the table is shared, no callback was given, or the callback returns false.
    if (SharedTable(g) || !expertWanted_ || !expertWanted_()) return ComputerLevel::Classic;
    return ComputerLevel::Expert;
}

int LeveledPlayers::BiddingDecision(const TGameState& g, int seat) {
    if (LevelFor(g) == ComputerLevel::Expert) return expert_.BiddingDecision(g, seat);
    return classic_.BiddingDecision(g, seat);
}

int LeveledPlayers::PlayDecision(const TGameState& g, int place, IThinkingObserver* observer) {
    if (LevelFor(g) == ComputerLevel::Expert) return expert_.PlayDecision(g, place, observer);
    return classic_.PlayDecision(g, place, observer);
}

Hint LeveledPlayers::HintFor(const TGameState& g) {
    Hint hint;
    // The hint always asks the expert, whatever level LevelFor would pick, but it gives nothing at
    // a shared table or when the game is not running.
    if (SharedTable(g) || !g.Running) return hint;
    constexpr int kOwnPlace = 4;
    if (!g.AuctionOver && g.Phase == kOwnPlace) {
        hint.kind = Hint::Kind::Call;
        hint.value = expert_.BiddingDecision(g, g.SeatAtPlace[kOwnPlace]);
        hint.place = kOwnPlace;
        return hint;
    }
    if (IsPlayPhase(g.Phase)) {
        const int place = PlaceToPlay(g.Phase);
        // The human plays its own cards, and the dummy's when it declares.
        const bool human = (place == kOwnPlace && g.Declarer != 2) || (place == 2 && g.Dummy == 2);
        if (!human) return hint;
        hint.kind = Hint::Kind::Card;
        hint.value = expert_.PlayDecision(g, place, nullptr);
        hint.place = place;
    }
    return hint;
}

} // namespace quor
