#pragma once
// The options dialog: nine pages that edit the settings in place. Each change
// is written into the settings at once and announced to the window, which
// applies it (language, window size, fonts, deck, background...) while the
// dialog stays open.

#include <QDialog>
#include <QImage>
#include <array>
#include <functional>
#include <string>

#include "storage/Settings.h"
#include "ui/Phrases.h"
#include "ui/modules/DialogDesign.h"
#include "ui/modules/ModuleDownload.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFontComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;

namespace quor {

enum class OptionChange {
    Language,
    Sound,
    Music,
    MenuAnimation,
    AnimateCards,
    OwnCursor,
    NewButtons,
    Speed,
    NetGame,
    WindowSize,
    Deck,
    Backs,
    Game,
    Fonts,
    Background,
    GifRecording,
    Design,
    Touch,
    RadioList,
    Download,
};

// The companion files of the DLL page in download order: which = 1..9.
inline constexpr std::array<const char*, 9> kCompanionFiles = {
    "JexCards06A.dll", "JexCards06B.dll", "JexBackG03.dll",  "JexCalendar01.dll", "JexRadio.rad",
    "JexRadio02.dll",  "JexCVoice3.dll",  "JexCards06C.dll", "JexCGraph1.dll"};
inline constexpr const char* kGraphicsModule = "JexCGraph1.dll";

// What the dialog needs from the window.
struct OptionsHost {
    // A setting has changed in the settings record: apply it. The window may
    // change the settings again (a missing module falls back); the dialog
    // re-reads them afterwards.
    std::function<void(OptionChange)> changed;
    // The speed dialog; the dialog re-captions its speed button afterwards.
    std::function<void(QWidget* parent)> openSpeed;
    // The passport dialog of the online profile; without it the button is disabled.
    std::function<void(QWidget* parent)> openPassport;
    // A companion file is present beside the program, one folder up or installed.
    std::function<bool(const std::string& file)> filePresent;
    // Fetches companion file `which` (1..9); true on success.
    std::function<DownloadResult(QWidget* parent, int which, const DownloadProgress& progress)> download;
    // The four preview cards of a deck (jack of hearts, queen of diamonds,
    // king of clubs, ace of spades) at 71 x 96; null images when unavailable.
    // The four preview faces: small, or large to be brought down to the card size.
    std::function<std::array<QImage, 4>(int deck, bool large)> deckPreview;
    // The card size (CardW x CardH) of a window size with the chosen deck.
    std::function<QSize(int windowMode)> cardSize;
    // The window's notice box.
    std::function<void(const QString& text)> notice;
    // The window sizes the screen can show (index 1..5).
    std::function<bool(int windowMode)> sizeFits;
    // Where the dialog's design pictures come from.
    ModuleFolders modules;
};

class TFormOptions : public QDialog {
    Q_OBJECT
  public:
    TFormOptions(QWidget* parent, TSettings& settings, OptionsHost host);

    // Every caption, page, list and button in the current language.
    void ApplyLanguage();
    // The controls from the settings (after the window changed them).
    void SyncFromSettings();

    QTabWidget* Pages() const { return pages_; }
    QListWidget* LanguageList() const { return languageList_; }
    QListWidget* DeckList() const { return deckList_; }
    QListWidget* BackSetList() const { return backSetList_; }
    QComboBox* WindowSizeList() const { return sizeList_; }
    QPushButton* SpeedButton() const { return speedButton_; }
    QCheckBox* NetGameBox() const { return netGameBox_; }
    QLabel* FlagPictureLabel() const { return flagPicture_; }
    QPushButton* PassportButton() const { return passportButton_; }
    // The picture name the flag shows now ("FlagOJap" for Japanese).
    const QString& FlagPictureName() const { return flagName_; }
    QPushButton* DownloadButton(int which) const { return downloadButtons_[which - 1]; }
    // What the DLL page says of a file: "Installed", the progress of its download, or why it failed.
    QLabel* FileStateLabel(int which) const { return fileStates_[which - 1]; }
    QPushButton* OkButton() const { return okButton_; }
    // The Design page: menu and table design 1/2 (index 0/1), dialog design 1..4 (index 0..3).
    QComboBox* MenuDesignList() const { return menuDesign_; }
    QComboBox* TableDesignList() const { return tableDesign_; }
    QComboBox* DialogDesignList() const { return dialogDesign_; }
    const QImage& DeckPreviewPicture() const { return previewImage_; }
    // The four faces beside the window size, at that size's card size.
    const QImage& SizePreviewPicture() const { return sizePreviewImage_; }
    // The design 1..4 the dialog is drawn in now.
    int DesignShown() const { return design_.choice; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString Text(RowKey row) const;
    QPushButton* NewButton(QWidget* parent);
    QWidget* BuildGeneral();
    QWidget* BuildCards();
    QWidget* BuildDecks();
    QWidget* BuildGame();
    QWidget* BuildFonts();
    QWidget* BuildBackground();
    QWidget* BuildSaveGames();
    QWidget* BuildDll();
    QWidget* BuildDesign();
    void Changed(OptionChange change);
    void FillLists();
    void RefreshDeckPreview();
    void RefreshSizePreview();
    void RefreshBackMode();
    void RefreshBackgroundControls();
    void RefreshFontControls();
    void RefreshGifControls();
    void RefreshDownloads();
    void RefreshDesign();
    void ChooseDesign(int menu, int table, int dialog);
    void Download(int which);
    // The heading (or the themed background) of the chosen dialog design, in the current language.
    void LoadDesign();

    TSettings& settings_;
    OptionsHost host_;
    bool syncing_ = false;
    QTabWidget* pages_ = nullptr;
    // General
    QCheckBox* soundBox_ = nullptr;
    QCheckBox* musicBox_ = nullptr;
    QCheckBox* gifBox_ = nullptr;
    QCheckBox* flyBox_ = nullptr;
    QCheckBox* cursorBox_ = nullptr;
    QCheckBox* newButtonsBox_ = nullptr;
    QCheckBox* netGameBox_ = nullptr;
    QPushButton* speedButton_ = nullptr;
    QPushButton* passportButton_ = nullptr;
    QLabel* sizeLabel_ = nullptr;
    QComboBox* sizeList_ = nullptr;
    QLabel* sizePreview_ = nullptr;
    QImage sizePreviewImage_;
    QLabel* languageLabel_ = nullptr;
    QListWidget* languageList_ = nullptr;
    QLabel* flagPicture_ = nullptr;
    QString flagName_;
    // Cards and decks
    QLabel* deckLabel_ = nullptr;
    QListWidget* deckList_ = nullptr;
    QLabel* previewLabel_ = nullptr;
    QImage previewImage_;
    QLabel* backSetLabel_ = nullptr;
    QListWidget* backSetList_ = nullptr;
    QGroupBox* backModeGroup_ = nullptr;
    std::array<QRadioButton*, 3> backModes_{};
    // Game
    QCheckBox* showCardsBox_ = nullptr;
    QCheckBox* expertBox_ = nullptr;
    // Fonts
    QListWidget* fontList_ = nullptr;
    QLabel* fontLabel_ = nullptr;
    QFontComboBox* fontChooser_ = nullptr;
    QLabel* percentLabel_ = nullptr;
    QSpinBox* percentSpin_ = nullptr;
    QPushButton* defaultFontsButton_ = nullptr;
    // Background
    QLabel* pictureLabel_ = nullptr;
    QListWidget* pictureList_ = nullptr;
    QLabel* colourLabel_ = nullptr;
    QListWidget* colourList_ = nullptr;
    // Save games
    QCheckBox* gifRecordBox_ = nullptr;
    QLabel* areaLabel_ = nullptr;
    QComboBox* areaList_ = nullptr;
    QLabel* delayLabel_ = nullptr;
    QSpinBox* delaySpin_ = nullptr;
    // DLL
    QLabel* filesLabel_ = nullptr;
    std::array<QPushButton*, 9> downloadButtons_{};
    std::array<QLabel*, 9> fileStates_{};
    std::array<QPushButton*, 3> deckDownloads_{};
    QPushButton* backsDownload_ = nullptr;
    QCheckBox* radioBox_ = nullptr;
    // Design
    QLabel* menuDesignLabel_ = nullptr;
    QComboBox* menuDesign_ = nullptr;
    QLabel* tableDesignLabel_ = nullptr;
    QComboBox* tableDesign_ = nullptr;
    QLabel* dialogDesignLabel_ = nullptr;
    QComboBox* dialogDesign_ = nullptr;
    QCheckBox* touchButtonsBox_ = nullptr;
    QCheckBox* touchCardsBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    DialogDesignPictures design_;
};

// The dialog design 1..4 of the settings, and back.
int DialogDesignOf(const TSettings& s);
void SetDialogDesign(TSettings& s, int design);
// The back mode shown for a back set: 0 change backs, 1 always one, 2 random.
int BackModeShown(const TSettings& s);
// The speed button's caption: "Speed=4".
QString SpeedCaption(int language, int speed);

} // namespace quor
