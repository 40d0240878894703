#pragma once

// The small rules that traps are made of.

#include "stage/PlatformStageLayer.h"

namespace game {

/// They must be props.
void letFall(const std::vector<GameObject*>& objects);

/// The hero dies of something sharp, with the overlay a second later.
void stingHero(PlatformStageLayer& stage, bool withFall = false);

/// The object carries the hero who lands on it, and is thin air to everything else.
void makePerch(GameObject* object);

constexpr const char* switchPicture(bool on) {
    return on ? "Switch_machine_on.png" : "Switch_machine_off.png";
}

/// Throws a switch's lever, audibly.
void throwSwitch(GameObject* machine, bool on = true);

/// A switch that the hero's first touch throws. `thrown` is handed the switch.
GameObject* addSwitch(PlatformStageLayer& stage, const Placement& where, Callback<GameObject*> thrown);

}  // namespace game
