// Playing with the keyboard alone: the arrow keys choose among the cards the
// player may play, Enter or Space plays the chosen one through the same entry
// as a click, and the table's action button has its keys.

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>
#include <algorithm>

#include "core/Table.h"
#include "ui/screens/TableScreen.h"

namespace quor {

// Looks at place 4 first, then place 2. It returns the playable slots 1..CardsLeft of the first
// place that has any. For example, if place 4 has none and place 2 has slots 2 and 5 playable,
// place becomes 2 and the result is {2,5}. If neither place has any, place stays 0 and the result
// is empty.
std::vector<int> TableScreen::PlayableSlots(int& place) const {
    Table& table = host_.GameTable();
    const TGameState& g = table.State();
    std::vector<int> playable;
    place = 0;
    for (int p : {4, 2}) {
        for (int slot = 1; slot <= g.CardsLeft[p]; ++slot)
            if (table.CardPlayable(p, slot)) playable.push_back(slot);
        if (!playable.empty()) {
            place = p;
            break;
        }
    }
    return playable;
}

// Drops a selection that is no longer valid: its place is not the playable one, or its slot is no
// longer playable.
void TableScreen::CheckSelection() {
    TableSceneState& s = scene_.State();
    if (s.SelectedPlace == 0) return;
    int place = 0;
    const std::vector<int> playable = PlayableSlots(place);
    if (place != s.SelectedPlace ||
        std::find(playable.begin(), playable.end(), s.SelectedSlot) == playable.end())
        s.SelectedPlace = s.SelectedSlot = 0;
}

void TableScreen::MoveSelection(int step) {
    TableSceneState& s = scene_.State();
    // After this check, SelectedSlot is either 0 or among the playable slots, so the find below
    // never reaches the end.
    CheckSelection();
    int place = 0;
    const std::vector<int> playable = PlayableSlots(place);
    if (playable.empty()) return;
    int index = 0;
    if (s.SelectedPlace == 0) {
        // The first press chooses the card at that end of the hand.
        index = step > 0 ? 0 : int(playable.size()) - 1;
    } else {
        const auto at = std::find(playable.begin(), playable.end(), s.SelectedSlot);
        const int n = int(playable.size());
        // Wraps both ways. For example, with n = 3, index 0 and step -1: ((0 - 1) % 3 + 3) % 3 =
        // 2, the last card.
        index = ((int(at - playable.begin()) + step) % n + n) % n;
    }
    s.SelectedPlace = place;
    s.SelectedSlot = playable[index];
    Frame().update();
    // The chosen card is spoken only when sound is on and a speaker is set.
    if (host_.Settings().SoundOn && cardSpeaker_)
        cardSpeaker_(host_.GameTable().State().Hands[place][playable[index]]);
}

// Selects only a card that PlayableSlots allows. Otherwise it returns false and leaves the
// selection as it was.
bool TableScreen::MarkCard(int place, int slot) {
    int playablePlace = 0;
    const std::vector<int> playable = PlayableSlots(playablePlace);
    if (place != playablePlace || std::find(playable.begin(), playable.end(), slot) == playable.end())
        return false;
    TableSceneState& s = scene_.State();
    s.SelectedPlace = place;
    s.SelectedSlot = slot;
    Frame().update();
    return true;
}

bool TableScreen::PressButton7() {
    if (!button7_->isVisible() || !button7_->isEnabled()) return false;
    button7_->click();
    return true;
}

// Returns true when the key was used. It returns false off the table screen and for other keys, so
// the caller can handle them.
bool TableScreen::KeyPressed(QKeyEvent* event) {
    if (host_.CurrentScreen() != WindowScreen::Table) return false;
    const bool control = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        MoveSelection(-1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        MoveSelection(1);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End: {
        // With no selection, MoveSelection picks the first playable card for Home and the last for
        // End.
        scene_.State().SelectedPlace = 0;
        MoveSelection(event->key() == Qt::Key_Home ? 1 : -1);
        return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // Auto-repeat is swallowed, so holding the key plays no extra cards and presses the button
        // no more times.
        if (event->isAutoRepeat()) return true;
        CheckSelection();
        TableSceneState& s = scene_.State();
        // Ctrl always goes to the button. Without Ctrl and with no usable button, the press
        // selects the first playable card instead.
        if (control || s.SelectedPlace == 0) {
            // Without a chosen card the keys act on the button: To Begin, Ok, Next game.
            if (!PressButton7() && !control) MoveSelection(1);
            return true;
        }
        const int place = s.SelectedPlace, slot = s.SelectedSlot;
        // The selection is cleared before the release, which plays the card through the same entry
        // as a mouse click.
        s.SelectedPlace = s.SelectedSlot = 0;
        host_.GameTable().CardAreaRelease(place, slot);
        RestoreCursor();
        Frame().update();
        return true;
    }
    default:
        return false;
    }
}

} // namespace quor
