/*
 * Small helpers that traps are put together from: they change bodies, pictures and contact
 * callbacks on objects of the stage.
 */
#include "stages/patterns/Traps.h"

namespace game {

void letFall(const std::vector<GameObject*>& objects) {
    for (GameObject* object : objects) {
        object->setBodyType(b2_dynamicBody);
    }
}

void stingHero(PlatformStageLayer& stage, bool withFall) {
    playSound("Audio_sting.mp3");
    stage.gotoFail(withFall, 1);
}

void makePerch(GameObject* object) {
    object->preSolveFunc = [](Sprite* other, b2Contact* contact, b2Vec2 normal) {
        // The contact stays solid only for the hero and only with a normal that points up. A
        // purely sideways touch has normal.y 0 and passes through.
        if (typeOf(other) != TYPE_PLAYER || normal.y <= 0) {
            contact->SetEnabled(false);
        }
    };
}

void throwSwitch(GameObject* machine, bool on) {
    playSound("Audio_gear.mp3");
    machine->mySetSpriteFrame(switchPicture(on));
}

GameObject* addSwitch(PlatformStageLayer& stage, const Placement& where, Callback<GameObject*> thrown) {
    GameObject* machine =
        stage.addProp(switchPicture(false), where, staticSensor, PlatformStageLayer::Z_GROUND);
    PlatformStageLayer::onFirstTouch(machine, [machine, thrown = std::move(thrown)] {
        // The lever is thrown before the callback, so `thrown` finds the switch already on.
        throwSwitch(machine);
        thrown(machine);
    });
    return machine;
}

}  // namespace game
