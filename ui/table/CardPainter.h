#pragma once
// Single cards and backs, at the window's card size: the small set is drawn
// as ready bitmaps inside a drawn outline, the larger sets are scaled once and
// given rounded corners.

#include <QHash>
#include <QImage>
#include <functional>

#include "core/Cards.h"
#include "ui/Geometry.h"

class QPainter;

namespace quor {

inline constexpr CardCode kCardOutline{'-', '-'};       // "--": an empty card outline
inline constexpr CardCode kCardDottedOutline{'N', 'o'}; // "No": an outline with dotted corners

// The pictures of the deck of the deal: the face of a card and the back.
struct DeckPictures {
    std::function<QImage(CardCode)> Face;
    QImage Back;
};

class CardPainter {
  public:
    void SetGeometry(const Geometry& geometry);
    const Geometry& CurrentGeometry() const { return geometry_; }

    // A card code, "##" (nothing), "--" or "No" at (x, y).
    void DrawCard(QPainter& p, int x, int y, CardCode code, const DeckPictures& deck);
    void DrawBack(QPainter& p, int x, int y, const DeckPictures& deck);
    // A card picture at width x height: unchanged when it has that size, else
    // resampled smoothly (and kept for the next time), corners rounded on request.
    void DrawScaledPicture(QPainter& p, int x, int y, const QImage& picture, bool roundCorners, int height,
                           int width);

  private:
    void DrawOutline(QPainter& p, int x, int y, bool dottedCorners);
    Geometry geometry_;
    QHash<QString, QImage> scaled_;
};

} // namespace quor
