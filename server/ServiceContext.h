#pragma once
// What every request handler shares: the store, the password checks and the
// service's own settings; and the shape of a handler's answer.

#include <cstdint>
#include <string>

#include "server/FormFields.h"
#include "server/Passwords.h"
#include "server/Store.h"

namespace quor::service {

struct ServiceConfig {
    std::string publicHost = "127.0.0.1"; // the address the lobby's game server records carry
    int gamePortBase = 26000;             // 0: no game server in this process
    std::string dataDir;
};

struct ServiceContext {
    Store& store;
    Passwords& passwords;
    ServiceConfig config;
};

struct Answer {
    int status = 200;
    std::string text; // UTF-8; sent in code page 1251
};

inline Answer Ok(std::string text) {
    return Answer{200, std::move(text)};
}
// A request that names an account with a wrong password, or none.
inline Answer Refused() {
    return Answer{403, "no"};
}
// The store could not answer; the client reports a failure and may retry.
inline Answer StoreFailure() {
    return Answer{503, "no"};
}
// A request that fits no entry of the catalogue, or breaks a field rule.
inline Answer BadRequest() {
    return Answer{400, "no"};
}

std::int64_t NowSeconds();

} // namespace quor::service
