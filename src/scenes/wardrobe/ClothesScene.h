// The wardrobe: the girl in the middle, the item panel at the right and the task box at the top left. The player
// tries clothes on, buys what she lacks by saving, and hands the outfit in when a challenge opened the wardrobe.
#pragma once

#include <array>
#include <string>

#include "core/Prelude.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "scenes/wardrobe/WardrobeRules.h"
#include "ui/common/BaseScene.h"
#include "ui/common/OVMessageBox.h"

namespace vardel {

class ClothesTableView;

/// What the next save reply shows.
enum class PurchaseMode { None = 0, Buy = 1, Save = 2 };

class ClothesScene : public BaseScene, public OVMessageBoxDelegate {
public:
    /// Modes 1, 2, 5 and 6; a task gives its 1-based number and the company phase, the others 0, 0.
    static Ref<ClothesScene> create_with_type(int mode, int taskNumber, int taskPhase);
    /// Mode 3, with the mystery category and the hint of its first dialogue record.
    static Ref<ClothesScene> create_with_mystery(int mode, const std::string& category, const std::string& hint);
    static Ref<ClothesScene> create_with_tryst(const std::string& hint);
    static Ref<ClothesScene> create();
    ClothesScene();
    ~ClothesScene() override;

    bool init();
    void init_with_type(int mode, int taskNumber, int taskPhase);
    void init_with_mystery(int mode, const std::string& category, const std::string& hint);
    void init_with_tryst(const std::string& hint);

    void on_enter() override;
    void on_exit_transition_start() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;
    void on_touch_moved(const Touch& touch) override;
    void on_touch_ended(const Touch& touch) override;
    void on_touch_cancelled(const Touch& touch) override;
    void on_back() override;
    void message_box_did_selected_button(OVMessageBox* box, OV_BUTTON_TYPE type, OV_BUTTON_TAGS tag) override;

    // The frame.
    void creat_Man();
    void randomHint(float);
    void updataSaveItemStatus();
    void backCallBack();
    void keyBackStatus(float);
    void _905CallBack();
    void openTouch(float) {}
    void _321CallBack();
    void iOS_share_finish();

    // The item panel and the task box.
    void crate_Tishi();
    void creat_View();
    void creat_ViewMethods(int part);
    void renwukuangMethods(int part);
    void renwukuangCallBack();
    void buttonCallBack(int tab);
    void guideButtonCallBack();
    void openButtonMenu();
    void buttonStatus();
    void creat_money();

    // The figure.
    void initClothes();
    void ChangeClothes(int id);
    void ChangClothesIndex(int id);
    void ChangeShipin(int id, int slot);
    void reductionShipin(int slot);
    void reductionShangyi();
    static int updataClothes(int part);
    void showAnimationWithType(int type);
    Ref<Sprite> creat_Gray(int part, int id, const std::string& path);
    bool isThereAClothes() const;
    Rect isManRect() const;
    bool isManContainTouchPoint(const Touch& touch) const;
    void tuoguangConfirmCallBack();
    void tuoguangCancelCallBack();

    // Buying.
    // Sums, not answers. The diamond and fragment sums also raise the clothes-buying extra task's count by each item
    // they find, on every call: the price display takes them after each try-on.
    int haveEnoughCoin() const;
    int haveEnoughGold();
    int haveEnoughDebris();
    void buyClothesMethods();
    void buyCallBack();
    void create_buySuccess();
    void removeAllSpr();
    void removeAnimation();

    // Saving and submitting.
    void saveCallBack();
    void startCallBack();
    void saveClothesMethods();
    void startMethods();
    void Http_Finished_401();
    void go_fitting_room();
    int getTaskId(int index) const;
    void Http_Finished_603(const Value& result);
    void _605CallBack();
    void after_commit_mystery_613(const Value& result);
    void after_start_tryst_task_623();

    // For tests and the tutorial's rectangles.
    wardrobe::Mode current_mode() const { return static_cast<wardrobe::Mode>(mode); }
    int selected_tab() const { return currentTab; }
    bool is_face_zoomed() const { return faceZoomed; }
    bool is_filter_on() const { return tagFilterOn; }
    bool is_dress_worn() const { return dressWorn; }
    Node* figure() const { return figureNode; }
    ClothesTableView* list() const { return itemList; }
    Button* save_button() const { return saveItem; }
    Button* start_button() const { return startItem; }

private:
    enum class SendBackFlow { Save, Start };

    static constexpr int kPanelTag = 8738, kTabMenuTag = 13107, kListTag = 489335;
    static constexpr int kStripBoxTag = 34952;
    static constexpr int kBannerTag = 9000, kBannerTextTag = 9001, kBannerLightTag = 9002, kBannerExtraTag = 9003;

    void draw_layers(int part, const Value& item, const int (&tags)[4], int layers, bool grey_rule);
    void draw_placeholder(int part, int image, int tag, int depth);
    void remove_tags(std::initializer_list<int> tags);
    void restart_blink(int image);
    void update_locked_notice();
    /// The duel outfit becomes the working one.
    void load_duel_outfit();
    bool is_locked(int part, int id) const;
    bool is_locked_item(int part, const Value& item) const;
    void select_tab(int tab);
    void zoom_for_tab();
    void list_part(int part, bool filtered);
    /// Takes off what cannot be bought; true when anything went.
    bool send_back(SendBackFlow flow);
    /// Sends the save request when she can pay; otherwise says what is short.
    void pay_and_save(SendBackFlow flow);
    /// Once: a later request to leave finds the scene already going.
    void go_to_hub();
    void show_wait();
    void end_wait();
    void toast(const std::string& text);
    void ask(const std::string& text, OV_BUTTON_TYPE type);

    ClothesTableView* itemList = nullptr;
    std::string mysteryCategory;
    std::string hintText;
    bool keepWorkingOutfit = false;
    bool startRequested = false;
    bool successBannerShown = false;
    bool faceZoomed = false;
    bool tagFilterOn = false;
    bool dressWorn = false;
    bool touchOnFigure = false;
    int removedAccessoryId = 0;
    int currentTab = 3;
    int currentPart = 0;
    int mode = 0;
    int taskNumber = 0;
    int taskPhase = 0;
    PurchaseMode purchaseMode = PurchaseMode::None;
    std::array<int, 3> taskTags{};
    Weak<Sprite> filterMark;
    Weak<Sprite> filteredMark;
    Weak<Sprite> stripConfirmBox;
    Node* figureNode = nullptr;
    Weak<Sprite> faceSprite;
    Sprite* background = nullptr;
    Weak<Sprite> itemPanel;
    Weak<Sprite> successBanner;
    /// The sprite last drawn for each layer of parts 1 to 9; removal goes by tag.
    std::array<std::array<Weak<Sprite>, 4>, 10> partLayers;
    Weak<Sprite> makeupSprite;
    std::array<Weak<Sprite>, 10> partMarks;
    Sprite* lockedItemNotice = nullptr;
    Layer* effectLayer = nullptr;
    Weak<Menu> partMenu;
    Weak<Button> startItem;
    Weak<Button> saveItem;
    int backKeyCount = 0;
    bool leaving = false;
    std::string purchaseLog;
};

}  // namespace vardel
