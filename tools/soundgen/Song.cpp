/*
 * Builds the background waltz as a format-1 standard MIDI file, with one track each for tempo,
 * melody, bass, chords and strings. Score joins four eight-bar phrases into one list of bars, and
 * SongMidiBytes walks that list, asking each Track to record setup and note events at absolute
 * ticks. Track::Bytes then sorts a track's events and encodes them as delta times inside an MTrk
 * chunk. The MThd header is written with Track::PutBig before the tracks, and the tempo track
 * comes first. SongSeconds derives its length from the same Score and constants, so the two stay
 * in step.
 */
#include "tools/soundgen/Song.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <vector>

namespace quor::soundgen {

namespace {

// Also written as the header's division, so any beat position times this gives its tick.
constexpr int kTicks = 480;  // per quarter note
constexpr int kTempo = 96;   // quarter notes per minute
constexpr int kBarBeats = 3; // a waltz

struct Event {
    int tick;
    // 0 for note-offs and setup events, 1 for note-ons: Bytes breaks ties on one tick with it, so
    // a note ending where the same pitch starts again is released first.
    int order; // note-offs before note-ons at the same tick
    std::vector<std::uint8_t> bytes;
};

class Track {
  public:
    void Note(int channel, int midi, double beat, double beats, int velocity) {
        // Beats become ticks, and the note ends 8 ticks short of its full length so repeated
        // pitches stay separate. Example: beat 3 for 1.5 beats gives note-on at 1440 and note-off
        // at 2152.
        const int on = int(beat * kTicks), off = int((beat + beats) * kTicks) - 8;
        events_.push_back(
            {on, 1, {std::uint8_t(0x90 | channel), std::uint8_t(midi), std::uint8_t(velocity)}});
        events_.push_back({off, 0, {std::uint8_t(0x80 | channel), std::uint8_t(midi), 0}});
    }
    // Raw bytes at an absolute tick, sorted like a note-off; used for program change, volume and
    // meta events at tick 0.
    void At(int tick, std::vector<std::uint8_t> bytes) { events_.push_back({tick, 0, std::move(bytes)}); }
    std::string Bytes() {
        // Stable, so events with equal tick and order keep their insertion order, for example
        // program change before volume.
        std::stable_sort(events_.begin(), events_.end(), [](const Event& a, const Event& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
        });
        std::string data;
        int last = 0;
        for (const Event& e : events_) {
            // The file stores delta times from the previous event; after the sort they are never
            // negative.
            PutVarLen(data, e.tick - last);
            last = e.tick;
            data.append(e.bytes.begin(), e.bytes.end());
        }
        // Zero delta, then the end-of-track meta event that closes every track chunk.
        data += std::string("\x00\xFF\x2F\x00", 4);
        std::string chunk = "MTrk";
        // The big-endian length counts only the event data, not the tag or the length field
        // itself.
        PutBig(chunk, std::uint32_t(data.size()), 4);
        return chunk + data;
    }
    static void PutBig(std::string& out, std::uint32_t v, int bytes) {
        for (int i = bytes - 1; i >= 0; --i) out.push_back(char((v >> (8 * i)) & 0xFF));
    }

  private:
    // MIDI variable-length quantity: seven bits per byte, most significant group first, high bit
    // set on every byte but the last. The buffer gathers the groups in reverse with their flags,
    // and the loop emits low bytes until one has no flag. Example: 200 gives buffer 0x4881,
    // written as 0x81 then 0x48.
    static void PutVarLen(std::string& out, int value) {
        std::uint32_t buffer = value & 0x7F;
        while ((value >>= 7) > 0) buffer = (buffer << 8) | 0x80 | (value & 0x7F);
        for (;;) {
            out.push_back(char(buffer & 0xFF));
            if (!(buffer & 0x80)) break;
            buffer >>= 8;
        }
    }
    std::vector<Event> events_;
};

// Pitches by name, octave 4 = middle C.
int P(const char* name) {
    static const std::map<char, int> steps = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                              {'G', 7}, {'A', 9}, {'B', 11}};
    // An unknown letter makes map::at throw std::out_of_range.
    int pitch = steps.at(name[0]);
    int i = 1;
    if (name[i] == '#') ++pitch, ++i;
    if (name[i] == 'b') --pitch, ++i;
    // Octave n maps to 12 × (n + 1), so "C4" is 60 and "Bb3" is 48 + 11 − 1 = 58. Only one octave
    // digit is read.
    return 12 * (name[i] - '0' + 1) + pitch;
}

struct Chord {
    const char* root;               // bass note, octave 2
    std::vector<const char*> tones; // octave 4
};

const std::map<std::string, Chord> kChords = {
    {"F", {"F2", {"A3", "C4", "F4"}}},    {"Dm", {"D2", {"A3", "D4", "F4"}}},
    {"Gm", {"G2", {"Bb3", "D4", "G4"}}},  {"C7", {"C2", {"Bb3", "E4", "G4"}}},
    {"Bb", {"Bb1", {"Bb3", "D4", "F4"}}}, {"Am", {"A1", {"A3", "C4", "E4"}}},
    {"C", {"C2", {"G3", "C4", "E4"}}},    {"A7", {"A1", {"G3", "C#4", "E4"}}},
};

struct Bar {
    const char* chord;
    std::vector<std::pair<const char*, double>> melody; // pitch, beats
};

// Theme A, its answer A', a middle part B, and A' again to close.
const std::vector<Bar> kPhraseA = {
    {"F", {{"C5", 2}, {"A4", 1}}},
    {"Dm", {{"D5", 2}, {"F5", 1}}},
    {"Gm", {{"D5", 1.5}, {"C5", 0.5}, {"Bb4", 1}}},
    {"C7", {{"C5", 1}, {"Bb4", 1}, {"G4", 1}}},
    {"F", {{"A4", 2}, {"C5", 1}}},
    {"Bb", {{"F5", 2}, {"D5", 1}}},
    {"C7", {{"E5", 1}, {"G5", 1}, {"Bb4", 1}}},
    {"F", {{"A4", 3}}},
};
const std::vector<Bar> kPhraseA2 = {
    {"F", {{"C5", 2}, {"A4", 1}}},
    {"Dm", {{"F5", 2}, {"A5", 1}}},
    {"Gm", {{"G5", 1.5}, {"F5", 0.5}, {"D5", 1}}},
    {"C7", {{"E5", 2}, {"C5", 1}}},
    {"F", {{"F5", 1}, {"E5", 1}, {"F5", 1}}},
    {"Bb", {{"D5", 2}, {"Bb4", 1}}},
    {"C7", {{"G4", 1}, {"C5", 1}, {"E5", 1}}},
    {"F", {{"F5", 3}}},
};
const std::vector<Bar> kPhraseB = {
    {"Dm", {{"A5", 2}, {"F5", 1}}},
    {"Am", {{"E5", 2}, {"C5", 1}}},
    {"Bb", {{"D5", 1}, {"F5", 1}, {"Bb5", 1}}},
    {"F", {{"A5", 3}}},
    {"Gm", {{"G5", 1.5}, {"A5", 0.5}, {"Bb5", 1}}},
    {"C", {{"G5", 2}, {"E5", 1}}},
    {"A7", {{"C#5", 1}, {"E5", 1}, {"G5", 1}}},
    {"C7", {{"E5", 1}, {"D5", 1}, {"C5", 1}}},
};

std::vector<Bar> Score() {
    std::vector<Bar> bars;
    // 4 phrases of 8 bars give 32 bars, with A' used twice.
    for (const auto* phrase : {&kPhraseA, &kPhraseA2, &kPhraseB, &kPhraseA2})
        bars.insert(bars.end(), phrase->begin(), phrase->end());
    return bars;
}

} // namespace

double SongSeconds() {
    // 32 bars × 3 beats × 60 / 96 = 60 seconds.
    return Score().size() * kBarBeats * 60.0 / kTempo;
}

std::string SongMidiBytes() {
    const std::vector<Bar> bars = Score();
    Track tempo, melody, bass, chords, strings;
    // 60000000 / 96 = 625000 microseconds, split into three big-endian bytes by the tempo meta
    // event below.
    const std::uint32_t microsPerQuarter = 60000000 / kTempo;
    tempo.At(0, {0xFF, 0x51, 0x03, std::uint8_t(microsPerQuarter >> 16), std::uint8_t(microsPerQuarter >> 8),
                 std::uint8_t(microsPerQuarter)});
    tempo.At(0, {0xFF, 0x58, 0x04, 3, 2, 24, 8}); // 3/4
    // Flute melody, acoustic bass, piano for the waltz chords, soft strings beneath.
    melody.At(0, {0xC0, 73});
    // Controller 7 (channel volume) is set per track; the channel nibbles 0 to 3 match the
    // channels passed to Note below.
    melody.At(0, {0xB0, 7, 100});
    bass.At(0, {0xC1, 32});
    bass.At(0, {0xB1, 7, 90});
    chords.At(0, {0xC2, 0});
    chords.At(0, {0xB2, 7, 70});
    strings.At(0, {0xC3, 48});
    strings.At(0, {0xB3, 7, 45});
    for (int b = 0; b < int(bars.size()); ++b) {
        // All bars are equally long, so each starts at its index times three beats.
        const double start = b * kBarBeats;
        const Bar& bar = bars[b];
        const Chord& chord = kChords.at(bar.chord);
        double at = start;
        const bool last = b + 1 == int(bars.size());
        for (const auto& [pitch, beats] : bar.melody) {
            // The first bar of each eight-bar phrase is louder, and on the final bar every melody
            // note is held one beat longer.
            melody.Note(0, P(pitch), at, last ? beats + 1 : beats, b % 8 == 0 ? 92 : 84);
            at += beats;
        }
        // Bass sounds on beat one and the chords on beats two and three; on the final bar the bass
        // rings for four beats and the chord strokes are left out.
        bass.Note(1, P(chord.root), start, last ? 4 : 1, 88);
        if (!last)
            for (int beat = 1; beat < 3; ++beat)
                for (const char* tone : chord.tones) chords.Note(2, P(tone), start + beat, 0.8, 52);
        // The chord tones an octave lower, held through the bar.
        for (const char* tone : chord.tones) strings.Note(3, P(tone) - 12, start, last ? 4 : 3, 40);
    }
    std::string file = "MThd";
    // Header chunk: data length 6, then the format, the five tracks and ticks per quarter note.
    Track::PutBig(file, 6, 4);
    Track::PutBig(file, 1, 2); // format 1
    Track::PutBig(file, 5, 2);
    Track::PutBig(file, kTicks, 2);
    for (Track* t : {&tempo, &melody, &bass, &chords, &strings}) file += t->Bytes();
    return file;
}

} // namespace quor::soundgen
