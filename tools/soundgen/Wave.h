#pragma once
// Mono sound in floating point and its RIFF WAVE form (16-bit PCM).

#include <cstdint>
#include <string>
#include <vector>

namespace quor::soundgen {

struct Wave {
    int rate = 22050;
    std::vector<float> samples;

    double Seconds() const { return double(samples.size()) / rate; }
};

// Scales the sound so that its largest sample is `peak` (0..1).
void Normalise(Wave& wave, double peak);
// Short fades at both ends, so that no sound starts or stops with a click.
void FadeEnds(Wave& wave, double seconds);
// Removes leading and trailing stretches quieter than `threshold`, keeping `keep` seconds of margin.
void TrimSilence(Wave& wave, double threshold, double keep);
double Peak(const Wave& wave);

std::string WavBytes(const Wave& wave);

} // namespace quor::soundgen
