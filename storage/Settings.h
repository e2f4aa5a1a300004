#pragma once
// The settings of the program and their file "Quor.ini": 35 lines at fixed
// positions, single-byte text, CR LF. Texts are held here in UTF-8 and
// converted at the file's edge.

#include <array>
#include <filesystem>
#include <string>

#include "storage/FileText.h"

namespace quor {

struct TSettings {
    int Language = 0;
    bool SoundOn = true;
    bool MusicOn = true;
    bool MenuAnimation = true;
    bool AnimateCards = true;
    int RosterView = 1;
    bool NetGame = false;
    bool OwnCursor = true;
    int Speed = 4;
    int WindowMode = 1;
    bool ServiceRegistered = true;
    bool GameLiked = true;
    bool RadioListServerFirst = true;
    int CaptionColour = 1;
    bool NewButtons = false;
    bool DialogTheme = false;
    int DialogStyle = 2;
    int MenuTheme = 0;
    int TableTheme = 0;
    bool TouchButtons = false;
    bool TouchCards = false;
    int Deck = 0;
    int BackSet = 0;
    bool BackAlwaysOne = false;
    bool ShowCardsAtEnd = true;
    std::array<std::string, 4> FontNames{"Comic Sans MS", "Comic Sans MS", "FixedSys", "Courier New"};
    std::array<int, 4> FontPercent{100, 100, 100, 100}; // decor, serif, fixed, conew
    std::string PeerAddress = "127.0.0.1";
    std::string PeerPort = "25666";
    int BackgroundPicture = 2;
    int BackgroundColour = 0;
    std::string PlayerName = "Mr.X";
    std::string RecordsServiceAddress; // as stored: the enciphered form
    std::string OnlineNick = "Incognito";
    std::string OnlineCountry = "1-001";
    std::string OnlineCity = "Moscow";
    std::string OnlineSex = "M";
    std::string StatsServiceAddress; // as stored: the enciphered form
    bool GifRecording = false;
    int GifArea = 1;
    int GifDelay = 1000;
    // The computer plays a local game at the expert level; not a line of the
    // file, whose layout other copies read: each run starts at the classic level.
    bool ExpertLevel = false;
    // Where companion files are downloaded from; not a line of the file.
    std::string DownloadLocation = "http://127.0.0.1:8642";

    bool operator==(const TSettings&) const = default;
};

// The defaults, with the built-in service addresses in their stored form.
TSettings DefaultSettings();

// A settings file is a few hundred bytes; a larger one is not read.
inline constexpr std::size_t kMaxSettingsBytes = 64u << 10;
// The longest texts a line may give: a font family, a peer address, a service address.
inline constexpr std::size_t kFontNameWidth = 64;
inline constexpr std::size_t kPeerAddressWidth = 255;
inline constexpr std::size_t kServiceAddressWidth = 1024;
inline constexpr std::size_t kPlayerNameWidth = 20;

// The settings from the lines of a file, by the cascade of the file's layout:
// anything missing, out of range, too long or holding control characters
// keeps its default.
TSettings ParseSettings(const Lines& lines);
// The 35 lines of the file.
Lines SettingsLines(const TSettings& s);

// A country code "R-NNN": region 1..6 and a number within that region's list.
bool ValidOnlineCountry(const std::string& code);

// Reads the file (one retry); a missing, unreadable or short file gives the defaults.
TSettings LoadSettings(const std::filesystem::path& path);

enum class SaveResult { Saved, Blocked, Failed };
// Writes the file unless `blocked` (a roster check failed); one retry.
SaveResult SaveSettings(const std::filesystem::path& path, const TSettings& s, bool blocked);

} // namespace quor
