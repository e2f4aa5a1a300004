#pragma once
// The account dialog: create an account, log in and out, the stored login,
// the rating box, and the pages of the account's record, the club's rating
// list and the balance.

#include <QDialog>
#include <array>

#include "online/FieldLamps.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTreeWidget;

namespace quor {

class TFAcc1 : public QDialog {
    Q_OBJECT
  public:
    // ratingAllowed: opened to choose a series (the rating box may be ticked).
    TFAcc1(QWidget* parent, const DialogContext& context, OnlineHub& hub, bool ratingAllowed);

    QLineEdit* NickEdit() const { return edits_[0]; }
    QLineEdit* CityEdit() const { return edits_[1]; }
    QLineEdit* PasswordEdit() const { return edits_[2]; }
    QLineEdit* EMailEdit() const { return edits_[3]; }
    QComboBox* ContinentBox() const { return continent_; }
    QComboBox* CountryBox() const { return country_; }
    QRadioButton* FemaleButton() const { return female_; }
    QPushButton* CreateButton() const { return create_; }
    QPushButton* LoginButton() const { return login_; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* DeleteButton() const { return delete_; }
    // Opens the profile while logged in.
    QPushButton* ProfileButton() const { return profile_; }
    QCheckBox* RatingBox() const { return rating_; }
    QCheckBox* HidePasswordBox() const { return hidePassword_; }
    QTabWidget* Pages() const { return pages_; }
    QTreeWidget* RatingList() const { return ratingList_; }
    QLabel* BalanceLabel() const { return balance_; }
    QLabel* RecordLabel() const { return record_; }
    online::Lamp LampOf(online::FieldKind kind) const { return lamps_[static_cast<int>(kind) - 1]; }
    // "StarR0", "StarY0" or "StarG0" by the account's state.
    QString StarName() const;

  private:
    void CheckFields();
    void UpdateControls();
    void FillCountries();
    void CreateClick();
    void LoginClick();
    void ShowAccount();
    void ReadPages();
    QString Text(RowKey row) const { return context_.Text(row); }
    void Notice(const QString& text);

    DialogContext context_;
    OnlineHub& hub_;
    bool ratingAllowed_;
    std::array<QLineEdit*, 4> edits_{};
    std::array<QLabel*, 4> lampLabels_{};
    std::array<online::Lamp, 4> lamps_{};
    QComboBox* continent_ = nullptr;
    QComboBox* country_ = nullptr;
    QRadioButton* male_ = nullptr;
    QRadioButton* female_ = nullptr;
    QPushButton* create_ = nullptr;
    QPushButton* login_ = nullptr;
    QPushButton* save_ = nullptr;
    QPushButton* delete_ = nullptr;
    QPushButton* profile_ = nullptr;
    QCheckBox* rating_ = nullptr;
    QCheckBox* hidePassword_ = nullptr;
    QLabel* star_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QLabel* record_ = nullptr;
    QTreeWidget* ratingList_ = nullptr;
    QLabel* balance_ = nullptr;
};

// Shows the dialog modally; true when the account's mode or nick changed.
bool OpenAccountDialog(QWidget* parent, const DialogContext& context, OnlineHub& hub, bool ratingAllowed);

} // namespace quor
