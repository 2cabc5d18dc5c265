/*
 * Builds the chapter select: a sliding row with a card for each chapter of the table, opened at
 * the first chapter not yet passed. The constructor reads the description, ending and title tables
 * and hands them to make_card, which works out the reached endings, the badge and the lock. A tap
 * on start goes to startCallBack, which notes the chapter in chosenChapter, checks the earlier
 * chapter and the energy and sends request 501. The observer set in on_enter waits for the reply
 * and opens the story from chosenChapter, so that field must be right before a request goes out.
 */
#include "scenes/story/QingjingScene.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "data/DataManager.h"
#include "data/PlayerComp.h"
#include "data/Records.h"
#include "data/StoryComp.h"
#include "engine/Host.h"
#include "engine/Label.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/story/CollectLayer.h"
#include "scenes/story/StoryScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/entry/GuideLayer.h"

namespace vardel {
namespace {

constexpr auto kChapters = "res/story/storyNumber";
constexpr auto kDescriptions = "res/story/taskConditions";
constexpr auto kEndingLists = "res/story/storyAchievementArr";
constexpr auto kEndingTitles = "story/storyAchievement";
constexpr auto kFolder = "res/pic/qingjingScene/";
constexpr Color kGrey{166, 166, 166}, kDark{80, 63, 68}, kDim{139, 140, 164};
// x is in points and y a share of the card's height. Odd places count x from the card's middle,
// even ones from its left edge, which makes two columns of two rows.
constexpr Vec2 kEndingPlaces[] = {{166, 0.36f}, {100.5f, 0.36f}, {166, 0.23f}, {100.5f, 0.23f}};

// Chapter 3 gives "101_80100_3", a key that the description and ending tables share.
std::string chapter_key(int chapter) {
    return fmt::format("101_80100_{}", chapter);
}

Font font(float size) {
    return {DisplayManager::fangzhengFont(), size};
}

std::string picture(const char* name) {
    return std::string(kFolder) + name;
}

}  // namespace

Ref<Scene> QingjingScene::scene() {
    return Scene::with(create());
}

QingjingScene::QingjingScene()
    : ChapterSelect({"情景界面", notify::kQingjingUpdataButton, notify::kQingjingUpdataMan, "QingjingScene", false}) {
    const DisplayManager& display = *DisplayManager::Inst();
    chapterCount = AppUtil::read_json_file(kChapters).size();
    add_back_button();
    add_arrows();

    const Rect window{display.halfW() - 258, display.H() * 0.1f, 517, 210};
    // The card distance equals CoverFlow::kStep, so one arrow press moves the row by exactly one
    // card; another distance here would leave it between two cards.
    auto cover = QingjingCoverView::create(window, {517, 210}, 517, 0.25f);
    // The tables are read once for the whole row.
    const Value entries = AppUtil::read_json_file(kDescriptions).to_value();
    const Value endings = AppUtil::read_json_file(kEndingLists).to_value();
    const Value titles = AppUtil::read_json_file(kEndingTitles).to_value();
    for (int chapter = 0; chapter < chapterCount; ++chapter) {
        cover->addCard(make_card(chapter, entries, endings, titles), chapter, chapter);
    }
    place_cover(cover);

    if (settings().get_bool("openCollect")) {
        auto gallery = scaled_button(picture("collect/qj_collectButton.png"), [this] { collectCallBack(); });
        gallery->set_anchor({1, 0.5f});
        gallery->set_position({display.W() - 10, display.H() * 0.9f});
        add(Menu::at_origin({gallery}), kMenuDepth);
    }

    const StoryComp& story = *DataManager::Inst()->getStory();
    // Stays at the last chapter when all are passed, and at 0 for an empty table. With 5 chapters
    // and 0 to 2 passed, the loop picks 3.
    int first_open = std::max(chapterCount - 1, 0);
    for (int chapter = 0; chapter < chapterCount; ++chapter) {
        if (!story.has_passed(chapter)) {
            first_open = chapter;
            break;
        }
    }
    if (chapterCount > 0) move_to_chapter(first_open);
    add_guide();
}

Value QingjingScene::chapter_entry(int chapter) const {
    return AppUtil::read_json_file(kDescriptions).to_value()[chapter_key(chapter)];
}

Ref<Node> QingjingScene::make_card(int chapter, const Value& entries, const Value& endings, const Value& titles) {
    auto card = Sprite::create(picture("qj_dikuang.png"));
    const float w = card->width(), h = card->height();
    const Value entry = entries[chapter_key(chapter)];
    const StoryComp& story = *DataManager::Inst()->getStory();
    const Value& progress = story.story_achievments(chapter);

    auto* banner = card->add_at(Sprite::create(picture("qj_dikuang1.png")), {w / 2, h - 30});
    const std::string title = DisplayManager::GetOffTheName(chapter);
    banner->add_at(Label::create(chapter == 0 ? "序章. " + title : title, font(25)), banner->middle(), 2);

    // Set only inside the loop below, so the kNoEndings chapter and one without listed endings
    // show the open or locked badge.
    bool passed = false;
    if (chapter != kNoEndings) {
        card->add_at(Label::create("結局成就", font(22), kDark, {385, 23}, HAlign::Left, VAlign::Centre),
                     {w / 2, h / 2});
        const Value list = endings[chapter_key(chapter)];
        // kEndingPlaces has four places, so further endings are left out instead of reading past
        // its end.
        for (int j = 0; j < std::min(list.size(), 4); ++j) {
            const std::string id = AppUtil::table_text(list[j]);
            // Only a text of the progress counts, as for the start: a number -1 shows no passed badge.
            const bool reached = records::holds_text(progress, id);
            passed = passed || records::holds_text(progress, "-1");
            // A missing title shows as an empty text.
            auto label = Label::create(AppUtil::table_text(titles[id]), font(20), reached ? kDark : kDim, {200, 28},
                                       HAlign::Left, VAlign::Centre);
            const Vec2 place = kEndingPlaces[j];
            auto* shown = card->add_at(label, {j % 2 ? w / 2 + place.x : place.x, h * place.y});
            if (reached) {
                shown->add_at(Sprite::create(picture("qj_right.png")), {shown->width() * 0.56f, shown->height() / 2},
                              1);
            }
        }
    }

    auto* label = card->add_at(
        Label::create(AppUtil::table_text(entry[4]), font(25), kDark, {w * 0.6f, 25}, HAlign::Right, VAlign::Top),
        {w * 0.35f, h * 0.66f});
    // At a player phase of 3, an entry[5] of 3 is open and one of 4 locked; a passed chapter is
    // open whatever its number.
    const bool locked = !passed && AppUtil::table_int(entry[5]) > DataManager::Inst()->getPlayer()->phase;
    const char* badge = passed ? "qj_tongguan.png" : locked ? "qj_weijiesuo.png" : "qj_yijiesuo.png";
    auto* stamp =
        label->add_anchored(Sprite::create(picture(badge)), {0, 0.5f}, {label->width() * 1.07f, label->height() / 2});
    stamp->set_scale(0.7f);

    const std::string start_picture = "res/pic/common/btn_startstory2.png";
    auto pressed = Sprite::create(start_picture);
    if (!locked) pressed->set_scale(1.02f);
    // The lock is copied when the card is built, so a later change of phase does not reach this
    // button. A locked one does nothing when tapped.
    auto start = Button::with_looks(Sprite::create(start_picture), pressed, {}, [this, chapter, locked] {
        if (!locked) startCallBack(chapter);
    });
    start->set_position({w * 0.86f, h * 0.26f});
    start->set_tag(chapter);
    auto cost =
        Label::create(fmt::format("{}", DataManager::Inst()->getPlayer()->story_c), font(24), locked ? kGrey : kWhite);
    start->add_at(cost, start->at(0.4f, 0.32f));
    if (locked) start->set_color(kGrey);
    card->add(Menu::at_origin({start}));
    return card;
}

void QingjingScene::startCallBack(int chapter) {
    DataManager& store = *DataManager::Inst();
    store.onClick("情景界面", "点击开始");
    chosenChapter = chapter;
    // Chapter 0 has none before it; chapter 4 needs 3 to be passed, apart from the phase lock of
    // its card.
    if (chapter >= 1 && !store.getStory()->has_passed(chapter - 1)) {
        PromptLayer::show("前面章節,沒通關.");
        return;
    }
    // Energy equal to the cost is enough. Nothing is taken off here.
    if (store.getPlayer()->energy < store.getPlayer()->story_c) {
        ask_for_energy();
        return;
    }
    Loading2::Inst()->show_loading();
    NetManager::Inst()->start_story_501(std::to_string(chapter));
}

// The guide's tap arrives as a notification without a chapter, so the one already in chosenChapter
// is used.
void QingjingScene::guideStartCallBack() {
    Loading2::Inst()->show_loading();
    NetManager::Inst()->start_story_501(std::to_string(chosenChapter));
}

void QingjingScene::collectCallBack() {
    stage().replace_scene(Scene::with(CollectLayer::create()));
}

bool QingjingScene::back_key_blocked() const {
    return DataManager::Inst()->current_guide_step() != 0;
}

void QingjingScene::before_going_back() {
    // With the flag down, add_guide shows nothing on a later visit until it is set again.
    if (DataManager::Inst()->getOpenGuideBool9()) DataManager::Inst()->setOpenGuideBool9(false);
}

void QingjingScene::add_guide() {
    DataManager& store = *DataManager::Inst();
    const auto& flags = store.guideBool;
    // Either pair is enough: 65 set with 66 clear shows the guide at step 9, and so does 68 set
    // with 69 clear.
    if (store.current_guide_step() == 9 && store.getOpenGuideBool9() &&
        ((flags[65] && !flags[66]) || (flags[68] && !flags[69]))) {
        GuideLayer::add_to(*this, 9);
    }
}

void QingjingScene::on_enter() {
    ChapterSelect::on_enter();
    observe(reply_name(501), [this] {
        Loading2::Inst()->remove();
        stage().replace_scene(Scene::with(StoryScene::create_with_story_id(chosenChapter)), 0.3f);
    });
    observe(notify::kGuide_StartCallBack, [this] { guideStartCallBack(); });
}

}  // namespace vardel
