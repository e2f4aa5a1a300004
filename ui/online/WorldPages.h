#pragma once
// What each page of the themed world window shows: the account's rating list
// and cycle list, the "WINDOWS" and "ANDROID" lists, the tournament list, and
// the local and network top tens of the roster files.

#include <QString>
#include <filesystem>
#include <functional>
#include <vector>

#include "storage/Settings.h"
#include "ui/Phrases.h"
#include "ui/online/WorldLines.h"

namespace quor {

class OnlineHub;

enum class WorldPage { AccountRating = 1, AccountCycle, Windows, Android, Tournament, LocalGames, NetGames };
inline constexpr int kWorldPageCount = 7;

struct WorldPageContent {
    QString heading;
    std::vector<WorldLine> lines;
    QString status; // in place of the lines: "No Connect"
    QString length; // "Number of games: n", for the result lists
    std::vector<WorldLine> own;
    QString ownStatus;
    bool hasOwn = false;
};

// A rating with three decimals after a comma: 300.1 gives "300,100".
QString RatingWithComma(double rating);
// The list number of a result page: base, +100 or +300; 0 for the other pages.
int ResultListOf(WorldPage page);
// A page number 1..7 as a page; out of range gives the "WINDOWS" list.
WorldPage WorldPageOf(int number);

struct WorldPageInputs {
    OnlineHub* hub = nullptr;
    const TSettings* settings = nullptr;
    std::filesystem::path gameFolder;
    int tournamentList = 0;
    TournamentTopSource tournament;
    std::function<QString(RowKey)> text;
};

WorldPageContent ReadWorldPage(WorldPage page, const WorldPageInputs& in);

} // namespace quor
