// What the pictures hold: distinct faces in the right inks, animations with
// the frames the dialogs stop on, cursors with their frames, and a generator
// that paints the same bytes every time.

#include "res/OwnPictures.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QImageReader>
#include <QMovie>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

using quor::OwnPicture;

const char* const kSuits[] = {"Ch", "Bu", "Kr", "Pi"};
const char* const kRanks[] = {"02", "03", "04", "05", "06", "07", "08", "09", "10", "2J", "3Q", "4K", "5A"};

// Pixels clearly red: the ink of hearts and diamonds.
int RedPixels(const QImage& image) {
    // The count starts at zero, so a null image with no rows simply gives 0.
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Alpha above 128 leaves out transparent pixels; for example (200, 40, 40) counts as
            // red, but (200, 100, 40) does not, because its green is not below 90.
            if (c.alpha() > 128 && c.red() > 150 && c.green() < 90 && c.blue() < 90) ++count;
        }
    return count;
}

// Pixels clearly dark: the ink of clubs and spades (and of every index).
int DarkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // All three channels must be under 70, so (30, 30, 30) counts as dark, but a deep red
            // such as (80, 20, 20) does not.
            if (c.alpha() > 128 && c.red() < 70 && c.green() < 70 && c.blue() < 70) ++count;
        }
    return count;
}

TEST(OwnPictureContent, EveryFaceIsItsOwnPictureInBothSizes) {
    // Small and large faces go into separate sets, so a face is only required to differ from the
    // other faces of its own form.
    std::set<QByteArray> seenSmall, seenLarge;
    for (const char* suit : kSuits)
        for (const char* rank : kRanks) {
            const QString name = QString(suit) + rank;
            // The insert fails, and the check with it, when another face already had exactly the
            // same bytes.
            EXPECT_TRUE(seenSmall.insert(quor::OwnPictureData("bitmap", name)).second) << name.toStdString();
            EXPECT_TRUE(seenLarge.insert(quor::OwnPictureData("png", name + "B")).second)
                << name.toStdString();
        }
}

TEST(OwnPictureContent, PipCardsAreInkedInTheirSuitsColour) {
    // Pip cards and aces only: court figures wear red whatever their suit.
    for (const char* suit : kSuits) {
        // Only the "Ch" and "Bu" suits are expected in red ink.
        const bool red = QString(suit) == "Ch" || QString(suit) == "Bu";
        // The ranks "2J", "3Q" and "4K" are left out on purpose, because their figures are red in
        // every suit.
        for (const char* rank : {"02", "05", "07", "10", "5A"}) {
            for (const auto& [type, name] :
                 {std::pair<QString, QString>{"bitmap", QString(suit) + rank},
                  std::pair<QString, QString>{"png", QString(suit) + rank + "B"}}) {
                const QImage face = OwnPicture(type, name);
                // A red face needs more than 40 red pixels and may still have up to 39 dark ones,
                // for example for its index.
                if (red) {
                    EXPECT_GT(RedPixels(face), 40) << name.toStdString();
                    EXPECT_LT(DarkPixels(face), 40) << name.toStdString();
                } else {
                    // A black face may hold no red pixel at all, not even a single stray one.
                    EXPECT_EQ(RedPixels(face), 0) << name.toStdString();
                    EXPECT_GT(DarkPixels(face), 40) << name.toStdString();
                }
            }
        }
    }
}

TEST(OwnPictureContent, MorePipsCoverMoreOfTheCard) {
    // The ink of a pip card grows with its rank: a swapped or missing pip
    // layout shows up here.
    for (const char* suit : kSuits) {
        // Starting at zero means the "02" card only needs some ink; from then on, each card must
        // hold strictly more ink than the one before.
        int previous = 0;
        for (const char* rank : {"02", "03", "04", "05", "06", "07", "08", "09", "10"}) {
            const QImage face = OwnPicture("png", QString(suit) + rank + "B");
            // Red and dark counts are added, so a red suit and a black suit are measured the same
            // way.
            const int ink = RedPixels(face) + DarkPixels(face);
            EXPECT_GT(ink, previous) << suit << rank;
            previous = ink;
        }
    }
}

TEST(OwnPictureContent, TheSevenBacksDiffer) {
    std::set<QByteArray> seen;
    for (const char* back : {"Ob01Mo", "Ob02Tu", "Ob03We", "Ob04Th", "Ob05Fr", "Ob06Su", "Ob07Su"}) {
        const QImage image = OwnPicture("bitmap", back);
        // The hash is taken over the decoded pixels, not the file bytes, so two files that encode
        // the same picture differently still count as equal.
        const QByteArray hash = QCryptographicHash::hash(
            QByteArray(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()),
            QCryptographicHash::Sha1);
        EXPECT_TRUE(seen.insert(hash).second) << back;
    }
}

// minFrames is a lower bound on the frame count, and loops says whether the file's loop count must
// be nonzero.
struct AnimationCase {
    const char* name;
    int minFrames;
    bool loops;
};

TEST(OwnPictureContent, AnimationsDecodeWithTheirFramesAndLooping) {
    // The result dialog stops "GEndBest" on frame 25 and "GEndGood" on 24,
    // and shows frame 3 of "GEndBads" when animation is off.
    const AnimationCase cases[] = {{"GifMenu1", 8, true},   {"GifMenu2", 8, true}, {"GEndBest", 26, false},
                                   {"GEndGood", 25, false}, {"GEndBads", 4, true}, {"GTopTen", 4, true},
                                   {"GClubF", 4, true},     {"GClubB", 4, true},   {"GClubG", 4, true}};
    for (const AnimationCase& c : cases) {
        // An empty path means the animation is absent, and the assertion then ends the whole test
        // at that case.
        const QString path = quor::OwnPicturePath("gif", c.name);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        QMovie movie(path);
        ASSERT_TRUE(movie.isValid()) << c.name;
        EXPECT_GE(movie.frameCount(), c.minFrames) << c.name;
        QImageReader reader(path);
        // A loop count of zero is read as playing once; any other value, forever included, is read
        // as looping.
        EXPECT_EQ(reader.loopCount() != 0, c.loops) << c.name << " loop count " << reader.loopCount();
        int decoded = 0;
        QImage frame;
        // Every frame the reader yields must have the size OwnPicture reports for the animation.
        while (reader.read(&frame)) {
            EXPECT_EQ(frame.size(), OwnPicture("gif", c.name).size()) << c.name;
            ++decoded;
        }
        // QMovie and QImageReader must agree on the number of frames.
        EXPECT_EQ(decoded, movie.frameCount()) << c.name;
    }
}

TEST(OwnPictureContent, CursorsCarryTheirFramesTimeAndHotSpot) {
    // The arrow is still, with exactly one frame and a frame time of 0.
    const quor::OwnCursorFrames arrow = quor::OwnAnimatedCursor("CURARROW");
    ASSERT_EQ(arrow.frames.size(), 1);
    EXPECT_EQ(arrow.frameMs, 0);
    for (const char* name : {"CURHAND", "CURWAIT", "CUREDIT"}) {
        const quor::OwnCursorFrames cursor = quor::OwnAnimatedCursor(name);
        EXPECT_GE(cursor.frames.size(), 2) << name;
        EXPECT_GT(cursor.frameMs, 0) << name;
        for (const QImage& frame : cursor.frames) {
            EXPECT_EQ(frame.size(), QSize(32, 32)) << name;
            // The hot spot lies on the drawn cursor, not on empty space round it.
            EXPECT_TRUE(QRect(0, 0, 32, 32).contains(cursor.hotSpot)) << name;
        }
        // The first and last frames must differ, so an animated cursor cannot repeat a single
        // image.
        EXPECT_NE(cursor.frames.first(), cursor.frames.last()) << name << " does not move";
    }
    const QCursor hand = quor::OwnCursor("CURHAND", 2);
    EXPECT_EQ(hand.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(hand.hotSpot(), quor::OwnAnimatedCursor("CURHAND").hotSpot);
    // An unknown cursor name falls back to Qt's arrow shape.
    EXPECT_EQ(quor::OwnCursor("NOCURSOR").shape(), Qt::ArrowCursor);
}

std::map<QString, QByteArray> RunGenerator(const QString& outDir) {
    QProcess generator;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the generator paint without a display.
    env.insert("QT_QPA_PLATFORM", "offscreen");
    generator.setProcessEnvironment(env);
    generator.start(QUOR_ASSETGEN, {outDir});
    // The generator is given up to 120 seconds.
    EXPECT_TRUE(generator.waitForFinished(120000));
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
    std::map<QString, QByteArray> files;
    QDirIterator it(outDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Files are keyed by their path below outDir; for example, with outDir "/tmp/x", the file
        // "/tmp/x/own/png/Logo.png" becomes "/own/png/Logo.png", which is the form the prefix
        // below matches.
        files[file.fileName().mid(outDir.size())] = file.readAll();
    }
    return files;
}

TEST(OwnPictureGenerator, PaintsTheSameBytesEveryRunAndAsCompiledIn) {
    QTemporaryDir first, second;
    ASSERT_TRUE(first.isValid() && second.isValid());
    const auto a = RunGenerator(first.path());
    const auto b = RunGenerator(second.path());
    // More than 200 files are required, so a run that wrote almost nothing cannot pass by
    // comparing two empty maps.
    ASSERT_GT(a.size(), 200u);
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [path, bytes] : a) {
        const auto other = b.find(path);
        ASSERT_NE(other, b.end()) << path.toStdString();
        EXPECT_EQ(bytes, other->second) << path.toStdString() << " differs between runs";
    }
    // The pictures compiled into the program are the ones a fresh run paints.
    int compared = 0;
    for (const QString& line : quor::OwnPictureNames()) {
        // Each listed line is "type name"; the name is everything after the first space.
        const QString type = line.section(' ', 0, 0), name = line.section(' ', 1);
        // The trailing dot stops one name from matching another that extends it; for example,
        // "/own/png/SPBlue." does not match "/own/png/SPBlueB.png".
        const QString prefix = "/own/" + type + "/" + name + ".";
        for (const auto& [path, bytes] : a)
            if (path.startsWith(prefix)) {
                EXPECT_EQ(bytes, quor::OwnPictureData(type, name)) << line.toStdString();
                ++compared;
            }
    }
    // The number of matches must equal the number of listed names, so each name matched exactly
    // one generated file.
    EXPECT_EQ(compared, quor::OwnPictureNames().size());
}

} // namespace
