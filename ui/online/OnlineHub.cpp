/*
 * Builds the online objects in dependency order: service client, account session, prompts, account
 * services, notices. They share one web client and one shared folder. Their prompts, sounds,
 * pauses and busy signals reach the window through hooks, any of which may be unset. The
 * tournament requests and lobby are made on first use. Startup fetches the service configuration
 * and applies it to the addresses and settings, then logs in from the stored credentials and
 * counts the start.
 */
#include "ui/online/OnlineHub.h"

namespace quor {

using namespace online;

// Adapts the online code's prompts to the hub's hooks; with its hook unset, each call does
// nothing, and AskRepeat answers no.
class OnlineHub::WindowPrompts : public IOnlinePrompts {
  public:
    explicit WindowPrompts(OnlineHub& hub) : hub_(hub) {}
    void Notice(OnlineText text) override {
        if (hub_.hooks_.notice) hub_.hooks_.notice(hub_.Text(text));
    }
    bool AskRepeat(OnlineText text) override {
        if (!hub_.hooks_.askYesNo) return false;
        // The connection failure text is followed by the repeat question on a new line, every
        // other text by a space.
        const QString separator = text == OnlineText::CouldNotConnect ? "\n" : " ";
        return hub_.hooks_.askYesNo(hub_.Text(text) + separator + hub_.Text(RowB(112)));
    }
    void PlaySound(const std::string& name) override {
        if (hub_.hooks_.playSound) hub_.hooks_.playSound(QString::fromStdString(name));
    }
    void Pause(int milliseconds) override {
        if (hub_.hooks_.wait) hub_.hooks_.wait(milliseconds);
    }
    void BusyCursor(bool busy) override {
        if (hub_.hooks_.cursor) hub_.hooks_.cursor(busy);
    }

  private:
    OnlineHub& hub_;
};

OnlineHub::OnlineHub(std::filesystem::path gameFolder, const TSettings& settings,
                     std::optional<std::string> serviceBase) {
    std::filesystem::path folder = gameFolder;
    if (!folder.has_filename()) folder = folder.parent_path();
    // For "/x/quor/game" the shared folder is "/x/quor"; a path with no parent, such as a bare
    // "game", stays itself.
    sharedFolder_ = folder.parent_path().empty() ? folder : folder.parent_path();
    client_ = std::make_unique<ServiceClient>(web_, StartupAddresses(settings, serviceBase));
    session_ = std::make_unique<AccountSession>(*client_, sharedFolder_);
    prompts_ = std::make_unique<WindowPrompts>(*this);
    services_ = std::make_unique<AccountServices>(*session_, *prompts_);
    notices_ = std::make_unique<OnlineNotices>(*client_, sharedFolder_);
    // The tournament's lists as world lines, for the top-ten window and the world window's page.
    tournamentTop_ = [this](int list) -> std::optional<std::vector<WorldLine>> {
        const auto top = TourneyService().ReadTourneyTop(TourneyListAt(list));
        if (!top) return std::nullopt;
        std::vector<WorldLine> lines;
        for (const online::TJexRecord& e : *top) {
            // Empty records are skipped, so a list with gaps gives fewer lines than records.
            if (e.Empty()) continue;
            lines.push_back({QString::number(e.Place) + ".", e.Country, QString::fromStdString(e.R07),
                             QString::fromStdString(e.Nick), QString::fromStdString(e.City),
                             QString::number(e.Score)});
        }
        return lines;
    };
    web_.SetActivityObserver([this](bool busy) {
        if (hooks_.busy) hooks_.busy(busy);
    });
}

// Members are destroyed in reverse order of declaration, so the lobby and tournament requests go
// before the services, session and client, and the web client goes last.
OnlineHub::~OnlineHub() = default;

online::TourneyRequests& OnlineHub::TourneyService() {
    if (!tourneyRequests_) tourneyRequests_ = std::make_unique<TourneyRequests>(web_, client_->Addresses());
    return *tourneyRequests_;
}

online::TourneyLobby& OnlineHub::Lobby() {
    if (!lobby_) {
        lobby_ = std::make_unique<TourneyLobby>(TourneyService());
        // The account services are handed the lobby only here, when it is first made.
        services_->SetTourneyLobby(lobby_.get());
    }
    return *lobby_;
}

std::string OnlineHub::ServiceBase() const {
    std::string base = client_->Addresses().tourney;
    const std::string suffix = "/tourney";
    if (base.size() >= suffix.size() && base.compare(base.size() - suffix.size(), suffix.size(), suffix) == 0)
        base.resize(base.size() - suffix.size());
    return base;
}

QString OnlineHub::Text(OnlineText text) const {
    switch (text) {
    case OnlineText::AccountCreated:
        return Text(RowB(104));
    case OnlineText::NickTaken:
        return Text(RowB(105));
    case OnlineText::AccountNotCreated:
        return Text(RowB(106));
    case OnlineText::LoginFailed:
        return Text(RowB(107));
    case OnlineText::CouldNotConnect:
        return Text(RowB(111));
    case OnlineText::UnableToWriteResult:
        return Text(RowB(113));
    case OnlineText::UnableToSendMessage:
        return Text(RowB(206));
    case OnlineText::NoConnect:
        return Text(RowB(154));
    }
    // Reached only for a value outside the listed cases, which gives an empty text.
    return {};
}

bool OnlineHub::Startup(TSettings& settings, bool countStart) {
    // Copy kept so the end can report whether any step changed the settings.
    const TSettings before = settings;
    // The configuration comes from the current config address, and the adjusted addresses reach
    // the client before the login, so the login uses them.
    configuration_ = FetchServiceConfiguration(web_, client_->Addresses().config);
    ServiceAddresses addresses = client_->Addresses();
    ApplyServiceConfiguration(configuration_, addresses, settings);
    client_->SetAddresses(addresses);
    session_->AutoLogin();
    // ServiceRegistered turns true only when the send succeeds; until then each counted start
    // sends 1 as the second argument, and afterwards 0.
    if (countStart && client_->SendStats12(1, settings.ServiceRegistered ? 0 : 1))
        settings.ServiceRegistered = true;
    return !(settings == before);
}

} // namespace quor
