// The pop-up in which the player writes a note to another player: a title naming her, the text, a count of the
// units used out of fifty, and the send button.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/common/CursorTextField.h"

namespace vardel {

class NotePanel : public Layer, public CursorTextFieldDelegate {
public:
    static constexpr int kDepth = 10000;
    // Who the note goes to: a friend, a stranger, the writer of a received note, or a player of the rankings.
    static constexpr auto kFriend = "friend";
    static constexpr auto kStranger = "stranger";
    static constexpr auto kReply = "zhitiao";
    static constexpr auto kRanker = "ranker";

    static Ref<NotePanel> create() { return make<NotePanel>(); }
    NotePanel();

    virtual const std::string& getEntranceType() const { return entrance_type_; }
    /// Before the panel is added: it builds its contents as it enters the stage.
    virtual void setEntranceType(std::string type) { entrance_type_ = std::move(type); }

    void btn_send_callback();
    void note_callback_809();
    void closeNotePanel();
    void keyBackStatus();

    int used_units() const { return used_; }
    CursorTextField* field() const { return field_; }

    /// The panel decides what each insertion adds, and the field keeps none of it by itself.
    bool onCursorTextFieldInsertText(CursorTextField* field, std::string_view text, int length) override;
    void onCursorTextFieldDeleteBackward(CursorTextField* field, std::string_view text, int length) override;
    void onCursorTextFieldAttachWithIME(CursorTextField* field) override;
    void onCursorTextFieldDetachWithIME(CursorTextField* field) override;

    bool on_touch_began(const Touch& touch) override;
    void on_back() override;
    void on_enter() override;
    void on_exit() override;

private:
    void build();
    /// The receiver's name and id by the entrance type; an empty id when there is none.
    std::pair<std::string, std::string> receiver() const;
    /// Adds the units written or, negative, taken away, and shows the count.
    void count(int units);

    std::string entrance_type_;
    Sprite* panel_;
    /// Where the panel stands while the keyboard is down.
    Vec2 rest_;
    int selected_ = -1;
    CursorTextField* field_ = nullptr;
    Label* counter_ = nullptr;
    int used_ = 0;
    int back_presses_ = 0;
    bool built_ = false;
};

}  // namespace vardel
