#pragma once
// Prompts that record what the account flows ask for, answering Yes/No from a script.

#include <deque>
#include <string>
#include <vector>

#include "online/OnlinePrompts.h"

namespace quor::online::test {

class RecordingPrompts : public IOnlinePrompts {
  public:
    std::vector<std::string> events;
    std::deque<bool> answers; // Yes/No in order; No when they run out

    void Notice(OnlineText text) override { events.push_back(std::string("notice:") + EnglishText(text)); }
    bool AskRepeat(OnlineText text) override {
        events.push_back(std::string("ask:") + EnglishText(text));
        if (answers.empty()) return false;
        const bool yes = answers.front();
        answers.pop_front();
        return yes;
    }
    void PlaySound(const std::string& name) override { events.push_back("sound:" + name); }
    void Pause(int ms) override { events.push_back("pause:" + std::to_string(ms)); }
    void BusyCursor(bool busy) override { events.push_back(busy ? "busy" : "idle"); }
};

} // namespace quor::online::test
