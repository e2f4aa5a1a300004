/*
 * Stands in for the tournament service in memory: PostForm decodes each url-encoded body into
 * name/value pairs, records it in requests, and Answer chooses the reply by which marker field the
 * form carries. Table state lives in tables, ten tables of four Holder seats with "X" marking an
 * empty seat. It changes through seat requests, or directly when a test calls Seat. numbers
 * supplies the rating replies, and setting down makes every form and Get fail. SeatRequests, Find
 * and CountOf let a test inspect what was asked.
 */
#pragma once
// A tournament service in memory: ten tables of four seats, the status and
// greeting, the players' numbers. It answers the tournament's requests as the
// real service does and keeps every request's fields, so that a test can see
// what the lobby asked for.

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "online/WebClient.h"
#include "online/WireForm.h"

namespace quor::online::test {

class FakeTourneyService : public IWebClient {
  public:
    // A seat's occupant; the default nick and ip "X" mark an empty seat, which the seating rule in
    // Answer tests for.
    struct Holder {
        std::string nick = "X", ip = "X";
        long long score = 0;
    };
    struct Request {
        std::string url;
        FormFieldList fields;
        // Returns the first field with this name, or "" when it is absent, so Has is needed to
        // tell an empty value from a missing field.
        std::string Value(const std::string& name) const {
            for (const auto& [n, v] : fields)
                if (n == name) return v;
            return "";
        }
        bool Has(const std::string& name) const {
            for (const auto& f : fields)
                if (f.first == name) return true;
            return false;
        }
    };

    std::array<std::array<Holder, 4>, 10> tables{};
    std::string address = "10.0.0.5";
    int portOfTable1 = 26001;
    char status = 'Y';
    std::string welcome = "Welcome!";
    bool down = false;
    std::map<std::string, std::pair<long long, double>> numbers; // nick -> score, rating
    std::vector<Request> requests;

    // Table and seat are 1-based, like the service's own numbering.
    void Seat(int table, int seat, std::string nick, std::string ip = "8.8.8.8", long long score = 0) {
        tables[table - 1][seat - 1] = Holder{std::move(nick), std::move(ip), score};
    }
    // The seat requests made so far: (seat, can).
    std::vector<std::pair<int, int>> SeatRequests() const {
        std::vector<std::pair<int, int>> out;
        // Each request with a client4onN field counts as a seat request for seat N and is paired
        // with its can value.
        for (const Request& r : requests)
            for (int s = 1; s <= 4; ++s)
                if (r.Has("client4on" + std::to_string(s))) out.emplace_back(s, std::stoi(r.Value("can")));
        return out;
    }
    const Request* Find(const std::string& field) const {
        for (const Request& r : requests)
            if (r.Has(field)) return &r;
        return nullptr;
    }
    int CountOf(const std::string& field) const {
        int n = 0;
        for (const Request& r : requests) n += r.Has(field) ? 1 : 0;
        return n;
    }

    HttpReply PostForm(const std::string& url, const std::string& body, int) override {
        Request r{url, Decode(body)};
        // The request is recorded before the down check, so a test can still see what was tried
        // while the service fails.
        requests.push_back(r);
        if (down) return HttpReply{};
        return HttpReply{true, Answer(r), false};
    }
    HttpReply Get(const std::string&) override {
        if (down) return HttpReply{};
        return HttpReply{true, "1.2.3.4\n", false};
    }
    HttpReply PostPicture(const std::string&, const std::string&, const std::string&, const std::string&,
                          const std::string&) override {
        return HttpReply{};
    }

  private:
    static std::string Words(const Holder& h) {
        // One seat in the reply's space-separated form: nick, score, fixed filler words, then the
        // address.
        return h.nick + " " + std::to_string(h.score) + " 0 0 Russia Tver M " + h.ip;
    }

    std::string Answer(const Request& r) {
        if (r.Has("readtable410")) {
            std::string a;
            // Tables are listed from 10 down to 1; each record starts with "$T" and the table
            // number, carries the shared address and table 1's port, then four seat groups, and
            // ends with "*".
            for (int n = 10; n >= 1; --n) {
                a += "$T" + std::to_string(n) + " " + address + " " + std::to_string(portOfTable1) + " 0 0 #";
                for (const Holder& h : tables[n - 1]) a += " " + Words(h);
                a += "*";
            }
            return a;
        }
        // Status and greeting share one $-framed reply, with the status as a single character such
        // as 'Y'.
        if (r.Has("serverinforead")) return std::string("$") + status + " " + welcome + "$";
        for (int s = 1; s <= 4; ++s) {
            // The table comes from num; the seat is the first one, in seat order, for which a
            // readclientN or client4onN field is present.
            const int table = r.Has("num") ? std::stoi(r.Value("num")) : 0;
            if (r.Has("readclient" + std::to_string(s))) return "$" + Words(tables[table - 1][s - 1]) + "$";
            if (!r.Has("client4on" + std::to_string(s))) continue;
            auto& seats = tables[table - 1];
            if (r.Value("can") == "1") {
                // A take is refused with "is" when the seat is held or the seat below it is empty,
                // so seats fill from 1 upward; for example, taking seat 3 while seat 2 is "X"
                // fails.
                if (seats[s - 1].nick != "X" || (s > 1 && seats[s - 2].nick == "X")) return "is";
                const std::string k = std::to_string(s);
                seats[s - 1] =
                    Holder{r.Value("nick" + k), r.Value("ip" + k), std::stoll(r.Value("score" + k))};
                return "ok";
            }
            // Any other can value empties this seat and every seat above it: a request for seat 2
            // clears seats 2, 3 and 4.
            for (int k = s; k <= 4; ++k) seats[k - 1] = Holder{};
            return "ok";
        }
        if (r.Has("readrating58")) {
            const auto it = numbers.find(r.Value("nick"));
            // An unknown nick reads as zero numbers; for Ann with {150, 12.5} the reply is "$150 4
            // 12.500000$", since std::to_string prints six decimals.
            if (it == numbers.end()) return "$0 0 0$";
            return "$" + std::to_string(it->second.first) + " 4 " + std::to_string(it->second.second) + "$";
        }
        if (r.Has("places58")) return "$7";
        return "";
    }

    static int Hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        // Any character that is not a hex digit counts as 0.
        return 0;
    }
    static std::string Unescape(const std::string& s) {
        std::string out;
        for (std::size_t i = 0; i < s.size(); ++i) {
            // A '%' with two hex digits after it becomes one byte, and '+' becomes a space, as in
            // form encoding; "A%26B" decodes to "A&B".
            if (s[i] == '%' && i + 2 < s.size()) {
                out += static_cast<char>(Hex(s[i + 1]) * 16 + Hex(s[i + 2]));
                i += 2;
            } else {
                out += s[i] == '+' ? ' ' : s[i];
            }
        }
        return out;
    }
    static FormFieldList Decode(const std::string& body) {
        FormFieldList fields;
        std::size_t start = 0;
        // Looping while start <= size reaches the last pair; empty pieces such as those from "&&"
        // are skipped, and a name without '=' gets an empty value.
        while (start <= body.size()) {
            std::size_t end = body.find('&', start);
            if (end == std::string::npos) end = body.size();
            const std::string pair = body.substr(start, end - start);
            const std::size_t eq = pair.find('=');
            if (!pair.empty())
                fields.emplace_back(Unescape(pair.substr(0, eq)),
                                    eq == std::string::npos ? "" : Unescape(pair.substr(eq + 1)));
            start = end + 1;
        }
        return fields;
    }
};

} // namespace quor::online::test
