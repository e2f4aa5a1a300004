/*
 * Serves the game's HTTP addresses through cpp-httplib. The constructor sets the worker pool,
 * time-outs and keep-alive limits and installs the routes; a pre-routing handler turns requests
 * away by rate and declared size before any route runs. Form posts share one wrapper that parses
 * the body into FormFields, runs the service inside the store's work gate and sends its Answer;
 * documents and pictures are sent as built. Bind must come before Serve, which blocks its thread
 * until Stop.
 */
#include "server/HttpService.h"

#include <httplib.h>
#include <sys/socket.h>

#include "server/AccountService.h"
#include "server/AnswerText.h"
#include "server/Documents.h"
#include "server/RecordsService.h"
#include "server/StatsService.h"
#include "server/TourneyService.h"

namespace quor::service {
namespace {

void Send(httplib::Response& res, const Answer& answer) {
    res.status = answer.status;
    // Form answers always declare windows-1251; WireText produces the bytes that are sent.
    res.set_content(WireText(answer.text), "text/plain; charset=windows-1251");
}

void Send(httplib::Response& res, const Document& d) {
    res.status = d.status;
    res.set_content(d.body, d.contentType.c_str());
}

void Error(httplib::Response& res, int status, const char* text) {
    res.status = status;
    res.set_content(text, "text/plain; charset=utf-8");
}

} // namespace

HttpService::HttpService(ServiceContext& ctx, HttpLimits limits)
    : ctx_(ctx), limits_(limits), limiter_(limits.requestsPerSecond),
      server_(std::make_unique<httplib::Server>()) {
    const int threads = limits_.threads;
    // The library calls this to build its task queue, so the pool has limits_.threads workers.
    server_->new_task_queue = [threads] {
        return new httplib::ThreadPool(static_cast<std::size_t>(threads));
    };
    // This is the most the library reads for any body; the smaller form bound is enforced by the
    // handlers below.
    server_->set_payload_max_length(limits_.maxUploadBody);
    server_->set_read_timeout(limits_.readTimeoutSeconds, 0);
    server_->set_write_timeout(limits_.writeTimeoutSeconds, 0);
    server_->set_keep_alive_timeout(limits_.keepAliveSeconds);
    // A kept connection holds a worker; a few requests each let waiting clients in.
    server_->set_keep_alive_max_count(limits_.requestsPerConnection);
    // Answers are small: without this they wait for the client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    // The library hands this callback the socket it opens when binding; keeping it lets Bind
    // enlarge that socket's listen queue.
    server_->set_socket_options([this](socket_t sock) {
        httplib::default_socket_options(sock);
        listenSocket_ = sock;
    });
    Route();
}

HttpService::~HttpService() = default;

void HttpService::Route() {
    // Refused before the body is read: too many requests, or a body too large for its address.
    server_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        // The rate is counted per remote address, and a refused client costs no body read.
        if (!limiter_.Allow(req.remote_addr)) {
            Error(res, 429, "too many requests");
            return httplib::Server::HandlerResponse::Handled;
        }
        // A missing, malformed or negative Content-Length counts as zero, which leaves the size to
        // the form wrapper's check of the body actually read.
        const auto declared = ParseInteger(req.get_header_value("Content-Length"));
        const std::size_t length = declared && *declared > 0 ? static_cast<std::size_t>(*declared) : 0;
        // Only the upload address gets the larger bound: a post to /account declaring 9000 bytes
        // exceeds 8192 and gets 413.
        const std::size_t limit =
            req.path == "/pictures/upload" ? limits_.maxUploadBody : limits_.maxFormBody;
        if (length > limit) {
            Error(res, 413, "request too large");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });

    auto form = [this](auto handler) {
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            // The body is measured again here, since a request whose declared length counted as
            // zero passed the check above.
            if (req.body.size() > limits_.maxFormBody) return Error(res, 413, "request too large");
            const auto fields = FormFields::Parse(req.body);
            // Parse runs with the default FieldBounds; breaking any of them answers 413 without
            // calling the service.
            if (!fields) return Error(res, 413, "too many or too long fields");
            Answer answer;
            {
                // One wait per request, not one per visit to the store.
                WorkGate::Pass pass(ctx_.store.Gate());
                answer = handler(*fields, req.remote_addr);
            }
            // The answer is sent after the gate is released.
            Send(res, answer);
        };
    };
    server_->Post("/account",
                  form([this](const FormFields& f, const std::string&) { return HandleAccount(ctx_, f); }));
    server_->Post("/records",
                  form([this](const FormFields& f, const std::string&) { return HandleRecords(ctx_, f); }));
    server_->Post("/stats",
                  form([this](const FormFields& f, const std::string&) { return HandleStats(ctx_, f); }));
    server_->Post("/dealstats",
                  form([this](const FormFields& f, const std::string&) { return HandleDealStats(ctx_, f); }));
    // Only the tourney service is given the client's address.
    server_->Post("/tourney", form([this](const FormFields& f, const std::string& address) {
                      return HandleTourney(ctx_, f, address);
                  }));

    server_->Get("/config.txt", [this](const httplib::Request&, httplib::Response& res) {
        Send(res, ConfigDocument(ctx_));
    });
    server_->Get("/news.txt",
                 [this](const httplib::Request&, httplib::Response& res) { Send(res, NewsDocument(ctx_)); });
    server_->Get("/news.html",
                 [this](const httplib::Request&, httplib::Response& res) { Send(res, NewsPage(ctx_)); });
    server_->Get("/help/router.html",
                 [](const httplib::Request&, httplib::Response& res) { Send(res, RouterHelpPage()); });
    server_->Get("/ip", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.remote_addr, "text/plain; charset=utf-8");
    });
    // The pattern matches one path segment, so a name containing "/" never reaches Picture.
    server_->Get(R"(/pictures/([^/]+))", [this](const httplib::Request& req, httplib::Response& res) {
        Send(res, Picture(ctx_, req.matches[1].str()));
    });
    server_->Post("/pictures/upload", [this](const httplib::Request& req, httplib::Response& res) {
        // All three parts must be present in a multipart body; nick and password are taken as the
        // contents of their parts.
        if (!req.is_multipart_form_data() || !req.has_file("nick") || !req.has_file("pw") ||
            !req.has_file("file"))
            return Error(res, 400, "nick, pw and file expected");
        Send(res, UploadPicture(ctx_, req.get_file_value("nick").content, req.get_file_value("pw").content,
                                req.get_file_value("file").content));
    });
    // An exception from any handler becomes a bare 500 whose details are not sent.
    server_->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Error(res, 500, "internal error");
    });
}

int HttpService::Bind(const std::string& address, int port) {
    // Port 0 lets the library choose and returns the chosen port; a fixed port is returned as it
    // is on success, and -1 on failure.
    const int bound =
        port == 0 ? server_->bind_to_any_port(address) : (server_->bind_to_port(address, port) ? port : -1);
    // The library listens with a backlog of five; a crowd of players connecting at once
    // would see dropped connections. Listening again only enlarges the queue.
    if (bound > 0 && listenSocket_ >= 0) ::listen(listenSocket_, 1024);
    return bound;
}

bool HttpService::Serve() {
    return server_->listen_after_bind();
}

void HttpService::Stop() {
    server_->stop();
}

} // namespace quor::service
