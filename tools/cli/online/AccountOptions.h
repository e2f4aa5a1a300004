#pragma once
// The account options that every quor-cli command against the web service
// takes (--service, --nick, --password, --create), and the log-in they lead
// to: the account created first when asked, as the account dialog does.

#include <functional>
#include <string>

#include "online/AccountSession.h"
#include "online/ServiceClient.h"

namespace quor::cli {

struct AccountOptions {
    std::string base, nick, password;
    bool create = false;
    bool haveService = false, haveNick = false, havePassword = false;
};

// Takes `option` when it is one of the four; false otherwise. `value` reads the option's value.
bool TakeAccountOption(const std::string& option, const std::function<const std::string&()>& value,
                       AccountOptions& o);
// Throws InputError when one is missing or the nick or password breaks the account's rules.
void CheckAccountOptions(const AccountOptions& o);
// Creates the account when asked, then logs in; throws InputError with the window's words.
void LogInOrCreate(const AccountOptions& o, online::ServiceClient& client, online::AccountSession& session);

} // namespace quor::cli
