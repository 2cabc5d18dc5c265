#include "scenes/company/mystery/MysteryDialogScene.h"

#include <cstdlib>

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/company/DialogueStaging.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/story/LabelColorLayer.h"
#include "scenes/wardrobe/ClothesScene.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {
namespace {

using company::H;
using company::ui_font;
using company::W;

constexpr auto kStory = "res/pic/qingjingScene/storyscene/";
constexpr auto kExpressions = "res/pic/taskScene/biaoqing/";
constexpr auto kIndicatorAnimation = "quanStr";
constexpr auto kTypewriter = "typewriter";
constexpr int kHeroineDepth = 20, kOtherDepth = 19, kSpeakingDepth = 30, kBoxDepth = 50, kTopDepth = 100;
constexpr int kLinesAPage = 5;
constexpr int kGuideStartStep = 4;
constexpr float kTick = 0.1f;
constexpr int kMysteryMode = 3;

std::string story_picture(const char* name) {
    return std::string(kStory) + name;
}

DataManager& store() {
    return *DataManager::Inst();
}

Vec2 body_point() {
    return {W() / 2 + 95, 0.3f * H()};
}

void click(const char* screen, const char* action) {
    store().onEvent("点击事件", screen, action);
}

}  // namespace

Ref<Scene> MysteryDialogScene::scene(const std::string& category, const Value& lines) {
    auto layer = create(category, lines);
    if (!layer) return {};
    return Scene::with(layer);
}

Ref<MysteryDialogScene> MysteryDialogScene::create(const std::string& category, const Value& lines) {
    auto scene = make<MysteryDialogScene>();
    if (!scene->init(category, lines)) return {};
    return scene;
}

bool MysteryDialogScene::init(const std::string& category, const Value& lines) {
    if (!lines.is_array() || lines.size() == 0) return false;
    category_ = category;
    lines_ = lines;
    const std::string background = fmt::format("pic/mystery/my_bg_{}.png", category);
    add_at(Sprite::create(pictures().picture(background) ? background : "pic/taskScene/task_bg.png"),
           {W() / 2, H() / 2}, 0);
    currentLine = lines_[0];
    store().setStoryLabelArr(Value::array());
    init(currentLine);
    set_touch_enabled(true);
    set_swallows_touches(true);

    heroine_node = add(Sprite::create(), kHeroineDepth);
    other_node = add(Sprite::create(), kOtherDepth);
    box_node = add(Node::create(), kBoxDepth);

    Animation indicator_frames{.delay = 0.3f};
    for (int frame : {2, 1}) {
        Frame picture = pictures().picture(fmt::format("{}qj_act{}.png", kStory, frame));
        picture.rect = {{0, 0}, {107, 107}};
        indicator_frames.frames.push_back(std::move(picture));
    }
    pictures().store_animation(kIndicatorAnimation, indicator_frames);

    auto dialogue_box = Sprite::create("res/pic/taskScene/task_di.png");
    box = box_node->add_anchored(dialogue_box, {0.5f, 0}, {W() / 2, -420}, 5);
    const float w = box->width(), h = box->height();

    auto back = company::tinted_button("res/pic/common/btn_goback2.png", [this] { backCallBack(); });
    back->set_position({0.08f * W(), 0.04f * H()});
    back_item = back.get();
    add(Menu::at_origin({back}), kTopDepth);

    auto ring = Sprite::create(story_picture("qj_act1.png"));
    ring->run(act::forever(act::animate(pictures().animation(kIndicatorAnimation))));
    ring->set_visible(false);
    indicator = box->add_at(ring, {0.96f * w, -12}, 100);

    auto start = company::scaled_button("res/pic/common/btn_start.png", [this] { startCallBack(); });
    start->set_position({0.83f * W(), 0.04f * H()});
    start->set_visible(false);
    start_item = start.get();
    add(Menu::at_origin({start}), kTopDepth);

    auto plate = Sprite::create(story_picture("qj_namekuang.png"));
    plate->set_visible(false);
    name_plate = box->add_at(plate, {0.2f * w, h - 10});
    text_label = box->add_anchored(
        Label::create("", ui_font(25), company::kDarkText, {0.8f * w, 0.6f * h}, HAlign::Left, VAlign::Top), {0, 0},
        {0.11f * w, 25}, 8);
    auto name = Label::create("", ui_font(27), kWhite);
    name->set_outline(kWhite, 0.4f);
    name_label = name_plate->add_at(name, name_plate->middle(), 8);

    addButton();
    creat_Man(0, 0, 1);
    initClothes();
    init_Man();
    return true;
}

void MysteryDialogScene::init(const Value& line) {
    lineText = line["said"].as_string();
    charCount = company::character_count(lineText);
}

std::string MysteryDialogScene::getContentByLength(int n) const {
    return n < charCount ? company::first_characters(lineText, n) : lineText;
}

int MysteryDialogScene::states() const {
    return currentLine["states"].as_int();
}

bool MysteryDialogScene::has_pose() const {
    return currentLine["zishi_1"].as_string().size() > 1;
}

void MysteryDialogScene::addButton() {
    const float w = box->width(), h = box->height();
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
    box->add(Menu::at_origin({review, toggle}), 30);
}

void MysteryDialogScene::creat_Man(float x, float y, float s) {
    face = company::stage_heroine(*heroine_node, body_point(), {x, y}, s, currentLine["Expression_1"].as_int());
    if (face && currentLine["Expression_1"].as_int() != 0) heroine_node->set_z(kSpeakingDepth);
}

void MysteryDialogScene::initClothes() {
    const Vec2 at = body_point();
    // Unlike the task dialogue, the figure here registers nothing for the blink: her eyes stay open.
    OutfitRenderer::draw_outfit(store().getClothes()->MyClothesTemp(), {heroine_node.get(), at.x, at.y, 1.5f});
}

void MysteryDialogScene::creat_Man2(float x, float y, float s) {
    if (!has_pose()) return;
    const std::string pose_name = currentLine["zishi_1"].as_string();
    auto pose = Sprite::create(fmt::format("res/pic/qingjingScene/zishi/{}.png", pose_name));
    pose->set_scale(s);
    auto* shown = other_node->add_at(pose, {x, y}, {}, kPoseTag);
    const int expression = currentLine["Expression_2"].as_int();
    if (expression == 0) return;
    const Vec2 place = company::expression_place(std::atoi(pose_name.c_str()), shown->size());
    shown->add_at(Sprite::create(fmt::format("{}{}.png", kExpressions, expression)), place, {}, kExpression2Tag);
    other_node->set_z(kSpeakingDepth);
}

void MysteryDialogScene::remove_expressions() {
    if (face) face->remove_child(kExpression1Tag);
    if (auto* pose = other_node->child<Node>(kPoseTag)) pose->remove_child(kExpression2Tag);
}

void MysteryDialogScene::init_Man() {
    remove_expressions();
    const auto rise = [] { return act::sequence({act::move_by(0.3f, {0, 535}), act::move_by(0.1f, {0, -35})}); };
    if (states() == 1) {
        heroine_node->run(act::together({act::move_to(0.4f, {0, -0.2f * H()}), act::scale_to(0.4f, 1.2f)}));
        box_node->set_visible(true);
        box_node->run(rise());
        after(0.8f, &MysteryDialogScene::dialogueControl);
    } else if (states() == 2) {
        heroine_node->run(act::together({act::move_by(0.4f, {250, -100}), act::scale_to(0.4f, 1)}));
        if (has_pose()) {
            auto pose =
                Sprite::create(fmt::format("res/pic/qingjingScene/zishi/{}.png", currentLine["zishi_1"].as_string()));
            other_node->add_at(pose, {W() / 2 - 1150, H() / 2}, {}, kPoseTag)
                ->run(act::sequence({act::delay(0.5f), act::together({act::move_to(0.4f, {W() / 2 - 160, 0.45f * H()}),
                                                                      act::scale_to(0.4f, 0.9f)})}));
        }
        box_node->set_visible(true);
        box_node->run(act::sequence({act::delay(0.8f), rise()}));
        after(1.3f, &MysteryDialogScene::dialogueControl);
    }
}

void MysteryDialogScene::removeMan() {
    heroine_node->remove_children();
    other_node->remove_children();
}

void MysteryDialogScene::emptyLabel() {
    name_label->set_text("");
    text_label->set_text(getContentByLength(shownChars));
}

void MysteryDialogScene::dialogueControl(float) {
    remove_expressions();
    heroine_node->set_z(kHeroineDepth);
    other_node->set_z(kOtherDepth);
    pictures().purge_unused();
    touchOn = false;
    tapCount = 0;
    const int staging = states();
    if (staging != 1 && staging != 2) return;
    removeMan();
    recordLabel(currentLine["name"].as_string(), currentLine["said"].as_string());
    cancel(kTypewriter);
    settingUp = true;
    emptyLabel();
    if (staging == 1) {
        creat_Man(0, -0.2f * H(), 1.2f);
        initClothes();
    } else {
        creat_Man(250, -100, 1);
        initClothes();
        creat_Man2(W() / 2 - 160, 0.45f * H(), 0.9f);
    }
    after(kTick, kTypewriter, [this] { logic(); });
}

void MysteryDialogScene::openTouch(float) {
    tapCount = 0;
    touchOn = true;
}

void MysteryDialogScene::logic(float) {
    settingUp = false;
    cancel(kTypewriter);
    if (!fastForward) openTouch();
    const std::string name = currentLine["name"].as_string();
    name_plate->set_visible(!name.empty());
    name_label->set_text(name);
    const int a = shownChars;
    shownChars = a + 1;
    if (a > charCount) {
        text_label->set_text(lineText);
        if (is_last(currentLine["next"].as_int())) {
            start_item->set_visible(true);
            if (store().current_guide_step() == kGuideStartStep) post(notify::kGuideQuan);
        } else if (!indicatorShown) {
            indicatorShown = true;
            indicator->set_visible(true);
        }
        return;
    }
    text_label->set_text(getContentByLength(a + 1));
    if (fastForward) {
        shownChars = charCount;
        text_label->set_text(lineText);
        after(kTick, &MysteryDialogScene::getIndex);
    }
    after(kTick, kTypewriter, [this] { logic(); });
}

bool MysteryDialogScene::on_touch_began(const Touch& touch) {
    SpecialManager::Inst()->showSpotAt(Node::scene(), touch.location, 1);
    if (settingUp || !touchOn) return true;
    if (++tapCount != 1) return true;
    cancel(&MysteryDialogScene::getIndex);
    touchOn = false;
    if (shownChars < charCount) {
        shownChars = charCount;
        after(0.5f, &MysteryDialogScene::openTouch);
    } else {
        after(0.3f, &MysteryDialogScene::getIndex);
    }
    return true;
}

void MysteryDialogScene::getIndex(float) {
    indicatorShown = false;
    indicator->set_visible(false);
    const int next = currentLine["next"].as_int();
    // A "next" that names no line ends the dialogue as the last line does.
    if (is_last(next) || next < 0 || next >= lines_.size()) {
        if (!is_last(next)) log_warning("a mystery line names the line {} after it, which is not there", next);
        if (fastForward) {
            fastForward = false;
            tapCount = 0;
        } else {
            touchOn = false;
        }
        if (!is_last(next)) {
            shownChars = charCount + 1;
            start_item->set_visible(true);
        }
        return;
    }
    currentLine = lines_[next];
    init(currentLine);
    shownChars = 0;
    dialogueControl();
}

void MysteryDialogScene::recordLabel(const std::string& name, const std::string& text) {
    if (!name.empty()) pageText += name + "\n\t";
    if (!text.empty()) pageText += text + "\n\n";
    if (++pageLines == kLinesAPage) {
        Value history = store().getStoryLabelArr();
        history.push(Value(pageText));
        store().setStoryLabelArr(history);
        pageText.clear();
        pageLines = 0;
    }
}

void MysteryDialogScene::kuaijinCallBack() {
    AudioManager::Inst()->common_effect();
    click("日常对话界面", "点击快进");
    if (fastForward) {
        fastForward = false;
        touchOn = true;
        fast_toggle->set_index(0);
        return;
    }
    fastForward = true;
    touchOn = false;
    fast_toggle->set_index(1);
    shownChars = charCount;
    cancel(kTypewriter);
    after(kTick, kTypewriter, [this] { logic(); });
}

void MysteryDialogScene::huikanCallBack() {
    AudioManager::Inst()->common_effect();
    click("神秘事件 对话界面", "点击回顾");
    add(TaskLabelColorLayer::create_with_index(pageText), kTopDepth, kReviewTag);
}

void MysteryDialogScene::LabelColorFhCallBack() {
    remove_child(kReviewTag);
    touchOn = true;
}

void MysteryDialogScene::startCallBack() {
    AudioManager::Inst()->common_effect();
    start_item->set_enabled(false);
    if (store().getClothes()->initialised) {
        nc_clothes_info_400();
        return;
    }
    company::show_wait();
    NetManager::Inst()->owned_clothes_400();
}

void MysteryDialogScene::nc_clothes_info_400() {
    company::end_wait();
    const std::string tip = lines_[0]["tishi"].as_string();
    if (auto wardrobe = ClothesScene::create_with_mystery(kMysteryMode, category_, tip)) {
        stage().replace_scene(Scene::with(wardrobe), company::kFade);
    }
}

// Whatever the line, the way back reaches the hub, and only once.
void MysteryDialogScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    click("日常对话界面", "点击退出");
    if (leaving) return;
    leaving = true;
    if (face) face->remove_child(kExpression1Tag);
    const auto sink = [] { return act::sequence({act::move_by(0.1f, {0, 35}), act::move_by(0.3f, {0, -535})}); };
    if (states() == 1) {
        heroine_node->run(
            act::sequence({act::delay(0.4f), act::together({act::move_to(0.4f, {0, 0}), act::scale_to(0.4f, 1)})}));
        box_node->run(act::sequence({sink(), act::delay(0.2f), act::call([this] { gotoMainScene(); })}));
        return;
    }
    box_node->run(sink());
    if (states() == 2 && has_pose()) {
        if (auto* pose = other_node->child<Node>(kPoseTag)) {
            pose->remove_child(kExpression2Tag);
            pose->run(act::sequence({act::delay(0.4f), act::move_to(0.4f, {W() / 2 - 1150, 0.45f * H()})}));
        }
        heroine_node->run(
            act::sequence({act::delay(0.8f), act::together({act::move_to(0.4f, {0, 0}), act::scale_to(0.4f, 1)}),
                           act::delay(0.2f), act::call([this] { gotoMainScene(); })}));
        return;
    }
    after(0.6f, "leave", [this] { gotoMainScene(); });
}

void MysteryDialogScene::gotoMainScene() {
    if (auto hub = MainScene::create()) stage().replace_scene(Scene::with(hub));
}

void MysteryDialogScene::on_enter() {
    BaseScene::on_enter();
    hideBaseScene();
    observe(notify::kTaskLabelColorFhCallBack, [this] { LabelColorFhCallBack(); });
    observe(reply_name(400), [this] { nc_clothes_info_400(); });
    back_key.arm(*this);
}

// The scene base's step for this moment is left out on purpose.
void MysteryDialogScene::on_exit_transition_start() {
    DisplayManager::Inst()->stopBlink();
}

void MysteryDialogScene::on_exit() {
    cancel_timers();
    BaseScene::on_exit();
}

void MysteryDialogScene::on_back_key() {
    backCount = back_key.presses();
    log_info("===== MysteryDialogScene  children_num: {}", backCount);
}

}  // namespace vardel
