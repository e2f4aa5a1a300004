// Where the table's parts sit at each window size.

#include <QTest>

#include "ui/Geometry.h"
#include "ui/table/CardPainter.h"
#include "ui/table/TableScene.h"

using namespace quor;

class TableLayoutTest : public QObject {
    Q_OBJECT

  private slots:
    void partsAtEveryWindowSize() {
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
        for (const Case& c : cases) {
            CardPainter cards;
            cards.SetGeometry(GeometryFor(c.mode, true));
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
        const Geometry full = GeometryFor(2, true, 1024, 768);
        cards.SetGeometry(full);
        TableScene scene(cards, [](const QString&, const QString&) { return QImage(); });
        QCOMPARE(scene.HandArea(1).width(), full.MapLen(230));
        QCOMPARE(scene.HandArea(1).left(), full.MapX(10, 230));
        QCOMPARE(scene.HandArea(1).height(), 129); // Scale 1.347: the medium cards, round(96 x Scale)
        QVERIFY(scene.HandArea(3).right() < 1024);
        QVERIFY(scene.HandArea(4).bottom() < 768);
    }
};

QTEST_MAIN(TableLayoutTest)
#include "TableLayoutTest.moc"
