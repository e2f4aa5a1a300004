#pragma once
// "My Passport": the nick, country, city and sex under which a player without
// an account writes to the world lists and the chat.

#include <QDialog>

#include "online/FieldLamps.h"
#include "ui/dialogs/DialogKit.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quor {

class TFormServerInfo : public QDialog {
    Q_OBJECT
  public:
    // Edits the passport of `settings` as it is typed.
    TFormServerInfo(QWidget* parent, const DialogContext& context, TSettings& settings);

    QLineEdit* NickEdit() const { return nick_; }
    QLineEdit* CityEdit() const { return city_; }
    QComboBox* ContinentBox() const { return continent_; }
    QComboBox* CountryBox() const { return country_; }
    QRadioButton* FemaleButton() const { return female_; }
    QPushButton* OkButton() const { return ok_; }
    online::Lamp NickLamp() const { return nickLamp_; }
    online::Lamp CityLamp() const { return cityLamp_; }

    void reject() override;
    void accept() override;

  private:
    void Check();
    void FillCountries();
    bool MayClose();
    DialogContext context_;
    TSettings& settings_;
    QLineEdit* nick_ = nullptr;
    QLineEdit* city_ = nullptr;
    QLabel* nickLampLabel_ = nullptr;
    QLabel* cityLampLabel_ = nullptr;
    QComboBox* continent_ = nullptr;
    QComboBox* country_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QPushButton* ok_ = nullptr;
    online::Lamp nickLamp_ = online::Lamp::Red, cityLamp_ = online::Lamp::Red;
    bool filling_ = false;
};

void OpenPassport(QWidget* parent, const DialogContext& context, TSettings& settings);

// A round lamp picture of 24 pixels.
QPixmap LampPicture(online::Lamp lamp);

} // namespace quor
