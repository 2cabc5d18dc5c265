// Dresses the girl: a body and a face, then the layer pictures of every garment of an outfit, each at the depth
// that the catalogue gives it, with fixed pictures where nothing is worn.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Sprite.h"

namespace vardel {

/// How the make-up is handed to the blink of the player's own figure.
enum class MakeupBlinkMode {
    none,
    /// Its picture number goes to DisplayManager::setCurZRId.
    id_only,
    /// The number, then the sprite, which DisplayManager::setZRSpr blinks.
    id_and_sprite,
};

/// Where a figure stands. The container belongs to the screen; every sprite is centred on (x, y) in it.
struct OutfitPlacement {
    Node* container = nullptr;
    float x = 0;
    float y = 0;
    float scale = 1;
    /// Clothes are mirrored left to right about their own centres; the body and face never are.
    bool mirrored = false;
};

struct OutfitDrawOptions {
    /// Also the bag's fourth layer.
    bool bag_layer4 = false;
    MakeupBlinkMode blink_mode = MakeupBlinkMode::none;
    /// Asked for every layer of a worn garment, with the garment's part and catalogue record: true draws a grey
    /// copy. The wardrobe greys what the player cannot have yet.
    std::function<bool(int part, const Value& record)> grey;
};

/// What one part drew. The handles refer to sprites that the container owns.
struct PartDrawing {
    /// In drawing order.
    std::vector<Weak<Sprite>> sprites;
    /// By layer 1 to 4 (index 0 to 3). A nothing-worn picture is layer 1; the hair's second one is layer 2.
    /// Accessories get none: they are found by tag.
    std::array<Weak<Sprite>, 4> layers;
    /// After the top: whether it is a one-piece dress. Other parts hand back the flag they were given.
    bool one_piece = false;
    /// Nothing-worn trousers only: true when the picture under a dress was drawn, false for the plain one.
    std::optional<bool> dress_default;
    /// The make-up sprite and its picture number (not its clothes id), when one was drawn.
    Weak<Sprite> makeup;
    int makeup_id = 0;
};

/// What a whole outfit drew.
struct OutfitDrawing {
    /// Layer handles by part (1 to 9) and layer (index 0 to 3), as in PartDrawing.
    std::array<std::array<Weak<Sprite>, 4>, 10> layers;
    /// Every clothing sprite, in drawing order.
    std::vector<Weak<Sprite>> sprites;
    bool one_piece = false;
    std::optional<bool> dress_default;
    Weak<Sprite> makeup;
    int makeup_id = 0;

    Sprite* layer(int part, int layer_number) const;
};

class OutfitRenderer {
public:
    OutfitRenderer() = delete;

    // Fixed tags of the figure's sprites, by which a screen finds a part again.
    /// The tag of layer 1 to 4 of a part other than the accessories (none: -1).
    static int layer_tag(int part, int layer_number);
    /// The tag of layer 1 to 3 of accessory slot 11 to 20.
    static int slot_tag(int slot, int layer_number) { return layer_number * 1000 + slot; }
    /// Every tag that a part's sprites can carry; for the accessories, those of all ten slots.
    static std::vector<int> tags_of(int part);

    static constexpr int kBodyDepth = 200, kFaceDepth = 210;

    /// The body and then the face, unmirrored. Returns the face, which the screen may keep.
    static Sprite* draw_body(const OutfitPlacement& placement);

    /// Parts 1 to 9 in order; the top tells the trousers whether a dress is worn.
    static OutfitDrawing draw_outfit(const OutfitDictionary& outfit, const OutfitPlacement& placement,
                                     const OutfitDrawOptions& options = {});
    /// One part. `worn` is the outfit's value for it: an id, or for part 7 the dictionary of the ten slots.
    /// A screen that redraws a part removes its old sprites first (remove_part).
    static PartDrawing draw_part(int part, const Value& worn, const OutfitPlacement& placement,
                                 const OutfitDrawOptions& options = {}, bool one_piece = false);
    /// One accessory slot; 70000 draws the empty slot's picture.
    static PartDrawing draw_slot(int slot, int id, const OutfitPlacement& placement,
                                 const OutfitDrawOptions& options = {});

    /// Empties the container and draws body, face and outfit anew.
    static OutfitDrawing redraw(const OutfitDictionary& outfit, const OutfitPlacement& placement,
                                const OutfitDrawOptions& options = {});
    /// Takes a part's sprites out of the container, by their tags.
    static void remove_part(Node* container, int part);
    static void remove_slot(Node* container, int slot);
};

}  // namespace vardel
