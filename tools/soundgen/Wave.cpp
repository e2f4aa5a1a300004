/*
 * Helpers on Wave for measuring level, applying gain, fading, trimming and encoding as RIFF WAVE.
 * The editing functions change the Wave in place. WavBytes writes a 44-byte header, then each
 * sample as 16-bit little-endian PCM.
 */
#include "tools/soundgen/Wave.h"

#include <algorithm>
#include <cmath>

namespace quor::soundgen {

namespace {

// Least significant byte first, as RIFF requires.
void PutLittle(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(char((value >> (8 * i)) & 0xFF));
}

} // namespace

double Peak(const Wave& wave) {
    double peak = 0;
    for (float s : wave.samples) peak = std::max(peak, double(std::fabs(s)));
    return peak;
}

void Normalise(Wave& wave, double peak) {
    const double current = Peak(wave);
    // A silent or empty wave is left unchanged instead of being divided by zero.
    if (current <= 0) return;
    const double gain = peak / current;
    for (float& s : wave.samples) s = float(s * gain);
}

void FadeEnds(Wave& wave, double seconds) {
    // Capped at half the samples so the two ramps never overlap; 0.004 s at 22050 Hz gives 88
    // samples.
    const std::size_t n = std::min(wave.samples.size() / 2, std::size_t(seconds * wave.rate));
    for (std::size_t i = 0; i < n; ++i) {
        // Linear gain from 0 at the outermost sample up to just under 1.
        const float g = float(i) / float(n);
        wave.samples[i] *= g;
        wave.samples[wave.samples.size() - 1 - i] *= g;
    }
}

void TrimSilence(Wave& wave, double threshold, double keep) {
    auto loud = [threshold](float s) { return std::fabs(s) >= threshold; };
    const auto first = std::find_if(wave.samples.begin(), wave.samples.end(), loud);
    // A wave with no sample reaching the threshold is kept whole.
    if (first == wave.samples.end()) return;
    // base() of the reverse iterator is one past the last loud sample, so it serves as an end
    // bound.
    const auto last = std::find_if(wave.samples.rbegin(), wave.samples.rend(), loud).base();
    const std::ptrdiff_t margin = std::ptrdiff_t(keep * wave.rate);
    const std::ptrdiff_t from = std::max<std::ptrdiff_t>(0, (first - wave.samples.begin()) - margin);
    const std::ptrdiff_t to =
        std::min<std::ptrdiff_t>(std::ptrdiff_t(wave.samples.size()), (last - wave.samples.begin()) + margin);
    wave.samples = std::vector<float>(wave.samples.begin() + from, wave.samples.begin() + to);
}

std::string WavBytes(const Wave& wave) {
    const std::uint32_t dataBytes = std::uint32_t(wave.samples.size() * 2);
    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // The RIFF size counts everything after this field: 36 header bytes plus the data.
    PutLittle(out, 36 + dataBytes, 4);
    out += "WAVEfmt ";
    PutLittle(out, 16, 4);
    PutLittle(out, 1, 2); // PCM
    PutLittle(out, 1, 2); // mono
    PutLittle(out, std::uint32_t(wave.rate), 4);
    // Byte rate, then block align, for mono 16-bit: two bytes per sample.
    PutLittle(out, std::uint32_t(wave.rate * 2), 4);
    PutLittle(out, 2, 2);
    PutLittle(out, 16, 2);
    out += "data";
    PutLittle(out, dataBytes, 4);
    for (float s : wave.samples) {
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        // Cast through int16_t and then uint16_t so negative values keep their two's-complement
        // bits.
        PutLittle(out, std::uint32_t(std::uint16_t(std::int16_t(v))), 2);
    }
    return out;
}

} // namespace quor::soundgen
