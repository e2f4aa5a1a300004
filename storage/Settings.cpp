#include "storage/Settings.h"

#include "core/Text1251.h"
#include "storage/ServiceCipher.h"

namespace quor {
namespace {

// A whole decimal number within [lo, hi], or nullopt.
std::optional<int> NumberIn(std::string_view text, int lo, int hi) {
    const std::optional<long long> v = ParseInteger(text);
    // A value out of range is treated like an unreadable one, so the caller keeps its default.
    if (!v || *v < lo || *v > hi) return std::nullopt;
    return static_cast<int>(*v);
}

std::string FromFile(std::string_view bytes) {
    return Cp1251ToUtf8(bytes);
}

// A text value of at most `width` bytes without control characters.
bool TextFits(std::string_view bytes, std::size_t width) {
    if (bytes.size() > width) return false;
    for (char c : bytes)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) == 0x7F) return false;
    return true;
}

// Sets `target` from the line when it fits.
void TakeText(std::string& target, std::string_view bytes, std::size_t width) {
    if (TextFits(bytes, width)) target = FromFile(bytes);
}
// A line end inside a value would shift every later line of the file.
std::string ToFile(const std::string& utf8) {
    // Only bytes below 0x20 become blanks here; the conversion to the code page is lossy, so a
    // save never fails on a character the code page cannot hold.
    std::string bytes = Utf8ToCp1251Lossy(utf8);
    for (char& c : bytes)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
    return bytes;
}

void ParseGeneralFlags(const std::string& f, TSettings& s) {
    // Positions are 1-based, and a position past the end reads as a zero byte, which matches none
    // of the tests. A short flag line therefore leaves the later options at their defaults.
    const auto at = [&](std::size_t pos) -> char { return pos <= f.size() ? f[pos - 1] : '\0'; };
    // Only ten languages exist: the codes beyond "9" are refused.
    if (at(1) >= '0' && at(1) <= '9') s.Language = at(1) - '0';
    switch (at(2)) {
    case '0':
        s.SoundOn = false, s.MusicOn = false;
        break;
    case '1':
        s.SoundOn = true, s.MusicOn = true;
        break;
    case '2':
        s.SoundOn = true, s.MusicOn = false;
        break;
    case '3':
        s.SoundOn = false, s.MusicOn = true;
        break;
    default:
        break;
    }
    if (at(3) == '0') s.MenuAnimation = false;
    if (at(4) == '0') s.AnimateCards = false;
    if (at(5) == '2') s.RosterView = 2;
    if (at(6) == '1') s.NetGame = true;
    if (at(7) == '0') s.OwnCursor = false;
    if (at(8) >= '1' && at(8) <= '6') s.Speed = at(8) - '0';
    if (at(9) >= '1' && at(9) <= '5') s.WindowMode = at(9) - '0';
    // Positions 10, 11, 12, 14 and 15 are set whenever the line reaches them, so any other
    // character there, including the # the writer uses, turns the option off. Position 12 is
    // inverted: "0" means the server comes first, as SettingsLines writes it.
    if (f.size() >= 10) s.ServiceRegistered = at(10) == 'R';
    if (f.size() >= 11) s.GameLiked = at(11) == 'L';
    if (f.size() >= 12) s.RadioListServerFirst = at(12) == '0';
    if (at(13) >= '1' && at(13) <= '7') s.CaptionColour = at(13) - '0';
    if (f.size() >= 14) s.NewButtons = at(14) == '1';
    if (f.size() >= 15) s.DialogTheme = at(15) == '1';
    if (at(16) >= '1' && at(16) <= '3') s.DialogStyle = at(16) - '0';
    int* const themes[2] = {&s.MenuTheme, &s.TableTheme};
    for (int i = 0; i < 2; ++i)
        if (at(17 + i) == '0' || at(17 + i) == '1') *themes[i] = at(17 + i) - '0';
    bool* const touches[2] = {&s.TouchButtons, &s.TouchCards};
    for (int i = 0; i < 2; ++i)
        if (at(19 + i) == '0' || at(19 + i) == '1') *touches[i] = at(19 + i) == '1';
}

// Lines 10..35: each value only while every line before it in the chain is there.
void ParseCascade(const Lines& lines, TSettings& s) {
    // Lines are numbered from 1; ParseSettings has already ensured that at least 35 are present.
    const auto line = [&](int n) -> const std::string& { return lines[n - 1]; };
    for (int n = 10; n <= 13; ++n)
        if (line(n).size() <= 1) return;
    for (int i = 0; i < 4; ++i) TakeText(s.FontNames[i], line(10 + i), kFontNameWidth);
    for (int n = 14; n <= 17; ++n)
        if (line(n).empty()) return;
    for (int i = 0; i < 4; ++i)
        if (const auto p = NumberIn(line(14 + i), 50, 150)) s.FontPercent[i] = *p;
    if (line(18).empty() || line(19).empty()) return;
    TakeText(s.PeerAddress, line(19), kPeerAddressWidth);
    if (line(20).empty()) return;
    if (NumberIn(line(20), 1, 65535) && line(20).size() <= 5) s.PeerPort = line(20);
    if (line(21).empty() || line(22).size() < 3) return;
    const auto picture = NumberIn(line(22).substr(0, 2), 0, 10);
    const auto colour = NumberIn(line(22).substr(2, 1), 0, 6);
    if (picture && colour) s.BackgroundPicture = *picture, s.BackgroundColour = *colour;
    if (line(23).empty() || line(24).empty()) return;
    // A name line made only of blanks keeps the default name.
    if (line(24).find_first_not_of(' ') != std::string::npos)
        TakeText(s.PlayerName, line(24), kPlayerNameWidth);
    if (line(26).empty()) return;
    // The address is kept as it stands in the file, still enciphered; it is deciphered only where
    // it is used.
    if (TextFits(line(26), kServiceAddressWidth)) s.RecordsServiceAddress = line(26);
    if (line(27).empty()) return;
    TakeText(s.OnlineNick, line(27).substr(0, 12), 12);
    if (line(28).empty()) return;
    if (ValidOnlineCountry(line(28))) s.OnlineCountry = line(28);
    if (line(29).empty()) return;
    TakeText(s.OnlineCity, line(29).substr(0, 15), 15);
    if (line(30).empty()) return;
    // Any first character other than W gives M.
    s.OnlineSex = (line(30)[0] == 'W') ? "W" : "M";
    if (line(31).empty()) return;
    if (TextFits(line(31), kServiceAddressWidth)) s.StatsServiceAddress = line(31);
    if (line(33).empty()) return;
    // Only the exact one-byte text that SettingsLines writes for true turns recording on; any
    // other text turns it off.
    s.GifRecording = line(33) == "\xE8";
    if (line(34).empty()) return;
    if (const auto area = NumberIn(line(34), 1, 2)) s.GifArea = *area;
    if (line(35).empty()) return;
    if (const auto delay = NumberIn(line(35), 10, 5000)) s.GifDelay = *delay;
}

} // namespace

TSettings DefaultSettings() {
    TSettings s;
    // The defaults hold the addresses in enciphered form, the same form ParseCascade keeps and
    // SettingsLines writes back.
    s.RecordsServiceAddress = EncipherAddress(kBuiltInRecordsAddress);
    s.StatsServiceAddress = EncipherAddress(kBuiltInStatsAddress);
    return s;
}

bool ValidOnlineCountry(const std::string& code) {
    static constexpr int kLargest[7] = {0, 48, 51, 35, 14, 23, 54};
    // The code must be one digit 1..6, a "-", and three digits. The three digits may not exceed
    // the table value for the first digit: with first digit 2, "2-051" passes and "2-052" fails.
    if (code.size() != 5 || code[1] != '-' || code[0] < '1' || code[0] > '6') return false;
    for (int i = 2; i < 5; ++i)
        if (code[i] < '0' || code[i] > '9') return false;
    const int number = (code[2] - '0') * 100 + (code[3] - '0') * 10 + (code[4] - '0');
    return number <= kLargest[code[0] - '0'];
}

TSettings ParseSettings(const Lines& lines) {
    TSettings s = DefaultSettings();
    // A file of fewer than 35 lines yields only the defaults, even for the lines it does hold.
    if (lines.size() < 35) return s;
    ParseGeneralFlags(lines[1], s);
    if (const auto deck = NumberIn(lines[3], 0, 47)) s.Deck = *deck;
    const std::string& decks = lines[5];
    // A back-set line of two characters or fewer also stops everything after it, including
    // ShowCardsAtEnd and the font and service chain.
    if (decks.size() <= 2) return s;
    if (const auto backs = NumberIn(decks.substr(0, 2), 0, 12)) s.BackSet = *backs;
    s.BackAlwaysOne = decks[2] == '1';
    // Only a line starting with "0" turns showing the cards off; an empty line leaves it on.
    s.ShowCardsAtEnd = lines[7].empty() || lines[7][0] != '0';
    ParseCascade(lines, s);
    return s;
}

Lines SettingsLines(const TSettings& s) {
    std::string flags(20, '#');
    flags[0] = static_cast<char>('0' + s.Language);
    // The inverse of the switch in ParseGeneralFlags: "1" both on, "2" sound only, "3" music only,
    // "0" neither.
    flags[1] = s.SoundOn ? (s.MusicOn ? '1' : '2') : (s.MusicOn ? '3' : '0');
    flags[2] = s.MenuAnimation ? '1' : '0';
    flags[3] = s.AnimateCards ? '1' : '0';
    flags[4] = s.RosterView == 2 ? '2' : '1';
    flags[5] = s.NetGame ? '1' : '0';
    flags[6] = s.OwnCursor ? '1' : '0';
    flags[7] = static_cast<char>('0' + s.Speed);
    flags[8] = static_cast<char>('0' + s.WindowMode);
    flags[9] = s.ServiceRegistered ? 'R' : '#';
    flags[10] = s.GameLiked ? 'L' : '#';
    flags[11] = s.RadioListServerFirst ? '0' : '1';
    flags[12] = static_cast<char>('0' + s.CaptionColour);
    flags[13] = s.NewButtons ? '1' : '0';
    flags[14] = s.DialogTheme ? '1' : '0';
    flags[15] = static_cast<char>('0' + s.DialogStyle);
    flags[16] = s.MenuTheme ? '1' : '0';
    flags[17] = s.TableTheme ? '1' : '0';
    flags[18] = s.TouchButtons ? '1' : '0';
    flags[19] = s.TouchCards ? '1' : '0';

    std::string background = std::to_string(s.BackgroundPicture) + std::to_string(s.BackgroundColour);
    // The picture and colour digits are left-padded to three, so picture 6 and colour 3 are
    // written as "063", which ParseCascade splits back into 06 and 3.
    if (background.size() < 3) background.insert(0, 3 - background.size(), '0');
    const std::string backs =
        (s.BackSet < 10 ? "0" : "") + std::to_string(s.BackSet) + (s.BackAlwaysOne ? "1" : "0");

    Lines lines = {
        "<# General>", flags, "<# Cards>",      std::to_string(s.Deck),
        "<# Decks>",   backs, "<# Individual>", std::string(s.ShowCardsAtEnd ? "1" : "0") + "#####",
        "<# Fonts>"};
    for (const std::string& name : s.FontNames) lines.push_back(ToFile(name));
    for (int percent : s.FontPercent) lines.push_back(std::to_string(percent));
    // The order here fixes the line numbers that ParseCascade reads, from 18 to 35; inserting a
    // line would shift every value after it.
    lines.insert(lines.end(),
                 {"<# IP & Port>", ToFile(s.PeerAddress), ToFile(s.PeerPort), "<# Background>", background,
                  "<# Name Of Player>", ToFile(s.PlayerName), "<# World Top Ten>", s.RecordsServiceAddress,
                  ToFile(s.OnlineNick), s.OnlineCountry, ToFile(s.OnlineCity), s.OnlineSex,
                  s.StatsServiceAddress, "<# Save Games as GIF>", s.GifRecording ? "\xE8" : "\xEB",
                  std::to_string(s.GifArea), std::to_string(s.GifDelay)});
    return lines;
}

TSettings LoadSettings(const std::filesystem::path& path) {
    std::optional<std::string> text = ReadWholeFile(path, kMaxSettingsBytes);
    // The read is tried a second time before falling back to the defaults.
    if (!text) text = ReadWholeFile(path, kMaxSettingsBytes);
    if (!text) return DefaultSettings();
    Lines lines = SplitLines(*text);
    // Lines beyond 35 are ignored.
    if (lines.size() > 35) lines.resize(35);
    return ParseSettings(lines);
}

SaveResult SaveSettings(const std::filesystem::path& path, const TSettings& s, bool blocked) {
    // The caller passes blocked when the local roster's layout failed at start; nothing is written
    // then.
    if (blocked) return SaveResult::Blocked;
    const std::string bytes = JoinLines(SettingsLines(s));
    // A failed write is retried once before Failed is reported.
    if (WriteWholeFile(path, bytes) || WriteWholeFile(path, bytes)) return SaveResult::Saved;
    return SaveResult::Failed;
}

} // namespace quor
