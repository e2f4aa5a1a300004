/*
 * Chooses a seat's call from its own cards and the calls so far. AnalyseBidding rates each suit
 * from kSuitTable, picks the strain by length, sorts the auction into situation Fi and turns Sum
 * into a level, then keeps that bid only if it outranks the current contract; otherwise it tries
 * the competitive level or passes. BiddingDecision returns just the call.
 */
#include "ai/BiddingDecision.h"

#include "core/AuctionRules.h"
#include "core/Seats.h"

namespace quor {

namespace {

// Rows by the honours held (A K Q J), columns by the other cards held (0..9).
// Values are the trick estimates times 100.
struct SuitRow {
    bool ace, king, queen, jack;
    int cells[10];
};

// The table has one row for each of the 16 honour combinations, so SuitEstimate always finds a
// row. For example, ace and king with three other cards read 300, three tricks.
constexpr SuitRow kSuitTable[16] = {
    {true, true, true, true, {400, 460, 570, 680, 790, 900, 1000, 1100, 1200, 1300}},
    {true, true, true, false, {300, 350, 460, 570, 680, 790, 900, 1000, 1100, 1200}},
    {true, true, false, true, {210, 220, 330, 540, 650, 760, 890, 1000, 1100, 1200}},
    {true, false, true, true, {210, 250, 300, 450, 500, 780, 920, 960, 1100, 1200}},
    {false, true, true, true, {200, 210, 250, 450, 500, 670, 790, 900, 1000, 1100}},
    {true, true, false, false, {200, 200, 220, 300, 500, 600, 700, 840, 990, 1100}},
    {true, false, true, false, {130, 160, 200, 280, 430, 540, 650, 800, 900, 1040}},
    {true, false, false, true, {100, 130, 170, 250, 400, 510, 620, 770, 870, 1000}},
    {false, true, true, false, {100, 120, 160, 240, 390, 500, 610, 760, 860, 1000}},
    {false, true, false, true, {40, 80, 120, 200, 350, 460, 570, 720, 820, 960}},
    {false, false, true, true, {10, 50, 90, 170, 320, 430, 540, 690, 790, 930}},
    {true, false, false, false, {100, 100, 110, 120, 230, 370, 500, 630, 770, 900}},
    {false, true, false, false, {10, 30, 50, 70, 130, 270, 400, 530, 670, 800}},
    {false, false, true, false, {0, 20, 40, 60, 100, 240, 370, 500, 640, 770}},
    {false, false, false, true, {0, 10, 30, 50, 90, 230, 360, 490, 630, 760}},
    {false, false, false, false, {0, 0, 0, 0, 50, 170, 270, 370, 500, 600}},
};

// Level k (1..7) is reached when Sum + add[k] >= need[k], all in hundredths.
constexpr int kNeed[8] = {0, 700, 800, 900, 1000, 1100, 1150, 1250};
constexpr int kCompetitiveAdd[8] = {0, 320, 300, 300, 250, 200, 100, 100};
constexpr int kOpeningAdd[8] = {0, 320, 270, 220, 170, 120, 70, 20};

// The loop keeps the highest k that passes instead of stopping at the first failure, and returns 0
// if none passes. With Sum 700 and kCompetitiveAdd, k=3 gives 1000 >= 900 but k=4 gives 950 <
// 1000, so the level is 3.
int LevelFrom(int sum, const int (&add)[8]) {
    int level = 0;
    for (int k = 1; k <= 7; ++k)
        if (sum + add[k] >= kNeed[k]) level = k;
    return level;
}

char SuitOfNumber(int suit) {
    return kStrainChars[suit - 1];
}

bool Holds(const TGameState& g, int seat, int suit, int rank) {
    for (int i = 1; i <= 13; ++i)
        if (g.Hands[seat][i].suit == SuitOfNumber(suit) && g.HandRanks[seat][i] == rank) return true;
    return false;
}

bool HasCalled(const TGameState& g, int seat) {
    for (int lap = 1; lap <= kLaps; ++lap)
        if (g.Bids[seat][lap] != kNoCall) return true;
    return false;
}

// Partner's latest call in its row, 0 when there is none.
int LatestCall(const TGameState& g, int seat) {
    // The scan runs from the last lap back, so the most recent qualifying entry wins. That entry
    // may still not be a bid; AnalyseBidding checks it with IsBid.
    for (int lap = kLaps; lap >= 1; --lap) {
        const int c = g.Bids[seat][lap];
        if (c != kNoCall && c != 36 && c != 37) return c;
    }
    return 0;
}

} // namespace

int SuitEstimate(bool ace, bool king, bool queen, bool jack, int others) {
    for (const SuitRow& row : kSuitTable)
        if (row.ace == ace && row.king == king && row.queen == queen && row.jack == jack)
            return row.cells[others];
    return 0;
}

BiddingAnalysis AnalyseBidding(const TGameState& g, int seat) {
    BiddingAnalysis a;
    OneBased<int, 4> length;
    OneBased<int, 4> highTotal; // rank values of 8 (the nine) and above
    for (int suit = 1; suit <= 4; ++suit) {
        bool honour[14] = {};
        int others = 0;
        length[suit] = 0;
        highTotal[suit] = 0;
        for (int i = 1; i <= 13; ++i) {
            if (g.Hands[seat][i].suit != SuitOfNumber(suit) || g.Hands[seat][i].IsNone()) continue;
            const int rank = g.HandRanks[seat][i];
            ++length[suit];
            if (rank >= 8) highTotal[suit] += rank;
            // Ranks 13 down to 10 are ace, king, queen and jack, matching the SuitEstimate call
            // below. Nines and eights count both in highTotal and as others.
            if (rank >= 10 && rank <= 13)
                honour[rank] = true;
            else
                ++others;
        }
        a.Oz[suit] = SuitEstimate(honour[13], honour[12], honour[11], honour[10], others);
        a.Sum += a.Oz[suit];
    }

    // Suits are scanned longest first and, within a length, from 4 down to 1, and the outer loop
    // stops once two are found. For example, hearts 5 and spades 5 give first hearts and second
    // spades.
    for (int len = 13; len >= 1 && a.secondSuit == 0; --len)
        for (int suit = 4; suit >= 1; --suit) {
            if (length[suit] != len) continue;
            if (a.firstSuit == 0)
                a.firstSuit = suit;
            else if (a.secondSuit == 0)
                a.secondSuit = suit;
        }
    a.NN = a.firstSuit;
    // When the two suits are equally long, the second suit is named unless the first has the
    // strictly greater highTotal.
    if (a.secondSuit != 0 && length[a.secondSuit] == length[a.firstSuit] &&
        !(highTotal[a.firstSuit] > highTotal[a.secondSuit]))
        a.NN = a.secondSuit;

    const int partner = Partner(seat);
    // A nonzero first entry of LastCallsOf means situation 3. Level then stays 0, so the call
    // comes from the competitive fallback below.
    if (LastCallsOf(g)[1] != 0)
        a.Fi = 3;
    else
        a.Fi = HasCalled(g, partner) ? 2 : 1;

    a.competitive = LevelFrom(a.Sum, kCompetitiveAdd);

    if (a.Fi == 2) {
        const int latest = LatestCall(g, partner);
        if (!IsBid(latest)) {
            a.Fi = 1;
        } else {
            a.PZ = BidLevel(latest);
            a.PM = BidStrainIndex(latest) + 1;
            const int weight = (a.PM == a.firstSuit && a.secondSuit == 0) ? 25 : 40; // hundredths
            // The allowance grows with partner's level. A one-level bid in another suit gives 7 ×
            // 40 = 280, so Sum 620 reaches 900, which is level 3.
            a.x = (a.PZ + 6) * weight;
            for (int k = 1; k <= 7; ++k)
                if (a.Sum + a.x >= (6 + k) * 100) a.Level = k;
        }
    }
    if (a.Fi == 1) a.Level = LevelFrom(a.Sum, kOpeningAdd);

    // For example, level 7 with neither the ace nor the king of the strain ends at 5, and level 6
    // with the king ends at 5.
    if (a.Level >= 6 && !Holds(g, seat, a.NN, kRankValueAce))
        a.Level -= Holds(g, seat, a.NN, 12) ? 1 : 2; // king held: one level down, else two

    const int highest = FindContract(g).contract;
    int can = a.Level > 0 ? BidCodeOf(a.Level, a.NN - 1) : 0;
    // Bid codes are compared with the contract as plain integers. The own level is used only
    // outside situation 3. Otherwise a nonzero competitive level replaces it in the same strain,
    // and whatever remains is called only if it outranks the contract; if not, the seat passes.
    if (a.Fi != 3 && can > highest) {
        a.call = can;
    } else {
        if (a.competitive >= 1) can = BidCodeOf(a.competitive, a.NN - 1);
        a.call = can > highest ? can : kPass;
    }
    return a;
}

int BiddingDecision(const TGameState& g, int seat) {
    return AnalyseBidding(g, seat).call;
}

} // namespace quor
