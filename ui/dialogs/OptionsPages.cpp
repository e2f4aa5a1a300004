// The nine pages of the options dialog: their controls and what each change does.

#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "ui/dialogs/OptionsDialog.h"

namespace quor {
namespace {

// Four family names indexed like settings_.FontNames; the default-fonts button copies each into
// the slot of the same index and sets that slot's percent to 100.
constexpr std::array<const char*, 4> kDefaultFonts = {"Comic Sans MS", "Comic Sans MS", "FixedSys",
                                                      "Courier New"};

} // namespace

// Builds the general page: a left column of seven check boxes and two buttons, and a right column
// with the window-size combo, its preview and the language list. Every handler that writes
// settings returns early while syncing_ is set, so filling the controls from settings_ neither
// writes back nor reports changes.
QWidget* TFormOptions::BuildGeneral() {
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    auto* checks = new QVBoxLayout;
    // Creates one check box, appends it to the column and binds its toggled signal to the given
    // TSettings flag and change kind; field and change are captured by value, so each box keeps
    // writing its own flag.
    const auto box = [&](QCheckBox*& target, bool TSettings::*field, OptionChange change) {
        target = new QCheckBox(page);
        checks->addWidget(target);
        connect(target, &QCheckBox::toggled, this, [this, field, change](bool on) {
            if (syncing_) return;
            settings_.*field = on;
            Changed(change);
        });
    };
    box(soundBox_, &TSettings::SoundOn, OptionChange::Sound);
    box(musicBox_, &TSettings::MusicOn, OptionChange::Music);
    box(gifBox_, &TSettings::MenuAnimation, OptionChange::MenuAnimation);
    box(flyBox_, &TSettings::AnimateCards, OptionChange::AnimateCards);
    box(cursorBox_, &TSettings::OwnCursor, OptionChange::OwnCursor);
    box(newButtonsBox_, &TSettings::NewButtons, OptionChange::NewButtons);
    box(netGameBox_, &TSettings::NetGame, OptionChange::NetGame);
    checks->addStretch();
    speedButton_ = NewButton(page);
    // The host's speed dialog is optional; either way the caption is re-read from settings_.Speed
    // after the call returns, and a Speed change is reported on every click.
    connect(speedButton_, &QPushButton::clicked, this, [this] {
        if (host_.openSpeed) host_.openSpeed(this);
        speedButton_->setText(SpeedCaption(settings_.Language, settings_.Speed));
        Changed(OptionChange::Speed);
    });
    passportButton_ = NewButton(page);
    connect(passportButton_, &QPushButton::clicked, this, [this] {
        if (host_.openPassport) host_.openPassport(this);
    });
    checks->addWidget(speedButton_);
    checks->addWidget(passportButton_);
    grid->addLayout(checks, 0, 0, 5, 1);

    sizeLabel_ = new QLabel(page);
    sizeList_ = new QComboBox(page);
    connect(sizeList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        // A negative index comes with an emptied combo and is ignored. The stored mode is the
        // item's data, not its position, so list order need not match the mode numbers.
        if (syncing_ || index < 0) return;
        settings_.WindowMode = sizeList_->itemData(index).toInt();
        sizeList_->setToolTip(sizeList_->itemData(index, Qt::ToolTipRole).toString());
        Changed(OptionChange::WindowSize);
    });
    languageLabel_ = new QLabel(page);
    languageList_ = new QListWidget(page);
    languageList_->setIconSize(QSize(14, 12));
    connect(languageList_, &QListWidget::currentRowChanged, this, [this](int row) {
        // The row number is stored as the language itself; selecting the row that already matches
        // settings_.Language reports nothing, so a reselect after a refresh raises no change.
        if (syncing_ || row < 0 || row == settings_.Language) return;
        settings_.Language = row;
        Changed(OptionChange::Language);
    });
    flagPicture_ = new QLabel(page);
    flagPicture_->setFixedSize(48, 32);
    // Four faces of the chosen deck at the card size of the chosen window size.
    sizePreview_ = new QLabel(page);
    sizePreview_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid->addWidget(sizeLabel_, 0, 1, 1, 2);
    grid->addWidget(sizeList_, 1, 1, 1, 2);
    grid->addWidget(sizePreview_, 2, 1, 1, 2);
    grid->addWidget(languageLabel_, 3, 1);
    grid->addWidget(flagPicture_, 3, 2, Qt::AlignRight);
    grid->addWidget(languageList_, 4, 1, 1, 2);
    grid->setRowStretch(4, 1);
    return page;
}

// Builds the card page: the deck list stores its row as settings_.Deck, with a fixed-size preview
// and three download buttons beside it.
QWidget* TFormOptions::BuildCards() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    deckLabel_ = new QLabel(page);
    deckList_ = new QListWidget(page);
    connect(deckList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || row < 0 || row == settings_.Deck) return;
        settings_.Deck = row;
        Changed(OptionChange::Deck);
    });
    previewLabel_ = new QLabel(page);
    previewLabel_->setFixedSize(260, 96);
    layout->addWidget(deckLabel_, 0, 0);
    layout->addWidget(deckList_, 1, 0, 5, 1);
    layout->addWidget(previewLabel_, 1, 1);
    // The k-th button downloads file deckFiles[k], so the third button calls Download(8). These
    // are the same numbers that the file page gives its first, second and eighth buttons.
    const int deckFiles[3] = {1, 2, 8};
    for (int k = 0; k < 3; ++k) {
        deckDownloads_[k] = NewButton(page);
        // Copied on each pass so each lambda holds its own file number rather than the loop
        // counter.
        const int which = deckFiles[k];
        connect(deckDownloads_[k], &QPushButton::clicked, this, [this, which] { Download(which); });
        layout->addWidget(deckDownloads_[k], 2 + k, 1);
    }
    layout->setRowStretch(5, 1);
    return page;
}

// Builds the back page: the back-set list stores its row as settings_.BackSet, and a group of
// three radio buttons sets how backs are used.
QWidget* TFormOptions::BuildDecks() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    backSetLabel_ = new QLabel(page);
    backSetList_ = new QListWidget(page);
    connect(backSetList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || row < 0 || row == settings_.BackSet) return;
        settings_.BackSet = row;
        Changed(OptionChange::Backs);
    });
    backModeGroup_ = new QGroupBox(page);
    auto* modes = new QVBoxLayout(backModeGroup_);
    for (int i = 0; i < 3; ++i) {
        backModes_[i] = new QRadioButton(backModeGroup_);
        modes->addWidget(backModes_[i]);
    }
    // The random mode is not stored: it follows from the back set.
    for (int i = 0; i < 2; ++i)
        connect(backModes_[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (syncing_ || !on) return;
            // Toggled fires for the button turned off as well as the one turned on, and the !on
            // test keeps only the new choice. The first button stores false, the second true, and
            // the unconnected third writes nothing.
            settings_.BackAlwaysOne = i == 1;
            Changed(OptionChange::Backs);
        });
    backsDownload_ = NewButton(page);
    connect(backsDownload_, &QPushButton::clicked, this, [this] { Download(2); });
    layout->addWidget(backSetLabel_, 0, 0);
    layout->addWidget(backSetList_, 1, 0, 3, 1);
    layout->addWidget(backModeGroup_, 1, 1);
    layout->addWidget(backsDownload_, 2, 1);
    layout->setRowStretch(3, 1);
    layout->setColumnStretch(0, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// Builds the game page; each check box writes its own flag, and both report the same Game change.
QWidget* TFormOptions::BuildGame() {
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    showCardsBox_ = new QCheckBox(page);
    connect(showCardsBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        settings_.ShowCardsAtEnd = on;
        Changed(OptionChange::Game);
    });
    layout->addWidget(showCardsBox_);
    expertBox_ = new QCheckBox(page);
    expertBox_->setObjectName("expertBox");
    connect(expertBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        settings_.ExpertLevel = on;
        Changed(OptionChange::Game);
    });
    layout->addWidget(expertBox_);
    layout->addStretch();
    return page;
}

// Builds the font page: the list picks which font slot is edited, and the chooser and spin box
// write that slot's family and percent.
QWidget* TFormOptions::BuildFonts() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    fontList_ = new QListWidget(page);
    connect(fontList_, &QListWidget::currentRowChanged, this, [this](int) {
        // Loading the new slot's values into the chooser and spin box must not count as edits, so
        // syncing_ is held. Its old value is restored so that a row change during an outer sync
        // does not end that sync early.
        const bool wasSyncing = syncing_;
        syncing_ = true;
        RefreshFontControls();
        syncing_ = wasSyncing;
    });
    fontLabel_ = new QLabel(page);
    fontChooser_ = new QFontComboBox(page);
    connect(fontChooser_, &QFontComboBox::currentFontChanged, this, [this](const QFont& font) {
        if (syncing_) return;
        // With no row selected, currentRow is -1, and std::max sends the edit to slot 0.
        settings_.FontNames[std::max(0, fontList_->currentRow())] = font.family().toStdString();
        Changed(OptionChange::Fonts);
    });
    percentLabel_ = new QLabel(page);
    percentSpin_ = new QSpinBox(page);
    percentSpin_->setRange(50, 150);
    connect(percentSpin_, &QSpinBox::valueChanged, this, [this](int value) {
        if (syncing_) return;
        settings_.FontPercent[std::max(0, fontList_->currentRow())] = value;
        Changed(OptionChange::Fonts);
    });
    defaultFontsButton_ = NewButton(page);
    connect(defaultFontsButton_, &QPushButton::clicked, this, [this] {
        // Resets all four slots to kDefaultFonts at 100 percent; this lambda writes settings_ only
        // and sets no control itself.
        for (int i = 0; i < 4; ++i) {
            settings_.FontNames[i] = kDefaultFonts[i];
            settings_.FontPercent[i] = 100;
        }
        Changed(OptionChange::Fonts);
    });
    layout->addWidget(fontList_, 0, 0, 6, 1);
    layout->addWidget(fontLabel_, 0, 1);
    layout->addWidget(fontChooser_, 1, 1);
    layout->addWidget(percentLabel_, 2, 1);
    layout->addWidget(percentSpin_, 3, 1);
    layout->addWidget(defaultFontsButton_, 4, 1);
    layout->setRowStretch(5, 1);
    return page;
}

// Builds the background page: the picture and colour lists each store their row number and report
// the same Background change; reselecting the stored row reports nothing.
QWidget* TFormOptions::BuildBackground() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    pictureLabel_ = new QLabel(page);
    pictureList_ = new QListWidget(page);
    connect(pictureList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || row < 0 || row == settings_.BackgroundPicture) return;
        settings_.BackgroundPicture = row;
        Changed(OptionChange::Background);
    });
    colourLabel_ = new QLabel(page);
    colourList_ = new QListWidget(page);
    connect(colourList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (syncing_ || row < 0 || row == settings_.BackgroundColour) return;
        settings_.BackgroundColour = row;
        Changed(OptionChange::Background);
    });
    layout->addWidget(pictureLabel_, 0, 0);
    layout->addWidget(pictureList_, 1, 0);
    layout->addWidget(colourLabel_, 0, 1);
    layout->addWidget(colourList_, 1, 1);
    return page;
}

QWidget* TFormOptions::BuildSaveGames() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    gifRecordBox_ = new QCheckBox(page);
    connect(gifRecordBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        settings_.GifRecording = on;
        Changed(OptionChange::GifRecording);
    });
    areaLabel_ = new QLabel(page);
    areaList_ = new QComboBox(page);
    connect(areaList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (syncing_ || index < 0) return;
        // The stored area is one-based: the first entry stores 1, and the third stores 3.
        settings_.GifArea = index + 1;
        Changed(OptionChange::GifRecording);
    });
    delayLabel_ = new QLabel(page);
    delaySpin_ = new QSpinBox(page);
    delaySpin_->setRange(10, 5000);
    delaySpin_->setSingleStep(10);
    connect(delaySpin_, &QSpinBox::valueChanged, this, [this](int value) {
        if (syncing_) return;
        settings_.GifDelay = value;
        Changed(OptionChange::GifRecording);
    });
    layout->addWidget(gifRecordBox_, 0, 0, 1, 2);
    layout->addWidget(areaLabel_, 1, 0);
    layout->addWidget(areaList_, 1, 1);
    layout->addWidget(delayLabel_, 2, 0);
    layout->addWidget(delaySpin_, 2, 1);
    layout->setRowStretch(3, 1);
    return page;
}

// Builds the file page: nine rows each pair a download button with a state label, under the
// heading in row 0, with the radio-list box in row 10.
QWidget* TFormOptions::BuildDll() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    filesLabel_ = new QLabel(page);
    layout->addWidget(filesLabel_, 0, 0, 1, 2);
    for (int which = 1; which <= 9; ++which) {
        // File numbers run from 1 to 9 while the arrays are zero-based: file 3 uses
        // downloadButtons_[2] and fileStates_[2], sits in grid row 3 and calls Download(3).
        downloadButtons_[which - 1] = NewButton(page);
        fileStates_[which - 1] = new QLabel(page);
        connect(downloadButtons_[which - 1], &QPushButton::clicked, this, [this, which] { Download(which); });
        layout->addWidget(downloadButtons_[which - 1], which, 0);
        layout->addWidget(fileStates_[which - 1], which, 1);
    }
    radioBox_ = new QCheckBox(page);
    connect(radioBox_, &QCheckBox::toggled, this, [this](bool on) {
        if (syncing_) return;
        settings_.RadioListServerFirst = on;
        Changed(OptionChange::RadioList);
    });
    layout->addWidget(radioBox_, 10, 0, 1, 2);
    layout->setRowStretch(11, 1);
    return page;
}

// Builds the design page: three labelled combos pick the menu, table and dialog designs, and two
// check boxes set the touch flags.
QWidget* TFormOptions::BuildDesign() {
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    // Whichever combo changes, its slot reads all three combos and passes them to ChooseDesign
    // together, so all three must exist before any of them emits. The dialog index is shifted by
    // one, so its first entry becomes 1.
    const auto row = [&](QLabel*& label, QComboBox*& box, int at) {
        label = new QLabel(page);
        box = new QComboBox(page);
        layout->addWidget(label, at, 0);
        layout->addWidget(box, at, 1);
        connect(box, &QComboBox::currentIndexChanged, this, [this](int) {
            if (syncing_) return;
            ChooseDesign(menuDesign_->currentIndex(), tableDesign_->currentIndex(),
                         dialogDesign_->currentIndex() + 1);
        });
    };
    row(menuDesignLabel_, menuDesign_, 0);
    row(tableDesignLabel_, tableDesign_, 1);
    row(dialogDesignLabel_, dialogDesign_, 2);
    // Like the general page's box lambda, but each box spans both columns and both report the
    // Touch change.
    const auto touch = [&](QCheckBox*& target, bool TSettings::*field, int at) {
        target = new QCheckBox(page);
        layout->addWidget(target, at, 0, 1, 2);
        connect(target, &QCheckBox::toggled, this, [this, field](bool on) {
            if (syncing_) return;
            settings_.*field = on;
            Changed(OptionChange::Touch);
        });
    };
    touch(touchButtonsBox_, &TSettings::TouchButtons, 3);
    touch(touchCardsBox_, &TSettings::TouchCards, 4);
    layout->setRowStretch(5, 1);
    return page;
}

} // namespace quor
