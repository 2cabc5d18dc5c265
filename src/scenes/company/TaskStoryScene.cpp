/*
 * Runs the dialogue that leads into a daily task and sends the player on to the wardrobe, a
 * mini-game or the friends screen. init loads the lines for the stored phase and task and builds
 * the screen; the base class OfficeDialogue reports the end code or a broken line back here. The
 * start button reads that code from the current line into nextIndex, sets the matching game flag
 * in the store and either changes scene at once or sends a request. Replies arrive through the
 * observers set in on_enter, and may ask for the next piece of data before the scene changes.
 */
#include "scenes/company/TaskStoryScene.h"

#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "data/HomeComp.h"
#include "data/PlayerComp.h"
#include "data/StoryComp.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/games/ColorLayer.h"
#include "scenes/company/games/GameJingli.h"
#include "scenes/company/games/LiveAiXin.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr int kTopDepth = 100;
constexpr int kGuideDressStep = 3;
// A task's row in the list counts from 1 within its phase; its catalogue record lies this far from it.
constexpr int kCatalogueOffset[] = {-1, 19, 39, 64, 90};

DataManager& store() {
    return *DataManager::Inst();
}

}  // namespace

Ref<Scene> TaskStoryScene::scene() {
    return Scene::with(create());
}

Ref<TaskStoryScene> TaskStoryScene::create() {
    auto scene = make<TaskStoryScene>();
    if (!scene->init()) return {};
    return scene;
}

bool TaskStoryScene::init() {
    // The flags live in the store and outlast this scene. A leftover sixth flag would make
    // to_wardrobe open the type 2 wardrobe for an ordinary task.
    clear_game_flags();
    // The stored number is one below the list row, so 0 means row 1. The dialogue lookup, the
    // catalogue position and the wardrobe all take the raised number.
    taskNumber = store().getTaskNumber() + 1;
    store().setStoryLabelArr(Value::array());
    taskPhase = store().getTaskPhase();
    const bool has_lines = load_lines();
    if (has_lines) {
        currentLine = lines_[0];
        firstLineId = company::table_number(currentLine, "id");
    }

    build_frame([this] { backCallBack(); }, [this] { startCallBack(); });
    // Has to follow build_frame, which provides the button. At the dressing step the player can
    // only go forward; on_back_key refuses the key during the whole tutorial.
    if (store().current_guide_step() == kGuideDressStep) company::disable_tinted(*back_button);
    add_task_box();
    creat_view();
    creat_Man(0, 0, 1);
    initClothes();
    if (!has_lines) {
        // The screen is built, so that the way back works as usual.
        after(0, "abandon", [this] { abandon("the task has no lines"); });
        return true;
    }
    init(currentLine);
    init_Man();
    return true;
}

// Needs taskPhase and taskNumber to be set already. An empty result is not an error here: init
// still builds the screen and then abandons the task.
bool TaskStoryScene::load_lines() {
    lines_ = ConfigManager::Inst()->getMissionDialog(taskPhase, taskNumber);
    return !lines_.empty();
}

// Common way out for a task whose data can't be played: the details go to the log, the player sees
// a general message and returns to the task hub.
void TaskStoryScene::abandon(const std::string& why) {
    log_warning("task dialogue of phase {} task {}: {}", taskPhase, taskNumber, why);
    company::toast("任務資料有誤,請稍後再試.");
    goTaskScene();
}

void TaskStoryScene::creat_view() {
    store().setTaskSource(AppUtil::records_where(ConfigManager::Inst()->mission(), "phase", store().getTaskPhase()));
    taskPhase = store().getTaskPhase();
    add_at(Sprite::create("res/pic/taskScene/task_bg.png"), {W() / 2, H() / 2}, 0);
    if (taskPhase <= 3) {
        // A phase below the first, as a reply that lost it leaves, would name a picture that does not exist.
        add_anchored(Sprite::create(fmt::format("pic/taskScene/task_building_{}.png", std::max(taskPhase, 1))), {0, 0},
                     {0, 0.22f * H()}, 0);
    } else {
        add_at(Sprite::create("pic/taskScene/task_phase_bg.png"), {W() / 2, H() / 2}, 0);
        add_at(Sprite::create("pic/taskScene/task_building_4.png"), {W() / 2, H() / 2}, 0);
    }
    add_at(Sprite::create("res/pic/taskScene/task_fountain.png"), {W() / 2 + 175, 0.287f * H()}, 0);
}

void TaskStoryScene::add_task_box() {
    const int phase = store().getTaskPhase();
    // Keeps phase - 1 within the five entries of kCatalogueOffset; any other phase simply gets no
    // box.
    if (phase < 1 || phase > 5) return;
    // Row 1 of phase 1 is at 1 - 1 = 0, row 1 of phase 2 at 1 + 19 = 20, and row 3 of phase 4 at 3
    // + 64 = 67. If a phase gains or loses records in the catalogue, the offsets of all later
    // phases must change.
    const int position = taskNumber + kCatalogueOffset[phase - 1];
    const Value& catalogue = ConfigManager::Inst()->mission();
    if (position < 0 || position >= catalogue.size()) return;
    const Value& record = catalogue[position];
    const std::string clothes = company::table_text(record, "clothes");
    // A text of one character, such as "0", counts as no garment and leads to the tag box below.
    if (clothes.size() >= 2) {
        auto box = Sprite::create("res/pic/clothesScene/gj_renwukuang2.png");
        const int id = std::atoi(clothes.c_str());
        box->add_at(Label::create("五星幾率獲得:", ui_font(20), {77, 52, 59}), box->at(0.5f, 0.7f));
        const std::string icon = store().clothes_icon_path_with_id(id);
        // Mend: a garment without an icon shows none, and is not a missing picture.
        if (!icon.empty() && pictures().loads(icon)) {
            auto sprite = Sprite::create(icon);
            sprite->set_scale(0.7f);
            box->add_at(sprite, box->at(0.5f, 0.38f));
        }
        const std::string name = store().clothes_name_with_id(id);
        if (!name.empty()) box->add_at(Label::create(name, ui_font(20), {126, 50, 88}), box->at(0.5f, 0.1f));
        add_at(box, {0.8f * W(), 0.9f * H()}, kTopDepth);
        return;
    }
    auto box = Sprite::create("res/pic/clothesScene/gj_renwukuang.png");
    // This also runs for a task without lines, before init abandons it, so lines_[0] may not
    // exist.
    const Value first = lines_.empty() ? Value() : lines_[0];
    constexpr float kTagX[] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        const int tag = company::table_number(first, fmt::format("tag{}", i + 1));
        // A missing tag leaves its place empty; the others keep their fixed positions instead of
        // closing up.
        if (tag <= 0) continue;
        box->add_at(Sprite::create(fmt::format("res/pic/taskScene/biaoqian/task_biaoqian{}.png", tag)),
                    box->at(kTagX[i], 0.4f));
    }
    add_at(box, {0.8f * W(), 0.96f * H()}, kTopDepth);
}

// Code -2 sets flag 2, and so on down to -6 for flag 6. Code -1, an ordinary task, and line ids
// set nothing, so callers can pass any next value.
void TaskStoryScene::set_game_flag(int end_code) {
    switch (end_code) {
        case -2:
            store().setTaskGameBool2(true);
            break;
        case -3:
            store().setTaskGameBool3(true);
            break;
        case -4:
            store().setTaskGameBool4(true);
            break;
        case -5:
            store().setTaskGameBool5(true);
            break;
        case -6:
            store().setTaskGameBool6(true);
            break;
        default:
            break;
    }
}

void TaskStoryScene::clear_game_flags() {
    store().setTaskGameBool2(false);
    store().setTaskGameBool3(false);
    store().setTaskGameBool4(false);
    store().setTaskGameBool5(false);
    store().setTaskGameBool6(false);
}

// Only -1 gets the base class's handling. An extra task's code stops fast-forward, raises its flag
// and turns touch off, leaving the start button to move on.
void TaskStoryScene::end_reached(int code) {
    if (code == -1) {
        OfficeDialogue::end_reached(code);
        return;
    }
    if (fastForwardOn) {
        fastForwardOn = false;
        touchCount = 0;
    }
    set_game_flag(code);
    touchOn = false;
}

void TaskStoryScene::line_missing(int next) {
    abandon(fmt::format("line {} leads to {}, outside the task", company::table_text(currentLine, "id"), next));
}

void TaskStoryScene::bad_staging() {
    abandon(fmt::format("line {} has no staging", company::table_text(currentLine, "id")));
}

// Shows the wait and sends the request; the answer comes back through the observer for the same
// number in on_enter. A new number needs both a case here and an observer there, or the wait would
// stay up unanswered.
void TaskStoryScene::ask(int cid) {
    company::show_wait();
    switch (cid) {
        case 400:
            NetManager::Inst()->owned_clothes_400();
            break;
        case 600:
            NetManager::Inst()->completed_mission_600();
            break;
        case 704:
            NetManager::Inst()->home_info_704(!store().getHome()->has_init_house_template());
            break;
        case 800:
            NetManager::Inst()->social_info_800();
            break;
        case 905:
            NetManager::Inst()->update_guide_905(store().getPlayer()->getGuide());
            break;
        default:
            break;
    }
}

void TaskStoryScene::startCallBack() {
    AudioManager::Inst()->common_effect();
    // Disabled before anything else, so that a second press can't send the request twice while the
    // first is under way.
    start_button->set_enabled(false);
    // Kept in a member because _704CallBack needs it to choose the game once the replies are in.
    nextIndex = company::table_number(currentLine, "next");
    if (store().getPlayer()->energy < kEnergyGate) {
        // Nothing has been sent yet, so the button comes back and the player can try again after
        // getting energy.
        start_button->set_enabled(true);
        auto box = OVMessageBox::create_with_message("體力不夠,是否購買體力.", this, OV_AVATAR_TYPE::None,
                                                     OV_BUTTON_TYPE::YesNo, false);
        box->set_position({W() / 2, H() / 2});
        if (Scene* running = stage().running_scene()) running->add(box, 4000);
        return;
    }
    // The flag of an extra task is set here too: a start pressed before a touch left the last line would otherwise
    // send the player into the extra mission without the flag, and its end would not report the task.
    set_game_flag(nextIndex);
    switch (nextIndex) {
        case -1:
            if (store().current_guide_step() == kGuideDressStep) {
                PlayerComp& player = *store().getPlayer();
                // Raised only from exactly 3, and before ask(905), which sends the stored guide
                // value. Pressing start again after a lost request therefore doesn't push it past
                // 4.
                if (player.getGuide() == 3) player.setGuide(4);
                store().onEvent("引导事件", "引导界面", "完成引导第3步");
                ask(905);
            } else if (store().getClothes()->initialised) {
                to_wardrobe();
            } else {
                ask(400);
            }
            break;
        case -2:
        case -3:
        case -5:
            // Both branches end in request 704, whose reply opens the game; the first goes through
            // 600 and _600CallBack on the way.
            if (store().getStory()->has_init_story()) {
                ask(600);
            } else {
                AudioManager::Inst()->comfirm_effect();
                ask(704);
            }
            break;
        case -4:
            AudioManager::Inst()->comfirm_effect();
            ask(800);
            break;
        case -6:
            // Without clothes data the route is 400, _400CallBack and to_wardrobe, where the sixth
            // flag set above selects the same type 2 wardrobe that clothesCallBack opens.
            if (store().getClothes()->initialised) {
                clothesCallBack();
            } else {
                ask(400);
            }
            break;
        default:
            break;
    }
}

void TaskStoryScene::to_wardrobe() {
    // Set before the scene changes, so that a give-up notice arriving during the fade doesn't
    // enable the start button again.
    leaving = true;
    company::end_wait();
    auto wardrobe = store().getTaskGameBool6() ? ClothesScene::create_with_type(2, 0, 0)
                                               : ClothesScene::create_with_type(1, taskNumber, taskPhase);
    if (wardrobe) stage().replace_scene(Scene::with(wardrobe), company::kFade);
}

void TaskStoryScene::clothesCallBack() {
    leaving = true;
    if (auto wardrobe = ClothesScene::create_with_type(2, 0, 0)) {
        stage().replace_scene(Scene::with(wardrobe), company::kFade);
    }
}

// After the tutorial's guide update the wardrobe may still lack its data; then 400 is asked for
// and _400CallBack finishes the way there.
void TaskStoryScene::_905CallBack() {
    if (store().getClothes()->initialised) {
        to_wardrobe();
    } else {
        ask(400);
    }
}

void TaskStoryScene::_400CallBack() {
    to_wardrobe();
}

void TaskStoryScene::_600CallBack() {
    AudioManager::Inst()->comfirm_effect();
    ask(704);
}

void TaskStoryScene::_704CallBack() {
    company::end_wait();
    // Only the codes that startCallBack sends through 704 have a game here. A new game needs its
    // code in both switches and in set_game_flag.
    switch (nextIndex) {
        case -2:
            if (auto game = GameJingli::create()) stage().replace_scene(Scene::with(game), company::kFade);
            break;
        case -3:
            if (auto game = ColorLayer::create()) stage().replace_scene(Scene::with(game), company::kFade);
            break;
        case -5:
            if (auto game = LiveAiXin::create()) stage().replace_scene(Scene::with(game), company::kFade);
            break;
        default:
            break;
    }
}

void TaskStoryScene::_800CallBack() {
    leaving = true;
    company::end_wait();
    // Resets the index kept in the store before the friends screen opens, so that a value from an
    // earlier visit doesn't carry over.
    store().setTaskGameIndex4(0);
    stage().replace_scene(HaoyouScene::scene(), company::kFade);
}

void TaskStoryScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    // The box closes whatever its kind; only a yes-or-no box, the one about energy, goes on to act
    // on the answer.
    box->animation_out();
    if (type != OV_BUTTON_TYPE::YesNo) return;
    if (tag == OV_BUTTON_TAGS::Confirm) post(notify::kNeedShowBuyEnergy);
    if (tag == OV_BUTTON_TAGS::Cancel) company::toast("據說體力藏在活動裏~!去看看活動吧.");
}

// The scene changes only when the leaving animation calls back, so leaving is set first to cover
// that time as well.
void TaskStoryScene::backCallBack() {
    leaving = true;
    AudioManager::Inst()->goback_effect();
    store().onEvent("点击事件", "日常对话界面", "点击退出");
    // The task-game flags stay as they are: only the next task dialogue clears them.
    play_leaving([this] { goTaskScene(); }, true);
}

// Passes false for the level-up, since coming back from a dialogue has not finished a task. Both
// abandon and the normal way back end here.
void TaskStoryScene::goTaskScene() {
    back_key.reset();
    company::open_task_hub(false, 0);
}

void TaskStoryScene::on_back_key() {
    if (store().current_guide_step() != 0) return;
    backCallBack();
}

void TaskStoryScene::on_enter() {
    OfficeDialogue::on_enter();
    observe(reply_name(400), [this] { _400CallBack(); });
    observe(reply_name(905), [this] { _905CallBack(); });
    observe(reply_name(800), [this] { _800CallBack(); });
    observe(reply_name(704), [this] { _704CallBack(); });
    observe(reply_name(600), [this] { _600CallBack(); });
    // During the tutorial the way back is off, so a start whose request was given up would hold the player here.
    observe(notify::kRequestGaveUp, [this](const Value& cid) {
        if (store().current_guide_step() == 0) return;
        const int given_up = cid.as_int();
        // A notice without a number might concern one of this scene's requests, so it counts as
        // ours. The five numbers match the cases in ask, and a new request belongs in this list
        // too.
        const bool ours = cid.is_null() || given_up == 400 || given_up == 600 || given_up == 704 || given_up == 800 ||
                          given_up == 905;
        if (ours && !leaving && start_button) start_button->set_enabled(true);
    });
}

}  // namespace vardel
