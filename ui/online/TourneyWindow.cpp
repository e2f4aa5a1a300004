/*
 * Runs the tournament table from the window's side: the lobby dialog, the seat's callbacks and the
 * end of a match. The constructor hooks the seat's first-deck and chat callbacks to this window
 * and its table screen. FirstDeck reads the seat holders from the lobby service, names the game's
 * seats, fills the plate hints and closes the lobby for the match. SeriesEnded and BackAtMenu both
 * report the series' end and close the seat, and SeriesEnded then opens the lobby again.
 */
#include "ui/online/TourneyWindow.h"
#include "ui/PhraseRows.h"

#include <QTimer>

#include "core/Table.h"
#include "ui/online/OnlineHub.h"
#include "ui/online/TourneyLobbyDialog.h"
#include "ui/screens/TableScreen.h"

namespace quor {

TourneyWindow::TourneyWindow(ScreenHost& host, Table& table, SwitchableLink& link, TableScreen& screen)
    : host_(host), game_(table), screen_(screen), table_(table, link) {
    table_.onFirstDeck = [this] { FirstDeck(); };
    table_.onChat = [this](int seat, const std::string& text, bool fromOther) {
        screen_.Chat().AddLine(seat, text, fromOther);
    };
}

void TourneyWindow::OpenLobby() {
    // At most one lobby at a time, and none while the table screen is showing.
    if (lobby_ != nullptr || host_.CurrentScreen() == WindowScreen::Table) return;
    OpenTourneyLobby(
        &host_.Frame(), host_.RecordDialogs(), host_.Online(), table_, robots_, [this](TFTour4& lobby) {
            lobby_ = &lobby;
            // Themed dialogs show the tournament lists as a page of the world window.
            if (host_.Settings().DialogTheme)
                lobby.onMyResults = [this, &lobby] {
                    OpenWorldTopTen(&lobby, host_.RecordDialogs(), host_.Online(), host_.Settings(),
                                    worldMemory_, WorldOpening::TournamentResults,
                                    [this] { host_.SaveSettingsNow(); });
                };
            if (onLobbyShown) onLobbyShown(lobby);
        });
    // The lobby is modal, so once OpenTourneyLobby returns the dialog is over and lobby_ must not
    // keep pointing at it.
    lobby_ = nullptr;
}

void TourneyWindow::FirstDeck() {
    online::TourneyLobby& lobby = host_.Online().Lobby();
    lobby.ReadSeatHolders(table_.TableNumber(), table_.Seat());
    // The holders by place; the own place shows the own record.
    OneBased<std::string, 4> namesBySeat;
    // Five entries so that places 1..4 index directly; entry 0 stays empty.
    std::array<QString, 5> hints{};
    const QString scoreWord = host_.Text(Row::Score), ratingWord = host_.Text(Row::Rating),
                  gamesWord = host_.Text(Row::Games), cityWord = host_.Text(Row::CityLabel);
    for (int place = 1; place <= 4; ++place) {
        const online::TJexClient& holder = lobby.SeatHolders()[static_cast<std::size_t>(place - 1)];
        // A free place leaves both its name and its hint empty.
        if (holder.Free()) continue;
        namesBySeat[game_.SeatOfPlace(place)] = holder.Nick;
        // Nick and city are HTML-escaped because the hint is rich text.
        hints[place] = "<b>" + QString::fromStdString(holder.Nick).toHtmlEscaped() + "</b><br>" + cityWord +
                       ": " + QString::fromStdString(holder.City).toHtmlEscaped() + "<br>" + scoreWord +
                       ": " + QString::number(holder.Score) + "<br>" + ratingWord + ": " +
                       QString::number(holder.Rating) + "<br>" + gamesWord + ": " +
                       QString::number(holder.Kon);
    }
    game_.SetSeatNames(namesBySeat);
    screen_.Tourney().SetPlateHints(hints);
    // Closes the lobby only if it is still open when the first deal arrives.
    if (lobby_ != nullptr) lobby_->CloseForMatch();
}

void TourneyWindow::SeriesEnded() {
    host_.Online().Lobby().SeriesEnded();
    table_.Close();
    // The lobby opens once the series' end has run to the menu.
    QTimer::singleShot(0, &host_.Frame(), [this] { OpenLobby(); });
}

void TourneyWindow::BackAtMenu() {
    // The seat is given up only if it is held and a series has dealt at least once and is no
    // longer running; a return before the first deal keeps it.
    if (table_.Seated() && !game_.State().Running && game_.State().DealNo > 0) {
        host_.Online().Lobby().SeriesEnded();
        table_.Close();
    }
}

} // namespace quor
