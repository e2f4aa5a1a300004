/*
 * Builds the account dialog on an OnlineHub's session and client. It has four text fields with
 * lamps, country and sex choices, account buttons, and tab pages for the record, the club rating
 * list and the balance. Every edit runs CheckFields, which sets the lamps and then UpdateControls,
 * so each control's enabled state is recomputed from the lamps and the session every time. Create,
 * login and logout go through the session and are followed by ShowAccount, which refills the
 * fields and rereads the pages. OpenAccountDialog compares the mode and nick from before and after
 * to tell its caller whether the account changed.
 */
#include "ui/online/AccountDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <cmath>

#include "online/Countries.h"
#include "ui/NoticeBox.h"
#include "ui/online/PassportDialog.h"
#include "ui/online/ProfileDialog.h"

namespace quor {
namespace {

using online::AccountMode;
using online::FieldKind;
using online::Lamp;

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

std::string S(const QString& s) {
    return s.toStdString();
}

// The account's star: red logged out, yellow logged in, green playing for the rating.
QPixmap StarPicture(AccountMode mode) {
    // Ten points alternate an outer radius of 15 and an inner one of 6.5 around (16,16), starting
    // straight up and stepping 36 degrees. For example, i=0 gives (16,1), and i=1 gives about
    // (19.8,10.7).
    QPixmap picture(32, 32);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 == 0 ? 15 : 6.5;
        const double a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(16 + r * std::cos(a), 16 + r * std::sin(a));
    }
    // Any mode other than LoggedOut or LoggedIn is drawn green.
    const QColor colour = mode == AccountMode::LoggedOut  ? QColor(0xD0, 0x20, 0x20)
                          : mode == AccountMode::LoggedIn ? QColor(0xE8, 0xC0, 0x10)
                                                          : QColor(0x20, 0xB0, 0x30);
    p.setBrush(colour);
    // The outline is a darker shade of the fill colour.
    p.setPen(QPen(colour.darker(170), 1));
    p.drawPolygon(star);
    return picture;
}

} // namespace

TFAcc1::TFAcc1(QWidget* parent, const DialogContext& context, OnlineHub& hub, bool ratingAllowed)
    : QDialog(parent), context_(context), hub_(hub), ratingAllowed_(ratingAllowed) {
    setWindowTitle(Text(RowN(0)) + " - " + Text(RowB(102)));
    auto* outer = new QHBoxLayout(this);
    auto* left = new QGridLayout;
    outer->addLayout(left);

    const RowKey captions[4] = {RowB(139), RowB(141), RowA(134), RowB(118)};
    // The limits apply in field order: nick 12, city 15, password 12, e-mail 30.
    const int limits[4] = {12, 15, 12, 30};
    for (int i = 0; i < 4; ++i) {
        auto* caption = new QLabel(Text(captions[i]), this);
        edits_[i] = new QLineEdit(this);
        edits_[i]->setMaxLength(limits[i] + 1); // one more, so that the lamp can tell it is too long
        lampLabels_[i] = new QLabel(this);
        lampLabels_[i]->setFixedSize(24, 24);
        left->addWidget(caption, i, 0);
        left->addWidget(edits_[i], i, 1);
        left->addWidget(lampLabels_[i], i, 2);
        // Any change in one field reruns the lamps of all four.
        connect(edits_[i], &QLineEdit::textChanged, this, [this] { CheckFields(); });
    }
    hidePassword_ = new QCheckBox(Text(RowB(108)), this);
    hidePassword_->setChecked(true);
    left->addWidget(hidePassword_, 4, 1);
    connect(hidePassword_, &QCheckBox::toggled, this, [this](bool hide) {
        PasswordEdit()->setEchoMode(hide ? QLineEdit::Password : QLineEdit::Normal);
    });
    // Hidden characters show as "#".
    PasswordEdit()->setStyleSheet("lineedit-password-character: 35;");
    PasswordEdit()->setEchoMode(QLineEdit::Password);

    continent_ = new QComboBox(this);
    // Combo index i stands for continent i+1, because FillCountries adds 1 to the index.
    for (int c = 0; c < online::kContinentCount; ++c) continent_->addItem(Text(RowB(144 + c)));
    country_ = new QComboBox(this);
    left->addWidget(new QLabel(Text(RowB(142)), this), 5, 0);
    left->addWidget(continent_, 5, 1);
    left->addWidget(country_, 6, 1);
    // Changing the continent rebuilds the country list, so the earlier country choice is lost.
    connect(continent_, &QComboBox::currentIndexChanged, this, [this] { FillCountries(); });
    male_ = new QRadioButton(Text(RowB(199)), this);
    female_ = new QRadioButton(Text(RowB(200)), this);
    male_->setChecked(true);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(male_);
    sexRow->addWidget(female_);
    left->addWidget(new QLabel(Text(RowB(140)), this), 7, 0);
    left->addLayout(sexRow, 7, 1);

    create_ = new QPushButton(Text(RowB(101)), this);
    login_ = new QPushButton(this);
    left->addWidget(create_, 8, 0, 1, 3);
    left->addWidget(login_, 9, 0, 1, 3);
    connect(create_, &QPushButton::clicked, this, &TFAcc1::CreateClick);
    connect(login_, &QPushButton::clicked, this, &TFAcc1::LoginClick);
    rating_ = new QCheckBox(Text(RowB(100)), this);
    star_ = new QLabel(this);
    star_->setFixedSize(32, 32);
    auto* ratingRow = new QHBoxLayout;
    ratingRow->addWidget(rating_);
    ratingRow->addWidget(star_);
    left->addLayout(ratingRow, 10, 0, 1, 3);
    // The box sets the session's rating mode. UpdateControls then writes the box back from the
    // session under a signal blocker, so this handler does not run again.
    connect(rating_, &QCheckBox::toggled, this, [this](bool on) {
        hub_.Session().SetPlayRating(on);
        UpdateControls();
    });
    save_ = new QPushButton(Text(RowB(109)), this);
    delete_ = new QPushButton(Text(RowB(110)), this);
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(save_);
    fileRow->addWidget(delete_);
    left->addLayout(fileRow, 11, 0, 1, 3);
    connect(save_, &QPushButton::clicked, this, [this] {
        hub_.Session().SaveLogin();
        UpdateControls();
    });
    connect(delete_, &QPushButton::clicked, this, [this] {
        hub_.Session().DeleteLogin();
        UpdateControls();
    });
    profile_ = new QPushButton(Text(RowB(116)), this);
    left->addWidget(profile_, 12, 0, 1, 3);
    connect(profile_, &QPushButton::clicked, this, [this] {
        TFAcc2 profile(this, context_, hub_);
        profile.exec();
    });
    QPushButton* ok = OkButton(this, context_, context_.Font(0, context_.FontSize(18, 0), true));
    ok->setMinimumHeight(34);
    left->addWidget(ok, 13, 0, 1, 3);

    pages_ = new QTabWidget(this);
    pages_->setMinimumWidth(330);
    record_ = new QLabel(this);
    record_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    record_->setMargin(8);
    pages_->addTab(record_, Text(RowB(130)));
    ratingList_ = new QTreeWidget(this);
    ratingList_->setRootIsDecorated(false);
    ratingList_->setHeaderLabels({"", Text(RowB(139)), Text(RowB(140)), Text(RowB(141)), Text(RowB(2))});
    ratingList_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    pages_->addTab(ratingList_, Text(RowB(138)));
    balance_ = new QLabel(this);
    balance_->setAlignment(Qt::AlignCenter);
    pages_->addTab(balance_, "Jexs");
    outer->addWidget(pages_);

    // Fills the country list for the default continent before ShowAccount may choose a country
    // from it.
    FillCountries();
    ShowAccount();
    AnnounceOpening(this, context_);
}

QString TFAcc1::StarName() const {
    switch (hub_.Session().Mode()) {
    case AccountMode::LoggedOut:
        return "StarR0";
    case AccountMode::LoggedIn:
        return "StarY0";
    case AccountMode::Rated:
        return "StarG0";
    }
    // Reached only for a mode outside the three cases, giving an empty name.
    return {};
}

void TFAcc1::Notice(const QString& text) {
    NoticeBox box(this, Text(RowA(18)), Text(RowA(26)), text, QString(), QString(),
                  context_.settings.NewButtons);
    box.exec();
}

void TFAcc1::FillCountries() {
    // The combo's index counts from 0, while continents count from 1.
    const int continent = continent_->currentIndex() + 1;
    country_->clear();
    for (const online::Country& c : online::CountriesOf(continent)) country_->addItem(Q(c.name));
}

void TFAcc1::CheckFields() {
    const FieldKind kinds[4] = {FieldKind::Nick, FieldKind::City, FieldKind::Password, FieldKind::EMail};
    for (int i = 0; i < 4; ++i) {
        // The enum values of the kinds start at 1. Each lamp is stored at slot kind-1, which is
        // where LampOf reads it, so the slot can differ from the edit's index i.
        const int k = static_cast<int>(kinds[i]) - 1;
        lamps_[k] = online::FieldLamp(kinds[i], S(edits_[i]->text()));
        lampLabels_[i]->setPixmap(LampPicture(lamps_[k]));
    }
    UpdateControls();
}

void TFAcc1::UpdateControls() {
    online::AccountSession& s = hub_.Session();
    const bool in = s.LoggedIn();
    const bool locked = s.RatingSeriesRunning();
    // Nick and city only need a lamp that LampAccepted allows, while password and e-mail must be
    // green. Create needs all four fields; login needs only nick and password.
    const auto accepted = [&](FieldKind kind) { return online::LampAccepted(kind, LampOf(kind)); };
    create_->setEnabled(!in && !locked && accepted(FieldKind::Nick) && accepted(FieldKind::City) &&
                        LampOf(FieldKind::Password) == Lamp::Green &&
                        LampOf(FieldKind::EMail) == Lamp::Green);
    // The same button reads as log out (103) while logged in and as log in (102) otherwise.
    login_->setText(Text(RowB(in ? 103 : 102)));
    login_->setEnabled(!locked &&
                       (in || (accepted(FieldKind::Nick) && LampOf(FieldKind::Password) == Lamp::Green)));
    // While logged in, or while a rating series runs, the account fields are frozen. Save and
    // Delete are not affected by the series lock.
    for (QLineEdit* e : edits_) e->setReadOnly(in || locked);
    continent_->setEnabled(!in && !locked);
    country_->setEnabled(!in && !locked);
    male_->setEnabled(!in && !locked);
    female_->setEnabled(!in && !locked);
    {
        // Blocks toggled so that mirroring the session here does not call SetPlayRating again.
        const QSignalBlocker quiet(rating_);
        rating_->setChecked(s.Mode() == AccountMode::Rated);
    }
    rating_->setEnabled(in && ratingAllowed_ && !locked);
    profile_->setEnabled(in && !locked);
    const bool stored = s.LoginStored();
    // Save needs a login that is not yet stored. Delete works whenever a login is stored, even
    // while logged out.
    save_->setEnabled(in && !stored);
    delete_->setEnabled(stored);
    star_->setPixmap(StarPicture(s.Mode()));
    star_->setToolTip(StarName());
}

void TFAcc1::ShowAccount() {
    online::AccountSession& s = hub_.Session();
    if (s.LoggedIn()) {
        const online::TJexUser& u = s.User();
        // The blockers keep the four setText calls from running CheckFields four times; it runs
        // once below instead.
        const QSignalBlocker a(edits_[0]), b(edits_[1]), c(edits_[2]), d(edits_[3]);
        edits_[0]->setText(Q(u.Nick));
        edits_[1]->setText(Q(u.City));
        edits_[2]->setText(Q(u.Pw));
        edits_[3]->setText(Q(u.EMail));
        // A country code that does not parse leaves both combos as they were.
        if (const auto choice = online::ParseCountryCode(u.Country2)) {
            // Setting the continent emits currentIndexChanged, which refills the country list
            // before the country index is set within it.
            continent_->setCurrentIndex(choice->continent - 1);
            country_->setCurrentIndex(choice->number);
        }
        (u.Sex == "W" ? female_ : male_)->setChecked(true);
    }
    CheckFields();
    ReadPages();
}

void TFAcc1::ReadPages() {
    online::AccountSession& s = hub_.Session();
    const QString noConnect = Text(RowB(154));
    ratingList_->clear();
    // The rating list is read whether or not the user is logged in. No answer gives a single row
    // with the no-connection text; otherwise rows are numbered 1., 2. and so on.
    if (const auto list = hub_.Client().ReadRatingList()) {
        int place = 0;
        for (const online::TJexTop10& e : *list)
            ratingList_->addTopLevelItem(
                new QTreeWidgetItem({QString::number(++place) + ".", Q(e.Nick), Q(e.Sex), Q(e.City),
                                     QString::number(e.Rating, 'f', 3)}));
    } else {
        ratingList_->addTopLevelItem(new QTreeWidgetItem({"", noConnect}));
    }
    // Logged out, the record page shows only its caption and the balance page is blank.
    if (!s.LoggedIn()) {
        record_->setText(Text(RowB(130)));
        balance_->setText("");
        return;
    }
    const online::TJexGame& g = s.Game();
    // Both cells are HTML-escaped, so a nick containing < or & shows as typed.
    const auto row = [](const QString& label, const QString& value) {
        return "<tr><td>" + label.toHtmlEscaped() + "</td><td align=right><b>" + value.toHtmlEscaped() +
               "</b></td></tr>";
    };
    QString html = "<b>" + Text(RowB(130)).toHtmlEscaped() + "</b><table>";
    html += row(Text(RowB(171)), Text(RowN(0)));
    html += row(Text(RowB(57)), Q(s.User().Nick));
    html += row(Text(RowB(2)), QString::number(g.Rating, 'f', 3));
    // A negative place or member count is shown as the no-connection text.
    html += row(Text(RowB(131)), s.RatingPlace() < 0 ? noConnect : QString::number(s.RatingPlace()));
    html += row(Text(RowB(132)), QString::number(g.Kon));
    html += row(Text(RowB(133)), QString::number(g.Best));
    html += row(Text(RowB(134)), QString::number(g.Sessions));
    html += row(Text(RowB(135)), QString::number(g.KonL));
    html += row(Text(RowB(136)), QString::number(g.Score));
    html += "</table><p>" + Text(RowB(137)).toHtmlEscaped() +
            (s.ClubMembers() < 0 ? noConnect : QString::number(s.ClubMembers())) + "</p>";
    record_->setText(html);
    // The balance is read for the logged-in nick; no answer shows the no-connection text.
    const std::optional<long long> jexs = hub_.Client().ReadBalance(s.User().Nick);
    balance_->setText(jexs ? QString::number(*jexs) + " Jexs" : noConnect);
}

void TFAcc1::CreateClick() {
    online::TJexUser profile;
    profile.Nick = S(NickEdit()->text());
    profile.Pw = S(PasswordEdit()->text());
    profile.City = S(CityEdit()->text());
    profile.EMail = S(EMailEdit()->text());
    profile.Country2 =
        online::CountryCode(continent_->currentIndex() + 1, std::max(0, country_->currentIndex()));
    profile.Country1 = online::CountryKey(profile.Country2);
    // Sex is stored as the single character 'W' or 'M'.
    profile.Sex.assign(1, female_->isChecked() ? 'W' : 'M');
    const online::RegisterOutcome outcome =
        hub_.Session().Create(profile, rating_->isChecked(), S(QDate::currentDate().toString("dd.MM.yyyy")));
    switch (outcome) {
    case online::RegisterOutcome::Created:
        Notice(hub_.Text(online::OnlineText::AccountCreated));
        break;
    case online::RegisterOutcome::NickTaken:
        Notice(hub_.Text(online::OnlineText::NickTaken));
        break;
    case online::RegisterOutcome::Failed:
        Notice(hub_.Text(online::OnlineText::AccountNotCreated));
        break;
    }
    // Runs after every outcome, so the lamps, controls and pages follow the session even when
    // creation failed.
    ShowAccount();
}

void TFAcc1::LoginClick() {
    online::AccountSession& s = hub_.Session();
    // While logged in, the same button logs out and then refreshes the dialog.
    if (s.LoggedIn()) {
        s.Logout();
        ShowAccount();
        return;
    }
    // A failed login leaves the fields as typed and skips the refresh.
    if (!s.Login(S(NickEdit()->text()), S(PasswordEdit()->text()))) {
        Notice(hub_.Text(online::OnlineText::LoginFailed));
        return;
    }
    ShowAccount();
}

bool OpenAccountDialog(QWidget* parent, const DialogContext& context, OnlineHub& hub, bool ratingAllowed) {
    // Mode and nick are taken before the dialog runs, so the comparison after exec sees any login,
    // logout, creation or rating change.
    const online::AccountMode mode = hub.Session().Mode();
    const std::string nick = hub.Session().User().Nick;
    TFAcc1 dialog(parent, context, hub, ratingAllowed);
    dialog.exec();
    return hub.Session().Mode() != mode || hub.Session().User().Nick != nick;
}

} // namespace quor
