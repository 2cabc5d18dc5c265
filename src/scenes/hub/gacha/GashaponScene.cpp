#include "scenes/hub/gacha/GashaponScene.h"

#include <utility>

#include "core/AudioManager.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/DataManager.h"
#include "engine/Sprite.h"
#include "scenes/hub/gacha/ExchangeLayer.h"
#include "scenes/hub/gacha/GashaponLayer.h"

namespace vardel {

GashaponScene::GashaponScene() {
    add_at(Sprite::create("res/pic/gashapon/gashapon_bg2.png"), DisplayManager::Inst()->center(), 0);
    creat_view();
}

Ref<Scene> GashaponScene::exchange_scene() {
    auto screen = create();
    screen->exchange_first_ = true;
    return Scene::with(screen);
}

void GashaponScene::creat_view() {
    machine_ = add(GashaponLayer::create());
}

void GashaponScene::on_enter() {
    BaseScene::on_enter();
    openChat(true);
    AudioManager::Inst()->play_company_bgm();
    observe(notify::kGashaponBack, &GashaponScene::backCallBack);
    observe(notify::kCreatExchange, &GashaponScene::creat_Exchange);
    if (std::exchange(exchange_first_, false) && machine_) machine_->suipianCallBack();
}

void GashaponScene::on_exit() {
    stop_observing();
    BaseScene::on_exit();
}

void GashaponScene::on_back() {
    // The one handler of the key for the machine and the exchange alike, so that a press goes back to the hub once.
    const bool acts = back_key.press("GashaponLayer");
    if (acts) on_back_key();
}

void GashaponScene::on_back_key() {
    // It waits while a tutorial step runs.
    if (DataManager::Inst()->current_guide_step() == 0) backCallBack();
}

void GashaponScene::creat_Exchange() {
    add(ExchangeLayer::create());
}

void GashaponScene::backCallBack() {
    AudioManager::Inst()->goback_effect();
    back_key.reset();
    prizes::back_to_hub(false);
}

}  // namespace vardel
