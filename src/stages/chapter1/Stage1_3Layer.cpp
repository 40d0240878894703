/*
 * Plays the third duel around one question, which can end in three ways. A refusal leads through
 * two more lines to the monster's attack, a permitted yes leads to the happy end, and a shot from
 * the hidden gun leads through the black and white pages to gotoNext. surrenderDialogShown_
 * decides between them: the first answer or shot clears it, and whatever comes later is ignored.
 * Finished talk lines come back through talkBoxSaidGoOn, while the shot and the epilogue go on
 * from action to action by callbacks.
 */
#include "stages/chapter1/Stage1_3Layer.h"

#include "app/Animation.h"
#include "app/Saved.h"
#include "stages/patterns/EndScreen.h"
#include "stages/patterns/GoodEnding.h"
#include "stages/patterns/PointingFinger.h"

namespace game {

REGISTER_SCENE(Stage1_3Scene);

namespace {

constexpr int Z_FINGER = 100;
/// From the hero's middle.
constexpr Vec2 MUZZLE{60, 38};

}  // namespace

void Stage1_3Layer::initStageWithoutPhysics() {
    DuelLayer::initStageWithoutPhysics();
    // The finger jabs and the first shot must not wait for the disk.
    AudioManager::preloadEffect("Audio_jump.mp3");
    AudioManager::preloadEffect("Audio_gun_fire.mp3");
    // Decoding the hero's poster in the frame of victory would hold up that frame.
    resources().preload("Stage1_toaru.png");
}

// A restart goes straight to the question.
void Stage1_3Layer::enter() {
    if (isRestart()) {
        runLeftAndRightHill();
    } else {
        DuelLayer::enter();
    }
}

void Stage1_3Layer::beginTalk() {
    // On a restart the question replaces the opening lines, so MonsterAsks isn't needed to bring
    // it up.
    if (isRestart()) {
        showSurrenderDialog();
    } else {
        DuelLayer::beginTalk();
    }
}

void Stage1_3Layer::talkBoxSaidGoOn(TalkBox* box) {
    switch (stageTagOf<Line>(box)) {
        case Line::MonsterAsks:
            showSurrenderDialog();
            break;
        case Line::HeroAnswers:
            say(monsterTalkBox_, "MONSTER_3", Line::MonsterCloses);
            break;
        case Line::MonsterCloses:
            monsterAttack();
            break;
        case Line::HeroSurrenders:
            gotoHappyEnd();
            break;
        default:
            DuelLayer::talkBoxSaidGoOn(box);
    }
}

void Stage1_3Layer::showSurrenderDialog() {
    // The hint is on offer only while the gun is still to be found: answer and addFireButton both
    // hide the button again.
    showHintButton(true);
    playSound("Audio_surrender_prompt.mp3");

    const bool maySurrender = GoodEnding::get().s_canShowGoodEnd;
    // Fills the gap between the duellists plus 10, up to 400. A hero ending at 200 and a monster
    // starting at 520 give 330; a gap of 500 gives 400.
    surrenderDialog_ = MyDialog::create(std::min(monsterBounds().x - heroBounds().maxX() + 10, 400.0f));
    surrenderDialog_->setContent(localized("STAGE1_3_IF_SURRENDER"));
    surrenderDialog_->addBtns({localized(maySurrender ? "YES" : "NOT_YES"), localized("NO")});
    // The first button surrenders only if maySurrender was true when the dialog was built.
    // Otherwise it is titled NOT_YES and gives the same answer as the second.
    surrenderDialog_->getButton(0)->setClickedFunc([this, maySurrender] { answer(maySurrender); });
    surrenderDialog_->getButton(1)->setClickedFunc([this] { answer(false); });
    // The question has an empty line where the bullet is going to fly.
    addTo(this, surrenderDialog_, centered(screenCenter()), Z_DIALOG);
    surrenderDialogShown_ = true;

    listenForSearch();
    checkIfNeedFingerOnPromptBtn();
}

void Stage1_3Layer::showHintButton(bool shown) {
    getParentScene()->getOptionLayer()->getPromptBtn()->setInvisableAndUntouchable(!shown);
}

// On the second and the third attempt. After that the player is on their own.
void Stage1_3Layer::checkIfNeedFingerOnPromptBtn() {
    const int iq = getParentScene()->getCurrentIQ();
    if (iq == 200 || iq == 150) {
        pointAtHintButton(*getParentScene(), this, {.z = Z_FINGER, .distance = 60, .secondJabDelay = 0.1f});
    }
}

void Stage1_3Layer::promptClicked() {
    // A further click does nothing until the flag is cleared 1.5 seconds later, so fingers don't
    // pile up on the hero.
    if (std::exchange(heroFingerShown_, true)) {
        return;
    }
    const Vec2 stroke{-30, 30};
    // Starts one stroke away from the target, 30 to the right and 30 below, so that the stroke of
    // -30, 30 ends on the hero's middle.
    addFinger(this, heroBounds().middle() - stroke, Z_FINGER)->runAction(tapTwiceAndLeave(stroke, 0.3f));
    delayRun(1.5f, [this] { heroFingerShown_ = false; });
}

void Stage1_3Layer::answer(bool surrenders) {
    // Whoever clears the flag first wins. An answer after a shot, or a second answer, stops here
    // and can't start another line of talk.
    if (!std::exchange(surrenderDialogShown_, false)) {
        return;
    }
    showHintButton(false);
    discard(surrenderDialog_);
    discard(fireBtn_);
    if (surrenders) {
        say(heroTalkBox_, "SURRENDER_TEXT", Line::HeroSurrenders);
    } else {
        say(heroTalkBox_, "HERO_2", Line::HeroAnswers);
    }
}

void Stage1_3Layer::listenForSearch() {
    // Also false once the gun is out, so a second touch adds neither another gun nor another fire
    // button. The handlers copy this lambda, since they outlive the function.
    const auto canDrawGun = [this] { return surrenderDialogShown_ && !heroGun_; };
    hero_->listenToTouches(
        {.swallows = true,
         .began =
             [=, this](const Touch& touch) { return canDrawGun() && heroBounds().contains(touch.location); },
         .ended =
             [=, this](const Touch&) {
                 // Another finger may have answered in the meantime.
                 if (canDrawGun()) {
                     drawGun();
                 }
             }});
}

void Stage1_3Layer::drawGun() {
    // Attached to the hero, so it follows him. A heroGun_ that isn't null also marks the search as
    // over.
    heroGun_ = addTo(hero_, GameObject::create("Hero_gun.png"), centered(hero_->getCenter()), 1);
    addFireButton();
}

void Stage1_3Layer::addFireButton() {
    showHintButton(false);
    fireBtn_ = MyButton::create({.picture = "Common_btn.png",
                                 .capInsets = PLAIN_BUTTON_INSETS,
                                 .size = {100, 50},
                                 .title = localized("FIRE"),
                                 .zoomsWhenPressed = true,
                                 .clickSound = "Audio_gun_fire.mp3"},
                                [this] { fire(); });
    addTo(this, fireBtn_, centered(screenCenter().x, 35));
}

// The bullet goes through the question, the monster and the edge of the screen.
void Stage1_3Layer::fire() {
    if (!std::exchange(surrenderDialogShown_, false)) {
        return;
    }
    // The question stays in sight until the bullet has passed through it; monsterShot discards it.
    // Until then its buttons must not react.
    for (MyButton* button : {fireBtn_, surrenderDialog_->getButton(0), surrenderDialog_->getButton(1)}) {
        button->setTouchEnabled(false);
    }
    AudioManager::preloadEffect("Audio_sting.mp3");
    const Vec2 gun = heroGun_->getWorldBoundingBox().middle();
    GameObject* bullet = addScenery("Stage1_bullet.png", centered(gun + MUZZLE), Z_BEHIND_HILLS);
    // The muzzle adds 60 to the start, so the bullet ends 70 past the right edge. On a screen 800
    // wide with the gun at 250, it flies 560, from 310 to 870.
    bullet->runAction(sequence(moveBy(1.2f, {visibleSize().width - gun.x + 10, 0}),  //
                               sound("Audio_sting.mp3"),                             //
                               call([this] { monsterShot(); }),                      //
                               removeSelf()));
    // Recorded at the shot, not at the end of the epilogue, which is two taps further on.
    Saved::lastDuelButtonPressed.set(true);
    settings().flush();
}

void Stage1_3Layer::monsterShot() {
    discard(surrenderDialog_);
    AudioManager::preloadEffect("Audio_monster_killed.mp3");
    // The story goes on from the damage figure: monsterDisappear runs when that has faded, while
    // the shaking runs alongside and nothing waits for it.
    monsterHurt("HP: -1000", 1, 4, call([this] { monsterDisappear(); }));
    monster_->runAction(shake());
}

void Stage1_3Layer::monsterDisappear() {
    hillRight_->setNeedSyncChildOpacity(false);
    playSound("Audio_monster_killed.mp3");
    monster_->runAction(sequence(fadeOut(3), delay(1), call([this] { gotoSuccess(); })));
}

void Stage1_3Layer::gotoSuccess() {
    fadeToBlack([this] { showSentence1(); });
}

void Stage1_3Layer::showSentence1() {
    blackLayer_->type({.key = "STAGE1_3_SENTENCE_1"},
                      [this] { blackLayer_->waitForTap([this] { gotoToARu(); }); });
}

// The black page goes on blocking touches, as in every duel: the skip button lies hidden under it.
void Stage1_3Layer::gotoToARu() {
    blackLayer_->wipe();
    delayRun(1, [this] { gotoToARuInner(); });
}

// The victory as the hero will tell it.
void Stage1_3Layer::gotoToARuInner() {
    playSound("Audio_hody_strike.mp3");
    const Vec2 drift{-40, 20};
    // Placed off the middle by the reverse of the drift, so it comes to rest exactly there. With
    // the middle at 400, 240 it moves from 440, 220 while shrinking to its natural size.
    auto* poster =
        addTo(blackLayer_, create<Sprite>("Stage1_toaru.png"), centered(screenCenter() - drift), 1);
    poster->setScale(1.1f);
    poster->runAction(sequence(spawn(moveBy(3, drift), scaleTo(3, 1)),  //
                               fadeOut(0.3f),                           //
                               call([this] { showSentence2(); })));
    // One laser starts just outside the left edge and flies right, the other just outside the
    // right edge and flies left. The direction, 1 or -1, both mirrors the picture and signs the
    // movement.
    addLaser(rightBottom(0, visibleSize().height - 90), 1);
    addLaser(leftTop(visibleSize().width, 90), -1);
}

void Stage1_3Layer::addLaser(const Placement& start, float direction) {
    auto* laser = create<Sprite>("Stage1_toaru_lazer_1.png");
    laser->setScaleX(direction);
    addTo(blackLayer_, laser, start, 1);
    laser->runAction(repeatForever(animate({"Stage1_toaru_lazer_1.png", "Stage1_toaru_lazer_2.png"}, 0.2f)));
    // Runs together with the flicker. The distance carries the whole laser off the far side: on a
    // screen 800 wide, a laser 300 wide moves 1110 and its tail ends 10 beyond the edge.
    laser->runAction(
        moveBy(0.7f, {direction * (visibleSize().width + laser->getBoundingBox().width + 10), 0}));
}

void Stage1_3Layer::showSentence2() {
    // One above the black page, which stays in place underneath.
    whiteLayer_ = addChild(create<StoryPage>(WHITE), Z_PAGE + 1);
    fadeInFromNothing(whiteLayer_, 1);
    whiteLayer_->type({.key = "STAGE1_3_SENTENCE_2"},
                      [this] { whiteLayer_->waitForTap([this] { leave(); }); });
}

void Stage1_3Layer::leave() {
    whiteLayer_->wipe();
    delayRun(1, [this] { gotoNext(); });
}

// The duel ends on this screen: unlike the victory, this path doesn't call gotoNext.
void Stage1_3Layer::gotoHappyEnd() {
    reportAchievement("EndingGood");
    playSound(WIN_SOUND);
    playMusic("Audio_bgm_end.mp3");
    addChild(create<EndScreen>(EndScreenSpec{.title = localized("HAPPY_END"),
                                             .sentence = localized("STAGE1_3_HAPPY_END_DESC"),
                                             .sentencePlace = centered(screenCenter())}),
             Z_PAGE);
}

}  // namespace game
