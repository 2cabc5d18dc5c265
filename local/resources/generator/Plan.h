// Everything that the resource tree is to hold, gathered before any of it is made.
#pragma once

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "generator/Text.h"

namespace resources {

/// A mistake in the sources. `origin` is "file:line" or the like.
struct Mistake : std::runtime_error {
    Mistake(const std::string& origin, const std::string& what) : std::runtime_error(origin + ": " + what) {}
};

struct Output {
    std::string origin;
    /// All that the file depends on: it is made again when this changes. For a plain file, its contents.
    std::string recipe;
    /// Writes the file, on any thread. Without it the recipe is written as it stands.
    std::function<void(const std::string& recipe, const std::string& file)> make;
};

/// Says that the values under a key of some tables name files or records that must exist.
struct Reference {
    std::string origin;
    /// A table's path; a closing "*" stands for any ending.
    std::string tables;
    /// The key, at any depth.
    std::string key;
    /// A path in which "{}" stands for the value, or "table#key" for a record of that table.
    std::string target;
    /// Values that name nothing, besides the empty one.
    std::vector<std::string> except;
    /// If set, only the records that hold `where_value` under `where_key` count.
    std::string where_key;
    std::string where_value;
};

class Plan {
public:
    /// Paths count from the root of the tree. Adding one twice is a mistake.
    void add(const std::string& path, Output output);
    void add_file(const std::string& path, std::string contents, const std::string& origin);
    /// A .png or .jpg of SVG elements in pixel coordinates, among which may be <caption> and <icon>.
    void add_picture(const std::string& path, int width, int height, const std::string& elements,
                     const std::string& origin);
    using Element = std::function<std::string(const Tag&, const std::string& origin)>;
    /// In the pictures added from now on, what `element` gives takes the place of each element of that name.
    void define_element(const std::string& name, Element element) { elements_[name] = std::move(element); }
    void add_reference(Reference reference) { references_.push_back(std::move(reference)); }

    const std::map<std::string, Output>& outputs() const { return outputs_; }
    const std::vector<Reference>& references() const { return references_; }

private:
    std::map<std::string, Output> outputs_;
    std::vector<Reference> references_;
    std::map<std::string, Element> elements_;
};

/// Code that adds to the plan. Define one at namespace scope: `const Contributor kSounds{add_sounds};`
struct Contributor {
    using Function = std::function<void(Plan&)>;
    explicit Contributor(Function function) { all().push_back(std::move(function)); }
    static std::vector<Function>& all();
};

}  // namespace resources
