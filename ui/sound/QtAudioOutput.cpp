/*
 * Plays one WAVE sound at a time on the default output through a QAudioSink reading an in-memory
 * QBuffer. PlayWave first stops and schedules deletion of any sound still playing. It then parses
 * the file and tries the file's own PCM format. If the device refuses that format, it converts the
 * samples to the device's preferred format. The members are QPointers, so they read as null once
 * the objects they guard are deleted.
 */
#include "ui/sound/QtAudioOutput.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <vector>

#include "ui/sound/WaveData.h"

namespace quor {

namespace {

QAudioFormat FormatOf(const WaveData& w) {
    QAudioFormat f;
    f.setSampleRate(w.rate);
    f.setChannelCount(w.channels);
    // ParseWave accepts only 8 or 16 bits, so anything not 8 is 16-bit signed.
    f.setSampleFormat(w.bits == 8 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
    return f;
}

// The samples in the device's own format when it does not take the file's:
// linear resampling, channels copied or mixed, then the sample type.
QByteArray Convert(const WaveData& w, const QAudioFormat& to) {
    const int frames = w.Frames();
    // An empty sound or an unusable target format gives no bytes, and PlayWave then plays nothing.
    if (frames == 0 || !to.isValid() || to.channelCount() < 1) return {};
    const auto* bytes = reinterpret_cast<const uchar*>(w.pcm.constData());
    auto sample = [&](int frame, int channel) -> double {
        // A mono source is read from its single channel for every output channel; with one output
        // channel only channel 0 is read.
        channel = std::min(channel, w.channels - 1);
        const int index = frame * w.channels + channel;
        // 8-bit samples are centred on 128: 0 gives -1.0 and 255 about 0.99.
        if (w.bits == 8) return (bytes[index] - 128) / 128.0;
        return qFromLittleEndian<qint16>(bytes + 2 * index) / 32768.0;
    };
    // Example: 11025 frames at 22050 Hz converted to 48000 Hz give 24000 frames.
    const int outFrames = int(qint64(frames) * to.sampleRate() / w.rate);
    const int outChannels = to.channelCount();
    QByteArray out(qsizetype(outFrames) * outChannels * to.bytesPerSample(), Qt::Uninitialized);
    auto* dst = reinterpret_cast<uchar*>(out.data());
    for (int i = 0; i < outFrames; ++i) {
        // Example at 22050 to 48000: output frame 1 reads source position 0.459, blending frame 0
        // at 0.541 and frame 1 at 0.459.
        const double pos = double(i) * w.rate / to.sampleRate();
        // Both neighbours are clamped to the last frame, so the tail never reads past the samples.
        const int a = std::min(int(pos), frames - 1), b = std::min(a + 1, frames - 1);
        const double t = pos - a;
        for (int c = 0; c < outChannels; ++c) {
            const double v = std::clamp(sample(a, c) * (1 - t) + sample(b, c) * t, -1.0, 1.0);
            uchar* p = dst + (qsizetype(i) * outChannels + c) * to.bytesPerSample();
            switch (to.sampleFormat()) {
            case QAudioFormat::UInt8:
                *p = uchar(std::lround(v * 127 + 128));
                break;
            case QAudioFormat::Int16:
                qToLittleEndian<qint16>(qint16(std::lround(v * 32767)), p);
                break;
            case QAudioFormat::Int32:
                qToLittleEndian<qint32>(qint32(std::lround(v * 2147483647.0)), p);
                break;
            case QAudioFormat::Float: {
                const float f = float(v);
                std::memcpy(p, &f, sizeof f);
                break;
            }
            default:
                // Any other sample format gives no bytes, so the sound is not played.
                return {};
            }
        }
    }
    return out;
}

} // namespace

QtAudioOutput::QtAudioOutput() = default;

QtAudioOutput::~QtAudioOutput() {
    Stop();
}

bool QtAudioOutput::HasDevice() const {
    return !QMediaDevices::defaultAudioOutput().isNull();
}

void QtAudioOutput::Stop() {
    if (sink_) {
        sink_->stop();
        // Deletion waits for the event loop, so a signal of the sink being delivered does not find
        // the sink gone.
        sink_->deleteLater();
    }
    if (buffer_) buffer_->deleteLater();
    sink_ = nullptr;
    buffer_ = nullptr;
}

void QtAudioOutput::PlayWave(const QByteArray& wav, const QString&) {
    Stop();
    const WaveData w = ParseWave(wav);
    // A damaged file or one without frames plays nothing.
    if (!w.ok || w.Frames() == 0) return;
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return;
    QAudioFormat format = FormatOf(w);
    QByteArray pcm = w.pcm;
    if (!device.isFormatSupported(format)) {
        format = device.preferredFormat();
        pcm = Convert(w, format);
        if (pcm.isEmpty()) return;
    }
    auto* buffer = new QBuffer;
    buffer->setData(pcm);
    buffer->open(QIODevice::ReadOnly);
    auto* sink = new QAudioSink(device, format);
    // The sink is the context, so this connection ends when the sink is deleted.
    QObject::connect(sink, &QAudioSink::stateChanged, sink, [sink](QAudio::State state) {
        // Played to the end: the sink lets go of the device.
        if (state == QAudio::IdleState) sink->stop();
    });
    // Both are stored before start, so Stop can release them if start fails.
    sink_ = sink;
    buffer_ = buffer;
    sink->start(buffer);
    if (sink->error() != QAudio::NoError) Stop();
}

} // namespace quor
