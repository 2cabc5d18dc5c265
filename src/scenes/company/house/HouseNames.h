// The names of the houses, by id, as the title plate and the list show them.
#pragma once

#include <string>

namespace vardel::house {

/// Houses beyond the named ones are called by their number, so no plate is ever left empty.
std::string house_name(int id);

}  // namespace vardel::house
