// Dyes the hand-drawn shapes and stacks them into drawings of a figure.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "generator/Text.h"

namespace resources {

/// A shape in colours. That of a make-up is its eyes, and after a "+" any marks.
struct Garment {
    std::string origin;
    std::string shape;
    std::string main = "white";
    std::string trim = "white";
    std::string pattern = "plain";
};

/// SVG in the figure's coordinates: x from her middle, y down from the top of her hair.
struct Layer {
    int depth = 0;
    std::string elements;
};
using Layers = std::vector<Layer>;

Layers operator+(Layers left, const Layers& right);

/// Puts the figure's point (0, 0) at x, y of a picture.
struct Placement {
    double x = 0;
    double y = 0;
    double scale = 1;
};

/// Every picture of a whole figure has this size.
constexpr int kCanvasWidth = 900;
constexpr int kCanvasHeight = 1136;

class Atelier {
public:
    explicit Atelier(const std::string& folder);

    /// The shape's layers: "name", then "name.2" and so on.
    Layers make(const Garment& garment) const;
    /// One flat layer of cheeks, eyes, brows and mouth. A closed pair of `eyes` replaces the make-up's own.
    Layers make_face(const Garment& makeup, const std::string& eyes = "", const std::string& brows = "brows-calm",
                     const std::string& mouth = "mouth-smile") const;
    /// The layers from back to front, as the elements of a picture.
    std::string draw(Layers layers, Placement placement) const;

    /// The first of the garment's shapes, for its "data-" attributes.
    const Tag& shape(const Garment& garment) const;
    const std::string& colour(const std::string& name, const std::string& origin) const;

private:
    std::string expand(const std::string& elements, const Garment& garment) const;
    std::string dye(std::string elements, const Garment& garment) const;

    std::map<std::string, Tag> shapes_;
    Values colours_;
    /// The attributes that each class stands for.
    Values paints_;
    /// Gradients and patterns, which a dye gets its own copies of.
    Values fills_;
    std::string shared_definitions_;
};

}  // namespace resources
