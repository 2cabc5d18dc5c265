// The measures, font and colours that screens lay themselves out with, and the blink of the girl's eyes.
#pragma once

#include <string>

#include "core/Prelude.h"
#include "engine/Sprite.h"

namespace vardel {

class DisplayManager : public Owner {
public:
    static DisplayManager* Inst();
    DisplayManager();

    float W() const { return size_.width; }
    float H() const { return size_.height; }
    float ScreenWidth() const { return W(); }
    float ScreenHeight() const { return H(); }
    float halfW() const { return W() / 2; }
    float halfH() const { return H() / 2; }
    Vec2 center() const { return {halfW(), halfH()}; }
    /// The margin on either side of a column 640 wide.
    float OriginWidth() const { return (W() - 640) / 2; }

    static constexpr const char* fangzhengFont() { return "FZY4K--GBK1-0.ttf"; }
    static constexpr Color defalutColor() { return {113, 89, 102}; }
    static constexpr Color dullBlueColor() { return {102, 102, 154}; }
    /// The scale of a pressed button's picture.
    static constexpr float btn_scale() { return 1.01f; }

    // A chapter's dialogue file and its title, empty for an unknown chapter; "2" is the paid story.
    static std::string GetOffTheNumber(int chapter);
    static std::string GetOffTheName(int chapter);
    static std::string GetOffTheNumber2(int chapter);
    static std::string GetOffTheName2(int chapter);

    // "ZR" is the make-up: the one worn, the one that the animation was built for, and the sprite that shows it.
    int getCurZRId() const { return current_makeup_; }
    void setCurZRId(int id) { current_makeup_ = id; }
    int getSavedZRId() const { return saved_makeup_; }
    void setSavedZRId(int id) { saved_makeup_ = id; }
    Sprite* getZRSpr() const { return makeup_sprite_; }
    void setZRSpr(Sprite* sprite) { makeup_sprite_ = sprite; }
    const Animation& getBlinkAnim() const { return blink_; }
    void setBlinkAnim(Animation animation) { blink_ = std::move(animation); }

    /// One blink of the eyes of make-up `makeup`, with 1 to 3 frames shut, drawn at random; empty when a picture is
    /// missing. Mannequins that blink on their own build theirs so too.
    static Animation blink_animation(int makeup);
    /// Blinks now, and again and again at random pauses.
    void blink();
    /// Also forgets the sprite.
    void stopBlink();

private:
    Size size_;
    int current_makeup_ = 90000;
    int saved_makeup_ = 0;
    Weak<Sprite> makeup_sprite_;
    Animation blink_;
};

}  // namespace vardel
