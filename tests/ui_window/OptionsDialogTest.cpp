// The options dialog and the language, offscreen.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "storage/InitialFiles.h"
#include "storage/RosterFile.h"
#include "storage/Settings.h"
#include "support/NoService.h"
#include "ui/MainWindow.h"
#include "ui/MenuLayout.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/OptionsDialog.h"
#include "ui/help/Help.h"
#include "ui/online/PassportDialog.h"
#include "ui/widgets/CardsButton.h"
#include <QAbstractButton>
#include <QLabel>
#include <QTcpServer>

using namespace quor;
using quor::testing::NoServiceUrl;

namespace {

// Looks up the phrase for a row and language index in the built-in table and turns it into a
// QString, so expected texts come from the table instead of literal translations.
QString PhraseIn(RowKey row, int language) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, language));
}

} // namespace

// Drives the real main window offscreen; init gives each test function a fresh game folder of
// initial files, and most tests change options through WithOptionsOpen and then read the window's
// settings and widgets.
class OptionsDialogTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_;

    // Runs `inside` while the window's options dialog is open, then closes it.
    static void WithOptionsOpen(TForm1& window, const std::function<void(TFormOptions&)>& inside) {
        // Set only by the queued callback, so a call to OpenOptions that returns without ever
        // running it fails the check after it.
        bool ran = false;
        // The dialog exists only once OpenOptions has opened it, so the work is queued with a zero
        // timer and runs from the event loop that keeps the dialog up, not before the call.
        QTimer::singleShot(0, [&] {
            TFormOptions* dialog = window.OptionsDialog();
            // A failed QVERIFY inside the lambda returns only from the lambda, which leaves `ran`
            // false for the outer check.
            QVERIFY(dialog != nullptr);
            inside(*dialog);
            ran = true;
            // Ok is what closes the dialog and lets OpenOptions return; the window must then
            // report no open dialog.
            dialog->OkButton()->click();
        });
        window.OpenOptions();
        QVERIFY(ran);
        QVERIFY(window.OptionsDialog() == nullptr);
    }

  private slots:
    // The folder name joins the process id and the current test function, so runs and test
    // functions never share a folder; remove_all clears leftovers before the initial files are
    // written, and an empty `failed` list means every one of them was written.
    void init() {
        folder_ = std::filesystem::temp_directory_path() /
                  ("quor-options-test-" + std::to_string(QCoreApplication::applicationPid()) +
                   QTest::currentTestFunction());
        std::filesystem::remove_all(folder_);
        QVERIFY(WriteInitialFiles(folder_).failed.empty());
    }
    // Runs after every test function, so nothing a test wrote stays in the temporary folder.
    void cleanup() { std::filesystem::remove_all(folder_); }

    // Checks that menu and table designs restyle the window while the dialog is still open; before
    // any change the Exit button has the DRed face.
    void theDesignsChangeTheMenuTheTableAndTheDialogs() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        const auto face = [&](QPushButton* b) { return qobject_cast<TJexCardsButton*>(b)->ColorSB(); };
        QCOMPARE(face(window.MenuButton(MenuControl::Exit)), DRed);
        // Baseline colour of one ground pixel of the plain window; the same pixel must differ once
        // the themed menu is on.
        const QRgb plainGround = window.grab().toImage().pixel(5, 240);
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            // Changes apply at once, so the window is checked inside the callback before Ok, not
            // after it.
            dialog.MenuDesignList()->setCurrentIndex(1);
            dialog.TableDesignList()->setCurrentIndex(1);
            QCOMPARE(window.CurrentSettings().MenuTheme, 1);
            // The themed menu: card-face buttons and the themed ground.
            QCOMPARE(face(window.MenuButton(MenuControl::Exit)), DCards);
            QCOMPARE(face(window.MenuButton(MenuControl::Roster1)), DCards);
            QVERIFY(window.grab().toImage().pixel(5, 240) != plainGround);

            // List index 3 is reported as design 4: the shown design number is one more than the
            // zero-based list row.
            dialog.DialogDesignList()->setCurrentIndex(3);
            QCOMPARE(dialog.DesignShown(), 4);
            // The themed ground reaches the dialog's bottom corner, however wide the dialog grew.
            const QImage sheet = dialog.grab().toImage();
            // The sample sits 3 pixels in from the left and bottom edges; it must not be the
            // palette's window colour, and its colour name is printed if it is.
            const QColor corner = sheet.pixelColor(3, sheet.height() - 3);
            QVERIFY2(corner != dialog.palette().color(QPalette::Window), qPrintable(corner.name()));
        });
        // Buttons 7 and 8 of the table are checked after the dialog closed, so they show the face
        // chosen earlier, not one set while the dialog was open.
        window.StartSeries(6, "Ann", "");
        QCOMPARE(face(window.TableButton7()), DCards);
        QCOMPARE(face(window.TableButton8()), DCards);
    }

    // The passport button opens a second modal dialog over the options dialog; a zero timer queued
    // before the click runs inside that nested loop, fills nick and city and clicks its Ok.
    void thePassportButtonEditsTheWindowsPassport() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        // Nick of the fresh initial settings, the baseline the edit must replace.
        QCOMPARE(window.CurrentSettings().OnlineNick, std::string("Incognito"));
        bool edited = false;
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            QVERIFY(dialog.PassportButton()->isEnabled());
            QTimer::singleShot(0, [&] {
                // At this moment the active modal widget is the passport dialog, not the options
                // dialog, so the cast must succeed.
                auto* passport = qobject_cast<TFormServerInfo*>(QApplication::activeModalWidget());
                QVERIFY(passport != nullptr);
                passport->NickEdit()->setText("Petya");
                passport->CityEdit()->setText("Tver");
                passport->OkButton()->click();
                edited = true;
            });
            dialog.PassportButton()->click();
        });
        QVERIFY(edited);
        // After both Oks the window's own settings hold the new nick and city.
        QCOMPARE(window.CurrentSettings().OnlineNick, std::string("Petya"));
        QCOMPARE(window.CurrentSettings().OnlineCity, std::string("Tver"));
    }

    // Checks that the "New buttons" box switches the Nata face of this window's buttons at once,
    // while another window keeps the face of its own settings.
    void theNewButtonsFaceBelongsToItsWindow() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.show();
        window.LeaveTitle();
        const auto nata = [](QAbstractButton* b) { return qobject_cast<TJexCardsButton*>(b)->Nata(); };
        QVERIFY(!nata(window.MenuButton(MenuControl::Exit)));
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            QCheckBox* box = nullptr;
            // The box is found by its English caption; if several match, the last one is kept.
            for (QCheckBox* b : dialog.findChildren<QCheckBox*>())
                if (b->text() == "New buttons") box = b;
            QVERIFY(box != nullptr);
            box->click();
            QVERIFY(window.CurrentSettings().NewButtons);
            QVERIFY(nata(window.MenuButton(MenuControl::Exit)) &&
                    nata(window.MenuButton(MenuControl::Roster1)));
            // The dialog's own Ok button takes the new face as well.
            QVERIFY(nata(dialog.OkButton()));
        });
        // Another window of the same program keeps the face of its own settings.
        const std::filesystem::path otherFolder = folder_.string() + "-other";
        QVERIFY(WriteInitialFiles(otherFolder).failed.empty());
        {
            // Built in its own block so it is destroyed before its folder is removed; its default
            // settings leave Nata off.
            TForm1 other(otherFolder, std::nullopt, NoServiceUrl());
            other.LeaveTitle();
            QVERIFY(!nata(other.MenuButton(MenuControl::Exit)));
        }
        std::filesystem::remove_all(otherFolder);
        // Buttons made after the change take the window's face.
        window.StartSeries(6, "Ann", "");
        // Buttons 7 and 8 of the table take the face chosen before the series started.
        QVERIFY(nata(window.TableButton7()) && nata(window.TableButton8()));
    }

    // Listening on port 0 picks a free local port; the port goes into the download location and
    // the server then closes, so the download finds nothing listening there.
    void aDownloadThatGetsNoAnswerSaysSoOnTheDllPage() {
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
        TSettings s = DefaultSettings();
        s.DownloadLocation = QString("http://127.0.0.1:%1").arg(closed.serverPort()).toStdString();
        closed.close();
        // Saved before the window is built, so the window starts with this download location.
        QVERIFY(SaveSettings(folder_ / "Quor.ini", s, false) == SaveResult::Saved);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.LeaveTitle();
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            QPushButton* download = dialog.DownloadButton(4); // the calendar of the extras: never built here
            QVERIFY(download->isEnabled());
            download->click();
            // Checked right after the click with no wait, so the failed try has already shown row
            // B 111 in language 0 with a non-empty tooltip.
            QCOMPARE(dialog.FileStateLabel(4)->text(), PhraseIn(RowB(111), 0));
            QVERIFY(!dialog.FileStateLabel(4)->toolTip().isEmpty());
            QVERIFY(download->isEnabled()); // the file is still missing: another try is possible
        });
    }

    // The size preview is four overlapping cards, each shifted by step = CardW*11/20; with CardW
    // 80 the step is 44 and the width 80 + 3*44 = 212, and a pixel 3 to the right of each card's
    // left edge at half height must be opaque.
    void theWindowSizeShowsFourCardsAtItsCardSize() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.LeaveTitle();
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            for (int mode : {1, 2}) {
                // Modes are chosen by item data through findData, not by row, and the geometry is
                // read again after each change so it follows the chosen mode.
                dialog.WindowSizeList()->setCurrentIndex(dialog.WindowSizeList()->findData(mode));
                const QImage preview = dialog.SizePreviewPicture();
                const Geometry& g = window.CurrentGeometry();
                QCOMPARE(preview.height(), g.CardH);
                const int step = g.CardW * 11 / 20;
                QCOMPARE(preview.width(), g.CardW + 3 * step);
                for (int card = 0; card < 4; ++card)
                    QVERIFY(qAlpha(preview.pixel(step * card + 3, g.CardH / 2)) == 255);
            }
        });
    }

    // Two equal 60x35 buttons with the text "4", one disabled; the disabled one's mean lightness
    // over all pixels must be under 75 percent of the enabled one's, and both values are printed
    // on failure.
    void aDisabledCardFaceButtonIsDimmed() {
        QWidget parent;
        QAbstractButton* on = MakeDialogButton(&parent, true, false);
        QAbstractButton* off = MakeDialogButton(&parent, true, false);
        for (QAbstractButton* b : {on, off}) {
            b->setText("4");
            b->resize(60, 35);
        }
        off->setEnabled(false);
        const auto brightness = [](QAbstractButton* b) {
            const QImage image = b->grab().toImage();
            double sum = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) sum += QColor(image.pixel(x, y)).lightnessF();
            return sum / (image.width() * image.height());
        };
        QVERIFY2(brightness(off) < 0.75 * brightness(on),
                 qPrintable(QString("%1 vs %2").arg(brightness(off)).arg(brightness(on))));
    }

    // Choosing a language renames the dialog and the window before Ok; the dialog has nine tabs
    // and starts with the English flag.
    void changingTheLanguageRenamesTheDialogAndTheWindowAtOnce() {
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        window.LeaveTitle();
        QCOMPARE(window.MenuButton(MenuControl::Options)->text(), QString("Options"));
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            QCOMPARE(dialog.Pages()->count(), 9);
            QCOMPARE(dialog.Pages()->tabText(0), QString("General"));
            QCOMPARE(dialog.FlagPictureName(), QString("FlagOEng"));
            dialog.LanguageList()->setCurrentRow(9); // Korean
            // The language is written into the window's settings as soon as the row changes.
            QCOMPARE(window.CurrentSettings().Language, 9);
            // The nine tabs take RowA 100 to 108 in order.
            const RowKey tabs[9] = {RowA(100), RowA(101), RowA(102), RowA(103), RowA(104),
                                    RowA(105), RowA(106), RowA(107), RowA(108)};
            for (int i = 0; i < 9; ++i) QCOMPARE(dialog.Pages()->tabText(i), PhraseIn(tabs[i], 9));
            QCOMPARE(dialog.windowTitle(), PhraseIn(RowA(2), 9));
            QCOMPARE(dialog.OkButton()->text(), PhraseIn(RowA(26), 9));
            // The speed button shows its phrase followed by the literal "=4".
            QCOMPARE(dialog.SpeedButton()->text(), PhraseIn(RowA(12), 9) + "=4");
            QCOMPARE(dialog.FlagPictureName(), QString("FlagOKor"));
            QCOMPARE(window.MenuButton(MenuControl::Options)->text(), PhraseIn(RowA(2), 9));
            QCOMPARE(window.MenuButton(MenuControl::NewPlayer)->text(), PhraseIn(RowA(0), 9));
            QCOMPARE(window.MenuButton(MenuControl::Exit)->text(), PhraseIn(RowA(1), 9));
            QCOMPARE(window.windowTitle(), PhraseIn(RowN(0), 9));
            // Every entry of the popup menu speaks Korean too.
            QSet<QString> korean;
            // Every built-in phrase in language 9; each non-separator action of every popup menu
            // of the window must be one of them once " (F2)" is removed from its text.
            for (const RowKey key : BuiltInPhrases().Keys()) korean.insert(PhraseIn(key, 9));
            const QList<QMenu*> menus = window.findChildren<QMenu*>();
            QVERIFY(!menus.isEmpty());
            for (QMenu* menu : menus)
                for (QAction* entry : menu->actions()) {
                    if (entry->isSeparator()) continue;
                    QString text = entry->text();
                    text.remove(" (F2)");
                    QVERIFY2(korean.contains(text), qPrintable(entry->text()));
                }
            // Japanese uses the English pictures but a flag of its own.
            dialog.LanguageList()->setCurrentRow(8);
            QCOMPARE(dialog.FlagPictureName(), QString("FlagOJap"));
            // The picture code and the flag are chosen apart: language 8 uses the "Eng" pictures
            // with its own flag.
            QCOMPARE(QString::fromStdString(PictureCode(8)), QString("Eng"));
            // Row 1 is checked against literal Russian texts on a tab and a menu button.
            dialog.LanguageList()->setCurrentRow(1);
            QCOMPARE(dialog.Pages()->tabText(0), QString("Общие"));
            QCOMPARE(window.MenuButton(MenuControl::TopTenButton)->text(), QString("Чемпионы"));
        });
        // The language is written when the window closes and read at the next start.
        window.close();
        TForm1 again(folder_, std::nullopt, NoServiceUrl());
        QCOMPARE(again.CurrentSettings().Language, 1);
        QCOMPARE(again.windowTitle(), QString("Квор"));
    }

    void changesTakeEffectInTheSettingsAtOnce() {
        // No modules installed with the game: only the game folder and the one above count.
        TForm1 window(folder_, std::nullopt, NoServiceUrl(), QString());
        window.LeaveTitle();
        WithOptionsOpen(window, [&](TFormOptions& dialog) {
            dialog.NetGameBox()->setChecked(true);
            QVERIFY(window.CurrentSettings().NetGame);
            // A deck whose module is missing falls back to the classic deck, and the list shows it.
            bool noticed = false;
            // Queued before the row changes, so it runs inside the notice's own loop; any modal
            // QDialog other than the options dialog counts as the notice and is accepted.
            QTimer::singleShot(0, [&] {
                auto* notice = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                if (notice && !qobject_cast<TFormOptions*>(notice)) {
                    noticed = true;
                    notice->accept();
                }
            });
            // After the notice both the settings and the list are back on deck 0, and the preview
            // is not empty.
            dialog.DeckList()->setCurrentRow(35);
            QVERIFY(noticed);
            QCOMPARE(window.CurrentSettings().Deck, 0);
            QCOMPARE(dialog.DeckList()->currentRow(), 0);
            QVERIFY(!dialog.DeckPreviewPicture().isNull());
            // The preview of the classic deck shows four cards.
            QVERIFY(dialog.DeckPreviewPicture().pixelColor(30, 40).alpha() > 0);
            QVERIFY(dialog.DeckPreviewPicture().pixelColor(63 * 3 + 30, 40).alpha() > 0);
            // Without their files the download buttons are offered; with one present it is not.
            QVERIFY(!QString(dialog.DownloadButton(1)->toolTip()).isEmpty());
        });
        // NetGame still holds after Ok closed the dialog.
        QVERIFY(window.CurrentSettings().NetGame);
    }

    // Each dialog design from 1 to 4 survives a round trip through the settings; design 1 stores
    // DialogStyle 2 with DialogTheme off; BackSet 9 is shown as back mode 2, and BackSet 3 with
    // BackAlwaysOne as mode 1.
    void designsAndBackModes() {
        TSettings s = DefaultSettings();
        for (int design = 1; design <= 4; ++design) {
            SetDialogDesign(s, design);
            QCOMPARE(DialogDesignOf(s), design);
        }
        SetDialogDesign(s, 1);
        QCOMPARE(s.DialogStyle, 2);
        QVERIFY(!s.DialogTheme);
        s.BackSet = 9;
        QCOMPARE(BackModeShown(s), 2);
        s.BackSet = 3;
        s.BackAlwaysOne = true;
        QCOMPARE(BackModeShown(s), 1);
    }

    void aRosterMarkedRussianStartsInRussian() {
        // Line 17 of the local roster starting with "1" overrides the settings file.
        const std::filesystem::path roster = folder_ / "Quor.clb";
        std::optional<Lines> lines = ReadRoster(roster);
        QVERIFY(lines && lines->size() == 17);
        (*lines)[16][0] = '1';
        QCOMPARE(WriteRoster(roster, *lines), WriteOutcome::Written);
        TForm1 window(folder_, std::nullopt, NoServiceUrl());
        // An empty startup error shows that the edited roster was accepted.
        QVERIFY(window.StartupError().isEmpty());
        QCOMPARE(window.CurrentSettings().Language, 1);
        QCOMPARE(window.windowTitle(), QString("Квор"));
    }

    void theHelpIsWrittenForEachLanguage() {
        // Only languages 0 and 1 have their own help; 2 and 9 get the English file, so the file
        // name is Quor-Rus.html for 1 and Quor-Eng.html otherwise.
        for (int language : {0, 1, 2, 9}) {
            const std::optional<std::filesystem::path> file = WriteHelpFile(folder_, language);
            QVERIFY(file.has_value());
            QVERIFY(std::filesystem::exists(*file));
            const bool own = language == 0 || language == 1;
            QCOMPARE(HelpExists(language), own);
            QCOMPARE(QString::fromStdString(file->filename().string()),
                     QString(language == 1 ? "Quor-Rus.html" : "Quor-Eng.html"));
        }
        // The page is raw bytes, decoded as UTF-8 with an explicit size before the Russian word is
        // searched.
        QVERIFY(QString::fromUtf8(HelpPage(1).data(), qsizetype(HelpPage(1).size())).contains("Торговля"));
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
