#pragma once
// The player's online account as this copy holds it: logged out, logged in,
// or logged in with the next series played for the global rating; the
// account's profile and game record as last read; and the flows that change
// them (create, log in and out, the stored login, registering and settling a
// rated series, the world result of a completed cycle).

#include <filesystem>
#include <optional>

#include "online/OnlinePrompts.h"
#include "online/ServiceClient.h"

namespace quor::online {

enum class AccountMode { LoggedOut = 1, LoggedIn = 2, Rated = 3 };

struct WorldResult {
    long long place = -1;
    long long score = 0;
    int award = 0; // 0, 10, 25, or -1 when the award could not be booked
};

class AccountSession {
  public:
    AccountSession(ServiceClient& client, std::filesystem::path credentialsFolder)
        : client_(client), credentialsFolder_(std::move(credentialsFolder)) {}

    AccountMode Mode() const { return mode_; }
    bool LoggedIn() const { return mode_ != AccountMode::LoggedOut; }
    // The rating box: 2 <-> 3 while logged in.
    void SetPlayRating(bool on);
    const TJexUser& User() const { return user_; }
    const TJexGame& Game() const { return game_; }
    long long ClubMembers() const { return clubMembers_; }
    long long RatingPlace() const { return ratingPlace_; }
    bool RatingSeriesRunning() const { return seriesRunning_; }
    // The last settlement reached the service (false also when none was tried).
    bool LastSettlementSaved() const { return settlementSaved_; }
    ServiceClient& Client() { return client_; }

    // `profile` carries nick, password, city, country keys, sex and e-mail.
    RegisterOutcome Create(TJexUser profile, bool playRating, const std::string& today);
    bool Login(const std::string& nick, const std::string& password);
    void Logout();
    // With a stored login whose header is right: logs in with it. Starts logged out.
    bool AutoLogin();
    // The stored login: "Save" and "Delete".
    bool SaveLogin() const;
    bool DeleteLogin() const;
    bool LoginStored() const;
    // Reads the record, the place, the club size and the profile again.
    void RefreshAccount();
    void SetProfile(const TInfo14& info) { user_.Info = info; }

    // Registers a rated series (AccountMode 3): the charge in advance, three
    // tries with the sound "WWrongs" and pauses of 2 and 3 seconds between
    // them. True when the series may start; otherwise the notice "Could not
    // connect to server!" and the account is logged out.
    bool RegisterRatingSeries(IOnlinePrompts& prompts);
    // Settles it (only in AccountMode 3); asks to repeat while it fails. True
    // when the saved record closed the account's cycle.
    bool SettleRatingSeries(long long balance, long long newTotal, IOnlinePrompts& prompts);
    // After the series: AccountMode 3 falls back to 2.
    void SeriesEnded();
    // The cycle's total to the account list, its award booked and the balance
    // read again; nullopt when the player gave up after a failed write.
    std::optional<WorldResult> WriteWorldResult(long long newTotal, IOnlinePrompts& prompts);

  private:
    void TakeOver(const TJexUser& user);
    ServiceClient& client_;
    std::filesystem::path credentialsFolder_;
    AccountMode mode_ = AccountMode::LoggedOut;
    TJexUser user_;
    TJexGame game_;
    long long clubMembers_ = -1;
    long long ratingPlace_ = -1;
    bool seriesRunning_ = false;
    bool settlementSaved_ = false;
};

} // namespace quor::online
