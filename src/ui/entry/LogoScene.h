// The first screen: the logo for a second, then the login that the channel uses.
#pragma once

#include "core/Prelude.h"
#include "engine/Node.h"

namespace vardel {

class LogoScene : public Layer {
public:
    static Ref<Scene> scene();
    LogoScene();

    void on_enter() override;

private:
    void go_on();
};

}  // namespace vardel
