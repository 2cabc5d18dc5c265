// The privacy policy, which the player scrolls and accepts before her account is registered.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class PrivacyPolicyView : public ColorLayer {
public:
    static Ref<PrivacyPolicyView> create() { return make<PrivacyPolicyView>(); }
    PrivacyPolicyView();
    /// The text itself.
    static const char* policy_text();

    void cancelCallback();
    void agreeCallback();

    void on_enter() override;

private:
    Sprite* policy_frame = nullptr;
};

}  // namespace vardel
