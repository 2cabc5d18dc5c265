// Sheets for looking over the catalogue: the girl in twenty random outfits, for judging whether the clothes fit her
// and one another.
#include <fmt/core.h>

#include "core/ConfigManager.h"
#include "core/Prelude.h"
#include "drive/Screens.h"
#include "engine/Label.h"
#include "engine/Random.h"
#include "engine/Stage.h"
#include "ui/outfit/OutfitRenderer.h"

namespace drive {

using namespace vardel;

namespace {

// Her box on the canvas, from its centre, y up: x -245 to -25, y -500 to 350.
constexpr Vec2 kHerMiddle{-135, -75};
constexpr Size kHerSize{220, 850};
constexpr int kColumns = 10, kRows = 2, kCaptionHeight = 44;

/// A random record of a part, or of one accessory slot; null when there is none.
const Value* random_record(int part, int slot = 0) {
    std::vector<const Value*> records;
    for (const Value& record : ConfigManager::Inst()->clothes()[part].items()) {
        if (slot == 0 || record["sub_part"].as_int() == slot) records.push_back(&record);
    }
    return records.empty() ? nullptr : records[random_below(static_cast<int>(records.size()))];
}

/// Something in every part, a coat and a bag most of the time, and two to four accessories in random slots.
/// As in the wardrobe, a dress is worn without trousers or a skirt.
OutfitDictionary random_outfit() {
    constexpr int kCoat = 2, kTop = 3, kTrousers = 4, kBag = 8, kDress = 1;
    OutfitDictionary suit = outfit::bare();
    bool dress = false;
    for (int part = 1; part <= 9; ++part) {
        if (part == outfit::kAccessoryPart || (part == kTrousers && dress)) continue;
        if ((part == kCoat || part == kBag) && random_unit() < 0.3f) continue;
        const Value* record = random_record(part);
        if (!record) continue;
        suit.set(part, (*record)["id"].as_int());
        if (part == kTop) dress = (*record)["sub_part"].as_int() == kDress;
    }
    for (int count = 2 + random_below(3); count > 0; --count) {
        const int slot = outfit::kFirstSlot + random_below(outfit::kLastSlot - outfit::kFirstSlot + 1);
        if (const Value* record = random_record(outfit::kAccessoryPart, slot)) {
            suit.edit(outfit::kAccessoryPart).set(slot, (*record)["id"].as_int());
        }
    }
    return suit;
}

/// The ids worn, accessories last, for the caption.
std::string worn_ids(const OutfitDictionary& suit) {
    std::string ids;
    const auto note = [&](int id) {
        if (id % outfit::kIdsPerPart == 0) return;
        ids += fmt::format("{}{}", ids.empty() ? "" : " ", id);
    };
    for (int part = 1; part <= 9; ++part) {
        if (part != outfit::kAccessoryPart) note(suit[part].as_int());
    }
    for (const auto& slot : suit[outfit::kAccessoryPart].keys()) note(suit[outfit::kAccessoryPart][slot].as_int());
    return ids;
}

const Listed kOutfits("Outfits", []() -> Ref<Node> {
    auto sheet = Scene::with(ColorLayer::create({250, 244, 240}));
    const Size cell{stage().size().width / kColumns, stage().size().height / kRows};
    const float scale = std::min(cell.width / kHerSize.width, (cell.height - kCaptionHeight) / kHerSize.height) * 0.95f;
    for (int i = 0; i < kColumns * kRows; ++i) {
        const Vec2 corner{(i % kColumns) * cell.width, (kRows - 1 - i / kColumns) * cell.height};
        const Vec2 middle = corner + Vec2(cell.width / 2, kCaptionHeight + (cell.height - kCaptionHeight) / 2);
        const OutfitDictionary suit = random_outfit();
        auto* stand = sheet->add(Node::create());
        const OutfitPlacement placement{.container = stand,
                                        .x = middle.x - kHerMiddle.x * scale,
                                        .y = middle.y - kHerMiddle.y * scale,
                                        .scale = scale};
        OutfitRenderer::draw_body(placement);
        OutfitRenderer::draw_outfit(suit, placement, {.bag_layer4 = true});
        sheet->add_at(Label::create(worn_ids(suit), {"", 13}, {90, 70, 80}, {cell.width - 8, kCaptionHeight - 4}),
                      corner + Vec2(cell.width / 2, kCaptionHeight / 2));
    }
    return sheet;
});

}  // namespace
}  // namespace drive
