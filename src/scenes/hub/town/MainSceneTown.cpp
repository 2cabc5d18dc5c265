// The town's layers, buildings, decorations and side menu.
#include <fmt/core.h>

#include "core/AppUtil.h"
#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "data/Components.h"
#include "data/DataManager.h"
#include "scenes/hub/town/MainScene.h"
#include "ui/common/PictureButton.h"

namespace vardel {
namespace {

constexpr auto kDir = "res/pic/mainScene/";
constexpr float kPressedScale = 1.02f;
constexpr Color kLocked{166, 166, 166};
/// The side menu's offset while it is slid up out of its window.
constexpr float kMenuHiddenY = 765;
constexpr float kMenuSlideSeconds = 0.3f;

// Serves the pictures under res/pic/mainScene/; those whose path starts with pic/ are written out
// in full where they are used.
std::string pic(const char* name) {
    return std::string(kDir) + name;
}

// dy shifts the layer up or down from the middle of the screen.
struct LayerPicture {
    const char* picture;
    float dy;
};

// Indexed by the value of TownLayer, so the order must match that enum and there must be an entry
// for each value below Count.
constexpr LayerPicture kLayers[] = {
    {"far.png", 0},      {"river.png", 0},    {"river.png", 0}, {"four_bg.png", -1},
    {"three_bg.png", 0}, {"home_bg.png", -2}, {"road.png", 0},  {"near.png", 0},
};

// The fraction is measured on the far layer's size. A negative x is a mark, not a place:
// creat_decorations() then starts the bird beyond the right edge. The flying speed is kept apart,
// in kBirdSpeeds, under the same index.
struct BirdFlight {
    Vec2 fraction;
    float scale;
    float frame_seconds;
};

/// The sixth bird starts beyond the far layer's right edge.
constexpr BirdFlight kBirds[] = {
    {{0.9, 0.77}, 0.3f, 0.22f}, {{0.4, 0.71}, 0.2f, 0.18f}, {{0.75, 0.75}, 0.4f, 0.19f}, {{0.85, 0.8}, 0.3f, 0.21f},
    {{0.45, 0.77}, 0.4f, 0.1f}, {{-1, 0.73}, 0.2f, 0.1f},   {{0.3, 0.76}, 0.3f, 0.1f},
};

}  // namespace

// The layers must come first, since the buildings and decorations hang on them and are placed by
// their sizes.
void MainScene::creat_view() {
    creat_layers();
    creat_buildings();
    creat_decorations();
    creat_side_menu();
}

void MainScene::creat_layers() {
    const auto* display = DisplayManager::Inst();
    for (int i = 0; i < static_cast<int>(TownLayer::Count); ++i) {
        auto layer = Sprite::create(pic(kLayers[i].picture));
        Vec2 at{display->halfW(), display->halfH() + kLayers[i].dy};
        if (static_cast<TownLayer>(i) == TownLayer::River2) {
            // One width less 5 to the right of River1: a picture 1000 wide starts 995 further on,
            // the overlap that update() restores. River1 must already be placed, so it has to come
            // before River2 in the enum.
            at.x = town_layer(TownLayer::River1)->x() + layer->width() - 5;
        }
        layers_[i] = add_at(layer, at, 0);
    }
}

// Puts the plate on both looks, as the name would otherwise vanish while the button is pressed.
// The one on the normal look is returned and carries the picture's path, from which play() makes
// its copy; with pulses set it also joins the draw in delayPlay(). The normal look must be a
// Sprite, and the pressed look must exist.
Sprite* MainScene::add_plate(Button* item, const std::string& picture, Vec2 fraction, bool pulses) {
    Sprite* normal = dynamic_cast<Sprite*>(item->normal_look());
    Node* pressed = item->pressed_look();
    Sprite* plate = nullptr;
    for (Node* look : {static_cast<Node*>(normal), pressed}) {
        Sprite* placed = look->add_at(Sprite::create(picture), look->at(fraction.x, fraction.y));
        if (look == normal) plate = placed;
    }
    plate->user_value = picture;
    if (pulses) plates.push_back(plate);
    return plate;
}

// Wraps the button in a menu of its own and files that menu under the building's index, where
// check_begin_position() looks for touched buildings. The menu stays at the layer's origin, so the
// position is in the layer's coordinates.
Button* MainScene::add_building(Building which, TownLayer layer, const std::string& normal, const std::string& selected,
                                Vec2 position, void (MainScene::*handler)()) {
    auto pressed = Sprite::create(selected);
    pressed->set_scale(kPressedScale);
    auto item = Button::with_looks(Sprite::create(normal), pressed, {}, [this, handler] { (this->*handler)(); });
    auto menu = Menu::at_origin({item});
    item->set_position(position);
    buildings_[static_cast<int>(which)] = town_layer(layer)->add(menu);
    return item;
}

// Besides placing the houses, this fills what others rely on: buildings_ for touches, plates for
// the pulsing, shop_plate_size_ for the flower, and envelope_ and cafe_item_ for the badges.
void MainScene::creat_buildings() {
    Node* four = town_layer(TownLayer::Four);
    Node* three = town_layer(TownLayer::Three);
    Node* home = town_layer(TownLayer::Home);
    Node* road = town_layer(TownLayer::Road);

    // The ranking tower, with its spinning lights on the plate's corner.
    Button* tower = add_building(Building::Ranking, TownLayer::Four, pic("paihang.png"), pic("paihang.png"),
                                 four->at(0.6f, 0.78f), &MainScene::paihangCallBack);
    Sprite* tower_plate = add_plate(tower, pic("paihang_bar.png"), {0.505f, 0.55f}, true);
    // Just inside the plate's upper right corner: a plate of 100 by 40 puts the light 43 right of
    // its middle and 15 above.
    const Vec2 light_at = tower_plate->position() + Vec2(tower_plate->width() / 2 - 7, tower_plate->height() / 2 - 5);
    auto light = Sprite::create("pic/mainScene/main_pk_light.png");
    // One round lasts as long as the 2 second turn; the scaling is done after 1 second and rests
    // for the other.
    light->run(act::forever(act::together(
        {act::sequence({act::scale_to(0.5f, 1.1f), act::scale_to(0.5f, 0.9f)}), act::rotate_by(2, 360)})));
    // Light, hole and text hang on the button, not on a look, so one copy of each serves both
    // states.
    tower->add_at(light, light_at);
    auto hole = Sprite::create("pic/mainScene/main_pk_hole.png");
    hole->run(act::forever(act::rotate_by(4, -360)));
    tower->add_at(hole, light_at);
    tower->add_at(Sprite::create("pic/mainScene/main_pk_text.png"), light_at);

    // The company stands by the town's left edge, where the tutorial points.
    auto company_picture = Sprite::create(pic("company.png"));
    // The x depends on the picture's own width and not on the layer's: at 300 wide the middle is
    // at 156, which leaves 6 to the left edge. The extra sprite was made for this measurement.
    Button* company =
        add_building(Building::Company, TownLayer::Three, pic("company.png"), pic("company.png"),
                     {0.52f * company_picture->width(), 0.65f * three->height()}, &MainScene::richangCallBack);
    add_plate(company, pic("company_bar.png"), {0.61f, 0.2f}, true);

    // The balloon floats, and its label carries the plate.
    Button* balloon = add_building(Building::Balloon, TownLayer::Three, pic("qiqiu.png"), pic("qiqiu.png"),
                                   three->at(0.38f, 0.82f), &MainScene::huodongCallBack);
    // Does by hand what add_plate() does, because the plate sits on the label and not on the look
    // itself. Again the normal look's copy alone is remembered and pulses.
    for (Node* look : {balloon->normal_look(), balloon->pressed_look()}) {
        Sprite* label = look->add_at(Sprite::create("pic/mainScene/huodong.png"), look->middle());
        auto plate = Sprite::create(pic("huodong_bar.png"));
        Sprite* placed = label->add_at(plate, label->at(0.45f, 0.33f));
        if (look == balloon->normal_look()) {
            balloon_label_ = label;
            placed->user_value = pic("huodong_bar.png");
            plates.push_back(placed);
        }
    }
    // The whole menu floats, so the label and plate move along. The moves add up to zero (8 - 8 -
    // 1.6 + 1.6), without which the balloon would drift away over the rounds.
    building(Building::Balloon)
        ->run(act::forever(
            act::sequence({act::move_by(2.5f, {0, 8}), act::delay(0.2f), act::move_by(2.5f, {0, -8}),
                           act::move_by(0.5f, {0, -1.6f}), act::delay(0.2f), act::move_by(0.5f, {0, 1.6f})})));

    // The café, its standing sign below it; its badge tells of messages and notes.
    Button* cafe = add_building(Building::Cafe, TownLayer::Three, pic("cafeiting.png"), pic("cafeiting.png"),
                                three->at(0.7f, 0.6f), &MainScene::haoyouCallBack);
    // The sign is anchored by its foot, 70 below the look's lower edge, and is needed on both
    // looks so that it stays during a press.
    for (Node* look : {cafe->normal_look(), cafe->pressed_look()}) {
        Sprite* sign = look->add_anchored(Sprite::create("pic/mainScene/coffee.png"), anchor::kBottom,
                                          {0.5f * look->width(), -70});
        if (look == cafe->normal_look()) coffee_sign_ = sign;
    }
    add_plate(cafe, pic("coffee_bar.png"), {0.625f, 0.595f}, true);
    // The button is kept, not a look, so the badge stays visible while the café is pressed.
    cafe_item_ = cafe;

    Button* house = add_building(Building::Home, TownLayer::Home, pic("home_nor.png"), pic("home_sel.png"),
                                 home->at(0.265f, 0.344f), &MainScene::homeCallBack);
    add_plate(house, pic("home_bar.png"), {0.54f, 0.405f}, true);

    // The mailbox has no plate; its envelope floats above it and carries the mail badge.
    Button* mailbox = add_building(Building::Mailbox, TownLayer::Home, pic("mail_nor.png"), pic("mail_sel.png"),
                                   home->at(0.38f, 0.47f), &MainScene::youjianCallBack);
    Sprite* envelope = mailbox->add_at(Sprite::create(pic("xinfeng.png")), mailbox->at(0.6f, 0.88f));
    // Up and down by 8 cancel out, and the scale returns to 1, so every round ends where it began.
    envelope->run(act::forever(
        act::sequence({act::together({act::move_by(2.5f, {0, 8}), act::scale_to(2.5f, 1.05f)}), act::delay(0.3f),
                       act::together({act::move_by(2.5f, {0, -8}), act::scale_to(2.5f, 1)}), act::delay(0.3f)})));
    envelope_ = envelope;

    // The shop's picture holds the shop itself, placed by its corner.
    auto shop_look = Sprite::create(pic("shop.png"));
    // The front is a child of the look, and it is the front that carries the plate; play() will
    // therefore add its pulsing copy there.
    Sprite* shop_front = shop_look->add_anchored(Sprite::create(pic("shop_nor.png")), anchor::kBottomLeft, {0, 0});
    auto shop_pressed = Sprite::create(pic("shop_sel.png"));
    shop_pressed->set_scale(kPressedScale);
    const Size selected = shop_pressed->size();
    auto shop = Button::with_looks(shop_look, shop_pressed, {}, [this] { huanzhuangCallBack(); });
    shop->set_anchor(anchor::kBottomLeft);
    // With the corner as anchor, half the selected picture's size is taken off to bring its middle
    // to the wanted point: 0.68 of a layer 2000 wide is 1360, and a picture 300 wide gives x =
    // 1210.
    shop->set_position(
        {0.68f * home->width() - 0.5f * selected.width, 0.345f * home->height() - 0.5f * selected.height});
    // Filed by hand, since add_building() offers neither the nested look nor the corner anchor.
    // Without this entry a drag starting on the shop would scroll at once.
    buildings_[static_cast<int>(Building::Shop)] = home->add(Menu::at_origin({shop}));
    auto shop_plate = Sprite::create(pic("shop_bar.png"));
    shop_plate->user_value = pic("shop_bar.png");
    // Kept for play(), which centres its flower by it.
    shop_plate_size_ = shop_plate->size();
    plates.push_back(shop_front->add_at(shop_plate, shop_front->at(0.29f, 0.33f)));
    shop_pressed->add_at(Sprite::create(pic("shop_bar.png")), shop_pressed->at(0.29f, 0.33f));

    // A plot for a building still to come: it takes no taps.
    auto blank_look = Sprite::create(pic("blank_nor.png"));
    auto blank = Button::with_looks(blank_look, Sprite::create(pic("blank_sel.png")), {}, [this] { blankCallback(); });
    blank->set_position({home->width() - 0.37f * blank_look->width(), 0.3f * home->height()});
    blank->set_enabled(false);
    // This menu is not put in buildings_, so a finger that comes down here scrolls the town
    // without the threshold.
    home->add(Menu::at_origin({blank}));

    // The two story cars are placed by their menus.
    Button* story = add_building(Building::StoryCar, TownLayer::Road, pic("car_juqing_1_nor.png"),
                                 pic("car_juqing_1_sel.png"), {}, &MainScene::juqingCallBack);
    // The button sits at its menu's origin, so moving the menu moves the car.
    building(Building::StoryCar)->set_position(road->at(0.65f, 0.13f));
    add_plate(story, pic("juqing_bar.png"), {0.76f, 0.27f}, true);

    Button* vip = add_building(Building::VipStoryCar, TownLayer::Road, pic("car_juqing_2_nor.png"),
                               pic("car_juqing_2_sel.png"), {}, &MainScene::juqing_vipCallBack);
    building(Building::VipStoryCar)->set_position(road->at(0.35f, 0.15f));
    // Phase 1 is locked, phase 2 and above open. While locked, the plate is left out of the
    // pulsing.
    const bool locked = DataManager::Inst()->getPlayer()->phase < 2;
    Sprite* vip_plate = add_plate(vip, pic("unknow_bar.png"), {0.75f, 0.23f}, !locked);
    if (locked) {
        for (Node* look : {vip->normal_look(), vip->pressed_look()}) {
            // Relies on the plate being the look's last child, so nothing may be added to the
            // looks between add_plate() and here. Both looks are greyed, so the lock does not
            // vanish during a press.
            Sprite* plate = dynamic_cast<Sprite*>(look->children().back().get());
            plate->set_color(kLocked);
            plate->add_at(Sprite::create(pic("lock.png")), plate->middle());
        }
        // A locked plate keeps no picture path, in line with its absence from plates.
        vip_plate->user_value = Value();
    }
}

// Fills clouds_, birds_ and cars_, which update() moves from then on by the same indexes.
void MainScene::creat_decorations() {
    Node* far = town_layer(TownLayer::Far);
    Node* three = town_layer(TownLayer::Three);
    Node* home = town_layer(TownLayer::Home);

    tree_ = three->add_at(Sprite::create(pic("tree.png")), three->at(0.8f, 0.66f));
    three->add_at(Sprite::create(pic("coffee_grass.png")), three->at(0.6f, 0.49f));
    three->add_at(Sprite::create(pic("san.png")), three->at(0.56f, 0.5f));
    three->add_at(Sprite::create(pic("ludeng.png")), three->at(0.08f, 0.512f));
    // In front of the houses.
    home->add_at(Sprite::create(pic("grass.png")), home->at(0.23f, 0.23f));
    home->add_at(Sprite::create(pic("zhalan.png")), home->at(0.242f, 0.19f));
    // The second car starts 100 past the right edge, the very place to which update() returns the
    // first two.
    const Vec2 car_places[] = {
        three->at(0.35f, 0.455f), {three->width() + 100, 0.455f * three->height()}, three->at(0.2f, 0.443f)};
    for (int i = 0; i < 3; ++i) {
        auto car = Sprite::create(pic(fmt::format("car_{}.png", i + 1).c_str()));
        car->set_scale(0.5f);
        // The third car is mirrored because update() drives it to the right, against the other
        // two.
        car->set_flipped_x(i == 2);
        cars_[i] = three->add_at(car, car_places[i], 2);
    }

    auto first = Sprite::create(pic("cloud.png"));
    // The cloud's upper edge stands 50 above the layer's top. The second follows one width to the
    // right, the spacing update() keeps when a cloud wraps.
    clouds_[0] = far->add_at(first, {far->width() / 2, far->height() - first->height() / 2 + 50});
    auto second = Sprite::create(pic("cloud.png"));
    clouds_[1] = far->add_at(second, {first->x() + second->width(), first->y()});

    for (int i = 0; i < 7; ++i) {
        const BirdFlight& flight = kBirds[i];
        auto bird = Sprite::create(pic("bird_1.png"));
        bird->set_scale(flight.scale);
        bird->run(act::forever(act::animate(AppUtil::bird_flap(flight.frame_seconds))));
        // A bird marked with a negative x starts where update() sends birds that have left, so it
        // simply flies in from the right.
        const Vec2 at = flight.fraction.x < 0 ? Vec2(far->width() + 100, flight.fraction.y * far->height())
                                              : far->at(flight.fraction.x, flight.fraction.y);
        birds_[i] = far->add_at(bird, at);
    }
}

// side_menu_ must be set before the first call. Without scaled, the pressed look is the same size
// as the normal one, as for the bell.
Button* MainScene::add_side_button(const std::string& picture, Button::Callback on_tap, bool scaled) {
    auto normal = Sprite::create(picture);
    auto pressed = Sprite::create(picture);
    if (scaled) pressed->set_scale(kPressedScale);
    return side_menu_->add(Button::with_looks(normal, pressed, {}, std::move(on_tap)));
}

// One glow takes 2 seconds: 0.8 in, 0.2 held, 0.8 out, 0.2 dark.
Action MainScene::getIntervalAction() {
    return act::forever(act::sequence({act::fade_in(0.8f), act::delay(0.2f), act::fade_out(0.8f), act::delay(0.2f)}));
}

void MainScene::creat_side_menu() {
    const auto* display = DisplayManager::Inst();
    auto menu = Menu::at_origin();
    // The member is set early because add_side_button() adds through it; the local reference keeps
    // the menu alive until the clip takes it over.
    side_menu_ = menu.get();
    // The handlers that get their sender keep the button weakly, as the button keeps the handler.
    const auto with_sender = [this](void (MainScene::*handler)(Button*)) {
        auto slot = std::make_shared<Weak<Button>>();
        // The handler is made before its button exists, so both share the slot: it is empty here
        // and is filled once add_side_button() returns.
        return std::make_pair(slot, [this, handler, slot] { (this->*handler)(*slot); });
    };
    auto [signin_slot, signin_tap] = with_sender(&MainScene::qiandaoCallBack);
    // The same button goes into the slot for the handler and into the member for its badge.
    signin_button_ = *signin_slot = add_side_button(pic("main_qiandao.png"), signin_tap);
    add_side_button(pic("main_huanzhuang.png"), [this] { huanzhuangCallBack(); });
    add_side_button(pic("btn_purchaseachievement.png"), [this] { purchaseAchievementCallBack(); });
    auto [welfare_slot, welfare_tap] = with_sender(&MainScene::welfareCallBack);
    welfare_button_ = *welfare_slot = add_side_button(pic("main_huodong.png"), welfare_tap);
    auto [energy_slot, energy_tap] = with_sender(&MainScene::energyLargessCallBack);
    energy_button_ = *energy_slot = add_side_button(pic("btn_energylargess.png"), energy_tap);
    gashapon_button_ = add_side_button(pic("btn_gashapon.png"), [this] { gashaponCallBack(); });
    add_side_button(pic("main_mystery.png"), [this] { onEventCallback(); });
    add_side_button(pic("main_month.png"), [this] { monthCallBack(); });
    Button* bell = add_side_button(
        pic("lingdang.png"), [this] { lingdang_callback(); }, false);
    auto shine = Sprite::create(pic("lingdang_effect.png"));
    shine->run(getIntervalAction());
    bell->add_at(shine, bell->middle());
    // Must come after the last button is added, as it spaces what the column holds by then.
    menu->align_in_column(5);

    const Button* welfare = welfare_button_;
    // Room for nine buttons and the eight gaps of 5 between them: at a button height of 60 that is
    // 40 + 540 = 580. Adding or removing a button means changing both numbers.
    const Size window{welfare->width(), 40 + 9 * welfare->height()};
    // The window is centred on the clip's own origin, so a menu at 0, 0 fills it and one at
    // kMenuHiddenY is cut away.
    auto clip = ClipRect::create({Vec2(-window.width / 2, -window.height / 2), window});
    clip->add(menu);
    // A menu built anew takes up the state in menu_shown without sliding.
    menu->set_position({0, menu_shown ? 0 : kMenuHiddenY});
    side_clip_ = add_at(clip, {display->W() - energy_button_->width() / 2, display->halfH() + 40});
}

// menu_shown changes when the slide starts, not when it ends. The guide is told on opening alone,
// and only at step 6.
void MainScene::lingdang_callback() {
    if (!tapped("点击铃铛")) return;
    Menu* menu = side_menu_;
    if (menu_shown) {
        menu->run(act::move_to(kMenuSlideSeconds, {0, kMenuHiddenY}));
        menu_shown = false;
        return;
    }
    if (DataManager::Inst()->current_guide_step() == 6) post(notify::kCloseSwallowEnabled);
    menu->run(act::move_to(kMenuSlideSeconds, {0, 0}));
    menu_shown = true;
}

}  // namespace vardel
