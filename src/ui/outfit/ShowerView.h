// Holds one mannequin at a time and swaps it for a new one that slides in from the left, as a list's selection
// changes.
#pragma once

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Node.h"
#include "ui/outfit/Shower.h"

namespace vardel {

class ShowerView : public Layer {
public:
    static Ref<ShowerView> create();

    /// A new mannequin in this outfit replaces the shown one; it blinks once it has arrived.
    void change_shower(const OutfitDictionary& outfit);
    /// The slide-in is over.
    void change_finish();

    Shower* shower() const { return current; }

    void on_exit() override;

private:
    void free_pictures(float dt);

    Weak<Shower> current;
};

}  // namespace vardel
