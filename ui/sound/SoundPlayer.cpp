/*
 * Owns one effects output and one music output, using the sound card implementations when none are
 * given. Effects come from the program's own sound resources. Spoken card names come from a voice
 * module opened on first use. The song is written to a temporary MIDI file that the music output
 * then opens. PrepareMusic has to run before SetMusic does anything. CloseMusic deletes the file
 * only when this player wrote it.
 */
#include "ui/sound/SoundPlayer.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "res/OwnSounds.h"
#include "ui/Pictures.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/sound/FluidMusicOutput.h"
#include "ui/sound/QtAudioOutput.h"
#include "ui/sound/WaveData.h"

namespace quor {

namespace {

// Indexed by the language number 0 to 9, the range VoiceResourceName checks.
const char* const kVoiceLanguages[10] = {"Eng", "Rus", "Deu", "Fra", "Spa",
                                         "Chi", "Ita", "Cze", "Jap", "Kor"};

} // namespace

void WaitWithoutInput(int ms) {
    if (ms <= 0) return;
    QEventLoop loop;
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    // A non-positive wait returns at once. Otherwise the precise timer ends the local loop, which
    // runs painting and timers but keeps user input queued.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

TSoundPlayer::TSoundPlayer(std::unique_ptr<IAudioOutput> effects, std::unique_ptr<IMusicOutput> music)
    : effects_(std::move(effects)), music_(std::move(music)) {
    if (!effects_) effects_ = std::make_unique<QtAudioOutput>();
    if (!music_) music_ = std::make_unique<FluidMusicOutput>();
}

TSoundPlayer::~TSoundPlayer() {
    // The song is closed here, but the temporary file is deleted only by CloseMusic.
    music_->Close();
}

void TSoundPlayer::PlaySoundEffect(const QString& name, bool wait, bool enabled) {
    if (!enabled) return;
    const QByteArray wav = OwnSoundData(name);
    if (wav.isEmpty()) return;
    effects_->PlayWave(wav, name);
    // Silent without a device, and then nothing to wait for.
    if (wait && effects_->HasDevice()) WaitWithoutInput(ParseWave(wav).DurationMs());
}

QString TSoundPlayer::VoiceResourceName(CardCode code, int language) {
    // A card's spoken name is stored under its face name: "Kr3Q" + "Voice" + the language.
    const QString face = FaceName(code, false);
    if (face.isEmpty() || language < 0 || language > 9) return {};
    return face + "Voice" + kVoiceLanguages[language];
}

bool TSoundPlayer::SpeakCard(const ModuleFolders& folders, CardCode code, int language) {
    // Opened once and kept for the rest of the run.
    if (!voice_ || !voice_->IsOpen()) voice_ = std::make_unique<OpenModule>(folders, VoiceModuleName());
    if (!voice_->IsOpen()) return false;
    const QString name = VoiceResourceName(code, language);
    // An invalid card or language still returns true: the module is there, there is just nothing
    // to say.
    if (name.isEmpty()) return true;
    const QByteArray wav = voice_->Data("wave", name);
    if (!wav.isEmpty()) effects_->PlayWave(wav, name);
    return true;
}

QString TSoundPlayer::MusicFileName() {
    return QDir(QDir::tempPath()).filePath("temp58_25.mid");
}

bool TSoundPlayer::PrepareMusic() {
    // A file left behind by a run that ended abnormally is written afresh,
    // so the song plays in this run too.
    const QString path = MusicFileName();
    const QByteArray song = OwnSongData();
    QFile file(path);
    // The file counts as written only when the song is non-empty, the file opened truncated, and
    // every byte was written.
    bool written = !song.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                   file.write(song) == song.size();
    file.close();
    // A partly written file is removed so the music output never opens it.
    if (!written) file.remove();
    musicWritten_ = written;
    // Music is open only when the file exists and the output accepted it.
    musicOpen_ = QFile::exists(path) && music_->Open(path);
    return written;
}

void TSoundPlayer::SetMusic(bool play) {
    // A temporary file deleted since PrepareMusic makes this a no-op.
    if (!musicOpen_ || !QFile::exists(MusicFileName())) return;
    if (play)
        music_->Play();
    else
        music_->Stop();
}

bool TSoundPlayer::MusicPlaying() const {
    return musicOpen_ && music_->Playing();
}

void TSoundPlayer::CloseMusic() {
    if (musicOpen_) {
        music_->Stop();
        music_->Close();
        musicOpen_ = false;
    }
    // Only a file this player wrote is deleted.
    if (musicWritten_) QFile::remove(MusicFileName());
    musicWritten_ = false;
}

} // namespace quor
