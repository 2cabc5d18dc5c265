// What the reward screens share: the kinds of reward and their fly-ins, newly won clothes, the clothes icons and
// previews, their buttons and the back key's habit.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/Prelude.h"
#include "data/Outfit.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "engine/Stage.h"
#include "ui/common/BackKey.h"
#include "ui/common/PictureButton.h"

namespace vardel::prizes {

/// The four currencies that a reward may name; anything else is Other.
enum class Kind { Coin, Diam, Energy, Piece, Other };
Kind kind_of(std::string_view type);
/// The fly-in notification of a kind, or null for Other.
const char* fly_notification(Kind kind);
/// Posts the fly-in {"num", "from"}; false, with nothing posted, for a type that has none.
bool fly(std::string_view type, int amount, Vec2 from_world);

/// Appends the id to the list of clothes that the wardrobe marks as new, and writes the settings out.
void remember_new_clothes(int id);

/// Of parts 1 to 9 only: "res/pic/clothesScene/icon/1toufa/icon%d.png" and so on; empty for another part.
std::string clothes_icon(int id);
/// The icon, or "res/pic/unknown.png" when there is none.
std::string clothes_icon_or_unknown(int id);

/// Nothing worn but the listed clothes, the first of each part in catalogue order; accessories by their slot.
/// `phase`, when given, receives the catalogue phase of the last part (in the order 1 to 9) that has an item.
OutfitDictionary preview_of(const std::vector<int>& ids, int* phase = nullptr);

/// Progress over goal for a bar, capped at 1; 0 where the division gives no number.
float fraction(double progress, double goal);
/// The same, not capped: past the goal it goes on past 1.
float share(double progress, double goal);

Font ui_font(float size);
Ref<Label> label(std::string text, float size, Color color = kWhite);
/// A label in a box of that size, its text centred both ways.
Ref<Label> boxed(std::string text, float size, Size box, Color color = kWhite);

/// The reward screens' buttons play no sound of their own (each screen plays the one its action calls for), grow to
/// 1.02 while pressed and turn grey while disabled; a few grow only to the pressed-button scale.
constexpr ButtonLook kButtonLook{.pressed_scale = 1.02f, .grey_when_disabled = true};
constexpr ButtonLook kMirroredButtonLook{.pressed_scale = 1.02f, .mirrored = true, .grey_when_disabled = true};
constexpr ButtonLook kSmallPressButtonLook{.pressed_scale = DisplayManager::btn_scale(), .grey_when_disabled = true};
/// Adds a menu at the parent's origin holding the buttons.
Menu* menu_on(Node& parent, const std::vector<Ref<Node>>& buttons, int z = 0, std::optional<int> tag = {});
/// Greys a button out, or brings it back.
void set_grey(Button& button, bool grey);
constexpr Color kGrey{166, 166, 166};

/// The back key as every screen takes it, with the line that each press logs.
class BackKey {
public:
    explicit BackKey(const char* owner) : owner_(owner) {}
    void arm(Node& node) { key_.arm(node); }
    bool press();
    void reset() { key_.reset(); }

private:
    const char* owner_;
    vardel::BackKey key_;
};

/// The wait overlay around a request: shown, hidden while it still blocks, and taken away.
void show_wait();
void quiet_wait();
void end_wait();
/// A toast on the running scene.
void toast(const std::string& text);
/// Dresses a doll whose body and face the caller has added: the clothes of the outfit at that point and scale.
void draw_outfit(Node& container, const OutfitDictionary& outfit, Vec2 point, float scale);

/// Back to a new hub, with the usual fade or at once.
void back_to_hub(bool fade);

/// The fade between two screens.
constexpr float kFadeSeconds = 0.6f;

/// The seconds after entering the stage before a screen takes the back key.
constexpr float kBackKeyDelay = 0.8f;

}  // namespace vardel::prizes
