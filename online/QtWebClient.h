#pragma once
// The requests over QNetworkAccessManager. A request runs inside a local
// event loop that leaves user input out: the window keeps painting while the
// caller waits for the answer, and the order of effects stays the caller's.

#include <QNetworkAccessManager>
#include <functional>

#include "online/WebClient.h"

class QNetworkReply;

namespace quor::online {

inline constexpr const char* kAccessMarker = "KorvaPinTrell";
// The time-out of requests that set none: a silent service never holds the game for good.
inline constexpr int kDefaultReadTimeoutMs = 15000;

class QtWebClient : public IWebClient {
  public:
    QtWebClient();
    HttpReply PostForm(const std::string& url, const std::string& body, int readTimeoutMs) override;
    HttpReply Get(const std::string& url) override;
    HttpReply PostPicture(const std::string& url, const std::string& nick, const std::string& password,
                          const std::string& fileName, const std::string& jpeg) override;
    // Told true when a request starts and false when it ends (the busy cursor, a test's count).
    void SetActivityObserver(std::function<void(bool)> observer) { observer_ = std::move(observer); }
    int RequestsInFlight() const { return inFlight_; }

  private:
    HttpReply Await(QNetworkReply* reply);
    QNetworkAccessManager manager_; // the one client of the form posts, with its cookies
    std::function<void(bool)> observer_;
    int inFlight_ = 0;
};

} // namespace quor::online
