// A fresh store with the player "me" signed in, a small catalogue, and the log at hand.
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ConfigManager.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace vardel {

using testing::ElementsAre;

inline JsonValue json(std::string_view text) {
    // The text must be well-formed, since the parse result is unwrapped unchecked.
    return JsonValue::parse(text).value();
}

/// One field of each record.
template <class Records, class Field>
auto each(const Records& all, Field field) {
    // std::invoke takes a field, a method or a lambda alike. The front() inside decltype is not
    // evaluated, so an empty list is fine.
    std::vector<std::decay_t<decltype(std::invoke(field, all.front()))>> values;
    for (const auto& record : all) values.push_back(std::invoke(field, record));
    return values;
}

inline std::vector<std::string> ids(const Value& array) {
    return each(array.items(), [](const Value& record) { return record["id"].as_string(); });
}

inline void load_catalogue() {
    std::string folder = testing::TempDir() + "catalogueXXXXXX";
    // ASSERT_NE returns without a value, so it needs a void function and could not stand in the
    // constructor. mkdtemp has by now written the real name over the X's in folder.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    std::filesystem::create_directory(folder + "/conf");
    // The stream is a temporary, so the file is closed before config() reads it.
    std::ofstream(folder + "/conf/clothes") << R"([{"id": "10005", "part": "1", "name": "短髮"},
        {"id": "10006", "part": "1", "name": "長髮"}, {"id": "010007", "part": "1", "name": "捲髮"},
        {"id": "70003", "part": "7", "sub_part": "13"}])";
    files().add_search_folder(folder);
    ConfigManager::Inst()->config();
    std::filesystem::remove_all(folder);
}

class StoreTest : public testing::Test {
protected:
    StoreTest() {
        // The sink goes in first, so that log also catches lines from loading the catalogue and
        // signing in.
        set_log_sink([this](LogLevel, std::string_view line) { log += line; });
        load_catalogue();
        store->apply_login(json(R"({"sid": "me", "skey": "key"})"));
    }
    ~StoreTest() override {
        // The sink captures this and must go before log is destroyed. The purge then makes the
        // next test's Inst() start afresh.
        set_log_sink({});
        DataManager::purge();
    }

    DataManager* store = DataManager::Inst();
    std::string log;
};

}  // namespace vardel
