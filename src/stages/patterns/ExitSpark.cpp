/*
 * Makes a sensor that loops through its frames and wins the stage on contact; the second maker
 * takes the first one's spark and replaces only its callback.
 */
#include "stages/patterns/ExitSpark.h"

#include "app/Animation.h"

namespace game {

GameObject* makeNextStageSpark(PlatformStageLayer& stage, const Placement& where) {
    GameObject* spark =
        stage.addObject("Spark_2.png", where, staticSensor.less(36, 12), PlatformStageLayer::Z_GROUND);
    spark->playerBeginContactFunc = [&stage] { stage.gotoWin(1); };
    spark->runAction(repeatForever(animate(numberedFrames("Spark_%d.png", 2, 4), 0.2f)));
    return spark;
}

GameObject* makeStoppingStageSpark(PlatformStageLayer& stage, const Placement& where) {
    GameObject* spark = makeNextStageSpark(stage, where);
    spark->playerBeginContactFunc = [&stage] {
        Player* hero = stage.getPlayer();
        hero->mySetSpriteFrame("Player_idle.png");
        hero->setSpeed(0, 0);
        // Zero speed alone would not last if his update function set a speed again, so that
        // function is emptied too.
        hero->setUpdateFunc({});
        stage.gotoWin(1);
    };
    return spark;
}

}  // namespace game
