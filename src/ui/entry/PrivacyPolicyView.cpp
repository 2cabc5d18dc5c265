/*
 * Shows the policy text in a scrolling frame with a cancel and a confirm button. The constructor
 * only prepares a transparent, touchable layer; the contents are built on first entry. Both
 * buttons close the view, but only confirm posts a notification, which the registration form takes
 * as leave to send its request.
 */
#include "ui/entry/PrivacyPolicyView.h"

#include "core/DisplayManager.h"
#include "core/Notifications.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ScrollView.h"
#include "ui/common/PictureButton.h"
#include "ui/entry/EntryKit.h"

namespace vardel {
namespace {

constexpr float kTextHeight = 1192.32f;
// Taller than the text by 20 (1212.32 - 1192.32), which leaves a margin inside the scrolled area.
// Change the two heights together.
constexpr float kContentHeight = 1212.32f;
constexpr float kRaise = 50;
constexpr float kButtonSpacing = 160;
constexpr float kMenuHeight = 0.81f;

}  // namespace

PrivacyPolicyView::PrivacyPolicyView() : ColorLayer(Color{0, 0, 0, 0}) {
    set_touch_enabled(true);
    // Moves the whole layer, so everything placed below in display coordinates appears 50 away
    // from where its own numbers put it.
    set_position({0, kRaise});
}

void PrivacyPolicyView::on_enter() {
    // Entering again finds the frame already built; without this test a second frame, text and
    // menu would be stacked on the first.
    if (policy_frame) return;
    const auto* display = DisplayManager::Inst();
    const Vec2 centre = display->center();
    policy_frame = add_at(Sprite::create("pic/loginScene/pp_kuang.png"), centre);
    policy_frame->set_scale(1, 1.3f);
    // The frame is stretched in height only, and the same 1.3 is applied here because the sizes
    // below follow the stretched picture. A picture 400 high gives fh = 520 and a view 0.8 * 520 =
    // 416 high.
    const float fw = policy_frame->width(), fh = policy_frame->height() * 1.3f;
    const Size view{0.94f * fw, 0.8f * fh};

    auto text = Label::create(policy_text(), Font{DisplayManager::fangzhengFont(), 24}, DisplayManager::defalutColor(),
                              Size(view.width, kTextHeight), HAlign::Left, VAlign::Top);
    text->set_anchor(anchor::kBottomLeft);
    auto scroll = ScrollView::create(view, Direction::Vertical, text);
    scroll->set_content_size({view.width, kContentHeight});
    // Comes after the content size is set, because the scrolling limits depend on it.
    scroll->set_offset(scroll->min_offset());
    // Half the width centres the view sideways, while 0.56 of the height rather than half shifts
    // it off centre, away from the title. A view 416 high starts about 233 from the centre and
    // ends about 183 past it on the title's side.
    add_at(scroll, centre - Vec2(0.5f * view.width, 0.56f * view.height));
    add_at(Sprite::create("pic/loginScene/titile.png"), centre + Vec2(0, 0.47f * fh));

    auto menu = Menu::create({PictureButton::create(
                                  "pic/common/btn_cancel.png", [this] { cancelCallback(); }, TapSound::GoBack),
                              PictureButton::create(
                                  "pic/common/btn_confirm.png", [this] { agreeCallback(); }, TapSound::Confirm)});
    menu->align_in_row(kButtonSpacing);
    menu->set_position({display->W() / 2, kMenuHeight * display->H()});
    add(menu);
}

// Nothing is posted, so the registration form stays as it was, with its boxes still filled.
void PrivacyPolicyView::cancelCallback() {
    remove();
}

void PrivacyPolicyView::agreeCallback() {
    remove();
    // Carries no data: the registration form reads the account and password from its own boxes
    // when this arrives.
    post(notify::kAgreePP);
}

// The adjacent literals join into one static string, so the caller frees nothing and lines break
// only at the written newlines or where the label wraps. The label has a fixed height, so a longer
// text needs kTextHeight and kContentHeight raised too.
const char* PrivacyPolicyView::policy_text() {
    return "隱私政策\n"
           "歡迎你來到我們的遊戲。我們深知個人信息對你的重要性，並會盡全力保護你的個人信息安全可靠。"
           "我們致力於維持你對我們的信任，恪守權責一致、目的明確、選擇同意、最少夠用、確保安全、主體參與、"
           "公開透明等原則，採取相應的安全保護措施來保護你的個人信息。\n"
           "請在使用我們的產品或服務前，仔細閱讀並瞭解本隱私政策。你點擊同意並開始使用，即表示你已閱讀、"
           "理解並接受本政策的全部內容。如對本政策有任何疑問，可通過遊戲內的客服與我們聯繫。\n"
           "1. 適用範圍\n"
           "a) 在你註冊遊戲帳號時，你根據要求提供的帳號名稱與密碼；\n"
           "b) 在你使用遊戲服務時，我們自動接收並記錄的裝置信息，包括裝置型號、系統版本與裝置識別碼；\n"
           "c) 你在遊戲中的暱稱、角色進度、衣櫥內容、好友關係與聊天記錄等遊戲數據。\n"
           "2. 信息使用\n"
           "a) 我們使用收集的信息來提供、維護及改進遊戲服務，例如保存你的遊戲進度與搭配；\n"
           "b) 我們會在帳號登錄時核對你的身份，以防止他人冒用你的帳號；\n"
           "c) 我們會以不能識別個人身份的方式統計遊戲的使用情況，以便調整活動與玩法；\n"
           "d) 未經你的同意，我們不會將你的信息用於本政策所述以外的用途。\n"
           "3. 信息披露\n"
           "a) 我們不會向任何無關第三方出售、出租或提供你的個人信息；\n"
           "b) 根據法律法規的規定，或應有權機關的要求，我們可能會依法披露必要的信息；\n"
           "c) 為維護遊戲的公平及其他玩家的合法權益，在處理外掛、詐騙等違規行為時，我們可能會使用或披露相關信息。\n"
           "4. 信息存儲和交換\n"
           "a) 我們收集的信息存儲於我們的伺服器上，並僅在為你提供服務所需的期間內保留；\n"
           "b) 你的登錄密碼只存放在裝置受保護的憑證區中，不以明文寫入任何檔案；\n"
           "c) 當你註銷帳號後，我們會在合理期限內刪除或匿名化處理你的個人信息。\n"
           "5. Cookie的使用\n"
           "a) 為使你獲得更輕鬆的訪問體驗，我們可能會在你的裝置上存放小型數據檔案，以記住你的設置與登錄狀態；\n"
           "b) 你可以在裝置的設置中清除這些數據，但清除後部分功能可能需要重新設置。\n"
           "6. 信息安全\n"
           "a) 我們採用符合業界標準的安全防護措施，防止信息遭到未經授權的訪問、使用或洩露；\n"
           "b) 互聯網並非絕對安全的環境，請妥善保管你的帳號與密碼，切勿將其告知他人；\n"
           "c) 如發生個人信息安全事件，我們將及時告知你事件的情況及我們已採取的處置措施；\n"
           "d) 我們可能會適時修訂本政策，修訂後的政策將在遊戲內公佈，並自公佈之日起生效。";
}

}  // namespace vardel
