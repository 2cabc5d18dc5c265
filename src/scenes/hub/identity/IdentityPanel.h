// The identity form: a name, a sex, an age and a mobile number, given once for a reward in diamonds. Every field
// is checked before anything is sent.
#pragma once

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TextInput.h"
#include "scenes/hub/prizes/Prizes.h"

namespace vardel {

class IdentityPanel : public Layer {
public:
    static Ref<IdentityPanel> create() { return make<IdentityPanel>(); }
    IdentityPanel();

    void show_from(Vec2 point);
    /// At once and without a sound.
    void remove();

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_back() override;

private:
    enum Sex { kNone = 0, kMale = 1, kFemale = 2 };
    void create_panel();
    void do_enter();
    void do_exit();
    void onCheckSex(Toggle& toggle);
    bool checkName();
    bool checkAge();
    bool checkSex();
    bool checkPhone();
    bool checkFilled();
    void onCommit();
    void nc_commit_identity_327(const Value& reward);
    void keyBackStatus() { set_back_armed(true); }

    prizes::BackKey back_{"IdentityPanel"};
    Sprite* frame_ = nullptr;
    Vec2 from_;
    Toggle* female_ = nullptr;
    Toggle* male_ = nullptr;
    int sex_ = kNone;
    EditBox* name_ = nullptr;
    EditBox* age_ = nullptr;
    EditBox* phone_ = nullptr;
};

}  // namespace vardel
