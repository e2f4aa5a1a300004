#pragma once
// The player behind each place of a table. Every kind reports its moves to
// the table through the same validated entry (Table::Call, Table::Play): the
// human by the dialogs and clicks, a remote copy by its frames, the computer
// by answering the driver's tick.

#include <functional>
#include <optional>
#include <string>

#include "core/ComputerPlayers.h"
#include "core/GameState.h"

namespace quor {

enum class PlayerKind : Byte { Human, Computer, Remote };

class ISeatPlayer {
  public:
    virtual ~ISeatPlayer() = default;
    virtual PlayerKind Kind() const = 0;
    // The move the driver may make now for this player: a call for the seat,
    // a slot of the place's hand. nullopt: the player answers later through
    // the table's entry (a click, a frame).
    virtual std::optional<int> ChooseCall(const TGameState& g, int seat) = 0;
    virtual std::optional<int> ChooseCard(const TGameState& g, int place, IThinkingObserver& observer) = 0;
};

// The human at this copy and a remote copy: their moves come in through the table's entry.
class WaitingPlayer : public ISeatPlayer {
  public:
    explicit WaitingPlayer(PlayerKind kind) : kind_(kind) {}
    PlayerKind Kind() const override { return kind_; }
    std::optional<int> ChooseCall(const TGameState&, int) override { return std::nullopt; }
    std::optional<int> ChooseCard(const TGameState&, int, IThinkingObserver&) override {
        return std::nullopt;
    }

  private:
    PlayerKind kind_;
};

// The computer players at this copy. A decision that throws, or names a card
// that cannot be played, does not stop the deal: the seat passes or plays its
// first legal card, and the fault goes to the sink once per series.
class ComputerSeatPlayer : public ISeatPlayer {
  public:
    using FaultSink = std::function<void(const std::string&)>;
    ComputerSeatPlayer(IComputerPlayers& computer, FaultSink sink)
        : computer_(computer), sink_(std::move(sink)) {}
    PlayerKind Kind() const override { return PlayerKind::Computer; }
    std::optional<int> ChooseCall(const TGameState& g, int seat) override;
    std::optional<int> ChooseCard(const TGameState& g, int place, IThinkingObserver& observer) override;
    // A new series may report a fault again.
    void ResetFaultReport() { reported_ = false; }

  private:
    void Fault(const std::string& what);

    IComputerPlayers& computer_;
    FaultSink sink_;
    bool reported_ = false;
};

} // namespace quor
