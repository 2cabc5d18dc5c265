// Reads the manifests, whose language README.md describes.
#pragma once

#include <string>

#include "generator/Art.h"
#include "generator/Plan.h"

namespace resources {

/// Plans the pictures, sheets and checks of one manifest; `file` names it in mistakes.
void add_manifest(Plan& plan, const Art& art, const std::string& source, const std::string& file);

}  // namespace resources
