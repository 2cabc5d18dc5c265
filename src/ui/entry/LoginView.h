// The account and password form of the login screen, with its login and register buttons.
#pragma once

#include "core/Prelude.h"
#include "engine/TextInput.h"

namespace vardel {

class LoginView : public Layer {
public:
    static Ref<LoginView> create() { return make<LoginView>(); }
    LoginView();

    bool check_can_send_request();
    void send_login_request();
    void shift_to_registerview();

    EditBox* getAccountBox() const { return account_box; }
    EditBox* getPasswordBox() const { return password_box; }

private:
    EditBox* account_box = nullptr;
    EditBox* password_box = nullptr;
};

}  // namespace vardel
