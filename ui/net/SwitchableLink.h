#pragma once
// The window's one link to other copies: silent while the table is local, and
// forwarding to a direct host or client while a network table is seated or runs.
// The table keeps a reference to this object for its whole life, so the link
// behind it can change between series.

#include "core/OfflineSeams.h"
#include "core/TableLink.h"

namespace quor {

class SwitchableLink : public ITableLink {
  public:
    // nullptr goes back to the silent link.
    void Use(ITableLink* link) { active_ = link != nullptr ? link : &offline_; }
    bool Connected() const { return active_ != &offline_; }

    void SendToTable(const std::string& text) override { active_->SendToTable(text); }
    void RelayFrom(int senderRole, const std::string& text) override { active_->RelayFrom(senderRole, text); }
    void SendToServer(const std::string& text) override { active_->SendToServer(text); }
    void CloseConnections() override { active_->CloseConnections(); }

  private:
    OfflineLink offline_;
    ITableLink* active_ = &offline_;
};

} // namespace quor
