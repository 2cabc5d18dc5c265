// The strangers screen: the players whom the server recommends, the selected one's outfit on a large figure, and the
// buttons that befriend her, write her a note, search a player by nickname or ask for new recommendations.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"

namespace vardel {

class StrangerTableView;

class StrangerScene : public Layer {
public:
    static constexpr int kListTag = 489335;
    static constexpr int kMaskTag = 10000;
    static constexpr int kRefreshSeconds = 10;
    static constexpr auto kFromHub = "main_friend";
    static constexpr auto kFromFriends = "my_friend";

    static Ref<StrangerScene> create() { return make<StrangerScene>(); }
    /// Without an enter type; nothing calls it.
    static Ref<Scene> scene();
    StrangerScene();

    void setEnterType(std::string type) { enter_type_ = std::move(type); }
    const std::string& getEnterType() const { return enter_type_; }

    void btn_refresh_callback();
    void btn_find_callback();
    void btn_note_callback();
    void btn_back_callback();
    void refresh_callback_802();
    void result_tip();
    void exitMan();
    void removeMan();
    void enterMan();
    void removeMask();
    void update_refresh_state();
    void start_count_down(int seconds);
    void schedule_count_down(float dt);

    float remaining_seconds() const { return remaining_; }

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    void on_back() override;

private:
    void initStranger();
    void choose_outfit();
    void createView();
    void creat_Man();
    void initClothes();

    int back_presses_ = 0;
    Weak<StrangerTableView> list_;
    Node* figure_;
    Weak<Sprite> makeup_;
    OutfitDictionary outfit_;
    AtlasLabel* countdown_;
    Button* refresh_;
    float remaining_ = 0;
    std::string enter_type_;
};

/// The list of the strangers screen; a touch on another row selects it.
class StrangerTableView : public Layer {
public:
    static constexpr Size kRow{304, 110};
    static constexpr int kPictureTag = 65536;
    static constexpr int kNameTag = 66816, kMarkTag = 65809, kCountTag = 66304, kBefriendTag = 66560;

    static Ref<StrangerTableView> create() { return make<StrangerTableView>(); }
    StrangerTableView();

    void tableCellTouched(int index);
    void toBeFriend(int index);
    void bigSprite(int index, Node& row);
    void smallSprite(int index, Node& row);
    int selected() const { return selected_; }

private:
    void build_row(Node& cell, int index);
    void add_befriend(int index, Node& picture, bool shown);

    TableView* table_;
    std::vector<std::string> ids_;
    int selected_ = 0;
};

}  // namespace vardel
