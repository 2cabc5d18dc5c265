/*
 * Draws outfits from the small catalogue onto an empty figure and checks which sprites come out. A
 * test describes the clothes with wearing(), places them with at_centre(), and calls the renderer
 * for the body, a whole outfit, one part or one accessory slot. The result is read from two sides:
 * drawn() lists the figure's children in drawing order, and the returned drawing gives the
 * sprites, the make-up and the choices made. The make-up tests also read DisplayManager, whose
 * state carries over from one drawing to the next within a test.
 */
#include "ui/outfit/OutfitRenderer.h"

#include "ui/outfit/FigureFixture.h"

namespace vardel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

// Starts from the bare outfit, so whatever is not listed keeps its default. Small keys are parts
// and are set directly; keys from kFirstSlot up are accessory slots and go into the nested
// dictionary. So {1, 11001} changes the hair, while {15, 71001} fills slot 15 of the accessory
// part.
OutfitDictionary wearing(std::initializer_list<std::pair<int, int>> items) {
    OutfitDictionary suit = outfit::bare();
    for (auto [key, id] : items) {
        if (key >= outfit::kFirstSlot) {
            suit.edit(outfit::kAccessoryPart).set(key, id);
        } else {
            suit.set(key, id);
        }
    }
    return suit;
}

using OutfitRendererTest = FigureTest;

TEST_F(OutfitRendererTest, NothingWornDrawsEveryDefaultAtItsDepthBehindAndInFrontOfTheBody) {
    // A redraw empties the figure first, so drawing twice leaves one figure.
    OutfitRenderer::redraw(wearing({{1, 11001}}), at_centre());
    // id_only makes the drawing report its make-up number, which the check of getCurZRId() below
    // relies on: SetUp left 1 there.
    const OutfitDrawing drawing =
        OutfitRenderer::redraw(outfit::bare(), at_centre(), {.blink_mode = MakeupBlinkMode::id_only});

    // ElementsAre checks the order too. Children are sorted by depth, and those that share depth
    // 50 stay in the order in which they were added.
    EXPECT_THAT(drawn(), ElementsAre("40:50:10009", "31:50:20000", "34:50:50000", "35:50:60000", "1011:50:70000",
                                     "1012:50:70000", "1013:50:70000", "1014:50:70000", "1015:50:70000",
                                     "1016:50:70000", "1017:50:70000", "1018:50:70000", "1019:50:70000",
                                     "1020:50:70000", "37:50:80000", "-:200:gj_man", "-:210:gj_lian", "38:220:90000",
                                     "33:290:40000", "32:350:30000", "30:430:10000"));
    // Two hair pictures, ten accessory slots and one picture for each of the seven other parts
    // make 19. The body and the face are on the figure but not in this count.
    EXPECT_EQ(drawing.sprites.size(), 19);
    EXPECT_EQ(drawing.layer(1, 1)->tag(), 30);
    EXPECT_EQ(drawing.layer(1, 2)->tag(), 40);
    EXPECT_EQ(drawing.layer(9, 1), drawing.makeup.get());
    EXPECT_EQ(drawing.makeup_id, 90000);
    // dress_default is optional, and an empty one does not equal false. The check therefore also
    // proves that default trousers were drawn and that the ordinary picture was chosen.
    EXPECT_EQ(drawing.dress_default, false);
    EXPECT_EQ(DisplayManager::Inst()->getCurZRId(), 90000);
    for (const auto& child : figure->children()) {
        EXPECT_EQ(child->position(), Vec2(426, 568));
        EXPECT_EQ(child->scale(), 1);
    }
}

// A top is a one-piece when its sub_part is 1. Sub_part 0, an empty one, the default top and an id
// without a record all count as ordinary tops.
TEST_F(OutfitRendererTest, AOnePieceTopChoosesTheTrousersPictureOnlyWhenNoTrousersAreWorn) {
    struct Case {
        int top, trousers;
        const char* trousers_drawn;
        std::optional<bool> dress_default;
        bool one_piece;
    };
    // With top 31001 the default trousers 40000 are drawn as picture 400000 at the default depth
    // 290. Worn trousers 41001 keep their own picture and depth 280, and dress_default stays empty
    // because no default was needed.
    const Case cases[] = {
        {31001, 40000, "33:290:400000", true, true},  {31001, 41001, "33:280:41001", {}, true},
        {31002, 40000, "33:290:40000", false, false}, {31003, 40000, "33:290:40000", false, false},
        {30000, 40000, "33:290:40000", false, false}, {39999, 40000, "33:290:40000", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        // draw_outfit adds to what the figure already holds, unlike redraw, so the previous case
        // is cleared away first.
        figure->remove_children();
        const OutfitDrawing drawing = OutfitRenderer::draw_outfit(wearing({{3, c.top}, {4, c.trousers}}), at_centre());
        const auto shown = drawn();
        EXPECT_THAT(shown, testing::Contains(c.trousers_drawn));
        EXPECT_EQ(drawing.dress_default, c.dress_default);
        EXPECT_EQ(drawing.one_piece, c.one_piece);
        // A top that the catalogue lacks is left out, with no default in its place.
        EXPECT_EQ(figure->child(32) != nullptr, c.top != 39999);
    }
}

TEST_F(OutfitRendererTest, WornLayersTakeTheirTagsAndDepthsFromTheCatalogue) {
    OutfitRenderer::draw_body(at_centre());
    OutfitRenderer::draw_outfit(wearing({{1, 11001}, {2, 21001}, {5, 51001}, {6, 61001}, {15, 71001}}), at_centre());
    const auto shown = drawn();

    // A part's tag rises by ten with each layer, an accessory's by a thousand: hair has 30 and 40,
    // slot 15 has 1015 and 2015. Coat 21001 names a picture for its second layer alone, so it
    // appears at 41.
    EXPECT_THAT(shown, testing::IsSupersetOf(
                           {"30:430:11001", "40:50:110012", "41:60:210012", "1015:300:71001", "2015:40:710012"}));
    // Only the second layer of the coat is drawn, and no default beside it.
    EXPECT_EQ(figure->child(31), nullptr);
    EXPECT_EQ(figure->child(51), nullptr);
    // Clothes added after the body and face stand in front of them at equal depth.
    const auto at = [&](const std::string& entry) { return std::ranges::find(shown, entry) - shown.begin(); };
    EXPECT_GT(at("34:200:51001"), at("-:200:gj_man"));
    EXPECT_GT(at("35:210:61001"), at("-:210:gj_lian"));
}

// The same item is worn in two slots and has two layers, which gives four sprites: 1015 and 2015,
// 1018 and 2018. The slot, not the item, decides the tag, so one copy can be taken off without
// touching the other.
TEST_F(OutfitRendererTest, AnAccessoryTakesTheTagsOfTheSlotItIsWornInAndGoesWithThem) {
    OutfitRenderer::draw_outfit(wearing({{15, 71001}, {18, 71001}}), at_centre());
    const auto before = drawn();

    OutfitRenderer::remove_slot(figure, 15);
    const auto after = drawn();
    // Both layers go and no default 70000 takes their place; removing does not redraw.
    EXPECT_EQ(before.size() - after.size(), 2);
    EXPECT_THAT(after, testing::Not(testing::Contains(testing::StartsWith("1015:"))));
    EXPECT_THAT(after, testing::IsSupersetOf({"1018:300:71001", "2018:40:710012", "1011:50:70000"}));

    OutfitRenderer::remove_part(figure, outfit::kAccessoryPart);
    // The pattern covers layers 1 to 3 of any slot from 10 to 29, so it would catch a left-over
    // upper layer as well as a default.
    EXPECT_THAT(drawn(), testing::Not(testing::Contains(testing::ContainsRegex("^[123]0[12][0-9]:"))));
    // Two hair pictures and one of each other part remain.
    EXPECT_EQ(drawn().size(), 9);

    // 70000 has no catalogue record, yet as the default it is drawn, as one picture at depth 50.
    const PartDrawing slot = OutfitRenderer::draw_slot(16, 70000, at_centre());
    EXPECT_EQ(slot.sprites.size(), 1);
    EXPECT_EQ(figure->child(1016)->z(), 50);
}

// The record of bag 81001 names four pictures. Three are drawn by default order 60, 61 and 62, and
// the fourth, at depth 190, depends on the bag_layer4 option.
TEST_F(OutfitRendererTest, TheBagsFourthLayerIsDrawnOnlyWhenAsked) {
    const auto bag_tags = [&](bool fourth) {
        figure->remove_children();
        const PartDrawing bag = OutfitRenderer::draw_part(8, 81001, at_centre(), {.bag_layer4 = fourth});
        std::vector<std::string> tags;
        for (const auto& sprite : bag.sprites)
            tags.push_back(std::to_string(sprite->tag()) + ":" + std::to_string(sprite->z()));
        return tags;
    };
    EXPECT_THAT(bag_tags(false), ElementsAre("37:60", "47:61", "57:62"));
    // The fourth layer has tag 60, not the 67 that steps of ten would lead to, so code that looks
    // for the bag's sprites by tag must treat it separately.
    EXPECT_THAT(bag_tags(true), ElementsAre("37:60", "47:61", "57:62", "60:190"));
}

// The second record of 11002 would give picture 11001 at depth 431. Coat 21002 names 29999, which
// has no file, as its first layer; its second layer is still drawn, under its own tag 41.
TEST_F(OutfitRendererTest, TheFirstOfTwoRecordsWithOneIdIsDrawnAndAMissingPictureIsLeftOut) {
    OutfitRenderer::draw_outfit(wearing({{1, 11002}, {2, 21002}}), at_centre());
    EXPECT_THAT(drawn(), testing::Contains("30:430:11002"));
    EXPECT_EQ(figure->child(31), nullptr);
    EXPECT_EQ(figure->child(41)->z(), 71);
}

TEST_F(OutfitRendererTest, AnAbsentPartOrSlotIsNothingWorn) {
    // Built from an empty dictionary rather than the bare outfit, so most parts and nine of the
    // ten slots have no entry at all.
    OutfitDictionary partial;
    partial.set(3, 31001);
    partial.edit(7).set(12, 71001);
    OutfitRenderer::draw_outfit(partial, at_centre());
    const auto shown = drawn();
    EXPECT_THAT(shown, testing::IsSupersetOf(
                           {"30:430:10000", "33:290:400000", "1011:50:70000", "1012:300:71001", "38:220:90000"}));
    // The 19 pictures of a bare outfit, and one more because the accessory in slot 12 has two
    // layers where the default has one.
    EXPECT_EQ(shown.size(), 19 + 1);
}

TEST_F(OutfitRendererTest, MirroringTurnsTheClothesButNotTheBody) {
    OutfitPlacement placement = at_centre();
    placement.mirrored = true;
    placement.scale = 1.5;
    OutfitRenderer::draw_body(placement);
    OutfitRenderer::draw_outfit(outfit::bare(), placement);
    for (const auto& child : figure->children()) {
        auto* sprite = dynamic_cast<Sprite*>(child.get());
        ASSERT_NE(sprite, nullptr);
        // Body and face carry no tag and clothes do, so the tag tells which sprites should be
        // flipped. The scale applies to both kinds.
        EXPECT_EQ(sprite->is_flipped_x(), sprite->tag() != kNoTag) << sprite->shown_picture();
        EXPECT_EQ(sprite->scale(), 1.5);
    }
}

TEST_F(OutfitRendererTest, TheGreyHookSeesEachWornGarmentAndGreysItsLayers) {
    std::vector<int> asked;
    const OutfitDrawOptions options{.grey = [&](int part, const Value& record) {
        // Packs part and id into one number for a short comparison: part 1 with 11001 gives
        // 111001, part 8 with 81001 gives 881001.
        asked.push_back(part * 100000 + record["id"].as_int() % 100000);
        return part == 8;
    }};
    OutfitRenderer::draw_outfit(wearing({{1, 11001}, {8, 81001}}), at_centre(), options);
    // Two entries show that the hook is asked once for a garment, whatever its number of layers,
    // and not at all for defaults.
    EXPECT_THAT(asked, ElementsAre(111001, 881001));
    const auto greyed = [&](int tag) {
        auto* sprite = figure->child<Sprite>(tag);
        // A greyed sprite keeps its picture's name but has another texture, so it differs from the
        // texture that the picture store returns for that name.
        return sprite->frame().texture != pictures().picture(sprite->frame().name).texture;
    };
    EXPECT_TRUE(greyed(37));
    EXPECT_TRUE(greyed(57));
    EXPECT_FALSE(greyed(30));
    EXPECT_FALSE(greyed(33));
}

TEST_F(OutfitRendererTest, TheMakeupIsReportedForBlinkingByItsPictureNumberAsAsked) {
    auto* display = DisplayManager::Inst();
    struct Case {
        MakeupBlinkMode mode;
        int makeup;
        int reported;
        bool sprite_registered;
    };
    // Garment 91001 has picture 90006 as its first layer, and that picture number is reported, not
    // the garment's id. With `none` the 1 set below survives; with `id_only` the number changes
    // but no sprite is registered.
    const Case cases[] = {
        {MakeupBlinkMode::none, 91001, 1, false},
        {MakeupBlinkMode::id_only, 91001, 90006, false},
        {MakeupBlinkMode::id_and_sprite, 91001, 90006, true},
        {MakeupBlinkMode::id_and_sprite, 90000, 90000, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.makeup);
        figure->remove_children();
        // Both values live in the shared DisplayManager, so they are reset for each case;
        // otherwise a case could pass on what the one before it left.
        display->setCurZRId(1);
        display->setZRSpr(nullptr);
        const OutfitDrawing drawing =
            OutfitRenderer::draw_outfit(wearing({{9, c.makeup}}), at_centre(), {.blink_mode = c.mode});
        EXPECT_EQ(display->getCurZRId(), c.reported);
        EXPECT_EQ(display->getZRSpr(), c.sprite_registered ? drawing.makeup.get() : nullptr);
        // Only the first layer of a make-up is drawn.
        EXPECT_EQ(figure->child(38)->shown_picture().ends_with(std::to_string(drawing.makeup_id) + ".png"), true);
        EXPECT_EQ(drawing.sprites.size(), 19);
    }
}

TEST_F(OutfitRendererTest, AFigureWithoutMakeupRegistersNothingForTheBlink) {
    auto* display = DisplayManager::Inst();
    const OutfitDrawOptions blinking{.blink_mode = MakeupBlinkMode::id_and_sprite};
    // Another figure's make-up, still on the screen, keeps its blink.
    const OutfitDrawing other = OutfitRenderer::draw_outfit(wearing({{9, 91001}}), at_centre(), blinking);
    ASSERT_EQ(display->getZRSpr(), other.makeup.get());

    // 91002 has a record with an empty first layer, and 99999 has no record. Both give no sprite
    // and number 0, and neither may overwrite the registration of the other figure.
    for (int makeup : {91002, 99999}) {
        const OutfitDrawing drawing = OutfitRenderer::draw_outfit(wearing({{9, makeup}}), at_centre(), blinking);
        EXPECT_EQ(drawing.makeup.get(), nullptr);
        EXPECT_EQ(drawing.makeup_id, 0);
        EXPECT_EQ(display->getZRSpr(), other.makeup.get());
        EXPECT_EQ(display->getCurZRId(), 90006);
    }
}

}  // namespace
}  // namespace vardel
