#pragma once
// The window's side of the online service: one web client, the account, the
// counters and the notices, with the boxes, sounds and pauses of the window.

#include <QString>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "online/AccountServices.h"
#include "online/ChatAndNews.h"
#include "online/QtWebClient.h"
#include "online/ServiceConfiguration.h"
#include "online/TourneyLobby.h"
#include "online/TourneyRequests.h"
#include "storage/Settings.h"
#include "ui/Phrases.h"
#include "ui/online/WorldLines.h"

namespace quor {

// What the hub asks of the window.
struct OnlineWindowHooks {
    std::function<QString(RowKey)> text;
    std::function<void(const QString&)> notice;
    std::function<bool(const QString&)> askYesNo;
    std::function<void(const QString&)> playSound;
    std::function<void(int)> wait;    // paints, takes no input
    std::function<void(bool)> busy;   // a request is running: the game waits
    std::function<void(bool)> cursor; // the busy cursor of a counter's report
};

class OnlineHub {
  public:
    // serviceBase: the service named on the command line; nullopt for the settings' addresses.
    OnlineHub(std::filesystem::path gameFolder, const TSettings& settings,
              std::optional<std::string> serviceBase);
    ~OnlineHub();
    void SetHooks(OnlineWindowHooks hooks) { hooks_ = std::move(hooks); }

    // At the first paint: the service configuration (which may change the
    // records and statistics addresses of the settings), the stored login and
    // the start counter; true when the settings changed.
    bool Startup(TSettings& settings, bool countStart);

    online::ServiceClient& Client() { return *client_; }
    online::AccountSession& Session() { return *session_; }
    online::AccountServices& Services() { return *services_; }
    online::OnlineNotices& Notices() { return *notices_; }
    online::IOnlinePrompts& Prompts() { return *prompts_; }
    online::QtWebClient& Web() { return web_; }
    const online::ServiceConfiguration& Configuration() const { return configuration_; }
    // The tournament's requests and its lobby, made with the addresses in force when first asked;
    // the lobby lives as long as the window, because the series at its table outlasts its dialog.
    online::TourneyRequests& TourneyService();
    online::TourneyLobby& Lobby();
    // The service's base address ("http://host:port"), as the tournament's address names it.
    std::string ServiceBase() const;
    // The folder of the credentials, news and chat files: the game folder's parent.
    const std::filesystem::path& SharedFolder() const { return sharedFolder_; }
    QString Text(RowKey row) const { return hooks_.text ? hooks_.text(row) : QString(); }
    QString Text(online::OnlineText text) const;
    // The tournament's top ten for the world window's tournament page, from
    // whoever reads the tournament lists; unset, the page reads "No Connect".
    void SetTournamentTop(TournamentTopSource source) { tournamentTop_ = std::move(source); }
    const TournamentTopSource& TournamentTop() const { return tournamentTop_; }
    // TourneyTopList: the tournament list last chosen (0 score, 1 rating, 2 games), kept while the window
    // lives.
    int tourneyTopList = 0;

  private:
    class WindowPrompts;
    OnlineWindowHooks hooks_;
    std::filesystem::path sharedFolder_;
    online::QtWebClient web_;
    std::unique_ptr<online::ServiceClient> client_;
    std::unique_ptr<online::AccountSession> session_;
    std::unique_ptr<online::IOnlinePrompts> prompts_;
    std::unique_ptr<online::AccountServices> services_;
    std::unique_ptr<online::OnlineNotices> notices_;
    online::ServiceConfiguration configuration_;
    TournamentTopSource tournamentTop_;
    std::unique_ptr<online::TourneyRequests> tourneyRequests_;
    std::unique_ptr<online::TourneyLobby> lobby_;
};

} // namespace quor
