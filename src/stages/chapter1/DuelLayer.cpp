/*
 * Plays the parts of a duel as a chain, in which most steps start the next from the end of their
 * action sequence. The camera shots go from the left hill to the right one and then to both, after
 * which the talk boxes take over and talkBoxSaidGoOn picks the next line by the tag on the box. An
 * attack by the monster leads through heroHurt and heroFallDown to gotoFail. The fighters are
 * children of their hills, so moving a hill carries its fighter along, while the talk boxes are
 * positioned separately from the fighters' bounds.
 */
#include "stages/chapter1/DuelLayer.h"

#include "app/Animation.h"
#include "objects/SpriteUtil.h"
#include "stage/StageMap.h"
#include "stages/patterns/Combat.h"
#include "widgets/HangingButton.h"
#include "widgets/MyDialog.h"

namespace game {

namespace {

// Head, Hat and Hand follow as 5, 6 and 7, so a part inserted between them renumbers those after
// it.
enum class MonsterPart { Body = 4, Head, Hat, Hand };

/// Points of each hill that are on the screen during the duel.
constexpr float HILL_IN_VIEW = 215;
// Each hill starts this far beyond its side of the screen and pans in by the same amount: the left
// one goes from x = -130 to 0.
constexpr float PAN_DISTANCE = 130;
constexpr int Z_SKIP_DIALOG = 300;
constexpr const char* VALLEY = "Stage1_valley.png";

/// A picture that goes round its three frames, NAME_1.png to NAME_3.png.
GameObject* createFluttering(const std::string& name) {
    GameObject* object = GameObject::create(name + "_1.png");
    // One round of the three frames takes 0.6 seconds and repeats for as long as the object lives.
    object->runAction(repeatForever(animate(numberedFrames(name + "_%d.png", 1, 3), 0.2f)));
    return object;
}

}  // namespace

void DuelLayer::initStageWithoutPhysics() {
    intSkipBtn();
    addHero();
    addMonster();
    // The valley is first drawn when both hills come back together; loading it here keeps that
    // work out of the running scene.
    resources().preload(VALLEY);
    // Has to come after addHero and addMonster, which set the two pointers and add the fighters.
    // The opacity is set node by node, so the fighters start out as invisible as the hills under
    // them.
    for (GameObject* hill : {hillLeft_, hillRight_}) {
        hill->forEachInDrawingOrder([](Node& node) { node.setOpacity(0); });
    }
    enter();
}

void DuelLayer::intSkipBtn() {
    auto* button = HangingButton::create(
        {.title = localized("SKIP_PRE_STAGE"), .fontSize = 20, .clickSound = "Audio_surrender_prompt.mp3"},
        [this] { showSkipDialog(); });
    addTo(this, button, leftTop(10, visibleSize().height + 3), Z_HILLS);
}

// The duel goes on behind the dialog.
void DuelLayer::showSkipDialog() {
    // Allows one dialog at a time. Cancel clears the flag so that the button works again; skipping
    // leaves it set, since the title screen replaces this scene.
    if (std::exchange(skipDialogShown_, true)) {
        return;
    }
    MyDialog* dialog = MyDialog::create(400);
    dialog->setContent(localized("SKIP_PRE_STAGE_CONTENT"));
    dialog->addBtns({localized("SKIP"), localized("CANCEL")});
    dialog->getButton(0)->setClickedFunc([dialog] {
        dialog->removeFromParent();
        StageMap::gotoStartup(true, false);
    });
    dialog->getButton(1)->setClickedFunc([this, dialog] {
        dialog->removeFromParent();
        skipDialogShown_ = false;
    });
    addTo(this, dialog, centered(screenCenter()), Z_SKIP_DIALOG);
}

void DuelLayer::addHero() {
    hillLeft_ = addScenery("Stage1_hill_left.png", leftBottom(-PAN_DISTANCE, 0), Z_HILLS);
    hero_ = addTo(hillLeft_, GameObject::create("Hero_dual.png"), leftBottom(440, 112), 1);
    addTo(hero_, createFluttering("Hero_muffler"), rightBottom(58, 117));
    addTo(hillLeft_, GameObject::create(spec_.numeral),
          centered(hillLeft_->myGetWidth() - 40, hillLeft_->myGetHeight() - 43), 1);
}

void DuelLayer::addMonster() {
    hillRight_ =
        addScenery("Stage1_hill_right.png", rightBottom(visibleSize().width + PAN_DISTANCE, 0), Z_HILLS);
    monster_ = addTo(hillRight_, GameObject::create("Monster_shit_back.png"), leftBottom(52, 115), 1);
    SpriteUtil::makePartOfSprite("Monster_shit_body.png", monster_, MonsterPart::Body);
    monsterHead_ = SpriteUtil::makePartOfSprite("Monster_shit_head.png", monster_, MonsterPart::Head);
    monsterHat_ = SpriteUtil::makePartOfSprite("Monster_shit_hat.png", monster_, MonsterPart::Hat);
    monsterHand_ = SpriteUtil::makePartOfSprite("Monster_shit_hand.png", monster_, MonsterPart::Hand);
    // Stays hidden until monsterAttack shows it.
    monsterHand_->setVisible(false);
    addTo(monster_, createFluttering("Monster_shit_smoke"), centered(50, 156));
}

void DuelLayer::runLeftHill() {
    // The fade and the pan start together, but the fade is over after 0.8 seconds while the pan
    // takes 3. The whole shot lasts 3 + 0.6 + 0.8 = 4.4 seconds before the right hill's begins.
    hillLeft_->runAction(sequence(spawn(fadeIn(0.8f), moveBy(3, {PAN_DISTANCE, 0})),  //
                                  delay(0.6f),                                        //
                                  fadeOut(0.8f),                                      //
                                  call([this] { runRightHill(); })));
}

void DuelLayer::runRightHill() {
    // Mirrors the left hill's shot at a slower pace, 3.2 + 1.2 + 1 = 5.4 seconds.
    hillRight_->runAction(sequence(spawn(fadeIn(0.8f), moveBy(3.2f, {-PAN_DISTANCE, 0})),  //
                                   delay(1.2f),                                            //
                                   fadeOut(1),                                             //
                                   call([this] { runLeftAndRightHill(); })));
}

void DuelLayer::runLeftAndRightHill() {
    // Both hills have faded out by now, so the jump to their final places is not seen. The left
    // hill's right edge goes to x = 215 and the right hill's left edge to 215 from the other side,
    // which leaves a gap of 370 on a screen 800 wide.
    place(hillLeft_, rightBottom(HILL_IN_VIEW, 0))->runAction(fadeIn(1.5f));
    place(hillRight_, leftBottom(visibleSize().width - HILL_IN_VIEW, 0))->runAction(fadeIn(1.5f));
    // Besides the two hills, a far valley: without it the gap between them is bare paper.
    fadeInFromNothing(addScenery(VALLEY, middleBottom(screenCenter().x, 0)), 1.5f);
    createTalkBoxes();
    beginTalk();
}

// Must run after the hills have reached their final places, because the boxes get their positions
// from the fighters' bounds at this moment.
void DuelLayer::createTalkBoxes() {
    monsterTalkBox_ = createTalkBox({.side = Side::Right,
                                     .text = localized(keyOf("MONSTER_1")),
                                     .emoji = "Emoji_monster_shit.png",
                                     .anchor = TalkBox::AnchorType::RightBottom,
                                     .step = Line::MonsterGreets});
    monsterTalkBox_->setPosition(CooUtil::getPointInCorner(monsterBounds(), Corner::TopLeft) + Vec2{20, -15});
    heroTalkBox_ = createTalkBox({.width = spec_.heroBubbleWidth,
                                  .text = localized(keyOf("HERO_1")),
                                  .emoji = "Emoji_hero_frown.png",
                                  .step = Line::HeroReplies});
    heroTalkBox_->setPosition(heroBubbleCorner());
}

Vec2 DuelLayer::heroBubbleCorner() const {
    return CooUtil::getPointInCorner(heroBounds(), Corner::TopRight) + Vec2{-30, -10};
}

void DuelLayer::beginTalk() {
    monsterTalkBox_->show(1.5f);
}

void DuelLayer::talkBoxSaidGoOn(TalkBox* box) {
    // The tag names the line that the box is showing, not the box, so the monster's box can return
    // with a different one. Any line but these two leads to nothing here.
    const auto line = stageTagOf<Line>(box);
    if (line == Line::MonsterGreets) {
        heroTalkBox_->show(1.5f);
    } else if (line == Line::HeroReplies) {
        say(monsterTalkBox_, "MONSTER_2", Line::MonsterAsks);
    }
}

void DuelLayer::say(TalkBox* box, const std::string& name, Line line, float width) {
    box->setContent(localized(keyOf(name)), width);
    box->show(1);
    // Without the new tag the monster's box would still count as MonsterGreets, and its next go-on
    // would bring up the hero's reply again.
    setStageTag(box, line);
}

void DuelLayer::monsterHurt(const std::string& damage, float hold, float bannerTime, const ActionPtr& then) {
    showDamageFigure(this, monster_, {.text = damage, .hold = hold, .z = 1}, then);
    showTopBanner(localized(keyOf("PROMT_2")), bannerTime);
}

void DuelLayer::showOverHero(const std::string& text, float hold, float fadeTime, const ActionPtr& then) {
    showDamageFigure(this, hero_, {.text = text, .hold = hold, .fadeTime = fadeTime, .gap = 30, .z = 1},
                     then);
}

void DuelLayer::monsterAttack() {
    monsterHand_->setVisible(true);
    const Vec2 start = monsterBounds().middle() + Vec2{-40, 10};
    GameObject* weapon = addScenery("Monster_shit_weapon.png", centered(start), Z_BEHIND_HILLS);
    weapon->setOpacity(0);
    // The flight moves by -100 - start.x and so ends at x = -100 wherever it began: from 600 it
    // covers 700 points to the left. The steps add up to 2.4 seconds before heroHurt.
    weapon->runAction(sequence(delay(0.2f),                                           //
                               sound("Audio_shit_show.mp3"),                          //
                               spawn(moveBy(0.4f, {0, 10}), fadeIn(0.4f)),            //
                               delay(0.1f),                                           //
                               rotateBy(0.3f, -90),                                   //
                               sound("Audio_shit_fly.mp3"),                           //
                               easeExponentialIn(moveBy(1.2f, {-100 - start.x, 0})),  //
                               sound("Audio_sting.mp3"),                              //
                               delay(0.2f),                                           //
                               call([this] { heroHurt(); })));
}

ActionPtr DuelLayer::shake() {
    // The three moves add up to zero, 5 - 10 + 5, so the target ends where it started after 0.6
    // seconds.
    return sequence(moveBy(0.15f, {5, 0}), moveBy(0.3f, {-10, 0}), moveBy(0.15f, {5, 0}));
}

void DuelLayer::heroHurt() {
    showOverHero(spec_.damageToHero, 1.3f, 0.4f);
    hero_->runAction(shake());
    showTopBanner(localized(keyOf("PROMT_3")), 6);
    // Started at once along with the shake, but its sequence waits a second first, by which time
    // the shake is over.
    heroFallDown();
}

void DuelLayer::heroFallDown() {
    GameObject* fallen = GameObject::create("Hero_hurt_1.png", hillLeft_, false, 1);
    fallen->setPosition(hero_->getPosition() + Vec2{29, -29});
    // The fallen figure appears before the standing hero is hidden, so the hill is not left empty
    // in between. The second picture follows a second later, and gotoFail 1.5 seconds after that.
    fallen->runAction(sequence(delay(1),                                    //
                               appear(),                                    //
                               call([this] { hero_->setVisible(false); }),  //
                               sound("Audio_hero_dual_death.mp3"),          //
                               delay(1),                                    //
                               showPicture("Hero_hurt_2.png"),              //
                               delay(1.5f),                                 //
                               call([this] { gotoFail(); })));
}

void DuelLayer::fadeToBlack(Callback<> then) {
    playMusic("Audio_bgm_twomoon.mp3", false);
    blackLayer_ = addChild(create<StoryPage>(BLACK), Z_PAGE);
    // The page keeps blocking touches after its last tap, or a tap would reach the hidden skip button below.
    MiscUtil::applyOverrideTouchBelow(blackLayer_);
    // Starts transparent so that the duel darkens gradually; `then` is called after the 2 seconds,
    // when the black is complete.
    blackLayer_->setOpacity(0);
    blackLayer_->runAction(sequence(fadeIn(2), call(std::move(then))));
}

}  // namespace game
