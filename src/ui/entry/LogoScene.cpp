/*
 * Shows the logo, then replaces the whole scene with one of two login scenes, chosen by the
 * configured login kind.
 */
#include "ui/entry/LogoScene.h"

#include "core/ConfigManager.h"
#include "core/DisplayManager.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "ui/entry/LoginScene.h"
#include "ui/entry/YiJieLoginScene.h"

namespace vardel {

Ref<Scene> LogoScene::scene() {
    return Scene::with(make<LogoScene>());
}

LogoScene::LogoScene() {
    add_at(Sprite::create("pic/logo.png"), DisplayManager::Inst()->center());
}

void LogoScene::on_enter() {
    // Started on entering rather than in the constructor, so the second counts from when the scene
    // comes up, not from when it was built.
    after(1.0f, &LogoScene::go_on);
}

void LogoScene::go_on() {
    switch (ConfigManager::Inst()->baiOrYijie) {
        case 0:
        case 3:
            return stage().replace_scene(LoginScene::scene());
        case 1:
        case 2:
            return stage().replace_scene(YiJieLoginScene::scene());
        default:
            return;  // An unknown login kind leaves the logo up.
    }
}

}  // namespace vardel
