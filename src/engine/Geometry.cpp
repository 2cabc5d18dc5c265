/*
 * Holds the point, rectangle and transform arithmetic that needs the maths library or more than
 * one step. bounds() and operator* both send an origin through apply(), shift included, and map
 * the rest as directions without it. Nothing here keeps state.
 */
#include "engine/Geometry.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace engine {

float Vec2::length() const {
    return std::hypot(x, y);
}

std::string to_text(Vec2 point) {
    return fmt::format("{{{:f},{:f}}}", point.x, point.y);
}

Vec2 point_from_text(std::string_view text) {
    Vec2 point;
    // The copy gives sscanf its closing zero. The last brace is not checked, so "{3,4" still reads
    // as (3, 4).
    return std::sscanf(std::string(text).c_str(), " { %f , %f", &point.x, &point.y) == 2 ? point : Vec2{};
}

Rect Rect::intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float bottom = std::max(y, other.y);
    return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
            std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Transform Transform::clockwise(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    // With y up the minus belongs in b: at 90 degrees (0, 1) goes to (1, 0).
    return {cosine, -sine, sine, cosine, 0, 0};
}

Rect Transform::bounds(const Rect& rect) const {
    const Vec2 corner = apply(rect.origin());
    const Vec2 across{a * rect.width, b * rect.width};
    const Vec2 up{c * rect.height, d * rect.height};
    // Negative edge parts pull the corner down or left. A 10 by 4 rectangle at the origin, turned
    // by 90, has edges (0, -10) and (4, 0), so its box starts at (0, -10).
    return {corner.x + std::min(across.x, 0.f) + std::min(up.x, 0.f),
            corner.y + std::min(across.y, 0.f) + std::min(up.y, 0.f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Transform Transform::operator*(const Transform& inner) const {
    const Vec2 origin = apply({inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Transform Transform::inverse() const {
    constexpr float kFarAway = 1e9f;
    const float det = a * d - b * c;
    if (det == 0) return {0, 0, 0, 0, kFarAway, kFarAway};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

}  // namespace engine
