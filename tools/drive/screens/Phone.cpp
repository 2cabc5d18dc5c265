// The phone's own question, which the game raises only when it quits.
#include "drive/Screens.h"
#include "platform/PhoneSheet.h"

namespace drive {
namespace {

using namespace vardel;

const Listed kPhoneSheet("PhoneSheet", []() -> Ref<Node> { return make<platform::PhoneSheet>(); });

}  // namespace
}  // namespace drive
