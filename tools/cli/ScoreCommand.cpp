// quor-cli score: the points of a deal from two piles of taken cards.

#include <ostream>
#include <set>

#include "core/CardSets.h"
#include "core/DealScore.h"
#include "tools/cli/Commands.h"
#include "tools/cli/JsonIo.h"

namespace quor::cli {

namespace {

// Zero to 52 cards, with none codes skipped. Every card is added to the shared seen set, so a card
// repeated within a pile or across piles is rejected.
CardList PileField(const Json& input, const char* key, std::set<int>& seen) {
    CardList pile;
    ClearCardList(pile);
    for (const CardCode c : CardsField(input, key, 52, true)) {
        if (c.IsNone()) continue;
        if (!seen.insert(DeckNumberOf(c)).second)
            throw InputError(std::string("\"") + key + "\": " + CardText(c) + " is taken twice");
        AppendToList(pile, c);
    }
    return pile;
}

Json ItemsJson(const ScoreItems& items) {
    return Json{{"Tricks", items.Tricks},   {"Penalty", items.Penalty}, {"Oners", items.Oners},
                {"Koronki", items.Koronki}, {"Slams", items.Slams},     {"All", items.All()}};
}

} // namespace

int RunScore(const Args&, std::istream& in, std::ostream& out, std::ostream&) {
    const Json input = ReadInput(in);
    // One set serves both piles. Pile1 is read first, so a card in both piles is reported against
    // "pile2".
    std::set<int> seen;
    const CardList pile1 = PileField(input, "pile1", seen);
    const CardList pile2 = PileField(input, "pile2", seen);
    const int declaring = IntField(input, "declaring", 1, 2);
    const int contract = IntField(input, "contract", 1, 35);
    const int tricks1 = IntField(input, "tricks1", 0, 13);
    const int tricks2 = IntField(input, "tricks2", 0, 13);
    // Each count is range-checked on its own; their sum is checked here, so 7 and 7 (14) is
    // rejected.
    if (tricks1 + tricks2 > 13) throw InputError("\"tricks1\" and \"tricks2\" add up to more than 13");

    const DealScoreResult r = DealScore(pile1, pile2, declaring, contract, tricks1, tricks2);
    WriteOutput(out,
                Json{{"side1", ItemsJson(r.side1)}, {"side2", ItemsJson(r.side2)}, {"result", r.result}});
    return 0;
}

} // namespace quor::cli
