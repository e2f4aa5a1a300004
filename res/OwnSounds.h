#pragma once
// The program's own sounds, compiled in as Qt resources: the effects as whole
// WAVE files under ":/own/wave/<Name>", the song as a standard MIDI file
// ":/own/midi/MidiSong".

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace quor {

// The stored bytes of an effect, or empty when there is no such sound.
QByteArray OwnSoundData(const QString& name);
// The resource path of an effect, or empty when there is none.
QString OwnSoundPath(const QString& name);
// The MIDI file of the background song.
QByteArray OwnSongData();
// Every effect's name, sorted.
QStringList OwnSoundNames();

} // namespace quor
