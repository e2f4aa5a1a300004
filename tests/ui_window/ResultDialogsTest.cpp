// The end-of-game and top-ten dialogs, offscreen.

#include <QCoreApplication>
#include <QMovie>
#include <QTest>
#include <filesystem>

#include "storage/InitialFiles.h"
#include "storage/RosterFile.h"
#include "ui/dialogs/EndGameDialog.h"
#include "ui/dialogs/TopTenDialog.h"

using namespace quor;

namespace {

// Builds the context every dialog test needs: MenuAnimation comes from animation. Only when sounds
// is given does playSound get set, to a function that appends each played name to it; otherwise
// playSound stays unset.
DialogContext Context(std::vector<std::string>* sounds = nullptr, bool animation = false) {
    DialogContext c;
    c.settings.MenuAnimation = animation;
    if (sounds) c.playSound = [sounds](std::string_view name) { sounds->emplace_back(name); };
    return c;
}

// Any pixel of exactly this colour in the rows y0..y1 of the picture.
bool HasColour(const QImage& image, int y0, int y1, QRgb colour) {
    // Compares only the RGB part (mask 0xFFFFFF), so alpha is ignored. Rows past the image's
    // height are skipped, so a band lying wholly below the picture yields false.
    for (int y = y0; y <= y1 && y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) return true;
    return false;
}

} // namespace

class ResultDialogsTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row holds place, award (-1 marks a failed booking), accountMode (1, 2 or 3) and the
    // network flag, then the plan expected for them.
    void endGamePlans_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<int>("award");
        QTest::addColumn<int>("accountMode");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QString>("sound");
        QTest::addColumn<QString>("animation");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("remark");
        QTest::addColumn<int>("titleY");
        QTest::addColumn<QString>("awardLine");
        QTest::addColumn<QString>("emblem");

        // A club game (mode 1) at place 1 gets the best sound and animation, the GClubF emblem and
        // the master remark.
        QTest::newRow("club, place 1") << 1 << 0 << 1 << false << "WFiBest"
                                       << "GEndBest"
                                       << "CONGRATULATIONS!!!"
                                       << "Result: 1234"
                                       << "You become a Master of the Order!" << 100 << ""
                                       << "GClubF";
        QTest::newRow("club, place 5") << 5 << 0 << 1 << false << "WFiGood"
                                       << "GEndGood"
                                       << "CONGRATULATIONS!!!"
                                       << "Result: 1234"
                                       << "You have hitted in top ten players!" << 100 << ""
                                       << "GClubF";
        QTest::newRow("club, no place") << 0 << 0 << 1 << false << "WFiBads"
                                        << "GEndBads"
                                        << "Our regrets..."
                                        << "Result: 1234"
                                        << "You have not hitted in ten best players..." << 100 << ""
                                        << "GClubF";
        // Mode 2 expects no remark. The row's empty string passes when the plan has three lines or
        // an empty fourth.
        QTest::newRow("signed in, place 1") << 1 << 0 << 2 << false << "WFiBest"
                                            << "GEndBest"
                                            << "CONGRATULATIONS!!!"
                                            << "Result: 1234"
                                            << "" << 100 << ""
                                            << "GClubF";
        // The same result at a network table gets emblem GClubG and a different remark.
        QTest::newRow("network table, place 1") << 1 << 0 << 1 << true << "WFiBest"
                                                << "GEndBest"
                                                << "CONGRATULATIONS!!!"
                                                << "Result: 1234"
                                                << "You become a Bachelor of the Order!" << 100 << ""
                                                << "GClubG";
        // In mode 3 a place beyond ten appears in the result line, "Result: 1234 ; Place: 15", and
        // the emblem is GClubB.
        QTest::newRow("world place 15") << 15 << 0 << 3 << false << "WFiBads"
                                        << "GEndBads"
                                        << "Our regrets..."
                                        << "Result: 1234 ; Place: 15"
                                        << "You have not hitted in ten best players..." << 100 << ""
                                        << "GClubB";
        QTest::newRow("world place 3, booking failed") << 3 << -1 << 3 << false << "WFiGood"
                                                       << "GEndGood"
                                                       << "CONGRATULATIONS!!!"
                                                       << "Result: 1234"
                                                       << "You have hitted in top ten players!" << 100 << ""
                                                       << "GClubB";
        // An award moves the title up from y 100 to 80 and adds an award line.
        QTest::newRow("world place 1 with its award")
            << 1 << 25 << 3 << false << "WFiBest"
            << "GEndBest"
            << "CONGRATULATIONS!!!"
            << "Result: 1234"
            << "You become the Vice-President of the order!" << 80 << "You get 25 Jexs!!!"
            << "GClubB";
    }

    void endGamePlans() {
        QFETCH(int, place);
        QFETCH(int, award);
        QFETCH(int, accountMode);
        QFETCH(bool, network);
        const EndGamePlan plan =
            PlanEndGame(EndGameResult{place, 1234, award, accountMode, network}, Context());
        QTEST(plan.sound, "sound");
        QTEST(plan.animation, "animation");
        QTEST(plan.emblem, "emblem");
        QVERIFY(plan.lines.size() >= 3);
        QTEST(plan.lines[0].text, "title");
        QTEST(plan.lines[0].y, "titleY");
        QCOMPARE(plan.lines[0].height, 32);
        QTEST(plan.lines[2].text, "result");
        QFETCH(QString, remark);
        // A fourth line, when present, holds the remark.
        QCOMPARE(plan.lines.size() == 4 ? plan.lines[3].text : QString(), remark);
        QFETCH(QString, awardLine);
        QCOMPARE(plan.awardLine ? plan.awardLine->text : QString(), awardLine);
        // A medal shows only for places 1 to 10, so place 15 and place 0 expect 0.
        QCOMPARE(plan.medalPlace, place >= 1 && place <= 10 ? place : 0);
        // Only the losing animation GEndBads loops.
        QCOMPARE(plan.loops, plan.animation == "GEndBads");
        // The account icon appears only in mode 3.
        QCOMPARE(plan.accountIcon, accountMode == 3);
    }

    void endGameDialogPlaysItsSoundsAndRestsOnItsLastPicture() {
        std::vector<std::string> sounds;
        TFormEndGame dialog(nullptr, Context(&sounds), EndGameResult{1, 2480, 0, 1, false});
        // The opening sound plays first, then the result sound for place 1.
        QCOMPARE(sounds, (std::vector<std::string>{"WOpenFo", "WFiBest"}));
        // Without the animation setting the cup stands on its last picture.
        QCOMPARE(dialog.ResultAnimation()->currentFrameNumber(), 25);
        QCOMPARE(dialog.windowTitle(), QString("The completion of game"));
        // The title in purple near the top, the result in green, the medal below.
        const QImage& picture = dialog.TextPicture();
        // The title's band: titleY 100 plus height 32 covers rows 100 to 132, which lies inside
        // 100 to 140.
        QVERIFY(HasColour(picture, 100, 140, 0x800080));
        QVERIFY(HasColour(picture, 250, 285, 0x008000));
        // Navy must not appear in the title band.
        QVERIFY(!HasColour(picture, 100, 140, 0x000080));
        // Escape leaves it open; "Ok" closes it.
        dialog.show();
        // Escape is ignored, and the check right after proves the dialog stayed shown.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QTest::keyClick(&dialog, Qt::Key_Return);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void endGameAnimationPlaysOnceWhenAnimated() {
        TFormEndGame dialog(nullptr, Context(nullptr, true), EndGameResult{4, 300, 0, 1, false});
        QMovie* movie = dialog.ResultAnimation();
        // Allows up to 15 s for the animation to run through and pause. It rests on frame 24,
        // while the unanimated dialog above shows frame 25.
        QTRY_COMPARE_WITH_TIMEOUT(movie->state(), QMovie::Paused, 15000);
        QCOMPARE(movie->currentFrameNumber(), 24);
    }

    void anAwardIsDrawnOverTheCoins() {
        // Mode 3 with award 25 at place 1 matches the plan row above that expects "You get 25
        // Jexs!!!".
        TFormEndGame dialog(nullptr, Context(), EndGameResult{1, 5000, 25, 3, false});
        const QImage& picture = dialog.TextPicture();
        QVERIFY(HasColour(picture, 360, 385, 0xFF0000)); // "You get 25 Jexs!!!"
        QVERIFY(HasColour(picture, 410, 460, 0xFFFF00)); // the number
    }

    // Uses its own per-process folder. It is cleared first because a failed check returns before
    // the removal at the end.
    void topTenOfAnUntouchedRoster() {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("quor-topten-test-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder);
        QVERIFY(WriteInitialFiles(folder).failed.empty());
        DialogContext context = Context();
        context.gameFolder = folder;
        const std::optional<Lines> lines = ReadRoster(folder / kLocalRosterName);
        QVERIFY(lines);
        // A freshly written roster yields exactly ten rows.
        const std::vector<TopTenRow> rows = TopTenRows(*lines);
        QCOMPARE(rows.size(), std::size_t(10));
        TFormTopTen dialog(nullptr, context, rows);
        const QImage& picture = dialog.TextPicture();
        // Rows 1..3 in red, 4..10 in navy, the heading in dark red.
        QVERIFY(HasColour(picture, 85, 110, 0x800000));
        // Rows start at y 150 and take 33 pixels each. Rows 1 to 3 lie in 150 to 244 (150 + 99 -
        // 5, where the 5 leaves a gap before row 4), and rows 4 to 10 lie in 249 to 480.
        QVERIFY(HasColour(picture, 150, 150 + 33 * 3 - 5, 0xFF0000));
        QVERIFY(!HasColour(picture, 150, 150 + 33 * 3 - 5, 0x000080));
        QVERIFY(HasColour(picture, 150 + 33 * 3, 150 + 33 * 10, 0x000080));
        QVERIFY(!HasColour(picture, 150 + 33 * 3, 150 + 33 * 10, 0xFF0000));
        // Escape closes it.
        dialog.show();
        // Unlike the end-of-game dialog, this one closes on Escape.
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(!dialog.isVisible());
        std::filesystem::remove_all(folder);
    }
};

QTEST_MAIN(ResultDialogsTest)
#include "ResultDialogsTest.moc"
