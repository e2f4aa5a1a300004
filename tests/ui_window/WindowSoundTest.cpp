// The window's sounds through a recording player: the table's cues with the
// sound setting, the song on the title and the menu but never at the table.

#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

// One log shared by both recorders: effect names in the order played, the counts of Play and Stop,
// and a playing flag that tests also set by hand to act as the song ending.
struct Log {
    QStringList effects;
    int plays = 0, stops = 0;
    bool playing = false;
};

// Records only the name of each effect; the wave bytes are dropped.
class RecordingOutput : public IAudioOutput {
  public:
    explicit RecordingOutput(Log& log) : log_(log) {}
    void PlayWave(const QByteArray&, const QString& name) override { log_.effects << name; }
    bool HasDevice() const override { return false; }

  private:
    Log& log_;
};

// Open always succeeds. Play and Stop count and flip the flag, and Close clears the flag without
// counting a stop.
class RecordingMusic : public IMusicOutput {
  public:
    explicit RecordingMusic(Log& log) : log_(log) {}
    bool Open(const QString&) override { return true; }
    // The comma operator runs both steps: the play count rises and the flag turns on.
    void Play() override { ++log_.plays, log_.playing = true; }
    void Stop() override { ++log_.stops, log_.playing = false; }
    bool Playing() const override { return log_.playing; }
    void Close() override { log_.playing = false; }

  private:
    Log& log_;
};

} // namespace

class WindowSoundTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;
    std::filesystem::path folder_;

    // Replaces the window's sound player with one built on the recorders; sounds played before
    // this call are not logged.
    void Listen(TForm1& window, Log& log) {
        window.SetSoundPlayer(std::make_unique<TSoundPlayer>(std::make_unique<RecordingOutput>(log),
                                                             std::make_unique<RecordingMusic>(log)));
    }
    // Each test writes Quor.ini before it builds the window, so the window starts with these sound
    // and music choices.
    void WriteSettings(bool sound, bool music) {
        TSettings s = DefaultSettings();
        s.SoundOn = sound;
        s.MusicOn = music;
        QCOMPARE(SaveSettings(folder_ / "Quor.ini", s, false), SaveResult::Saved);
    }

  private slots:
    // Pointing TMPDIR into temp_ keeps the temporary files made during the run inside a folder
    // removed at the end.
    void initTestCase() { qputenv("TMPDIR", temp_.path().toLocal8Bit()); }
    void init() {
        // Each test gets a folder named after its function, emptied and reseeded, so files left by
        // a previous run do not affect it.
        folder_ = std::filesystem::path(temp_.path().toStdString()) / QTest::currentTestFunction();
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }

    void theSongPlaysOnTheMenuStopsAtTheTableAndComesBack() {
        WriteSettings(true, true);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        Log log;
        Listen(window, log);
        window.PrepareMusic();
        // PrepareMusic starts the song exactly once.
        QCOMPARE(log.plays, 1);
        // The music file exists while the window is open; it is checked again after close.
        QVERIFY(QFile::exists(TSoundPlayer::MusicFileName()));
        window.LeaveTitle();

        // The song has ended: the music timer starts it again on the menu.
        log.playing = false;
        // With the flag cleared, the music timer sees the song as ended and plays it again,
        // bringing the count to 2.
        window.Timer2Timer();
        QCOMPARE(log.plays, 2);

        window.StartSeries(6, "Ann", "");
        QCOMPARE(window.CurrentScreen(), TForm1::Screen::Table);
        QVERIFY(!log.playing);
        // Entering the table stops the song and plays the table's opening cue.
        QVERIFY(log.effects.contains("WTasoKo"));
        // At the table, the music timer must not start the song again.
        window.Timer2Timer();
        QVERIFY(!log.playing);

        window.ExitToMenuConfirmed();
        QVERIFY(log.playing);
        window.close();
        QVERIFY(!QFile::exists(TSoundPlayer::MusicFileName()));
    }

    void withTheMusicOffNothingPlays() {
        WriteSettings(true, false);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        Log log;
        Listen(window, log);
        window.PrepareMusic();
        window.LeaveTitle();
        window.Timer2Timer();
        window.StartSeries(6, "Ann", "");
        window.ExitToMenuConfirmed();
        // With music off, no step from title to table and back starts the song.
        QCOMPARE(log.plays, 0);
    }

    void theSoundSettingGatesEffectsButNotSpokenCards() {
        WriteSettings(false, false);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        Log log;
        Listen(window, log);
        window.LeaveTitle();
        window.StartSeries(6, "Ann", "");
        // With sound off, the effect is dropped before it reaches the output.
        window.PlaySoundEffect("WWrongs");
        QVERIFY(log.effects.isEmpty());
        // The voice module of the build is found; spoken names ignore the setting.
        window.SpeakCard(CardCode{'2', kSpades});
        // Spoken card names bypass the sound setting, and the card's voice module is the only
        // thing logged.
        QCOMPARE(log.effects, QStringList({"Pi02VoiceEng"}));
    }

    void aDialogFromTheMenuOpensWithItsSound() {
        WriteSettings(true, false);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        Log log;
        Listen(window, log);
        window.LeaveTitle();
        // The welcome dialog is modal: close it as soon as it shows.
        QTimer::singleShot(0, [] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QDialog*>(w); dialog && dialog->isVisible()) dialog->reject();
        });
        window.ChoosePlayer(6);
        // Only the dialog's opening sound was played.
        QCOMPARE(log.effects, QStringList({"WOpenFo"}));
    }
};

QTEST_MAIN(WindowSoundTest)
#include "WindowSoundTest.moc"
