// The form in which a new player chooses her nickname, inside the login screens.
#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/TextInput.h"

namespace vardel {

/// How heavy a nickname is: an ASCII character weighs 1 and a Chinese one 2, so that ten letters or five Chinese
/// characters fit. A character that is neither leaves it ill-formed.
struct NicknameWeight {
    int ascii = 0;
    /// Three-byte characters, and all bytes from 0x80 up.
    int wide = 0;
    int high_bytes = 0;
    bool well_formed = true;
    /// Zero when nothing readable is there.
    int units() const { return ascii + high_bytes / 3; }
    int weight() const { return ascii + 2 * wide; }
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
