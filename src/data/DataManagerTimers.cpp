/*
 * Runs two repeating timers on the store: a countdown to the next energy point, and a watchdog
 * that polls the app for a restart request. The countdown works on the store's own minute and
 * second, taken from the player record at the start, and writes the energy back to that record.
 */
#include "data/DataManager.h"

#include "core/JNIController.h"
#include "core/Shell.h"
#include "data/PlayerComp.h"

namespace vardel {

namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerEnergy = 6;
constexpr float kEnergyTick = 1, kWatchdogTick = 2;

}  // namespace

// Splits the seconds left: 125 becomes 2 minutes and 5 seconds. At full energy the timer is
// stopped instead.
void DataManager::creat_Energy_Time() {
    setTiliMinute(Player_->left / kSecondsPerMinute);
    setTiliSecond(Player_->left % kSecondsPerMinute);
    if (Player_->energy < PlayerComp::kFullEnergy) {
        every(kEnergyTick, &DataManager::tick_energy);
    } else {
        closeTiliTime();
    }
}

void DataManager::closeTiliTime() {
    cancel(&DataManager::tick_energy);
}

void DataManager::tick_energy() {
    // Borrows from the minutes when the seconds run out: 2:00 becomes 1:59.
    setTiliSecond(getTiliSecond() - 1);
    if (getTiliSecond() < 0) {
        setTiliSecond(kSecondsPerMinute - 1);
        setTiliMinute(getTiliMinute() > 0 ? getTiliMinute() - 1 : 0);
    }
    if (getTiliMinute() != 0 || getTiliSecond() != 0) return;

    setTiliMinute(kMinutesPerEnergy);
    // One point below full, the gain completes the bar, so the timer stops; further below, it runs
    // on from 6:00.
    if (Player_->energy < PlayerComp::kFullEnergy - 1) {
        ++Player_->energy;
    } else {
        Player_->energy = PlayerComp::kFullEnergy;
        closeTiliTime();
    }
}

void DataManager::openUpdata() {
    every(kWatchdogTick, &DataManager::updateRelogin);
}

void DataManager::updateRelogin() {
    if (JNIController::getRestartApplication() != 1) return;
    // Cleared first, so that the next tick does not answer the same request again.
    JNIController::setRestartApplication(0);
    relogin();
}

void DataManager::relogin() {
    setHasLogin(false);
    shell().return_to_login(LoginScreen::Aggregator);
}

}  // namespace vardel
