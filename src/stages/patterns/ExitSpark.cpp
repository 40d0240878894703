#include "stages/patterns/ExitSpark.h"

#include "app/Animation.h"

namespace game {

GameObject* makeNextStageSpark(PlatformStageLayer& layer, const Placement& where) {
    GameObject* spark = layer.addObject("Spark_2.png", where, staticSensor.less(36, 12), 10);
    spark->playerBeginContactFunc = [&layer] { layer.gotoWin(1); };
    spark->runAction(repeatForever(animate(numberedFrames("Spark_%d.png", 2, 4), 0.2f)));
    return spark;
}

GameObject* makeStoppingStageSpark(PlatformStageLayer& layer, const Placement& where) {
    GameObject* spark = makeNextStageSpark(layer, where);
    spark->playerBeginContactFunc = [&layer] {
        Player* hero = layer.getPlayer();
        hero->mySetSpriteFrame("Player_idle.png");
        hero->setSpeed(0, 0);
        hero->setUpdateFunc({});
        layer.gotoWin(1);
    };
    return spark;
}

}  // namespace game
