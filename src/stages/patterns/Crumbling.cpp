#include "stages/patterns/Crumbling.h"

namespace game {

void makeCrumbling(PlatformStageLayer& stage, GameObject* object) {
    object->notGround = true;
    object->playerBeginContactFunc = [&stage, object](b2Vec2 normal) {
        if (normal.y < 0) {
            stage.broken(object);
        }
    };
    object->playerPreSolveFunc = [](b2Contact* contact, b2Vec2 normal) {
        if (normal.y < 0) {
            contact->SetEnabled(false);
        }
    };
}

}  // namespace game
