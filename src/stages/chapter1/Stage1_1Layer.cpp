/*
 * Supplies the first duel's texts and its attack: a charge, a strike and a drop of blood, after
 * which the monster hits back. heroAttack animates the attacker, then hands over to a second
 * sequence that runs on the drop and ends in monsterAttack.
 */
#include "stages/chapter1/Stage1_1Layer.h"

namespace game {

REGISTER_SCENE(Stage1_1Scene);

Stage1_1Layer::Stage1_1Layer()
    : FairDuelLayer({.duel = {.keyPrefix = "STAGE1_1_",
                              .numeral = "Stage1_I.png",
                              .heroBubbleWidth = 300,
                              .damageToHero = "HP: -65536"},
                     .firstSentenceAlign = HAlign::Left}) {}

void Stage1_1Layer::heroAttack() {
    GameObject* attacker = createAttacker(Z_BEHIND_HILLS);
    attacker->runAction(sequence(dash(),                            //
                                 sound("Audio_sting.mp3"),          //
                                 showPicture("Hero_attack_2.png"),  //
                                 delay(1),                          //
                                 call([this, attacker] { drawBlood(attacker); })));
}

void Stage1_1Layer::drawBlood(GameObject* attacker) {
    // A child of the attacker, so withdraw hides it too. Hiding doesn't stop its actions, but
    // removing the attacker here would end the sequence before monsterAttack, which is due three
    // seconds after the damage appears.
    auto* drop = addTo(attacker, GameObject::create("Hero_attack_blood.png"), centered(228, 57), 1);
    drop->runAction(sequence(moveBy(1, {0, -45}),                               //
                             vanish(),                                          //
                             call([this] { monsterHurt("HP: -1", 2, 3.5f); }),  //
                             delay(1),                                          //
                             call([this, attacker] { withdraw(attacker); }),    //
                             delay(2),                                          //
                             call([this] { monsterAttack(); })));
}

}  // namespace game
