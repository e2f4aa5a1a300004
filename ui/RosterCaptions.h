#pragma once
// The captions of the roster entries and of the top-ten panels on the menu.

#include <functional>
#include <string>

namespace quor {

// The width in pixels of a caption (UTF-8) in the menu's measuring font.
using TextWidth = std::function<int(const std::string&)>;

// One roster line (code-page bytes) as a menu caption, UTF-8. View 1: name,
// games of the running cycle and score; view 2: name, deals and rating.
std::string RosterCaption(const std::string& entryLine, int rosterView, const TextWidth& width);
// A top-ten line: name, two blanks and the six characters of the score.
std::string TopTenCaption(const std::string& topTenLine, const TextWidth& width);
// Fits a caption (code-page bytes) under `limit` pixels: characters go from
// position 20 downwards (not below 5); a cut through a name ends in "...".
std::string FitCaption(std::string caption, int limit, const TextWidth& width);

} // namespace quor
