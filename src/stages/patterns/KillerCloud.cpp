/*
 * Adds a cloud whose first touch that counts changes its picture and fails the stage.
 */
#include "stages/patterns/KillerCloud.h"

namespace game {

GameObject* addKillerCloud(PlatformStageLayer& stage, const KillerCloudSpec& spec) {
    GameObject* cloud = stage.addObject(formatText("Cloud_%d_cute.png", spec.shape), leftBottom(spec.corner),
                                        spec.body, PlatformStageLayer::Z_GROUND);
    cloud->playerBeginContactFunc = [&stage, cloud, spec] {
        // A touch without provocation leaves triggered false, so a later one can still kill. Once
        // it is true, further touches do nothing.
        if (cloud->triggered || (spec.isProvoked && !spec.isProvoked())) {
            return;
        }
        cloud->triggered = true;
        cloud->mySetSpriteFrame(formatText("Cloud_%d_bad.png", spec.shape));
        stage.gotoFail(false, 1);
        if (spec.stingSound) {
            playSound("Audio_sting.mp3");
        }
    };
    return cloud;
}

}  // namespace game
