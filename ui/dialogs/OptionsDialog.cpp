/*
 * Builds the nine-page options dialog, which edits a caller-owned TSettings in place and reports
 * each edit through the host callbacks. An edit goes through Changed, which forwards it to the
 * host and then rereads every control with SyncFromSettings, because the host may alter the
 * settings in response. syncing_ is raised while controls are set from code, so the signals those
 * setters emit never reach the host as changes. ApplyLanguage rewrites every caption, reloads the
 * text-bearing design pictures and refills the phrase lists. Free helpers map between the stored
 * DialogTheme/DialogStyle pair and the design numbers 1..4.
 */
#include "ui/dialogs/OptionsDialog.h"
#include "ui/PhraseRows.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/Pictures.h"
#include "ui/widgets/CardsButton.h"

namespace quor {
namespace {
// The width of the dialog's heading pictures.
constexpr int kHeadingWidth = 610;
} // namespace

// The theme flag wins over any style; style 1 gives design 2, style 3 gives design 3, and any
// other style gives design 1. For example, DialogTheme false with DialogStyle 2 yields 1.
int DialogDesignOf(const TSettings& s) {
    if (s.DialogTheme) return 4;
    if (s.DialogStyle == 1) return 2;
    if (s.DialogStyle == 3) return 3;
    return 1;
}

// The inverse of DialogDesignOf: designs 1 and 4 both store style 2, and only design 4 sets the
// theme, so each design 1..4 survives a round trip.
void SetDialogDesign(TSettings& s, int design) {
    s.DialogTheme = design == 4;
    s.DialogStyle = design == 2 ? 1 : design == 3 ? 3 : 2;
}

// Back sets 8 to 11 always show the random mode, whatever BackAlwaysOne says; BackSet 9 gives 2,
// and BackSet 3 with BackAlwaysOne gives 1.
int BackModeShown(const TSettings& s) {
    if (s.BackSet >= 8 && s.BackSet <= 11) return 2;
    return s.BackAlwaysOne ? 1 : 0;
}

// Takes the phrase from the built-in table in the given language, so the caption needs no dialog
// instance.
QString SpeedCaption(int language, int speed) {
    return QString::fromStdString(Phrase(BuiltInPhrases(), Row::Speed, language)) + "=" +
           QString::number(speed);
}

TFormOptions::TFormOptions(QWidget* parent, TSettings& settings, OptionsHost host)
    : QDialog(parent), settings_(settings), host_(std::move(host)) {
    setModal(true);
    setMinimumWidth(kHeadingWidth);
    auto* layout = new QVBoxLayout(this);
    pages_ = new QTabWidget(this);
    // Every page's tab in sight, in every language.
    pages_->setUsesScrollButtons(false);
    // Tabs are added untitled; ApplyLanguage names them by index, so this order must match its
    // tabs array.
    pages_->addTab(BuildGeneral(), QString());
    pages_->addTab(BuildCards(), QString());
    pages_->addTab(BuildDecks(), QString());
    pages_->addTab(BuildGame(), QString());
    pages_->addTab(BuildFonts(), QString());
    pages_->addTab(BuildBackground(), QString());
    pages_->addTab(BuildSaveGames(), QString());
    pages_->addTab(BuildDll(), QString());
    pages_->addTab(BuildDesign(), QString());
    layout->addWidget(pages_);
    okButton_ = NewButton(this);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(okButton_);
    layout->addLayout(bottom);
    // ApplyLanguage writes into the widgets of every page, so it can run only after all the Build
    // functions have created them; SyncFromSettings then sets their values.
    ApplyLanguage();
    SyncFromSettings();
}

// Reads settings_.Language on each call, so captions follow a language change as soon as
// ApplyLanguage runs again.
QString TFormOptions::Text(RowKey row) const {
    return QString::fromStdString(Phrase(BuiltInPhrases(), row, settings_.Language));
}

QPushButton* TFormOptions::NewButton(QWidget* parent) {
    auto* button = new TJexCardsButton(parent);
    button->SetNata(settings_.NewButtons);
    StyleCardsButton(button, DRed, Qt::white);
    button->setMinimumWidth(110);
    return button;
}

// Changes raised while controls are set from code are dropped; after the host applies a real
// change, the controls are reread, since the host may have altered the settings.
void TFormOptions::Changed(OptionChange change) {
    if (syncing_) return;
    if (host_.changed) host_.changed(change);
    SyncFromSettings();
}

void TFormOptions::LoadDesign() {
    // The heading pictures and the themed overlay carry text: they follow the language.
    design_ = LoadDialogDesign(host_.modules, settings_, "Opt", "Options", kHeadingWidth,
                               QSize(kHeadingWidth, 116));
    // The default top margin is 64; designs 2 and 3 with a heading picture reserve its height
    // instead, so a 116-pixel heading gives a 120-pixel margin.
    int top = 64;
    if ((design_.choice == 2 || design_.choice == 3) && !design_.heading.isNull())
        top = design_.heading.height();
    if (QLayout* l = layout()) l->setContentsMargins(9, top + 4, 9, 9);
    // The themed design reaches the pages too: gold tabs on the themed ground,
    // the pages on a light sheet so that every control stays readable.
    setStyleSheet(design_.choice == 4 ? "QTabWidget::pane { background: rgba(255, 248, 230, 225);"
                                        " border: 2px solid #C8AF32; border-radius: 6px; }"
                                        "QTabBar::tab { background: rgba(60, 0, 90, 210); color: #C8AF32;"
                                        " border: 1px solid #C8AF32; padding: 4px 7px; }"
                                        "QTabBar::tab:selected { background: #FFF4D8; color: #803232; }"
                                      : QString());
    // Repaints so that paintEvent draws the newly loaded pictures.
    update();
}

void TFormOptions::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintDialogDesign(p, design_, Text(Row::Options));
}

void TFormOptions::ApplyLanguage() {
    setWindowTitle(Text(Row::Options));
    // The design is reloaded first because its pictures carry text in the current language.
    LoadDesign();
    const RowKey tabs[9] = {Row::PageGeneral,   Row::PageCards,   Row::PageDecks,
                            Row::PageGame,      Row::PageFonts,   Row::PageBackground,
                            Row::PageSaveGames, Row::PageModules, Row::PageDesign};
    for (int i = 0; i < 9; ++i) pages_->setTabText(i, Text(tabs[i]));
    soundBox_->setText(Text(Row::Sound));
    musicBox_->setText(Text(Row::Music));
    gifBox_->setText(Text(Row::GifAnimation));
    flyBox_->setText(Text(Row::FlyCards));
    cursorBox_->setText(Text(Row::OwnCursor));
    newButtonsBox_->setText(Text(Row::NewButtons));
    netGameBox_->setText(Text(Row::Multiplayer));
    speedButton_->setText(SpeedCaption(settings_.Language, settings_.Speed));
    passportButton_->setText(Text(Row::Passport));
    sizeLabel_->setText(Text(Row::WindowSize));
    languageLabel_->setText(Text(Row::Language));
    deckLabel_->setText(Text(Row::Deck));
    backSetLabel_->setText(Text(Row::CardBacks));
    backModeGroup_->setTitle(Text(Row::BackMode));
    const RowKey modes[3] = {Row::ChangeBacks, Row::AlwaysOneBack, Row::RandomBack};
    for (int i = 0; i < 3; ++i) backModes_[i]->setText(Text(modes[i]));
    showCardsBox_->setText(Text(Row::ShowCardsAtEnd));
    expertBox_->setText(Text(Row::ExpertLevel));
    fontLabel_->setText(Text(Row::Font));
    percentLabel_->setText(Text(Row::FontSize));
    defaultFontsButton_->setText(Text(Row::Default));
    pictureLabel_->setText(Text(Row::BackgroundPicture));
    colourLabel_->setText(Text(Row::Colour));
    gifRecordBox_->setText(Text(Row::RecordGamesAsGif));
    areaLabel_->setText(Text(Row::GifArea));
    delayLabel_->setText(Text(Row::GifDelay));
    filesLabel_->setText(Text(Row::CompanionFiles));
    radioBox_->setText(Text(Row::RadioListFromServiceFirst));
    menuDesignLabel_->setText(Text(Row::MenuDesign));
    tableDesignLabel_->setText(Text(Row::TableDesign));
    dialogDesignLabel_->setText(Text(Row::DialogDesign));
    touchButtonsBox_->setText(Text(Row::RippleOverButtons));
    touchCardsBox_->setText(Text(Row::RippleOverCards));
    okButton_->setText(Text(Row::Ok));
    // The lists are refilled in the new language before the download buttons are recaptioned.
    FillLists();
    RefreshDownloads();
    update();
}

// The lists whose items are phrases: refilled in the current language, the
// selections kept.
void TFormOptions::FillLists() {
    // Clearing and refilling lists emits their change signals, and syncing_ keeps those from
    // reaching Changed. The previous value is restored, so a call made during a sync leaves the
    // flag to its caller.
    const bool wasSyncing = syncing_;
    syncing_ = true;
    sizeList_->clear();
    const RowKey sizeNames[5] = {Row::SmallWindow, Row::FullScreen, Row::MediumWindow1, Row::MediumWindow2,
                                 Row::LargeWindow};
    static const char* const kSizeHints[5] = {"760 x 500", "", "990 x 650", "1290 x 850", "1520 x 1000"};
    for (int mode = 1; mode <= 5; ++mode) {
        // A size the host says will not fit is left out, except the current mode, which stays so
        // it can be shown as selected. Items carry the mode as data, so an item's index and its
        // mode differ once a mode is skipped.
        if (mode != settings_.WindowMode && host_.sizeFits && !host_.sizeFits(mode)) continue;
        sizeList_->addItem(Text(sizeNames[mode - 1]), mode);
        // Mode 2 has an empty hint; the other modes show their pixel size.
        sizeList_->setItemData(sizeList_->count() - 1, QString(kSizeHints[mode - 1]), Qt::ToolTipRole);
    }

    // Language names do not depend on the chosen language, so this list is filled only once. Flag
    // k is the 14 x 12 cut at x = 14·k of the strip, so language 3 is cut at x 42.
    if (languageList_->count() == 0) {
        const QImage strip = OwnImage("png", "ImageListFlags");
        for (int language = 0; language < kLanguageCount; ++language) {
            auto* item = new QListWidgetItem(QString::fromStdString(LanguageName(language)), languageList_);
            if (!strip.isNull())
                item->setIcon(QIcon(QPixmap::fromImage(strip.copy(14 * language, 0, 14, 12))));
        }
    }

    // The row number equals the deck number 0..47, which SyncFromSettings relies on when it
    // selects row s.Deck.
    deckList_->clear();
    deckList_->addItem("0  " + Text(Row::ClassicDeck));
    for (int deck = 1; deck <= 47; ++deck)
        deckList_->addItem(QString::number(deck) + "  " + Text(Row::Deck) + " " + QString::number(deck));

    // Likewise, 13 rows whose index is the back set 0..12.
    backSetList_->clear();
    backSetList_->addItem("0  " + Text(Row::OwnBacks));
    for (int set = 1; set <= 12; ++set)
        backSetList_->addItem(QString::number(set) + "  " + Text(Row::BackSet) + " " + QString::number(set));

    // Clearing drops the current row, so it is saved first; on the first fill, with no current
    // row, it falls back to row 0.
    const int fontRow = std::max(0, fontList_->currentRow());
    fontList_->clear();
    for (int i = 0; i < 4; ++i) fontList_->addItem(Text(Row::Nth(Row::FirstFontSize, i)));
    fontList_->setCurrentRow(fontRow);

    // 11 rows indexed by BackgroundPicture, row 0 being no picture; the colour list then gets 7
    // rows indexed by BackgroundColour.
    pictureList_->clear();
    pictureList_->addItem(Text(Row::NoPicture));
    for (int picture = 1; picture <= 10; ++picture)
        pictureList_->addItem(Text(Row::Picture) + " " + QString::number(picture));
    colourList_->clear();
    for (int colour = 0; colour < 7; ++colour) colourList_->addItem(Text(Row::Nth(Row::FirstColour, colour)));

    areaList_->clear();
    areaList_->addItem(Text(Row::GifAreaWindow));
    areaList_->addItem(Text(Row::GifAreaScreen));

    // Items are numbered from 1, while the stored themes index them from 0.
    const auto designs = [&](QComboBox* box, int count) {
        box->clear();
        for (int k = 1; k <= count; ++k) box->addItem(Text(Row::PageDesign) + " " + QString::number(k));
    };
    designs(menuDesign_, 2);
    designs(tableDesign_, 2);
    designs(dialogDesign_, 4);
    syncing_ = wasSyncing;
    // Only the outermost caller resyncs, so the selections lost by clearing are restored once.
    if (!wasSyncing) SyncFromSettings();
}

void TFormOptions::SyncFromSettings() {
    // The flag covers every setter below and is cleared at the end.
    syncing_ = true;
    const TSettings& s = settings_;
    soundBox_->setChecked(s.SoundOn);
    musicBox_->setChecked(s.MusicOn);
    gifBox_->setChecked(s.MenuAnimation);
    flyBox_->setChecked(s.AnimateCards);
    cursorBox_->setChecked(s.OwnCursor);
    newButtonsBox_->setChecked(s.NewButtons);
    netGameBox_->setChecked(s.NetGame);
    speedButton_->setText(SpeedCaption(s.Language, s.Speed));
    passportButton_->setEnabled(static_cast<bool>(host_.openPassport));
    // findData maps the mode to its item; since FillLists always keeps the current mode, it is
    // found for any mode 1..5.
    sizeList_->setCurrentIndex(sizeList_->findData(s.WindowMode));
    RefreshSizePreview();
    // The list's own tooltip mirrors the hint of its current item.
    sizeList_->setToolTip(sizeList_->currentData(Qt::ToolTipRole).toString());
    languageList_->setCurrentRow(s.Language);
    flagName_ = QString::fromStdString(FlagPicture(s.Language));
    const QImage flag = OwnImage("png", flagName_);
    // A missing flag image leaves the label empty.
    flagPicture_->setPixmap(flag.isNull() ? QPixmap() : QPixmap::fromImage(flag));
    deckList_->setCurrentRow(s.Deck);
    backSetList_->setCurrentRow(s.BackSet);
    showCardsBox_->setChecked(s.ShowCardsAtEnd);
    expertBox_->setChecked(s.ExpertLevel);
    pictureList_->setCurrentRow(s.BackgroundPicture);
    colourList_->setCurrentRow(s.BackgroundColour);
    gifRecordBox_->setChecked(s.GifRecording);
    // GifArea is stored from 1 while the combo counts from 0, so area 1 is the first item.
    areaList_->setCurrentIndex(s.GifArea - 1);
    delaySpin_->setValue(s.GifDelay);
    radioBox_->setChecked(s.RadioListServerFirst);
    menuDesign_->setCurrentIndex(s.MenuTheme);
    tableDesign_->setCurrentIndex(s.TableTheme);
    dialogDesign_->setCurrentIndex(DialogDesignOf(s) - 1);
    touchButtonsBox_->setChecked(s.TouchButtons);
    touchCardsBox_->setChecked(s.TouchCards);
    // The dependent refreshes run after the values are set, so they see the settings just shown.
    RefreshDeckPreview();
    RefreshBackMode();
    RefreshFontControls();
    RefreshBackgroundControls();
    RefreshGifControls();
    RefreshDownloads();
    RefreshDesign();
    syncing_ = false;
}

void TFormOptions::RefreshSizePreview() {
    // Cleared first, so the picture is null whenever the host lacks either callback.
    sizePreviewImage_ = QImage();
    if (!host_.deckPreview || !host_.cardSize) {
        sizePreview_->clear();
        return;
    }
    const QSize card = host_.cardSize(settings_.WindowMode);
    // The larger faces brought down stay sharp at every card size and screen density.
    const std::array<QImage, 4> faces = host_.deckPreview(settings_.Deck, true);
    // The cards overlap as in a hand, so that four of the largest still fit the page.
    const int step = card.width() * 11 / 20;
    // Painted at the screen's density, so that a dense screen shows the pictures' own pixels.
    const qreal ratio = devicePixelRatioF();
    // Worked: a card 71 wide gives a step of 781 / 20 = 39, so the image is 71 + 3·39 = 188 wide,
    // scaled by the density ratio in physical pixels.
    sizePreviewImage_ =
        QImage(QSize(card.width() + 3 * step, card.height()) * ratio, QImage::Format_ARGB32_Premultiplied);
    sizePreviewImage_.setDevicePixelRatio(ratio);
    sizePreviewImage_.fill(Qt::transparent);
    QPainter p(&sizePreviewImage_);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int i = 0; i < 4; ++i)
        if (!faces[i].isNull()) p.drawImage(QRect(QPoint(step * i, 0), card), faces[i]);
    p.end();
    sizePreview_->setPixmap(QPixmap::fromImage(sizePreviewImage_));
    sizePreview_->setToolTip(QString("%1 x %2").arg(card.width()).arg(card.height()));
}

void TFormOptions::RefreshDeckPreview() {
    const qreal ratio = devicePixelRatioF();
    // Four 71 x 96 cards placed at x 0, 63, 126 and 189 overlap by 8 pixels each, and the last
    // ends exactly at 260.
    previewImage_ = QImage(QSize(260, 96) * ratio, QImage::Format_ARGB32_Premultiplied);
    previewImage_.setDevicePixelRatio(ratio);
    previewImage_.fill(Qt::transparent);
    // Without the callback, the label shows the blank transparent canvas.
    if (host_.deckPreview) {
        const std::array<QImage, 4> cards = host_.deckPreview(settings_.Deck, false);
        QPainter p(&previewImage_);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        for (int i = 0; i < 4; ++i)
            if (!cards[i].isNull()) p.drawImage(QRect(63 * i, 0, 71, 96), cards[i]);
    }
    previewLabel_->setPixmap(QPixmap::fromImage(previewImage_));
}

void TFormOptions::RefreshBackMode() {
    // Back sets 8 to 11 enable only the random mode, and other sets enable only the first two
    // modes. The checked button comes from BackModeShown, which picks an enabled one.
    const bool randomSet = settings_.BackSet >= 8 && settings_.BackSet <= 11;
    backModes_[0]->setEnabled(!randomSet);
    backModes_[1]->setEnabled(!randomSet);
    backModes_[2]->setEnabled(randomSet);
    backModes_[BackModeShown(settings_)]->setChecked(true);
}

void TFormOptions::RefreshFontControls() {
    // Each of up to four rows shows its size name followed by the stored font name and percent.
    for (int k = 0; k < fontList_->count() && k < 4; ++k)
        fontList_->item(k)->setText(Text(Row::Nth(Row::FirstFontSize, k)) + ":  " +
                                    QString::fromStdString(settings_.FontNames[k]) + ",  " +
                                    QString::number(settings_.FontPercent[k]) + " %");
    // The chooser and spin box edit the current row's font; with no current row they show row 0.
    const int i = std::max(0, fontList_->currentRow());
    const QString name = QString::fromStdString(settings_.FontNames[i]);
    fontChooser_->setCurrentFont(QFont(name));
    // The stored name, also when the desktop substitutes another font for it.
    fontChooser_->setEditText(name);
    percentSpin_->setValue(settings_.FontPercent[i]);
}

void TFormOptions::RefreshBackgroundControls() {
    // When both menu and table theme are 1, the background lists are disabled; the colour list
    // also needs a picture other than 0.
    const bool bothThemed = settings_.MenuTheme == 1 && settings_.TableTheme == 1;
    pictureList_->setEnabled(!bothThemed);
    colourList_->setEnabled(!bothThemed && settings_.BackgroundPicture != 0);
}

void TFormOptions::RefreshGifControls() {
    // Area and delay can be edited only while recording is on.
    areaList_->setEnabled(settings_.GifRecording);
    delaySpin_->setEnabled(settings_.GifRecording);
}

void TFormOptions::RefreshDownloads() {
    // which runs 1..9 and indexes kCompanionFiles and both per-file arrays at which − 1.
    for (int which = 1; which <= 9; ++which) {
        const std::string file = kCompanionFiles[which - 1];
        // A missing callback counts as the file being absent.
        const bool present = host_.filePresent && host_.filePresent(file);
        // A button stays enabled only while its file is missing.
        const bool enabled = !present && static_cast<bool>(host_.download);
        downloadButtons_[which - 1]->setEnabled(enabled);
        downloadButtons_[which - 1]->setToolTip(Text(Row::Download) + ": " + QString::fromStdString(file));
        fileStates_[which - 1]->setText(present ? Text(Row::Installed) : QString());
    }
    // The deck page buttons mirror files 1, 2 and 8. This must follow the loop above, because it
    // copies those buttons' enabled state and hint.
    const int deckFiles[3] = {1, 2, 8};
    for (int k = 0; k < 3; ++k) {
        QPushButton* b = deckDownloads_[k];
        b->setText(Text(Row::Download) + " " + QString(kCompanionFiles[deckFiles[k] - 1]));
        b->setEnabled(downloadButtons_[deckFiles[k] - 1]->isEnabled());
        b->setToolTip(downloadButtons_[deckFiles[k] - 1]->toolTip());
    }
    // The backs button mirrors file 2, at index 1.
    backsDownload_->setText(Text(Row::Download) + " " + QString(kCompanionFiles[1]));
    backsDownload_->setEnabled(downloadButtons_[1]->isEnabled());
    backsDownload_->setToolTip(downloadButtons_[1]->toolTip());
    for (int which = 1; which <= 9; ++which)
        downloadButtons_[which - 1]->setText(Text(Row::Download) + "  " +
                                             QString(kCompanionFiles[which - 1]));
}

void TFormOptions::RefreshDesign() {
    // The designs need the graphics module.
    const bool graphics = host_.filePresent && host_.filePresent(kGraphicsModule);
    // The lists are disabled only when the module is missing and all three designs are plain.
    const bool plain =
        settings_.MenuTheme == 0 && settings_.TableTheme == 0 && DialogDesignOf(settings_) == 1;
    // Plain designs stay selectable to go back to them.
    menuDesign_->setEnabled(graphics || !plain);
    tableDesign_->setEnabled(graphics || !plain);
    dialogDesign_->setEnabled(graphics || !plain);
}

void TFormOptions::ChooseDesign(int menu, int table, int dialog) {
    // A non-plain choice in any of the three needs the graphics module; the notice is shown only
    // if the host supplied one.
    const bool themed = menu == 1 || table == 1 || dialog != 1;
    if (themed && !(host_.filePresent && host_.filePresent(kGraphicsModule))) {
        // Without the graphics module every design returns to the plain one.
        if (host_.notice) host_.notice(Text(Row::CannotFindFile) + " " + kGraphicsModule);
        menu = 0, table = 0, dialog = 1;
    }
    // The settings are written before LoadDesign reads them. Changed then rereads the combos,
    // which also returns them to plain when the choice was forced back.
    settings_.MenuTheme = menu;
    settings_.TableTheme = table;
    SetDialogDesign(settings_, dialog);
    LoadDesign();
    Changed(OptionChange::Design);
}

void TFormOptions::Download(int which) {
    // Without a download callback, nothing happens.
    if (!host_.download) return;
    QLabel* state = fileStates_[which - 1];
    state->setStyleSheet("color: #000080;");
    state->setText("...");
    // repaint shows the "..." at once, since the download call below returns only with its result.
    state->repaint();
    const DownloadResult result = host_.download(this, which, [state](qint64 received, qint64 total) {
        // For example, 512000 of 1024000 shows "50 %"; with an unknown total, 2048 received shows
        // "2 KB".
        state->setText(total > 0 ? QString("%1 %").arg(received * 100 / total)
                                 : QString("%1 KB").arg(received / 1024));
    });
    // A downloaded graphics module can unlock the design lists.
    RefreshDesign();
    if (host_.changed) host_.changed(OptionChange::Download);
    // The sync runs RefreshDownloads, which sets the state text to the installed word or to empty.
    // The failure text is written after it so that the sync cannot wipe it.
    SyncFromSettings();
    if (!result.ok) {
        // The page says why the file did not come; the details go to its hint.
        state->setStyleSheet("color: #C00000; font-weight: bold;");
        state->setText(result.noAnswer ? Text(Row::CannotConnectToServer) : Text(Row::DiskWriteError));
        state->setToolTip(result.message);
    } else {
        // Clears the failure colour and hint left by an earlier attempt.
        state->setStyleSheet({});
        state->setToolTip({});
    }
}

} // namespace quor
