#pragma once
// The state of the table's controls as the game decides it: which buttons
// show and are enabled, with which caption, and how the driver timer runs.
// The window reads it after every ControlsChanged() and applies it.

#include "core/Cards.h"
#include "core/OneBased.h"

namespace quor {

enum class Caption : Byte { None, ToBegin, Ok, NextGame, ExitToMenu };

struct TButtonState {
    Caption caption = Caption::None;
    bool visible = false;
    bool enabled = false;
    bool operator==(const TButtonState&) const = default;
};

struct TTableControls {
    TButtonState Button7;
    TButtonState Button8;

    // The auction dialog: both of its button sets are set alike from these.
    OneBased<bool, 35> BidEnabled{};
    bool PassEnabled = false;
    bool OkEnabled = false;

    // Popup menu entries.
    bool MenuQuit = false;
    bool MenuGenCount = false;
    bool MenuMConv = false;
    bool MenuChangeName = false;

    // The driver timer.
    int Timer1Interval = 20; // ms
    bool Timer1Enabled = true;

    int HelpContext = 1;
    // The button of the tournament panel (starts a deal, ends a finished match).
    bool TourneyPanelButtonEnabled = false;
    // The chat area of network and tournament tables.
    bool ChatShown = false;
    bool ChatInputEnabled = false;
};

} // namespace quor
