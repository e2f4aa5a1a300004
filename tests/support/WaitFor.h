#pragma once
// Runs the event loop until a condition holds, for the window tests.

#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace quor::testing {

// False when `done` still does not hold after `milliseconds`.
inline bool WaitFor(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > milliseconds) return false;
        QTest::qWait(10);
    }
    return true;
}

} // namespace quor::testing
