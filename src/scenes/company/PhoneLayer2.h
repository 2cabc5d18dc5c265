// The incoming call: a phone that rings with the caller on its screen, and a frame in which the caller's message
// about the next chapter is typed out. Going leads to the chapter select; staying returns to the task hub.
#pragma once

#include "ui/common/BaseScene.h"

namespace vardel {

class PhoneLayer2 : public BaseScene {
public:
    static Ref<PhoneLayer2> create();
    PhoneLayer2() = default;

    void on_enter() override;
    void on_exit() override;
    bool on_touch_began(const Touch& touch) override;

    void quCallBack();
    void buquCallBack();
    void backCallBack();
    /// The chapter that the call announces.
    int qingjingStatus() const;
    const std::string& message() const { return saidText; }

protected:
    void on_back() override;
    void on_back_key() override;

private:
    void creat_view();
    void creat_man();
    void logic(float = 0);
    void _500CallBack();

    std::string saidText;
    int contentLength = 0;
    int shownLength = 0;
    int touchCount = 0;
    bool touchOn = true;
    bool leaving = false;
    Weak<Label> text_label;
};

}  // namespace vardel
