// What the office dialogues share in staging a second character: where her expression sits on each pose.
#pragma once

#include "core/Prelude.h"
#include "engine/Geometry.h"

namespace vardel::company {

/// The point on a pose picture of `size` where its expression goes; the origin for a pose that has none listed.
Vec2 expression_place(int pose, Size size);

}  // namespace vardel::company
