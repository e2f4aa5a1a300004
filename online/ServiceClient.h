#pragma once
// Every request of the web service: builds its fields, posts them and reads
// the answer into its result fields. Nothing is kept between calls; a failed
// request leaves its result at the defaults and says so.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/ServiceRules.h"
#include "online/ServiceAddresses.h"
#include "online/ServiceRecords.h"
#include "online/WebClient.h"
#include "online/WireForm.h"

namespace quor::online {

enum class RegisterOutcome { Created = 0, NickTaken = 1, Failed = 2 };

// One entry to write to a list of the records service.
struct ResultEntry {
    int gid = kWindowsList;
    std::string nick, password; // the password only for the account list
    std::string city, country;
    long long score = 0;
    std::string r7 = "M", r9 = "#", r10 = "#";
};

using TopList = std::array<TJexRecord, 10>;

inline constexpr int kShortReadTimeoutMs = 3000;

class ServiceClient {
  public:
    ServiceClient(IWebClient& web, const ServiceAddresses& addresses) : web_(web), addresses_(addresses) {}
    const ServiceAddresses& Addresses() const { return addresses_; }
    // The service configuration may move the account, records and statistics services.
    void SetAddresses(const ServiceAddresses& addresses) { addresses_ = addresses; }
    IWebClient& Web() { return web_; }
    // The last request found nothing listening at its address.
    bool LastRefused() const { return lastRefused_; }

    // Account service.
    RegisterOutcome RegisterUser(const TJexUser& user);
    // Fills `user` (nick and password from the arguments); false on "no" or an error.
    bool ReadUser(const std::string& nick, const std::string& password, TJexUser& user);
    bool ReadGame(const std::string& nick, const std::string& password, TJexGame& game);
    bool SaveGame(const std::string& nick, const std::string& password, const TJexGame& game);
    std::optional<std::vector<TJexTop10>> ReadRatingList();
    long long ReadRatingPlace(double rating); // -1 on failure
    long long ReadUserCount();                // -1 on failure
    std::optional<long long> ReadBalance(const std::string& nick);
    bool AddBalance(const std::string& nick, const std::string& password, long long amount);
    std::optional<TInfo14> ReadInfo(const std::string& nick);
    bool SaveInfo(const std::string& nick, const std::string& password, const TInfo14& info);
    // The JPEG bytes of NAME.jpg.
    std::optional<std::string> ReadPicture(const std::string& name);
    bool UploadPicture(const std::string& nick, const std::string& password, const std::string& jpeg);

    // Records service.
    std::optional<TopList> ReadTopList(int gid);
    std::optional<TopList> ReadOwnList(int gid, const std::string& nick, const std::string& city);
    long long ReadListLength(int gid);               // -1 on failure
    long long WriteResult(const ResultEntry& entry); // the place, -1 on failure

    // Statistics services.
    std::optional<TJexStat> ReadServiceStats();
    bool SendStats12(int stat1, int stat2);
    bool SendStats34(const std::string& nick);
    bool SendResults12(const std::array<long long, 12>& values);
    std::optional<std::array<long long, 40>> ReadDealStats();
    bool SendDealStats(const std::array<long long, 40>& values);

    // Documents by GET: the news number after "JexNews", 0 when absent or on failure.
    int ReadNewsNumber();

  private:
    HttpReply Post(const std::string& url, FormStyle style, const FormFieldList& fields,
                   int readTimeoutMs = 0);
    std::optional<TopList> ReadList(const std::string& body, int gid);

    IWebClient& web_;
    ServiceAddresses addresses_;
    bool lastRefused_ = false;
};

} // namespace quor::online
