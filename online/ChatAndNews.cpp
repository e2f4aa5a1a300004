/*
 * Keeps two small local files: the chat file holds the last seen message number and two display
 * options, and the news file holds the last seen news number. Both are written through a temporary
 * file that is then renamed over the old one. OnlineNotices::Tick counts its calls and checks the
 * news every third tick while the menu is shown, and the chat every 90 ticks unless paused. Each
 * check runs only while nothing new is flagged. PostChatMessage posts a message to the chat list,
 * one number above its newest entry.
 */
#include "online/ChatAndNews.h"

#include <charconv>
#include <fstream>
#include <sstream>
#include <vector>

#include "online/FieldLamps.h"

namespace quor::online {
namespace {

std::vector<std::string> ReadLines(const std::filesystem::path& path, bool& exists) {
    // At most 4096 bytes and the first 8 lines are read; a trailing CR is removed so CRLF lines
    // read cleanly.
    std::ifstream in(path, std::ios::binary);
    exists = static_cast<bool>(in);
    std::vector<std::string> lines;
    if (!in) return lines;
    std::string text(4096, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line) && lines.size() < 8;) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::optional<long long> Number(const std::string& text) {
    long long v = 0;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number; empty text gives nullopt.
    if (ec != std::errc{} || ptr != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::filesystem::path temporary = path;
    // The lines go to "<name>.new" first, so a failed write returns false before the rename and
    // leaves the old file as it was.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        for (const std::string& line : lines) out << line << "\r\n";
        out.flush();
        if (!out) return false;
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    return !ec;
}

} // namespace

ChatFile ReadChatFile(const std::filesystem::path& folder) {
    bool exists = false;
    const std::vector<std::string> lines = ReadLines(folder / kChatFileName, exists);
    ChatFile chat;
    // A missing file is created with the defaults, and the defaults are returned.
    if (!exists) {
        WriteChatFile(folder, chat);
        return chat;
    }
    // A first line that is not a number keeps the default lastSeen.
    if (lines.size() > 0) chat.lastSeen = Number(lines[0]).value_or(chat.lastSeen);
    // Only "1" reads as true; any other text is false.
    if (lines.size() > 1) chat.newestAtBottom = lines[1] == "1";
    if (lines.size() > 2) chat.openOnNew = lines[2] == "1";
    return chat;
}

bool WriteChatFile(const std::filesystem::path& folder, const ChatFile& chat) {
    return WriteLines(folder / kChatFileName, {std::to_string(chat.lastSeen), chat.newestAtBottom ? "1" : "0",
                                               chat.openOnNew ? "1" : "0"});
}

int ReadNewsFile(const std::filesystem::path& folder) {
    bool exists = false;
    const std::vector<std::string> lines = ReadLines(folder / kNewsFileName, exists);
    if (lines.empty()) return 0;
    const std::optional<long long> n = Number(lines[0]);
    // Anything outside 0 to 99999, or not a number, gives 0, e.g. "100000" -> 0.
    return n && *n >= 0 && *n <= 99999 ? static_cast<int>(*n) : 0;
}

bool WriteNewsFile(const std::filesystem::path& folder, int number) {
    return WriteLines(folder / kNewsFileName, {std::to_string(number)});
}

std::string ChatStamp(const std::string& time, const std::string& date) {
    return ChatWireText(time + "_" + date + "_Quor");
}

std::optional<long long> PostChatMessage(ServiceClient& client, const Passport& passport,
                                         const std::string& text, const std::string& stamp) {
    const std::optional<TopList> list = client.ReadTopList(kChatList);
    if (!list) return std::nullopt;
    // Entry 0 of the list is taken as the newest; an empty list gives n = 0, so the first message
    // is numbered 1.
    const long long n = (*list)[0].Empty() ? 0 : (*list)[0].Score;
    ResultEntry e;
    e.gid = kChatList;
    e.nick = passport.nick;
    e.city = passport.city;
    e.country = passport.country;
    e.score = n + 1;
    e.r7 = passport.sex;
    e.r9 = ChatWireText(stamp);
    e.r10 = ChatWireText(text);
    // A negative answer fails; 0 falls back to n + 1, and a positive answer is used as it stands.
    const long long number = client.WriteResult(e);
    if (number < 0) return std::nullopt;
    // The service numbers the messages itself, so two players never share a number.
    return number > 0 ? number : n + 1;
}

NoticeEffects OnlineNotices::Tick(bool menuShown, bool seriesRunning, bool chatOpen, bool chatPaused) {
    NoticeEffects effects;
    ++newsTicks_;
    ++chatTicks_;
    // The counter keeps growing while the menu is hidden, so the check runs on the first shown
    // tick once three have passed.
    if (!newsHasNew_ && menuShown && newsTicks_ >= 3) {
        newsTicks_ = 0;
        CheckNews();
        effects.redraw = true;
    }
    if (!chatHasNew_ && !chatPaused && chatTicks_ >= 90) {
        chatTicks_ = 0;
        CheckChat();
        // The chat opens by itself only during a series, with the option on, when something is new
        // and the chat is closed.
        effects.redraw = menuShown;
        effects.chatSound = chatHasNew_;
        effects.openChat = seriesRunning && chat_.openOnNew && chatHasNew_ && !chatOpen;
    }
    return effects;
}

void OnlineNotices::CheckNews() {
    const int seen = ReadNewsFile(folder_);
    newsNumber_ = client_.ReadNewsNumber();
    // News is new when the stored number is below the service's.
    newsHasNew_ = seen < newsNumber_;
}

void OnlineNotices::CheckChat() {
    chat_ = ReadChatFile(folder_);
    const std::optional<TopList> list = client_.ReadTopList(kChatList);
    // A failed or empty list read gives 0, so nothing is flagged new.
    chatNewest_ = list && !(*list)[0].Empty() ? (*list)[0].Score : 0;
    chatHasNew_ = chat_.lastSeen < chatNewest_;
}

void OnlineNotices::NewsOpened() {
    WriteNewsFile(folder_, newsNumber_);
    newsHasNew_ = false;
}

void OnlineNotices::ChatOpening() {
    // lastSeen never moves backwards.
    if (chatNewest_ > chat_.lastSeen) chat_.lastSeen = chatNewest_;
    WriteChatFile(folder_, chat_);
}

void OnlineNotices::Posted(long long number) {
    // The player's own message becomes both the newest and the seen one, so it is not flagged as
    // new.
    chatNewest_ = number;
    chat_.lastSeen = number;
    WriteChatFile(folder_, chat_);
}

void OnlineNotices::SetChatOptions(bool newestAtBottom, bool openOnNew) {
    chat_.newestAtBottom = newestAtBottom;
    chat_.openOnNew = openOnNew;
    WriteChatFile(folder_, chat_);
}

} // namespace quor::online
