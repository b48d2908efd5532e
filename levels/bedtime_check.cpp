#include "levels/bedtime_check.hpp"

#include "ads/ads_manager.hpp"
#include "levels/level_base.hpp"
#include "platform/engine/input.hpp"
#include "platform/engine/world.hpp"

bool BedtimeCheck::Over() const {
    return dark_ || (level && level->IsPassed());
}

bool BedtimeCheck::LampOn() const {
    return !lamp || lamp->IsOn();
}

void BedtimeCheck::Complain() {
    if (LampOn()) {
        onBright.Invoke();
    } else {
        onStillBright.Invoke();
    }
}

void BedtimeCheck::Tried(bool& triedBefore, platform::GameObject* at) {
    if (Over()) return;
    if (!triedBefore && level) level->OnWrongAnswer(at);
    triedBefore = true;
    Complain();
}

void BedtimeCheck::LampSwitched(bool) {
    Tried(lampTried_, lamp ? &lamp->gameObject() : &gameObject());
}

void BedtimeCheck::CurtainsSwitched(bool) {
    Tried(curtainsTried_, curtains ? curtains.get() : &gameObject());
}

bool BedtimeCheck::FullScreenAdOpen() {
    const AdsManager* ads = AdsManager::Instance();
    return ads && ads->IsFullScreenAdOpen();
}

void BedtimeCheck::LateUpdate() {
    // Out of sight no frame is the player's: what counts is the last one before leaving.
    if (world().input().InSight()) adOpenWhenLastInSight_ = FullScreenAdOpen();
}

void BedtimeCheck::SightReturned() {
    // An ad's close may be delivered in the very frame of the return, so the ad is looked
    // for both as the game left and now.
    if (Over() || adOpenWhenLastInSight_ || FullScreenAdOpen()) return;
    if (!LampOn()) {
        dark_ = true;
        onDark.Invoke();
        return;
    }
    Complain();
}
