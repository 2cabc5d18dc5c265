// A text label with a straight line under its text, as the chat list draws its senders' names.
#pragma once

#include "core/Prelude.h"
#include "engine/Label.h"

namespace vardel {

class UnderlineLabel : public Label {
public:
    static Ref<UnderlineLabel> create(const std::string& text, const std::string& fontName, float fontSize);
    UnderlineLabel(const std::string& text, Font font);

    void setUnderlineColor(Color color) { underlineColor = color; }
    void setUnderlineEnabled(bool enabled) { underlineEnabled = enabled; }
    /// The line's thickness.
    void setUnderlineSize(float size) { underlineSize = size; }
    /// Where the line starts.
    void setFrontInterval(float x) { frontInterval = x; }
    /// Added to the label's width to give where the line ends.
    void setBehindInterval(float dx) { behindInterval = dx; }
    /// From the label's bottom.
    void setUnderlineHeight(float y) { underlineHeight = y; }

    /// The line in the label's own points; empty when none is drawn.
    Rect underline() const;

protected:
    void draw(Graphics& graphics, const Transform& to_stage) override;

private:
    Color underlineColor{0, 0, 0, 255};
    bool underlineEnabled = true;
    float underlineSize = 2;
    float frontInterval = 0;
    float behindInterval = 0;
    float underlineHeight = 0;
};

}  // namespace vardel
