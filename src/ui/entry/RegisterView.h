// The registration form: account, password and the password again; the privacy policy comes before anything is
// sent.
#pragma once

#include <memory>

#include "core/Prelude.h"
#include "engine/TextInput.h"
#include "ui/entry/AccountValidate.h"

namespace vardel {

class RegisterView : public Layer {
public:
    static Ref<RegisterView> create() { return make<RegisterView>(); }
    RegisterView();

    bool check_can_send_request();
    void send_register_request();
    void shift_to_loginview();
    void show_privacy_policy();
    /// The policy was accepted.
    void start_regist();
    void update_account_info() {}

    EditBox* getAccountBox() const { return account_box; }
    EditBox* getPasswordBox() const { return password_box; }
    EditBox* getConfirmBox() const { return confirm_box; }

private:
    std::unique_ptr<AccountValidate> validator;
    EditBox* account_box = nullptr;
    EditBox* password_box = nullptr;
    EditBox* confirm_box = nullptr;
};

}  // namespace vardel
