// The girl on the wardrobe's stage: one part redrawn at a time, the dress and slot rules on her, grey locked
// items, and the tap on her that offers to take everything off.
#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "engine/Label.h"
#include "engine/Pictures.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "scenes/wardrobe/WardrobeButton.h"
#include "ui/common/SpecialManager.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using outfit::kAccessoryPart;
using outfit::nothing_worn;

// Indexed by part - 1, so part 1 reads entry 0 and part 9 reads entry 8; a part outside 1 to 9
// would read past the array.
constexpr const char* kFolders[] = {"1toufa", "2waitao", "3shangyi", "4kuzi",      "5wazi",
                                    "6xiezi", "7shipin", "8bao",     "9zhuangrong"};
/// The tags of each part's layers; parts with fewer layers end in 0.
constexpr int kLayerTags[10][4] = {
    {}, {30, 40, 50}, {31, 41, 51}, {32, 42, 52}, {33, 43, 53}, {34, 44, 54}, {35, 45, 55}, {}, {37, 47, 57, 60}, {38},
};
/// Nothing worn: the picture's tag and depth.
constexpr int kBareDepth[10] = {0, 430, 50, 350, 290, 50, 50, 50, 50, 220};
// Bare hair needs two pictures. This second one takes tag 40, which is also the tag of hair's
// second layer in kLayerTags, so the next hair change removes it together with the first.
constexpr int kHairBackImage = 10009, kHairBackTag = 40, kHairBackDepth = 50;
/// Under a dress the trousers' place shows this.
constexpr int kUnderDressImage = 400000;
// Spreads accessory tags by layer: a slot's three layers lie 1000 apart, clear of the two-digit
// tags the other parts use.
constexpr int kSlotTagStep = 1000;
// Depth of the picture that stands in an empty accessory slot; a worn accessory takes its depths
// from its own z_order fields.
constexpr int kSlotDepth = 50;
constexpr float kZoomSeconds = 0.4f;

DataManager* store() {
    return DataManager::Inst();
}

OutfitDictionary& working() {
    return store()->getClothes()->MyClothesTemp();
}

const Value& catalogue() {
    return ConfigManager::Inst()->clothes();
}

// Part 4 with image 400000 gives res/pic/clothesScene/clothes/4kuzi/400000.png. The part must be 1
// to 9 because it picks the folder.
std::string clothes_picture(int part, int image) {
    return fmt::format("res/pic/clothesScene/clothes/{}/{}.png", kFolders[part - 1], image);
}

// Scans the part's rows for the id. When none matches, it returns a reference to one static null
// value, which stays valid after the call, so callers test is_null() instead of catching an error.
const Value& find_item(int part, int id) {
    static const Value none;
    for (const Value& item : catalogue()[part].items()) {
        if (wardrobe::item_int(item, "id") == id) return item;
    }
    return none;
}

// Layer is counted from 0: layer 0 of slot 3 gives 1003 and layer 2 gives 3003. Taking a slot off
// means removing the tags for layers 0, 1 and 2.
int slot_tag(int layer, int slot) {
    return (layer + 1) * kSlotTagStep + slot;
}

}  // namespace

// Changes nothing on the stage; it only answers with the part's bare id. send_back writes that id
// into the working outfit and then passes it to ChangeClothes, which does the drawing.
int ClothesScene::updataClothes(int part) {
    return nothing_worn(part);
}

void ClothesScene::remove_tags(std::initializer_list<int> tags) {
    for (const int tag : tags) figureNode->remove_child(tag);
}

// Adds the picture without removing what already carries the tag, so callers clear the tags first.
// Apart from accessories, the sprite is also recorded in partLayers: layer 0 normally, layer 1 for
// the hair back, recognised by part 1 with tag 40. Bare makeup must replace makeupSprite as well,
// because restart_blink hands that sprite to the display manager.
void ClothesScene::draw_placeholder(int part, int image, int tag, int depth) {
    auto sprite = Sprite::create(clothes_picture(part, image));
    figureNode->add_at(sprite, DisplayManager::Inst()->center(), depth, tag);
    if (part >= 1 && part <= 9 && part != kAccessoryPart) {
        const int layer = tag == kHairBackTag && part == 1 ? 1 : 0;
        partLayers[part][layer] = sprite;
        if (part == wardrobe::kMakeup) makeupSprite = sprite;
    }
}

// An id without a catalogue row resolves to null and therefore counts as not locked.
bool ClothesScene::is_locked(int part, int id) const {
    return is_locked_item(part, find_item(part, id));
}

// Two separate rules lock an item. A phase above the player's locks it even when it is owned:
// phase 5 is locked for a player in phase 4 and open from 5 on. An item of type NotSold is locked
// until it is owned.
bool ClothesScene::is_locked_item(int part, const Value& item) const {
    if (item.is_null()) return false;
    const int id = wardrobe::item_int(item, "id");
    if (wardrobe::item_int(item, "phase") > store()->getPlayer()->phase) return true;
    return wardrobe::item_int(item, "type") == static_cast<int>(wardrobe::Currency::NotSold) &&
           !store()->getClothes()->is_owned(part, id);
}

// Reads layerN, z_orderN and the matching tag for each layer, counting N from 1: the second layer
// of a top uses layer2, z_order2 and tag 42. An empty layer text is skipped, so an item may have
// gaps. Old sprites are not removed here, so the caller has to clear the tags beforehand. With
// grey_rule off, a locked item is drawn in its normal colours. At most four layers fit the tag
// array.
void ClothesScene::draw_layers(int part, const Value& item, const int (&tags)[4], int layers, bool grey_rule) {
    for (int layer = 0; layer < layers; ++layer) {
        const std::string image = wardrobe::item_text(item, fmt::format("layer{}", layer + 1));
        if (image.empty()) continue;
        const std::string path = clothes_picture(part, std::atoi(image.c_str()));
        const bool grey = grey_rule && is_locked_item(part, item);
        Ref<Sprite> sprite = grey ? creat_Gray(part, wardrobe::item_int(item, "id"), path) : Sprite::create(path);
        const int depth = wardrobe::item_int(item, fmt::format("z_order{}", layer + 1));
        figureNode->add_at(sprite, DisplayManager::Inst()->center(), depth, tags[layer]);
        if (part != kAccessoryPart) partLayers[part][layer] = sprite;
    }
}

// Only the path matters; the part and id are accepted but not used. The caller has already decided
// that the item is locked.
Ref<Sprite> ClothesScene::creat_Gray(int, int, const std::string& path) {
    auto sprite = Sprite::create(path);
    sprite->turn_grey();
    return sprite;
}

// Call this after makeupSprite points at the new sprite. The image id and the sprite are both
// handed over before blink() starts, so the animation works on the makeup now on stage and not on
// the one just removed.
void ClothesScene::restart_blink(int image) {
    DisplayManager* display = DisplayManager::Inst();
    display->setCurZRId(image);
    display->setZRSpr(makeupSprite);
    display->blink();
}

// Overwrites the working outfit with what the player's own side wears in the competition. If there
// is no such record, a null value is copied in its place.
void ClothesScene::load_duel_outfit() {
    const auto& self = store()->getCompetition()->getSelf();
    store()->getClothes()->copy_clothesTemp(self ? self->getOndress() : Value());
}

// Draws the whole working outfit in one pass, unlike ChangeClothes, which redraws a single part.
// In a duel the outfit is first reloaded from the competition record, unless keepWorkingOutfit was
// raised. That flag works once: it is lowered here, so the following call loads from the record
// again.
void ClothesScene::initClothes() {
    if (current_mode() == wardrobe::Mode::Duel) {
        if (keepWorkingOutfit) {
            keepWorkingOutfit = false;
        } else {
            load_duel_outfit();
        }
    }
    const Vec2 centre = DisplayManager::Inst()->center();
    const OutfitDrawing drawing =
        OutfitRenderer::draw_outfit(working(), {.container = figureNode, .x = centre.x, .y = centre.y},
                                    {.bag_layer4 = true, .blink_mode = MakeupBlinkMode::id_and_sprite});
    // Keeps the renderer's sprites in the same table that later single-part redraws write to, so
    // partLayers matches the stage from the start.
    for (int part = wardrobe::kFirstPart; part <= wardrobe::kLastPart; ++part) {
        for (int layer = 0; layer < 4; ++layer) partLayers[part][layer] = drawing.layers[part][layer];
    }
    makeupSprite = drawing.makeup;
    // The renderer may give no answer about the dress, and then dressWorn keeps its earlier value.
    if (drawing.dress_default) dressWorn = *drawing.dress_default;
    after(1, &ClothesScene::openTouch);
}

// Must be set before ChangeClothes is called to empty an accessory slot. The empty id is the same
// for each slot, so the item named here is what tells ChangeClothes which slot is meant.
void ClothesScene::ChangClothesIndex(int id) {
    removedAccessoryId = id;
}

// Redraws one part and never writes to the working outfit. The caller should update that outfit
// first, because the trousers test, the redrawn top and the locked notice read it. The part is
// derived from the id; an id outside the known parts only refreshes the notice. Each way out ends
// with update_locked_notice, so the notice follows every change, even one that draws nothing.
void ClothesScene::ChangeClothes(int id) {
    const int part = outfit::part_of(id);
    if (part < wardrobe::kFirstPart || part > wardrobe::kLastPart) return update_locked_notice();
    currentPart = part;
    const OutfitDictionary& suit = working();

    if (part == kAccessoryPart) {
        pictures().purge_unused();
        // A non-zero remembered id wins over the id passed in, and its sub_part gives the slot. An
        // id missing from the catalogue stops the change before any sprite is removed.
        const int looked_up = removedAccessoryId != 0 ? removedAccessoryId : id;
        const Value& owner = find_item(kAccessoryPart, looked_up);
        if (owner.is_null()) return update_locked_notice();
        const int slot = wardrobe::item_int(owner, "sub_part");
        // Slots that cannot be shown together with this one are emptied first; then the slot's own
        // three layers go, including an empty-slot picture, which sits on the first layer's tag.
        reductionShipin(slot);
        remove_tags({slot_tag(0, slot), slot_tag(1, slot), slot_tag(2, slot)});
        if (id == wardrobe::kEmptySlot) {
            draw_placeholder(kAccessoryPart, id, slot_tag(0, slot), kSlotDepth);
            return update_locked_notice();
        }
        const Value& item = find_item(kAccessoryPart, id);
        const int tags[4] = {slot_tag(0, slot), slot_tag(1, slot), slot_tag(2, slot)};
        draw_layers(kAccessoryPart, item, tags, 3, true);
        showAnimationWithType(wardrobe::item_int(item, "type"));
        return update_locked_notice();
    }

    // Trousers end the dress look, so the top is redrawn from whatever the working outfit holds at
    // this moment and dressWorn drops. This happens for bare trousers too, since the test comes
    // before the one for nothing worn.
    if (part == wardrobe::kTrousers) {
        reductionShangyi();
        dressWorn = false;
    }
    const int(&tags)[4] = kLayerTags[part];
    // Four tags are cleared although most parts have three layers; the unused place in the table
    // holds 0.
    remove_tags({tags[0], tags[1], tags[2], tags[3]});
    pictures().purge_unused();

    if (id == nothing_worn(part)) {
        draw_placeholder(part, id, tags[0], kBareDepth[part]);
        if (part == 1) draw_placeholder(part, kHairBackImage, kHairBackTag, kHairBackDepth);
        // A dress had put its own picture in the trousers' place, so taking it off must bring back
        // the bare trousers picture. The dressWorn test matters: without it, removing an ordinary
        // top would also wipe the trousers worn with it.
        if (part == wardrobe::kTop && dressWorn) {
            dressWorn = false;
            remove_tags({33, 43, 53});
            draw_placeholder(wardrobe::kTrousers, nothing_worn(wardrobe::kTrousers), 33,
                             kBareDepth[wardrobe::kTrousers]);
        }
        if (part == wardrobe::kMakeup) restart_blink(id);
        return update_locked_notice();
    }

    const Value& item = find_item(part, id);
    if (item.is_null()) return update_locked_notice();
    // Makeup is drawn here and not in draw_layers because it has one layer, is never greyed, and
    // must become makeupSprite before the blink restarts with its image number.
    if (part == wardrobe::kMakeup) {
        const std::string image = wardrobe::item_text(item, "layer1");
        if (image.empty()) return update_locked_notice();
        auto sprite = Sprite::create(clothes_picture(part, std::atoi(image.c_str())));
        figureNode->add_at(sprite, DisplayManager::Inst()->center(), wardrobe::item_int(item, "z_order1"), tags[0]);
        partLayers[part][0] = sprite;
        makeupSprite = sprite;
        restart_blink(std::atoi(image.c_str()));
        return update_locked_notice();
    }
    if (part == wardrobe::kTop) {
        const bool dress = wardrobe::item_int(item, "sub_part") == wardrobe::kDress;
        // A dress always takes over the trousers' place: picture 400000 under tag 33 at depth 290.
        // An ordinary top touches that place only when no trousers are worn, which also clears
        // away the picture left by an earlier dress. With trousers on, they stay as drawn and
        // dressWorn needs no change, since putting trousers on already lowered it.
        if (dress || suit[wardrobe::kTrousers].as_int() == nothing_worn(wardrobe::kTrousers)) {
            dressWorn = dress;
            remove_tags({33, 43, 53});
            draw_placeholder(wardrobe::kTrousers, dress ? kUnderDressImage : nothing_worn(wardrobe::kTrousers), 33,
                             kBareDepth[wardrobe::kTrousers]);
        }
    }
    // Part 8 is the one with a fourth tag, 60, in kLayerTags, so its fourth layer is drawn as
    // well.
    draw_layers(part, item, tags, part == 8 ? 4 : 3, true);
    showAnimationWithType(wardrobe::item_int(item, "type"));
    update_locked_notice();
}

// Judges the working outfit, not the sprites on stage, and stops at the first locked item.
// Accessories are checked slot by slot because their entry holds one id per slot. Only a full pass
// without a locked item hides the notice.
void ClothesScene::update_locked_notice() {
    const OutfitDictionary& suit = working();
    for (int part = wardrobe::kFirstPart; part <= wardrobe::kLastPart; ++part) {
        if (part != kAccessoryPart) {
            if (is_locked(part, suit[part].as_int())) return lockedItemNotice->set_visible(true);
            continue;
        }
        for (int slot = outfit::kFirstSlot; slot <= outfit::kLastSlot; ++slot) {
            if (is_locked(part, suit[part][slot].as_int())) return lockedItemNotice->set_visible(true);
        }
    }
    lockedItemNotice->set_visible(false);
}

// The exclusive slot and the two shared slots shut each other out. Filling either shared slot
// shows the exclusive one as empty, and filling the exclusive slot shows both shared ones as
// empty; other slots affect nothing. Only the drawing changes here, so the ids in the working
// outfit have to be cleared elsewhere.
void ClothesScene::reductionShipin(int slot) {
    const auto empty = [this](int emptied) {
        remove_tags({slot_tag(0, emptied), slot_tag(1, emptied), slot_tag(2, emptied)});
        draw_placeholder(kAccessoryPart, wardrobe::kEmptySlot, slot_tag(0, emptied), kSlotDepth);
    };
    if (slot == wardrobe::kFirstSharedSlot || slot == wardrobe::kSecondSharedSlot) empty(wardrobe::kExclusiveSlot);
    if (slot == wardrobe::kExclusiveSlot) {
        empty(wardrobe::kFirstSharedSlot);
        empty(wardrobe::kSecondSharedSlot);
    }
}

// Puts the top back after trousers are changed, with either the bare picture or the item's three
// layers. An id without a catalogue row leaves the place empty.
void ClothesScene::reductionShangyi() {
    remove_tags({32, 42, 52});
    const int top = working()[wardrobe::kTop].as_int();
    if (top == nothing_worn(wardrobe::kTop)) {
        return draw_placeholder(wardrobe::kTop, top, 32, kBareDepth[wardrobe::kTop]);
    }
    const Value& item = find_item(wardrobe::kTop, top);
    if (!item.is_null()) draw_layers(wardrobe::kTop, item, kLayerTags[wardrobe::kTop], 3, false);
}

// Takes the slot from the caller, so it can empty a slot without a remembered id. Unlike
// ChangeClothes it plays no effect and leaves the locked notice alone; send_back refreshes the
// notice once after its whole pass.
void ClothesScene::ChangeShipin(int id, int slot) {
    pictures().purge_unused();
    reductionShipin(slot);
    remove_tags({slot_tag(0, slot), slot_tag(1, slot), slot_tag(2, slot)});
    if (id == wardrobe::kEmptySlot) return draw_placeholder(kAccessoryPart, id, slot_tag(0, slot), kSlotDepth);
    const Value& item = find_item(kAccessoryPart, id);
    const int tags[4] = {slot_tag(0, slot), slot_tag(1, slot), slot_tag(2, slot)};
    if (!item.is_null()) draw_layers(kAccessoryPart, item, tags, 3, false);
}

// Items priced in coins get stars and items of any other type get flowers. The effect appears 150
// units left of the middle, at 55 percent of the height.
void ClothesScene::showAnimationWithType(int type) {
    effectLayer->remove_children();
    AudioManager::Inst()->clothes_effect();
    DisplayManager* display = DisplayManager::Inst();
    const Vec2 point{display->halfW() - 150, 0.55f * display->H()};
    if (type == static_cast<int>(wardrobe::Currency::Coin)) {
        SpecialManager::Inst()->showStar2At(parent(), point, 1);
    } else {
        SpecialManager::Inst()->showFlowerAt(parent(), point, 1);
    }
}

bool ClothesScene::isThereAClothes() const {
    return wardrobe::wears_anything(store()->getClothes()->MyClothesTemp());
}

// The numbers are offsets from the screen centre, not screen positions; isManContainTouchPoint
// subtracts the centre before comparing.
Rect ClothesScene::isManRect() const {
    return {{-245, -500}, {220, 850}};
}

bool ClothesScene::isManContainTouchPoint(const Touch& touch) const {
    const Vec2 local = to_local(touch.location) - DisplayManager::Inst()->center();
    return isManRect().contains(local);
}

// Returns true in both cases so that the end of the touch is delivered as well. While the face is
// zoomed the figure test is skipped, because the rectangle is fixed to the unzoomed figure and
// would no longer match what is on screen.
bool ClothesScene::on_touch_began(const Touch& touch) {
    if (successBannerShown) {
        successBannerShown = false;
        removeAllSpr();
    }
    SpecialManager::Inst()->showSpotAt(parent(), touch.location, 1);
    if (faceZoomed) return true;
    touchOnFigure = isManContainTouchPoint(touch);
    return true;
}

void ClothesScene::on_touch_moved(const Touch&) {}

void ClothesScene::on_touch_cancelled(const Touch&) {}

// Only the start of the touch decides: a finger that lands on the figure and lifts elsewhere still
// opens the box. Any box already open is removed first, so two never stack under kStripBoxTag.
void ClothesScene::on_touch_ended(const Touch&) {
    if (!touchOnFigure) return;
    touchOnFigure = false;
    tuoguangCancelCallBack();
    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    auto* box = add_at(Sprite::create("res/pic/common/ov_box_message.png"), {0.5f * w, 0.4f * h}, 20, kStripBoxTag);
    stripConfirmBox = box;
    box->add_at(Label::create("是否脫下所有服飾", {DisplayManager::fangzhengFont(), 40}, {80, 63, 68}),
                box->at(0.5f, 0.65f));
    auto yes = wardrobe_button("res/pic/common/btn_yes.png", guarded([this] { tuoguangConfirmCallBack(); }), false,
                               DisplayManager::btn_scale());
    yes->set_position(box->at(0.65f, 0.2f));
    auto no = wardrobe_button("res/pic/common/btn_no.png", guarded([this] { tuoguangCancelCallBack(); }), false,
                              DisplayManager::btn_scale());
    no->set_position(box->at(0.35f, 0.2f));
    box->add(Menu::at_origin({yes, no}));
}

// Does nothing when no box is open, which lets on_touch_ended and the confirm handler call it
// without checking.
void ClothesScene::tuoguangCancelCallBack() {
    if (Node* box = child(kStripBoxTag)) {
        box->remove_children();
        box->remove();
    }
}

// Strips the working outfit, then rebuilds the panel and the figure from it. With nothing worn it
// leaves before the flag is raised, so a later duel load is not skipped by mistake.
void ClothesScene::tuoguangConfirmCallBack() {
    tuoguangCancelCallBack();
    if (!isThereAClothes()) return toast("已經光光了,沒有可脫的衣服了.");
    // Has to be raised before initClothes runs below; otherwise a duel would reload the recorded
    // outfit and undo the stripping.
    keepWorkingOutfit = true;
    wardrobe::strip(working());
    pictures().purge_unused();
    if (itemPanel) itemPanel->remove_children();
    creat_View();

    const float w = DisplayManager::Inst()->W(), h = DisplayManager::Inst()->H();
    // Same zoom rule as zoom_for_tab, but the tab menu stays enabled during the motion.
    if (currentTab == 9 && !faceZoomed) {
        faceZoomed = true;
        figureNode->run(
            act::together({act::move_to(kZoomSeconds, {-0.15f * w, -0.5f * h}), act::scale_to(kZoomSeconds, 1.5f)}));
    } else if (currentTab != 9 && faceZoomed) {
        faceZoomed = false;
        figureNode->run(act::together({act::move_to(kZoomSeconds, {0, 0}), act::scale_to(kZoomSeconds, 1)}));
    }
    // The clothes are children of this node, so clearing it drops the old layers at once;
    // initClothes then draws the stripped outfit and refills partLayers.
    figureNode->remove_children();
    creat_Man();
    initClothes();
    update_locked_notice();
}

}  // namespace vardel
