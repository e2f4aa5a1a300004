#include "ui/dialogs/DealDialogs.h"
#include "ui/FontFamilies.h"
#include "ui/PhraseRows.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <algorithm>

#include "core/SeriesServices.h"
#include "core/Table.h"
#include "res/OwnPictures.h"
#include "ui/TableMotion.h"
#include "ui/dialogs/AuctionDialog.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/dialogs/ScoreSheetDialog.h"
#include "ui/dialogs/SpeedDialog.h"
#include "ui/dialogs/TricksWindow.h"

namespace quor {

DealDialogs::DealDialogs(QWidget* window, Table& table, TSettings& settings, const Geometry& geometry,
                         const QImage& background, IOnlineServices& online, ModuleFolders modules)
    : QObject(window), window_(window), table_(table), settings_(settings), geometry_(geometry),
      background_(background), online_(online), modules_(std::move(modules)) {}

DealDialogs::~DealDialogs() {
    delete auction_.data();
}

QString DealDialogs::FontName() const {
    return CoveringFamily(QString::fromStdString(settings_.FontNames[0]), settings_.Language, false);
}

void DealDialogs::Opening(QWidget* dialog) {
    // The auction dialog stays on top; a window opened over it must not hide behind it.
    if (dialog != auction_ && auction_ && auction_->isVisible())
        dialog->setWindowFlags(dialog->windowFlags() | Qt::WindowStaysOnTopHint);
    // The dialogs take the window's cursor set.
    if (settings_.OwnCursor) dialog->setCursor(OwnCursor("CURARROW"));
    if (playSound_) playSound_("WOpenFo");
}

void DealDialogs::AddMenuEntries(QMenu* popup, QAction* before, QAction* after) {
    const int language = settings_.Language;
    genCount_ = new QAction(DialogText(Row::GeneralScoreEntry, language), popup);
    connect(genCount_, &QAction::triggered, this, &DealDialogs::GenCountClick);
    popup->insertAction(before, genCount_);

    // After `after`: the tricks window and the speed, in the menu's order.
    QAction* next = nullptr;
    const QList<QAction*> actions = popup->actions();
    const qsizetype at = actions.indexOf(after);
    if (at >= 0 && at + 1 < actions.size()) next = actions[at + 1];
    mConv_ = new QAction(DialogText(Row::Discard, language) + " (F2)", popup);
    connect(mConv_, &QAction::triggered, this, [this] {
        if (table_.State().Running) ShowTricksWindow(false);
    });
    mSpeed_ = new QAction(DialogText(Row::Speed, language), popup);
    connect(mSpeed_, &QAction::triggered, this, &DealDialogs::MSpeedClick);
    popup->insertAction(next, mConv_);
    popup->insertAction(next, mSpeed_);

    auto* f2 = new QShortcut(QKeySequence(Qt::Key_F2), window_);
    f2->setContext(Qt::WindowShortcut);
    connect(f2, &QShortcut::activated, this, [this] { table_.KeyF2(); });
    ControlsChanged();
}

void DealDialogs::ControlsChanged() {
    const TTableControls& c = table_.Controls();
    if (genCount_) genCount_->setEnabled(c.MenuGenCount);
    if (mConv_) mConv_->setEnabled(c.MenuMConv);
}

void DealDialogs::ShareWithAuctionDialog(QAction* action) {
    auctionActions_.push_back(action);
    if (auction_) auction_->addAction(action);
}

void DealDialogs::OpenAuctionDialog() {
    if (!auction_) {
        auction_ = new TFormTorg(window_, table_, settings_.Language, settings_.DialogTheme, FontName(),
                                 settings_.NewButtons);
        auction_->addActions(QList<QAction*>(auctionActions_.begin(), auctionActions_.end()));
        CentreOver(auction_, window_);
        KeepAuctionAbovePlate();
        Opening(auction_);
    }
    auction_->Refresh();
    auction_->show();
    auction_->raise();
}

void DealDialogs::KeepAuctionAbovePlate() {
    // In the smaller windows the dialog would hide the name plates of the left
    // and right players and the player's own: it moves up until it clears each
    // one it covers, as far as the screen allows. The top plate may go under it:
    // that hand is face down during the auction.
    const QScreen* screen = window_->screen();
    const int screenTop = screen ? screen->availableGeometry().top() : 0;
    QRect frame = auction_->frameGeometry();
    if (frame == auction_->geometry()) {
        // Not yet framed by the window manager: take the main window's title bar as its measure.
        const int margin = window_->frameGeometry().height() - window_->geometry().height();
        frame.setHeight(frame.height() + std::max(0, margin));
    }
    for (int place : {4, 1, 3}) {
        const DesignBox& b = kPlateBoxes[place - 1];
        const QRect plate(window_->mapToGlobal(QPoint(geometry_.MapX(b.Left, b.Right - b.Left),
                                                      geometry_.MapY(b.Top, b.Bottom - b.Top))),
                          QSize(geometry_.MapLen(b.Right - b.Left), geometry_.MapLen(b.Bottom - b.Top)));
        if (!frame.intersects(plate.adjusted(0, -4, 0, 0))) continue;
        frame.moveBottom(std::max(screenTop + frame.height() - 1, plate.top() - 5));
    }
    auction_->move(frame.topLeft());
}

void DealDialogs::RefreshAuctionDialog() {
    if (auction_) auction_->Refresh();
}

void DealDialogs::CloseAuctionDialog() {
    if (!auction_) return;
    TFormTorg* dialog = auction_;
    auction_ = nullptr;
    dialog->hide();
    // The request may come from one of the dialog's own buttons: free it once that has returned.
    dialog->deleteLater();
    // The keys (F2) go to the table again.
    window_->activateWindow();
}

void DealDialogs::ShowTricksWindow(bool scoring) {
    TricksWindowLook look;
    look.language = settings_.Language;
    look.newButtons = settings_.NewButtons;
    look.fontName = FontName();
    look.windowMode = geometry_.WindowMode;
    look.background = background_;
    if (deck_ && settings_.Deck != 0) look.deckSuitIcons = deck_->suitIcons;
    TFormDiscard dialog(window_, table_, scoring, look);
    QPointer<TFormDiscard> previous = tricks_;
    tricks_ = &dialog;
    CentreOnDesktop(&dialog, window_);
    Opening(&dialog);
    dialog.exec();
    tricks_ = previous;
}

void DealDialogs::CloseTricksWindow() {
    if (tricks_) tricks_->accept();
}

void DealDialogs::GenCountClick() {
    const TGameState& g = table_.State();
    if (!g.Running) return;
    TFormCount dialog(window_, GenCountValues(g, online_), QString::fromStdString(g.PlayerName),
                      settings_.Language, FontName(), settings_.NewButtons,
                      LoadDialogDesign(modules_, settings_, "Count", "Count", 450, QSize(610, 116)));
    CentreOver(&dialog, window_);
    Opening(&dialog);
    dialog.exec();
}

void DealDialogs::MSpeedClick() {
    // The speed dialog has the plain look or, in the themed design, its own background.
    DialogDesignPictures design;
    if (settings_.DialogTheme)
        design = LoadDialogDesign(modules_, settings_, "Speed", "Speed", 380, QSize(450, 90));
    TFormSpeed dialog(
        window_, settings_.Speed, settings_.Language, FontName(), settings_.NewButtons,
        [this](int speed) { settings_.Speed = speed; }, std::move(design));
    CentreOver(&dialog, window_);
    Opening(&dialog);
    dialog.exec();
}

} // namespace quor
