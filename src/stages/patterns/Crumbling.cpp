/*
 * Two contact callbacks share the work, one breaking the object and the other cancelling the
 * collision, each only for a normal with a negative y.
 */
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

void addCrumblingHiddenBrick(PlatformStageLayer& stage, const Placement& where, int z) {
    UnknownBrick* brick = stage.addHiddenBrick(where, z);
    makeCrumbling(stage, brick);
    // The capture copies makeCrumbling's callback before this assignment replaces it, so the new
    // one can still call the old.
    brick->playerBeginContactFunc = [brick, crumble = brick->playerBeginContactFunc](b2Vec2 normal) {
        if (brick->isVisible()) {
            crumble(normal);
        }
    };
}

}  // namespace game
