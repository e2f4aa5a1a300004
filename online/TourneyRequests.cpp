/*
 * Builds each tournament request as form fields, posts it to the tournament address through the
 * web client, and reads the answer's words into records. Answers are split by RecordWords or
 * RecordList and read word by word through Text and IntegerOr, so a missing or empty word leaves
 * the record's default. Texts arrive in code page 1251 and are converted to UTF-8. Seat requests,
 * rating reads and place reads use the raw form; the other posts use the list form.
 * ReadExternalAddress is a plain download. No state is kept between calls.
 */
#include "online/TourneyRequests.h"

#include <cmath>

#include "core/ServiceRules.h"
#include "core/Text1251.h"
#include "online/AnswerReaders.h"

namespace quor::online {
namespace {

// The game id as text, sent both as the gid field and inside some field names.
const std::string kGid = std::to_string(kGameId);

std::string Text(const std::vector<std::string>& words, std::size_t i, const std::string& fallback) {
    const std::optional<std::string> w = WordAt(words, i);
    // An empty word counts as missing and gives the fallback.
    return w && !w->empty() ? Cp1251ToUtf8(*w) : fallback;
}

long long IntegerOr(const std::vector<std::string>& words, std::size_t i, long long fallback) {
    // The word is read as a whole number first. Only after that fails is it read as a decimal, and
    // trunc cuts toward zero: "12.7" gives 12 and "-3.5" gives -3.
    if (const auto v = WordInteger(words, i)) return *v;
    // A number written with a fraction counts by its whole part.
    if (const auto d = WordDecimal(words, i)) return static_cast<long long>(std::trunc(*d));
    return fallback;
}

char ListLetter(TourneyList list) {
    // The enumerator's character is the list letter placed in field names, for example "top10s"
    // followed by the game id.
    return static_cast<char>(list);
}

std::string PlaceField(TourneyList list) {
    switch (list) {
    case TourneyList::Rating:
        return "rating1";
    case TourneyList::Games:
        return "kon1";
    case TourneyList::Score:
        break;
    }
    // Score, and any value outside the three enumerators, use "score1".
    return "score1";
}

} // namespace

TJexClient ClientFromWords(const std::vector<std::string>& w, std::size_t first) {
    TJexClient c;
    c.Nick = Text(w, first, c.Nick);
    c.Score = IntegerOr(w, first + 1, 0);
    c.Kon = IntegerOr(w, first + 2, 0);
    c.Rating = IntegerOr(w, first + 3, 0);
    c.Country = Text(w, first + 4, c.Country);
    c.City = Text(w, first + 5, c.City);
    const std::string sex = Text(w, first + 6, c.Sex);
    // The sex is cut to its first byte.
    c.Sex = sex.substr(0, 1);
    c.IP = Text(w, first + 7, c.IP);
    return c;
}

HttpReply TourneyRequests::Post(FormStyle style, const FormFieldList& fields, int readTimeoutMs) {
    return web_.PostForm(addresses_.tourney, FormBody(style, fields), readTimeoutMs);
}

std::optional<TourneyTables> TourneyRequests::ReadTables() {
    // Uses the short read timeout.
    const HttpReply r = Post(FormStyle::List, {{"readtable410", kGid}, {"gid", kGid}}, kShortReadTimeoutMs);
    if (!r.ok) return std::nullopt;
    TourneyTables tables{};
    // At most ten records are read; when fewer arrive, the remaining tables keep their defaults.
    const std::vector<std::vector<std::string>> records = RecordList(r.body, kTourneyTables);
    for (std::size_t k = 0; k < records.size(); ++k) {
        const std::vector<std::string>& w = records[k];
        // Record k fills table 10 - k, so record 0 goes to tables[9].
        TJexTable_4& t = tables[kTourneyTables - 1 - k];
        t.IP = Text(w, 2, t.IP);
        t.Port = IntegerOr(w, 3, 0);
        t.Free = Text(w, 4, t.Free);
        t.R1 = IntegerOr(w, 5, 0);
        t.R2 = Text(w, 6, t.R2);
        // Each seat takes eight words starting at word 7: seat 1 reads words 7..14 and seat 4
        // reads words 31..38.
        for (std::size_t s = 0; s < t.Seats.size(); ++s) t.Seats[s] = ClientFromWords(w, 7 + 8 * s);
    }
    return tables;
}

ServerInfo TourneyRequests::ReadServerInfo() {
    ServerInfo info;
    const HttpReply r = Post(FormStyle::List, {{"serverinforead", "0"}, {"gid", kGid}});
    // A failed post leaves read false and status 'X', so the lobby counts the server as off.
    if (!r.ok) return info;
    info.read = true;
    const std::vector<std::string> w = RecordWords(r.body);
    const std::string status = WordAt(w, 1).value_or("");
    // Only the first character of word 1 is kept as the status.
    if (!status.empty()) info.status = status[0];
    info.welcome = Text(w, 2, "");
    return info;
}

SeatOutcome TourneyRequests::SeatRequest(int table, int seat, SeatCan can, const TJexClient& c) {
    const std::string s = std::to_string(seat);
    // Every field name except gid, num and can carries the seat number; for example, seat 2 sends
    // "nick2".
    const HttpReply r = Post(FormStyle::Raw, {{"client4on" + s, "0"},
                                              {"gid", kGid},
                                              {"num", std::to_string(table)},
                                              {"can", std::to_string(static_cast<int>(can))},
                                              {"nick" + s, c.Nick},
                                              {"score" + s, std::to_string(c.Score)},
                                              {"kon" + s, std::to_string(c.Kon)},
                                              {"rating" + s, std::to_string(c.Rating)},
                                              {"country" + s, c.Country},
                                              {"city" + s, c.City},
                                              {"sex" + s, c.Sex},
                                              {"ip" + s, c.IP}});
    if (!r.ok) return SeatOutcome::Failed;
    SeatOutcome outcome = SeatOutcome::Failed;
    // An answer with neither token counts as Failed even though the post went through.
    if (HasToken(r.body, "ok")) outcome = SeatOutcome::Done;
    // Both tokens: the later test wins.
    if (HasToken(r.body, "is")) outcome = SeatOutcome::Taken;
    return outcome;
}

std::optional<TJexClient> TourneyRequests::ReadClient(int seat, int table) {
    const HttpReply r =
        Post(FormStyle::List,
             {{"readclient" + std::to_string(seat), "0"}, {"gid", kGid}, {"num", std::to_string(table)}});
    if (!r.ok) return std::nullopt;
    // The holder's eight words start at word 1.
    return ClientFromWords(RecordWords(r.body), 1);
}

TourneyNumbers TourneyRequests::ReadTourneyRating(const std::string& nick) {
    TourneyNumbers n;
    const HttpReply r = Post(FormStyle::Raw, {{"readrating" + kGid, "0"}, {"nick", nick}});
    // A failed post yields no words and so takes the same path as an unreadable score.
    const std::vector<std::string> w = r.ok ? RecordWords(r.body) : std::vector<std::string>{};
    const std::optional<long long> score = WordInteger(w, 1);
    if (!score) {
        // A score of -1 together with read false marks the failure.
        n.Score = -1;
        return n;
    }
    n.read = true;
    n.Score = *score;
    // Once the score has been read, an unreadable kon or rating becomes 0 while read stays true.
    n.Kon = WordInteger(w, 2).value_or(0);
    n.Rating = WordDecimal(w, 3).value_or(0.0);
    return n;
}

std::optional<TopList> TourneyRequests::ReadTourneyTop(TourneyList list) {
    const HttpReply r =
        Post(FormStyle::List, {{std::string("top10") + ListLetter(list) + kGid, "0"}, {"nick", "z"}});
    if (!r.ok) return std::nullopt;
    TopList top;
    // Entries beyond the records received keep their defaults.
    const std::vector<std::vector<std::string>> records = RecordList(r.body, top.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& w = records[i];
        TJexRecord& e = top[i];
        e.Place = IntegerOr(w, 1, 0);
        e.Nick = Text(w, 2, e.Nick);
        e.City = Text(w, 3, e.City);
        e.Country = Text(w, 4, e.Country);
        e.R07 = Text(w, 5, e.R07);
        e.Score = IntegerOr(w, 6, 0);
    }
    return top;
}

long long TourneyRequests::ReadTourneyPlace(TourneyList list, double value) {
    const HttpReply r = Post(FormStyle::Raw, {{std::string("place") + ListLetter(list) + kGid, "0"},
                                              {PlaceField(list), DecimalWord(value)}});
    if (!r.ok) return -1;
    // The place is the number after the body's last dollar sign, or -1 when there is none.
    return NumberAfterLastDollar(r.body).value_or(-1);
}

std::optional<std::string> TourneyRequests::ReadExternalAddress() {
    const HttpReply r = web_.Get(addresses_.externalAddress);
    if (!r.ok) return std::nullopt;
    std::string address;
    for (char c : r.body)
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') address += c;
    // An empty result, or one longer than 45 characters, counts as failure.
    if (address.empty() || address.size() > 45) return std::nullopt;
    return address;
}

} // namespace quor::online
