// Measures and rasterises text. Measures are fractions of the font size, so layout is the same at any pixel density.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Graphics.h"
#include "platform/Bitmap.h"

namespace platform {

class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    float width(std::string_view text, const engine::Font& font);
    static float line_height(const engine::Font& font);
    /// `density` is pixels to the point.
    Bitmap rasterise(const engine::TextBlock& block, float density);

private:
    class Face;
    /// The font's own face if it has the character, or else the system's; null when there is neither.
    Face* face_for(char32_t character, const engine::Font& font);
    void paint(Bitmap& bitmap, const engine::TextBlock& block, float density, engine::Color color, int outline);

    std::unique_ptr<Face> system_face_;
    std::map<std::string, std::unique_ptr<Face>> faces_;
};

}  // namespace platform
