// Prices, rewards and limits: the files in data/, one per feature.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Json {
class Value;
}

namespace vardel::server {

// The contents of data/NAME.json.
const Json::Value& rules(const std::string& name);

// The text of every data file by name. The build generates this function.
std::map<std::string, std::string_view> rule_files();

}  // namespace vardel::server
