/*
 * Shows and edits the logged-in account's profile record and photo. The constructor lays out a
 * caption and a line edit for each of the fourteen record members, in the order FieldsOf returns
 * them, beside a photo frame and buttons, then fills the edits from the session's stored record.
 * Typing enables Save, which collects the edits into a new record, sends it with the nick and
 * password, and on success reads it back into the session and the edits. Choosing a photo checks
 * it with IsProfilePhoto before it is shown and Upload is enabled; Upload sends those bytes and
 * then reloads the picture the service holds.
 */
#include "ui/online/ProfileDialog.h"

#include <QBuffer>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/NoticeBox.h"

namespace quor {
namespace {

// The fields in the order of the profile record, with their captions and lengths.
constexpr int kRows[14] = {114, 115, 116, 117, 118, 119, 120, 121, 122, 123, 124, 125, 126, 127};
// Index i limits the edit for the i-th FieldsOf member: setMaxLength stops typing at that count,
// so the eleventh edit takes at most 60 characters and the first at most 20.
constexpr int kLimits[14] = {20, 20, 50, 20, 50, 50, 50, 50, 50, 50, 60, 50, 50, 50};

// The pointers aim into the caller's record, so they are valid only while that record lives; Fill
// and Save each take them from a local record, and writing through them fills that record.
std::array<std::string*, 14> FieldsOf(online::TInfo14& i) {
    // Captions run name, last name, about, phone, e-mail, web site, skype, ...
    return {&i.Name1, &i.Name2, &i.About,    &i.Telephone, &i.EMailO,  &i.WebSite,    &i.Skype,
            &i.OK,    &i.VK,    &i.Telegram, &i.FaceBook,  &i.Twitter, &i.Instagramm, &i.YouTube};
}

} // namespace

// Only the image header is read, from an in-memory buffer, and all three tests must pass: JPEG
// format, a declared size of exactly 200 by 250, and a readable image. An empty array fails the
// format test.
bool IsProfilePhoto(const QByteArray& bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    return reader.format() == "jpeg" && reader.size() == QSize(200, 250) && reader.canRead();
}

TFAcc2::TFAcc2(QWidget* parent, const DialogContext& context, OnlineHub& hub)
    : QDialog(parent), context_(context), hub_(hub) {
    setWindowTitle(QString::fromStdString(hub_.Session().User().Nick));
    auto* grid = new QGridLayout(this);
    for (int i = 0; i < 14; ++i) {
        // Captions go in column 0 and edits in column 1; the photo spans rows 0 to 9 of columns 2
        // and 3, with its two buttons below it in row 10, and Save and OK in row 14.
        grid->addWidget(new QLabel(context_.Text(RowB(kRows[i])), this), i, 0);
        fields_[static_cast<std::size_t>(i)] = new QLineEdit(this);
        fields_[static_cast<std::size_t>(i)]->setMaxLength(kLimits[i]);
        grid->addWidget(fields_[static_cast<std::size_t>(i)], i, 1);
    }
    photo_ = new QLabel(this);
    photo_->setFixedSize(200, 250);
    photo_->setFrameShape(QFrame::Box);
    grid->addWidget(photo_, 0, 2, 10, 2);
    choose_ = new QPushButton("...", this);
    upload_ = new QPushButton(QString::fromUtf8("\u21E7 JPG 200x250"), this);
    upload_->setEnabled(false);
    grid->addWidget(choose_, 10, 2);
    grid->addWidget(upload_, 10, 3);
    save_ = new QPushButton(context_.Text(RowB(109)), this);
    save_->setEnabled(false);
    grid->addWidget(save_, 14, 0);
    QPushButton* ok = OkButton(this, context_, context_.Font(0, context_.FontSize(18, 0), true));
    grid->addWidget(ok, 14, 1, 1, 3);
    connect(save_, &QPushButton::clicked, this, &TFAcc2::Save);
    connect(upload_, &QPushButton::clicked, this, &TFAcc2::Upload);
    connect(choose_, &QPushButton::clicked, this, [this] {
        // Cancelling the file dialog returns an empty path, which leaves the chosen photo and the
        // buttons as they were.
        const QString path = QFileDialog::getOpenFileName(this, {}, {}, "JPEG (*.jpg *.jpeg)");
        if (!path.isEmpty()) ChoosePhoto(path);
    });
    Fill(hub_.Session().User().Info);
    // textEdited fires only for the user's typing, not for the setText calls in Fill, so Save
    // stays disabled until a field is actually changed.
    for (QLineEdit* f : fields_)
        connect(f, &QLineEdit::textEdited, this, [this] { save_->setEnabled(true); });
    ShowPicture();
    AnnounceOpening(this, context_);
}

void TFAcc2::Notice(const QString& text) {
    NoticeBox box(this, context_.Text(RowA(18)), context_.Text(RowA(26)), text, {}, {},
                  context_.settings.NewButtons);
    box.exec();
}

void TFAcc2::Fill(const online::TInfo14& info) {
    // FieldsOf needs a non-const record, so a copy of the record is read instead.
    online::TInfo14 copy = info;
    const auto values = FieldsOf(copy);
    for (int i = 0; i < 14; ++i)
        fields_[static_cast<std::size_t>(i)]->setText(
            QString::fromStdString(*values[static_cast<std::size_t>(i)]));
}

void TFAcc2::ShowPicture() {
    // With no picture on the service, or bytes that do not decode, the frame is cleared instead of
    // keeping an old image.
    const std::optional<std::string> jpeg = hub_.Client().ReadPicture(hub_.Session().User().Nick);
    QPixmap picture;
    if (jpeg &&
        picture.loadFromData(reinterpret_cast<const uchar*>(jpeg->data()), static_cast<uint>(jpeg->size())))
        photo_->setPixmap(picture);
    else
        photo_->clear();
}

bool TFAcc2::ChoosePhoto(const QString& path) {
    QFile file(path);
    QByteArray bytes;
    // A file over 262144 bytes is not read at all, so its empty bytes fail IsProfilePhoto; a
    // too-large, unreadable or wrongly sized file gets the same notice.
    if (file.size() <= 256 * 1024 && file.open(QIODevice::ReadOnly)) bytes = file.readAll();
    if (!IsProfilePhoto(bytes)) {
        Notice(context_.Text(RowB(128)));
        return false;
    }
    chosen_ = bytes;
    QPixmap picture;
    picture.loadFromData(bytes);
    photo_->setPixmap(picture);
    upload_->setEnabled(true);
    return true;
}

void TFAcc2::Upload() {
    const online::TJexUser& u = hub_.Session().User();
    // On failure Upload stays enabled so the same bytes can be sent again; on success the frame is
    // reloaded from the service, so it shows what was actually stored.
    if (!hub_.Client().UploadPicture(u.Nick, u.Pw, chosen_.toStdString())) {
        Notice(context_.Text(RowB(129)));
        return;
    }
    upload_->setEnabled(false);
    ShowPicture();
}

void TFAcc2::Save() {
    // A new record is built from all fourteen edits, so each save sends every field, not just the
    // changed ones.
    online::TInfo14 info;
    const auto values = FieldsOf(info);
    for (int i = 0; i < 14; ++i)
        *values[static_cast<std::size_t>(i)] = fields_[static_cast<std::size_t>(i)]->text().toStdString();
    const online::TJexUser& u = hub_.Session().User();
    if (!hub_.Client().SaveInfo(u.Nick, u.Pw, info)) {
        Notice(hub_.Text(online::OnlineText::CouldNotConnect));
        return;
    }
    save_->setEnabled(false);
    // If the read-back fails, the session keeps its old profile while the edits keep the typed
    // texts, and Save remains disabled.
    if (const std::optional<online::TInfo14> back = hub_.Client().ReadInfo(u.Nick)) {
        hub_.Session().SetProfile(*back);
        Fill(*back);
    }
}

} // namespace quor
