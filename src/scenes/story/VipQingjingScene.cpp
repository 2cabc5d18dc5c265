/*
 * Lays the chapter cards out in a cover row, greys the ones the company level does not reach yet,
 * and takes a pressed start through the server to the story player. A press sends either a
 * purchase (515), whose reply sends the start (509), or the start directly; the 509 reply replaces
 * the scene. The chapter travels in chosenChapter rather than in the replies, so it must stay put
 * until 509 arrives. Reply 113 can come in between and rebuild the row, and startPending tells it
 * whether that chapter is still in use.
 */
#include "scenes/story/VipQingjingScene.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "data/StoryComp.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/story/StoryScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {
namespace {

constexpr auto kDescriptions = "res/vipStory/vip_taskConditions";
constexpr auto kFolder = "res/pic/qingjingScene/";
constexpr Color kGrey{166, 166, 166}, kDark{80, 63, 68};
constexpr int kStartEnergy = 9;

// Builds the key of a chapter's record in the descriptions table; chapter 0 gives "101_80100_0".
std::string chapter_key(int chapter) {
    return fmt::format("101_80100_{}", chapter);
}

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

int state_of(int chapter) {
    return DataManager::Inst()->getStory()->story2_state(chapter);
}

/// Packs open at company levels 2 to 5; chapters past the fourth pack open at none.
bool pack_open(int chapter, int level) {
    // A level outside 1 to 5 skips the gate, so each chapter is open then. Inside it, chapter 7 is
    // in pack 7 / 3 = 2 and opens from level 4.
    if (level < 1 || level > 5) return true;
    const int pack = chapter / VipQingjingScene::kPackSize;
    return pack < 4 && level >= pack + 2;
}

}  // namespace

Ref<Scene> VipQingjingScene::scene() {
    return Scene::with(create());
}

VipQingjingScene::VipQingjingScene()
    : ChapterSelect(
          {"vip情景界面", notify::kVipQingjingUpdataButton, notify::kVipQingjingUpdataMan, "VipQingjingScene", true}) {
    add_back_button();
    // Both counts start at the full table. Only the 113 reply shortens the visible one, so the row
    // built below shows each chapter at first.
    tableSize = visibleCount = AppUtil::read_json_file(kDescriptions).size();
    // Asks for the compensation only when the first chapter has a state and one of the other two
    // in its pack has none.
    if (state_of(0) != 0 && (state_of(1) == 0 || state_of(2) == 0)) NetManager::Inst()->buchang_story2_113("0");
    DataManager::Inst()->setChapterNumber(0);
    build_view();
}

Value VipQingjingScene::chapter_entry(int chapter) const {
    return AppUtil::read_json_file(kDescriptions).to_value()[chapter_key(chapter)];
}

// A row shorter than the table still has chapters to sell; a full one has nothing more yet.
std::string VipQingjingScene::end_of_row_text() const {
    return visibleCount < tableSize ? "購買後開啟新章節!" : "敬請期待!";
}

// Runs from the constructor and again after each 113 reply. The old nodes are removed by tag
// first, or a second run would stack another row and another pair of arrows on them.
void VipQingjingScene::build_view() {
    for (int tag : {kBackgroundTag, kPoseTag, kHeadTag, kCoverTag, kArrowMenuTag}) remove_child(tag);
    add_arrows(kArrowMenuTag);
    const DisplayManager& display = *DisplayManager::Inst();
    const Rect window{display.halfW() - 258, display.H() * 0.01f, 517, 450};
    auto cover = VipQingjingCoverView::create(window, {517, 450}, 517, 0.25f);
    // The table is converted once here and handed to each card, instead of once per card.
    const Value entries = AppUtil::read_json_file(kDescriptions).to_value();
    for (int chapter = 0; chapter < visibleCount; ++chapter) {
        cover->addCard(make_card(chapter, entries), chapter, chapter);
    }
    place_cover(cover);

    // Falls back to the last chapter when all are cleared, and to 0 for an empty table. With 12
    // chapters, the first three cleared and four visible, the loop stops at chapter 3 and the row
    // moves there.
    int first_open = std::max(tableSize - 1, 0);
    for (int chapter = 0; chapter < tableSize; ++chapter) {
        if (state_of(chapter) != StoryComp::kCleared) {
            first_open = chapter;
            break;
        }
    }
    // The row may be shorter than the table until more is bought.
    if (visibleCount > 0) move_to_chapter(std::min(first_open, visibleCount - 1));
}

Ref<Node> VipQingjingScene::make_card(int chapter, const Value& entries) {
    auto card = Sprite::create(std::string(kFolder) + "qj_dikuang.png");
    const float w = card->width(), h = card->height();
    const Value entry = entries[chapter_key(chapter)];

    auto banner_sprite = Sprite::create(std::string(kFolder) + "qj_dikuang2.png");
    // The banner is placed by the card's top edge, its centre 18% of its own height above it, so
    // it overlaps the card and sticks out over it.
    auto* banner = card->add_at(banner_sprite, {w / 2, h + banner_sprite->height() * 0.18f});
    const Size bs = banner->size();
    banner->add_at(Label::create(AppUtil::table_text(entry[4]), font(30), {114, 184, 238}, {100, 30}, HAlign::Centre,
                                 VAlign::Centre),
                   {bs.width * 0.14f, bs.height / 2});
    banner->add_at(Label::create(DisplayManager::GetOffTheName2(chapter), font(30), {155, 92, 112}),
                   {bs.width * 0.55f, bs.height / 2}, 2);

    card->add_at(
        Label::create(AppUtil::table_text(entry[8]), font(22), kDark, {w * 0.85f, h * 0.7f}, HAlign::Left, VAlign::Top),
        {w / 2, h * 0.4f});

    const std::string start_picture = std::string(kFolder) + "qj_vipStart2.png";
    auto pressed = Sprite::create(start_picture);
    pressed->set_scale(1.02f);
    // The chapter is captured by value, so the press does not depend on which card the row has in
    // front.
    auto start =
        Button::with_looks(Sprite::create(start_picture), pressed, {}, [this, chapter] { startCallBack(chapter); });
    // A negative height puts the button below the card's lower edge, as the card's own coordinates
    // start there.
    start->set_position({w / 2, -h * 0.3f});
    start->set_tag(chapter);
    // The level is read while the card is built, so a level gained later shows only after the next
    // build_view.
    if (!pack_open(chapter, DataManager::Inst()->getPlayer()->phase)) {
        start->set_color(kGrey);
        start->set_enabled(false);
    }
    card->add(Menu::at_origin({start}), 0, chapter);

    // Chapters 0 to 2 name level 2 and chapters 3 to 5 level 3, in step with pack_open.
    const int pack = chapter / kPackSize;
    const std::string level = fmt::format("{}級公司開啟", pack < 4 ? pack + 2 : 2);
    auto gate = Label::create(level, font(25));
    // White text just below the card lies over each chapter's own backdrop and figure, where no picture of this
    // screen can be laid under it: the outline alone keeps it readable.
    gate->set_outline(kDark, 2);
    card->add_at(gate, {w * 0.77f, -5});
    return card;
}

void VipQingjingScene::startCallBack(int chapter) {
    AudioManager::Inst()->common_effect();
    DataManager::Inst()->onClick("vip情景界面", "点击开始");
    // Stored before any request goes out, because the 515 and 509 handlers read it.
    chosenChapter = chapter;
    // For the first chapter this asks after "-1", which holds no state: it is always bought first.
    const int before = DataManager::Inst()->getStory()->story2_state(std::to_string(chapter - 1));
    if (before == StoryComp::kNotBought) {
        AudioManager::Inst()->comfirm_effect();
        startPending = true;
        Loading2::Inst()->show_loading();
        NetManager::Inst()->buy_ios_story2_515(std::to_string(chapter));
    } else if (before == StoryComp::kCleared || chapter == 0) {
        // Chapter 0 has no chapter before it to clear, so it is let through by number.
        start(chapter);
    } else {
        PromptLayer::show("前面章節,沒通關.");
    }
}

// The energy check belongs to a direct start: 9 is enough, 8 asks for more. A start that follows a
// purchase is sent by the 515 handler and does not pass here.
void VipQingjingScene::start(int chapter) {
    if (DataManager::Inst()->getPlayer()->energy < kStartEnergy) {
        ask_for_energy();
        return;
    }
    startPending = true;
    Loading2::Inst()->show_loading();
    NetManager::Inst()->start_story2_509(std::to_string(chapter));
}

void VipQingjingScene::nc_buchang_113() {
    // A purchase or a start on its way keeps its chapter and its wait, so that no other start can be pressed before
    // its reply opens the player. One that the server refused has lost its wait already.
    startPending = startPending && Loading2::Inst()->is_waiting();
    // With nothing pending, the wait on screen is not a start's and can go, and the choice falls
    // back to the first chapter.
    if (!startPending) {
        Loading2::Inst()->remove();
        chosenChapter = 0;
    }
    currentChapter = DataManager::Inst()->getChapterNumber();
    const int packs = tableSize / kPackSize;
    if (tableSize >= kPackSize) {
        // Finds the first pack whose opening chapter has no state and ends the row on that chapter
        // as a teaser. With 12 chapters and chapter 3 the first without one, four cards remain. In
        // the last pack, or when no such pack exists, the whole table stays visible.
        for (int pack = 0; pack < packs; ++pack) {
            const int first = pack * kPackSize;
            visibleCount = tableSize;
            if (state_of(first) == 0) {
                if (pack < packs - 1) visibleCount = first + 1;
                break;
            }
        }
    }
    build_view();
}

void VipQingjingScene::on_enter() {
    ChapterSelect::on_enter();
    // The purchase has been answered, but the start is still to come, so the wait goes up again to
    // cover the second request.
    observe(reply_name(515), [this] {
        Loading2::Inst()->show_loading();
        NetManager::Inst()->start_story2_509(std::to_string(chosenChapter));
    });
    observe(reply_name(509), [this] {
        Loading2::Inst()->remove();
        stage().replace_scene(Scene::with(VipStoryScene::create_with_story_id(chosenChapter)), 0.3f);
    });
    observe(reply_name(113), [this] { nc_buchang_113(); });
}

}  // namespace vardel
