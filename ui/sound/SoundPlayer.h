#pragma once
// The game's sounds: effects by resource name (waiting or not), spoken card
// names from the voice module, and the background song with its temporary
// MIDI file.

#include <QString>
#include <memory>

#include "core/Cards.h"
#include "ui/sound/AudioOutput.h"

namespace quor {

class OpenModule;
struct ModuleFolders;

class TSoundPlayer {
  public:
    // Without outputs the sound card is used (Qt Multimedia, FluidSynth).
    explicit TSoundPlayer(std::unique_ptr<IAudioOutput> effects = nullptr,
                          std::unique_ptr<IMusicOutput> music = nullptr);
    ~TSoundPlayer();

    // A waiting sound returns when it has ended; meanwhile the window keeps
    // painting and its timers tick, but user input waits. An unknown name
    // plays nothing.
    void PlaySoundEffect(const QString& name, bool wait, bool enabled);
    // The card's name in the language (0..9); false when the voice module is
    // in none of the module folders. Once opened the module stays open.
    bool SpeakCard(const ModuleFolders& folders, CardCode code, int language);

    // Writes the song to its temporary file (rewriting one left behind) and
    // prepares the synthesiser. False when the file cannot be written.
    bool PrepareMusic();
    void SetMusic(bool play);
    bool MusicPlaying() const;
    // Stops the song, lets the synthesiser go and deletes the temporary file.
    void CloseMusic();

    // The temporary song file: the system's temporary folder + "temp58_25.mid".
    static QString MusicFileName();
    // "Kr3QVoiceDeu" for the queen of clubs in German; empty for no card.
    static QString VoiceResourceName(CardCode code, int language);
    static QString VoiceModuleName() { return "JexCVoice3.dll"; }

  private:
    std::unique_ptr<IAudioOutput> effects_;
    std::unique_ptr<IMusicOutput> music_;
    std::unique_ptr<OpenModule> voice_;
    bool musicOpen_ = false;
    bool musicWritten_ = false;
};

// Runs the window's events (painting, timers) but no user input for ms milliseconds.
void WaitWithoutInput(int ms);

} // namespace quor
