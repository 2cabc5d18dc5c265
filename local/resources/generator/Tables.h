// The data tables and scripts, and the check of what they name.
#pragma once

#include <string>

#include "generator/Plan.h"

namespace resources {

/// Plans each file below the folder under its own path. The endings .json (which must parse), .txt and .crlf (whose
/// lines get CR LF between them) are dropped.
void add_tables(Plan& plan, const std::string& folder);

/// Throws, listing them all, when the plan's tables name files or records that it does not hold.
void check_references(const Plan& plan);

}  // namespace resources
