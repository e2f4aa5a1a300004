#pragma once
// The background song: a gentle waltz in F major of our own, written as a
// standard MIDI file (format 1) for a General MIDI synthesiser.

#include <string>

namespace quor::soundgen {

std::string SongMidiBytes();
double SongSeconds();

} // namespace quor::soundgen
