/*
 * Calls Phone by class and method name, as its users do, and checks the status numbers it reports.
 * An action such as isLanding or isGamePay is followed by a getter that reads its outcome, and the
 * switches in `faults` force the failing outcomes.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Files.h"
#include "platform/Phone.h"
#include "platform/TempFolder.h"

namespace platform {
namespace {

using namespace engine;

class PhoneTest : public testing::Test {
protected:
    template <class... Args>
    Value call(const std::string& method, Args... args) {
        return phone.call("org/any/Vardel", method, {args...});
    }
    Phone phone;
};

TEST_F(PhoneTest, LoginEndsInAStatusWithALastingSession) {
    call("isLanding", 1);
    EXPECT_EQ(call("getLandStatus").as_int(), 1);
    const std::string session = call("getSessionid").as_string();
    EXPECT_EQ(session.size(), 32u);
    // A second Phone gives the same id, so the session outlives the object. The bare class name
    // works like the full path, and getOpenId matches getSessionid.
    EXPECT_EQ(Phone().call("Vardel", "getOpenId", {}).as_string(), session);

    call("setLandStatus", 0);
    EXPECT_EQ(call("getLandStatus").as_int(), 0);
    phone.faults.login = true;
    call("isLanding", 1);
    EXPECT_EQ(call("getLandStatus").as_int(), 2);
    EXPECT_TRUE(call("getNothing").is_null());
    EXPECT_TRUE(phone.call("org/any/Other", "getOpenId", {}).is_null());
}

TEST_F(PhoneTest, PaymentsEndInTheStatusThatTheirReaderExpects) {
    // With an order a payment ends in 1, or 2 when declined. Without one, product 3 gives 1,
    // product 9 gives 9, and a declined payment gives 0.
    const struct {
        bool with_order, declined;
        int product, status;
    } cases[] = {{true, false, 3, 1},  {true, false, 9, 1},  {true, true, 3, 2},
                 {false, false, 3, 1}, {false, false, 9, 9}, {false, true, 3, 0}};
    Value last_order;
    for (const auto& [with_order, declined, product, status] : cases) {
        phone.faults.payment = declined;
        if (with_order) call("isCreatPay", product);
        EXPECT_EQ(call("getCreatSmsStatus").as_int(), with_order ? 1 : 0);
        // Clears the order status, so a later round without an order reads 0 and not the 1 left
        // here.
        call("setCreatSmsStatus", 0);
        call("isGamePay", product);
        EXPECT_EQ(call("getSmsStatus").as_int(), status);
        // Stores the new order id and compares the previous one with it: two payments in a row
        // must not share an id.
        EXPECT_NE(std::exchange(last_order, call("getCpOrderId")), call("getCpOrderId"));
    }
    phone.faults.order = true;
    call("isCreatPay", 1);
    EXPECT_EQ(call("getCreatSmsStatus").as_int(), 2);
}

TEST_F(PhoneTest, AShareSucceedsOnlyWhenThePictureIsKept) {
    const TempFolder folder;
    files().set_writable_folder(folder.path);
    const std::string picture = folder.path / "share.png";
    const auto share = [&] {
        call("setShareImage", picture);
        call("showShare", 1, 0);
        return call("getShareStatus").as_int();
    };
    EXPECT_EQ(share(), 2);
    // The temporary stream closes at the end of the statement, so the picture is on disk before
    // the next share.
    std::ofstream(picture) << "pixels";
    EXPECT_EQ(share(), 1);
    EXPECT_FALSE(std::filesystem::is_empty(folder.path / "shared"));
    phone.faults.share = true;
    // The share before this one ended in 1, so a failure must replace the old status.
    EXPECT_EQ(share(), 2);
}

}  // namespace
}  // namespace platform
