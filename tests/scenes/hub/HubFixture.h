// A signed-in player on a screen of the design size, the requests that leave, and a Java part whose status words the
// test sets.
#pragma once

#include <fmt/core.h>

#include <map>
#include <memory>
#include <string>

#include "core/ConfigManager.h"
#include "core/Json.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "net/NetManager.h"
#include "net/ReplyDispatcher.h"
#include "ui/common/Loading2.h"
#include "ui/common/UiFixture.h"

namespace vardel {

class HubTest : public UiTest {
protected:
    struct NotingHttp : Http {
        explicit NotingHttp(Texts& into) : sent(into) {}
        void post(HttpRequest request, std::function<void(const HttpResponse&)>) override {
            const auto at = request.url.find("cid=");
            sent.push_back(request.url.substr(at + 4, request.url.find('&', at) - at - 4) + " " + request.body);
        }
        Texts& sent;
    };
    /// Reads and writes its words as the app's Java part does, and notes the other calls.
    struct Phone : JavaBridge {
        explicit Phone(Texts& into) : calls(into) {}
        Value call(const std::string&, const std::string& method, const std::vector<Value>& arguments) override {
            if (method.starts_with("get")) return words[method.substr(3)];
            if (method.starts_with("set") && !arguments.empty()) {
                words[method.substr(3)] = arguments.front();
            } else {
                calls.push_back(method + (arguments.empty() ? "" : " " + arguments.front().as_string()));
            }
            return {};
        }
        std::map<std::string, Value> words;
        Texts& calls;
    };

    void SetUp() override {
        UiTest::SetUp();
        host().http = std::make_shared<NotingHttp>(requests);
        phone = std::make_shared<Phone>(java_calls);
        host().java = phone;
        store().apply_login(JsonValue::parse(R"({"sid": "me", "skey": "key", "addr": "http://game/a"})").value());
    }
    void TearDown() override {
        Loading2::Inst()->remove();
        UiTest::TearDown();
        host() = Host();
        DataManager::purge();
    }

    static DataManager& store() { return *DataManager::Inst(); }
    static void reply(int cid, std::string_view content) {
        ReplyDispatcher::http_response_handle(200, fmt::format(R"({{"code":0,"cid":{},"content":{}}})", cid, content));
    }
    /// The cids of the requests sent since the last call, with their bodies.
    Texts sent() { return std::exchange(requests, {}); }
    Texts sent_cids() {
        Texts cids;
        for (const auto& request : sent()) cids.push_back(request.substr(0, request.find(' ')));
        return cids;
    }

    Texts requests;
    Texts java_calls;
    std::shared_ptr<Phone> phone;
};

}  // namespace vardel
