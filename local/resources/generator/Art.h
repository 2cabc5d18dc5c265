// The library of drawings: SVG with parameters, which may use one another.
#pragma once

#include "generator/Text.h"

namespace resources {

class Art {
public:
    /// Reads every <drawing name="..."> in the files below the folder. Its other attributes are its parameters,
    /// with their defaults.
    explicit Art(const std::string& folder);

    /// SVG elements for a run of <part is="name" .../> that fills a picture of this size.
    std::string draw(const std::string& parts, const Values& values) const;

private:
    struct Drawing {
        std::string origin;
        Tag tag;
    };
    struct Work {
        Values gradients;
        int instances = 0;
        int depth = 0;
    };

    std::string expand(std::string_view source, const Values& values, Work& work) const;
    std::string place(const Tag& part, const Values& outer, Work& work) const;

    std::map<std::string, Drawing> drawings_;
};

}  // namespace resources
