#pragma once
// The pictures of the playing table: name plates, card markers, score
// tablets, the deal panel and chat frames, role stars, the lead hand, the
// wind badges, turn timers, the server lamp and the tricks window pieces.

#include <QColor>
#include <QImage>
#include <QString>

namespace quor::assetgen {

// Name plate of the colour word ("Blue", "Green", "Red", "Yellow",
// "Fiolet"), 160 x 20 at scale 1.
QImage NamePlate(const QString& colour, int scale);

// Card markers, the card size of the scale (71 x 96 or 146 x 198):
// an empty place, a coloured frame, a yes or no badge.
QImage EmptyCardMarker(bool large);
QImage FrameMarker(QColor colour, bool large);
QImage KnockMarker(bool yes, bool large);

QImage ScoreTablet(int scale); // 155 x 95 at scale 1
QImage DealPanel(int scale);   // 120 x 150 at scale 1
QImage ChatFrame(int scale);   // 130 x 90 at scale 1

// Role star: 'R' declarer, 'A' defender, 'V' dummy.
QImage RoleStar(char role, int side);
QImage RoleCircle(int side);
QImage LeadHand(int width, int height);
// Wind badge: 'W', 'N', 'E', 'S'.
QImage WindBadge(char wind, int side);

// Turn timer ground: red (few seconds left) or yellow.
QImage TurnTimer(bool red, int side);
QImage ServerLamp(bool on, int side);

// Tricks window: a taken card, the cross over a card, the summary panel.
QImage TakenCard();
QImage CrossMark();
QImage SummaryPanel();

} // namespace quor::assetgen
