// The window's popup menu, kept away from the card areas, with its entries:
// leaving the table, the name, help, about, statistics, the deal's dialogs
// and the options; and the language that renames them all.

#include <QAction>
#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "ui/MainWindow.h"
#include "ui/PhraseRows.h"
#include "ui/dialogs/ChangeNameDialog.h"
#include "ui/dialogs/StatisticsDialog.h"
#include "ui/help/Help.h"

namespace quor {

void TForm1::BuildPopupMenu() {
    popup_ = new QMenu(this);
    const auto entry = [this](RowKey row) {
        QAction* action = popup_->addAction(Text(row));
        popupTexts_.push_back({action, row});
        return action;
    };
    quitAction_ = entry(Row::ExitToMenu);
    connect(quitAction_, &QAction::triggered, this, [this] { AskExitToMenu(); });
    changeNameAction_ = entry(Row::ChangeName);
    connect(changeNameAction_, &QAction::triggered, this, [this] {
        ChangeNameOfPlayer(this, RecordDialogs(), records_, *table_);
        update();
    });
    popup_->addSeparator();
    connect(entry(Row::Help), &QAction::triggered, this, &TForm1::OpenHelp);
    connect(entry(Row::About), &QAction::triggered, this, [this] {
        QMessageBox::about(this, Text(Row::About),
                           Text(Row::GameName) + " V " + QStringLiteral(QUOR_VERSION_TEXT) + "\n" +
                               Text(Row::AboutLine));
    });
    statisticsAction_ = entry(Row::Statistics);
    // The service for the statistics of all players is not reachable from here yet.
    connect(statisticsAction_, &QAction::triggered, this, [this] {
        OpenStatistics(this, RecordDialogs(), [this]() -> std::optional<StatisticsCounters> {
            // The service's forty deal counters begin with the nine of the statistics file.
            const auto counters = online_->Client().ReadDealStats();
            if (!counters) return std::nullopt;
            StatisticsCounters nine{};
            for (std::size_t i = 0; i < nine.size(); ++i) nine[i] = static_cast<std::int32_t>((*counters)[i]);
            return nine;
        });
    });
    popup_->addSeparator();
    // The internet radio and the chat belong to the online extras.
    entry(Row::Radio)->setEnabled(false);
    entry(Row::Chat)->setEnabled(false);
    for (QAction* a : {quitAction_, changeNameAction_}) a->setEnabled(false);
    // "General score" before "Exit to menu", the tricks window and the speed after "To change a name".
    dialogs_ =
        new DealDialogs(this, *table_, settings_, geometry_, background_, online_->Services(), modules_);
    dialogs_->AddMenuEntries(popup_, quitAction_, changeNameAction_);
    dialogs_->SetSoundPlayer([this](std::string_view name) {
        PlaySoundEffect(QString::fromUtf8(name.data(), qsizetype(name.size())));
    });
    dialogs_->SetDeckPictures(tableScreen_->Pictures());
    popupTexts_.push_back({options_->AddMenuEntry(popup_, dialogs_->MSpeedAction()), Row::Options});
    AddExpertEntries();
}

void TForm1::AskExitToMenu() {
    PlaySoundEffect("WOpenFo");
    if (screen_ != Screen::Table) return;
    const QString question = Text(Row::LeaveToMenuQuestion) + "\n" + Text(Row::LeaveToMenuDataLost);
    if (QMessageBox::question(this, Text(Row::GameName), question) == QMessageBox::Yes) ExitToMenuConfirmed();
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    // Over the cards the right button belongs to the game.
    if (tableScreen_->CardAreaAt(event->pos()) != 0) return;
    statisticsAction_->setEnabled(!settings_.NetGame);
    hintAction_->setEnabled(screen_ == Screen::Table);
    replayAction_->setEnabled(screen_ == Screen::Table && table_->State().Phase == kPhaseDealOver &&
                              table_->State().IsLocalTable());
    popup_->popup(event->globalPos());
}

void TForm1::ApplyLanguage(bool firstTime) {
    standardTexts_.Apply(settings_.Language);
    setWindowTitle(Text(Row::GameName));
    menu_->ApplyLanguage();
    for (const auto& [action, row] : popupTexts_) action->setText(Text(row));
    tableScreen_->ApplyControls();
    if (QAction* a = dialogs_->GenCountAction()) a->setText(Text(Row::GeneralScoreEntry));
    if (QAction* a = dialogs_->MConvAction()) a->setText(Text(Row::Discard) + " (F2)");
    if (QAction* a = dialogs_->MSpeedAction()) a->setText(Text(Row::Speed));
    // The faces follow the scripts of the language.
    if (screen_ == Screen::Menu) ShowMenu(false);
    if (screen_ == Screen::Table) tableScreen_->PlaceButtons();
    menu_->FitTexts(false);
    // The caption pictures follow the language at the next paint.
    update();
    if (!firstTime) options_->ApplyLanguage();
}

void TForm1::OpenHelp() {
    if (!HelpExists(settings_.Language)) {
        // Said first in the reader's language, then the English help opens.
        const QString excuse = Text(Row::HelpNotTranslated).replace("\n\r", "\n");
        QMessageBox::information(this, Text(Row::Attention), excuse);
    }
    const std::optional<std::filesystem::path> file = WriteHelpFile(folder_, settings_.Language);
    if (file && QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file->string()))))
        return;
    // No browser on this desktop: the program shows the page itself.
    ShowHelpWindow(this, settings_.Language, Text(Row::Help), Text(Row::Close), settings_.NewButtons);
}

} // namespace quor
