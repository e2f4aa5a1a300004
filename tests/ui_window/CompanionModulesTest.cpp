// The companion modules: where they are found, what the loaders read from
// them, the fallbacks when one is missing, and their download.

#include <QDate>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>
#include <set>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/ModuleNames.h"
#include "ui/modules/CardPictures.h"
#include "ui/modules/DialogDesign.h"
#include "ui/modules/ModuleDownload.h"
#include "ui/modules/ModuleFiles.h"

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

const QString kBuilt = QStringLiteral(QUOR_BUILT_MODULES);

// A game folder inside a parent folder; modules are linked in from the build.
class Folders {
  public:
    Folders() { QDir(root_.path()).mkpath("parent/game"); }
    QString Game() const { return root_.path() + "/parent/game"; }
    QString Parent() const { return root_.path() + "/parent"; }
    // Nothing installed with the game: only the game folder and the one above count.
    ModuleFolders Modules() const { return {Game(), QString()}; }
    // The build's modules as the installed folder.
    ModuleFolders WithBuilt() const { return {Game(), kBuilt}; }
    // Links the built module into the folder rather than copying it. A failed link records a test
    // failure and returns from Put only, so the calling test goes on to its own checks.
    void Put(const QString& folder, const QString& module) const {
        QVERIFY(QFile::link(kBuilt + "/" + module, folder + "/" + module));
    }

  private:
    // Owns the whole tree. The paths from Game and Parent are valid only while this object lives,
    // and the temporary directory removes the tree when it is destroyed.
    QTemporaryDir root_;
};

// Collects every text a loader passes to its NoticeFn, in order. Tests then compare the whole
// list, which proves both the wording and that exactly one notice was raised.
struct Notices {
    QStringList shown;
    // The returned function captures this, so the Notices must outlive every loader call that is
    // given it. Each test keeps it on the stack beside the call.
    NoticeFn Fn() {
        return [this](const QString& text) { shown << text; };
    }
};

// Serves files on loopback for the download tests: a path it knows is
// answered with its bytes, anything else with 404.
class FileServer : public QObject {
  public:
    // files maps a request path to the body it is answered with. requested lists every path in the
    // order it arrived, which lets a test prove that only one request went out.
    QMap<QString, QByteArray> files;
    QStringList requested;
    FileServer() {
        // Port 0 lets the system pick a free loopback port, and Location reads that port back, so
        // parallel runs do not collide.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            // Drains every pending connection on each signal, because several can queue before the
            // slot runs.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // Bytes accumulate per socket until the blank line that ends the headers
                    // arrives. A request split over several reads is therefore answered once, and
                    // only when it is complete.
                    buffer_[socket] += socket->readAll();
                    if (!buffer_[socket].contains("\r\n\r\n")) return;
                    // The request line is the text before the first carriage return, split on
                    // spaces. "GET /a/b HTTP/1.1" gives the path "/a/b". A line with no space
                    // gives an empty path, which no entry in files matches, so it gets 404.
                    const QList<QByteArray> line = buffer_[socket].split('\r').first().split(' ');
                    const QString path = line.size() > 1 ? QString::fromUtf8(line[1]) : QString();
                    requested << path;
                    const bool known = files.contains(path);
                    // An unknown path still gets a body. The download code must therefore reject
                    // it by its status, not merely because some bytes arrived.
                    const QByteArray body = known ? files[path] : QByteArray("<html>not here</html>");
                    // Content-Length tells the client where the body ends. Connection: close,
                    // together with the disconnect below, ends each exchange after one response.
                    socket->write((known ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                                  QByteArray("Content-Length: ") + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
            }
        });
    }
    QString Location() const { return QString("http://127.0.0.1:%1").arg(server_.serverPort()); }

  private:
    QTcpServer server_;
    // Holds the partial request read so far from each socket.
    QMap<QTcpSocket*, QByteArray> buffer_;
};

// Returns an empty array when the built module cannot be opened. A size or content comparison
// against a missing module then fails instead of crashing.
QByteArray Built(const QString& module) {
    QFile f(kBuilt + "/" + module);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each slot builds its own Folders and its own servers, so no test sees a module linked or written
// by another test.
class CompanionModulesTest : public QObject {
    Q_OBJECT
  private slots:
    void ModulesAreFoundBesideTheGameOrOneUp() {
        Folders f;
        // Nothing is linked yet, so the module is found nowhere. After Put it is found one folder
        // up from the game.
        QVERIFY(!OpenModule(f.Modules(), kDecksA).IsOpen());
        f.Put(f.Parent(), kDecksA);
        OpenModule up(f.Modules(), kDecksA);
        QVERIFY(up.IsOpen());
        // A name the module holds gives a 146x198 picture. An unknown name gives a null image, not
        // an error.
        QCOMPARE(up.Picture("png", "Ch5ABoyB").size(), QSize(146, 198));
        QVERIFY(up.Picture("png", "NoSuchCard").isNull());
        // ModuleBesideGame is true only for a module found in the game folder or its parent. Deck
        // module B is in neither place.
        QVERIFY(ModuleBesideGame(f.Modules(), kDecksA));
        QVERIFY(!ModuleBesideGame(f.Modules(), kDecksB));
        // The installed folder is the last place looked in; it does not count as beside the game.
        QVERIFY(OpenModule(f.WithBuilt(), kDecksB).IsOpen());
        QVERIFY(!ModuleBesideGame(f.WithBuilt(), kDecksB));
        // Module A exists both in the parent and in the installed folder, and the parent copy
        // wins. This shows that the folders beside the game are searched before the installed one.
        // Both sides are made absolute so the paths compare equal.
        QCOMPARE(FindModuleFile(f.WithBuilt(), kDecksA),
                 QFileInfo(f.Parent() + "/" + kDecksA).absoluteFilePath());
    }

    void TwoWindowsOfDifferentGameFoldersEachReadTheirOwnModules() {
        // The deck's module is beside the first game, the background's one up
        // from the second; both windows want both. Each is created before the
        // other loads, so neither may see the other's folders.
        Folders first, second;
        first.Put(first.Game(), kDecksA);
        second.Put(second.Parent(), kBackgrounds);
        // Each game gets its initial files, then saves settings whose deck, background picture and
        // colour all need a module to load.
        for (const Folders* f : {&first, &second}) {
            const std::filesystem::path game = f->Game().toStdString();
            QVERIFY(WriteInitialFiles(game).failed.empty());
            TSettings s = LoadSettings(game / "Quor.ini");
            s.Deck = 12;
            s.BackgroundPicture = 7;
            s.BackgroundColour = 4;
            QVERIFY(SaveSettings(game / "Quor.ini", s, false) == SaveResult::Saved);
        }
        // Both windows are constructed before either of them leaves the title. The checks below
        // show that each one resolves its modules from its own game folder.
        TForm1 one(first.Game().toStdString(), std::nullopt, NoServiceUrl(), QString());
        TForm1 two(second.Game().toStdString(), std::nullopt, NoServiceUrl(), QString());
        // The fallback values are read only after LeaveTitle has run for both windows.
        one.LeaveTitle();
        two.LeaveTitle();
        QCOMPARE(one.CurrentSettings().Deck, 12);
        QCOMPARE(one.CurrentSettings().BackgroundPicture, 2); // fell back: no background module
        QCOMPARE(two.CurrentSettings().Deck, 0);              // fell back: no deck module
        QCOMPARE(two.CurrentSettings().BackgroundPicture, 7);
        QCOMPARE(two.CurrentSettings().BackgroundColour, 4);
    }

    void DamagedModuleCountsAsMissing() {
        Folders f;
        // A file with the module's name but garbage content is treated like an absent one. It does
        // not open, LoadFaces fails, and the deck setting is reset to 0.
        QFile bad(f.Game() + "/" + kDecksA);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("this is not a module");
        bad.close();
        QVERIFY(!OpenModule(f.Modules(), kDecksA).IsOpen());
        TSettings s;
        s.Deck = 5;
        Geometry g = GeometryFor(1, true);
        CardPictures pictures;
        Notices n;
        QVERIFY(!LoadFaces(f.Modules(), s, g, pictures, n.Fn()));
        QCOMPARE(s.Deck, 0);
    }

    void ModuleWithBrokenOffsetsIsRefusedBeforeTheLoaderSeesIt() {
        // A valid header over offsets that point outside the file: the
        // resource loader would follow them blindly.
        QFile built(kBuilt + "/" + kDecksC);
        QVERIFY(built.open(QIODevice::ReadOnly));
        const QByteArray good = built.readAll();
        // u32 reads a 4-byte big-endian value at an offset, and put writes one back the same way.
        // Writing 0x7FFFFF00 stores the bytes 7F FF FF 00 in that order.
        const auto u32 = [](const QByteArray& b, qsizetype at) {
            return quint32(uchar(b[at])) << 24 | quint32(uchar(b[at + 1])) << 16 |
                   quint32(uchar(b[at + 2])) << 8 | quint32(uchar(b[at + 3]));
        };
        const auto put = [](QByteArray& b, qsizetype at, quint32 v) {
            for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (24 - 8 * i));
        };
        // The header holds the offset of the node tree at byte 8. Nodes are 22 bytes long, and the
        // word at node+10 is an index into the tree, so a child sits at tree + 22 * index. The
        // type folder is the root's first child, and the first file is the type folder's first
        // child.
        const qsizetype tree = u32(good, 8);
        const qsizetype typeFolder = tree + 22 * u32(good, tree + 10); // the root's first child
        const qsizetype firstFile = tree + 22 * u32(good, typeFolder + 10);
        struct Damage {
            const char* what;
            qsizetype at;
        };
        // Four fields are damaged, one per run: the child index of the root, the child index of a
        // folder, the data offset of a file at +10, and the name offset of a file at +0.
        const Damage damages[] = {{"the root's children", tree + 10},
                                  {"a folder's children", typeFolder + 10},
                                  {"a picture's data", firstFile + 10},
                                  {"a picture's name", firstFile}};
        for (const Damage& d : damages) {
            Folders f;
            QByteArray bad = good;
            // 0x7FFFFF00 lies far beyond the size of any module file, so the damaged field always
            // points outside the file.
            put(bad, d.at, 0x7FFFFF00u);
            QFile out(f.Game() + "/" + kDecksC);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(bad);
            out.close();
            // ModuleFileSound judges the raw bytes. OpenModule must reach the same verdict,
            // reporting Damaged and staying closed, so Picture can never follow the bad offset.
            QVERIFY2(!ModuleFileSound(bad), d.what);
            const OpenModule opened(f.Modules(), kDecksC);
            QVERIFY2(!opened.IsOpen() && opened.Damaged(), d.what);
            QVERIFY(opened.Picture("png", "Ch02Fra").isNull());
            TSettings s;
            // Deck 40 needs this module, so refusing the module has to send the deck back to 0.
            s.Deck = 40;
            Geometry g = GeometryFor(1, true);
            CardPictures pictures;
            Notices n;
            QVERIFY(!LoadFaces(f.Modules(), s, g, pictures, n.Fn()));
            QCOMPARE(s.Deck, 0);
            // Found but damaged: not "Can`t find the file".
            QCOMPARE(n.shown, QStringList{"The incorrect file JexCards06C.dll"});
        }
        // The untouched bytes still pass. Each failure above is therefore caused by the single
        // damaged field.
        QVERIFY(ModuleFileSound(good));
    }

    void EveryBuiltModuleAnswersEveryListedName() {
        Folders f;
        // Every picture module is opened from the installed folder. Every name listed for it must
        // give non-empty data, and a listed name that the build lacks fails with the module and
        // name in the message.
        for (const std::string& module : PictureModules()) {
            OpenModule opened(f.WithBuilt(), QString::fromStdString(module));
            QVERIFY2(opened.IsOpen(), module.c_str());
            for (const ModuleEntry& e : ModulePictureNames(module))
                QVERIFY2(
                    !opened.Data(QString::fromStdString(e.Type), QString::fromStdString(e.Name)).isEmpty(),
                    (module + " " + e.Name).c_str());
        }
    }

    void DeckFromAModuleAtEachSize() {
        Folders f;
        f.Put(f.Game(), kDecksA);
        f.Put(f.Game(), kDecksB);
        // Each case gives a deck, a display mode, the expected face and back sizes, and the card
        // width the loader leaves in the geometry. For deck 30 in mode 3 the faces are 126x198 but
        // CardW is 79, so CardW is set by the loader and need not equal the face width.
        struct Case {
            int deck, mode;
            QSize face, back;
            int cardW;
        };
        const Case cases[] = {
            {25, 1, {69, 94}, {69, 94}, 71},
            {30, 3, {126, 198}, {126, 198}, 79},
            {3, 5, {146, 198}, {146, 198}, 146},
        };
        for (const Case& c : cases) {
            TSettings s;
            s.Deck = c.deck;
            // Back set 2, with both deck modules beside the game, must load without any notice.
            s.BackSet = 2;
            Geometry g = GeometryFor(c.mode, true);
            CardPictures pictures;
            Notices n;
            QVERIFY(LoadFaces(f.Modules(), s, g, pictures, n.Fn()));
            QVERIFY(n.shown.isEmpty());
            QCOMPARE(s.Deck, c.deck);
            QCOMPARE(g.CardW, c.cardW);
            // Slots 1, 36, 41 and 56 are filled at the case's size, while slot 40 stays null.
            for (int slot : {1, 36, 41, 56}) QCOMPARE(pictures.faces[slot].size(), c.face);
            QVERIFY(pictures.faces[40].isNull());
            QCOMPARE(pictures.backs[7].size(), c.back);
            // The suit icon is 20x20, and its top-left pixel is fully transparent.
            QCOMPARE(pictures.suitIcons[0].size(), QSize(20, 20));
            QCOMPARE(pictures.suitIcons[0].pixelColor(0, 0).alpha(), 0);
        }
    }

    void MissingDeckModuleFallsBackToTheClassicDeckWithOneNotice() {
        Folders f;
        TSettings s;
        s.Deck = 12;
        Geometry g = GeometryFor(5, true);
        CardPictures pictures;
        Notices n;
        // With no module anywhere, deck 12 falls back to deck 0 with exactly one notice. The
        // classic faces and backs then come in at the mode 5 size of 146x198.
        QVERIFY(!LoadFaces(f.Modules(), s, g, pictures, n.Fn()));
        QCOMPARE(s.Deck, 0);
        QCOMPARE(n.shown, QStringList{"Can`t find the file JexCards06A.dll"});
        QCOMPARE(pictures.Face(CardCode{kRankAce, kHearts}).size(), QSize(146, 198));
        QCOMPARE(pictures.backs[1].size(), QSize(146, 198));
    }

    void NarrowDeckWithoutBacksModuleFallsBackToDeckZeroAndBackSetZero() {
        // Deck 35 lives in that module; deck 30 lives in A but needs its narrow backs.
        for (int deck : {35, 30}) {
            Folders f;
            f.Put(f.Game(), kDecksA);
            TSettings s;
            s.Deck = deck;
            s.BackSet = 3;
            // Language 2 changes the wording of the notice, as the expected German text below
            // shows.
            s.Language = 2;
            Geometry g = GeometryFor(3, true);
            CardPictures pictures;
            Notices n;
            QVERIFY(!LoadFaces(f.Modules(), s, g, pictures, n.Fn()));
            QCOMPARE(s.Deck, 0);
            QCOMPARE(s.BackSet, 0);
            QCOMPARE(n.shown, QStringList{"Kann die Datei nicht finden JexCards06B.dll"});
            // After falling back to deck 0 in mode 3, CardW is 92, compared with 79 when deck 30
            // loads from its module.
            QCOMPARE(g.CardW, 92);
            QVERIFY(!pictures.Face(CardCode{'2', kSpades}).isNull());
            QVERIFY(!pictures.backs[7].isNull());
        }
    }

    void BackOfTheDayAndTheRandomSets() {
        TSettings s;
        const QDate sunday(2026, 12, 13), monday(2026, 12, 14), saturday(2026, 12, 12);
        int calls = 0;
        // The fake random source is deterministic and counts its calls. The third call, for
        // example, returns 9 % n.
        auto random = [&calls](int n) {
            ++calls;
            return (calls * 3) % n;
        };
        // With default settings the back follows the day of the week: Sunday gives 7, Saturday 6
        // and Monday 1, matching QDate::dayOfWeek for each date.
        QCOMPARE(ChooseBack(s, sunday, random), 7);
        QCOMPARE(ChooseBack(s, saturday, random), 6);
        QCOMPARE(ChooseBack(s, monday, random), 1);
        s.BackAlwaysOne = true;
        // BackAlwaysOne gives 7 even on a Monday. The call count is still 0 here, so none of the
        // choices so far used the random source.
        QCOMPARE(ChooseBack(s, monday, random), 7);
        QCOMPARE(calls, 0);
        // Back sets 8 to 11 draw from the random source. Every back must lie in 1..10, and ten
        // deals must give more than three different backs.
        for (int set = 8; set <= 11; ++set) {
            s.BackSet = set;
            std::set<int> seen;
            for (int deal = 0; deal < 10; ++deal) {
                const int back = ChooseBack(s, sunday, random);
                QVERIFY(back >= 1 && back <= 10);
                seen.insert(back);
            }
            QVERIFY(seen.size() > 3);
        }
    }

    void BackgroundsFromTheModuleAndTheirFallback() {
        Folders f;
        TSettings s;
        s.BackgroundPicture = 7;
        s.BackgroundColour = 4;
        QImage background;
        Notices n;
        // With no background module there is one notice. The picture falls back to 2 and the
        // colour to 0, but a 760x500 mode 1 image is still produced.
        QVERIFY(!LoadBackground(f.Modules(), s, GeometryFor(1, true), false, background, n.Fn()));
        QCOMPARE(n.shown, QStringList{"Can`t find the file JexBackG03.dll"});
        QCOMPARE(s.BackgroundPicture, 2);
        QCOMPARE(s.BackgroundColour, 0);
        QCOMPARE(background.size(), QSize(760, 500));

        // Once the module is found one folder up, mode 4 loads a 1290x850 picture. Picture 0 then
        // succeeds with a null image.
        f.Put(f.Parent(), kBackgrounds);
        s.BackgroundPicture = 7;
        s.BackgroundColour = 4;
        QVERIFY(LoadBackground(f.Modules(), s, GeometryFor(4, true), false, background, n.Fn()));
        QCOMPARE(background.size(), QSize(1290, 850));
        s.BackgroundPicture = 0;
        QVERIFY(LoadBackground(f.Modules(), s, GeometryFor(1, true), false, background, n.Fn()));
        QVERIFY(background.isNull());

        // Themed without the graphics module: the themes go off.
        s.MenuTheme = s.TableTheme = 1;
        s.DialogTheme = true;
        s.BackgroundPicture = 2;
        // Themes are requested (fourth argument true) while the graphics module is missing. The
        // load fails, all three theme settings are switched off, and the fallback picture is still
        // drawn.
        QVERIFY(!LoadBackground(f.Modules(), s, GeometryFor(1, true), true, background, n.Fn()));
        QVERIFY(!s.DialogTheme && s.MenuTheme == 0 && s.TableTheme == 0);
        QCOMPARE(background.size(), QSize(760, 500));
        // With the graphics module beside the game, the menu theme is kept and the same load
        // succeeds.
        f.Put(f.Game(), kGraphics);
        s.MenuTheme = 1;
        QVERIFY(LoadBackground(f.Modules(), s, GeometryFor(1, true), true, background, n.Fn()));
        QCOMPARE(background.size(), QSize(760, 500));
    }

    void DialogDesignsNeedTheGraphicsModule() {
        Folders f;
        TSettings s;
        s.MenuTheme = 1;
        Notices n;
        // Without the graphics module, choosing design 4 fails with one notice. The choice drops
        // back to 1 and the menu theme to 0.
        QVERIFY(!ChooseDialogDesign(f.Modules(), s, 4, n.Fn()));
        QCOMPARE(n.shown, QStringList{"Can`t find the file JexCGraph1.dll"});
        QCOMPARE(DialogDesignChoice(s), 1);
        QCOMPARE(s.MenuTheme, 0);
        // The plain design still loads, with a 610x64 heading for a 610 wide dialog.
        QCOMPARE(LoadDialogDesign(f.Modules(), s, "Opt", "Opt", 610, QSize(610, 116)).heading.size(),
                 QSize(610, 64));

        f.Put(f.Game(), kGraphics);
        // With the module present, each of the four choices is accepted and reported back by
        // DialogDesignChoice. The loop leaves choice 4 in force.
        for (int choice = 1; choice <= 4; ++choice) {
            QVERIFY(ChooseDialogDesign(f.Modules(), s, choice, n.Fn()));
            QCOMPARE(DialogDesignChoice(s), choice);
        }
        s.Language = 1;
        const DialogDesignPictures themed =
            LoadDialogDesign(f.Modules(), s, "Count", "Count", 610, QSize(610, 116));
        QCOMPARE(themed.choice, 4);
        QVERIFY(!themed.background.isNull() && !themed.overlay.isNull());
        // The themed icon strip holds 60 frames of 48x48 side by side, which gives 2880x48.
        QCOMPARE(themed.iconStrip.size(), QSize(60 * 48, 48));
        // Style 1 with the theme off gives a heading 48 high. Style 3, the ribbon, fills the whole
        // requested 590x116 and adds an overlay.
        s.DialogStyle = 1;
        s.DialogTheme = false;
        QCOMPARE(
            LoadDialogDesign(f.Modules(), s, "History", "History", 610, QSize(610, 116)).heading.height(),
            48);
        s.DialogStyle = 3;
        const DialogDesignPictures ribbon =
            LoadDialogDesign(f.Modules(), s, "Opt", "Opt", 590, QSize(590, 116));
        QCOMPARE(ribbon.heading.size(), QSize(590, 116));
        QVERIFY(!ribbon.headingOverlay.isNull());
    }

    void AnimatedIconShowsFrameKOverTheBackground() {
        QImage background(200, 100, QImage::Format_ARGB32_Premultiplied);
        background.fill(Qt::white);
        // A three-frame strip: frame k (counted from 0 here) has a 20x20 square at x k*48+10. The
        // rest of the strip is transparent.
        QImage strip(3 * 48, 48, QImage::Format_ARGB32_Premultiplied);
        strip.fill(Qt::transparent);
        const QColor colours[3] = {Qt::red, Qt::green, Qt::blue};
        QPainter p(&strip);
        for (int k = 0; k < 3; ++k) p.fillRect(k * 48 + 10, 10, 20, 20, colours[k]);
        p.end();
        // IconFrame counts frames from 1. Pixel (15,15) of the result lies inside frame k's
        // square, and pixel (2,2) lies in the transparent margin where the white background shows
        // through.
        for (int k = 1; k <= 3; ++k) {
            const QImage frame = IconFrame(background, strip, QPoint(35, 22), k);
            QCOMPARE(frame.pixelColor(15, 15), colours[k - 1]);
            QCOMPARE(frame.pixelColor(2, 2), QColor(Qt::white));
        }
        // IconAnimationOf gives the frame count and the position of the icon for a dialog name.
        QCOMPARE(IconAnimationOf("Opt").frames, 10);
        QCOMPARE(IconAnimationOf("Opt").at, QPoint(35, 22));
        QCOMPARE(IconAnimationOf("Count").frames, 60);
        QCOMPARE(IconAnimationOf("Acc1").at, QPoint(697, 24));

        QWidget dialog;
        DialogDesignPictures d;
        d.choice = 4;
        d.background = background;
        d.iconStrip = strip;
        // With 3 frames the icon starts on frame 1, reaches 3 after two steps and wraps back to 1
        // on the next.
        AnimatedDialogIcon icon(&dialog, d, {"Opt", "GIcon48Opt", {35, 22}, 3, 60});
        QCOMPARE(icon.Frame(), 1);
        icon.Advance();
        icon.Advance();
        QCOMPARE(icon.Frame(), 3);
        icon.Advance();
        QCOMPARE(icon.Frame(), 1);
    }

    void DownloadWritesTheFileOneFolderUpAndPlaysItsSound() {
        Folders f;
        FileServer server;
        // The server answers only the graphics module's path, with the bytes the build produced.
        server.files["/downloads/viruz/cards/JexCGraph1.dll"] = Built(kGraphics);
        QStringList sounds;
        auto record = [&sounds](const QString& s) { sounds << s; };
        // The download button is enabled while the module is found nowhere near the game.
        QVERIFY(DownloadButtonEnabled(f.Modules(), 9));
        qint64 lastReceived = -1;
        const DownloadResult ok = DownloadModule(9, server.Location(), f.Game(), record, 15000,
                                                 [&](qint64 received, qint64) { lastReceived = received; });
        QVERIFY2(ok.ok, qPrintable(ok.message));
        // The last progress report equals the full size of the module.
        QCOMPARE(lastReceived, qint64(Built(kGraphics).size()));
        // Success plays one sound, sends a single request and writes the file into the parent
        // folder. After that the button is disabled and the module opens.
        QCOMPARE(sounds, QStringList{"WToMenK"});
        QCOMPARE(server.requested, QStringList{"/downloads/viruz/cards/JexCGraph1.dll"});
        QVERIFY(QFile::exists(f.Parent() + "/JexCGraph1.dll"));
        QVERIFY(!DownloadButtonEnabled(f.Modules(), 9));
        QVERIFY(OpenModule(f.Modules(), kGraphics).IsOpen());
    }

    void FailedDownloadsKeepTheOldStateAndPlayTheFailureSound() {
        Folders f;
        FileServer server;
        // An error page in place of a module, a missing file, and nobody listening.
        server.files["/downloads/viruz/cards/JexCards06B.dll"] = "<html>maintenance</html>";
        // A previous file already sits in the parent folder. After the rejected download it must
        // still hold "old", so a bad body never replaces the existing file.
        QFile old(f.Parent() + "/JexCards06B.dll");
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        QStringList sounds;
        auto record = [&sounds](const QString& s) { sounds << s; };
        QVERIFY(!DownloadModule(2, server.Location(), f.Game(), record).ok);
        QFile kept(f.Parent() + "/JexCards06B.dll");
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("old"));
        // Module 1's path is not served, so the server answers 404 and no file is left behind. The
        // download button stays enabled.
        QVERIFY(!DownloadModule(1, server.Location(), f.Game(), record).ok);
        QVERIFY(!QFile::exists(f.Parent() + "/JexCards06A.dll"));
        QVERIFY(DownloadButtonEnabled(f.Modules(), 1));
        // Listening and then closing yields a loopback port that nobody answers on.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        const QString nobody = QString("http://127.0.0.1:%1").arg(closed.serverPort());
        closed.close();
        QVERIFY(!DownloadModule(8, nobody, f.Game(), record).ok);
        // A location that cannot be parsed fails too, like the unreachable port.
        QVERIFY(!DownloadModule(8, "not a location", f.Game(), record).ok);
        // Each of the four failures plays the failure sound once. Afterwards no file matching
        // *.check remains in the parent folder.
        QCOMPARE(sounds, QStringList({"WWrongs", "WWrongs", "WWrongs", "WWrongs"}));
        QVERIFY(QDir(f.Parent()).entryList({"*.check"}, QDir::Files).isEmpty());
    }
};

QTEST_MAIN(CompanionModulesTest)
#include "CompanionModulesTest.moc"
