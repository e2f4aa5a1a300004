#pragma once
// The background song through FluidSynth with a General MIDI soundfont.

#include "ui/sound/AudioOutput.h"

namespace quor {

class FluidMusicOutput : public IMusicOutput {
  public:
    FluidMusicOutput() = default;
    FluidMusicOutput(const FluidMusicOutput&) = delete;
    FluidMusicOutput& operator=(const FluidMusicOutput&) = delete;
    ~FluidMusicOutput() override { Close(); }

    bool Open(const QString& midiFile) override;
    void Play() override;
    void Stop() override;
    bool Playing() const override;
    void Close() override;

  private:
    void* settings_ = nullptr; // fluid_settings_t
    void* synth_ = nullptr;    // fluid_synth_t
    void* driver_ = nullptr;   // fluid_audio_driver_t
    void* player_ = nullptr;   // fluid_player_t
};

// The General MIDI soundfont installed on the system, or empty.
QString GeneralMidiSoundfont();

} // namespace quor
