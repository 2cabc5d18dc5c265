#include "scenes/company/TaskStoryScene.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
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
#include "scenes/company/DialogueStaging.h"
#include "scenes/company/TaskScene.h"
#include "scenes/company/games/ColorLayer.h"
#include "scenes/company/games/GameJingli.h"
#include "scenes/company/games/LiveAiXin.h"
#include "scenes/social/HaoyouScene.h"
#include "scenes/story/LabelColorLayer.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/common/Loading2.h"
#include "ui/common/PromptLayer.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kStory = "res/pic/qingjingScene/storyscene/";
constexpr auto kExpressions = "res/pic/taskScene/biaoqing/";
constexpr auto kRingAnimation = "quanStr";
constexpr int kHolderDepth = 20, kHolder2Depth = 19, kSpeakingDepth = 30, kBoxDepth = 50, kTopDepth = 100;
constexpr int kLinesAPage = 5;
constexpr int kGuideDressStep = 3, kGuideStartStep = 4;
// A task's row in the list counts from 1 within its phase; its catalogue record lies this far from it.
constexpr int kCatalogueOffset[] = {-1, 19, 39, 64, 90};

std::string story_picture(const char* name) {
    return std::string(kStory) + name;
}

DataManager& store() {
    return *DataManager::Inst();
}

Vec2 figure_anchor() {
    return {W() / 2 + 95, 0.3f * H()};
}

bool has_second(const Value& line) {
    return line["zishi_1"].as_string().size() >= 2;
}

Animation ring_animation() {
    Animation ring{.delay = 0.3f};
    for (int frame : {2, 1}) ring.frames.push_back(pictures().picture(fmt::format("{}qj_act{}.png", kStory, frame)));
    return ring;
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
    clear_game_flags();
    set_touch_enabled(true);
    set_swallows_touches(true);
    touchOn = true;
    taskNumber = store().getTaskNumber() + 1;
    store().setStoryLabelArr(Value::array());
    taskPhase = store().getTaskPhase();
    const bool has_lines = load_lines();
    if (has_lines) {
        currentLine = lines_[0];
        firstLineId = currentLine["id"].as_int();
    }

    man_holder = add(Sprite::create(), kHolderDepth);
    man2_holder = add(Sprite::create(), kHolder2Depth);
    box_holder = add_at(Sprite::create(), {0, 0}, kBoxDepth);

    pictures().store_animation(kRingAnimation, ring_animation());
    auto box = Sprite::create("res/pic/taskScene/task_di.png");
    dialogue_box = box_holder->add_anchored(box, {0.5f, 0}, {W() / 2, -420}, 5);
    auto back = company::tinted_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * W(), 0.04f * H()});
    back_button = back.get();
    add(Menu::at_origin({back}), kTopDepth);
    if (store().current_guide_step() == kGuideDressStep) company::disable_tinted(*back);

    const float w = box->width(), h = box->height();
    auto ring_sprite = Sprite::create(story_picture("qj_act1.png"));
    ring_sprite->run(act::forever(act::animate(pictures().animation(kRingAnimation))));
    ring_sprite->set_visible(false);
    ring = dialogue_box->add_at(ring_sprite, {0.96f * w, -12}, 100, kRingTag);
    auto start = company::scaled_button("res/pic/common/btn_start.png", [this] { startCallBack(); });
    start->set_position({0.83f * W(), 0.04f * H()});
    start->set_visible(false);
    start_button = start.get();
    add(Menu::at_origin({start}), kTopDepth);

    add_task_box();

    auto plate = Sprite::create(story_picture("qj_namekuang.png"));
    plate->set_visible(false);
    name_plate = dialogue_box->add_at(plate, {0.2f * w, h - 10}, 0);
    auto name = Label::create("", ui_font(27), kWhite);
    name->set_outline(kWhite, 0.4f);
    name_label = name_plate->add_at(name, name_plate->middle(), 8, kNameTag);
    text_label = dialogue_box->add_anchored(
        Label::create("", ui_font(25), company::kDarkText, {0.8f * w, 0.6f * h}, HAlign::Left, VAlign::Top), {0, 0},
        {0.11f * w, 25}, 8, kTextTag);
    addButton();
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

bool TaskStoryScene::load_lines() {
    lines_ = ConfigManager::Inst()->getMissionDialog(taskPhase, taskNumber);
    return !lines_.empty();
}

void TaskStoryScene::abandon(const std::string& why) {
    log_warning("task dialogue of phase {} task {}: {}", taskPhase, taskNumber, why);
    company::toast("任務資料有誤,請稍後再試.");
    goTaskScene();
}

void TaskStoryScene::init(const Value& line) {
    saidText = line["said"].as_string();
    contentLength = company::character_count(saidText);
}

std::string TaskStoryScene::getContentByLength(int n) const {
    return company::first_characters(saidText, n);
}

void TaskStoryScene::creat_view() {
    Value tasks = Value::array();
    for (const Value& task : ConfigManager::Inst()->mission().items()) {
        if (task["phase"].as_int() == store().getTaskPhase()) tasks.push(task);
    }
    store().setTaskSource(tasks);
    taskPhase = store().getTaskPhase();
    add_at(Sprite::create("res/pic/taskScene/task_bg.png"), {W() / 2, H() / 2}, 0);
    if (taskPhase <= 3) {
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
    if (phase < 1 || phase > 5) return;
    const int position = taskNumber + kCatalogueOffset[phase - 1];
    const Value& catalogue = ConfigManager::Inst()->mission();
    if (position < 0 || position >= catalogue.size()) {
        after(0, "abandon", [this, position] { abandon(fmt::format("no catalogue record at {}", position)); });
        return;
    }
    const Value& record = catalogue[position];
    const std::string clothes = record["clothes"].as_string();
    if (clothes.size() >= 2) {
        auto box = Sprite::create("res/pic/clothesScene/gj_renwukuang2.png");
        const int id = std::atoi(clothes.c_str());
        box->add_at(Label::create("五星幾率獲得:", ui_font(20), {77, 52, 59}), box->at(0.5f, 0.7f));
        const std::string icon = store().clothes_icon_path_with_id(id);
        if (!icon.empty() && pictures().picture(icon)) {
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
    const Value first = lines_.empty() ? Value() : lines_[0];
    constexpr float kTagX[] = {0.25f, 0.5f, 0.75f};
    for (int i = 0; i < 3; ++i) {
        const int tag = first[fmt::format("tag{}", i + 1)].as_int();
        if (tag <= 0) continue;
        box->add_at(Sprite::create(fmt::format("res/pic/taskScene/biaoqian/task_biaoqian{}.png", tag)),
                    box->at(kTagX[i], 0.4f));
    }
    add_at(box, {0.8f * W(), 0.96f * H()}, kTopDepth);
}

void TaskStoryScene::addButton() {
    const float w = dialogue_box->width(), h = dialogue_box->height();
    auto review = company::tinted_button(story_picture("qj_huikan.png"), [this] { huikanCallBack(); });
    review->set_position({0.73f * w, h + 10});
    std::vector<Ref<Node>> looks;
    for (const char* name : {"qj_kuaijin1.png", "qj_kuaijin2.png"}) {
        auto pressed = Sprite::create(story_picture(name));
        pressed->set_color(company::kPressedTint);
        looks.push_back(Button::with_looks(Sprite::create(story_picture(name)), pressed, {}, {}));
    }
    auto toggle = Toggle::create(looks, [this] { kuaijinCallBack(); });
    toggle->set_position({0.88f * w, h + 10});
    fast_toggle = toggle.get();
    dialogue_box->add(Menu::at_origin({review, toggle}), 30, kControlTag);
}

void TaskStoryScene::creat_Man(float x, float y, float scale) {
    face = company::stage_heroine(*man_holder, figure_anchor(), {x, y}, scale, currentLine["Expression_1"].as_int());
    if (face && currentLine["Expression_1"].as_int() != 0) man_holder->set_z(kSpeakingDepth);
}

void TaskStoryScene::initClothes() {
    const Vec2 at = figure_anchor();
    const OutfitDrawing drawing =
        OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), {man_holder.get(), at.x, at.y, 1.5f},
                                    {.blink_mode = MakeupBlinkMode::id_and_sprite});
    makeup_ = drawing.makeup.get();
}

void TaskStoryScene::creat_Man2(float x, float y, float scale) {
    if (!has_second(currentLine)) return;
    const std::string who = currentLine["zishi_1"].as_string();
    auto pose = Sprite::create(fmt::format("res/pic/qingjingScene/zishi/{}.png", who));
    pose->set_scale(scale);
    auto* shown = man2_holder->add_at(pose, {x, y}, {}, kPoseTag);
    const int expression = currentLine["Expression_2"].as_int();
    if (expression == 0) return;
    const Vec2 place = company::expression_place(std::atoi(who.c_str()), shown->size());
    shown->add_at(Sprite::create(fmt::format("{}{}.png", kExpressions, expression)), place, {}, kExpression2Tag);
    man2_holder->set_z(kSpeakingDepth);
}

void TaskStoryScene::init_Man() {
    const int states = currentLine["states"].as_int();
    if (states == 1) {
        man_holder->run(act::together({act::move_to(0.4f, {0, -0.2f * H()}), act::scale_to(0.4f, 1.2f)}));
        box_holder->run(act::sequence({act::move_by(0.3f, {0, 535}), act::move_by(0.1f, {0, -35})}));
        after(0.8f, &TaskStoryScene::dialogueControl);
    } else if (states == 2) {
        man_holder->run(act::together({act::move_by(0.4f, {250, -100}), act::scale_to(0.4f, 1)}));
        if (has_second(currentLine)) {
            auto pose =
                Sprite::create(fmt::format("res/pic/qingjingScene/zishi/{}.png", currentLine["zishi_1"].as_string()));
            man2_holder->add_at(pose, {W() / 2 - 1150, H() / 2}, {}, kPoseTag)
                ->run(act::sequence({act::delay(0.5f), act::together({act::move_to(0.4f, {W() / 2 - 160, 0.45f * H()}),
                                                                      act::scale_to(0.4f, 0.9f)})}));
        }
        box_holder->run(act::sequence({act::delay(0.8f), act::move_by(0.3f, {0, 535}), act::move_by(0.1f, {0, -35})}));
        after(1.3f, &TaskStoryScene::dialogueControl);
    } else {
        abandon(fmt::format("line {} has no staging", currentLine["id"].as_string()));
    }
}

void TaskStoryScene::removeMan() {
    man_holder->remove_children();
    man2_holder->remove_children();
}

void TaskStoryScene::emptyLabel() {
    name_label->set_text("");
    text_label->set_text(getContentByLength(shownLength));
}

void TaskStoryScene::dialogueControl(float) {
    if (face) face->remove_child(kExpression1Tag);
    if (auto* pose = man2_holder->child<Node>(kPoseTag)) pose->remove_child(kExpression2Tag);
    man_holder->set_z(kHolderDepth);
    man2_holder->set_z(kHolder2Depth);
    pictures().purge_unused();
    touchOn = false;
    touchCount = 0;
    const int states = currentLine["states"].as_int();
    if (states != 1 && states != 2) {
        abandon(fmt::format("line {} has no staging", currentLine["id"].as_string()));
        return;
    }
    removeMan();
    recordLabel(currentLine["name"].as_string(), currentLine["said"].as_string());
    cancel(&TaskStoryScene::logic);
    busy = true;
    emptyLabel();
    if (states == 1) {
        creat_Man(0, -0.2f * H(), 1.2f);
        initClothes();
    } else {
        creat_Man(250, -100, 1);
        initClothes();
        creat_Man2(W() / 2 - 160, 0.45f * H(), 0.9f);
    }
    if (makeup_) DisplayManager::Inst()->setZRSpr(makeup_.get());
    after(0.1f, &TaskStoryScene::logic);
}

void TaskStoryScene::openTouch(float) {
    touchCount = 0;
    touchOn = true;
}

void TaskStoryScene::logic(float) {
    busy = false;
    cancel(&TaskStoryScene::logic);
    if (!fastForwardOn) openTouch();
    const std::string name = currentLine["name"].as_string();
    name_plate->set_visible(!name.empty());
    name_label->set_text(name);
    const int k = shownLength;
    shownLength = k + 1;
    if (k <= contentLength) {
        text_label->set_text(getContentByLength(k + 1));
        if (fastForwardOn) {
            shownLength = contentLength;
            text_label->set_text(saidText);
            after(0.1f, &TaskStoryScene::getIndex);
        }
        after(0.1f, &TaskStoryScene::logic);
        return;
    }
    text_label->set_text(saidText);
    const int next = currentLine["next"].as_int();
    if (next >= -6 && next <= -1) {
        start_button->set_visible(true);
        if (store().current_guide_step() == kGuideStartStep) post(notify::kGuideQuan);
    } else if (!quanShown) {
        quanShown = true;
        ring->set_visible(true);
    }
}

bool TaskStoryScene::on_touch_began(const Touch& touch) {
    SpecialManager::Inst()->showSpotAt(parent(), touch.location, 1);
    if (busy || !touchOn) return true;
    ++touchCount;
    if (touchCount != 1) return true;
    cancel(&TaskStoryScene::getIndex);
    touchOn = false;
    if (shownLength < contentLength) {
        shownLength = contentLength;
        after(0.5f, &TaskStoryScene::openTouch);
    } else {
        after(0.3f, &TaskStoryScene::getIndex);
    }
    return true;
}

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

void TaskStoryScene::getIndex(float) {
    ring->set_visible(false);
    quanShown = false;
    nextIndex = currentLine["next"].as_int();
    if (nextIndex <= -2 && nextIndex >= -6) {
        if (fastForwardOn) {
            fastForwardOn = false;
            touchCount = 0;
        }
        set_game_flag(nextIndex);
        touchOn = false;
        return;
    }
    if (nextIndex == -1) {
        if (fastForwardOn) {
            fastForwardOn = false;
            touchCount = 0;
            return;
        }
        touchOn = false;
        return;
    }
    const int position = nextIndex - firstLineId;
    if (position < 0 || position >= lines_.size()) {
        abandon(fmt::format("line {} leads to {}, outside the task", currentLine["id"].as_string(), nextIndex));
        return;
    }
    nextIndex = position;
    currentLine = lines_[position];
    init(currentLine);
    shownLength = 0;
    dialogueControl();
}

void TaskStoryScene::recordLabel(const std::string& name, const std::string& said) {
    if (!name.empty()) labelPage += name + "\n\t";
    if (!said.empty()) labelPage += said + "\n\n";
    if (++pageLineCount == kLinesAPage) {
        store().editStoryLabelArr().push(Value(labelPage));
        labelPage.clear();
        pageLineCount = 0;
    }
}

void TaskStoryScene::huikanCallBack() {
    AudioManager::Inst()->common_effect();
    store().onEvent("点击事件", "日常对话界面", "点击回顾");
    add(TaskLabelColorLayer::create_with_index(labelPage), kTopDepth, kReviewTag);
}

void TaskStoryScene::LabelColorFhCallBack() {
    remove_child(kReviewTag);
    touchOn = true;
}

void TaskStoryScene::kuaijinCallBack() {
    AudioManager::Inst()->common_effect();
    store().onEvent("点击事件", "日常对话界面", "点击快进");
    if (fastForwardOn) {
        fastForwardOn = false;
        touchOn = true;
        fast_toggle->set_index(0);
        return;
    }
    fastForwardOn = true;
    touchOn = false;
    fast_toggle->set_index(1);
    nextIndex = currentLine["next"].as_int();
    shownLength = contentLength;
    cancel(&TaskStoryScene::logic);
    after(0.1f, &TaskStoryScene::logic);
}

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
    awaiting = cid;
}

void TaskStoryScene::request_gave_up(const Value& cid) {
    // A refusal ends the wait without a reply of its own: the start button comes back then.
    if (awaiting == 0 || leaving || (!cid.is_null() && cid.as_int() != awaiting)) return;
    awaiting = 0;
    if (start_button) start_button->set_enabled(true);
}

void TaskStoryScene::startCallBack() {
    AudioManager::Inst()->common_effect();
    start_button->set_enabled(false);
    nextIndex = currentLine["next"].as_int();
    if (store().getPlayer()->energy < kEnergyGate) {
        start_button->set_enabled(true);
        auto box = OVMessageBox::create_with_message("體力不夠,是否購買體力.", this, OV_AVATAR_TYPE::None,
                                                     OV_BUTTON_TYPE::YesNo, false);
        box->set_position({W() / 2, H() / 2});
        if (Scene* running = stage().running_scene()) running->add(box, 4000);
        return;
    }
    // The flag of an extra task is set here too, so that the screen that ends it reports it.
    set_game_flag(nextIndex);
    switch (nextIndex) {
        case -1:
            if (store().current_guide_step() == kGuideDressStep) {
                PlayerComp& player = *store().getPlayer();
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
    store().setTaskGameIndex4(0);
    stage().replace_scene(HaoyouScene::scene(), company::kFade);
}

void TaskStoryScene::message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) {
    box->animation_out();
    if (type != OV_BUTTON_TYPE::YesNo) return;
    if (tag == OV_BUTTON_TAGS::Confirm) post(notify::kNeedShowBuyEnergy);
    if (tag == OV_BUTTON_TAGS::Cancel) company::toast("據說體力藏在活動裏~!去看看活動吧.");
}

void TaskStoryScene::backCallBack() {
    if (leaving) return;
    leaving = true;
    AudioManager::Inst()->goback_effect();
    store().onEvent("点击事件", "日常对话界面", "点击退出");
    // Leaving the dialogue leaves its task: no later screen may report it.
    clear_game_flags();
    cancel_timers();
    touchOn = false;
    if (face) face->remove_child(kExpression1Tag);
    const auto box_out = [] { return act::sequence({act::move_by(0.1f, {0, 35}), act::move_by(0.3f, {0, -535})}); };
    const auto home = [this](float wait) {
        return act::sequence({act::delay(wait), act::together({act::move_to(0.4f, {0, 0}), act::scale_to(0.4f, 1)}),
                              act::delay(0.2f), act::call(guarded([this] { goTaskScene(); }))});
    };
    if (currentLine["states"].as_int() == 2 && has_second(currentLine)) {
        box_holder->run(box_out());
        if (auto* pose = man2_holder->child<Node>(kPoseTag)) {
            pose->remove_child(kExpression2Tag);
            pose->run(act::sequence({act::delay(0.4f), act::move_to(0.4f, {W() / 2 - 1150, 0.45f * H()})}));
        }
        man_holder->run(home(0.8f));
        return;
    }
    // A line without a second character, or without staging, leaves as a line of the girl alone does: the box goes
    // first and takes the screen with it, while the girl is still on her way back.
    box_holder->run(act::sequence({box_out(), act::delay(0.2f), act::call(guarded([this] { goTaskScene(); }))}));
    man_holder->run(
        act::sequence({act::delay(0.4f), act::together({act::move_to(0.4f, {0, 0}), act::scale_to(0.4f, 1)})}));
}

void TaskStoryScene::goTaskScene() {
    back_key.reset();
    company::open_task_hub(false, 0);
}

void TaskStoryScene::on_back_key() {
    if (store().current_guide_step() != 0) return;
    // The review takes the key a moment after it opens; until then the key leaves nothing.
    if (child<Node>(kReviewTag)) return;
    backCallBack();
}

void TaskStoryScene::on_enter() {
    BaseScene::on_enter();
    hideBaseScene();
    observe(reply_name(400), [this] { _400CallBack(); });
    observe(reply_name(905), [this] { _905CallBack(); });
    observe(reply_name(800), [this] { _800CallBack(); });
    observe(reply_name(704), [this] { _704CallBack(); });
    observe(reply_name(600), [this] { _600CallBack(); });
    observe(notify::kTaskLabelColorFhCallBack, [this] { LabelColorFhCallBack(); });
    observe(notify::kRequestGaveUp, [this](const Value& cid) { request_gave_up(cid); });
    if (makeup_) {
        DisplayManager::Inst()->setZRSpr(makeup_.get());
        DisplayManager::Inst()->blink();
    }
}

void TaskStoryScene::on_exit_transition_start() {
    DisplayManager::Inst()->stopBlink();
}

void TaskStoryScene::on_exit() {
    cancel_timers();
    stop_observing();
    BaseScene::on_exit();
}

}  // namespace vardel
