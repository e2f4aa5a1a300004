#pragma once
// The parts of a RIFF WAVE file the player needs: its PCM format and samples.

#include <QByteArray>

namespace quor {

struct WaveData {
    bool ok = false;
    int rate = 0;
    int channels = 0;
    int bits = 0;   // 8 (unsigned) or 16 (signed)
    QByteArray pcm; // interleaved frames

    int Frames() const { return ok ? int(pcm.size() / (channels * bits / 8)) : 0; }
    // The sound's length in milliseconds, rounded up.
    int DurationMs() const { return ok && rate > 0 ? int((qint64(Frames()) * 1000 + rate - 1) / rate) : 0; }
};

// A damaged or unsupported file (not PCM, not 8 or 16 bits, a chunk that runs
// past the end) gives ok = false.
WaveData ParseWave(const QByteArray& file);

} // namespace quor
