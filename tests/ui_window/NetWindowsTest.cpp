// Two game windows in one process over loopback sockets: one hosts, one joins,
// and both play a deal through their own buttons and clicks; the copies end
// with the same scores, and chat lines reach the other window.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <filesystem>
#include <vector>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/ModalCloser.h"
#include "support/NoService.h"
#include "support/QuickGameFolder.h"
#include "support/WaitFor.h"
#include "support/WindowPlay.h"
#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"
#include "ui/net/NetTable.h"
#include "ui/screens/ChatArea.h"
#include <QLineEdit>

using namespace quor;
using quor::testing::ModalCloser;
using quor::testing::WaitFor;
using quor::testing::NoServiceUrl;
using quor::testing::StepWindow;

namespace {

// With QUOR_SHOT_DIR set, what both windows show is saved there once per name, to look at.
void SaveShots(const char* name, TForm1& host, TForm1& client) {
    // The set lives for the whole run, so each shot name is written once even though the deal loop
    // calls this on every poll.
    static QSet<QString> saved;
    // Without QUOR_SHOT_DIR nothing is saved and the call costs only the variable lookup.
    const QString folder = qEnvironmentVariable("QUOR_SHOT_DIR");
    if (folder.isEmpty() || saved.contains(name)) return;
    saved.insert(name);
    const QString prefix = folder + "/" + name;
    for (auto [window, role] : {std::pair{&host, "host"}, std::pair{&client, "client"}}) {
        window->grab().save(prefix + "-" + role + ".png");
        // Any open modal dialog is grabbed on both passes through the loop to the same file name,
        // so the file holds the later grab.
        if (QWidget* modal = QApplication::activeModalWidget()) modal->grab().save(prefix + "-dialog.png");
        // The auction dialog is saved only while it is visible.
        if (TFormTorg* auction = window->Dialogs().AuctionDialog(); auction && auction->isVisible())
            auction->grab().save(prefix + "-" + role + "-auction.png");
    }
}

} // namespace

class NetWindowsTest : public QObject {
    Q_OBJECT

    std::filesystem::path hostFolder_, clientFolder_;

    std::filesystem::path MakeFolder(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("quor-net-windows-" + name + "-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder);
        // Both folders have network play turned on. An empty path signals a failed write to
        // init().
        const bool written = testing::WriteQuickGameFolder(folder, [](TSettings& s) { s.NetGame = true; });
        return written ? folder : std::filesystem::path();
    }

  private slots:
    void init() {
        hostFolder_ = MakeFolder("host");
        clientFolder_ = MakeFolder("client");
        QVERIFY(!hostFolder_.empty() && !clientFolder_.empty());
    }
    void cleanup() {
        std::filesystem::remove_all(hostFolder_);
        std::filesystem::remove_all(clientFolder_);
    }

    void hostAndClientWindowsPlayADealAndChat() {
        TForm1 host(hostFolder_, 11, NoServiceUrl());
        TForm1 client(clientFolder_, 12, NoServiceUrl());
        host.show();
        client.show();
        host.LeaveTitle();
        client.LeaveTitle();
        // The closer lives for the whole test, so modal boxes raised during play or on exit are
        // dealt with.
        ModalCloser closer;

        QString error;
        QVERIFY2(host.Network().Host("Ann", 0, error), qPrintable(error));
        // The host may not start while no one is seated. After the join it may.
        QVERIFY(!host.Network().HostMayStart());
        client.Network().Join("Bob", "127.0.0.1", host.Network().HostPort());
        QVERIFY(
            WaitFor([&] { return host.Network().Seated() == 1 && client.Network().Seated() == 1; }, 10000));
        QVERIFY(host.Network().HostMayStart());
        // The client waits for the host's deck.
        client.Network().StartClientSeries(6, "Bob");
        QVERIFY(client.GameTable().State().AwaitingFirstDeck);
        host.Network().StartHostSeries(6, "Ann");

        const TGameState& hg = host.GameTable().State();
        const TGameState& cg = client.GameTable().State();
        QVERIFY(WaitFor([&] { return cg.Running && !cg.AwaitingFirstDeck; }, 10000));
        QCOMPARE(host.CurrentScreen(), WindowScreen::Table);
        QCOMPARE(client.CurrentScreen(), WindowScreen::Table);
        // Only the host starts the deal and the next one.
        QVERIFY(!client.TableButton7()->isEnabled());
        // Others share the table: the hint is refused at both ends, whoever is due.
        for (TForm1* w : {&host, &client}) {
            w->HintAction()->trigger();
            // Each window is checked in its own settings language. The refusal holds for both
            // ends, whoever's turn it is.
            QCOMPARE(w->LastHint(), QString::fromStdString(quor::Phrase(BuiltInPhrases(), Row::HintRefused,
                                                                        w->CurrentSettings().Language)));
        }

        // The chat area shows with its input enabled; the host sends with Enter, the client with its button.
        QVERIFY(host.Chat().Input()->isVisible() && host.Chat().Input()->isEnabled());
        QVERIFY(client.Chat().SendButton()->isVisible() && client.Chat().SendButton()->isEnabled());
        QTest::keyClicks(host.Chat().Input(), "hello");
        QTest::keyClick(host.Chat().Input(), Qt::Key_Return);
        QVERIFY(host.Chat().Input()->text().isEmpty());
        // A line whose sender is 0 has not arrived yet. The waits poll on that.
        const auto line = [](TForm1& w, int j) { return w.Chat().Lines().Lines()[j]; };
        QVERIFY(WaitFor([&] { return line(client, 0).sender != 0; }, 5000));
        client.Chat().Input()->setText("hi there");
        client.Chat().SendButton()->click();
        QVERIFY(WaitFor([&] { return line(host, 1).sender != 0 && line(client, 1).sender != 0; }, 5000));
        for (TForm1* w : {&host, &client}) {
            // Both windows number senders the same way, host 1 and client 2, and keep the lines in
            // the same order.
            QCOMPARE(line(*w, 0).sender, 1);
            QCOMPARE(line(*w, 0).text, std::string("hello"));
            QCOMPARE(line(*w, 1).sender, 2);
            QCOMPARE(line(*w, 1).text, std::string("hi there"));
        }

        QVERIFY(WaitFor(
            [&] {
                // Shots are taken at the first poll in each stage: the auction, play once place 2
                // holds six cards or fewer, and the trick discard dialog.
                if (IsCallPhase(hg.Phase)) SaveShots("auction", host, client);
                if (hg.Phase > kPhasePlayBase && hg.Phase <= kPhasePlayBase + 4 && hg.CardsLeft[2] <= 6)
                    SaveShots("play", host, client);
                if (QWidget* modal = QApplication::activeModalWidget();
                    modal && QByteArray(modal->metaObject()->className()).contains("TFormDiscard"))
                    SaveShots("tricks", host, client);
                // At the end of the deal "Next game" would start another one.
                if (hg.Phase != kPhaseDealOver) StepWindow(host);
                if (cg.Phase != kPhaseDealOver) StepWindow(client);
                return hg.Phase == kPhaseDealOver && cg.Phase == kPhaseDealOver;
            },
            180000));
        QCOMPARE(hg.SeriesDeals, 1);
        QCOMPARE(cg.SeriesDeals, 1);
        // The host and client copies must agree on every compared score after the deal.
        QCOMPARE(cg.Scores[1], hg.Scores[1]);
        QCOMPARE(cg.Scores[2], hg.Scores[2]);
        QVERIFY(!host.GameTable().WasInterrupted());
        QVERIFY(!client.GameTable().WasInterrupted());
        // No move was refused at either end, so each window only ever offered legal moves.
        QCOMPARE(host.GameTable().RefusedMoves(), 0);
        QCOMPARE(client.GameTable().RefusedMoves(), 0);
    }

    void leavingClientEndsTheHostsTable() {
        TForm1 host(hostFolder_, 21, NoServiceUrl());
        TForm1 client(clientFolder_, 22, NoServiceUrl());
        host.LeaveTitle();
        client.LeaveTitle();
        ModalCloser closer;
        QString error;
        QVERIFY2(host.Network().Host("Ann", 0, error), qPrintable(error));
        client.Network().Join("Bob", "127.0.0.1", host.Network().HostPort());
        QVERIFY(
            WaitFor([&] { return host.Network().Seated() == 1 && client.Network().Seated() == 1; }, 10000));
        client.Network().StartClientSeries(6, "Bob");
        host.Network().StartHostSeries(6, "Ann");
        QVERIFY(WaitFor([&] { return !client.GameTable().State().AwaitingFirstDeck; }, 10000));
        // The client leaves through its menu: its socket closes and the host's table ends with the notice.
        client.ExitToMenuConfirmed();
        QVERIFY(WaitFor([&] { return host.GameTable().WasInterrupted(); }, 10000));
        QVERIFY(!host.GameTable().State().Running);
        // The notice on the host's side is the box the closer recorded.
        QVERIFY(WaitFor([&] { return closer.opened.contains("QMessageBox"); }, 5000));
        QCOMPARE(host.CurrentScreen(), WindowScreen::Menu);
    }

    void cancelledSeatingClosesTheSockets() {
        TForm1 host(hostFolder_, 31, NoServiceUrl());
        TForm1 client(clientFolder_, 32, NoServiceUrl());
        QString error;
        QVERIFY2(host.Network().Host("Ann", 0, error), qPrintable(error));
        const quint16 port = host.Network().HostPort();
        // Close() releases the port before anyone joins, so the number points at nothing.
        host.Network().Close();
        QVERIFY(!host.Network().Hosting());
        // Nobody listens any more: the join fails.
        client.Network().Join("Bob", "127.0.0.1", port);
        QVERIFY(WaitFor([&] { return client.Network().JoinFailed(); }, 10000));
        // A failed join leaves no one seated.
        QCOMPARE(client.Network().Seated(), 0);
    }
};

QTEST_MAIN(NetWindowsTest)
#include "NetWindowsTest.moc"
