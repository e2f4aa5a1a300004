#pragma once
// Seats, places, teams and bid codes.

#include "core/Cards.h"

namespace quor {

// Seats: 1 West, 2 North, 3 East, 4 South. Places: 1 left, 2 top, 3 right,
// 4 bottom (the human at this copy). The same arithmetic serves both.
constexpr int NextSeat(int s) {
    return s % 4 + 1;
}
constexpr int Partner(int s) {
    return (s + 1) % 4 + 1;
}
constexpr int TeamOf(int place) {
    return (place % 2 == 1) ? 1 : 2;
}
// The place k steps after p in playing order (k may be 0..3).
constexpr int PlaceAfter(int p, int k) {
    return (p - 1 + k) % 4 + 1;
}

// Bid codes: 0 empty cell, 1..35 bids, 38 pass.
inline constexpr int kNoCall = 0;
inline constexpr int kPass = 38;
inline constexpr int kHighestBid = 35;

constexpr bool IsBid(int code) {
    return code >= 1 && code <= kHighestBid;
}
constexpr int BidLevel(int code) {
    return (code - 1) / 5 + 1;
}
// Strain index 0 spades, 1 clubs, 2 diamonds, 3 hearts, 4 no trump.
constexpr int BidStrainIndex(int code) {
    return (code - 1) % 5;
}
constexpr int BidCodeOf(int level, int strainIndex) {
    return (level - 1) * 5 + strainIndex + 1;
}
inline constexpr char kStrainChars[5] = {kSpades, kClubs, kDiamonds, kHearts, kNoTrump};
// The strain character of a bid, the digit 0 for anything that is not a bid.
constexpr char BidStrain(int code) {
    return IsBid(code) ? kStrainChars[BidStrainIndex(code)] : kNoStrain;
}
// The trump of a contract: by code mod 5, 1 п, 2 к, 3 б, 4 ч, 0 # (also # for no contract).
constexpr char TrumpOfContract(int code) {
    return IsBid(code) ? kStrainChars[(code % 5 + 4) % 5] : kNoTrump;
}

} // namespace quor
