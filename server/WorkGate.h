#pragma once
// Lets a few visits to the store run at once, admitted in the order they
// arrived. With one worker thread per connection, dozens of requests would
// otherwise share two cores at once: each would take many times longer, and
// the one SQLite writer, which every waiting write depends on, would get a
// small share of a core.

#include <condition_variable>
#include <deque>
#include <mutex>

namespace quor::service {

class WorkGate {
  public:
    explicit WorkGate(int slots);
    WorkGate(const WorkGate&) = delete;
    WorkGate& operator=(const WorkGate&) = delete;

    // Holds a slot for its lifetime. A thread that holds one already passes
    // straight through, so that a visit to the store inside a request, or
    // inside another visit, does not wait again.
    class Pass {
      public:
        explicit Pass(WorkGate& gate);
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

      private:
        friend class WorkGate;
        WorkGate* gate_; // null when an outer pass of this thread holds the slot
    };

    // Gives this thread's slot back before a wait that needs no core (a
    // commit reaching the disk, another writer's batch, a slow password
    // hash); what the thread does afterwards queues again.
    static void StepOut();

    int Slots() const { return slots_; }
    int Waiting();

  private:
    struct Waiter;
    void Enter();
    void Exit();

    const int slots_;
    std::mutex mutex_;
    int free_;
    std::deque<Waiter*> waiting_;
};

} // namespace quor::service
