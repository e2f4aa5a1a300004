// The game's own service: started when nothing answers at the built-in
// address, left alone when something does, stopped when the game closes.

#include <QDir>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "ui/online/LocalService.h"

using namespace quor;

namespace {

// Port 0 lets the system pick a free port. The probe closes when it goes out of scope, so the
// number returned is free at that moment but is not held for the test.
int FreePort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

} // namespace

class LocalServiceTest : public QObject {
    Q_OBJECT
  private slots:
    // In the first two rows a folder named "game" gets a "service" folder next to it, and a
    // trailing slash changes nothing. In the portable row the "service" folder goes inside the
    // given folder.
    void dataFolderLiesBesideTheGameFolder_data() {
        QTest::addColumn<QString>("game");
        QTest::addColumn<QString>("service");
        QTest::newRow("per-user") << "/home/p/.local/share/quor/game"
                                  << "/home/p/.local/share/quor/service";
        QTest::newRow("trailing slash") << "/home/p/.local/share/quor/game/"
                                        << "/home/p/.local/share/quor/service";
        QTest::newRow("portable") << "/opt/quor"
                                  << "/opt/quor/service";
    }
    void dataFolderLiesBesideTheGameFolder() {
        QFETCH(QString, game);
        QFETCH(QString, service);
        // The two sides are compared as strings, so the path must come out spelled exactly as in
        // the table, with no trailing separator.
        QCOMPARE(QString::fromStdString(LocalServiceDataFolder(game.toStdString()).string()), service);
    }

    void startsWhenNothingAnswersAndStopsOnClose() {
        QTemporaryDir data;
        const int port = FreePort();
        // The port must be silent first. Otherwise a later "answers" check could be seeing some
        // other program.
        QVERIFY(!SomethingAnswers("127.0.0.1", port, 200));
        {
            // The service's lifetime is tied to this block. When the scope ends, destroying it
            // plays the part of the game closing, and the check after the brace sees whether that
            // stopped the service.
            LocalService service;
            QString error;
            QVERIFY2(service.StartIfAbsent(QUOR_SERVICE, port, 0, data.path().toStdString(), error),
                     qPrintable(error));
            QVERIFY(service.Started());
            QVERIFY(SomethingAnswers("127.0.0.1", port, 1000));
            // The started service creates its database in the data folder it was given. That is
            // how this test tells its own service from anything else.
            QVERIFY(QFileInfo::exists(data.filePath("quor.db")));
        } // the game closes
        QVERIFY(!SomethingAnswers("127.0.0.1", port, 200));
    }

    void leavesAnAnsweringAddressAlone() {
        // A plain listener stands in for a service that already answers.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        QTemporaryDir data;
        LocalService service;
        QString error;
        // Finding something already answering still counts as success, but nothing is launched.
        // Started() stays false and the data folder stays empty.
        QVERIFY(service.StartIfAbsent(QUOR_SERVICE, other.serverPort(), 0, data.path().toStdString(), error));
        QVERIFY(!service.Started());
        QVERIFY(QDir(data.path()).isEmpty());
    }

    void reportsAServiceThatCannotRun_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "/nonexistent/quor-service"
                                 << "cannot start";
        // A program that cannot be found fails with "cannot start". A program that runs but exits
        // at once fails with "stopped at once".
        QTest::newRow("exits at once") << "/bin/false"
                                       << "stopped at once";
    }
    void reportsAServiceThatCannotRun() {
        QFETCH(QString, program);
        QFETCH(QString, message);
        QTemporaryDir data;
        LocalService service;
        QString error;
        QVERIFY(!service.StartIfAbsent(program, FreePort(), 0, data.path().toStdString(), error, 2000));
        QVERIFY2(error.contains(message), qPrintable(error));
        QVERIFY(!service.Started());
    }

    // Another program holds a game-server port: the service cannot run, and the
    // starter says so instead of waiting for a ready line.
    void aTakenGamePortIsAFailure() {
        // The listener already holds the port that the service needs for a table.
        QTcpServer table1;
        QVERIFY(table1.listen(QHostAddress::LocalHost, 0));
        QTemporaryDir data;
        LocalService service;
        QString error;
        // The base is one below table1's port, so the service's first game port is the one already
        // taken. The service exits, and the starter reports that rather than waiting out its
        // timeout.
        QVERIFY(!service.StartIfAbsent(QUOR_SERVICE, FreePort(), table1.serverPort() - 1,
                                       data.path().toStdString(), error));
        QVERIFY2(error.contains("stopped at once"), qPrintable(error));
        QVERIFY(!service.Started());
    }
};

// The GUI-less main is enough here because these tests create no widgets.
QTEST_GUILESS_MAIN(LocalServiceTest)
#include "LocalServiceTest.moc"
