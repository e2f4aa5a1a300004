// The window's sounds: effects of the table and the dialogs, spoken cards and
// the background song on the title and the menu.

#include <QMessageBox>

#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"

namespace quor {

void TForm1::SetSoundPlayer(std::unique_ptr<TSoundPlayer> player) {
    if (player) sound_ = std::move(player);
}

void TForm1::PlaySoundEffect(const QString& name, bool wait) {
    // A waiting sound holds the game as the window's other waits do: the
    // driver's ticks pass it by, painting and the music timer go on.
    if (wait) HoldGame(true);
    sound_->PlaySoundEffect(name, wait, settings_.SoundOn);
    if (wait) HoldGame(false);
}

void TForm1::SpeakCard(CardCode card) {
    // Spoken names are heard with the effects switched off too.
    sound_->SpeakCard(card, settings_.Language);
}

void TForm1::PrepareMusic() {
    if (!sound_->PrepareMusic())
        QMessageBox::critical(this, Text(Row::GameName), Text(Row::CannotCreateMusicFile));
    if (settings_.MusicOn) sound_->SetMusic(true);
}

void TForm1::SetMusicPlaying(bool playing) {
    if (!playing)
        sound_->SetMusic(false);
    else if (settings_.MusicOn)
        sound_->SetMusic(true);
}

void TForm1::Timer2Timer() {
    if (settings_.MusicOn && screen_ != Screen::Table && !sound_->MusicPlaying()) sound_->SetMusic(true);
}

} // namespace quor
