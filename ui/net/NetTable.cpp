#include "ui/net/NetTable.h"

#include <QHostAddress>

#include "core/Table.h"

namespace quor {

// Close runs first, so a NetTable holds at most one host or client. A failed Listen drops the host
// again, and Hosting() then reports false.
bool NetTable::Host(const std::string& name, quint16 port, QString& error) {
    Close();
    ownName_ = name;
    host_ = std::make_unique<DirectHost>(name);
    host_->onSeated = [this](int) {
        if (onSeatingChanged) onSeatingChanged();
    };
    host_->onClientLost = [this] {
        if (onSeatingChanged) onSeatingChanged();
    };
    host_->onChat = [this](int sender, const std::string& text) {
        if (onChat) onChat(sender, text, true);
    };
    std::string reason;
    if (!host_->Listen(QHostAddress::Any, port, reason)) {
        error = QString::fromStdString(reason);
        host_.reset();
        return false;
    }
    return true;
}

void NetTable::Join(const std::string& name, const QString& address, quint16 port) {
    Close();
    ownName_ = name;
    client_ = std::make_unique<DirectClient>(name);
    DirectClient* client = client_.get();
    client->onSeated = [this](int) {
        if (onSeatingChanged) onSeatingChanged();
    };
    // Names are applied to the table only once the window link has been switched, which
    // StartClientSeries does; updates before that are not passed on.
    client->onNamesChanged = [this, client] {
        if (link_.Connected()) table_.SetRoleNames(DisplayNames(client->Names()));
    };
    client->onChat = [this](int sender, const std::string& text) {
        if (onChat) onChat(sender, text, true);
    };
    client->onLost = [this] {
        if (onSeatingChanged) onSeatingChanged();
    };
    // Connect gives no result here; failure shows later through JoinFailed().
    client->Connect(address, port);
}

int NetTable::Seated() const {
    if (host_) return host_->SeatedClients();
    if (client_) return client_->Seated() ? 1 : 0;
    return 0;
}

// The link is switched and the table attached before StartSeries, so the series is started with
// the host already wired to it. The count of seated clients goes into the start record.
void NetTable::StartHostSeries(int playerSlot, const std::string& name) {
    if (!HostMayStart()) return;
    link_.Use(host_.get());
    host_->AttachTable(&table_);
    table_.StartSeries(SeriesStart{TableKind::Host, playerSlot, name, 1, host_->SeatedClients(), false});
    table_.SetRoleNames(DisplayNames(host_->Names()));
}

void NetTable::StartClientSeries(int playerSlot, const std::string& name) {
    // An unseated client does not start; the role the host gave becomes the table role.
    if (!client_ || !client_->Seated()) return;
    link_.Use(client_.get());
    table_.StartSeries(SeriesStart{TableKind::Client, playerSlot, name, client_->Role(), 0, false});
    table_.SetRoleNames(DisplayNames(client_->Names()));
    // The table is attached after it has started and has its names.
    client_->AttachTable(&table_);
}

void NetTable::SendChat(const std::string& utf8Text) {
    if (utf8Text.empty()) return;
    // The host echoes its own line as role 1 and a seated client as its own role; an unseated
    // client sends nothing.
    if (host_) {
        host_->SendChat(utf8Text);
        if (onChat) onChat(1, utf8Text, false);
    } else if (client_ && client_->Seated()) {
        client_->SendChat(utf8Text);
        if (onChat) onChat(client_->Role(), utf8Text, false);
    }
}

void NetTable::Close() {
    // The window link goes silent first, so nothing on the table reaches a socket that is closing.
    link_.Use(nullptr);
    // The table lets go of the link before the sockets go.
    if (host_) {
        host_->AttachTable(nullptr);
        host_->CloseConnections();
        // release hands the object over to deferred deletion, so it is destroyed only after the
        // current event has been handled.
        host_.release()->deleteLater();
    }
    if (client_) {
        client_->AttachTable(nullptr);
        client_->CloseConnections();
        client_.release()->deleteLater();
    }
}

// Roles 1 to 4 of the names received over the network are each turned into their display form.
RoleNames NetTable::DisplayNames(const RoleNames& wire) const {
    RoleNames names;
    for (int role = 1; role <= 4; ++role) names[role] = DisplayName(wire[role]);
    return names;
}

} // namespace quor
