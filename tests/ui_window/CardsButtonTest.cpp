// The card-style button: its colour schemes and the pixels it paints.

#include <QPainter>
#include <QTest>
#include <cmath>

#include "res/OwnPictures.h"
#include "ui/widgets/CardsButton.h"
#include "ui/widgets/CardsButtonGradient.h"

using namespace quor;

namespace {

// This ground colour is not made by any scheme, so a pixel the button left untouched can be told
// apart from the ones it painted.
const QRgb kGround = qRgb(0x12, 0x34, 0x56);

QImage Ground(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(kGround);
    return image;
}

// Paints straight through DrawButton onto a fresh ground image, with no widget shown. The state
// argument carries the StateSelected and StateFocus flags.
QImage Paint(TJexCardsButton& button, int w, int h, int state = 0) {
    QImage image = Ground(w, h);
    QPainter p(&image);
    button.DrawButton(p, QRect(0, 0, w, h), state);
    return image;
}

// Converting to ARGB32 keeps the alpha, so pixel() reports transparency and mixes like the
// button's own drawing.
QImage Piece(const QString& name) {
    return OwnPicture("png", name).convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class CardsButtonTest : public QObject {
    Q_OBJECT

  private slots:
    // Each row gives the expected results for the pink input and the dark red input. Red leaves
    // both unchanged, and most other schemes only swap channels.
    void recolourBySchemes_data() {
        QTest::addColumn<int>("scheme");
        QTest::addColumn<uint>("pink");
        QTest::addColumn<uint>("red");
        // Input colours #E8ADAD (232, 173, 173) and #800000.
        QTest::newRow("red") << int(DRed) << uint(qRgb(232, 173, 173)) << uint(qRgb(128, 0, 0));
        QTest::newRow("green") << int(DGreen) << uint(qRgb(173, 232, 173)) << uint(qRgb(0, 128, 0));
        QTest::newRow("blue") << int(DBlue) << uint(qRgb(173, 232, 232)) << uint(qRgb(0, 128, 128));
        QTest::newRow("navy") << int(DNavy) << uint(qRgb(173, 173, 232)) << uint(qRgb(0, 0, 128));
        QTest::newRow("yellow") << int(DYellow) << uint(qRgb(232, 232, 173)) << uint(qRgb(128, 128, 0));
        QTest::newRow("violet") << int(DViolet) << uint(qRgb(232, 173, 232)) << uint(qRgb(128, 0, 128));
        // B' = round(0.7 x 173) = 121, G' = 121 + round(0.4 x 111) = 165; the red: G' = round(51.2).
        QTest::newRow("orange") << int(DOrang) << uint(qRgb(232, 165, 121)) << uint(qRgb(128, 51, 0));
        QTest::newRow("cards") << int(DCards) << uint(qRgb(162, 0, 232)) << uint(qRgb(90, 0, 128));
    }
    void recolourBySchemes() {
        QFETCH(int, scheme);
        QFETCH(uint, pink);
        QFETCH(uint, red);
        const auto s = TColorSB(scheme);
        // At 0 per cent lightening only the scheme applies. At 100 per cent every scheme yields
        // white.
        QCOMPARE(Recolour(qRgb(232, 173, 173), s, 0), QRgb(pink));
        QCOMPARE(Recolour(qRgb(128, 0, 0), s, 0), QRgb(red));
        // Full lightening is white in every scheme, and the alpha is kept.
        QCOMPARE(Recolour(qRgba(232, 173, 173, 77), s, 100), qRgba(255, 255, 255, 77));
    }

    void recolourRoundsAndNewPieces() {
        // Orange leaves colours alone that are not reddish.
        QCOMPARE(Recolour(qRgb(10, 200, 30), DOrang, 0), qRgb(10, 200, 30));
        // 50 per cent: 127.5 -> 128, 128, 128.5 -> 128 (ties to even).
        QCOMPARE(Recolour(qRgb(0, 1, 2), DRed, 50), qRgb(128, 128, 128));
        // Lightening by k moves each channel k per cent of the way to 255: 3 + 0.5 x 252 = 129.
        QCOMPARE(Recolour(qRgb(3, 3, 3), DRed, 50), qRgb(129, 129, 129));
        // The card scheme on a new piece: only colours near pure red change.
        QCOMPARE(Recolour(qRgb(255, 0, 0), DCards, 0, true), qRgb(153, 0, 255));
        // On a new piece the card scheme still recolours mixed colours such as (200, 100, 50). It
        // leaves white and dark grey alone.
        QCOMPARE(Recolour(qRgb(200, 100, 50), DCards, 0, true), qRgb(120, 70, 200));
        QCOMPARE(Recolour(qRgb(255, 255, 255), DCards, 0, true), qRgb(255, 255, 255));
        // Even with 60 per cent lightening, the card scheme leaves a non-reddish colour on a new
        // piece unchanged.
        QCOMPARE(Recolour(qRgb(40, 40, 40), DCards, 60, true), qRgb(40, 40, 40));
        // Other schemes on a new piece still lighten: 0 + 0.6 x 255 = 153.
        QCOMPARE(Recolour(qRgb(255, 0, 0), DRed, 60, true), qRgb(255, 153, 153));
        // A classic piece takes the card scheme everywhere.
        QCOMPARE(Recolour(qRgb(255, 255, 255), DCards, 0), qRgb(178, 0, 255));
    }

    void piecesAreRgbaAtTheirSizes() {
        // Both piece sets come in three band heights, with cap widths 8, 13 and 17. The "2" middle
        // piece is always 2 pixels wide, and names look like "R29_L".
        const struct { int band, cap; } bands[] = {{29, 8}, {44, 13}, {59, 17}};
        for (const char* set : {"R", "Q"})
            for (const auto& b : bands)
                for (const char* part : {"L", "2", "R"}) {
                    const QString name = QString("%1%2_%3").arg(set).arg(b.band).arg(part);
                    const QImage piece = OwnPicture("png", name);
                    QVERIFY2(!piece.isNull(), qPrintable(name));
                    QVERIFY2(piece.hasAlphaChannel(), qPrintable(name));
                    QCOMPARE(piece.size(), QSize(QString(part) == "2" ? 2 : b.cap, b.band));
                }
        // The rounded ends leave their outer corners transparent.
        QCOMPARE(qAlpha(Piece("R29_L").pixel(0, 0)), 0);
        QCOMPARE(qAlpha(Piece("Q59_R").pixel(16, 58)), 0);
    }

    // At height 30 the 29-row gradient fills the middle columns. These run from x = 8, after the
    // 8-pixel left cap, up to w - 10, since the right cap takes w - 9 to w - 2. The bottom row
    // stays ground.
    void height30DrawsTheGradientRows() {
        TJexCardsButton button;
        const int w = 120, h = 30;
        const QImage image = Paint(button, w, h);
        const std::vector<QRgb> rows = CardsButtonGradient(1);
        QCOMPARE(int(rows.size()), 29);
        for (int y = 0; y < 29; ++y)
            for (int x = 8; x < w - 9; ++x) QCOMPARE(image.pixel(x, y), rows[y]);
        for (int x = 0; x < w; ++x) QCOMPARE(image.pixel(x, h - 1), kGround);
        // The right cap ends one column short of the edge.
        for (int y = 0; y < h; ++y) QCOMPARE(image.pixel(w - 1, y), kGround);
    }

    void exactHeightsInOtherSchemesAndLightened() {
        TJexCardsButton button;
        button.SetColorSB(DNavy);
        button.SetKLightSB(30);
        const QImage image = Paint(button, 150, 45);
        // Height 45 uses the 44-row gradient, with the navy scheme at 30 per cent applied to each
        // row.
        const std::vector<QRgb> rows = CardsButtonGradient(2);
        QCOMPARE(int(rows.size()), 44);
        for (int y = 0; y < 44; ++y) QCOMPARE(image.pixel(75, y), Recolour(rows[y], DNavy, 30));

        button.SetKLightSB(100);
        // At 100 per cent the whole face is white with varying opacity. The centre and a point
        // near the left edge are solid white, while the rounded corner at (0, 0) stays ground.
        const QImage white = Paint(button, 150, 60);
        for (int y = 0; y < 59; ++y)
            for (int x = 0; x < 149; ++x) {
                // Every pixel is white laid over the ground with some opacity: the
                // three channels have moved the same share of the way to white.
                const QRgb c = white.pixel(x, y);
                const double r = double(qRed(c) - qRed(kGround)) / (255 - qRed(kGround));
                const double g = double(qGreen(c) - qGreen(kGround)) / (255 - qGreen(kGround));
                const double b = double(qBlue(c) - qBlue(kGround)) / (255 - qBlue(kGround));
                QVERIFY2(std::abs(r - g) < 0.02 && std::abs(g - b) < 0.02,
                         qPrintable(QString::number(c, 16)));
            }
        QCOMPARE(white.pixel(75, 30), qRgb(255, 255, 255));
        QCOMPARE(white.pixel(3, 30), qRgb(255, 255, 255));
        QCOMPARE(white.pixel(0, 0), kGround);
    }

    // Height 40 has no pieces of its own, so the 44 pieces are stretched into 39 rows. Without
    // smoothing the result must match a plain QPainter drawImage of the caps and the middle piece,
    // pixel for pixel.
    void height40StretchesCapsAndMiddle() {
        TJexCardsButton button;
        button.SetSmooth(false);
        const int w = 130, h = 40, q = 12; // round(13 x 40 / 45)
        const QImage image = Paint(button, w, h);
        QImage expected = Ground(w, h);
        {
            QPainter p(&expected);
            p.drawImage(QRect(0, 0, q, h - 1), Piece("R44_L"));
            p.drawImage(QRect(w - q - 1, 0, q, h - 1), Piece("R44_R"));
            p.drawImage(QRect(q, 0, w - 2 * q, h - 1), Piece("R44_2"));
        }
        QCOMPARE(image, expected);

        // Smooth resampling changes the caps only.
        button.SetSmooth(true);
        const QImage smooth = Paint(button, w, h);
        QVERIFY(smooth != image);
        for (int y = 0; y < h; ++y)
            for (int x = q; x < w - q - 1; ++x) QCOMPARE(smooth.pixel(x, y), image.pixel(x, y));
        for (int x = 0; x < w; ++x) QCOMPARE(smooth.pixel(x, h - 1), kGround);
    }

    // With the new look the centre column copies column 0 of the Q29 middle piece, made opaque. In
    // the card scheme that column is recoloured with the new-piece rule.
    void newPiecesAndCardsUseTheMiddlePiece() {
        TJexCardsButton button;
        button.SetNata(true);
        const QImage piece = Piece("Q29_2");
        const QImage image = Paint(button, 100, 30);
        for (int y = 0; y < 29; ++y) QCOMPARE(image.pixel(50, y), piece.pixel(0, y) | 0xFF000000u);
        button.SetColorSB(DCards);
        const QImage cards = Paint(button, 100, 30);
        for (int y = 0; y < 29; ++y)
            QCOMPARE(cards.pixel(50, y), Recolour(piece.pixel(0, y), DCards, 0, true));
    }

    // The selected state shifts the whole drawing one pixel right and one down, leaving the top
    // row as ground. Both the band height 30 and the unlisted height 37 are checked.
    void pressedMovesEverythingOneRightAndDown() {
        TJexCardsButton button("Ok");
        QFont font("DejaVu Sans");
        font.setPixelSize(14);
        button.setFont(font);
        for (int h : {30, 37}) {
            const int w = 110;
            const QImage up = Paint(button, w, h);
            const QImage down = Paint(button, w, h, TJexCardsButton::StateSelected);
            QVERIFY(up != down);
            for (int y = 1; y < h; ++y)
                for (int x = 1; x < w; ++x) QCOMPARE(down.pixel(x, y), up.pixel(x - 1, y - 1));
            for (int x = 0; x < w; ++x) QCOMPARE(down.pixel(x, 0), kGround);
        }
    }

    // Focus draws nothing until the button is the default one. The frame colour is then found at
    // (60, 4), or at (61, 5) when the button is also pressed.
    void focusMarksOnTheDefaultButton() {
        TJexCardsButton button;
        const int state = TJexCardsButton::StateFocus;
        QCOMPARE(Paint(button, 120, 30, state), Paint(button, 120, 30)); // not the default button
        button.setDefault(true);
        const QImage framed = Paint(button, 120, 30, state);
        QCOMPARE(framed.pixel(60, 4), qRgb(0xFF, 0xC8, 0xC8));
        QCOMPARE(Paint(button, 120, 30, state | TJexCardsButton::StateSelected).pixel(61, 5),
                 qRgb(0xFF, 0xC8, 0xC8));
        // With the outline switched off, focus again adds nothing.
        button.SetKontur(false);
        QCOMPARE(Paint(button, 120, 30, state), Paint(button, 120, 30));
        button.SetKontur(true);
        button.SetNata(true);
        button.SetColorSB(DNavy);
        // Dots of 4 pixels at 10 from each end, vertically centred at 13.
        const QImage dotted = Paint(button, 120, 30, state);
        QCOMPARE(dotted.pixel(12, 15), qRgb(0, 0xFF, 0));
        QCOMPARE(dotted.pixel(120 - 10 - 2, 15), qRgb(0, 0xFF, 0));
    }

    // An enter event must set MouseInPos, emit OnMouseEnter once, and, with light font on, paint
    // the caption in the mouse colour. Before the event no pixel has that colour.
    void hoverLightsTheCaption() {
        TJexCardsButton button("WWWW");
        QFont font("DejaVu Sans");
        font.setPixelSize(20);
        font.setBold(true);
        button.setFont(font);
        button.SetFontColour(Qt::white);
        button.SetColorMouse(QColor(0xFF, 0xFF, 0x00));
        button.SetLightFont(true);
        button.resize(120, 30);
        int enters = 0;
        connect(&button, &TJexCardsButton::OnMouseEnter, [&] { ++enters; });
        auto countYellow = [&] {
            const QImage image = Paint(button, 120, 30);
            int n = 0;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < 120; ++x) n += image.pixel(x, y) == qRgb(0xFF, 0xFF, 0x00);
            return n;
        };
        QCOMPARE(countYellow(), 0);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(&button, &enter);
        QCOMPARE(enters, 1);
        QVERIFY(button.MouseInPos());
        QVERIFY(countYellow() > 20);
    }

    void newButtonsSettingReachesEveryButtonOfItsWindowOnly() {
        // The setting is the window's: its buttons, nested ones too, change
        // face; a button of another window and a button made later keep theirs.
        QWidget window, other;
        auto* direct = new TJexCardsButton(&window);
        QWidget* box = new QWidget(&window);
        auto* nested = new TJexCardsButton(box);
        auto* outside = new TJexCardsButton(&other);
        // Only buttons that already exist under the window change. The button made afterwards
        // keeps the old look until the setting is applied again.
        TJexCardsButton::SetNewButtonsUnder(window, true);
        QVERIFY(direct->Nata() && nested->Nata());
        QVERIFY(!outside->Nata());
        TJexCardsButton later(&window);
        QVERIFY(!later.Nata());
        // Switching the setting off reaches the later button too, since by now it is a child of
        // the window.
        TJexCardsButton::SetNewButtonsUnder(window, false);
        QVERIFY(!direct->Nata() && !nested->Nata() && !later.Nata());
    }

    void heightSetting() {
        TJexCardsButton button;
        // A new button starts at 100 x 30. Each height setting resizes only its height.
        QCOMPARE(button.size(), QSize(100, 30));
        button.SetHeightSB(D60);
        QCOMPARE(button.height(), 60);
        button.SetHeightSB(D45);
        QCOMPARE(button.height(), 45);
    }
};

// QTEST_MAIN creates the Qt application and runs every private slot. The .moc include is needed
// for the Q_OBJECT class in this file.
QTEST_MAIN(CardsButtonTest)
#include "CardsButtonTest.moc"
