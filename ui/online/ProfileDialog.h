#pragma once
// The account's profile: fourteen texts saved to the service, and the
// player's photo, a JPEG of exactly 200 x 250 pixels uploaded with the nick
// and password.

#include <QDialog>
#include <array>

#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace quor {

class TFAcc2 : public QDialog {
    Q_OBJECT
  public:
    TFAcc2(QWidget* parent, const DialogContext& context, OnlineHub& hub);

    QLineEdit* Field(int i) const { return fields_[static_cast<std::size_t>(i)]; }
    QPushButton* SaveButton() const { return save_; }
    QPushButton* UploadButton() const { return upload_; }
    QLabel* Photo() const { return photo_; }
    // A chosen file: shown and ready to upload when it is a 200 x 250 JPEG; false otherwise (with the
    // notice).
    bool ChoosePhoto(const QString& path);
    void Save();
    void Upload();

  private:
    void Fill(const online::TInfo14& info);
    void ShowPicture();
    void Notice(const QString& text);
    DialogContext context_;
    OnlineHub& hub_;
    std::array<QLineEdit*, 14> fields_{};
    QPushButton* save_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* upload_ = nullptr;
    QLabel* photo_ = nullptr;
    QByteArray chosen_;
};

// A JPEG of exactly 200 x 250 pixels.
bool IsProfilePhoto(const QByteArray& bytes);

} // namespace quor
