/*
 * Turns an outfit's ids into tagged sprites in a screen's container. draw_outfit walks the parts
 * in order through draw_part, which draws either the fixed pictures or the catalogue's layers;
 * accessories go on to draw_slot, slot by slot. Both ways end in place, which makes the sprite,
 * and keep, which notes it as a weak handle. The tags tie drawing to removal, since remove_part
 * and remove_slot find sprites by nothing else. The renderer keeps no state between calls, so the
 * one-piece flag travels from the top to the trousers through arguments and results.
 */
#include "ui/outfit/OutfitRenderer.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"

namespace vardel {
namespace {

using outfit::kAccessoryPart;
using outfit::nothing_worn;

constexpr int kHair = 1, kTop = 3, kTrousers = 4, kBag = 8, kMakeup = 9;
constexpr int kLayers = 3, kBagLayers = 4;

/// A picture drawn where nothing is worn.
struct Default {
    int picture, tag, depth;
};

// One row of kParts. Entry n - 1 of the tags belongs to layer n, and kNoTag marks a layer without
// a fixed tag. default_count keeps the drawing loop off the second default where a row leaves it
// zero-filled.
struct PartLayout {
    const char* folder;
    std::array<int, 4> tags;
    std::array<Default, 2> defaults;
    int default_count = 1;
};

// Indexed by part; the accessories' tags and default depend on the slot.
constexpr PartLayout kParts[] = {
    {},
    {"1toufa", {30, 40, 50, kNoTag}, {{{10000, 30, 430}, {10009, 40, 50}}}, 2},
    {"2waitao", {31, 41, 51, kNoTag}, {{{20000, 31, 50}}}},
    {"3shangyi", {32, 42, 52, kNoTag}, {{{30000, 32, 350}}}},
    {"4kuzi", {33, 43, 53, kNoTag}, {{{40000, 33, 290}}}},
    {"5wazi", {34, 44, 54, kNoTag}, {{{50000, 34, 50}}}},
    {"6xiezi", {35, 45, 55, kNoTag}, {{{60000, 35, 50}}}},
    {"7shipin", {kNoTag, kNoTag, kNoTag, kNoTag}, {{{70000, kNoTag, 50}}}},
    {"8bao", {37, 47, 57, 60}, {{{80000, 37, 50}}}},
    {"9zhuangrong", {38, kNoTag, kNoTag, kNoTag}, {{{90000, 38, 220}}}},
};
constexpr int kUnderDress = 400000;
constexpr int kDefaultDepth = 50;
constexpr auto kBody = "res/pic/clothesScene/man/gj_man.png";
constexpr auto kFace = "res/pic/clothesScene/man/gj_lian.png";

// Keeps outside numbers from indexing kParts. Row 0 there is an empty placeholder, so parts count
// from 1.
bool is_part(int part) {
    return part >= 1 && part <= kMakeup;
}

std::string text_of(const Value& record, const std::string& key) {
    return AppUtil::table_text(record[key]);
}

int number_of(const Value& record, const std::string& key) {
    return AppUtil::table_int(record[key]);
}

/// The first record of the part with that id, or null.
const Value* find_record(int part, int id) {
    const Value& record = outfit::catalogue_record(part, id);
    return record.is_null() ? nullptr : &record;
}

/// An absent or empty entry is nothing worn.
int worn_id(const Value& worn, int nothing) {
    return worn.is_null() ? nothing : worn.as_int();
}

/// One picture, centred on the anchor. A picture that cannot be loaded is left out.
Sprite* place(const OutfitPlacement& placement, int part, int picture, int tag, int depth, bool grey) {
    if (!placement.container) return nullptr;
    Frame frame =
        pictures().picture(fmt::format("res/pic/clothesScene/clothes/{}/{}.png", kParts[part].folder, picture));
    if (!frame) return nullptr;
    auto sprite = Sprite::create(std::move(frame));
    if (grey) sprite->turn_grey();
    sprite->set_scale(placement.scale);
    sprite->set_flipped_x(placement.mirrored);
    sprite->set_position({placement.x, placement.y});
    // The container takes the sprite over; the caller gets a plain pointer that is good only while
    // the sprite stays there.
    return placement.container->add(sprite, depth, tag);
}

// A null sprite, from a missing container or picture, leaves its layer's handle empty, and the
// later layers keep their own places. Accessories pass has_handle as false and appear in the
// sprite list alone.
void keep(PartDrawing& drawing, Sprite* sprite, int layer_index, bool has_handle) {
    if (!sprite) return;
    drawing.sprites.emplace_back(sprite);
    if (has_handle) drawing.layers[layer_index] = sprite;
}

/// The layers of a worn garment, with the tags given for layers 1 to 4.
void draw_layers(PartDrawing& drawing, int part, const Value& record, const std::array<int, 4>& tags,
                 const OutfitPlacement& placement, const OutfitDrawOptions& options, bool handles) {
    // Make-up has one layer and other garments three; the bag gets its fourth, with tag 60, only
    // when the option asks for it.
    const int layers = part == kMakeup ? 1 : part == kBag && options.bag_layer4 ? kBagLayers : kLayers;
    // Asked once per call, so all layers of a garment share the answer. An unset function means no
    // grey.
    const bool grey = options.grey && options.grey(part, record);
    for (int n = 1; n <= layers; ++n) {
        const std::string picture = text_of(record, fmt::format("layer{}", n));
        // An empty layer is a gap, not the end: a top with layers 1 and 3 but no layer 2 gets tags
        // 32 and 52.
        if (picture.empty()) continue;
        Sprite* sprite = place(placement, part, Value(picture).as_int(), tags[n - 1],
                               number_of(record, fmt::format("z_order{}", n)), grey);
        keep(drawing, sprite, n - 1, handles);
    }
}

/// Hands the make-up to the blink of the player's own figure.
/// A make-up that drew nothing reports nothing: the blink keeps the figure it had, and the handle of a sprite that
/// its screen has taken away empties by itself.
void report_makeup(const PartDrawing& drawing, MakeupBlinkMode mode) {
    Sprite* makeup = drawing.makeup;
    if (mode == MakeupBlinkMode::none || !makeup) return;
    auto* display = DisplayManager::Inst();
    display->setCurZRId(drawing.makeup_id);
    if (mode == MakeupBlinkMode::id_and_sprite) display->setZRSpr(makeup);
}

}  // namespace

// Null for numbers out of range, for a layer that was not drawn, and for a sprite that has since
// been destroyed. Part 7 has no handles, so it gives null too.
Sprite* OutfitDrawing::layer(int part, int layer_number) const {
    if (!is_part(part) || layer_number < 1 || layer_number > kBagLayers) return nullptr;
    return layers[part][layer_number - 1];
}

// For example, layer 2 of the top is 42 and layer 4 of the bag is 60. Accessories give kNoTag
// here, because their tags come from slot_tag.
int OutfitRenderer::layer_tag(int part, int layer_number) {
    if (!is_part(part) || layer_number < 1 || layer_number > kBagLayers) return kNoTag;
    return kParts[part].tags[layer_number - 1];
}

// Accessories give thirty tags, 1011, 2011 and 3011 for slot 11 and so on. The bag's 60 is listed
// whether or not a fourth layer was drawn, so removal needs no draw options. An unknown part gives
// an empty list.
std::vector<int> OutfitRenderer::tags_of(int part) {
    std::vector<int> tags;
    if (part == kAccessoryPart) {
        for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
            for (int n = 1; n <= kLayers; ++n) tags.push_back(slot_tag(slot, n));
        }
    } else if (is_part(part)) {
        for (int tag : kParts[part].tags) {
            if (tag != kNoTag) tags.push_back(tag);
        }
    }
    return tags;
}

Sprite* OutfitRenderer::draw_body(const OutfitPlacement& placement) {
    if (!placement.container) return nullptr;
    Sprite* face = nullptr;
    // The depth tells the two pictures apart. Each is skipped on its own if it fails to load, so
    // null means no face even when the body was drawn. Neither gets a tag, so remove_part leaves
    // them standing.
    for (auto [path, depth] : {std::pair{kBody, kBodyDepth}, std::pair{kFace, kFaceDepth}}) {
        Frame frame = pictures().picture(path);
        if (!frame) continue;
        auto sprite = Sprite::create(std::move(frame));
        sprite->set_scale(placement.scale);
        sprite->set_position({placement.x, placement.y});
        Sprite* added = placement.container->add(sprite, depth);
        if (depth == kFaceDepth) face = added;
    }
    return face;
}

OutfitDrawing OutfitRenderer::draw_outfit(const OutfitDictionary& outfit, const OutfitPlacement& placement,
                                          const OutfitDrawOptions& options) {
    OutfitDrawing drawing;
    bool one_piece = false;
    // The order matters: part 3 settles the flag that part 4 needs to choose its picture.
    for (int part = 1; part <= kMakeup; ++part) {
        PartDrawing drawn = draw_part(part, outfit[part], placement, options, one_piece);
        one_piece = drawn.one_piece;
        drawing.layers[part] = drawn.layers;
        drawing.sprites.insert(drawing.sprites.end(), drawn.sprites.begin(), drawn.sprites.end());
        // This tests whether the optional holds an answer, not the answer itself, so a false from
        // plain trousers is copied too.
        if (drawn.dress_default) drawing.dress_default = drawn.dress_default;
        if (part == kMakeup) {
            drawing.makeup = drawn.makeup;
            drawing.makeup_id = drawn.makeup_id;
        }
    }
    drawing.one_piece = one_piece;
    return drawing;
}

PartDrawing OutfitRenderer::draw_part(int part, const Value& worn, const OutfitPlacement& placement,
                                      const OutfitDrawOptions& options, bool one_piece) {
    PartDrawing drawing;
    // Set before the early returns, so that an unknown part or id passes the flag on unchanged.
    drawing.one_piece = one_piece;
    if (!is_part(part)) return drawing;

    // Here the value is a dictionary, and a slot missing from it counts as empty and still draws
    // the empty slot's picture.
    if (part == kAccessoryPart) {
        for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
            PartDrawing drawn = draw_slot(slot, worn_id(worn[slot], nothing_worn(part)), placement, options);
            drawing.sprites.insert(drawing.sprites.end(), drawn.sprites.begin(), drawn.sprites.end());
        }
        return drawing;
    }

    const PartLayout& layout = kParts[part];
    const int id = worn_id(worn, nothing_worn(part));
    if (id == nothing_worn(part)) {
        for (int i = 0; i < layout.default_count; ++i) {
            // A copy, because the table is constant. Under a dress the trousers draw picture
            // 400000 instead of 40000, with the same tag 33 and depth 290.
            Default shown = layout.defaults[i];
            if (part == kTrousers) {
                if (one_piece) shown.picture = kUnderDress;
                drawing.dress_default = one_piece;
            }
            keep(drawing, place(placement, part, shown.picture, shown.tag, shown.depth, false), i, true);
        }
    } else {
        const Value* record = find_record(part, id);
        // An id that the catalogue does not know draws nothing at all, not even the nothing-worn
        // picture.
        if (!record) return drawing;
        // A worn top overrides the flag that came in, either way.
        if (part == kTop) drawing.one_piece = number_of(*record, "sub_part") == 1;
        draw_layers(drawing, part, *record, layout.tags, placement, options, true);
    }

    // Comes after the drawing because it needs the handle of layer 1. With nothing worn the id
    // serves as the picture number; otherwise the number is the record's layer1. The second lookup
    // finds its record, since an unknown id has already returned.
    if (part == kMakeup) {
        drawing.makeup = drawing.layers[0];
        if (drawing.makeup)
            drawing.makeup_id = id == nothing_worn(part) ? id : number_of(*find_record(part, id), "layer1");
        report_makeup(drawing, options.blink_mode);
    }
    return drawing;
}

PartDrawing OutfitRenderer::draw_slot(int slot, int id, const OutfitPlacement& placement,
                                      const OutfitDrawOptions& options) {
    PartDrawing drawing;
    if (slot < outfit::kFirstSlot || slot > outfit::kLastSlot) return drawing;
    // The table lends only the picture; tag and depth are set here, so an empty slot 12 is drawn
    // with tag 1012 and remove_slot can find it.
    if (id == nothing_worn(kAccessoryPart)) {
        const int picture = kParts[kAccessoryPart].defaults[0].picture;
        keep(drawing, place(placement, kAccessoryPart, picture, slot_tag(slot, 1), kDefaultDepth, false), 0, false);
        return drawing;
    }
    const Value* record = find_record(kAccessoryPart, id);
    if (!record) return drawing;
    draw_layers(drawing, kAccessoryPart, *record, {slot_tag(slot, 1), slot_tag(slot, 2), slot_tag(slot, 3), kNoTag},
                placement, options, false);
    return drawing;
}

OutfitDrawing OutfitRenderer::redraw(const OutfitDictionary& outfit, const OutfitPlacement& placement,
                                     const OutfitDrawOptions& options) {
    // Takes out everything in the container, not just the figure, so a screen's other nodes belong
    // elsewhere.
    if (placement.container) placement.container->remove_children();
    draw_body(placement);
    return draw_outfit(outfit, placement, options);
}

void OutfitRenderer::remove_part(Node* container, int part) {
    if (!container) return;
    for (int tag : tags_of(part)) {
        // A tag is unique within a figure, but a careless caller may have drawn twice.
        while (container->child(tag)) container->remove_child(tag);
    }
}

void OutfitRenderer::remove_slot(Node* container, int slot) {
    if (!container) return;
    // Only this slot's tags are searched, so the other accessories stay: slot 12 means 1012, 2012
    // and 3012.
    for (int n = 1; n <= kLayers; ++n) {
        while (container->child(slot_tag(slot, n))) container->remove_child(slot_tag(slot, n));
    }
}

}  // namespace vardel
