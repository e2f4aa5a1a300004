/*
 * Maps each OnlineText to its English phrase, with one case per enumerator and no default, so a
 * value outside the enumeration falls through to the empty string at the end.
 */
#include "online/OnlinePrompts.h"

namespace quor::online {

const char* EnglishText(OnlineText text) {
    switch (text) {
    case OnlineText::AccountCreated:
        return "Your account has been successfully created!";
    case OnlineText::NickTaken:
        return "The club already has a player with the same Nick!";
    case OnlineText::AccountNotCreated:
        return "Could not create account!";
    case OnlineText::LoginFailed:
        return "Login failed!";
    case OnlineText::CouldNotConnect:
        return "Could not connect to server!";
    case OnlineText::UnableToWriteResult:
        return "Unable to write the result of the game!";
    case OnlineText::UnableToSendMessage:
        return "Unable to send a message!";
    case OnlineText::NoConnect:
        return "No Connect";
    }
    return "";
}

} // namespace quor::online
