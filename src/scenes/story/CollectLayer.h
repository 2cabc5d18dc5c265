// The character gallery: a portrait over the whole screen and, along the bottom, a strip with a card for each
// character met in the stories, then a card marked "?". Tapping a card shows that character.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/common/BackKey.h"

namespace vardel {

/// The strip of name cards; the selection frame always sits on the card of the selected index.
class CollectTableView : public Layer {
public:
    static constexpr Size kCell{172, 106};
    static Ref<CollectTableView> create() { return make<CollectTableView>(); }
    CollectTableView();

    void touched(int index);
    TableView* table() const { return table_; }
    void on_exit() override;

private:
    void build_cell(Node& cell, int index);
    void keep_within_ends();
    Ref<Sprite> frame_;
    TableView* table_ = nullptr;
    int count_ = 0;
};

class CollectLayer : public Layer {
public:
    /// The card that stands for everyone not met yet.
    static constexpr int kUnknown = 2000;
    static constexpr int kStripTag = 489335;

    static Ref<CollectLayer> create() { return make<CollectLayer>(); }
    CollectLayer();
    /// The name on a character's card; empty for an id that is not in the gallery.
    static std::string name_of(int id);
    /// The ids of the characters met, in the gallery's order, then the unknown one.
    static Value met_characters();

    void backCallBack();
    void show_portrait();

    void on_enter() override;
    void on_exit() override;
    void on_back() override;

private:
    BackKey back_key_;
    Sprite* portrait_ = nullptr;
};

}  // namespace vardel
