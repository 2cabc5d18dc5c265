// The friends screen: the player's friends and the player herself ranked by the clothes they collected, the outfit
// of the one selected, and the energy, note and delete buttons that act on her.
#pragma once

#include "core/Prelude.h"
#include "data/ShowComp.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class FriendsListView;
class ShowerView;

class FriendsScene : public BaseScene, public OVMessageBoxDelegate {
public:
    static Ref<Scene> scene();
    static Ref<FriendsScene> create() { return make<FriendsScene>(); }
    FriendsScene();

    void nc_change_shower(const Value& index);
    void nc_goto_strangers_802();
    void nc_send_energy_803();
    void nc_take_energy_807(const Value& info);
    void nc_friend_break_813();
    void on_btn_self_panel();
    void on_btn_take_energy();
    void on_btn_note();
    void on_btn_delete_friend();
    void on_btn_back();
    /// The answer of the delete question.
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;
    /// A row's energy button; the row remembers whom it sends to.
    void send_energy(const std::string& id);

    int obtain_self_ranking() const;
    int selected_index() const { return selected_; }
    Button* take_energy_button() const { return take_energy_; }

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

protected:
    void on_back_key() override { on_btn_back(); }

public:
private:
    void create_show_view();
    void create_UI();
    void create_self_panel();
    void update_self_panel(const ShowComp& own);
    void create_listview();
    void create_empty_prompt();
    void show_outfit(const OutfitDictionary& outfit);
    void show_friend_buttons(bool shown);
    bool is_self(int index) const;

    Profiles sorted_;
    Weak<FriendsListView> list_;
    int selected_ = -1;
    ShowerView* shower_;
    Button* take_energy_;
    Label* energy_label_;
    Button* note_;
    Button* delete_;
    Toggle* self_toggle_;
    Node* self_contents_[2];
    /// Only this screen's own gift is confirmed.
    bool sending_energy_ = false;
    Weak<Node> empty_prompt_;
};

}  // namespace vardel
