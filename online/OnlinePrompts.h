#pragma once
// What the account flows ask of whoever runs them: the window shows boxes,
// plays sounds and pauses without freezing; quor-cli answers on its own.

#include <string>

namespace quor::online {

enum class OnlineText {
    AccountCreated,      // "Your account has been successfully created!"
    NickTaken,           // "The club already has a player with the same Nick!"
    AccountNotCreated,   // "Could not create account!"
    LoginFailed,         // "Login failed!"
    CouldNotConnect,     // "Could not connect to server!"
    UnableToWriteResult, // "Unable to write the result of the game!"
    UnableToSendMessage, // "Unable to send a message!"
    NoConnect,           // "No Connect"
};

// The English text (the window shows the phrase of its language instead).
const char* EnglishText(OnlineText text);

class IOnlinePrompts {
  public:
    virtual ~IOnlinePrompts() = default;
    virtual void Notice(OnlineText text) = 0;
    // A Yes/No box: `text` followed by "Repeat?"; true for Yes.
    virtual bool AskRepeat(OnlineText text) = 0;
    virtual void PlaySound(const std::string& name) = 0;
    // A pause that never freezes painting.
    virtual void Pause(int milliseconds) = 0;
    virtual void BusyCursor(bool busy) = 0;
};

} // namespace quor::online
