/*
 * Converts a DealRecord to and from Portable Bridge Notation text. Seats are the numbers 1..4
 * written as W, N, E, S; cards are a suit letter and a rank letter; calls are a level with a suit
 * letter or NT. WritePbn writes the tag lines, the auction four calls per line and the play as
 * rows in fixed seat columns. ReadPbn gathers the tags and the tokens after each tag, then
 * rebuilds the hands and the auction. It restores the order of play by working out each trick's
 * winner the same way WritePbn does, and finally checks the record with CheckDealRecord.
 */
#include "storage/PbnFile.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "core/Seats.h"

namespace quor {

namespace {

// Indexed by seat number 1..4; index 0 is a placeholder so seat numbers need no offset.
constexpr char kSeatLetters[5] = {'-', 'W', 'N', 'E', 'S'};
// The notation's suit order in a hand, and its suit and rank letters.
const char kPbnSuitOrder[4] = {kSpades, kHearts, kDiamonds, kClubs};
constexpr char kPbnSuitLetters[4] = {'S', 'H', 'D', 'C'};
// The index is the rank value minus 1, so 'T' at index 8 is rank value 9. The closing null makes
// the size 14, but lookups cover only the 13 letters.
constexpr char kPbnRanks[14] = "23456789TJQKA"; // by rank value 1..13

int SeatOfLetter(char c) {
    for (int s = 1; s <= 4; ++s)
        if (kSeatLetters[s] == c) return s;
    // Only the four capital letters are accepted.
    throw DealRecordError(std::string("no seat '") + c + "'");
}

char PbnSuit(char suit) {
    for (int i = 0; i < 4; ++i)
        if (kPbnSuitOrder[i] == suit) return kPbnSuitLetters[i];
    // An unknown suit gives '?' here, whereas SuitOfPbn throws for an unknown letter.
    return '?';
}

char SuitOfPbn(char letter) {
    for (int i = 0; i < 4; ++i)
        if (kPbnSuitLetters[i] == letter) return kPbnSuitOrder[i];
    throw DealRecordError(std::string("no suit '") + letter + "'");
}

CardCode CardOf(char suitLetter, char rankLetter) {
    // Searching only the first 13 characters keeps the terminating null from matching.
    const char* at = std::find(kPbnRanks, kPbnRanks + 13, rankLetter);
    if (at == kPbnRanks + 13) throw DealRecordError(std::string("no rank '") + rankLetter + "'");
    return CardCode{RankCharOfValue(static_cast<int>(at - kPbnRanks) + 1), SuitOfPbn(suitLetter)};
}

std::string CardText(CardCode c) {
    // A suit letter then a rank letter, so the ace of spades is "SA".
    return std::string{PbnSuit(c.suit), kPbnRanks[RankValue(c) - 1]};
}

std::string CallText(int code) {
    if (code == kPass) return "Pass";
    const char strain = BidStrain(code);
    // For example, "3NT" or "4S".
    return std::to_string(BidLevel(code)) +
           (strain == kNoTrump ? std::string("NT") : std::string{PbnSuit(strain)});
}

int CallOf(const std::string& token) {
    // "AP" is taken as a single pass. Any other call, such as a double, a level outside 1..7 or a
    // longer strain, reaches the throw.
    if (token == "Pass" || token == "pass" || token == "AP") return kPass;
    if (token.size() >= 2 && token[0] >= '1' && token[0] <= '7') {
        const std::string strain = token.substr(1);
        const int level = token[0] - '0';
        // No trump is strain index 4; a suit's index is its position in kStrainChars.
        if (strain == "NT") return BidCodeOf(level, 4);
        if (strain.size() == 1) {
            const char suit = SuitOfPbn(strain[0]);
            for (int i = 0; i < 4; ++i)
                if (kStrainChars[i] == suit) return BidCodeOf(level, i);
        }
    }
    throw DealRecordError("no call '" + token + "'");
}

std::string HandText(const std::vector<CardCode>& hand) {
    std::string text;
    // Suits come in spade, heart, diamond, club order joined by dots, with ranks high to low. A
    // void leaves two dots together, as in "AK..QJ2.T9"; cards of any other suit are left out.
    for (int i = 0; i < 4; ++i) {
        if (i) text += '.';
        std::vector<int> ranks;
        for (const CardCode& c : hand)
            if (c.suit == kPbnSuitOrder[i]) ranks.push_back(RankValue(c));
        std::sort(ranks.rbegin(), ranks.rend());
        for (int r : ranks) text += kPbnRanks[r - 1];
    }
    return text;
}

std::string ItemsText(const ScoreItems& s) {
    return "Tricks " + std::to_string(s.Tricks) + " Penalty " + std::to_string(s.Penalty) + " Oners " +
           std::to_string(s.Oners) + " Koronki " + std::to_string(s.Koronki) + " Slams " +
           std::to_string(s.Slams);
}

ScoreItems ItemsOf(const std::string& text) {
    std::istringstream in(text);
    std::map<std::string, int> items;
    std::string name;
    int value = 0;
    while (in >> name >> value) items[name] = value;
    ScoreItems s;
    // operator[] gives 0 for a name that never appeared.
    s.Tricks = items["Tricks"];
    s.Penalty = items["Penalty"];
    s.Oners = items["Oners"];
    s.Koronki = items["Koronki"];
    s.Slams = items["Slams"];
    return s;
}

void Tag(std::ostream& out, const char* name, const std::string& value) {
    out << '[' << name << " \"" << value << "\"]\n";
}

} // namespace

std::string WritePbn(const DealRecord& r) {
    std::ostringstream out;
    // Site, Date and the four player names are written empty, and vulnerability is always None.
    Tag(out, "Event", "Quor");
    Tag(out, "Site", "");
    Tag(out, "Date", "");
    Tag(out, "Board", std::to_string(r.board));
    for (const char* seat : {"West", "North", "East", "South"}) Tag(out, seat, "");
    Tag(out, "Dealer", std::string{kSeatLetters[r.dealer]});
    Tag(out, "Vulnerable", "None");
    // The hands clockwise from the dealer.
    std::string deal = std::string{kSeatLetters[r.dealer]} + ':';
    for (int k = 0; k < 4; ++k) deal += (k ? " " : "") + HandText(r.hands[PlaceAfter(r.dealer, k)]);
    Tag(out, "Deal", deal);
    Tag(out, "Scoring", "Quor");
    // A record without a contract writes Contract "Pass", empty Declarer and Result tags, and no
    // Play section.
    Tag(out, "Declarer", r.contract ? std::string{kSeatLetters[r.declarer]} : "");
    Tag(out, "Contract", r.contract ? CallText(r.contract) : "Pass");
    Tag(out, "Result", r.contract ? std::to_string(r.declarerTricks) : "");
    Tag(out, "QuorWestEast", ItemsText(r.westEast));
    Tag(out, "QuorNorthSouth", ItemsText(r.northSouth));
    Tag(out, "Auction", std::string{kSeatLetters[r.dealer]});
    // A line break follows every fourth call and the last one: six calls give the lines "a b c d"
    // and "e f".
    for (std::size_t i = 0; i < r.calls.size(); ++i)
        out << CallText(r.calls[i]) << ((i % 4 == 3 || i + 1 == r.calls.size()) ? "\n" : " ");
    if (r.contract) {
        // One line per trick, the cards in the seats' order from the opening leader.
        const int leader = NextSeat(r.declarer);
        Tag(out, "Play", std::string{kSeatLetters[leader]});
        int trickLeader = leader;
        for (std::size_t t = 0; t * 4 < r.play.size(); ++t) {
            std::string line[4];
            for (int k = 0; k < 4 && t * 4 + k < r.play.size(); ++k) {
                const int seat = PlaceAfter(trickLeader, k);
                // Columns are fixed seats counted from the opening leader, not the order of play.
                // With North (2) the opening leader and South (4) leading the trick, South's card
                // goes to column (4 - 2 + 4) % 4 = 2.
                line[(seat - leader + 4) % 4] = CardText(r.play[t * 4 + k]);
            }
            out << line[0] << ' ' << line[1] << ' ' << line[2] << ' ' << line[3] << '\n';
            // The next trick's leader: the seat whose card won this one.
            int best = 0;
            for (int k = 1; k < 4; ++k) {
                const CardCode a = r.play[t * 4 + k], b = r.play[t * 4 + best];
                const char trump = BidStrain(r.contract);
                // A card takes over as best if it follows the best card's suit with a higher rank,
                // or if it is a trump while the best is not of its suit. Under no trump, only
                // higher cards of the suit led win.
                if (a.suit == b.suit ? RankValue(a) > RankValue(b) : (trump != kNoTrump && a.suit == trump))
                    best = k;
            }
            trickLeader = PlaceAfter(trickLeader, best);
        }
        // "*" closes the play section; ReadPbn skips it.
        out << "*\n";
    }
    return out.str();
}

DealRecord ReadPbn(const std::string& text) {
    std::map<std::string, std::string> tags;
    std::map<std::string, std::vector<std::string>> sections; // tokens after a tag
    std::istringstream in(text);
    std::string line, current;
    while (std::getline(in, line)) {
        // A trailing carriage return is removed, so text with CRLF line ends parses the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '%' || line[0] == ';') continue;
        if (line[0] == '[') {
            const std::size_t space = line.find(' '), open = line.find('"'), close = line.rfind('"');
            if (space == std::string::npos || open == std::string::npos || close <= open)
                throw DealRecordError("a tag line is malformed: " + line);
            // The tag name runs from after '[' to the first space; the value lies between the
            // first and last double quote.
            current = line.substr(1, space - 1);
            // A tag name seen a second time marks the next deal, so only the first deal is read.
            if (tags.count(current)) break; // the next deal begins
            tags[current] = line.substr(open + 1, close - open - 1);
            continue;
        }
        std::istringstream words(line);
        std::string w;
        while (words >> w)
            if (w != "*" && w != "-" && w[0] != '=' && w[0] != '$') sections[current].push_back(w);
    }
    const auto tag = [&tags](const char* name) {
        const auto it = tags.find(name);
        if (it == tags.end()) throw DealRecordError(std::string("no ") + name + " tag");
        return it->second;
    };

    DealRecord r;
    if (tags.count("Board")) {
        try {
            // std::stoi reads a leading number and ignores what follows, so "12a" gives board 12.
            // Text with no leading number throws and is reported as malformed.
            r.board = std::stoi(tags["Board"]);
        } catch (...) {
            throw DealRecordError("the board number is malformed");
        }
    }
    const std::string deal = tag("Deal");
    // The Deal tag must start with a seat letter and a colon. The four hands follow, separated by
    // blanks, and the first belongs to that seat.
    if (deal.size() < 2 || deal[1] != ':') throw DealRecordError("the Deal tag is malformed");
    {
        std::istringstream hands(deal.substr(2));
        std::string hand;
        for (int k = 0; k < 4; ++k) {
            if (!(hands >> hand)) throw DealRecordError("the Deal tag lacks a hand");
            const int seat = PlaceAfter(SeatOfLetter(deal[0]), k);
            int suit = 0;
            for (char c : hand) {
                if (c == '.') {
                    // A dot moves on to the next suit in S, H, D, C order; a fourth dot is an
                    // error.
                    if (++suit > 3) throw DealRecordError("a hand has more than four suits");
                } else {
                    r.hands[seat].push_back(CardOf(kPbnSuitLetters[suit], c));
                }
            }
        }
    }
    // Without a Dealer tag, the Auction tag's seat stands in as dealer.
    const std::string dealer = tags.count("Dealer") ? tags["Dealer"] : tag("Auction");
    if (dealer.size() != 1) throw DealRecordError("no dealer");
    r.dealer = SeatOfLetter(dealer[0]);
    for (const std::string& token : sections["Auction"]) r.calls.push_back(CallOf(token));
    const std::string contract = tag("Contract");
    // An empty or "Pass" contract leaves the record without contract, declarer, result or play.
    if (contract != "Pass" && !contract.empty()) {
        r.contract = CallOf(contract);
        const std::string declarer = tag("Declarer");
        if (declarer.size() != 1) throw DealRecordError("no declarer");
        r.declarer = SeatOfLetter(declarer[0]);
        try {
            r.declarerTricks = std::stoi(tag("Result"));
        } catch (const DealRecordError&) {
            throw;
        } catch (...) {
            throw DealRecordError("the Result tag is malformed");
        }
        // Columns are seats from the opening leader; the order of play follows the winners.
        const std::vector<std::string>& cards = sections["Play"];
        const std::string playTag = tag("Play");
        if (playTag.size() != 1) throw DealRecordError("the Play tag is malformed");
        const int leader = SeatOfLetter(playTag[0]);
        // Only a fully played deal is accepted: exactly 52 cards after the Play tag.
        if (cards.size() != 52) throw DealRecordError("the Play section does not hold 13 tricks");
        const char trump = BidStrain(r.contract);
        int trickLeader = leader;
        for (std::size_t t = 0; t < 13; ++t) {
            CardCode trick[4];
            for (int k = 0; k < 4; ++k) {
                const int seat = PlaceAfter(trickLeader, k);
                // Each card is taken from the column of the seat that plays it, turning the
                // seat-ordered rows back into play order. The trick's winner then leads the next
                // row.
                const std::string& word = cards[t * 4 + (seat - leader + 4) % 4];
                if (word.size() != 2) throw DealRecordError("no card '" + word + "'");
                trick[k] = CardOf(word[0], word[1]);
                r.play.push_back(trick[k]);
            }
            int best = 0;
            for (int k = 1; k < 4; ++k) {
                const CardCode a = trick[k], b = trick[best];
                if (a.suit == b.suit ? RankValue(a) > RankValue(b) : (trump != kNoTrump && a.suit == trump))
                    best = k;
            }
            trickLeader = PlaceAfter(trickLeader, best);
        }
    }
    // The score items are optional; without these tags the record keeps its defaults.
    if (tags.count("QuorWestEast")) r.westEast = ItemsOf(tags["QuorWestEast"]);
    if (tags.count("QuorNorthSouth")) r.northSouth = ItemsOf(tags["QuorNorthSouth"]);
    // The rules are checked only once the whole record is built, so any disagreement between tags
    // is reported here.
    CheckDealRecord(r);
    return r;
}

} // namespace quor
