// The account dialog against a real service: the lamps, creating an account,
// signing out and in, the stored login and the rating box.

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "ModalCloser.h"
#include "TestService.h"
#include "online/Credentials.h"
#include "support/NoService.h"
#include "ui/online/AccountDialog.h"
#include "ui/online/ProfileDialog.h"

using namespace quor;
using online::FieldKind;
using online::Lamp;
using quor::testing::NoServiceUrl;

using quor::testing::TestService;

// In Qt Test each private slot runs as one test. A slot ending in _data fills rows that the test
// of the same name reads through QFETCH.
class AccountDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // The create column is whether the Create button should be enabled. A Cyrillic nick, a
    // one-letter nick, a three-letter password and an e-mail with no "@" or ending in "@" each
    // block it. A Cyrillic city does not.
    void lampsFollowTheFieldRules_data() {
        QTest::addColumn<QString>("nick");
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("email");
        QTest::addColumn<bool>("create");
        QTest::newRow("all good") << "Ann"
                                  << "Tver"
                                  << "secret1"
                                  << "a@b.org" << true;
        QTest::newRow("Cyrillic city") << "Ann"
                                       << "Тверь"
                                       << "secret1"
                                       << "a@b.org" << true;
        QTest::newRow("Cyrillic nick") << "Аня"
                                       << "Tver"
                                       << "secret1"
                                       << "a@b.org" << false;
        QTest::newRow("short password") << "Ann"
                                        << "Tver"
                                        << "abc"
                                        << "a@b.org" << false;
        QTest::newRow("mail without @") << "Ann"
                                        << "Tver"
                                        << "secret1"
                                        << "ab.org" << false;
        QTest::newRow("mail ends with @") << "Ann"
                                          << "Tver"
                                          << "secret1"
                                          << "ab.org@" << false;
        QTest::newRow("one-letter nick") << "A"
                                         << "Tver"
                                         << "secret1"
                                         << "a@b.org" << false;
    }
    void lampsFollowTheFieldRules() {
        QFETCH(QString, nick);
        QFETCH(QString, city);
        QFETCH(QString, password);
        QFETCH(QString, email);
        QFETCH(bool, create);
        // The QTemporaryDir is removed when the test ends, and the hub's game folder lives inside
        // it, so runs do not share files.
        QTemporaryDir dir;
        // The hub points at a service address that does not answer, so no login happens. That is
        // why the star stays red and the rating box stays disabled in every row.
        OnlineHub hub(dir.path().toStdString() + "/game", TSettings{}, NoServiceUrl());
        DialogContext context;
        TFAcc1 dialog(nullptr, context, hub, true);
        dialog.NickEdit()->setText(nick);
        dialog.CityEdit()->setText(city);
        dialog.PasswordEdit()->setText(password);
        dialog.EMailEdit()->setText(email);
        QCOMPARE(dialog.CreateButton()->isEnabled(), create);
        QCOMPARE(dialog.StarName(), QString("StarR0"));
        QVERIFY(!dialog.RatingBox()->isEnabled());
    }

    void createSignOutSignInAndStoreTheLogin() {
        // This test runs one full session against a local test service: create, rate, save the
        // login, restart from it, delete it, sign out, fail a login and sign in again.
        TestService service;
        QVERIFY(service.url.startsWith("http://127.0.0.1:"));
        QTemporaryDir dir;
        OnlineHub hub(dir.path().toStdString() + "/game", TSettings{}, service.url.toStdString());
        DialogContext context;
        // The closer shuts the modal message boxes that the clicks raise and counts them. The
        // count is checked after the account is created and after the failed login.
        testing::ModalCloser closer;
        TFAcc1 dialog(nullptr, context, hub, true);
        dialog.NickEdit()->setText("Ann");
        dialog.CityEdit()->setText("Тверь");
        dialog.PasswordEdit()->setText("secret1");
        dialog.EMailEdit()->setText("ann@b.org");
        dialog.ContinentBox()->setCurrentIndex(0);
        // Country index 1 of continent 0 must be stored as Country1 "Russia". The female button
        // must be stored as Sex "W".
        dialog.CountryBox()->setCurrentIndex(1);
        dialog.FemaleButton()->setChecked(true);
        // The Cyrillic city lights a yellow lamp, yet Create stays enabled, as the data rows above
        // also expect.
        QCOMPARE(dialog.LampOf(FieldKind::City), Lamp::Yellow);
        QVERIFY(dialog.CreateButton()->isEnabled());
        QTest::mouseClick(dialog.CreateButton(), Qt::LeftButton);
        QCOMPARE(closer.Closed(), 1); // "Your account has been successfully created!"
        QVERIFY(hub.Session().LoggedIn());
        QCOMPARE(hub.Session().User().Country1, std::string("Russia"));
        QCOMPARE(hub.Session().User().Sex, std::string("W"));
        // Once signed in, the login button shows the sign-out text (row 103), the star turns
        // yellow and Create is disabled.
        QCOMPARE(dialog.LoginButton()->text(), context.Text(RowB(103)));
        QCOMPARE(dialog.StarName(), QString("StarY0"));
        QVERIFY(!dialog.CreateButton()->isEnabled());
        QVERIFY(dialog.RecordLabel()->text().contains("Ann"));
        QCOMPARE(dialog.BalanceLabel()->text(), QString("0 Jexs"));

        // The rating box moves the account to the rated state and back.
        QVERIFY(dialog.RatingBox()->isEnabled());
        // Each click on the rating box switches the session mode: first to Rated with a green
        // star, then back to LoggedIn.
        dialog.RatingBox()->click();
        QCOMPARE(hub.Session().Mode(), online::AccountMode::Rated);
        QCOMPARE(dialog.StarName(), QString("StarG0"));
        dialog.RatingBox()->click();
        QCOMPARE(hub.Session().Mode(), online::AccountMode::LoggedIn);

        // Save and Delete take turns.
        QVERIFY(dialog.SaveButton()->isEnabled());
        QVERIFY(!dialog.DeleteButton()->isEnabled());
        // Saving writes the credentials to the hub's shared folder. From then on only Delete is
        // enabled, so the two buttons always swap.
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
        QVERIFY(online::CredentialsExist(hub.SharedFolder()));
        QVERIFY(!dialog.SaveButton()->isEnabled());
        QVERIFY(dialog.DeleteButton()->isEnabled());

        // A new start signs in from the stored login.
        OnlineHub later(dir.path().toStdString() + "/game", TSettings{}, service.url.toStdString());
        TSettings settings;
        // A second hub on the same folder signs in during Startup from the stored credentials
        // alone.
        later.Startup(settings, false);
        QVERIFY(later.Session().LoggedIn());
        QCOMPARE(later.Session().User().Nick, std::string("Ann"));

        // Deleting removes the stored credentials.
        QTest::mouseClick(dialog.DeleteButton(), Qt::LeftButton);
        QVERIFY(!online::CredentialsExist(hub.SharedFolder()));

        // The same login button signs out here. It signs in on the later clicks, once the fields
        // hold a password.
        QTest::mouseClick(dialog.LoginButton(), Qt::LeftButton); // sign out
        QVERIFY(!hub.Session().LoggedIn());
        QCOMPARE(dialog.StarName(), QString("StarR0"));
        dialog.PasswordEdit()->setText("wrong1");
        QTest::mouseClick(dialog.LoginButton(), Qt::LeftButton);
        QCOMPARE(closer.Closed(), 2); // "Login failed!"
        QVERIFY(!hub.Session().LoggedIn());
        dialog.PasswordEdit()->setText("secret1");
        QTest::mouseClick(dialog.LoginButton(), Qt::LeftButton);
        QVERIFY(hub.Session().LoggedIn());
        // After signing in again, the city comes back from the service account, not from the edit
        // box.
        QCOMPARE(dialog.CityEdit()->text(), QString("Тверь"));

        // The club's list shows the account once it has played.
        QCOMPARE(dialog.RatingList()->topLevelItemCount(), 0);
        // If the hide box is already checked, the password must be masked. Clicking the box then
        // shows the password in plain text.
        QVERIFY(!dialog.HidePasswordBox()->isChecked() ||
                dialog.PasswordEdit()->echoMode() == QLineEdit::Password);
        dialog.HidePasswordBox()->click();
        QCOMPARE(dialog.PasswordEdit()->echoMode(), QLineEdit::Normal);
    }

    // The account is made directly through the session, with no dialog. The profile dialog then
    // opens on a user who is already signed in.
    void theProfileSavesItsTextsAndUploadsThePhoto() {
        TestService service;
        QTemporaryDir dir;
        OnlineHub hub(dir.path().toStdString() + "/game", TSettings{}, service.url.toStdString());
        online::TJexUser u;
        u.Nick = "Pic";
        u.Pw = "secret1";
        u.City = "Tver";
        u.Country1 = "Russia";
        u.Country2 = "1-001";
        u.Sex = "M";
        u.EMail = "p@b.org";
        QCOMPARE(hub.Session().Create(u, false, "13.12.2026"), online::RegisterOutcome::Created);
        DialogContext context;
        testing::ModalCloser closer;
        TFAcc1 account(nullptr, context, hub, false);
        QVERIFY(account.ProfileButton()->isEnabled());
        TFAcc2 dialog(nullptr, context, hub);
        QVERIFY(!dialog.SaveButton()->isEnabled());
        // The text "&pw=x" must reach the service unchanged and come back in Name1, not be read as
        // an extra request field.
        QTest::keyClicks(dialog.Field(0), "Ann&pw=x");
        QTest::keyClicks(dialog.Field(2), "50% + more $ fun~");
        QVERIFY(dialog.SaveButton()->isEnabled());
        QTest::mouseClick(dialog.SaveButton(), Qt::LeftButton);
        QVERIFY(!dialog.SaveButton()->isEnabled());
        QCOMPARE(hub.Session().User().Info.Name1, std::string("Ann&pw=x"));
        // After saving, field 2 shows "$" and "~" replaced by spaces, while "%" and "+" are kept.
        QCOMPARE(dialog.Field(2)->text(), QString("50% + more   fun "));

        // Only a JPEG of 200 x 250 is taken.
        const auto write = [&](const QString& name, QSize size, const char* format) {
            QImage picture(size, QImage::Format_RGB32);
            picture.fill(Qt::darkBlue);
            const QString path = dir.path() + "/" + name;
            picture.save(path, format);
            return path;
        };
        // Both files are refused and each raises a message box. The second has a .jpg name but PNG
        // data, so the check reads the file's content and not just its name.
        QVERIFY(!dialog.ChoosePhoto(write("small.jpg", QSize(100, 125), "JPG")));
        QVERIFY(!dialog.ChoosePhoto(write("png.jpg", QSize(200, 250), "PNG")));
        QCOMPARE(closer.Closed(), 2); // "The photo must be in jpg format 200x250 pixels in size!"
        QVERIFY(!dialog.UploadButton()->isEnabled());
        QVERIFY(dialog.ChoosePhoto(write("right.jpg", QSize(200, 250), "JPG")));
        QVERIFY(dialog.UploadButton()->isEnabled());
        // Uploading sends the photo to the service, which then holds a picture for the nick, and
        // disables the button until another photo is chosen.
        QTest::mouseClick(dialog.UploadButton(), Qt::LeftButton);
        QVERIFY(!dialog.UploadButton()->isEnabled());
        QVERIFY(hub.Client().ReadPicture("Pic").has_value());
        QVERIFY(!dialog.Photo()->pixmap().isNull());
    }

    void aServiceThatDoesNotAnswerShowsNoConnect() {
        QTemporaryDir dir;
        OnlineHub hub(dir.path().toStdString() + "/game", TSettings{}, NoServiceUrl());
        DialogContext context;
        TFAcc1 dialog(nullptr, context, hub, true);
        // With no service, the first row of the rating list shows the no-connection text (row 154)
        // in column 1.
        QCOMPARE(dialog.RatingList()->topLevelItem(0)->text(1), context.Text(RowB(154)));
    }
};

// QTEST_MAIN creates the Qt application and runs every private slot. The .moc include is needed
// because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(AccountDialogTest)
#include "AccountDialogTest.moc"
