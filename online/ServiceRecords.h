#pragma once
// The records the service's answers fill. Texts are UTF-8 here; the wire
// carries code page 1251.

#include <array>
#include <string>

namespace quor::online {

inline constexpr int kGameId = 58;
// Prefixed to the names of the per-game fields of the account service.
inline constexpr const char* kGameKey = "crdquor";
inline constexpr const char* kVersionText = "5.7f";

// The lists of the records service.
inline constexpr int kWindowsList = kGameId;       // local games without an account
inline constexpr int kAndroidList = kGameId + 100; // only read here
inline constexpr int kAccountList = kGameId + 300; // cycles of account players
inline constexpr int kChatList = 100;

struct TInfo14 {
    std::string Name1, Name2, About, Telephone, EMailO, Skype, WebSite, OK, VK, Telegram, FaceBook, Twitter,
        Instagramm, YouTube;
    bool operator==(const TInfo14&) const = default;
};

struct TJexUser {
    std::string Nick, Pw, City = "#", Country1 = "#", Country2 = "#";
    std::string Sex = "#";
    std::string EMail = "#";
    std::string DateR = "00.00.0000";
    std::string R01 = "#", R02 = "#", R03 = "#";
    long long R04 = 0, R05 = 0, R06 = 0;
    std::string PwC;
    TInfo14 Info;
};

struct TJexGame {
    long long Kon = 0;
    long long Score = 0;
    long long Sessions = 0;
    double Rating = 0.0;
    char PlayNow = 'N';
    long long R1 = 0;
    std::string R2 = "#";
    long long Place = 0, Best = 0, KonL = 0;
    bool operator==(const TJexGame&) const = default;
};

struct TJexTop10 {
    std::string Nick, City, Country;
    std::string Sex = "M";
    double Rating = 0.0;
};

struct TJexRecord {
    long long RID = 0, GID = 0, Score = 0;
    std::string Nick = "#", Country = "#", City = "#", R07 = "#", R08 = "#", R09 = "#", R10 = "#*";
    long long Place = 0;
    // An entry whose nick is "#" is empty and not shown.
    bool Empty() const { return Nick == "#"; }
};

struct TJexStat {
    long long GID = 0, Stat1 = 0, Stat2 = 0, Stat3 = 0;
    std::string Stat4;
    std::array<long long, 12> StatX{};
    long long StatY = 0;
    std::string StatZ;
};

// A holder of a tournament seat. The lobby's own record travels in the seat
// request; a seat is free when its nick is "X".
struct TJexClient {
    std::string Nick = "X";
    long long Score = 0, Kon = 0, Rating = 0;
    std::string Country = "X", City = "X";
    std::string Sex = "M";
    std::string IP = "X";
    bool Free() const { return Nick == "X"; }
    bool operator==(const TJexClient&) const = default;
};

// The record that frees a seat: "X" everywhere, numbers 0, and the sex "X"
// (leaving, server off) or "M" (after a connection error).
inline TJexClient EmptyClient(const char* sex = "X") {
    TJexClient c;
    c.Sex = sex;
    return c;
}

// A table of the tournament with its four seats; the game server of table n
// listens on Port - 1 + n.
struct TJexTable_4 {
    std::string IP = "0.0.0.0";
    long long Port = 0;
    std::string Free = "X";
    long long R1 = 0;
    std::string R2 = "X";
    std::array<TJexClient, 4> Seats{};
};

// A player's tournament numbers; the rating keeps its fraction here. A
// score may be negative, so a failed read is told by `read`, not by the score.
struct TourneyNumbers {
    long long Score = 0, Kon = 0;
    double Rating = 0.0;
    bool read = false;
};

} // namespace quor::online
