// The window on a screen of device pixel ratio 2 (QT_SCALE_FACTOR=2): cards
// with twice the pixels and edges as sharp as at ratio 1, and every window
// size laid out in the same logical pixels without overlaps.

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <vector>

#include "support/QuickGameFolder.h"
#include "ui/MainWindow.h"

using namespace quor;

namespace {

int Luma(QRgb c) {
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// The mean number of in-between pixels where a row or column passes from a
// light pixel to a dark one or back: about one on a sharp edge at any density,
// two or more on an edge enlarged from fewer pixels, smoothly or blockily.
double MeanEdgeWidth(const QImage& image) {
    const QImage img = image.convertToFormat(QImage::Format_RGB32);
    long edges = 0, between = 0;
    const auto scan = [&](int length, const auto& at) {
        int last = -1, lastClass = 0;
        for (int i = 0; i < length; ++i) {
            const int y = Luma(at(i));
            const int cls = y >= 225 ? 1 : y <= 60 ? -1 : 0;
            if (cls == 0) continue;
            if (last >= 0 && cls != lastClass && i - last - 1 <= 6) {
                ++edges;
                between += i - last - 1;
            }
            last = i;
            lastClass = cls;
        }
    };
    for (int y = 0; y < img.height(); ++y) scan(img.width(), [&](int x) { return img.pixel(x, y); });
    for (int x = 0; x < img.width(); ++x) scan(img.height(), [&](int y) { return img.pixel(x, y); });
    return edges ? double(between) / edges : 99.0;
}

QRect Scaled(const QRect& r, int k) {
    return QRect(r.topLeft() * k, r.size() * k);
}

} // namespace

class HiDpiTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

    void WriteFolder(int windowMode) {
        std::filesystem::remove_all(folder_);
        QVERIFY(testing::WriteQuickGameFolder(folder_,
                                              [windowMode](TSettings& s) { s.WindowMode = windowMode; }));
    }

  private slots:
    void initTestCase() {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        QVERIFY(qApp->primaryScreen()->size().width() >= 1520);
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-hidpi-test-" + std::to_string(QCoreApplication::applicationPid()));
    }
    void cleanupTestCase() { std::filesystem::remove_all(folder_); }

    void cardFacesHaveTwiceThePixelsAndSharpEdges_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("small window, small cards") << 1;
        QTest::newRow("medium window 1, resampled cards") << 3;
        QTest::newRow("large window, large cards") << 5;
    }
    void cardFacesHaveTwiceThePixelsAndSharpEdges() {
        QFETCH(int, mode);
        WriteFolder(mode);
        TForm1 window(folder_, 20261213);
        window.show();
        window.LeaveTitle();
        window.StartSeries(6, "Kay", "");
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QRect hand = window.Scene().HandArea(4);

        const QImage dense = window.grab().toImage();
        QCOMPARE(dense.devicePixelRatio(), 2.0);
        QCOMPARE(dense.size(), window.size() * 2);
        const QImage plain = window.RenderAt(1.0);
        QCOMPARE(plain.size(), window.size());

        const QImage faces1 = plain.copy(hand);
        const QImage faces2 = dense.copy(Scaled(hand, 2));
        QCOMPARE(faces2.size(), faces1.size() * 2);
        const double width1 = MeanEdgeWidth(faces1), width2 = MeanEdgeWidth(faces2);
        qInfo("mode %d: mean edge width %.2f px at ratio 1, %.2f px at ratio 2", mode, width1, width2);
        // An enlarged picture doubles every edge; a sharp one keeps it near a pixel.
        QVERIFY2(width2 < width1 * 1.4 + 0.15,
                 qPrintable(QString("edges %1 px wide at ratio 2 against %2 at 1").arg(width2).arg(width1)));
        // The same layout: the dense picture shows the cards where the plain one does.
        const QImage down = faces2.scaled(faces1.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_RGB32);
        const QImage ref = faces1.convertToFormat(QImage::Format_RGB32);
        long differing = 0;
        for (int y = 0; y < ref.height(); ++y)
            for (int x = 0; x < ref.width(); ++x)
                if (std::abs(Luma(ref.pixel(x, y)) - Luma(down.pixel(x, y))) > 96) ++differing;
        QVERIFY2(differing < ref.width() * ref.height() / 50, qPrintable(QString::number(differing)));
    }

    void everyWindowSizeKeepsItsLayoutWithoutOverlaps() {
        struct Size {
            int mode;
            QSize client; // empty: full screen
        };
        const Size sizes[] = {{1, {760, 500}}, {3, {990, 650}}, {4, {1290, 850}}, {5, {1520, 1000}}, {2, {}}};
        for (const Size& size : sizes) {
            WriteFolder(size.mode);
            TForm1 window(folder_, 7);
            window.show();
            window.LeaveTitle();
            window.StartSeries(6, "Kay", "");
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            QTest::qWait(20);
            const QString where = QString("window size %1").arg(size.mode);
            if (size.client.isValid())
                QCOMPARE(window.size(), size.client);
            else // full screen fills the screen's free area, in logical pixels
                QCOMPARE(window.frameGeometry().size(), window.screen()->availableGeometry().size());
            const TableScene& scene = window.Scene();
            struct Part {
                QString name;
                QRect rect;
            };
            std::vector<Part> parts;
            for (int place = 1; place <= 4; ++place) {
                parts.push_back({QString("hand %1").arg(place), scene.HandArea(place)});
                parts.push_back({QString("plate %1").arg(place), scene.PlateArea(place)});
            }
            parts.push_back({"tablet 1", scene.TabletArea(1)});
            parts.push_back({"tablet 2", scene.TabletArea(2)});
            parts.push_back({"centre", scene.CentreArea()});
            parts.push_back({"deal panel", scene.DealPanelArea()});
            parts.push_back({"button 7", window.TableButton7()->geometry()});
            parts.push_back({"button 8", window.TableButton8()->geometry()});
            for (std::size_t i = 0; i < parts.size(); ++i) {
                QVERIFY2(window.rect().contains(parts[i].rect),
                         qPrintable(where + ": " + parts[i].name + " leaves the window"));
                for (std::size_t j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i].rect.intersects(parts[j].rect),
                             qPrintable(where + ": " + parts[i].name + " overlaps " + parts[j].name));
            }
            // The buttons are drawn with every device pixel and their captions fit.
            QPushButton* button = window.TableButton7();
            const QImage face = button->grab().toImage();
            QCOMPARE(face.size(), button->size() * 2);
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= button->width(),
                     qPrintable(where + ": " + button->text()));
        }
    }
};

int main(int argc, char** argv) {
    // A dense screen, whatever the caller's environment says: ratio 2 on a
    // 3840 x 2400 offscreen screen (1920 x 1200 logical), large enough for
    // every window size and for a full screen of its own.
    qputenv("QT_SCALE_FACTOR", "2");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    QTemporaryDir dir;
    if (platform.isEmpty() || platform == "offscreen") {
        QFile config(dir.filePath("screens.json"));
        if (!config.open(QIODevice::WriteOnly) ||
            config.write(R"({"screens": [{"name": "Dense", "x": 0, "y": 0, "width": 3840, "height": 2400,)"
                         R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") < 0)
            return 1;
        config.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
    HiDpiTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "HiDpiTest.moc"
