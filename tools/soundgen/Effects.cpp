/*
 * Synthesises the short sound effects at 22050 samples per second. Each effect starts from a
 * silent buffer of fixed length. Struck notes, organ pads and filtered noise clicks are mixed into
 * it through Add, which drops samples past the end. Finish then fades the ends and normalises to a
 * peak level. All noise comes from fixed seeds, so every run gives the same samples, and
 * AllEffects pairs each resource name with its wave.
 */
#include "tools/soundgen/Effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>

namespace quor::soundgen {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kRate = 22050;

// A fixed-seed generator: the same noise on every build.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : state_(seed) {}
    double Next() { // -1 .. 1
        // This is a 32-bit xorshift with shifts 13, 17 and 5.
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The top 24 bits, divided by 2^23, give 0 to just under 2; subtracting 1 maps that to -1
        // up to just under 1. For example, 2^23 gives 0.
        return (state_ >> 8) / double(1u << 23) - 1.0;
    }

  private:
    std::uint32_t state_;
};

// A resonant band-pass (biquad, constant peak gain).
class BandPass {
  public:
    BandPass(double centre, double q) {
        const double w = 2 * kPi * centre / kRate, alpha = std::sin(w) / (2 * q);
        const double a0 = 1 + alpha;
        // Every coefficient is divided by a0. The b1 coefficient of this band-pass is zero, so it
        // is left out.
        b0_ = alpha / a0, b2_ = -alpha / a0, a1_ = -2 * std::cos(w) / a0, a2_ = (1 - alpha) / a0;
    }
    double Step(double x) {
        // Each step takes the current input, the input of two steps ago, and the last two outputs.
        const double y = b0_ * x + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_, x1_ = x, y2_ = y1_, y1_ = y;
        return y;
    }

  private:
    double b0_, b2_, a1_, a2_;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

Wave Silence(double seconds) {
    Wave w;
    w.rate = kRate;
    // The length is truncated. For example, 0.11 s gives 2425.5, which becomes 2425 samples.
    w.samples.assign(std::size_t(seconds * kRate), 0.0f);
    return w;
}

void Add(Wave& w, std::size_t i, double v) {
    if (i < w.samples.size()) w.samples[i] += float(v);
}

struct Partial {
    double ratio, level, decay; // decay: seconds to fall to 1/e
};

// A struck note: partials with their own decays, a 4 ms attack.
void Strike(Wave& w, double at, double freq, double level, std::initializer_list<Partial> partials,
            double glide = 0) {
    const std::size_t start = std::size_t(at * kRate);
    // n is the number of samples left to the end, and 0 when the note starts past it.
    const std::size_t n = w.samples.size() > start ? w.samples.size() - start : 0;
    for (const Partial& p : partials) {
        // Each partial keeps its own phase. Advancing the phase per sample keeps the wave
        // continuous while glide changes the frequency.
        double phase = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = double(i) / kRate;
            const double env = std::min(1.0, t / 0.004) * std::exp(-t / p.decay);
            // The t > 0.01 guard keeps the loop from stopping at the start, where the attack makes
            // the envelope 0. After that, a partial ends once it falls below 1e-4.
            if (env < 1e-4 && t > 0.01) break;
            // The frequency falls by the glide fraction over the first 80 ms and then holds. For
            // example, glide 0.2 takes 520 Hz to 416 Hz.
            const double f = freq * p.ratio * (1 - glide * std::min(1.0, t / 0.08));
            phase += 2 * kPi * f / kRate;
            Add(w, start + i, level * p.level * env * std::sin(phase));
        }
    }
}

void Bell(Wave& w, double at, double freq, double level, double decay = 0.35) {
    Strike(w, at, freq, level,
           {{1, 1, decay}, {2.0, 0.35, decay * 0.6}, {2.76, 0.3, decay * 0.4}, {5.4, 0.12, decay * 0.2}});
}

void Marimba(Wave& w, double at, double freq, double level, double decay = 0.18) {
    Strike(w, at, freq, level, {{1, 1, decay}, {3.93, 0.25, decay * 0.25}, {9.2, 0.06, decay * 0.1}});
}

// A soft organ-like note with a slow attack, for chords that ring.
void Pad(Wave& w, double at, double freq, double level, double length) {
    const std::size_t start = std::size_t(at * kRate), n = std::size_t(length * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        // A 30 ms rise, then a decay whose time constant is 45% of the length.
        const double env = std::min(1.0, t / 0.03) * std::exp(-t / (length * 0.45));
        // Vibrato of 0.3% at 5.5 Hz.
        const double vib = 1 + 0.003 * std::sin(2 * kPi * 5.5 * t);
        const double x = 2 * kPi * freq * vib * t;
        Add(w, start + i, level * env * (std::sin(x) + 0.3 * std::sin(2 * x) + 0.12 * std::sin(3 * x)));
    }
}

// Filtered noise with a sharp attack: the snap of a card, a tick.
void Click(Wave& w, double at, double centre, double q, double level, double decay, Noise& noise) {
    BandPass filter(centre, q);
    const std::size_t start = std::size_t(at * kRate);
    // The click lasts eight decay times; by then exp(-8) leaves about 0.03% of the level.
    const std::size_t n = std::size_t(decay * 8 * kRate);
    for (std::size_t i = 0; i < n; ++i) {
        const double t = double(i) / kRate;
        const double env = std::min(1.0, t / 0.0008) * std::exp(-t / decay);
        Add(w, start + i, level * env * filter.Step(noise.Next()) * 3);
    }
}

double Note(int midi) {
    // MIDI note 69 is 440 Hz, and each semitone multiplies by 2^(1/12). For example, 81 gives 880
    // Hz and 84 gives about 1046.5 Hz.
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

Wave Finish(Wave w, double peak) {
    FadeEnds(w, 0.003);
    Normalise(w, peak);
    return w;
}

constexpr double kLoud = 0.708; // -3 dBFS
constexpr double kSoft = 0.5;   // -6 dBFS

Wave CardSnap() {
    Wave w = Silence(0.11);
    Noise noise(11);
    Click(w, 0.0, 2600, 0.9, 1.0, 0.010, noise);
    Click(w, 0.004, 900, 1.2, 0.6, 0.012, noise);
    Strike(w, 0.0, 140, 0.5, {{1, 1, 0.018}});
    return Finish(w, kLoud);
}

Wave Shuffle() {
    Wave w = Silence(0.95);
    Noise noise(23), jitter(5);
    // A riffle: clicks that come faster in the middle, then the cards settle.
    double t = 0.02;
    // The clicks stop at 46 or at 0.72 s, whichever comes first.
    for (int i = 0; i < 46 && t < 0.72; ++i) {
        const double x = i / 45.0;
        // The gap is 22 ms at both ends and 10 ms in the middle. For example, x = 0.5 gives 0.022
        // - 0.012. Jitter then stretches or shrinks it by up to 25%.
        const double gap = 0.022 - 0.012 * std::sin(kPi * x);
        const double level = 0.55 + 0.35 * (jitter.Next() * 0.5 + 0.5);
        Click(w, t, 3200 + 900 * jitter.Next(), 1.4, level, 0.004, noise);
        t += gap * (1 + 0.25 * jitter.Next());
    }
    BandPass body(1400, 0.7);
    for (std::size_t i = std::size_t(0.72 * kRate); i < w.samples.size(); ++i) {
        const double s = double(i) / kRate - 0.72;
        // The envelope rises to 0.5 at 0.1 s past 0.72 and falls back to 0 at 0.2 s. After that,
        // min holds at 1 and sin(pi) keeps the envelope at 0.
        const double env = std::sin(kPi * std::min(1.0, s / 0.2)) * 0.5;
        Add(w, i, env * body.Step(noise.Next()) * 2);
    }
    Click(w, 0.88, 700, 1.0, 0.9, 0.012, noise);
    return Finish(w, kSoft);
}

Wave Pass() {
    Wave w = Silence(0.2);
    Strike(w, 0, 520, 1, {{1, 1, 0.05}, {2.4, 0.3, 0.015}}, 0.2);
    return Finish(w, kSoft);
}

Wave Bid() {
    Wave w = Silence(0.3);
    Marimba(w, 0, Note(84), 1, 0.07);
    return Finish(w, kSoft);
}

Wave HighBid() {
    Wave w = Silence(0.45);
    Marimba(w, 0, Note(84), 1, 0.07);
    Marimba(w, 0.12, Note(91), 1, 0.09);
    return Finish(w, kSoft);
}

Wave Ding() {
    Wave w = Silence(0.65);
    Bell(w, 0, Note(93), 1, 0.16);
    return Finish(w, kSoft);
}

Wave Open() {
    Wave w = Silence(0.28);
    Marimba(w, 0, Note(79), 0.8, 0.06);
    Marimba(w, 0.07, Note(86), 1, 0.08);
    return Finish(w, kSoft);
}

Wave Wrong() {
    Wave w = Silence(0.4);
    for (auto [at, midi] : {std::pair{0.0, 51}, std::pair{0.13, 46}})
        Strike(w, at, Note(midi), 1, {{1, 1, 0.09}, {3, 0.33, 0.07}, {5, 0.2, 0.05}, {7, 0.1, 0.04}});
    return Finish(w, kSoft);
}

Wave Message() {
    Wave w = Silence(0.55);
    Bell(w, 0, Note(88), 0.8, 0.12);
    Bell(w, 0.11, Note(93), 1, 0.15);
    return Finish(w, kSoft);
}

Wave Arpeggio(std::initializer_list<int> notes, double step, double length, bool bright, bool chord) {
    Wave w = Silence(length);
    double at = 0;
    for (int midi : notes) {
        if (bright)
            Bell(w, at, Note(midi), 1, 0.3);
        else
            Marimba(w, at, Note(midi), 1, 0.25);
        at += step;
    }
    // After the loop, at - step is the time of the last note. The pad chord starts there and runs
    // to the end; with step 0.1 and length 1.3 over four notes, it starts at 0.3 and lasts 1.0 s.
    if (chord)
        for (int midi : notes) Pad(w, at - step, Note(midi), 0.25, length - at + step);
    return Finish(w, kLoud);
}

Wave Fanfare() {
    Wave w = Silence(2.2);
    const int run[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i) Bell(w, i * 0.11, Note(run[i]), 0.8, 0.25);
    // The chord starts at 0.45, after the four-note run has sounded from 0 to 0.33, and ends at
    // 2.15, inside the 2.2 s buffer.
    for (int midi : {72, 76, 79, 84}) Pad(w, 0.45, Note(midi), 0.3, 1.7);
    // A sparkle over the chord.
    const int sparkle[] = {96, 100, 103, 108, 103, 108};
    // Six bells, 0.16 s apart, from 0.55 to 1.35.
    for (int i = 0; i < 6; ++i) Bell(w, 0.55 + i * 0.16, Note(sparkle[i]), 0.25, 0.12);
    return Finish(w, kLoud);
}

Wave Tick(double centre, double decay, double peak, std::uint32_t seed) {
    Wave w = Silence(0.06);
    Noise noise(seed);
    Click(w, 0, centre, 2.5, 1, decay, noise);
    // A sine at half the click centre, decaying 1.5 times slower, gives the tick some body under
    // the noise.
    Strike(w, 0, centre / 2, 0.3, {{1, 1, decay * 1.5}});
    return Finish(w, peak);
}

} // namespace

std::vector<Effect> AllEffects() {
    // Every wave is synthesised anew on each call, in the order listed.
    return {
        {"WOpenFo", Open()},
        {"WTasoKo", Shuffle()},
        {"WDiPass", Pass()},
        {"WDiPlay", Bid()},
        {"WPlMore", HighBid()},
        {"WHodsDo", CardSnap()},
        {"WDing_1", Ding()},
        {"WWrongs", Wrong()},
        {"WToMenK", Message()},
        {"WKoGutX", Arpeggio({72, 76, 79, 84}, 0.09, 0.9, true, false)},
        {"WKoBadX", Arpeggio({67, 63, 60}, 0.16, 0.9, false, false)},
        {"WKoGood", Arpeggio({72, 76, 79, 84}, 0.1, 1.3, true, true)},
        {"WKoBads", Arpeggio({69, 65, 62}, 0.18, 1.3, false, true)},
        {"WFiBest", Fanfare()},
        {"WFiGood", Arpeggio({65, 69, 72, 77}, 0.12, 1.6, true, true)},
        {"WFiBads", Arpeggio({64, 63, 62, 61}, 0.28, 1.8, false, true)},
        {"STimerA", Tick(3000, 0.004, 0.18, 41)},
        {"STimerB", Tick(4200, 0.005, 0.3, 43)},
    };
}

} // namespace quor::soundgen
