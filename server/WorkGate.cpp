#include "server/WorkGate.h"

namespace quor::service {
namespace {

thread_local WorkGate::Pass* holder = nullptr; // the pass that holds this thread's slot

} // namespace

struct WorkGate::Waiter {
    std::condition_variable admitted;
    bool in = false;
};

WorkGate::WorkGate(int slots) : slots_(slots < 1 ? 1 : slots), free_(slots_) {}

void WorkGate::Enter() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (free_ > 0 && waiting_.empty()) {
        --free_;
        return;
    }
    // Each waiter sleeps on its own condition, so a freed slot wakes only the next in line.
    Waiter me;
    waiting_.push_back(&me);
    me.admitted.wait(lock, [&] { return me.in; });
}

void WorkGate::Exit() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (waiting_.empty()) {
        ++free_;
        return;
    }
    // The slot passes straight to the oldest waiter.
    Waiter* next = waiting_.front();
    waiting_.pop_front();
    next->in = true;
    next->admitted.notify_one();
}

int WorkGate::Waiting() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(waiting_.size());
}

WorkGate::Pass::Pass(WorkGate& gate) : gate_(holder == nullptr ? &gate : nullptr) {
    if (!gate_) return;
    gate_->Enter();
    holder = this;
}

WorkGate::Pass::~Pass() {
    if (holder == this) StepOut();
}

void WorkGate::StepOut() {
    if (holder == nullptr) return;
    Pass* pass = holder;
    holder = nullptr;
    pass->gate_->Exit();
    pass->gate_ = nullptr;
}

} // namespace quor::service
