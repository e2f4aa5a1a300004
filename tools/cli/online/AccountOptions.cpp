/*
 * Reads the four account options, checks them, and logs in. A command's parser offers each
 * argument to TakeAccountOption before its own options and calls CheckAccountOptions after its
 * loop. LogInOrCreate then registers the account when --create was given and logs in through the
 * session.
 */
#include "tools/cli/online/AccountOptions.h"

#include "online/FieldLamps.h"
#include "online/ServiceAddresses.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

using namespace quor::online;

// value() is called only by the options that take one, so --create uses no argument. The have
// flags tell an absent option from one given empty.
bool TakeAccountOption(const std::string& option, const std::function<const std::string&()>& value,
                       AccountOptions& o) {
    if (option == "--service") {
        const std::optional<std::string> base = ParseServiceBase(value());
        if (!base) throw InputError("--service needs an http:// or https:// address");
        o.base = *base;
        o.haveService = true;
    } else if (option == "--nick") {
        o.nick = value();
        o.haveNick = true;
    } else if (option == "--password") {
        o.password = value();
        o.havePassword = true;
    } else if (option == "--create") {
        o.create = true;
    } else {
        return false;
    }
    return true;
}

void CheckAccountOptions(const AccountOptions& o) {
    if (!o.haveService) throw InputError("--service URL is required");
    if (!o.haveNick) throw InputError("--nick NICK is required");
    if (!o.havePassword) throw InputError("--password PW is required");
    if (!LampAccepted(FieldKind::Nick, FieldLamp(FieldKind::Nick, o.nick)))
        throw InputError("--nick takes 2..12 Latin letters, digits or ! ( ) , - . @ _");
    if (!LampAccepted(FieldKind::Password, FieldLamp(FieldKind::Password, o.password)))
        throw InputError("--password takes 4..12 Latin letters, digits or ! ( ) , - . @ _");
}

void LogInOrCreate(const AccountOptions& o, ServiceClient& client, AccountSession& session) {
    if (o.create) {
        TJexUser profile;
        profile.Nick = o.nick;
        profile.Pw = o.password;
        profile.City = "Quor";
        profile.Country1 = "Unknown";
        profile.Country2 = "1-000";
        profile.Sex = "M";
        profile.EMail = "#";
        // Only a Failed registration stops here, and any other outcome goes on to the log-in.
        // LastRefused picks the connection message over the refusal.
        if (client.RegisterUser(profile) == RegisterOutcome::Failed)
            throw InputError(client.LastRefused() ? "No Connect" : "Could not create account!");
    }
    if (!session.Login(o.nick, o.password))
        throw InputError(client.LastRefused() ? "No Connect" : "Login failed!");
}

} // namespace quor::cli
