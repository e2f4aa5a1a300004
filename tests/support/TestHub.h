#pragma once
// An online hub of its own for a dialog test: a game folder in a temporary
// folder, a service address, and texts in English.

#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "storage/Settings.h"
#include "ui/dialogs/DialogKit.h"
#include "ui/online/OnlineHub.h"

namespace quor::testing {

struct TestHub {
    QTemporaryDir dir;
    std::unique_ptr<OnlineHub> hub;
    explicit TestHub(const std::string& url) {
        hub = std::make_unique<OnlineHub>(dir.path().toStdString() + "/game", TSettings{}, url);
        OnlineWindowHooks hooks;
        hooks.text = [](RowKey row) { return DialogContext{}.Text(row); };
        hub->SetHooks(hooks);
    }
    explicit TestHub(const QString& url) : TestHub(url.toStdString()) {}
    online::ServiceClient& Client() { return hub->Client(); }
};

} // namespace quor::testing
