#include "online/ServiceAddresses.h"

namespace quor::online {

ServiceAddresses AddressesUnder(const std::string& base) {
    std::string b = base;
    while (!b.empty() && b.back() == '/') b.pop_back();
    ServiceAddresses a;
    a.account = b + "/account";
    a.records = b + "/records";
    a.stats = b + "/stats";
    a.dealStats = b + "/dealstats";
    a.tourney = b + "/tourney";
    // Ends in "/" so a picture name can be appended directly, then ".jpg".
    a.pictureBase = b + "/pictures/";
    a.pictureUpload = b + "/pictures/upload";
    a.config = b + "/config.txt";
    a.news = b + "/news.txt";
    a.newsPage = b + "/news.html";
    a.externalAddress = b + "/ip";
    a.routerHelp = b + "/help/router.html";
    return a;
}

std::optional<std::string> ParseServiceBase(const std::string& text) {
    std::string t = text;
    while (!t.empty() && t.back() == '/') t.pop_back();
    std::size_t hostStart = 0;
    if (t.rfind("http://", 0) == 0)
        hostStart = 7;
    else if (t.rfind("https://", 0) == 0)
        hostStart = 8;
    else
        return std::nullopt;
    if (t.size() <= hostStart) return std::nullopt;
    for (std::size_t i = hostStart; i < t.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        // Spaces, control bytes, DEL and above, and query or fragment marks reject the whole text;
        // other path characters after the host are allowed.
        if (c <= ' ' || c >= 0x7F || c == '?' || c == '#') return std::nullopt;
    }
    return t;
}

} // namespace quor::online
