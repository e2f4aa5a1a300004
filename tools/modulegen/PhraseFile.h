#pragma once
// The phrase table as the generator reads it: from res/phrases.tsv at run
// time, so that a changed phrase repaints the pictures with text without
// rebuilding the generator (and so without repainting every deck).

#include "ui/Phrases.h"

#include <QString>

namespace quor::modulegen {

// Reads the table; throws std::runtime_error when it cannot be read or parsed.
void LoadPhraseFile(const QString& path);
// The table read by LoadPhraseFile.
const PhraseTable& ModulePhrases();

} // namespace quor::modulegen
