// Sharing to WeChat, through the sharing kit or the Java part's share screen.
#pragma once

#include "core/ShareKit.h"

namespace vardel {

class ShareManager : public Owner {
public:
    static ShareManager* get_instance();
    /// Hands the product's keys to the kit.
    void config();
    void show_share_menu(const Value& content);
    /// Shares a sample.
    void test();
    /// Opens the Java part's share screen and polls until it ends.
    void share_pic();
    void shareStatus();

    void did_share_success();
    void delay_share_success() {}
    void stop_share() {}
    void add_event_listener() {}
    void remove_event_listener() { stop_observing(); }
    void notification_4500_callback(const Value&) {}
};

void shareResultHandler(ShareKitResponseState state, ShareKitPlatform platform, const Value& user, const Value& error);

}  // namespace vardel
