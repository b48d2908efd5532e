#include "levels/bedtime_check.hpp"

#include "levels/level_base.hpp"

bool BedtimeCheck::Over() const {
    return dark_ || (level && level->IsPassed());
}

void BedtimeCheck::Tried(bool& triedBefore, platform::GameObject* at) {
    if (Over()) return;
    if (!triedBefore && level) level->OnWrongAnswer(at);
    triedBefore = true;
    onStillBright.Invoke();
}

void BedtimeCheck::LampSwitched(bool) {
    Tried(lampTried_, lamp ? &lamp->gameObject() : &gameObject());
}

void BedtimeCheck::CurtainsSwitched(bool) {
    Tried(curtainsTried_, curtains ? curtains.get() : &gameObject());
}

void BedtimeCheck::SightReturned() {
    if (Over()) return;
    if (lamp && !lamp->IsOn()) {
        dark_ = true;
        onDark.Invoke();
        return;
    }
    onStillBright.Invoke();
}
