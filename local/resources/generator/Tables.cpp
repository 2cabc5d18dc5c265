/*
 * Plans the files below a folder as outputs whose contents are already known, and later checks
 * that the names in them lead to something. The check must run once every output is planned, since
 * a table may name a file that other code contributes. Checker takes one reference at a time and
 * keeps the parsed tables between them.
 */
#include "generator/Tables.h"

#include <fmt/core.h>
#include <json/json.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "generator/Text.h"

namespace resources {
namespace {

using Names = std::set<std::string>;

// Strict mode refuses comments and repeated keys, among other things.
Json::Value parse(const std::string& text, const std::string& origin) {
    Json::CharReaderBuilder reader;
    Json::CharReaderBuilder::strictMode(&reader.settings_);
    std::istringstream stream(text);
    Json::Value value;
    std::string errors;
    if (!Json::parseFromStream(reader, stream, &value, &errors)) throw Mistake(origin, errors);
    return value;
}

/// A value names one thing, or several: in an array, or between commas or semicolons.
void collect_names(const Json::Value& value, Names& names) {
    if (value.isArray() || value.isObject()) {
        for (const auto& element : value) collect_names(element, names);
        return;
    }
    // Numbers come out as their digits and null as an empty text, so "a;;b" gives a and b, and
    // null gives nothing.
    for (auto& name : split(value.asString(), ",;")) {
        if (!name.empty()) names.insert(std::move(name));
    }
}

// The filter decides only whether this object's own value is taken; the search goes on below it
// either way. A missing key reads as null and adds no names.
void collect_under_key(const Json::Value& value, const Reference& reference, Names& names) {
    if (value.isObject() &&
        (reference.where_key.empty() || value[reference.where_key].asString() == reference.where_value)) {
        collect_names(value[reference.key], names);
    }
    for (const auto& element : value) collect_under_key(element, reference, names);
}

// A star counts only at the end, where it stands for any rest of the path.
bool matches(std::string_view path, std::string_view pattern) {
    return pattern.ends_with('*') ? path.starts_with(pattern.substr(0, pattern.size() - 1)) : path == pattern;
}

class Checker {
public:
    explicit Checker(const Plan& plan) : plan_(plan) {}

    std::string failures(const Reference& reference) {
        // A target with one # names a table and a key, whose values are the valid records. Any
        // other is a path with {} for the name: "x/{}.wav" and 7 need the output x/7.wav.
        const auto target = split(reference.target, "#");
        const bool of_records = target.size() == 2;
        Names records;
        if (of_records) {
            for (const auto& table : tables({reference.origin, target[0]})) {
                collect_under_key(parsed(table), {.key = target[1]}, records);
            }
        }
        std::string found;
        for (const auto& table : tables(reference)) {
            Names names;
            collect_under_key(parsed(table), reference, names);
            for (const auto& name : reference.except) names.erase(name);
            for (const auto& name : names) {
                const auto wanted = replace_all(reference.target, "{}", name);
                if (of_records ? records.contains(name) : plan_.outputs().contains(wanted)) continue;
                found += fmt::format("{}: \"{}\" is {} in {}, but there is no such {}\n", reference.origin,
                                     reference.key, name, table, wanted);
            }
        }
        return found;
    }

private:
    std::vector<std::string> tables(const Reference& reference) const {
        std::vector<std::string> paths;
        for (const auto& [path, output] : plan_.outputs()) {
            // An output without a `make` function carries its contents in the recipe, so only such
            // a one can be read as a table.
            if (!output.make && matches(path, reference.tables)) paths.push_back(path);
        }
        // A pattern that finds nothing is an error, or a misspelt one would pass unchecked.
        if (paths.empty()) throw Mistake(reference.origin, "there is no table " + reference.tables);
        return paths;
    }

    const Json::Value& parsed(const std::string& path) {
        // Several references may read one table, so it is parsed once. References into a std::map
        // stay valid as entries are added.
        const auto [entry, is_new] = parsed_.try_emplace(path);
        const auto& output = plan_.outputs().at(path);
        if (is_new) entry->second = parse(output.recipe, output.origin);
        return entry->second;
    }

    const Plan& plan_;
    std::map<std::string, Json::Value> parsed_;
};

}  // namespace

void add_tables(Plan& plan, const std::string& folder) {
    for (const auto& name : files_below(folder)) {
        const auto file = folder + "/" + name;
        auto contents = read_file(file);
        // The result is dropped: parsing here only stops bad JSON before it is planned.
        if (name.ends_with(".json")) parse(contents, file);
        if (name.ends_with(".crlf")) {
            if (contents.ends_with('\n')) contents.pop_back();
            contents = replace_all(contents, "\n", "\r\n");
        }
        const bool loses_ending = name.ends_with(".json") || name.ends_with(".txt") || name.ends_with(".crlf");
        plan.add_file(loses_ending ? name.substr(0, name.rfind('.')) : name, std::move(contents), file);
    }
}

void check_references(const Plan& plan) {
    Checker checker(plan);
    std::string failures;
    for (const auto& reference : plan.references()) failures += checker.failures(reference);
    if (!failures.empty()) throw std::runtime_error(failures);
}

}  // namespace resources
