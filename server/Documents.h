#pragma once
// The documents fetched by GET: the service configuration with its pause
// switches, the news document and page, the caller's address, the router
// help, and the players' pictures with their upload.

#include "server/ServiceContext.h"

namespace quor::service {

struct Document {
    int status = 200;
    std::string contentType = "text/plain; charset=utf-8";
    std::string body; // as sent
};

Document ConfigDocument(ServiceContext& ctx);
Document NewsDocument(ServiceContext& ctx);
Document NewsPage(ServiceContext& ctx);
Document RouterHelpPage();
Document Picture(ServiceContext& ctx, const std::string& fileName);
// nick, pw and the JPEG of exactly 200 x 250 pixels.
Document UploadPicture(ServiceContext& ctx, const std::string& nick, const std::string& password,
                       const std::string& jpeg);

inline constexpr std::size_t kMaxPictureBytes = 256 * 1024;

} // namespace quor::service
