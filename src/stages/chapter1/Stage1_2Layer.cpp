/*
 * Supplies the second duel's variations: the monster's hat flushes along with its head, and the
 * hero's charge misses because the monster steps aside. The attack runs as one sequence on the
 * attacker, which recover hides but doesn't remove, so that it still reaches monsterAttack.
 */
#include "stages/chapter1/Stage1_2Layer.h"

namespace game {

REGISTER_SCENE(Stage1_2Scene);

namespace {

constexpr Vec2 SIDESTEP{30, 0};

}  // namespace

Stage1_2Layer::Stage1_2Layer()
    : FairDuelLayer(
          {.duel = {.keyPrefix = "STAGE1_2_", .numeral = "Stage1_II.png"}, .restAfterLoading = 1.2f}) {}

void Stage1_2Layer::monsterRages() {
    FairDuelLayer::monsterRages();
    monsterHat_->runAction(flush());
}

void Stage1_2Layer::heroAttack() {
    GameObject* attacker = createAttacker(Z_BEFORE_HILLS);
    attacker->runAction(sequence(dash(),                                                         //
                                 sound("Audio_miss.mp3"),                                        //
                                 showPicture("Hero_attack_2.png"),                               //
                                 call([this] { monster_->runAction(moveBy(0.3f, SIDESTEP)); }),  //
                                 delay(1),                                                       //
                                 call([this, attacker] { recover(attacker); }),                  //
                                 delay(1),                                                       //
                                 call([this] { monsterAttack(); })));
}

void Stage1_2Layer::recover(GameObject* attacker) {
    // Undoes the sidestep by subtraction, which is exact only because the 0.3 second move ends
    // within the one second delay before this call: 500 becomes 530, then 500 again.
    monster_->setPosition(monster_->getPosition() - SIDESTEP);
    monsterHurt("Miss~", 2.5f, 3.5f);
    withdraw(attacker);
}

}  // namespace game
