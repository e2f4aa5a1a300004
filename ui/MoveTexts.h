#pragma once
// A call or a card written for the player, as the cards and the auction
// dialog show them: ranks 2 to 10, J, Q, K, A and the suit signs, the pass
// and no-trump in the player's language.

#include <QString>

#include "core/Cards.h"

namespace quor {

QString CardShownText(CardCode card);
// pass, noTrump: the phrases of the language ("Pass", "NT").
QString CallShownText(int code, const QString& pass, const QString& noTrump);

} // namespace quor
