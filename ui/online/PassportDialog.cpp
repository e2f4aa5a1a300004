/*
 * Shows an editable passport of the online nick, city, continent, country and sex, and writes each
 * accepted change straight into the settings, not on OK. After every edit, nick and city each get
 * a coloured lamp from the field rules. A red lamp disables OK and stops the dialog closing by
 * accept or reject, with focus sent to the bad field. The filling_ flag keeps a rebuild of the
 * country list from writing into the settings.
 */
#include "ui/online/PassportDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>

#include "online/Countries.h"

namespace quor {
namespace {

using online::FieldKind;
using online::Lamp;

// Drops a typed character that the field rules refuse; deleting always works.
class NameCharacters : public QValidator {
  public:
    using QValidator::QValidator;
    // The whole input is refused if any character is neither plain nor Cyrillic, so a paste with
    // one refused character inserts nothing.
    State validate(QString& input, int&) const override {
        for (const QChar c : input)
            if (!online::IsPlainNameChar(c.unicode()) && !online::IsCyrillicLetter(c.unicode()))
                return Invalid;
        return Acceptable;
    }
};

} // namespace

QPixmap LampPicture(Lamp lamp) {
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // Red and yellow get their own colours; any other lamp draws green.
    const QColor colour = lamp == Lamp::Red      ? QColor(0xD0, 0x20, 0x20)
                          : lamp == Lamp::Yellow ? QColor(0xE8, 0xC0, 0x10)
                                                 : QColor(0x20, 0xB0, 0x30);
    // The highlight centre sits above and to the left of the disc's centre at 12,12, which gives
    // the lit look.
    QRadialGradient shine(9, 9, 12);
    shine.setColorAt(0, colour.lighter(170));
    shine.setColorAt(1, colour);
    p.setBrush(shine);
    p.setPen(QPen(colour.darker(160), 1.5));
    p.drawEllipse(QRectF(2, 2, 20, 20));
    return picture;
}

TFormServerInfo::TFormServerInfo(QWidget* parent, const DialogContext& context, TSettings& settings)
    : QDialog(parent), context_(context), settings_(settings) {
    setWindowTitle(context_.Text(RowB(198)));
    auto* grid = new QGridLayout(this);
    auto* validator = new NameCharacters(this);
    nick_ = new QLineEdit(this);
    nick_->setMaxLength(12);
    nick_->setValidator(validator);
    city_ = new QLineEdit(this);
    city_->setMaxLength(15);
    city_->setValidator(validator);
    nickLampLabel_ = new QLabel(this);
    cityLampLabel_ = new QLabel(this);
    grid->addWidget(new QLabel(context_.Text(RowB(139)), this), 0, 0);
    grid->addWidget(nick_, 0, 1);
    grid->addWidget(nickLampLabel_, 0, 2);
    grid->addWidget(new QLabel(context_.Text(RowB(142)), this), 1, 0);
    continent_ = new QComboBox(this);
    for (int c = 0; c < online::kContinentCount; ++c) continent_->addItem(context_.Text(RowB(144 + c)));
    country_ = new QComboBox(this);
    grid->addWidget(continent_, 1, 1);
    grid->addWidget(country_, 2, 1);
    grid->addWidget(new QLabel(context_.Text(RowB(141)), this), 3, 0);
    grid->addWidget(city_, 3, 1);
    grid->addWidget(cityLampLabel_, 3, 2);
    male_ = new QRadioButton(context_.Text(RowB(199)), this);
    female_ = new QRadioButton(context_.Text(RowB(200)), this);
    auto* sexRow = new QHBoxLayout;
    sexRow->addWidget(male_);
    sexRow->addWidget(female_);
    grid->addWidget(new QLabel(context_.Text(RowB(140)), this), 4, 0);
    grid->addLayout(sexRow, 4, 1);
    ok_ = quor::OkButton(this, context_, context_.Font(0, context_.FontSize(18, 0), true));
    ok_->setMinimumHeight(32);
    grid->addWidget(ok_, 5, 0, 1, 3);

    // The values are set before any signal is connected, so loading them writes nothing back to
    // the settings.
    filling_ = true;
    nick_->setText(QString::fromStdString(settings_.OnlineNick));
    city_->setText(QString::fromStdString(settings_.OnlineCity));
    const auto choice = online::ParseCountryCode(settings_.OnlineCountry);
    // A code that does not parse opens at the first continent and entry 0; otherwise continent 3
    // is index 2, and the country number is used as the index, entry 0 included.
    continent_->setCurrentIndex(choice ? choice->continent - 1 : 0);
    FillCountries();
    country_->setCurrentIndex(choice ? choice->number : 0);
    (settings_.OnlineSex == "W" ? female_ : male_)->setChecked(true);
    filling_ = false;

    connect(nick_, &QLineEdit::textChanged, this, &TFormServerInfo::Check);
    connect(city_, &QLineEdit::textChanged, this, &TFormServerInfo::Check);
    // Refilling resets the country list while the country handler ignores index changes, so number
    // 0 is stored explicitly.
    connect(continent_, &QComboBox::currentIndexChanged, this, [this] {
        FillCountries();
        // Choosing a continent starts at its "Unknown".
        settings_.OnlineCountry = online::CountryCode(continent_->currentIndex() + 1, 0);
    });
    connect(country_, &QComboBox::currentIndexChanged, this, [this](int number) {
        // The index is -1 while the list is empty; such indices, and those seen during a refill,
        // are not stored.
        if (!filling_ && number >= 0)
            settings_.OnlineCountry = online::CountryCode(continent_->currentIndex() + 1, number);
    });
    // Only the female button is watched, because the two radio buttons share a parent and so are
    // exclusive, and its toggle covers both choices.
    connect(female_, &QRadioButton::toggled, this,
            [this](bool on) { settings_.OnlineSex.assign(1, on ? 'W' : 'M'); });
    Check();
    AnnounceOpening(this, context_);
}

void TFormServerInfo::FillCountries() {
    // The earlier flag is restored, not cleared, so a refill inside the constructor's filling
    // keeps that state.
    const bool was = filling_;
    filling_ = true;
    country_->clear();
    for (const online::Country& c : online::CountriesOf(continent_->currentIndex() + 1))
        country_->addItem(QString::fromStdString(c.name));
    filling_ = was;
}

void TFormServerInfo::Check() {
    nickLamp_ = online::FieldLamp(FieldKind::Nick, nick_->text().toStdString());
    cityLamp_ = online::FieldLamp(FieldKind::City, city_->text().toStdString());
    nickLampLabel_->setPixmap(LampPicture(nickLamp_));
    cityLampLabel_->setPixmap(LampPicture(cityLamp_));
    // Here a Cyrillic nick is accepted as well.
    const bool valid = nickLamp_ != Lamp::Red && cityLamp_ != Lamp::Red;
    if (valid && !filling_) {
        settings_.OnlineNick = nick_->text().toStdString();
        settings_.OnlineCity = city_->text().toStdString();
    }
    ok_->setEnabled(valid);
}

bool TFormServerInfo::MayClose() {
    // Cancel and Escape are refused too while a field is red, as reject also checks, and the first
    // red field gets the focus.
    if (nickLamp_ == Lamp::Red) {
        nick_->setFocus();
        return false;
    }
    if (cityLamp_ == Lamp::Red) {
        city_->setFocus();
        return false;
    }
    return true;
}

void TFormServerInfo::reject() {
    if (MayClose()) QDialog::reject();
}

void TFormServerInfo::accept() {
    if (MayClose()) QDialog::accept();
}

void OpenPassport(QWidget* parent, const DialogContext& context, TSettings& settings) {
    // The settings are already changed by the time this returns, whichever way the dialog closed.
    TFormServerInfo dialog(parent, context, settings);
    dialog.exec();
}

} // namespace quor
