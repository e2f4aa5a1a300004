/*
 * Plays a MIDI song through FluidSynth. The handles are kept as untyped pointers and cast back by
 * the small helpers. Open builds settings, then synthesiser with soundfont, then audio driver and
 * player in that order. Any failed step calls Close, which frees whatever was made so far. Close
 * deletes in reverse order: player and driver use the synthesiser, and the synthesiser uses the
 * settings. Play, Stop and Playing do nothing useful until Open has succeeded.
 */
#include "ui/sound/FluidMusicOutput.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <fluidsynth.h>

namespace quor {

namespace {

fluid_settings_t* S(void* p) {
    return static_cast<fluid_settings_t*>(p);
}
fluid_synth_t* Y(void* p) {
    return static_cast<fluid_synth_t*>(p);
}
fluid_player_t* P(void* p) {
    return static_cast<fluid_player_t*>(p);
}

void Quiet() {
    // The synthesiser's own messages would end up on the terminal; failures are handled here.
    static bool done = false;
    if (done) return;
    done = true;
    // A null log function for each level from panic to debug silences all of the library's
    // logging; the static flag does this once per process.
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, nullptr, nullptr);
}

} // namespace

QString GeneralMidiSoundfont() {
    // The first of these paths that is an existing file is used.
    for (const char* path : {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/FluidR3_GM.sf2",
                             "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/TimGM6mb.sf2"})
        if (QFileInfo(path).isFile()) return path;
    return {};
}

bool FluidMusicOutput::Open(const QString& midiFile) {
    // Close first, so opening a second song frees the objects of the first.
    Close();
    // Without a default output device nothing of FluidSynth is created.
    if (QMediaDevices::defaultAudioOutput().isNull()) return false;
    const QString soundfont = GeneralMidiSoundfont();
    if (soundfont.isEmpty() || !QFileInfo(midiFile).isFile()) return false;
    Quiet();
    settings_ = new_fluid_settings();
    if (!settings_) return false;
    fluid_settings_setnum(S(settings_), "synth.gain", 0.5);
    // With this setting the player resets the synthesiser when a song starts, so settings left by
    // an earlier pass do not carry over.
    fluid_settings_setint(S(settings_), "player.reset-synth", 1);
    synth_ = new_fluid_synth(S(settings_));
    if (!synth_ || fluid_synth_sfload(Y(synth_), soundfont.toLocal8Bit().constData(), 1) == FLUID_FAILED) {
        Close();
        return false;
    }
    // The driver starts pulling sound from the synthesiser at once; the player feeds it notes only
    // once play is called.
    driver_ = new_fluid_audio_driver(S(settings_), Y(synth_));
    player_ = new_fluid_player(Y(synth_));
    if (!driver_ || !player_ ||
        fluid_player_add(P(player_), midiFile.toLocal8Bit().constData()) != FLUID_OK) {
        Close();
        return false;
    }
    return true;
}

void FluidMusicOutput::Play() {
    if (!player_) return;
    if (fluid_player_get_status(P(player_)) == FLUID_PLAYER_PLAYING) return;
    // A finished song is rewound to its start; a stopped one resumes where it stopped.
    if (fluid_player_get_status(P(player_)) == FLUID_PLAYER_DONE) fluid_player_seek(P(player_), 0);
    fluid_player_play(P(player_));
}

void FluidMusicOutput::Stop() {
    if (!player_) return;
    fluid_player_stop(P(player_));
    // Channel -1 means all channels; without this, notes held at the stop would keep sounding
    // through the still-running driver.
    fluid_synth_all_notes_off(Y(synth_), -1);
}

bool FluidMusicOutput::Playing() const {
    return player_ && fluid_player_get_status(P(player_)) == FLUID_PLAYER_PLAYING;
}

void FluidMusicOutput::Close() {
    if (player_) {
        fluid_player_stop(P(player_));
        delete_fluid_player(P(player_));
    }
    if (driver_) delete_fluid_audio_driver(static_cast<fluid_audio_driver_t*>(driver_));
    if (synth_) delete_fluid_synth(Y(synth_));
    if (settings_) delete_fluid_settings(S(settings_));
    // All four pointers are reset, so a second Close, such as the destructor's, does nothing.
    player_ = driver_ = synth_ = settings_ = nullptr;
}

} // namespace quor
