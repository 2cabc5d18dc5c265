// The activities menu that the balloon opens: a short list of promotions. A row opens nothing itself; it posts the
// notification that the hub, or the scene base for the shop, acts on, and the menu stays open under what opens.
#pragma once

#include "core/Prelude.h"
#include "engine/Sprite.h"
#include "engine/TableView.h"
#include "ui/common/PopupLayer.h"

namespace vardel {

class OperationPanel : public PopupLayer {
public:
    static constexpr int kCellPictureTag = 123;

    static Ref<OperationPanel> create();
    /// Creates one and adds it to the running scene.
    static void show();
    OperationPanel();

    void on_back() override;
    void close() override;

    void on_purchase();
    void on_purchase_achievement();
    void on_energy_largess();
    void on_signin7();
    void on_gashapon();

    TableView* table() const { return table_; }

private:
    void row_touched(int index);
    void hold_within_limits();

    Weak<Layer> content_layer_;
    Weak<Sprite> background_;
    Weak<TableView> table_;
};

}  // namespace vardel
