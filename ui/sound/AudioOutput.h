#pragma once
// Where the sounds go: the sound card through Qt Multimedia and FluidSynth,
// or a recording stand-in in tests. Without an audio device both stay silent.

#include <QByteArray>
#include <QString>

namespace quor {

class IAudioOutput {
  public:
    virtual ~IAudioOutput() = default;
    // Starts a whole WAVE file, cutting off the sound still playing. `name`
    // says what it is (the effect or the spoken card's resource name).
    virtual void PlayWave(const QByteArray& wav, const QString& name) = 0;
    // Whether sounds are really heard: a waiting sound holds the game for its length only then.
    virtual bool HasDevice() const = 0;
};

class IMusicOutput {
  public:
    virtual ~IMusicOutput() = default;
    // Prepares the MIDI file; false when it cannot be played (no device, no synthesiser, a bad file).
    virtual bool Open(const QString& midiFile) = 0;
    // From where it stopped, or from the beginning once the song has ended.
    virtual void Play() = 0;
    virtual void Stop() = 0;
    virtual bool Playing() const = 0;
    virtual void Close() = 0;
};

} // namespace quor
