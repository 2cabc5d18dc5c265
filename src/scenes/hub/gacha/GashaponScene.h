// The gacha screen: the top bar over the machine, and the fragment exchange when it takes the machine's place.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"
#include "scenes/hub/prizes/Prizes.h"
#include "ui/common/BaseScene.h"

namespace vardel {

class GashaponLayer;

class GashaponScene : public BaseScene {
public:
    static Ref<GashaponScene> create() { return make<GashaponScene>(); }
    /// The screen in a scene of its own, as the hub shows it.
    static Ref<Scene> scene() { return Scene::with(create()); }
    /// The screen with the fragment exchange in the machine's place, as the machine's exchange entry leaves it.
    static Ref<Scene> exchange_scene();
    GashaponScene();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

protected:
    void on_back_key() override;

public:
    void creat_Exchange();
    void backCallBack();

private:
    void creat_view();
    bool exchange_first_ = false;
    GashaponLayer* machine_ = nullptr;
};

}  // namespace vardel
