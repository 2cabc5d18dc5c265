// A server in memory, on a clock that the test moves, with a small catalogue and one player logged in.
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <json/writer.h>

#include "server/Calendar.h"
#include "server/Rules.h"
#include "server/Secrets.h"
#include "server/Server.h"
#include "server/Value.h"

namespace vardel::server {

struct Session {
    explicit Session(const Value& login) : sid(login["sid"].asString()), key(login["skey"].asString()) {}
    std::string url(int cid, const std::string& body) const {
        return fmt::format("/game?sid={}&cid={}&sign={}", sid, cid, signature(sid, body, key));
    }
    std::string sid;
    std::string key;
};

inline Value json(const std::string& text) {
    return parse_json(text).value();
}

class ServerTest : public testing::Test {
protected:
    explicit ServerTest(const std::string& res_dir = SERVER_FIXTURE_DIR)
        : server({.res_dir = res_dir, .clock = [this] { return now; }, .seed = 1}) {}

    Value send(const Session& session, int cid, const std::string& body = "") {
        return json(server.handle(session.url(cid, body), body));
    }
    // The content of a command that must succeed.
    Value ok(const Session& session, int cid, const std::string& body = "") {
        const Value reply = send(session, cid, body);
        EXPECT_EQ(reply["code"], 0) << cid << body << reply;
        return reply["code"] == 0 ? reply["content"] : Value();
    }
    Value ok(int cid, const std::string& body = "") { return ok(me, cid, body); }
    // Whether the command is turned down by a rule, and leaves her money and clothes as they were.
    bool refused(int cid, const std::string& body = "") {
        const Value before = possessions();
        return send(me, cid, body)["code"] == 1 && possessions() == before;
    }

    Session join(const std::string& name) {
        server.create_player(name, "secret", name);
        return Session(ok(Session(Value()), 901, to_json(object({{"account", name}, {"password", "secret"}}))));
    }
    int number(const std::string& field) { return json(server.field(me.sid, field)).asInt(); }
    void set(const std::string& field, const Value& value) { server.set_field(me.sid, field, to_json(value)); }
    bool owns(const Value& id) { return contains(json(server.field(me.sid, "clothes")), to_int(id)); }
    static std::string with_id(const Value& id) { return to_json(object({{"id", id}})); }

    Time now = Time{20'000} * kDay - kZoneOffset + 9 * kHour;  // Nine in the morning.
    Server server;
    Session me = join("Ann");

private:
    Value possessions() {
        Value all;
        for (const char* field : {"coin", "diam", "piece", "energy", "clothes", "outfit"}) {
            all[field] = server.field(me.sid, field);
        }
        return all;
    }
};

inline constexpr char kFull[] = R"({"full": true})";

}  // namespace vardel::server
