/*
 * Forwards each call to a static-style Java method of the same name, through the host's Java
 * bridge. The two notification calls go to the class AlarmClock and the others to Vardel, both in
 * the package that the deployment names. Operations such as login and sharing return nothing here:
 * the caller starts one, polls its status getter, and resets the status through the matching
 * setter.
 */
#include "core/JNIController.h"

#include "core/Deployment.h"
#include "engine/Host.h"

namespace vardel {
namespace {

// The package and class are joined with a slash, so a package p and "Vardel" give "p/Vardel".
// Method names are plain text that the compiler cannot check: a misspelt one fails silently, as a
// method that Java lacks.
Value call_class(const char* name, const char* method, const std::vector<Value>& arguments) {
    return host().java->call(deployment().java_package + "/" + name, method, arguments);
}

Value call(const char* method, const std::vector<Value>& arguments = {}) {
    return call_class("Vardel", method, arguments);
}

}  // namespace

void JNIController::push_Android(const std::string& name, int number, int kind) {
    call_class("AlarmClock", "push_Android", {name, number, kind});
}

// Names the notification by its kind alone; the name and number given to push_Android are not
// needed.
void JNIController::closePush_Android(int kind) {
    call_class("AlarmClock", "closePush_Android", {kind});
}

// Returns before the outcome is known; getLandStatus tells it later.
void JNIController::isLanding(int type) {
    call("isLanding", {type});
}

void JNIController::isUnLanding() {
    call("isUnLanding");
}

// Reading does not reset the status. A result that is not set back to 0 would be taken for that of
// the next login.
int JNIController::getLandStatus() {
    return call("getLandStatus").as_int();
}

void JNIController::setLandStatus(int status) {
    call("setLandStatus", {status});
}

std::string JNIController::getSessionid() {
    return call("getSessionid").as_string();
}

std::string JNIController::getOpenId() {
    return call("getOpenId").as_string();
}

// A 0 can also mean that the Java part lacks the method.
int JNIController::getNetworkAvailable() {
    return call("getNetworkAvailable").as_int();
}

int JNIController::getRestartApplication() {
    return call("getRestartApplication").as_int();
}

void JNIController::setRestartApplication(int flag) {
    call("setRestartApplication", {flag});
}

void JNIController::exitGame(int code) {
    call("exitGame", {code});
}

// The outcome comes through getShareStatus, so a status left from an earlier share has to be
// cleared before this one is polled.
void JNIController::showShare(int kind, int value) {
    call("showShare", {kind, value});
}

void JNIController::setShareImage(const std::string& path) {
    call("setShareImage", {path});
}

int JNIController::getShareStatus() {
    return call("getShareStatus").as_int();
}

void JNIController::setShareStatus(int status) {
    call("setShareStatus", {status});
}

void JNIController::shareText() {
    call("shareText");
}

void JNIController::isCreatPay(int id) {
    call("isCreatPay", {id});
}

void JNIController::isGamePay(int id) {
    call("isGamePay", {id});
}

std::string JNIController::getCpOrderId() {
    return call("getCpOrderId").as_string();
}

// The four payment statuses from here on each have their own getter and setter, so resetting one
// sends no reset for the others.
int JNIController::getCreatSmsStatus() {
    return call("getCreatSmsStatus").as_int();
}

void JNIController::setCreatSmsStatus(int status) {
    call("setCreatSmsStatus", {status});
}

int JNIController::getSmsStatus() {
    return call("getSmsStatus").as_int();
}

void JNIController::setSmsStatus(int status) {
    call("setSmsStatus", {status});
}

int JNIController::getMoneyStatus() {
    return call("getMoneyStatus").as_int();
}

void JNIController::setMoneyStatus(int status) {
    call("setMoneyStatus", {status});
}

int JNIController::getGoldStatus() {
    return call("getGoldStatus").as_int();
}

void JNIController::setGoldStatus(int status) {
    call("setGoldStatus", {status});
}

int JNIController::getPayId() {
    return call("getPayId").as_int();
}

void JNIController::setPayId(int id) {
    call("setPayId", {id});
}

std::string JNIController::getProductId() {
    return call("getProductId").as_string();
}

void JNIController::setProductId(const std::string& id) {
    call("setProductId", {id});
}

void JNIController::setChannelId(int id) {
    call("setChannelId", {id});
}

void JNIController::setSidId(const std::string& sid) {
    call("setSidId", {sid});
}

void JNIController::setUserId(const std::string& id) {
    call("setUserId", {id});
}

void JNIController::setPlayerName(const std::string& name) {
    call("setPlayerName", {name});
}

// Level and gold travel as text, unlike the ids and statuses sent as numbers; the caller does the
// formatting, and the argument type has to stay a string to match.
void JNIController::setPlayerLevel(const std::string& level) {
    call("setPlayerLevel", {level});
}

void JNIController::setPlayerGold(const std::string& amount) {
    call("setPlayerGold", {amount});
}

void JNIController::isExtendData() {
    call("isExtendData");
}

void JNIController::setData(int kind) {
    call("setData", {kind});
}

}  // namespace vardel
