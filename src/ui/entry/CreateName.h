// The form in which a new player chooses her nickname, inside the login screens.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/TextInput.h"

namespace vardel {

/// How heavy a nickname is: every byte below 0x80 counts as a character and every three bytes from 0x80 up as one,
/// as a Chinese character is in UTF-8. A character weighs 1 and a Chinese one 2, so that twelve letters or six Chinese
/// characters fit.
struct NicknameWeight {
    int ascii = 0;
    int high_bytes = 0;
    /// Zero when nothing readable is there.
    int units() const { return ascii + high_bytes / 3; }
    /// The high bytes come in whole characters of three.
    bool well_formed() const { return high_bytes % 3 == 0; }
    int weight() const { return ascii + 2 * (high_bytes / 3); }
};
NicknameWeight weigh_nickname(std::string_view text);
/// The heaviest nickname that may be sent: six Chinese characters, as the toast says, or the box's twelve others.
constexpr int kNicknameWeightLimit = 12;
/// Empty when the nickname may be sent; otherwise what to tell the player.
std::string nickname_complaint(std::string_view text);

class CreateName : public Scene {
public:
    static Ref<CreateName> create() { return make<CreateName>(); }
    CreateName();

    /// 1 when the text may be sent; 0 after a toast has said why not.
    int check_nickname(const std::string& text);
    void on_btn_confirem();
    void create_baes_view();
    void create_content_view() {}
    void randName(Node*) {}
    /// Runs the form as a scene of its own.
    void show();

    EditBox* getNicknameBox() const { return nickname_box; }

    void on_enter() override;
    void on_exit() override;

private:
    EditBox* nickname_box = nullptr;
};

}  // namespace vardel
