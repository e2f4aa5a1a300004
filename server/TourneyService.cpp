#include "server/TourneyService.h"

#include "server/AnswerText.h"
#include "server/FieldRules.h"
#include "server/ServiceSettings.h"
#include "server/TourneyStore.h"

namespace quor::service {
namespace {

const std::string kGid = std::to_string(kGameId);

std::vector<std::string> HolderWords(const SeatHolder& h) {
    return {Word(h.nick),          std::to_string(h.score),
            std::to_string(h.kon), std::to_string(static_cast<long long>(h.rating)),
            Word(h.country),       Word(h.city),
            Word(h.sex),           Word(h.ip)};
}

// The field whose name is prefix + one digit in [lo, hi]; 0 when none.
int NumberedRequest(const FormFields& f, const std::string& prefix, const std::string& suffix, int lo,
                    int hi) {
    for (int n = lo; n <= hi; ++n)
        if (f.Has(prefix + std::to_string(n) + suffix)) return n;
    return 0;
}

std::optional<int> TableNumber(const FormFields& f) {
    const auto num = f.Integer("num");
    if (!num || *num < 1 || *num > kTables) return std::nullopt;
    return static_cast<int>(*num);
}

// The host and port base of the game server, which may run in another process
// sharing the store; nullopt when the store failed, base 0 when none runs.
std::optional<std::pair<std::string, int>> GameServerAddress(ServiceContext& ctx) {
    const auto value = ReadSetting(ctx.store, kGameServer, "");
    if (!value) return std::nullopt;
    const auto space = value->find(' ');
    if (space == std::string::npos) return std::make_pair(ctx.config.publicHost, 0);
    const auto base = ParseInteger(value->substr(space + 1));
    return std::make_pair(value->substr(0, space), base ? static_cast<int>(*base) : 0);
}

Answer ReadTables(ServiceContext& ctx) {
    TourneyStore tourney(ctx.store);
    std::string answer;
    const auto games = GameServerAddress(ctx);
    if (!games) return StoreFailure();
    // The first record is table 10; every record carries the address of the
    // game server and the port of table 1, from which the lobby counts.
    const int port = games->second + 1;
    const auto tables = tourney.Tables();
    if (!tables) return StoreFailure();
    for (int table = kTables; table >= 1; --table) {
        const TableState& state = (*tables)[table - 1];
        int free = 0;
        for (const SeatHolder& h : state.holders) free += h.taken ? 0 : 1;
        std::vector<std::string> words = {"T" + std::to_string(table), Word(games->first),
                                          std::to_string(port),        std::to_string(free),
                                          state.inPlay ? "1" : "0",    "#"};
        for (const SeatHolder& h : state.holders)
            for (std::string& w : HolderWords(h)) words.push_back(std::move(w));
        answer += "$" + Words(words) + "*";
    }
    return Ok(answer);
}

Answer ReadServerInfo(ServiceContext& ctx) {
    const auto status = ReadSetting(ctx.store, kServerStatus, "Y");
    const auto welcome = ReadSetting(ctx.store, kWelcomeText, "Welcome to the Quor tournament!");
    const auto games = GameServerAddress(ctx);
    if (!status || !welcome || !games) return StoreFailure();
    // Without a running game server the tables cannot be played.
    const std::string on = *status == "Y" && games->second > 0 ? "Y" : "N";
    return Ok("$" + on + " " + Word(*welcome) + "$");
}

Answer SeatRequest(ServiceContext& ctx, const FormFields& f, int seat, const std::string& fromAddress) {
    const auto table = TableNumber(f);
    const auto can = f.Integer("can");
    if (!table || !can || *can < 0 || *can > 2) return BadRequest();
    const auto status = ReadSetting(ctx.store, kServerStatus, "Y");
    if (!status) return StoreFailure();
    if (*status != "Y" && *can == 1) return Ok("no");
    TourneyStore tourney(ctx.store);
    SeatAnswer result = SeatAnswer::Refused;
    if (*can == 1) {
        const std::string s = std::to_string(seat);
        SeatHolder h;
        h.nick = f.Value("nick" + s);
        h.country = f.Value("country" + s);
        h.city = f.Value("city" + s);
        h.sex = f.Value("sex" + s);
        h.ip = f.Value("ip" + s);
        if (!IsNick(h.nick) || !IsPlainWord(h.country, 15) || !IsShortText(h.city, 15) ||
            !IsPlainWord(h.sex, 1) || !IsPlainWord(h.ip, 45))
            return BadRequest();
        result = tourney.Take(*table, seat, h, fromAddress);
    } else if (*can == 2) {
        result = tourney.Leave(*table, seat, fromAddress);
    } else {
        result = tourney.Free(*table, seat, fromAddress);
    }
    switch (result) {
    case SeatAnswer::Done:
        return Ok("ok");
    case SeatAnswer::Taken:
        return Ok("is");
    case SeatAnswer::Refused:
        break;
    }
    return Ok("no");
}

Answer ReadClient(ServiceContext& ctx, const FormFields& f, int seat) {
    const auto table = TableNumber(f);
    if (!table) return BadRequest();
    const auto holders = TourneyStore(ctx.store).Holders(*table);
    if (!holders) return StoreFailure();
    return Ok("$" + Words(HolderWords((*holders)[seat - 1])) + "$");
}

Answer ReadTourneyRating(ServiceContext& ctx, const FormFields& f) {
    const std::string nick = f.Value("nick");
    if (!IsNick(nick)) return BadRequest();
    const auto numbers = TourneyStore(ctx.store).Numbers(NickKey(nick));
    if (!numbers) return StoreFailure();
    return Ok(
        "$" +
        Words({std::to_string(numbers->score), std::to_string(numbers->kon), DecimalWord(numbers->rating)}) +
        "$");
}

Answer ReadTourneyTop(ServiceContext& ctx, char list) {
    const auto rows = TourneyStore(ctx.store).Top(list);
    if (!rows) return StoreFailure();
    std::string answer;
    for (const auto& row : *rows) answer += "$" + Words(row) + "*";
    return Ok(answer);
}

Answer ReadTourneyPlace(ServiceContext& ctx, const FormFields& f, char list) {
    const char* field = list == 's' ? "score1" : list == 'r' ? "rating1" : "kon1";
    const auto value = f.Decimal(field);
    if (!value) return BadRequest();
    const auto place = TourneyStore(ctx.store).Place(list, *value);
    if (!place) return StoreFailure();
    return Ok("$" + std::to_string(*place));
}

} // namespace

Answer HandleTourney(ServiceContext& ctx, const FormFields& f, const std::string& fromAddress) {
    if (f.Has("readtable410")) return ReadTables(ctx);
    if (f.Has("serverinforead")) return ReadServerInfo(ctx);
    if (const int seat = NumberedRequest(f, "client4on", "", 1, kSeats))
        return SeatRequest(ctx, f, seat, fromAddress);
    if (const int seat = NumberedRequest(f, "readclient", "", 1, kSeats)) return ReadClient(ctx, f, seat);
    if (f.Has("readrating" + kGid)) return ReadTourneyRating(ctx, f);
    for (char list : {'s', 'r', 'k'}) {
        if (f.Has(std::string("top10") + list + kGid)) return ReadTourneyTop(ctx, list);
        if (f.Has(std::string("place") + list + kGid)) return ReadTourneyPlace(ctx, f, list);
    }
    return BadRequest();
}

} // namespace quor::service
