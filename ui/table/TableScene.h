#pragma once
// What the table shows besides the game state itself: which hands are face
// up, the lead markers of the name plates, the deal panel, the numbers on the
// score tablets, the trick in the centre, the computer's progress bar and the
// cards in flight, and the painting of all of it in design coordinates mapped
// to the window.

#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "core/GameState.h"
#include "ui/Geometry.h"
#include "ui/TableMotion.h"
#include "ui/table/CardPainter.h"

class QPainter;

namespace quor {

struct TabletShown {
    bool Framed = false;
    std::optional<int> Score, Middle, Tricks;
};

// A card in flight: where it is drawn now.
struct FlyingCard {
    QPoint Position;
    CardCode Card = kNoCard;
    bool ShowBack = false;
};

struct TableSceneState {
    std::array<bool, 5> FaceUp{}; // by place
    // Each hand as last drawn: the window keeps showing it until it is drawn
    // again (the hands opened at the end of a deal outlive their cards).
    std::array<std::vector<CardCode>, 5> Shown{};
    std::array<bool, 5> Leads{};  // lead marker of each name plate
    std::array<bool, 5> Plated{}; // the plate has been drawn this deal
    bool DealPanel = false;
    bool DealPanelContract = false;
    std::array<TabletShown, 3> Tablets{};
    std::array<CardCode, 5> Trick{kNoCard, kNoCard, kNoCard, kNoCard, kNoCard}; // by place
    int WaitingForHost = 0; // a place showing "Expectation of the server..."
    int Progress = -1;      // percent on the deal panel while the computer thinks
    std::vector<FlyingCard> Flying;
    bool OpenHands = false; // local tables only: the other hands face up
    // A card the rules refused just now: shaken sideways and tinted red for a
    // moment, so that a player without sound sees why nothing happened.
    int RefusedPlace = 0, RefusedSlot = 0;
    int RefusedShake = 0; // sideways offset in pixels
    int RefusedTint = 0;  // alpha of the red tint, 0 = none
    // The card chosen with the arrow keys, lifted and framed; 0 none.
    int SelectedPlace = 0, SelectedSlot = 0;
};

// Fonts and texts the scene needs from the window.
struct SceneTexts {
    QString TableFont; // the serif font of the settings, for plates and numbers
    int SerifPercent = 100;
    QString Game;    // "Game"
    QString NoTrump; // "WT"
    QString WaitingForHost;
};

// The font, stepped down a pixel at a time to `smallest`, in which `text` is
// no wider than `width`.
QFont FontToFit(QFont font, const QString& text, int width, int smallest);

class TableScene {
  public:
    using PictureLookup = std::function<QImage(const QString& type, const QString& name)>;

    TableScene(CardPainter& cards, PictureLookup pictures) : cards_(cards), pictures_(std::move(pictures)) {}

    TableSceneState& State() { return state_; }
    const TableSceneState& State() const { return state_; }
    void Reset() { state_ = TableSceneState{}; }

    // Sets a tablet's numbers, honouring the clear and keep sentinels.
    void SetTablet(int team, int score, int middle, int tricks, bool withFrame);
    // Takes the hand of a place as it is now, face up or down.
    void TakeHand(const TGameState& g, int place, bool faceUp);

    // Window rectangles of the table's parts.
    QRect HandArea(int place) const;
    QRect PlateArea(int place) const;
    QRect TabletArea(int team) const;
    // Where a tablet writes its team's score.
    QRect ScoreBox(int team) const;
    QRect CentreArea() const;
    QRect DealPanelArea() const;
    // Window position of a place's card in the table centre.
    QPoint TrickSpot(int place) const;
    // The slots of a hand as drawn now, relative to its area.
    std::array<int, 36> SlotX(const TGameState& g, int place) const;

    void Paint(QPainter& p, const TGameState& g, const DeckPictures& deck, const SceneTexts& texts);
    void PaintHand(QPainter& p, const TGameState& g, int place, const DeckPictures& deck);
    void PaintPlate(QPainter& p, const TGameState& g, int place, const SceneTexts& texts);
    void PaintDealPanel(QPainter& p, const TGameState& g, const SceneTexts& texts);
    void PaintTablet(QPainter& p, const TGameState& g, int team, const SceneTexts& texts);
    void PaintCentre(QPainter& p, const DeckPictures& deck);
    void PaintProgress(QPainter& p, const SceneTexts& texts);

  private:
    const Geometry& G() const { return cards_.CurrentGeometry(); }
    QImage Picture(const QString& type, const QString& name) const { return pictures_(type, name); }
    QString WindPicture(int seat) const;
    CardPainter& cards_;
    PictureLookup pictures_;
    TableSceneState state_;
};

} // namespace quor
