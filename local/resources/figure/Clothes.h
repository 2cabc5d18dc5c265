// The girl and her wardrobe: her pictures, each item's layers and icon, the style tags and the catalogue.
#pragma once

#include <map>
#include <string>

#include "figure/Atelier.h"
#include "generator/Plan.h"

namespace resources {

using GarmentsById = std::map<std::string, Garment>;

GarmentsById add_clothes(Plan& plan, const Atelier& atelier, const std::string& folder);

}  // namespace resources
