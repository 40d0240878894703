/*
 * Takes a duel from the monster's question to the next stage: the monster rages, the hero answers,
 * and a menu offers attack or defence. Both moves have to end in monsterAttack, which leads to the
 * gotoFail overridden here. From then on each step starts the next from its callback: the fade to
 * black, two sentences, the percentage, a third sentence, a tap and gotoNext. Those steps write on
 * blackLayer_, so they may run only once fadeToBlack has called back.
 */
#include "stages/chapter1/FairDuelLayer.h"

#include "stages/patterns/Combat.h"

namespace game {

void FairDuelLayer::talkBoxSaidGoOn(TalkBox* box) {
    switch (stageTagOf<Line>(box)) {
        case Line::MonsterAsks:
            monsterRages();
            // Lower, to make room for the banner.
            heroTalkBox_->setPosition(heroBubbleCorner() + Vec2{0, -20});
            say(heroTalkBox_, "HERO_2", Line::HeroAnswers, 300);
            break;
        case Line::HeroAnswers:
            showFightMenu();
            break;
        default:
            DuelLayer::talkBoxSaidGoOn(box);
    }
}

void FairDuelLayer::monsterRages() {
    playSound("Audio_crit.mp3");
    showTopBanner(localized(keyOf("PROMT_1")), 5);
    monsterHead_->runAction(flush());
}

ActionPtr FairDuelLayer::flush() {
    // Repeats without end, one second to red and one back to white. Each call builds a new action,
    // so several figures can flush at once.
    return repeatForever(sequence(tintTo(1, RED), tintTo(1, WHITE)));
}

void FairDuelLayer::showFightMenu() {
    FightMenu* menu = createFightMenu({{"ITEM_ATTACK", [this] { heroAttack(); }},  //
                                       {"ITEM_DEFENSE", [this] { heroDefencse(); }}});
    addTo(this, menu, leftTop(heroBounds().maxX() + 20, heroBounds().maxY()), Z_MENU);
}

GameObject* FairDuelLayer::createAttacker(int z) {
    AudioManager::preloadEffect("Audio_sting.mp3");
    // Hidden but not removed, because heroBounds still measures this figure and withdraw shows it
    // again.
    hero_->setVisible(false);
    return addScenery("Hero_attack_1.png", centered(heroBounds().middle() + Vec2{100, 0}), z);
}

ActionPtr FairDuelLayer::dash() const {
    // The attacker starts 100 right of the hero's middle, so it stops 50 short of the monster's.
    // With middles at 200 and 800 it runs 450, from 300 to 750.
    const float distance = monsterBounds().middle().x - heroBounds().middle().x - 150;
    return sequence(delay(0.2f), easeExponentialIn(moveBy(1, {distance, 0})), delay(0.3f));
}

void FairDuelLayer::withdraw(GameObject* attacker) {
    attacker->setVisible(false);
    hero_->setVisible(true);
}

void FairDuelLayer::heroDefencse() {
    showOverHero(localized("DEFENSE_UP"), 0.3f, 0.2f,
                 sequence(call([this] { raiseShield(); }), delay(2.5f), call([this] { monsterAttack(); })));
}

void FairDuelLayer::raiseShield() {
    playSound("Audio_defense_up.mp3");
    addScenery("Shield.png", centered(heroBounds().middle() + Vec2{1, 1}), Z_BEFORE_HILLS)
        ->runAction(spawn(scaleTo(1, 2.5f), fadeOut(1)));
}

void FairDuelLayer::gotoFail() {
    fadeToBlack([this] { showSentence1(); });
}

void FairDuelLayer::showSentence1() {
    blackLayer_->type({.key = keyOf("SENTENCE_1"),
                       .where = middleBottom(screenCenter().x, screenCenter().y + 5),
                       .hAlign = firstSentenceAlign_},
                      [this] { showSentence2(); });
}

void FairDuelLayer::showSentence2() {
    blackLayer_->type(
        {.key = keyOf("SENTENCE_2"), .where = middleTop(screenCenter().x, screenCenter().y - 5)},
        [this] { showPercentage(); });
}

void FairDuelLayer::showPercentage() {
    blackLayer_->showPercentage({screenCenter().x, 50}, restAfterLoading_, [this] { showNewCharactor(); });
}

void FairDuelLayer::showNewCharactor() {
    // Clears both sentences and the percentage before the third sentence is typed.
    blackLayer_->wipe();
    blackLayer_->type({.key = keyOf("SENTENCE_3"), .hAlign = HAlign::Left},
                      [this] { blackLayer_->waitForTap([this] { leave(); }); });
}

void FairDuelLayer::leave() {
    blackLayer_->wipe();
    delayRun(1, [this] { gotoNext(); });
}

}  // namespace game
