/*
 * Places the figures of the office dialogues: it draws the heroine with her expression and looks
 * up where an expression belongs on another character's pose.
 */
#include "scenes/company/DialogueStaging.h"

#include <fmt/format.h>

#include "ui/outfit/OutfitRenderer.h"

namespace vardel::company {
namespace {

// As fractions of the pose picture's size.
struct ExpressionPlace {
    int pose;
    float x, y;
};

constexpr ExpressionPlace kExpressionPlaces[] = {
    {1002, 0.7f, 0.85f},  {1003, 0.7f, 0.7f},  {1004, 0.7f, 0.75f}, {1005, 0.7f, 0.8f},
    {1006, 0.68f, 0.75f}, {1007, 0.7f, 0.87f}, {1008, 0.7f, 0.68f}, {1009, 0.7f, 0.8f},
    {1010, 0.67f, 0.68f}, {1015, 0.64f, 0.8f}, {1102, 0.7f, 0.87f},
};

}  // namespace

// Pose 1003 on a picture of 400 by 800 gives about {280, 560}.
Vec2 expression_place(int pose, Size size) {
    for (const ExpressionPlace& known : kExpressionPlaces) {
        if (known.pose == pose) return size.at(known.x, known.y);
    }
    return {0, 0};
}

Sprite* stage_heroine(Node& holder, Vec2 body, Vec2 at, float scale, int expression) {
    Sprite* face = OutfitRenderer::draw_body({&holder, body.x, body.y, 1.5f});
    holder.set_position(at);
    holder.set_scale(scale);
    // The holder has been placed and scaled by now, so a line without an expression is still fully
    // staged.
    if (expression == 0 || !face) return face;
    auto sprite = Sprite::create(fmt::format("res/pic/taskScene/biaoqing/{}.png", expression));
    sprite->set_scale(0.6f);
    sprite->set_flipped_x(true);
    // The tag is how OfficeDialogue finds this sprite to take it off again.
    face->add_at(sprite, face->at(0.26f, 0.82f), {}, kExpression1Tag);
    return face;
}

}  // namespace vardel::company
