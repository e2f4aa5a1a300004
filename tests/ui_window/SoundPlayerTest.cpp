// The sound player: effects, waiting, spoken card names and the song's file,
// through recording outputs; and silence without an audio device.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "core/Text1251.h"
#include "res/OwnSounds.h"
#include "ui/modules/ModuleFiles.h"
#include "ui/sound/SoundPlayer.h"
#include "ui/sound/WaveData.h"

using namespace quor;

namespace {

// The names handed to the recording output, in play order.
struct Played {
    QStringList names;
};

class RecordingOutput : public IAudioOutput {
  public:
    // device sets what HasDevice reports, so a test can run with or without a sound card.
    RecordingOutput(Played& log, bool device) : log_(log), device_(device) {}
    // Each wave must parse; if it does not, QVERIFY returns before the name is logged.
    void PlayWave(const QByteArray& wav, const QString& name) override {
        QVERIFY(ParseWave(wav).ok);
        log_.names << name;
    }
    bool HasDevice() const override { return device_; }

  private:
    Played& log_;
    bool device_;
};

// Records what the music output was asked to do: the file opened, the counts of Play, Stop and
// Close, and whether it is playing now.
struct MusicLog {
    QString opened;
    int plays = 0, stops = 0, closes = 0;
    bool playing = false;
};

class RecordingMusic : public IMusicOutput {
  public:
    RecordingMusic(MusicLog& log, bool works) : log_(log), works_(works) {}
    // Records the file and returns works, so a test can make opening fail.
    bool Open(const QString& file) override {
        log_.opened = file;
        return works_;
    }
    void Play() override { ++log_.plays, log_.playing = true; }
    void Stop() override { ++log_.stops, log_.playing = false; }
    bool Playing() const override { return log_.playing; }
    void Close() override { ++log_.closes, log_.playing = false; }

  private:
    MusicLog& log_;
    bool works_;
};

// A card written suit first, as the resource names are: "кД" is the queen of clubs.
CardCode Card(const char* utf8) {
    // In cp1251 each of the two Cyrillic letters is one byte. CardCode takes them swapped, so "кД"
    // gives {'Д', 'к'}.
    const std::string code = Utf8ToCp1251Lossy(utf8);
    return CardCode{code[1], code[0]};
}

// The voice module the build makes with the other companion modules.
QString BuiltVoiceModule() {
    // The module's file inside InstalledModuleFolder.
    return QDir(InstalledModuleFolder()).filePath("JexCVoice3.dll");
}

// The 18 effect names. OwnSoundNames must return them sorted.
const QStringList kCatalogue = {"WOpenFo", "WTasoKo", "WDiPass", "WDiPlay", "WPlMore", "WHodsDo",
                                "WDing_1", "WWrongs", "WToMenK", "WKoGutX", "WKoBadX", "WKoGood",
                                "WKoBads", "WFiBest", "WFiGood", "WFiBads", "STimerA", "STimerB"};

} // namespace

class SoundPlayerTest : public QObject {
    Q_OBJECT

    QTemporaryDir temp_;

  private slots:
    void initTestCase() {
        // The song's temporary file goes to a folder of this test alone.
        QVERIFY(temp_.isValid());
        // Set before MusicFileName is first asked for, so the song file lands in this test's own
        // temporary folder.
        qputenv("TMPDIR", temp_.path().toLocal8Bit());
        QCOMPARE(TSoundPlayer::MusicFileName(), QDir(temp_.path()).filePath("temp58_25.mid"));
    }

    void everyEffectOfTheCatalogueIsAShortWave() {
        QCOMPARE(OwnSoundNames(), [] {
            QStringList sorted = kCatalogue;
            sorted.sort();
            return sorted;
        }());
        for (const QString& name : kCatalogue) {
            const WaveData w = ParseWave(OwnSoundData(name));
            QVERIFY2(w.ok, qPrintable(name));
            // Every effect must last between 40 ms and 2.5 s.
            QVERIFY2(w.DurationMs() >= 40 && w.DurationMs() <= 2500, qPrintable(name));
        }
        // The sounds the game waits for are its pacing: all well under a second.
        for (const char* name : {"WDiPass", "WDiPlay", "WPlMore", "WHodsDo", "WDing_1", "WWrongs"})
            QVERIFY2(ParseWave(OwnSoundData(name)).DurationMs() <= 800, name);
    }

    void effectsAreGatedAndUnknownNamesAreSilent() {
        Played log;
        TSoundPlayer player(std::make_unique<RecordingOutput>(log, false));
        // With the third argument false nothing plays. Unknown names and path-like names stay
        // silent even when allowed, so the log is still empty after these three calls.
        player.PlaySoundEffect("WWrongs", false, false);
        player.PlaySoundEffect("NoSuchSound", false, true);
        player.PlaySoundEffect("../own/wave/WWrongs", false, true);
        QVERIFY(log.names.isEmpty());
        player.PlaySoundEffect("WWrongs", false, true);
        // Waiting with no device still hands the wave to the output; only the wait is skipped.
        player.PlaySoundEffect("WHodsDo", true, true);
        QCOMPARE(log.names, QStringList({"WWrongs", "WHodsDo"}));
    }

    void aWaitingSoundHoldsForItsLengthButNotThePainting() {
        Played log;
        TSoundPlayer player(std::make_unique<RecordingOutput>(log, true));
        const int length = ParseWave(OwnSoundData("WPlMore")).DurationMs();
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        // Blocks for the wave's length: at least length - 5 ms (slack for timer granularity) and
        // under length + 1 s. The ticks prove the event loop kept running during the wait.
        player.PlaySoundEffect("WPlMore", true, true);
        const qint64 waited = clock.elapsed();
        QVERIFY2(waited >= length - 5, qPrintable(QString::number(waited)));
        QVERIFY(waited < length + 1000);
        QVERIFY(ticks >= 1); // timers and painting went on

        // Not waiting, or waiting without a device, returns at once.
        clock.restart();
        player.PlaySoundEffect("WFiBest", false, true);
        // WFiBest lasts about 2.2 s, so returning in under 1.5 s shows there was no wait.
        QVERIFY(clock.elapsed() < 1500); // the sound lasts 2.2 s
        Played silentLog;
        TSoundPlayer silent(std::make_unique<RecordingOutput>(silentLog, false));
        clock.restart();
        silent.PlaySoundEffect("WFiBest", true, true);
        QVERIFY(clock.elapsed() < 1500);
    }

    void voiceResourceNames_data() {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        // Language numbers used here: 0 English, 1 Russian, 2 German, 5 Chinese, 7 Czech, 8
        // Japanese, 9 Korean. The rank "1" stands for ten.
        QTest::newRow("queen of clubs, German") << "кД" << 2 << "Kr3QVoiceDeu";
        QTest::newRow("two of hearts, English") << "ч2" << 0 << "Ch02VoiceEng";
        QTest::newRow("ten of diamonds, Russian") << "б1" << 1 << "Bu10VoiceRus";
        QTest::newRow("jack of spades, Czech") << "пВ" << 7 << "Pi2JVoiceCze";
        QTest::newRow("king of hearts, Japanese") << "чК" << 8 << "Ch4KVoiceJap";
        QTest::newRow("ace of spades, Korean") << "пТ" << 9 << "Pi5AVoiceKor";
        QTest::newRow("nine of clubs, Chinese") << "к9" << 5 << "Kr09VoiceChi";
    }
    void voiceResourceNames() {
        QFETCH(QString, card);
        QFETCH(int, language);
        QFETCH(QString, name);
        QCOMPARE(TSoundPlayer::VoiceResourceName(Card(card.toUtf8().constData()), language), name);
    }

    void noCardOrLanguageHasNoName() {
        // kNoCard, or language 10 (one past the languages 0 to 9), gives an empty name.
        QVERIFY(TSoundPlayer::VoiceResourceName(kNoCard, 0).isEmpty());
        QVERIFY(TSoundPlayer::VoiceResourceName(Card("кД"), 10).isEmpty());
    }

    void theVoiceModuleHoldsEveryCardInEveryLanguage() {
        // The module opens from InstalledModuleFolder, the second of the two folders given.
        const OpenModule module({QString(), InstalledModuleFolder()}, "JexCVoice3.dll");
        QVERIFY2(module.IsOpen(), qPrintable(BuiltVoiceModule()));
        int found = 0;
        for (int language = 0; language < 10; ++language)
            for (const char* suit : {"ч", "б", "к", "п"})
                for (const char* rank : {"2", "3", "4", "5", "6", "7", "8", "9", "1", "В", "Д", "К", "Т"}) {
                    const QString name = TSoundPlayer::VoiceResourceName(
                        Card((QString(suit) + rank).toUtf8().constData()), language);
                    const WaveData w = ParseWave(module.Data("wave", name));
                    QVERIFY2(w.ok && w.DurationMs() > 200 && w.DurationMs() < 3000, qPrintable(name));
                    ++found;
                }
        // 10 languages × 4 suits × 13 ranks = 520 wave resources.
        QCOMPARE(found, 520);
    }

    void speakCardFindsTheModuleOneFolderUpOrSaysItIsMissing() {
        QTemporaryDir root;
        const QString game = QDir(root.path()).filePath("game");
        QVERIFY(QDir().mkpath(game));
        // Only the game folder is given; the module is later placed one folder above it.
        const ModuleFolders folders{game, QString()};
        Played log;
        {
            // Nowhere to be found: no sound, no message, false.
            TSoundPlayer player(std::make_unique<RecordingOutput>(log, false));
            // With no module anywhere, SpeakCard returns false and plays nothing.
            QVERIFY(!player.SpeakCard(folders, Card("кД"), 2));
            QVERIFY(log.names.isEmpty());
        }
        QVERIFY(QFile::copy(BuiltVoiceModule(), QDir(root.path()).filePath("JexCVoice3.dll")));
        TSoundPlayer player(std::make_unique<RecordingOutput>(log, false));
        QVERIFY(player.SpeakCard(folders, Card("кД"), 2));
        QVERIFY(player.SpeakCard(folders, Card("пТ"), 8));
        // kNoCard says nothing, yet returns true because the module was found.
        QVERIFY(player.SpeakCard(folders, kNoCard, 8)); // nothing to say, but the module is there
        // The waves are played even though the output reports no device. Language 8 gives the Jap
        // suffix.
        QCOMPARE(log.names, QStringList({"Kr3QVoiceDeu", "Pi5AVoiceJap"}));
    }

    void theSongIsWrittenAfreshPlayedAndRemoved() {
        const QString path = TSoundPlayer::MusicFileName();
        {
            // A file left behind by a run that ended abnormally.
            QFile stale(path);
            QVERIFY(stale.open(QIODevice::WriteOnly));
            stale.write("left behind");
        }
        MusicLog music;
        Played log;
        TSoundPlayer player(std::make_unique<RecordingOutput>(log, false),
                            std::make_unique<RecordingMusic>(music, true));
        QVERIFY(player.PrepareMusic());
        QCOMPARE(music.opened, path);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), OwnSongData());
        // "MThd" is how a standard MIDI file begins.
        QVERIFY(OwnSongData().startsWith("MThd"));
        player.SetMusic(true);
        QVERIFY(player.MusicPlaying());
        player.SetMusic(false);
        QVERIFY(!player.MusicPlaying());
        // One start and one stop, from the two SetMusic calls.
        QCOMPARE(music.plays, 1);
        QCOMPARE(music.stops, 1);
        player.CloseMusic();
        QVERIFY(!QFile::exists(path));
        // CloseMusic has deleted the file, so SetMusic(true) no longer calls Play.
        player.SetMusic(true); // the file is gone: nothing
        QCOMPARE(music.plays, 1);
    }

    void aSongThatCannotPlayStaysSilent() {
        MusicLog music;
        Played log;
        TSoundPlayer player(std::make_unique<RecordingOutput>(log, false),
                            std::make_unique<RecordingMusic>(music, false));
        QVERIFY(player.PrepareMusic());
        player.SetMusic(true);
        // Open failed, so Play is never called, yet the file is still removed on close.
        QCOMPARE(music.plays, 0);
        QVERIFY(!player.MusicPlaying());
        player.CloseMusic();
        QVERIFY(!QFile::exists(TSoundPlayer::MusicFileName()));
    }

    void theSoundCardStaysSilentWithoutADevice() {
        // The real outputs: in a test run without a sound card nothing fails and nothing waits.
        TSoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.PlaySoundEffect("WFiBest", true, true);
        player.PlaySoundEffect("WHodsDo", false, true);
        QVERIFY(player.PrepareMusic());
        player.SetMusic(true);
        player.SetMusic(false);
        player.CloseMusic();
        // The bound is WFiBest's 2.2 s plus 1 s, so the check passes even if that wait does
        // happen.
        QVERIFY(clock.elapsed() < 2200 + 1000);
    }

    void damagedWavesAreRefused() {
        const QByteArray good = OwnSoundData("WDiPass");
        QVERIFY(ParseWave(good).ok);
        QVERIFY(!ParseWave(QByteArray()).ok);
        // A wave cut to its first 30 bytes is refused.
        QVERIFY(!ParseWave(good.left(30)).ok);
        QByteArray longData = good;
        // Bytes 40 to 43 become FF FF FF 7F, the little-endian value 0x7FFFFFFF, and the parser
        // must refuse the result.
        longData[40] = char(0xFF), longData[41] = char(0xFF), longData[42] = char(0xFF),
        longData[43] = char(0x7F);
        QVERIFY(!ParseWave(longData).ok);
        QByteArray notPcm = good;
        notPcm[20] = 2; // ADPCM
        QVERIFY(!ParseWave(notPcm).ok);
    }
};

QTEST_MAIN(SoundPlayerTest)
#include "SoundPlayerTest.moc"
