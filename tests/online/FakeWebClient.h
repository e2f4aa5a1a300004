#pragma once
// A web client that records what is sent and answers from a script.

#include <deque>
#include <string>
#include <vector>

#include "online/WebClient.h"

namespace quor::online::test {

struct SentRequest {
    std::string url, body;
    int readTimeoutMs = 0;
};

class FakeWebClient : public IWebClient {
  public:
    // Answers in order; when they run out, every request fails.
    std::deque<HttpReply> replies;
    std::vector<SentRequest> sent;

    void Answer(std::string body) { replies.push_back(HttpReply{true, std::move(body), false}); }
    void Fail() { replies.push_back(HttpReply{}); }

    HttpReply PostForm(const std::string& url, const std::string& body, int readTimeoutMs) override {
        sent.push_back({url, body, readTimeoutMs});
        return Next();
    }
    HttpReply Get(const std::string& url) override {
        sent.push_back({url, "", 0});
        return Next();
    }
    HttpReply PostPicture(const std::string& url, const std::string& nick, const std::string&,
                          const std::string&, const std::string&) override {
        sent.push_back({url, nick, 0});
        return Next();
    }

  private:
    HttpReply Next() {
        if (replies.empty()) return HttpReply{};
        HttpReply r = replies.front();
        replies.pop_front();
        return r;
    }
};

} // namespace quor::online::test
