// The window's entries for the expert level: the hint for the human's move,
// marked where the move is made, and the replay of the deal just finished.

#include <QAction>
#include <QMenu>
#include <QPushButton>
#include <QToolTip>

#include "core/Seats.h"
#include "ui/MainWindow.h"
#include "ui/MoveTexts.h"
#include "ui/PhraseRows.h"

namespace quor {

void TForm1::AddExpertEntries() {
    popup_->addSeparator();
    hintAction_ = popup_->addAction(Text(Row::HintEntry));
    hintAction_->setShortcut(QKeySequence(Qt::Key_F3));
    addAction(hintAction_);
    popupTexts_.push_back({hintAction_, Row::HintEntry});
    connect(hintAction_, &QAction::triggered, this, &TForm1::ShowHint);
    // The calls are made in the auction dialog: the key works there too.
    dialogs_->ShareWithAuctionDialog(hintAction_);
    replayAction_ = popup_->addAction(Text(Row::ReplayDeal));
    popupTexts_.push_back({replayAction_, Row::ReplayDeal});
    connect(replayAction_, &QAction::triggered, this, &TForm1::ReplayDeal);
}

void TForm1::TellAtTable(const QString& text) {
    lastHint_ = text;
    // A balloon over the table that goes by itself: the game goes on meanwhile.
    // While the auction dialog is open the balloon sits under it, clear of the calls.
    if (TFormTorg* auction = dialogs_->AuctionDialog(); auction && auction->isVisible()) {
        QToolTip::showText(auction->mapToGlobal(QPoint(auction->width() / 3, auction->height() + 4)), text,
                           auction);
        return;
    }
    QToolTip::showText(mapToGlobal(QPoint(width() / 2, height() / 2)), text, this);
}

void TForm1::ShowHint() {
    if (screen_ != Screen::Table) return;
    const TGameState& g = table_->State();
    if (SharedTable(g)) {
        TellAtTable(Text(Row::HintRefused));
        return;
    }
    const Hint hint = computer_.HintFor(g);
    switch (hint.kind) {
    case Hint::Kind::Call:
        // The call is framed in the auction dialog and named beside it.
        if (TFormTorg* auction = dialogs_->AuctionDialog(); auction && auction->isVisible())
            auction->MarkCall(hint.value);
        TellAtTable(Text(Row::HintCall) + " " +
                    CallShownText(hint.value, Text(Row::Pass), Text(Row::NoTrump)));
        break;
    case Hint::Kind::Card:
        // The card is lifted and framed in the hand, ready for Enter or a click.
        tableScreen_->MarkCard(hint.place, hint.value);
        TellAtTable(Text(Row::HintCard) + " " + CardShownText(g.Hands[hint.place][hint.value]));
        break;
    case Hint::Kind::None:
        TellAtTable(Text(Row::HintNothingDue));
        break;
    }
}

void TForm1::ReplayDeal() {
    if (screen_ != Screen::Table) return;
    const TGameState& g = table_->State();
    if (g.Phase != kPhaseDealOver || !g.IsLocalTable() || !TableButton7()->isEnabled()) {
        TellAtTable(Text(Row::ReplayRefused));
        return;
    }
    table_->PresetNextDeck(g.DealtCards);
    TableButton7()->click(); // "Next game" with the same cards
}

} // namespace quor
