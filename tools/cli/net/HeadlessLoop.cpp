/*
 * Drives a table with no window: one application object for the sockets, a loop that alternates a
 * caller's condition with short bursts of Qt events, and a watch whose clock restarts whenever a
 * digest of the table's state changes.
 */
#include "tools/cli/net/HeadlessLoop.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "tools/cli/DealRunner.h"

namespace quor::cli {

void EnsureApplication() {
    if (QCoreApplication::instance() != nullptr) return;
    // These are static because the application keeps argc and argv, and it must outlive this call.
    static int argc = 1;
    static char name[] = "quor-cli";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

bool RunUntil(const std::function<bool()>& step, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    // The condition is checked before the clock, so a step that holds at once returns true even
    // with a limit of zero.
    while (!step()) {
        if (clock.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
    }
    return true;
}

bool StallWatch::Stalled() {
    const TGameState& g = table_.State();
    int cards = 0;
    for (int p = 1; p <= 4; ++p) cards += g.CardsLeft[p];
    const long long mark = ((static_cast<long long>(g.SeriesDeals) * 64 + g.Phase) * 64 + cards) * 64 +
                           g.LastCalls[1] + g.LastCalls[2] * 3 + g.LastCalls[3] * 7 + g.LastCalls[4] * 11;
    if (mark != mark_) {
        mark_ = mark;
        clock_.restart();
    }
    return clock_.elapsed() > limit_;
}

void Step(Table& table) {
    // The driver's tick runs only when no awaited button was pressed.
    if (!PressAwaitedButton(table) && table.Controls().Timer1Enabled) table.Timer1Timer();
}

} // namespace quor::cli
