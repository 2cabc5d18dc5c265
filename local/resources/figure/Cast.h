// The characters of stories and dialogues: their poses, heads and talking frames, and their portraits.
#pragma once

#include <map>
#include <string>

#include "figure/Clothes.h"

namespace resources {

class Cast {
public:
    Cast(Atelier atelier, const GarmentsById& garments, const std::string& table);

    void add_pictures(Plan& plan) const;
    /// What a <portrait who x y size show mood> element stands for.
    std::string portrait(const Tag& tag, const std::string& origin) const;

private:
    struct Character {
        std::string origin;
        Placement placement;
        Garment eyes;
        Layers pose;
        /// All that lies on the head but its features.
        Layers head;
    };

    Layers head(const Character& character, size_t mood, const char* mouth = nullptr) const;

    Atelier atelier_;
    std::map<std::string, Character> characters_;
};

}  // namespace resources
