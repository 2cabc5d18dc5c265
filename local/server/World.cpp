/*
 * Sets up the state that commands share and loads resource tables on demand, keeping each parsed
 * one.
 */
#include "server/World.h"

#include <ctime>
#include <fstream>
#include <random>
#include <sstream>

#include "server/Server.h"

namespace vardel::server {

// The catalogue is read through table(), so `res_dir_` and `tables_` must stay declared before it:
// members are built in order of declaration.
World::World(const Options& options)
    : res_dir_(options.res_dir),
      catalogue(table("conf/clothes")),
      database(options.data_dir),
      random(options.seed ? *options.seed : std::random_device()()),
      clock(options.clock ? options.clock : [] { return Time{std::time(nullptr)}; }) {}

const Value& World::table(const std::string& path) {
    if (const auto known = tables_.find(path); known != tables_.end()) return known->second;
    const std::string full_path = res_dir_ + "/" + path;
    const std::ifstream file(full_path);
    // Absence is not remembered, so the next call looks for the file again.
    if (!file) return Value::nullSingleton();
    std::ostringstream text;
    text << file.rdbuf();
    const auto parsed = parse_json(text.str());
    if (!parsed) throw std::runtime_error(full_path + " is not JSON");
    return tables_[path] = *parsed;
}

}  // namespace vardel::server
