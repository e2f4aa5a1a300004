// Where the table's parts sit at each window size.

#include <QPainter>
#include <QTest>

#include "core/TableView.h"

#include "ui/Geometry.h"
#include "ui/table/CardPainter.h"
#include "ui/table/TableScene.h"

using namespace quor;

// Builds a fresh painter and scene per case and checks layout rectangles and the drawn score, so
// nothing is shared between test slots.
class TableLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void partsAtEveryWindowSize() {
        // One expected layout per window-size mode: the rectangles of hand 1, hand 4, plate 2,
        // tablet 1, the centre and the deal panel, plus trick spot 3.
        struct Case {
            int mode;
            QRect hand1, hand4, plate2, tablet1, centre, panel;
            QPoint spot3;
        };
        // Full screen (2) on a 1024 x 768 client: ScaleX 1.347, ScaleY 1.536, Scale 1.347.
        const Case cases[] = {
            {1,
             {10, 178, 230, 96},
             {215, 395, 330, 96},
             {299, 108, 160, 20},
             {48, 80, 155, 95},
             {269, 150, 222, 200},
             {570, 10, 120, 150},
             {417, 202}},
            {3,
             {13, 231, 299, 125},
             {280, 514, 429, 125},
             {389, 140, 208, 26},
             {62, 104, 202, 124},
             {350, 195, 289, 260},
             {741, 13, 156, 195},
             {542, 263}},
            {5,
             {20, 356, 460, 198},
             {430, 790, 660, 198},
             {598, 216, 320, 40},
             {96, 160, 310, 190},
             {538, 300, 444, 400},
             {1140, 20, 240, 300},
             {834, 404}},
        };
        // Each case gets its own CardPainter and scene, so no geometry from the previous mode
        // carries into the next.
        for (const Case& c : cases) {
            CardPainter cards;
            cards.SetGeometry(GeometryFor(c.mode, true));
            // The loader returns an empty QImage for every pair of names it is asked for.
            TableScene scene(cards, [](const QString&, const QString&) { return QImage(); });
            QCOMPARE(scene.HandArea(1), c.hand1);
            QCOMPARE(scene.HandArea(4), c.hand4);
            QCOMPARE(scene.PlateArea(2), c.plate2);
            QCOMPARE(scene.TabletArea(1), c.tablet1);
            QCOMPARE(scene.CentreArea(), c.centre);
            QCOMPARE(scene.DealPanelArea(), c.panel);
            QCOMPARE(scene.TrickSpot(3), c.spot3);
        }
        // Full screen keeps each part's aspect and centre: the extra width is shared out.
        CardPainter cards;
        // Mode 2 is given an explicit 1024 x 768 client, unlike the cases above.
        const Geometry full = GeometryFor(2, true, 1024, 768);
        cards.SetGeometry(full);
        TableScene scene(cards, [](const QString&, const QString&) { return QImage(); });
        // The width is mode 1's hand width of 230 scaled by MapLen, not stretched by the wider
        // ScaleX.
        QCOMPARE(scene.HandArea(1).width(), full.MapLen(230));
        QCOMPARE(scene.HandArea(1).left(), full.MapX(10, 230));
        QCOMPARE(scene.HandArea(1).height(), 129); // Scale 1.347: the medium cards, round(96 x Scale)
        // right() and bottom() are the last pixel inside the rectangle, so these bounds keep the
        // hands within the client.
        QVERIFY(scene.HandArea(3).right() < 1024);
        QVERIFY(scene.HandArea(4).bottom() < 768);
    }

    // A long signed score is written whole: its ink never runs into the edges
    // of its box, where the box would cut it; a short one keeps the full size.
    void longScoresFitTheirTablet() {
        for (int mode : {1, 3, 4, 5}) {
            // Four long signed scores against the short 5, which must not be shrunk.
            for (int score : {3070, -3070, 12340, -12340, 5}) {
                CardPainter cards;
                cards.SetGeometry(GeometryFor(mode, true));
                TableScene scene(cards, [](const QString&, const QString&) { return QImage(); });
                scene.SetTablet(1, score, kTabletClear, kTabletClear, true);
                const Geometry& geo = cards.CurrentGeometry();
                // The image is the client's size so every ScoreBox pixel is in range; the white
                // fill makes only drawn ink match the red test below.
                QImage image(geo.ClientW, geo.ClientH, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter p(&image);
                TGameState g;
                SceneTexts texts;
                texts.TableFont = "DejaVu Sans";
                scene.PaintTablet(p, g, 1, texts);
                p.end();
                const QRect box = scene.ScoreBox(1);
                // Both bounds start crossed, so if no ink pixel is found right stays below left
                // and the "not drawn" check fails.
                int left = box.right() + 1, right = box.left() - 1;
                for (int y = box.top(); y <= box.bottom(); ++y)
                    for (int x = box.left(); x <= box.right(); ++x)
                        if (QColor(image.pixel(x, y)).red() > 200 &&
                            QColor(image.pixel(x, y)).green() < 100) {
                            left = std::min(left, x);
                            right = std::max(right, x);
                        }
                const QString what = QString("score %1 in window size %2").arg(score).arg(mode);
                QVERIFY2(right >= left, qPrintable(what + " is not drawn"));
                // Strict bounds: the ink must leave the box's outermost columns on both sides
                // untouched.
                QVERIFY2(left > box.left() && right < box.right(), qPrintable(what + " is cut"));
                QFont full(texts.TableFont);
                full.setBold(true);
                full.setPixelSize(geo.MapLen(24));
                // Positive scores gain a "+", so 3070 is measured as "+3070", while -3070 keeps
                // its own minus.
                const QString text = (score > 0 ? "+" : "") + QString::number(score);
                const QFont fitted = FontToFit(full, text, box.width(), geo.MapLen(10));
                QVERIFY(QFontMetrics(fitted).horizontalAdvance(text) <= box.width());
                // "+5" already fits, so FontToFit must return the full MapLen(24) size unchanged.
                if (score == 5) QCOMPARE(fitted.pixelSize(), full.pixelSize());
            }
        }
    }
};

// Generates main, which runs each private slot as a test.
QTEST_MAIN(TableLayoutTest)
#include "TableLayoutTest.moc"
