// A mannequin: another player's outfit (or a reward suit) on a figure of its own, over a house shadow, with eyes that
// blink on their own, apart from the player's figure.
#pragma once

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Sprite.h"
#include "ui/outfit/OutfitRenderer.h"

namespace vardel {

class Shower : public Sprite {
public:
    /// With its shadow, body and face, and no outfit yet.
    static Ref<Shower> create();
    Shower();

    /// Draws the outfit; each mannequin is dressed once.
    void ondress(const OutfitDictionary& outfit);
    /// Blinks now and again after a random pause, for as long as the mannequin is on the stage.
    void blink();

    const Animation& getBlinkAnim() const { return blink_animation; }
    void setBlinkAnim(Animation animation) { blink_animation = std::move(animation); }

    int makeup_number() const { return makeup_id; }
    Sprite* makeup() const { return makeup_sprite; }
    Sprite* face() const { return face_sprite; }
    const OutfitDrawing& outfit_sprites() const { return drawing; }

    void on_exit() override;

private:
    Animation blink_animation;
    Weak<Sprite> face_sprite;
    int makeup_id = 90000;
    int built_makeup_id = 0;
    float blink_seconds = 0;
    OutfitDrawing drawing;
    Weak<Sprite> makeup_sprite;
};

}  // namespace vardel
