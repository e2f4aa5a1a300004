/*
 * Holds the account's mode, profile and game record, and changes them only through ServiceClient
 * calls. Create, Login and AutoLogin load the profile with ReadUser and TakeOver. RefreshAccount
 * then reads the club size, record, place and profile info again. RegisterRatingSeries saves a
 * record charged in advance and sets the running flag; while it is set, SetPlayRating, Login and
 * Logout do nothing. SettleRatingSeries saves the settled record and clears the flag, and
 * SeriesEnded drops Rated back to LoggedIn.
 */
#include "online/AccountSession.h"

#include "online/Credentials.h"
#include "online/RatingRules.h"

namespace quor::online {

void AccountSession::SetPlayRating(bool on) {
    // The rating box has no effect when logged out or while a rated series runs.
    if (mode_ == AccountMode::LoggedOut || seriesRunning_) return;
    mode_ = on ? AccountMode::Rated : AccountMode::LoggedIn;
}

void AccountSession::TakeOver(const TJexUser& user) {
    // The profile info held now survives the takeover, and the password is stored again in
    // enciphered form.
    const TInfo14 info = user_.Info;
    user_ = user;
    user_.Info = info;
    user_.PwC = EncipherPassword(user.Pw);
}

RegisterOutcome AccountSession::Create(TJexUser profile, bool playRating, const std::string& today) {
    profile.DateR = today;
    profile.R01 = profile.R02 = profile.R03 = "xxx";
    profile.R04 = profile.R05 = profile.R06 = 0;
    const RegisterOutcome outcome = client_.RegisterUser(profile);
    if (outcome != RegisterOutcome::Created) {
        mode_ = AccountMode::LoggedOut;
        // A failed registration leaves the account logged out, with the registration date set to
        // "00.00.0000".
        user_.DateR = "00.00.0000";
        return outcome;
    }
    mode_ = playRating ? AccountMode::Rated : AccountMode::LoggedIn;
    TJexUser read;
    // If the new account cannot be read back, the submitted profile is taken over instead.
    TakeOver(client_.ReadUser(profile.Nick, profile.Pw, read) ? read : profile);
    RefreshAccount();
    return outcome;
}

bool AccountSession::Login(const std::string& nick, const std::string& password) {
    if (seriesRunning_) return false;
    TJexUser read;
    if (!client_.ReadUser(nick, password, read)) return false;
    // Clearing first means TakeOver keeps an empty profile info rather than one from a previous
    // account.
    user_ = TJexUser{};
    game_ = TJexGame{};
    TakeOver(read);
    mode_ = AccountMode::LoggedIn;
    RefreshAccount();
    return true;
}

void AccountSession::Logout() {
    if (seriesRunning_) return;
    mode_ = AccountMode::LoggedOut;
    // Only R04 to R06 are cleared; the nick and the rest of the profile stay.
    user_.R04 = user_.R05 = user_.R06 = 0;
}

bool AccountSession::AutoLogin() {
    // Every early return below leaves the account logged out.
    mode_ = AccountMode::LoggedOut;
    const std::optional<StoredLogin> stored = ReadCredentials(credentialsFolder_);
    if (!stored) return false;
    const std::optional<std::string> password = DecipherPassword(stored->enciphered);
    if (!password) return false;
    const std::string sent = AutoLoginPassword(*password);
    TJexUser read;
    if (!client_.ReadUser(stored->nick, sent, read)) return false;
    // Unlike Login, this does not call RefreshAccount.
    TakeOver(read);
    mode_ = AccountMode::LoggedIn;
    return true;
}

bool AccountSession::SaveLogin() const {
    if (!LoggedIn()) return false;
    return WriteCredentials(credentialsFolder_, StoredLogin{user_.Nick, EncipherPassword(user_.Pw)});
}

bool AccountSession::DeleteLogin() const {
    return DeleteCredentials(credentialsFolder_);
}

bool AccountSession::LoginStored() const {
    return CredentialsExist(credentialsFolder_);
}

void AccountSession::RefreshAccount() {
    clubMembers_ = client_.ReadUserCount();
    TJexGame read;
    // The record is replaced only on a successful read; the rating place is then read for
    // whichever record is held.
    if (client_.ReadGame(user_.Nick, user_.Pw, read)) game_ = read;
    ratingPlace_ = client_.ReadRatingPlace(game_.Rating);
    if (const std::optional<TInfo14> info = client_.ReadInfo(user_.Nick)) user_.Info = *info;
}

bool AccountSession::RegisterRatingSeries(IOnlinePrompts& prompts) {
    TJexGame read;
    bool saved = false;
    if (client_.ReadGame(user_.Nick, user_.Pw, read)) {
        // The advanced record is only saved to the service.
        const TJexGame advance = AdvanceRecord(read);
        // The local record stays what was read; the charge lives on the service only.
        game_ = read;
        constexpr int kPauses[] = {2000, 3000};
        // Up to three saves, each failure with the sound; pauses of 2000 and then 3000 ms follow
        // the first two failures, and none follows the third.
        for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
            saved = client_.SaveGame(user_.Nick, user_.Pw, advance);
            if (saved) break;
            prompts.PlaySound("WWrongs");
            if (attempt < 2) prompts.Pause(kPauses[attempt]);
        }
    }
    if (saved) {
        seriesRunning_ = true;
        return true;
    }
    // This is also reached when the first ReadGame fails, without any save being tried.
    prompts.Notice(OnlineText::CouldNotConnect);
    mode_ = AccountMode::LoggedOut;
    return false;
}

bool AccountSession::SettleRatingSeries(long long balance, long long newTotal, IOnlinePrompts& prompts) {
    settlementSaved_ = false;
    // Outside Rated mode nothing is saved, and the running flag stays set until SeriesEnded.
    if (mode_ != AccountMode::Rated) return false;
    // Both are taken before the loop, so every retry settles with the same cycle count and a
    // failed save restores the record held before settling.
    const long long cycleDeals = game_.KonL;
    const TJexGame local = game_;
    bool closed = false;
    for (;;) {
        TJexGame read;
        bool saved = false;
        if (client_.ReadGame(user_.Nick, user_.Pw, read)) {
            // Each try settles from the record just read from the service.
            const Settlement s = SettledRecord(read, cycleDeals, balance, newTotal);
            saved = client_.SaveGame(user_.Nick, user_.Pw, s.record);
            if (saved) {
                settlementSaved_ = true;
                game_ = s.record;
                closed = s.closesCycle;
            } else {
                game_ = local;
            }
        }
        // A failed read also asks; the loop ends on a save or when the player declines.
        if (saved || !prompts.AskRepeat(OnlineText::CouldNotConnect)) break;
    }
    // The series stops running whether or not the save succeeded.
    seriesRunning_ = false;
    return closed;
}

void AccountSession::SeriesEnded() {
    seriesRunning_ = false;
    if (mode_ == AccountMode::Rated) mode_ = AccountMode::LoggedIn;
}

std::optional<WorldResult> AccountSession::WriteWorldResult(long long newTotal, IOnlinePrompts& prompts) {
    ResultEntry entry;
    entry.gid = kAccountList;
    entry.nick = user_.Nick;
    entry.password = user_.Pw;
    entry.city = user_.City;
    entry.country = user_.Country1;
    entry.score = newTotal;
    entry.r7 = user_.Sex;
    WorldResult result;
    result.score = newTotal;
    for (;;) {
        result.place = client_.WriteResult(entry);
        // A negative place means the write failed; it is repeated while the player agrees.
        if (result.place >= 0) break;
        if (!prompts.AskRepeat(OnlineText::UnableToWriteResult)) return std::nullopt;
    }
    result.award = AwardOfPlace(result.place);
    // A positive award that cannot be booked turns into -1.
    if (result.award > 0 && !client_.AddBalance(user_.Nick, user_.Pw, result.award)) result.award = -1;
    if (result.award >= 0) {
        // The balance is read again for an award of 0 as well, but not after a failed booking.
        if (const std::optional<long long> balance = client_.ReadBalance(user_.Nick)) user_.R04 = *balance;
    }
    return result;
}

} // namespace quor::online
