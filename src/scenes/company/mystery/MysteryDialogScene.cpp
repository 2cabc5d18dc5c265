/*
 * Adds two ways out to the dialogue that OfficeDialogue runs. Creation fails on an empty script,
 * so later code may read the first line without checking. The start button leads to the wardrobe
 * directly when the clothes data is initialised, or else by way of request 400, whose reply
 * arrives at the same method. The back button plays the leaving step first and swaps in the hub
 * when that calls back.
 */
#include "scenes/company/mystery/MysteryDialogScene.h"

#include <fmt/core.h>

#include "core/AudioManager.h"
#include "data/ClothesComp.h"
#include "data/DataManager.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "net/NetManager.h"
#include "scenes/company/CompanyUi.h"
#include "scenes/hub/town/MainScene.h"
#include "scenes/wardrobe/ClothesScene.h"

namespace vardel {
namespace {

using company::H;
using company::W;

constexpr int kMysteryMode = 3;

DataManager& store() {
    return *DataManager::Inst();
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
    // The category's own background is only probed: one that is not there has its fallback, and is no missing picture.
    add_at(Sprite::create(pictures().loads(background) ? background : "pic/taskScene/task_bg.png"), {W() / 2, H() / 2},
           0);
    currentLine = lines_[0];
    store().setStoryLabelArr(Value::array());
    // This is the inherited init, which takes a single line; the using declaration in the class
    // keeps it visible beside the overload with two arguments.
    init(currentLine);

    build_frame([this] { backCallBack(); }, [this] { startCallBack(); });
    creat_Man(0, 0, 1);
    initClothes();
    remove_expressions();
    init_Man();
    return true;
}

// A "next" that names no line ends the dialogue as the last line does.
void MysteryDialogScene::line_missing(int next) {
    log_warning("a mystery line names the line {} after it, which is not there", next);
    end_reached(next);
    // One past the full length, so that no part of the line counts as still to be typed when the
    // start button appears.
    shownLength = contentLength + 1;
    start_button->set_visible(true);
}

void MysteryDialogScene::startCallBack() {
    AudioManager::Inst()->common_effect();
    // Disabled at once, so that a second tap cannot send the request again while the first is
    // under way.
    start_button->set_enabled(false);
    if (store().getClothes()->initialised) {
        nc_clothes_info_400();
        return;
    }
    company::show_wait();
    NetManager::Inst()->owned_clothes_400();
}

// Ends the wait overlay on both routes, although only the request route has put it up. The tip is
// read from the first line, however far the dialogue has got.
void MysteryDialogScene::nc_clothes_info_400() {
    company::end_wait();
    const std::string tip = company::table_text(lines_[0], "tishi");
    if (auto wardrobe = ClothesScene::create_with_mystery(kMysteryMode, category_, tip)) {
        stage().replace_scene(Scene::with(wardrobe), company::kFade);
    }
}

// Whatever the line, the way back reaches the hub, and only once.
void MysteryDialogScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    store().onEvent("点击事件", "日常对话界面", "点击退出");
    // A second press during the leaving step still sounds and is logged, but does not start
    // another scene change.
    if (leaving) return;
    leaving = true;
    play_leaving([this] { gotoMainScene(); }, false);
}

void MysteryDialogScene::gotoMainScene() {
    if (auto hub = MainScene::create()) stage().replace_scene(Scene::with(hub));
}

void MysteryDialogScene::on_enter() {
    OfficeDialogue::on_enter();
    observe(reply_name(400), [this] { nc_clothes_info_400(); });
    back_key.arm(*this);
}

void MysteryDialogScene::on_back() {
    back_key.press("MysteryDialogScene");
    backCount = back_key.counted();
}

}  // namespace vardel
