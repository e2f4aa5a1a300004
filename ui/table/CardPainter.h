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

// The pictures of the deck of the deal: the face of a card and the back, and
// the same at twice the pixels for screens of device pixel ratio 2 (null where
// the deck has none: the plain picture is then resampled).
struct DeckPictures {
    std::function<QImage(CardCode)> Face;
    QImage Back;
    std::function<QImage(CardCode)> SharpFace;
    QImage SharpBack;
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
    // On a painter of device pixel ratio r the picture is made at r times the
    // pixels, so a dense screen gets every pixel the source has.
    void DrawScaledPicture(QPainter& p, int x, int y, const QImage& picture, bool roundCorners, int height,
                           int width);

  private:
    void DrawOutline(QPainter& p, int x, int y, bool dottedCorners);
    // The face or back for the painter's device: the sharp one on a dense screen when there is one.
    static QImage FaceFor(const QPainter& p, CardCode code, const DeckPictures& deck);
    static QImage BackFor(const QPainter& p, const DeckPictures& deck);
    static void DrawSlot(QPainter& p, const QRect& slot, const QImage& picture);
    Geometry geometry_;
    QHash<QString, QImage> scaled_;
};

} // namespace quor
