// A floor of the company building: its picture, the staff walking to and fro, the coins they drop, and on the
// reception the coffers with the button that takes their income.
#pragma once

#include <vector>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

enum class FloorCellType { Reception = 1, Office = 2, Manager = 3, Bar = 4 };

class FloorCell : public Node {
public:
    static constexpr Size kSize{558, 197};

    static Ref<FloorCell> create(FloorCellType type, int phase, int index);
    FloorCell(FloorCellType type, int phase, int index);

    void on_enter() override;
    void on_exit() override;

    void update_coffers();
    void show_coin();
    void show_coin_at(Vec2 point);
    /// Picks one coin up; false when the floor shows none.
    bool collected_coin();
    void show_coin_collected();
    void on_take_rewards();

    FloorCellType type() const { return type_; }
    int coin_count() const { return static_cast<int>(coins.size()); }
    /// The staff pictures of an office floor, by its row and the company's phase.
    static std::vector<int> office_staff(int index, int phase);

private:
    /// Adds the figures to the floor in random order and sets them walking.
    void start(std::vector<Ref<Sprite>> figures);
    void show_stars(Vec2 point);
    void _show_coin_collected();
    static void start_coin_idle(Sprite& coin);

    FloorCellType type_;
    Weak<Sprite> floor_sprite;
    Weak<Node> coffers_node;
    std::vector<Weak<Sprite>> roles;
    std::vector<Weak<Sprite>> coins;
};

}  // namespace vardel
