#pragma once
// The four suit symbols as vector outlines, and the names the resources use
// for suits and ranks.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <array>

namespace quor::assetgen {

// In the order of the face slots: hearts, diamonds, clubs, spades.
enum class Suit { Hearts, Diamonds, Clubs, Spades };
inline constexpr std::array<Suit, 4> kSuits = {Suit::Hearts, Suit::Diamonds, Suit::Clubs, Suit::Spades};

// "Ch", "Bu", "Kr", "Pi".
QString SuitPart(Suit suit);
// "Cher", "Bubi", "Kres", "Piki".
QString SuitIconName(Suit suit);
bool IsRed(Suit suit);
// The ink of the suit on a white card.
QColor SuitInk(Suit suit);

// Ranks 2..14 (14 the ace).
inline constexpr int kAce = 14;
inline constexpr int kKing = 13;
inline constexpr int kQueen = 12;
inline constexpr int kJack = 11;
// "02".."10", "2J", "3Q", "4K", "5A".
QString RankPart(int rank);
// The corner index: "2".."10", "J", "Q", "K", "A".
QString RankIndex(int rank);

// The symbol's outline in a 100 x 100 box, point up (the spade's tip, the
// heart's notch).
QPainterPath SuitPath(Suit suit);

// Fills the symbol into rect (kept in proportion, centred), turned upside
// down when `inverted`, with a faint darker rim so that it reads on any ground.
void DrawSuit(QPainter& painter, Suit suit, const QRectF& rect, bool inverted = false);
void DrawSuit(QPainter& painter, Suit suit, const QRectF& rect, const QBrush& fill, bool inverted = false);

} // namespace quor::assetgen
