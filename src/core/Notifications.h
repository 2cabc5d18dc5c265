// The name of every notification of the game.
#pragma once

#include <string>

namespace vardel {

/// Posted once the reply to command `cid` has been applied to the store.
inline std::string reply_name(int cid) {
    return "HTTP_FINISHED_" + std::to_string(cid);
}

namespace notify {

/// The player is on her way back to a login scene; the payload is true when the chat is to close too.
constexpr auto kSessionEnded = "SESSION_ENDED";
/// A request failed or got no usable reply, and its wait has been ended. The object is the request's command
/// number when it is known, else nothing.
constexpr auto kRequestGaveUp = "REQUEST_GAVE_UP";
/// Posted after kRequestGaveUp when it was the server that refused the request; the object is the reply's command
/// number.
constexpr auto kRequestRefused = "REQUEST_REFUSED";

// The application.
constexpr auto kAppEnterBackgroundEvent = "APP_ENTER_BACKGROUND_EVENT";
constexpr auto kAppEnterForegroundEvent = "APP_ENTER_FOREGROUND_EVENT";

// Posted while a reply is applied, before its own notification.
constexpr auto kUpdateNewsStatus = "UPDATE_NEWS_STATUS";
constexpr auto kUpdateMailPurchase = "UPDATE_MAIL_PURCHASE";
constexpr auto kIosMonthlyCard2 = "IOS_MONTHLY_CARD2";
constexpr auto kPushAndroid = "Push_Android";
constexpr auto kPushAndroid2 = "Push_Android2";

// Chat and sharing.
constexpr auto kOpenChat = "OPEN_CHAT";
constexpr auto kNewChat = "NEW_CHAT";
constexpr auto kChatReply = "CHAT_REPLY";
constexpr auto kOnChatBarClicked = "ON_CHAT_BAR_CLICKED";
constexpr auto kOnChatPanelClose = "ON_CHAT_PANEL_CLOSE";
constexpr auto kCloseChatpanel = "CLOSE_CHATPANEL";
constexpr auto kOnEmoticon = "ON_EMOTICON";
constexpr auto kIosShareFinish = "IOS_SHARE_FINISH";

// The top bar.
constexpr auto kUpdataMoney = "UpdataMoney";
constexpr auto kUpdatePhaseProgress = "UpdatePhaseProgress";
constexpr auto kNeedShowPurchasepanel = "NEED_SHOW_PURCHASEPANEL";
constexpr auto kNeedShowCoinExchange = "NEED_SHOW_COIN_EXCHANGE";
constexpr auto kNeedShowBuyEnergy = "NEED_SHOW_BUY_ENERGY";
constexpr auto kOnResetNickname = "ON_RESET_NICKNAME";

// Rewards that fly to their counter. "gold" is diamonds.
constexpr auto kNeedCoinFly = "NEED_COIN_FLY";
constexpr auto kNeedGoldFly = "NEED_GOLD_FLY";
constexpr auto kNeedEnergyFly = "NEED_ENERGY_FLY";
constexpr auto kNeedPieceFly = "NEED_PIECE_FLY";
constexpr auto kCoinFlyCompleted = "COIN_FLY_COMPLETED";
constexpr auto kGoldFlyCompleted = "GOLD_FLY_COMPLETED";
constexpr auto kEnergyFlyCompleted = "ENERGY_FLY_COMPLETED";
constexpr auto kPieceFlyCompleted = "PIECE_FLY_COMPLETED";
constexpr auto kRewardpanelRemoved = "REWARDPANEL_REMOVED";

// Logging in.
constexpr auto kShiftToLoginview = "shift_to_loginview";
constexpr auto kShiftToRegisterview = "shift_to_registerview";
constexpr auto kStartLogin = "start_login";
constexpr auto kStartRegist = "start_regist";
constexpr auto kAgreePP = "Agree_PP";

// The tutorial.
constexpr auto kCloseSwallowEnabled = "CloseSwallowEnabled";
constexpr auto kGuideBackCallBack = "GuideBackCallBack";
constexpr auto kGuideButtonCallBack = "GuideButtonCallBack";
constexpr auto kGuideBuyCallBack = "GuideBuyCallBack";
constexpr auto kGuideIsTxtBar = "GuideIsTxt_Bar";
constexpr auto kGuideQuan = "GuideQuan";
constexpr auto kGuideRemoveAnimation = "GuideRemoveAnimation";
constexpr auto kGuideRenwukuangCallBack = "GuideRenwukuangCallBack";
constexpr auto kGuideRichangMethods = "GuideRichangMethods";
constexpr auto kGuideStartCallBack = "GuideStartCallBack";
constexpr auto kGuide_StartCallBack = "Guide_StartCallBack";
constexpr auto kGuide905status = "Guide_905status";
constexpr auto kGuidePhoneCallBack = "Guide_phoneCallBack";
constexpr auto kGuideQuCallBack = "Guide_quCallBack";
constexpr auto kClothesCallback = "ClothesCallback";
constexpr auto kLinshiMethod = "linshiMethod";

// The wardrobe.
constexpr auto kButtonStatus = "ButtonStatus";
constexpr auto kChangClothesIndex = "ChangClothesIndex";
constexpr auto kChangeClothes = "ChangeClothes";
constexpr auto kCreatMoney = "Creat_money";
constexpr auto kUpdataSaveItemStatus = "UpdataSaveItemStatus";
constexpr auto kOpenUpdataClothes = "openUpdataClothes";

// The company, its tasks and the house.
constexpr auto kBuildingDisappear = "BUILDING_DISAPPEAR";
constexpr auto kCollectCoin = "COLLECT_COIN";
constexpr auto kTakeIncome = "TAKE_INCOME";
constexpr auto kUpdateBoxStatus = "UPDATE_BOX_STATUS";
constexpr auto kPhaseUpFinished = "Phase_Up_Finished";
constexpr auto kTaskTableCallBack = "TaskTableCallBack";
constexpr auto kTaskExitView = "Task_ExitView";
constexpr auto kTaskLabelColorFhCallBack = "TaskLabelColorFhCallBack";
constexpr auto kHomeUpdataBg = "HomeUpdataBg";
constexpr auto kTrystDialogAppeared = "TRYST_DIALOG_APPEARED";

// Stories.
constexpr auto kCollectBgMethods = "CollectBgMethods";
constexpr auto kLabelColorFhCallBack = "LabelColorFhCallBack";
constexpr auto kQingjingUpdataButton = "Qingjing_UpdataButton";
constexpr auto kQingjingUpdataMan = "Qingjing_UpdataMan";
constexpr auto kVipQingjingUpdataButton = "VipQingjing_UpdataButton";
constexpr auto kVipQingjingUpdataMan = "VipQingjing_UpdataMan";

// The hub and its panels.
constexpr auto kTouchBegin = "TOUCH_BEGIN";
constexpr auto kDraging = "DRAGING";
constexpr auto kEffective = "EFFECTIVE";
constexpr auto kCheckFreeGashapon = "CHECK_FREE_GASHAPON";
constexpr auto kCreatExchange = "Creat_Exchange";
constexpr auto kGashaponBack = "GashaponBack";
constexpr auto kDailysigninPanelExit = "DAILYSIGNIN_PANEL_EXIT";
constexpr auto kWhenSignin7Exit = "WHEN_SIGNIN7_EXIT";
constexpr auto kNeedRemove = "NEED_REMOVE";
constexpr auto kNeedShowEnergyGarless = "NEED_SHOW_ENERGY_GARLESS";
constexpr auto kNeedShowGashapon = "NEED_SHOW_GASHAPON";
constexpr auto kNeedShowRecharte = "NEED_SHOW_RECHARTE";
constexpr auto kNeedShowSignin7 = "NEED_SHOW_SIGNIN7";
constexpr auto kNeedUpdateHongdian = "NEED_UPDATE_HONGDIAN";

// Friends, rankings and duels.
constexpr auto kExitMan = "ExitMan";
constexpr auto kOnAddFriend = "ON_ADD_FRIEND";
constexpr auto kOnChangeShower = "ON_CHANGE_SHOWER";
constexpr auto kNeedChangeShower = "NEED_CHANGE_SHOWER";
constexpr auto kChangeShowerFinished = "CHANGE_SHOWER_FINISHED";
constexpr auto kNeedChangeCompetition = "NEED_CHANGE_COMPETITION";

}  // namespace notify
}  // namespace vardel
