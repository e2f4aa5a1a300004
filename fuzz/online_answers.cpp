// The web service's answers as the game reads them: whatever a service (or
// something posing as one) answers to any request, the readers keep to the
// bytes they were given, lists stay within ten records, and the service
// configuration and the stored password are read without harm.

#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/FuzzCheck.h"
#include "online/AnswerReaders.h"
#include "online/Credentials.h"
#include "online/ServiceClient.h"
#include "online/ServiceConfiguration.h"
#include "storage/Settings.h"

using namespace quor::online;

namespace {

// Answers every request with the same bytes.
class FixedAnswer : public IWebClient {
  public:
    explicit FixedAnswer(std::string body) : body_(std::move(body)) {}
    HttpReply PostForm(const std::string&, const std::string&, int) override { return {true, body_, false}; }
    HttpReply Get(const std::string&) override { return {true, body_, false}; }
    HttpReply PostPicture(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
        return {true, body_, false};
    }

  private:
    std::string body_;
};

void ReadEveryAnswer(ServiceClient& client) {
    TJexUser user;
    user.Nick = "Ann";
    user.Pw = "secret";
    client.RegisterUser(user);
    client.ReadUser("Ann", "secret", user);
    TJexGame game;
    client.ReadGame("Ann", "secret", game);
    client.SaveGame("Ann", "secret", game);
    if (const auto list = client.ReadRatingList()) QUOR_FUZZ_CHECK(list->size() <= 10);
    client.ReadRatingPlace(1.5);
    client.ReadUserCount();
    client.ReadBalance("Ann");
    client.AddBalance("Ann", "secret", 10);
    if (const auto info = client.ReadInfo("Ann")) client.SaveInfo("Ann", "secret", *info);
    client.ReadPicture("Ann");
    client.UploadPicture("Ann", "secret", "jpeg");
    for (const int gid : {58, 158, 358, 100}) {
        client.ReadTopList(gid);
        client.ReadOwnList(gid, "Ann", "Omsk");
        client.ReadListLength(gid);
    }
    ResultEntry entry;
    entry.nick = "Ann";
    client.WriteResult(entry);
    client.ReadServiceStats();
    client.SendStats12(1, 2);
    client.SendStats34("Ann");
    client.SendResults12({});
    client.ReadDealStats();
    client.SendDealStats({});
    client.ReadNewsNumber();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string_view answer(bytes);

    QUOR_FUZZ_CHECK(RecordList(answer).size() <= 10);
    std::size_t wordBytes = 0;
    for (const auto& word : RecordWords(answer)) wordBytes += word.size();
    QUOR_FUZZ_CHECK(wordBytes <= size);
    for (const auto& word : TildeWords(answer)) QUOR_FUZZ_CHECK(word.size() <= size);
    QUOR_FUZZ_CHECK(TextAfterLastDollar(answer).size() <= size);
    NumberAfterLastDollar(answer);
    NumberAfterFirstDollar(answer);
    HasTokenOutsideRecords(answer, "no");

    FixedAnswer web(bytes);
    ServiceClient client(web, AddressesUnder(kDefaultServiceBase));
    ReadEveryAnswer(client);

    // The configuration document may move the services; a damaged one must not.
    const ServiceConfiguration configuration =
        FetchServiceConfiguration(web, "http://127.0.0.1:8058/config.txt");
    ServiceAddresses addresses = AddressesUnder(kDefaultServiceBase);
    quor::TSettings settings;
    ApplyServiceConfiguration(configuration, addresses, settings);
    DecipherPassword(bytes);
    return 0;
}
