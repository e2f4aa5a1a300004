/*
 * Carries out each request of the web service. A method builds a field list, sends it through Post
 * (or Get/PostPicture for documents and pictures), then reads the answer with the AnswerReaders
 * helpers, taking words from index 1 onward. Missing words fall back to defaults, and present
 * texts are converted from code page 1251 to UTF-8. The only state is the address set and
 * lastRefused_, which every request overwrites with its reply's refused flag. Failure is reported
 * per method as false, nullopt or -1.
 */
#include "online/ServiceClient.h"

#include "core/Text1251.h"
#include "online/AnswerReaders.h"

namespace quor::online {
namespace {

// Names a per-game field of the account service, e.g. K("best") gives "crdquorbest".
std::string K(const char* name) {
    return std::string(kGameKey) + name;
}

std::string Num(long long v) {
    return std::to_string(v);
}

// A word of the answer in UTF-8.
std::string Text(const std::vector<std::string>& words, std::size_t i, const std::string& fallback) {
    // Only a present word is converted; the fallback is returned as given, so callers pass a UTF-8
    // default such as the field's current value.
    const std::optional<std::string> w = WordAt(words, i);
    return w ? Cp1251ToUtf8(*w) : fallback;
}

// Gives the fallback whenever WordInteger yields nothing for word i.
long long IntegerOr(const std::vector<std::string>& words, std::size_t i, long long fallback) {
    return WordInteger(words, i).value_or(fallback);
}

// "$" and "~" mark the service's answers, so a profile text never carries them.
std::string ProfileText(std::string value) {
    // Replaces each marker with a space, so the text keeps its length.
    for (char& c : value)
        if (c == '$' || c == '~') c = ' ';
    return value;
}

// Maps words 1 to 10 of one record onto a list entry: place, record id and score, then seven
// texts, each defaulting to the entry's own "#" value.
TJexRecord EntryOf(const std::vector<std::string>& words, int gid) {
    TJexRecord r;
    r.GID = gid;
    r.Place = IntegerOr(words, 1, 0);
    r.RID = IntegerOr(words, 2, 0);
    r.Score = IntegerOr(words, 3, 0);
    r.Nick = Text(words, 4, r.Nick);
    r.Country = Text(words, 5, r.Country);
    r.City = Text(words, 6, r.City);
    r.R07 = Text(words, 7, r.R07);
    r.R08 = Text(words, 8, r.R08);
    r.R09 = Text(words, 9, r.R09);
    r.R10 = Text(words, 10, r.R10);
    // A record shorter than an entry (the trailing space's empty word) is no entry.
    if (r.Nick.empty()) r.Nick = "#";
    return r;
}

} // namespace

// Every form request goes through here, so LastRefused() always reflects the latest posted reply;
// readTimeoutMs is passed on to PostForm unchanged.
HttpReply ServiceClient::Post(const std::string& url, FormStyle style, const FormFieldList& fields,
                              int readTimeoutMs) {
    HttpReply reply = web_.PostForm(url, FormBody(style, fields), readTimeoutMs);
    lastRefused_ = reply.refusedConnection;
    return reply;
}

RegisterOutcome ServiceClient::RegisterUser(const TJexUser& u) {
    const HttpReply r = Post(addresses_.account, FormStyle::Raw,
                             {{"nick", u.Nick},
                              {"pw", u.Pw},
                              {"city", u.City},
                              {"country1", u.Country1},
                              {"country2", u.Country2},
                              {"sex", u.Sex},
                              {"email", u.EMail},
                              {"dater", u.DateR},
                              {"R01", u.R01},
                              {"R02", u.R02},
                              {"R03", u.R03},
                              {"R04", Num(u.R04)},
                              {"R05", Num(u.R05)},
                              {"R06", Num(u.R06)}});
    // A failed transport is Failed without looking at the body; a body with neither token also
    // stays Failed.
    if (!r.ok) return RegisterOutcome::Failed;
    RegisterOutcome outcome = RegisterOutcome::Failed;
    if (HasToken(r.body, "ok")) outcome = RegisterOutcome::Created;
    // Both tokens: the later test wins.
    if (HasToken(r.body, "is")) outcome = RegisterOutcome::NickTaken;
    return outcome;
}

bool ServiceClient::ReadUser(const std::string& nick, const std::string& password, TJexUser& user) {
    // Reset first, so a failed read still leaves the defaults plus the given nick and password.
    user = TJexUser{};
    user.Nick = nick;
    user.Pw = password;
    const HttpReply r =
        Post(addresses_.account, FormStyle::List, {{"nick", nick}, {"pw", password}, {"label0", "0"}});
    // The "no" refusal is looked for only outside the records.
    if (!r.ok || HasTokenOutsideRecords(r.body, "no")) return false;
    const std::vector<std::string> w = RecordWords(r.body);
    // An answer without a record is not an account.
    if (w.empty()) return false;
    user.City = Text(w, 1, user.City);
    user.Country1 = Text(w, 2, user.Country1);
    user.Country2 = Text(w, 3, user.Country2);
    const std::string sex = Text(w, 4, "#");
    // Only the first character is kept, e.g. "MALE" gives "M"; a present but empty word becomes
    // "#".
    user.Sex = sex.empty() ? "#" : sex.substr(0, 1);
    user.EMail = Text(w, 5, user.EMail);
    user.DateR = Text(w, 6, user.DateR);
    user.R01 = Text(w, 7, user.R01);
    user.R02 = Text(w, 8, user.R02);
    user.R03 = Text(w, 9, user.R03);
    user.R04 = IntegerOr(w, 10, 0);
    user.R05 = IntegerOr(w, 11, 0);
    user.R06 = IntegerOr(w, 12, 0);
    return true;
}

bool ServiceClient::ReadGame(const std::string& nick, const std::string& password, TJexGame& game) {
    game = TJexGame{};
    const HttpReply r =
        Post(addresses_.account, FormStyle::List, {{"nick", nick}, {"pw", password}, {K("best"), "0"}});
    if (!r.ok) return false;
    const std::vector<std::string> w = RecordWords(r.body);
    // Without its count and rating the record would read as a fresh account's
    // zeros, and a series registered on them would overwrite the real record.
    if (!WordInteger(w, 1) || !WordDecimal(w, 3)) return false;
    // Words 1 and 3 were checked above, so their fallbacks are never used here; PlayNow and Place
    // keep the defaults from the reset.
    game.Kon = IntegerOr(w, 1, 0);
    game.Best = IntegerOr(w, 2, 0);
    game.Rating = WordDecimal(w, 3).value_or(0.0);
    game.Sessions = IntegerOr(w, 4, 0);
    game.KonL = IntegerOr(w, 5, 0);
    game.Score = IntegerOr(w, 6, 0);
    game.R1 = IntegerOr(w, 7, 0);
    game.R2 = Text(w, 8, "#");
    return true;
}

// Sends every per-game field except PlayNow and Place; success needs an "ok" token, not just a
// delivered reply.
bool ServiceClient::SaveGame(const std::string& nick, const std::string& password, const TJexGame& g) {
    const HttpReply r = Post(addresses_.account, FormStyle::Raw,
                             {{"nick", nick},
                              {"pw", password},
                              {K("kon"), Num(g.Kon)},
                              {K("best"), Num(g.Best)},
                              {K("rating"), DecimalWord(g.Rating)},
                              {K("ses"), Num(g.Sessions)},
                              {K("konl"), Num(g.KonL)},
                              {K("score"), Num(g.Score)},
                              {K("R1"), Num(g.R1)},
                              {K("R2"), g.R2}});
    return r.ok && HasToken(r.body, "ok");
}

std::optional<std::vector<TJexTop10>> ServiceClient::ReadRatingList() {
    // Asking with the kon field set to 0 returns the rating list as records; records with an empty
    // nick are dropped.
    const HttpReply r = Post(addresses_.account, FormStyle::List, {{K("kon"), "0"}});
    if (!r.ok) return std::nullopt;
    std::vector<TJexTop10> list;
    for (const std::vector<std::string>& w : RecordList(r.body)) {
        TJexTop10 e;
        e.Nick = Text(w, 2, "");
        e.City = Text(w, 3, "");
        // Word 5 when present, otherwise word 4; a present but empty word 5 stays empty.
        e.Country = Text(w, 5, Text(w, 4, ""));
        const std::string sex = Text(w, 6, "M");
        e.Sex = sex.empty() ? "M" : sex.substr(0, 1);
        e.Rating = WordDecimal(w, 7).value_or(0.0);
        if (!e.Nick.empty()) list.push_back(e);
    }
    return list;
}

// The number after the answer's last "$" is the place; an answer without one also gives -1.
long long ServiceClient::ReadRatingPlace(double rating) {
    const HttpReply r = Post(addresses_.account, FormStyle::Raw, {{K("rating"), DecimalWord(rating)}});
    if (!r.ok) return -1;
    return NumberAfterLastDollar(r.body).value_or(-1);
}

long long ServiceClient::ReadUserCount() {
    const HttpReply r = Post(addresses_.account, FormStyle::Raw, {{"label1", "0"}});
    if (!r.ok) return -1;
    return NumberAfterLastDollar(r.body).value_or(-1);
}

// Gives nullopt both on refusal and when no number follows the first "$".
std::optional<long long> ServiceClient::ReadBalance(const std::string& nick) {
    const HttpReply r = Post(addresses_.account, FormStyle::List, {{"nick", nick}, {"labeljexread", "0"}});
    if (!r.ok || HasTokenOutsideRecords(r.body, "no")) return std::nullopt;
    return NumberAfterFirstDollar(r.body);
}

bool ServiceClient::AddBalance(const std::string& nick, const std::string& password, long long amount) {
    // The amount travels as R04 beside the labeljexsave marker.
    const HttpReply r = Post(addresses_.account, FormStyle::Raw,
                             {{"nick", nick}, {"pw", password}, {"labeljexsave", "0"}, {"R04", Num(amount)}});
    return r.ok && HasToken(r.body, "ok");
}

std::optional<TInfo14> ServiceClient::ReadInfo(const std::string& nick) {
    const HttpReply r = Post(addresses_.account, FormStyle::List, {{"nick", nick}, {"labelinforead", "0"}});
    if (!r.ok || HasTokenOutsideRecords(r.body, "no")) return std::nullopt;
    // Profile answers are split on "~" rather than into records.
    const std::vector<std::string> w = TildeWords(r.body);
    if (w.empty()) return std::nullopt;
    TInfo14 i;
    // This array, not TInfo14's declaration order, fixes which word fills which field: WebSite
    // comes before Skype here.
    std::string* fields[] = {&i.Name1,    &i.Name2,   &i.About,      &i.Telephone, &i.EMailO,
                             &i.WebSite,  &i.Skype,   &i.OK,         &i.VK,        &i.Telegram,
                             &i.FaceBook, &i.Twitter, &i.Instagramm, &i.YouTube};
    // Words 1 to 14 fill the fields in array order; missing words become empty texts.
    for (std::size_t k = 0; k < 14; ++k) *fields[k] = Text(w, k + 1, "");
    return i;
}

bool ServiceClient::SaveInfo(const std::string& nick, const std::string& password, const TInfo14& i) {
    // Every text passes through ProfileText first; the field names are the service's own.
    const HttpReply r = Post(addresses_.account, FormStyle::Raw,
                             {{"nick", nick},
                              {"pw", password},
                              {"labelinfosave", "0"},
                              {"namei", ProfileText(i.Name1)},
                              {"name2", ProfileText(i.Name2)},
                              {"about", ProfileText(i.About)},
                              {"telephone", ProfileText(i.Telephone)},
                              {"emailo", ProfileText(i.EMailO)},
                              {"website", ProfileText(i.WebSite)},
                              {"skype", ProfileText(i.Skype)},
                              {"ok", ProfileText(i.OK)},
                              {"vk", ProfileText(i.VK)},
                              {"telegram", ProfileText(i.Telegram)},
                              {"facebook", ProfileText(i.FaceBook)},
                              {"twitter", ProfileText(i.Twitter)},
                              {"instagramm", ProfileText(i.Instagramm)},
                              {"youtube", ProfileText(i.YouTube)}});
    return r.ok && HasToken(r.body, "ok");
}

std::optional<std::string> ServiceClient::ReadPicture(const std::string& name) {
    HttpReply r = web_.Get(addresses_.pictureBase + name + ".jpg");
    // Fetched by GET, so lastRefused_ is set here instead of in Post.
    lastRefused_ = r.refusedConnection;
    // A JPEG starts with its start-of-image marker.
    if (!r.ok || r.body.size() < 4 || static_cast<unsigned char>(r.body[0]) != 0xFF ||
        static_cast<unsigned char>(r.body[1]) != 0xD8)
        return std::nullopt;
    return std::move(r.body);
}

bool ServiceClient::UploadPicture(const std::string& nick, const std::string& password,
                                  const std::string& jpeg) {
    // The uploaded file is always named after the nick, e.g. nick "abc" sends "abc.jpg".
    const HttpReply r = web_.PostPicture(addresses_.pictureUpload, nick, password, nick + ".jpg", jpeg);
    lastRefused_ = r.refusedConnection;
    return r.ok && HasToken(r.body, "ok");
}

std::optional<TopList> ServiceClient::ReadList(const std::string& body, int gid) {
    TopList list;
    // Ten empty "#" entries tagged with gid are overwritten in answer order. Records beyond ten
    // are ignored, and with fewer records the rest stay entries that Empty() reports.
    for (TJexRecord& e : list) e.GID = gid;
    const std::vector<std::vector<std::string>> records = RecordList(body);
    for (std::size_t i = 0; i < records.size() && i < list.size(); ++i) list[i] = EntryOf(records[i], gid);
    return list;
}

std::optional<TopList> ServiceClient::ReadTopList(int gid) {
    // Both list reads use the 3000 ms read timeout; ReadOwnList sends nick and city in Raw style
    // instead.
    const HttpReply r = Post(addresses_.records, FormStyle::List, {{"gid", Num(gid)}}, kShortReadTimeoutMs);
    if (!r.ok) return std::nullopt;
    return ReadList(r.body, gid);
}

std::optional<TopList> ServiceClient::ReadOwnList(int gid, const std::string& nick, const std::string& city) {
    const HttpReply r = Post(addresses_.records, FormStyle::Raw,
                             {{"gid", Num(gid)}, {"nick", nick}, {"city", city}}, kShortReadTimeoutMs);
    if (!r.ok) return std::nullopt;
    return ReadList(r.body, gid);
}

long long ServiceClient::ReadListLength(int gid) {
    // The rgid field asks for the list's length, read after the first "$".
    const HttpReply r = Post(addresses_.records, FormStyle::List, {{"rgid", Num(gid)}});
    if (!r.ok) return -1;
    return NumberAfterFirstDollar(r.body).value_or(-1);
}

long long ServiceClient::WriteResult(const ResultEntry& e) {
    FormFieldList fields = {{"gid", Num(e.gid)}, {"nick", e.nick}};
    // The account list accepts a result only from the account itself.
    if (e.gid == kAccountList) fields.emplace_back("pw", e.password);
    // R8 always carries this build's version text, and R10 gets "*" appended, e.g. "#" is sent as
    // "#*", matching TJexRecord's R10 default.
    fields.insert(fields.end(), {{"city", e.city},
                                 {"country", e.country},
                                 {"score", Num(e.score)},
                                 {"R7", e.r7},
                                 {"R8", kVersionText},
                                 {"R9", e.r9},
                                 {"R10", e.r10 + "*"}});
    const HttpReply r = Post(addresses_.records, FormStyle::Raw, fields);
    if (!r.ok) return -1;
    // The place written is the number after the last "$".
    return NumberAfterLastDollar(r.body).value_or(-1);
}

std::optional<TJexStat> ServiceClient::ReadServiceStats() {
    const HttpReply r = Post(addresses_.stats, FormStyle::List, {{"gid", Num(kGameId)}}, kShortReadTimeoutMs);
    if (!r.ok) return std::nullopt;
    const std::vector<std::string> w = RecordWords(r.body);
    if (w.empty()) return std::nullopt;
    TJexStat s;
    s.GID = kGameId;
    // Words 1 to 3 are counters, 4 a text, 5 to 16 the twelve StatX values, 17 StatY and 18 StatZ.
    s.Stat1 = IntegerOr(w, 1, 0);
    s.Stat2 = IntegerOr(w, 2, 0);
    s.Stat3 = IntegerOr(w, 3, 0);
    s.Stat4 = Text(w, 4, "");
    for (std::size_t i = 0; i < 12; ++i) s.StatX[i] = IntegerOr(w, 5 + i, 0);
    s.StatY = IntegerOr(w, 17, 0);
    s.StatZ = Text(w, 18, "");
    return s;
}

bool ServiceClient::SendStats12(int stat1, int stat2) {
    const HttpReply r = Post(addresses_.stats, FormStyle::Raw,
                             {{"gid", Num(kGameId)}, {"stat1", Num(stat1)}, {"stat2", Num(stat2)}});
    return r.ok && HasToken(r.body, "ok");
}

bool ServiceClient::SendStats34(const std::string& nick) {
    const HttpReply r =
        Post(addresses_.stats, FormStyle::Raw, {{"gid", Num(kGameId)}, {"stat3", "1"}, {"stat4", nick}});
    return r.ok && HasToken(r.body, "ok");
}

bool ServiceClient::SendResults12(const std::array<long long, 12>& values) {
    FormFieldList fields = {{"gid", Num(kGameId)}};
    // Values go as R1 to R12, e.g. values[0] is sent as R1.
    for (std::size_t i = 0; i < values.size(); ++i) fields.emplace_back("R" + Num(i + 1), Num(values[i]));
    const HttpReply r = Post(addresses_.stats, FormStyle::Raw, fields);
    return r.ok && HasToken(r.body, "ok");
}

std::optional<std::array<long long, 40>> ServiceClient::ReadDealStats() {
    const HttpReply r = Post(addresses_.dealStats, FormStyle::List, {{"gid", Num(kGameId)}});
    if (!r.ok) return std::nullopt;
    // Deal statistics are split on "*"; words 1 to 40 fill the array, and missing ones are 0.
    const std::vector<std::string> w = RecordWords(r.body, '*');
    if (w.empty()) return std::nullopt;
    std::array<long long, 40> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = IntegerOr(w, i + 1, 0);
    return values;
}

bool ServiceClient::SendDealStats(const std::array<long long, 40>& values) {
    FormFieldList fields = {{"gid", Num(kGameId)}};
    // Same naming as SendResults12, here R1 to R40.
    for (std::size_t i = 0; i < values.size(); ++i) fields.emplace_back("R" + Num(i + 1), Num(values[i]));
    const HttpReply r = Post(addresses_.dealStats, FormStyle::Raw, fields);
    return r.ok && HasToken(r.body, "ok");
}

int ServiceClient::ReadNewsNumber() {
    const HttpReply r = web_.Get(addresses_.news);
    lastRefused_ = r.refusedConnection;
    if (!r.ok) return 0;
    // The number is exactly the five characters after the 7-letter "JexNews", e.g. "JexNews00042"
    // gives 42.
    const std::size_t at = r.body.find("JexNews");
    // Fewer than five characters after the marker give 0, as does any non-digit among them.
    if (at == std::string::npos || at + 7 + 5 > r.body.size()) return 0;
    int number = 0;
    for (char c : r.body.substr(at + 7, 5)) {
        if (c < '0' || c > '9') return 0;
        // Five digits reach at most 99999, so int cannot overflow.
        number = number * 10 + (c - '0');
    }
    return number;
}

} // namespace quor::online
