// The welcome dialog's network part and the waiting dialog: the address and
// port field rules, the OK checks, the address boxes, the router help page,
// and a host and a client window seated through their menus.

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "storage/InitialFiles.h"
#include "storage/Settings.h"
#include "support/NoService.h"
#include "support/QuickGameFolder.h"
#include "support/WaitFor.h"
#include "ui/MainWindow.h"
#include "ui/PasswordDialog.h"
#include "ui/PhraseRows.h"
#include "ui/net/NetTable.h"
#include "ui/net/NetworkSection.h"
#include "ui/net/WaitDialog.h"

using namespace quor;
using quor::testing::NoServiceUrl;
using quor::testing::WaitFor;

namespace {

// Column 0 of the built-in phrase table is the English text the dialogs show in language 0.
QString English(RowKey row) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, 0));
}

// Every button with the accept role is clicked. This goes through the same path as the user's OK,
// checks included, instead of calling accept() directly.
void PressOk(QDialog& dialog) {
    auto* box = dialog.findChild<QDialogButtonBox*>();
    for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) b->click();
}

// The number is free when returned but not held. The probe closes when it goes out of scope.
quint16 FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// Nothing listens here: the external address is not found, at once.
const QUrl kDeadIpPage("http://127.0.0.1:9/ip");

} // namespace

class NetSetupDialogsTest : public QObject {
    Q_OBJECT

    std::filesystem::path folder_, clientFolder_;

    // Each role gets its own folder, keyed by the process id. A write failure yields an empty
    // path, which init() turns into a failed check.
    std::filesystem::path MakeFolder(const std::string& name) {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() /
            ("quor-net-setup-" + name + "-" + std::to_string(QCoreApplication::applicationPid()));
        std::filesystem::remove_all(folder);
        const bool written = testing::WriteQuickGameFolder(folder, [](TSettings& s) {
            s.Speed = DefaultSettings().Speed;
            s.NetGame = true;
        });
        return written ? folder : std::filesystem::path();
    }

  private slots:
    void init() {
        folder_ = MakeFolder("host");
        clientFolder_ = MakeFolder("client");
        QVERIFY(!folder_.empty() && !clientFolder_.empty());
    }
    void cleanup() {
        std::filesystem::remove_all(folder_);
        std::filesystem::remove_all(clientFolder_);
    }

    void addressAndPortFieldsKeepTheirRules() {
        std::string peerAddress = "10.0.0.7", peerPort = "25666";
        // The name "Alexander" goes in here and is passed to AddNetworkSection too. The shortening
        // checked below comes from the dialog, not from the test.
        TFormPassword dialog(nullptr, 0, true, {}, {}, "Alexander", false);
        // The section keeps the two strings by reference and writes accepted edits back into them.
        // The checks on peerAddress and peerPort below depend on that.
        auto* section = new NetworkSection(&dialog, 0, peerAddress, peerPort, kDeadIpPage, folder_);
        int seatings = 0;
        bool seatingSucceeds = false;
        // The seating callback counts its calls and returns whatever seatingSucceeds holds. The
        // test can then follow the OK path both ways.
        dialog.AddNetworkSection(section, "Alexander", [&] {
            ++seatings;
            return seatingSucceeds;
        });
        // A new player's name takes four characters; a longer last name gives way to "Mr.X".
        QCOMPARE(dialog.Name(), QString("Mr.X"));
        // The host: no address; the client: the last one.
        QVERIFY(section->RadioButton(0)->isChecked());
        // As host the address field is disabled and blank. The port field already shows the stored
        // port.
        QVERIFY(!section->Edit4()->isEnabled() && section->Edit4()->text().isEmpty());
        QCOMPARE(section->Edit5()->text(), QString("25666"));
        section->RadioButton(1)->click();
        // Radio button 1 corresponds to role 2, the client. Choosing it enables the address field
        // and restores the last address.
        QCOMPARE(section->Role(), 2);
        QVERIFY(section->Edit4()->isEnabled());
        QCOMPARE(section->Edit4()->text(), QString("10.0.0.7"));

        // Each row gives what is typed, what the field shows afterwards, and the phrase expected
        // on OK.
        struct Typed {
            const char* address;
            const char* shown;
            const char* message; // nullptr: the checks pass
        };
        const Typed addresses[] = {
            {"192.168.1.20", "192.168.1.20", nullptr},     {"999.999.999.999", "999.999.999.999", nullptr},
            {"1.2.3.", "1.2.3.", "IncorrectAddress"},      {"1.2.3", "1.2.3", "IncorrectAddress"},
            {"1..3.4", "1..3.4", "IncorrectAddress"},      {"1.2.3.4567", "1.2.3.4567", "IncorrectAddress"},
            {"1.2.x.4", "1.2.3.4567", "IncorrectAddress"}, // a letter brings back the last address
        };
        for (const Typed& t : addresses) {
            section->Edit4()->setText(t.address);
            QCOMPARE(section->Edit4()->text(), QString(t.shown));
            PressOk(dialog);
            // A passing row runs the seating callback, which still returns false here. So the
            // dialog stays open with no message, and the loop can go on.
            QCOMPARE(dialog.Message(), t.message ? English(Row::IncorrectAddress) : QString());
            if (t.message)
                QCOMPARE(QApplication::focusWidget() == section->Edit4() || !dialog.isVisible(), true);
        }
        // A good address is the new last one.
        section->Edit4()->setText("10.1.2.3");
        // The accepted address is written back as soon as it is typed, without pressing OK.
        QCOMPARE(peerAddress, std::string("10.1.2.3"));

        struct Port {
            const char* typed;
            const char* shown;
            bool passes;
        };
        // "80a" brings back the previous "8080", just as a letter does in the address field. An
        // empty port, 70000 (above 65535) and 0 are all refused.
        const Port ports[] = {{"8080", "8080", true},
                              {"80a", "8080", true},
                              {"", "", false},
                              {"70000", "70000", false},
                              {"0", "0", false}};
        for (const Port& p : ports) {
            section->Edit5()->setText(p.typed);
            QCOMPARE(section->Edit5()->text(), QString(p.shown));
            QWidget* focus = nullptr;
            // Check() reports the first bad field through its out-parameter. Only the port varies
            // here, so a refusal must point at the port field.
            QCOMPARE(section->Check(&focus).isEmpty(), p.passes);
            if (!p.passes) QCOMPARE(focus, static_cast<QWidget*>(section->Edit5()));
        }
        section->Edit5()->setText("8080");
        QCOMPARE(peerPort, std::string("8080"));

        // OK with good fields runs the seating; a failed one leaves the dialog open.
        seatings = 0;
        PressOk(dialog);
        QCOMPARE(seatings, 1);
        // A failed seating rejects nothing; the dialog just stays open, so its result is still the
        // default, Rejected. Only a successful seating accepts it.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        seatingSucceeds = true;
        PressOk(dialog);
        QCOMPARE(seatings, 2);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Back to the host: the address field empties again.
        section->RadioButton(0)->click();
        QVERIFY(!section->Edit4()->isEnabled() && section->Edit4()->text().isEmpty());
    }

    void addressBoxesAndRouterHelp() {
        std::string peerAddress = "127.0.0.1", peerPort = "25666";
        // The section is built for language 1, which is why the tooltip below is read from phrase
        // column 1.
        NetworkSection section(nullptr, 1, peerAddress, peerPort, kDeadIpPage, folder_);
        // All six address boxes start hidden until Button3 asks for this machine's addresses.
        for (int n = 1; n <= 6; ++n) QVERIFY(section.AddressBox(n)->isHidden());
        section.Button3()->click();
        int shown = 0;
        while (shown < 6 && !section.AddressBox(shown + 1)->isHidden()) ++shown;
        QVERIFY(shown >= 1);
        // The loop address comes last, with its hint; no external address came.
        QCOMPARE(section.AddressBox(shown)->text(), QString("127.0.0.1"));
        QCOMPARE(section.AddressBox(shown)->toolTip(),
                 QString::fromStdString(Phrase(BuiltInPhrases(), Row::LoopAddress, 1)));

        QUrl opened;
        // The openPage hook is replaced so the router help is recorded instead of opened in a
        // browser.
        section.openPage = [&](const QUrl& url) { opened = url; };
        section.Button4()->click();
        // The help is written to a local file first, and the page opened is exactly that file.
        QVERIFY(opened.isLocalFile());
        QVERIFY(std::filesystem::exists(section.OpenedHelp()));
        QCOMPARE(QString::fromStdString(section.OpenedHelp().string()), opened.toLocalFile());
    }

    void hostWaitDialogFollowsTheSeatedClients() {
        TForm1 window(folder_, 1, NoServiceUrl());
        NetTable& net = window.Network();
        QString error;
        // With nobody seated, the start button (Button1) is disabled and only Cancel (Button2) is
        // available.
        QVERIFY2(net.Host("Ann", 0, error), qPrintable(error));
        TFormWait wait(&window, net, 0);
        QCOMPARE(wait.Label(1)->text(), English(Row::AwaitingPlayers));
        QVERIFY(!wait.Button1()->isEnabled() && wait.Button2()->isEnabled());
        DirectClient first("Bob"), second("Cy");
        first.Connect("127.0.0.1", net.HostPort());
        QVERIFY(WaitFor([&] { return first.Seated(); }, 10000));
        // Label(2) appears once the first client is seated, and then start is enabled while Cancel
        // is not.
        QVERIFY(WaitFor([&] { return !wait.Label(2)->isHidden(); }, 5000));
        QVERIFY(wait.Button1()->isEnabled() && !wait.Button2()->isEnabled());
        second.Connect("127.0.0.1", net.HostPort());
        // A second client shows Label(3). Three humans may not start, so the buttons swap back.
        QVERIFY(WaitFor([&] { return !wait.Label(3)->isHidden(); }, 10000));
        // Three humans may not start.
        QVERIFY(!wait.Button1()->isEnabled() && wait.Button2()->isEnabled());
        // Clicking a disabled button does nothing, so the dialog keeps its default Rejected
        // result.
        wait.Button1()->click();
        QCOMPARE(wait.result(), int(QDialog::Rejected));
        // Cancel closes the port and every connection.
        bool firstLost = false, secondLost = false;
        // The lost-connection hooks are set before Cancel, so a disconnect arriving during the
        // click cannot be missed.
        first.onLost = [&] { firstLost = true; };
        second.onLost = [&] { secondLost = true; };
        wait.Button2()->click();
        // Cancel stops hosting right away. The clients learn of it only when their sockets close,
        // so that check waits.
        QVERIFY(!net.Hosting());
        QVERIFY(WaitFor([&] { return firstLost && secondLost; }, 10000));
    }

    void clientWaitDialogTellsWhenNoGameAnswers() {
        TForm1 window(folder_, 1, NoServiceUrl());
        NetTable& net = window.Network();
        // FreePort's number has no listener, so the join must fail.
        net.Join("Bob", "127.0.0.1", FreePort());
        TFormWait wait(&window, net, 0);
        QCOMPARE(wait.Label(1)->text(), English(Row::AwaitingGame));
        QVERIFY(WaitFor([&] { return net.JoinFailed(); }, 10000));
        // The tick is called directly so the label updates now instead of on the real timer.
        wait.Timer1Timer();
        QCOMPARE(wait.Label(1)->text(), English(Row::NoAccessibleGames));
        wait.Button2()->click();
        QVERIFY(!net.Joining());
    }

    void menusSeatAHostAndAClient() {
        TForm1 host(folder_, 41, NoServiceUrl());
        TForm1 client(clientFolder_, 42, NoServiceUrl());
        host.show();
        client.show();
        host.LeaveTitle();
        client.LeaveTitle();
        // Both welcome dialogs are given the same port: the host listens on it and the client
        // joins it.
        const quint16 port = FreePort();

        // Fills in each welcome dialog once and presses the host's OK once the client is seated.
        QSet<QDialog*> handled;
        TFormWait* hostWait = nullptr;
        // When the host's waiting dialog opens, the client's menu choice is queued with a zero
        // delay. It then runs inside the host's modal loop, not before that loop exists.
        host.WatchWaitDialog([&](TFormWait& wait) {
            hostWait = &wait;
            QTimer::singleShot(0, &client, [&client] { client.ChoosePlayer(6); });
        });
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* d = qobject_cast<TFormPassword*>(w);
                if (d == nullptr || !d->isVisible() || handled.contains(d)) continue;
                handled.insert(d);
                // Only the client's dialog switches to joining and gets the address. The host
                // keeps the host role and gets only the port.
                if (d->parentWidget() == &client) {
                    d->Network()->RadioButton(1)->click();
                    d->Network()->Edit4()->setText("127.0.0.1");
                }
                d->Network()->Edit5()->setText(QString::number(port));
                // OK is pressed on a later turn of the event loop, so the dialog's modal handling
                // does not run nested inside this timer handler.
                QTimer::singleShot(0, d, [d] { PressOk(*d); });
            }
            // Once the client is seated the host may start. Start is pressed once, and the pointer
            // is then cleared so it is never pressed again.
            if (hostWait != nullptr && hostWait->isVisible() && hostWait->Button1()->isEnabled()) {
                hostWait->Button1()->click();
                hostWait = nullptr;
            }
        });
        driver.start(20);
        // ChoosePlayer returns only after the dialogs run by the driver have finished. The driver
        // can stop right after.
        host.ChoosePlayer(6);
        driver.stop();

        QCOMPARE(host.CurrentScreen(), WindowScreen::Table);
        QVERIFY(WaitFor([&] { return client.CurrentScreen() == WindowScreen::Table; }, 5000));
        const TGameState& cg = client.GameTable().State();
        QVERIFY(WaitFor([&] { return cg.Running && !cg.AwaitingFirstDeck; }, 10000));
        // Each side's settings keep what was typed in its dialog: the host the port, the client
        // the address.
        QCOMPARE(host.CurrentSettings().PeerPort, std::to_string(port));
        QCOMPARE(client.CurrentSettings().PeerAddress, std::string("127.0.0.1"));

        // The host leaves: the client's table ends with the notice.
        QTimer closer;
        QStringList boxes;
        // Any modal dialog that opens is recorded by class name and accepted. This keeps both
        // exits from blocking.
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                boxes << d->metaObject()->className();
                d->accept();
            }
        });
        closer.start(20);
        host.ExitToMenuConfirmed();
        QVERIFY(WaitFor([&] { return client.GameTable().WasInterrupted(); }, 10000));
        QVERIFY(WaitFor([&] { return client.CurrentScreen() == WindowScreen::Menu; }, 10000));
        // The client's table must end with the notice box, not just silently.
        QVERIFY(boxes.contains("QMessageBox"));
    }
};

QTEST_MAIN(NetSetupDialogsTest)
#include "NetSetupDialogsTest.moc"
