// What the office dialogues share in staging their characters: the heroine with her expression, and where a second
// character's expression sits on each pose.
#pragma once

#include "core/Prelude.h"
#include "engine/Geometry.h"
#include "engine/Sprite.h"

namespace vardel::company {

/// The point on a pose picture of `size` where its expression goes; the origin for a pose that has none listed.
Vec2 expression_place(int pose, Size size);

/// Tags the heroine's first expression, on every dialogue.
constexpr int kExpression1Tag = 279620;

/// Draws the heroine's bare figure into `holder` around `body`, moves the holder to `at` at `scale`, and puts the
/// line's expression on her face (none for 0). Returns the face, null when its picture is missing.
Sprite* stage_heroine(Node& holder, Vec2 body, Vec2 at, float scale, int expression);

}  // namespace vardel::company
