#pragma once
// The chat and news files beside the credentials, posting a chat message, and
// the checks of the one-second tick that raise the news and chat notices.

#include <filesystem>
#include <optional>
#include <string>

#include "online/ServiceClient.h"

namespace quor::online {

inline constexpr const char* kNewsFileName = "JexNewsJex.ini";
inline constexpr const char* kChatFileName = "JexChatJex.ini";

struct ChatFile {
    long long lastSeen = 1;
    bool newestAtBottom = false;
    bool openOnNew = false;
};

// A missing file is created with its defaults; unreadable lines keep them.
ChatFile ReadChatFile(const std::filesystem::path& folder);
bool WriteChatFile(const std::filesystem::path& folder, const ChatFile& chat);
// The news number last opened; 0 when missing or not a number.
int ReadNewsFile(const std::filesystem::path& folder);
bool WriteNewsFile(const std::filesystem::path& folder, int number);

// Who writes to the world lists without an account.
struct Passport {
    std::string nick = "Incognito", country = "1-001", city = "Moscow", sex = "M";
};

// The stamp of a message: time, date and the game's name, joined by "_".
std::string ChatStamp(const std::string& time, const std::string& date);
// Reads the newest number n and writes the message as n + 1; the number the
// service gave it, or nullopt when either request failed.
std::optional<long long> PostChatMessage(ServiceClient& client, const Passport& passport,
                                         const std::string& text, const std::string& stamp);

struct NoticeEffects {
    bool redraw = false;    // the notices changed or were checked
    bool chatSound = false; // "WToMenK"
    bool openChat = false;  // the chat opens by itself
};

class OnlineNotices {
  public:
    OnlineNotices(ServiceClient& client, std::filesystem::path folder)
        : client_(client), folder_(std::move(folder)) {}
    // One tick of the one-second timer.
    NoticeEffects Tick(bool menuShown, bool seriesRunning, bool chatOpen, bool chatPaused);
    void CheckNews();
    void CheckChat();
    bool NewsPending() const { return newsHasNew_; }
    bool ChatPending() const { return chatHasNew_; }
    int NewsNumber() const { return newsNumber_; }
    long long ChatNewest() const { return chatNewest_; }
    const ChatFile& Chat() const { return chat_; }
    // The news page was opened: its number is remembered and the notice cleared.
    void NewsOpened();
    // The chat window opens: the newest number counts as seen.
    void ChatOpening();
    void ChatClosed() { chatHasNew_ = false; }
    // A message was posted as `number`.
    void Posted(long long number);
    void SetChatOptions(bool newestAtBottom, bool openOnNew);

  private:
    ServiceClient& client_;
    std::filesystem::path folder_;
    int newsNumber_ = 0;
    bool newsHasNew_ = false;
    long long chatNewest_ = 0;
    bool chatHasNew_ = false;
    ChatFile chat_;
    int newsTicks_ = 0, chatTicks_ = 0;
};

} // namespace quor::online
