#pragma once
// The spoken card names of the voice module: every card in each of the ten
// languages, rendered by espeak-ng, as the real name of the card in that
// language ("queen of clubs", "Kreuz Dame", "dame de trèfle", ...).

#include "tools/soundgen/Wave.h"

#include <string>
#include <vector>

namespace quor::soundgen {

struct SpokenCard {
    std::string resource; // suit part + rank part + "Voice" + language code: "Kr3QVoiceDeu"
    std::string text;     // what is said, UTF-8
    std::string voice;    // the espeak-ng voice
};

// 52 cards x 10 languages, in language order.
std::vector<SpokenCard> SpokenCards();

// Renders the texts (one espeak-ng session); throws std::runtime_error when
// espeak-ng cannot start or a voice is missing.
std::vector<Wave> Speak(const std::vector<SpokenCard>& cards);

} // namespace quor::soundgen
