#pragma once
// The event loop of a headless network copy: the application object, a loop
// that runs until a condition holds or its time is up, and a watch that tells
// a stalled table from a slow one.

#include <QElapsedTimer>
#include <functional>

#include "core/Table.h"

namespace quor::cli {

// A QCoreApplication for the sockets, unless one exists.
void EnsureApplication();

// Runs the event loop, calling step between events, until it returns true or the time is up.
bool RunUntil(const std::function<bool()>& step, int milliseconds);

// Notes when the table last moved.
class StallWatch {
  public:
    StallWatch(const Table& table, int stallMilliseconds) : table_(table), limit_(stallMilliseconds) {
        clock_.start();
    }
    bool Stalled();

  private:
    const Table& table_;
    int limit_;
    QElapsedTimer clock_;
    long long mark_ = -1;
};

// One step of a headless copy: the buttons it waits for, or the driver's
// tick while the driver timer runs, as in the window.
void Step(Table& table);

} // namespace quor::cli
