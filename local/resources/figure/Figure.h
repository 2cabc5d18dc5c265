// The girl, her clothes and the cast.
#pragma once

#include <string>

#include "generator/Plan.h"

namespace resources {

/// Plans their pictures and the catalogue. Pictures planned afterwards may hold <portrait> elements.
void add_figure(Plan& plan, const std::string& folder);

}  // namespace resources
