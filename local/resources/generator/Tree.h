// Brings a resource tree on disk into line with a plan.
#pragma once

#include <string>

#include "generator/Plan.h"

namespace resources {

/// Makes, in parallel, the files that are absent or whose recipe has changed, and removes those no longer planned.
/// `state_file` remembers the recipes by their hashes; a new `version` makes everything again.
/// Returns the number of files made.
int update_tree(const Plan& plan, const std::string& folder, const std::string& state_file, const std::string& version);

}  // namespace resources
