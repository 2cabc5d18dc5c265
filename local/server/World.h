// What lasts from one command to the next.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "server/Calendar.h"
#include "server/Catalogue.h"
#include "server/Database.h"
#include "server/Random.h"

namespace vardel::server {

struct Options;

class World {
public:
    explicit World(const Options& options);

    // A JSON file of the resource tree, such as "conf/mission"; null when there is none. Never pass a request's text.
    const Value& table(const std::string& path);

private:
    std::string res_dir_;
    std::map<std::string, Value> tables_;

public:
    const Catalogue catalogue;
    Database database;
    Random random;
    std::function<Time()> clock;
    std::string game_address = "http://127.0.0.1:9765/game";
};

}  // namespace vardel::server
