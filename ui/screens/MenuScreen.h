#pragma once
// The title and the menu: the animated title, the club's roster with the top
// three, the menu's buttons, candles and pictures, and choosing a player.

#include <QHash>
#include <QImage>
#include <QString>
#include <QUrl>
#include <array>
#include <functional>
#include <memory>

#include "ui/MenuLayout.h"
#include "ui/TitleScreen.h"
#include "ui/screens/ScreenHost.h"

class QLabel;
class QMouseEvent;
class QPainter;
class QPushButton;

namespace quor {

class OnlineMenu;
class NetworkSection;
class TFormWait;

class MenuScreen {
  public:
    explicit MenuScreen(ScreenHost& host);
    ~MenuScreen();
    // The account picture and the account's roster entry.
    OnlineMenu& Online() const { return *online_; }

    QPushButton* Button(MenuControl control) const;
    void PaintTitle(QPainter& p, int tick);
    void Paint(QPainter& p);
    // Lays out and shows the buttons and panels for the window size and design.
    void Show();
    void Hide();
    // The roster of the club the settings choose.
    void FillRoster();
    // A roster entry (1..5) or "New Player" (6): the welcome dialog, then the first deal.
    void ChoosePlayer(int slot);
    void StartSeries(int slot, const QString& name, const QString& password);
    // Called with the waiting dialog of a network table before it runs.
    std::function<void(TFormWait&)> onWaitShown;
    // The candles' flames move on.
    void Tick();
    void MouseReleased(QMouseEvent* event);
    void ApplyLanguage();
    // With fontsJustSet the buttons' fonts are the full sizes to start from.
    void FitTexts(bool fontsJustSet);
    // The animated pictures follow the setting.
    void ApplyAnimationSetting();

  private:
    // The welcome dialog's OK in network mode: the sockets open and the waiting
    // dialog runs; true once the table is seated.
    bool SeatNetworkTable(QWidget& dialog, const NetworkSection& section);
    static QUrl ExternalAddressPage(const TSettings& settings);
    void PaintCandles(QPainter& p);
    QImage CaptionPicture(const QString& name, int colour);

    ScreenHost& host_;
    TitlePictures titlePictures_;
    std::array<QPushButton*, 11> buttons_{};
    std::array<QLabel*, 4> panels_{};
    // RxGIFAn1 and RxGIFAn2: the two animated pictures of the menu.
    std::array<QLabel*, 2> animations_{};
    int candlePhase_ = 0;
    QString lastNewName_;
    // The caption pictures in colour variants 2..7, made once per variant.
    QHash<QString, QImage> captions_;
    std::unique_ptr<OnlineMenu> online_;
};

} // namespace quor
