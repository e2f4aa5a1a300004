/*
 * Reads what each page of the themed world window shows into a WorldPageContent: the heading, the
 * lines or a status in their place, and, for the result lists, the list length and the player's
 * own lines. ReadWorldPage picks the heading and the reader by page. The result and rating lists
 * come from the hub's client, the tournament page from the injected source, and the local and
 * network pages from roster files in the game folder.
 */
#include "ui/online/WorldPages.h"

#include <cmath>

#include "storage/RosterFile.h"
#include "storage/RosterFormat.h"
#include "ui/PhraseRows.h"
#include "ui/online/OnlineHub.h"

namespace quor {
namespace {

// At most this many own lines are kept; any further records are passed over.
constexpr int kOwnLines = 5;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

void ReadResultList(WorldPage page, const WorldPageInputs& in, WorldPageContent& c) {
    OnlineHub& hub = *in.hub;
    const int gid = ResultListOf(page);
    const QString noConnect = in.text(Row::NoConnection);
    const bool windows = page == WorldPage::Windows;
    if (const auto list = hub.Client().ReadTopList(gid)) {
        for (const online::TJexRecord& e : *list) {
            if (e.Empty()) continue;
            WorldLine line;
            line.number = QString::number(e.Place) + ".";
            line.country = e.Country;
            // Any value other than "M" is taken as a woman's face.
            line.sex = e.R07 == "M" ? "M" : "W";
            line.nick = Q(e.Nick);
            // The "WINDOWS" list names the city beside its flag; the others city and country.
            line.where = windows ? Q(e.City) : Q(e.City) + ", " + Q(e.Country);
            line.value = QString::number(e.Score);
            c.lines.push_back(line);
        }
    } else {
        c.status = noConnect;
    }
    const long long length = hub.Client().ReadListLength(gid);
    // A negative length means no answer and shows the no-connection text.
    c.length = in.text(RowB(150)) + ": " + (length < 0 ? noConnect : QString::number(length));
    const bool account = page == WorldPage::AccountCycle;
    const online::AccountSession& s = hub.Session();
    // The account cycle page looks up the session user's nick and city; the other result pages
    // take them from the settings.
    const std::string nick = account ? s.User().Nick : in.settings->OnlineNick;
    const std::string city = account ? s.User().City : in.settings->OnlineCity;
    // Set even when the own list cannot be read, so that the page shows the own section with its
    // status.
    c.hasOwn = true;
    if (const auto mine = hub.Client().ReadOwnList(gid, nick, city)) {
        for (const online::TJexRecord& e : *mine) {
            // continue rather than break: empty records are skipped, and once five lines are kept
            // the remaining records are ignored.
            if (e.Empty() || int(c.own.size()) == kOwnLines) continue;
            WorldLine line;
            line.number = QString::number(e.Place) + ".";
            line.nick = Q(e.Nick);
            line.value = QString::number(e.Score);
            c.own.push_back(line);
        }
    } else {
        c.ownStatus = noConnect;
    }
}

void ReadRatingList(const WorldPageInputs& in, WorldPageContent& c) {
    const auto list = in.hub->Client().ReadRatingList();
    if (!list) {
        c.status = in.text(Row::NoConnection);
        return;
    }
    int number = 0;
    for (const online::TJexTop10& e : *list) {
        // Only the first ten entries are shown, numbered by counting here rather than by any place
        // in the entry.
        if (number == 10) break;
        WorldLine line;
        line.number = QString::number(++number) + ".";
        line.country = e.Country;
        // Here the default runs the other way: anything but "W" is drawn as a man.
        line.sex = e.Sex == "W" ? "W" : "M";
        line.nick = Q(e.Nick);
        line.where = Q(e.City);
        line.value = RatingWithComma(e.Rating);
        c.lines.push_back(line);
    }
}

void ReadRosterTopTen(const std::filesystem::path& path, const WorldPageInputs& in, WorldPageContent& c) {
    const std::optional<Lines> lines = ReadRoster(path);
    if (!lines) {
        // A roster that cannot be read gives the not-found text with the file's name in quotes.
        c.status = in.text(Row::CannotFindFile) + " \"" + Q(path.filename().string()) + "\"";
        return;
    }
    for (const TopTenRow& row : TopTenRows(*lines)) {
        WorldLine line;
        line.number = QString::number(row.rank) + ".";
        line.nick = Q(row.name).trimmed();
        line.value = Q(row.score).trimmed();
        c.lines.push_back(line);
    }
}

} // namespace

QString RatingWithComma(double rating) {
    // NaN or infinity is shown as 0,000.
    if (!std::isfinite(rating)) rating = 0.0;
    // Rounded to three decimals, then the point becomes a comma: 1234.5678 gives 1234,568.
    return QString::number(std::round(rating * 1000.0) / 1000.0, 'f', 3).replace('.', ',');
}

int ResultListOf(WorldPage page) {
    switch (page) {
    case WorldPage::AccountCycle:
        return online::kAccountList;
    case WorldPage::Windows:
        return online::kWindowsList;
    case WorldPage::Android:
        return online::kAndroidList;
    default:
        return 0;
    }
}

WorldPage WorldPageOf(int number) {
    // Inside 1..7 the number maps straight onto the enum, which starts at 1.
    if (number < 1 || number > kWorldPageCount) return WorldPage::Windows;
    return static_cast<WorldPage>(number);
}

WorldPageContent ReadWorldPage(WorldPage page, const WorldPageInputs& in) {
    WorldPageContent c;
    switch (page) {
    case WorldPage::AccountRating:
        c.heading = in.text(RowB(192));
        ReadRatingList(in, c);
        break;
    case WorldPage::AccountCycle:
    case WorldPage::Windows:
    case WorldPage::Android:
        // Headings follow the page numbers: AccountCycle (2) uses 193, Windows 194 and Android
        // 195, after the rating page's 192.
        c.heading = in.text(RowB(192 + static_cast<int>(page) - 1));
        ReadResultList(page, in, c);
        break;
    case WorldPage::Tournament: {
        c.heading = in.text(RowB(196));
        const std::optional<std::vector<WorldLine>> lines =
            in.tournament ? in.tournament(in.tournamentList) : std::nullopt;
        if (lines)
            c.lines = *lines;
        else
            c.status = in.text(Row::NoConnection);
        break;
    }
    case WorldPage::LocalGames:
        c.heading = in.text(Row::LocalGamesWithPcHeading);
        ReadRosterTopTen(in.gameFolder / kLocalRosterName, in, c);
        break;
    case WorldPage::NetGames:
        c.heading = in.text(Row::NetGamesHeading);
        ReadRosterTopTen(in.gameFolder / kNetworkRosterName, in, c);
        break;
    }
    return c;
}

} // namespace quor
