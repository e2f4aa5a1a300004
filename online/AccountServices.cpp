/*
 * Serves the table's IOnlineServices calls from an AccountSession, an optional TourneyLobby and
 * the prompts. Totals come from the session's record or the lobby's player, with the name
 * converted to code page 1251 and set to 20 bytes. SettleRatingSeries keeps the settled total and
 * whether the cycle closed. ShowWorldResultAward then writes the world result from that stored
 * total, so it depends on a settlement having run first.
 */
#include "online/AccountServices.h"

#include "core/Text1251.h"
#include "online/ServiceCounters.h"

namespace quor::online {

PlayerTotals AccountServices::AccountTotals() {
    PlayerTotals t;
    std::string name = Utf8ToCp1251Lossy(session_.User().Nick);
    // resize both pads and cuts: a 5-byte nick gets 15 spaces, and a 25-byte one loses its last 5.
    name.resize(20, ' ');
    t.name = name;
    t.deals = static_cast<int>(session_.Game().Kon);
    t.score = static_cast<int>(session_.Game().Score);
    t.rating = session_.Game().Rating;
    return t;
}

PlayerTotals AccountServices::TourneyEntry() {
    if (lobby_ == nullptr) return {};
    const TJexClient& c = lobby_->TourneyClient();
    PlayerTotals t;
    t.name = Utf8ToCp1251Lossy(c.Nick);
    t.name.resize(20, ' ');
    t.deals = static_cast<int>(c.Kon);
    t.score = static_cast<int>(c.Score);
    // The rating is 0.0 until the lobby has read its opening numbers.
    t.rating = lobby_->OpeningNumbers().read ? lobby_->OpeningNumbers().Rating : 0.0;
    return t;
}

std::optional<TourneyResult> AccountServices::ReadTourneyResult() {
    if (lobby_ == nullptr) return std::nullopt;
    return lobby_->ReadTourneyResult();
}

bool AccountServices::SettleRatingSeries(int balance, int newTotal) {
    // The previous world result is cleared so it cannot stand for this settlement.
    worldResult_.reset();
    settledTotal_ = newTotal;
    closedCycle_ = session_.SettleRatingSeries(balance, newTotal, prompts_);
    // SeriesEnded runs whatever the settlement returned, so Rated falls back to LoggedIn.
    session_.SeriesEnded();
    return closedCycle_;
}

void AccountServices::ShowWorldResultAward() {
    worldResult_ = session_.WriteWorldResult(settledTotal_, prompts_);
}

void AccountServices::SendResults12(const TGameState& g, const SeriesSummary& s) {
    // Counters are reported once; an answer other than "ok" is not retried.
    session_.Client().SendResults12(SeriesCounters(g, s));
}

void AccountServices::SendDealStatistics(const TGameState& g) {
    // The busy cursor covers the blocking send.
    prompts_.BusyCursor(true);
    session_.Client().SendDealStats(DealCounters(g));
    prompts_.BusyCursor(false);
}

} // namespace quor::online
