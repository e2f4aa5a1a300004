#pragma once
// One line of a world list as the world windows draw it, and the seam through
// which the tournament's top ten reaches the themed window's tournament page.

#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quor {

struct WorldLine {
    QString number;      // "1."
    std::string country; // a country code or key; anything else draws no flag
    QString sex;         // "M", "W", or empty for no face
    QString nick;
    QString where;
    QString value;
};

// The tournament lists: 0 by score, 1 by rating, 2 by games.
inline constexpr int kTournamentListCount = 3;
// The top ten of a tournament list; nullopt when the service does not answer.
using TournamentTopSource = std::function<std::optional<std::vector<WorldLine>>(int list)>;

} // namespace quor
