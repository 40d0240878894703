#include "stages/chapter6/Stage6_1Layer.h"

namespace game {

REGISTER_SCENE(Stage6_1Scene);

namespace {

/// The step of the stage's script that the hero's opening words stand for.
enum ScriptStep { INTRO = 8 };

constexpr SlimeArrival SLIMES[] = {
    {1, 0},
    {18, 2},
    {20, 0},
    {32, 1},
    {35, 0},
    {37, 2},
    {40, 1},
    {43, 0},
    {45, 2},
    {55, 0, SlimeKind::Crowned},
    {55, 1, SlimeKind::Crowned},
    {55, 2, SlimeKind::Crowned},
};
constexpr int LOOT_PER_HIT = 200;

}  // namespace

Stage6_1Layer::Stage6_1Layer()
    : LaneDefenceLayer({.map = "TMX_6_1.tmx",
                        .helloKey = formatText("STAGE6_1_HELLO_%d", MiscUtil::getRandom(1, 3)),
                        .introKey = "STAGE6_1_PLAYER_1",
                        .introStep = INTRO,
                        .slimes = SLIMES}) {}

void Stage6_1Layer::slimeDied(GameObject* slime) {
    if (stageTagOf<SlimeKind>(slime) == SlimeKind::Crowned && --crownedLeft_ == 0) {
        gotoWin(1);
    }
}

void Stage6_1Layer::shootPig(GameObject* pig) {
    // A second bullet may arrive in the step that breaks it.
    if (pigHitsLeft_ == 0) {
        return;
    }
    popCoinFrom(pig);
    getControls()->addMoney(LOOT_PER_HIT);
    // At every hit rather than the first only: an achievement counts once anyway.
    reportAchievement("Robber");
    if (--pigHitsLeft_ == 0) {
        removePlant(pig);
        return;
    }
    pig->stopAllActions();
    pig->mySetSpriteFrame("StagePlant_pig_hurt.png");
    pig->runAction(sequence(delay(0.5f), showPicture("StagePlant_pig.png")));
}

void Stage6_1Layer::popCoinFrom(const GameObject* pig) {
    playSound("Audio_gold.mp3");
    GameObject* coin = addScenery("Gold.png", centered(pig->getMidX(), pig->getMaxY() - 5), Z_COINS);
    coin->setScale(0.7f);
    coin->runAction(sequence(moveBy(0.2f, {0, 70}), removeSelf()));
}

}  // namespace game
