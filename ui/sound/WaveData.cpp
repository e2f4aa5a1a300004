/*
 * Reads a RIFF WAVE file by walking its chunks after the 12-byte header. It keeps the PCM format
 * from the "fmt " chunk and returns the samples of the first "data" chunk that follows it. Any
 * other chunk is skipped. A format outside plain PCM at 8 or 16 bits, mono or stereo, 1000 to
 * 192000 Hz, gives an empty result, as does a data chunk before any format chunk.
 */
#include "ui/sound/WaveData.h"

#include <QtEndian>

namespace quor {

WaveData ParseWave(const QByteArray& file) {
    WaveData w;
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE") return w;
    const auto* bytes = reinterpret_cast<const uchar*>(file.constData());
    qsizetype at = 12;
    bool haveFormat = false;
    while (at + 8 <= file.size()) {
        const QByteArray id = file.mid(at, 4);
        const quint32 size = qFromLittleEndian<quint32>(bytes + at + 4);
        const qsizetype body = at + 8;
        // A chunk whose size runs past the file ends parsing with ok = false.
        if (size > quint32(file.size() - body)) return w;
        if (id == "fmt ") {
            if (size < 16) return w;
            const int format = qFromLittleEndian<quint16>(bytes + body);
            w.channels = qFromLittleEndian<quint16>(bytes + body + 2);
            w.rate = int(qFromLittleEndian<quint32>(bytes + body + 4));
            w.bits = qFromLittleEndian<quint16>(bytes + body + 14);
            if (format != 1 || (w.bits != 8 && w.bits != 16) || w.channels < 1 || w.channels > 2 ||
                w.rate < 1000 || w.rate > 192000)
                return WaveData{};
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) return WaveData{};
            const int frameBytes = w.channels * w.bits / 8;
            // A trailing partial frame is dropped: 16-bit stereo has 4-byte frames, so 1023 bytes
            // keep 1020.
            w.pcm = file.mid(body, qsizetype(size) - qsizetype(size) % frameBytes);
            w.ok = true;
            return w;
        }
        // Chunks are padded to an even length: a 17-byte chunk is followed 18 bytes after its body
        // start.
        at = body + size + (size & 1);
    }
    return WaveData{};
}

} // namespace quor
