/*
 * Runs a shooting stage in three rounds, each opened by the end of the one before. Bullets and
 * slimes carry a stage tag, and a contact is sorted by it: an enemy bullet stings the hero, a
 * player's bullet goes to the logic of the round its target belongs to. Round 1 ends when its last
 * slime is shot. In round 2 ordinary bullets come back at the pad's buttons, and only the cat,
 * unlocked by a touch on the prompt layer, drives the slimes off and leads to round 3. The scene
 * remembers the rounds reached.
 */
#include "stages/chapter8/Stage8_1Layer.h"

#include "stage/PromptLayer.h"
#include "stages/patterns/Traps.h"
#include "widgets/MyLabelTTF.h"

namespace game {

REGISTER_SCENE(Stage8_1Scene);

namespace {

/// In metres a second.
constexpr float BULLET_SPEED = 10;
// An odd number, so that one slime stands in the middle with five on either side.
constexpr int WIDEST_ROW = 11;

/// Has a bullet fall at the usual rate, but along the line through two points.
void aim(GameObject& bullet, Vec2 from, Vec2 to) {
    // The target must lie below the start, as the height between them is the divisor. From (100,
    // 500) to (300, 100) the way is (200, -400), which gives a speed of (5, -10).
    const Vec2 way = to - from;
    bullet.setSpeed(way.x * -BULLET_SPEED / way.y, -BULLET_SPEED);
}

}  // namespace

Stage8_1Layer::Stage8_1Layer() : PlatformStageLayer("TMX_8_1.tmx", {screenCenter().x - 25, 96}) {
    removeAllNodesOnRemove = true;
    // The formations are dynamic bodies and would drop out of their rows under gravity.
    getWorld()->SetGravity({0, 0});
}

void Stage8_1Layer::makeLeftRightBound() {
    const float height = getTileMap()->getContentSize().height;
    for (const float x : {0.0f, visibleSize().width}) {
        makePlatformObject({x, height / 2}, {2, 2 * height});
    }
}

void Stage8_1Layer::initStageWithPhysics() {
    showFireButton("Thumb_dpad_fire.png");
    getAircraft()->fireFunc = [this] { playerFire(); };
    getAircraft()->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2) { aircraftTouched(*other); };

    const auto* scene = getParentScene<Stage8_1Scene>();
    // Round 3 is tested first because round2Reached is still set by then and would bring back
    // round 2.
    if (scene->round3Reached) {
        initRound3();
    } else if (scene->round2Reached) {
        initRound2();
    } else {
        initRound1();
    }
}

// The fire button is the pad's own, which the layer dresses for each round rather than keep one of its own.
void Stage8_1Layer::showFireButton(const std::string& picture) const {
    getDPadLayer()->setFunction(eFuncType::Fire, picture);
}

void Stage8_1Layer::showRoundBanner(const std::string& text, std::function<void()> begin) {
    auto* banner = addTo(this, MyLabelTTF::create(text, {.size = 50}), centered(screenCenter()), Z_SHOTS);
    banner->setScale(3);
    banner->setOpacity(0);
    // The round begins as the last step of the banner's own sequence, so its slimes do not come
    // before the text has gone.
    banner->runAction(
        sequence(spawn(scaleTo(0.6f, 1), fadeIn(0.6f)), delay(0.8f), vanish(), call(std::move(begin))));
}

GameObject* Stage8_1Layer::addSlime(const std::string& picture, const Placement& where, const BodySpec& body,
                                    Tag tag) {
    GameObject* slime = addProp(picture, where, body, Z_SLIMES);
    slime->setType(TYPE_SLIME);
    setStageTag(slime, tag);
    return slime;
}

GameObject* Stage8_1Layer::addBullet(const std::string& picture, Vec2 position, Vec2 speed, Tag tag) {
    GameObject* bullet = addProp(picture, centered(position), kinematicSensor, Z_SHOTS);
    bullet->setType(TYPE_BULLET);
    setStageTag(bullet, tag);
    bullet->setSpeed(speed.x, speed.y);
    return bullet;
}

void Stage8_1Layer::aircraftTouched(const Sprite& other) {
    // Once a result is reported, further hits no longer count.
    if (typeOf(&other) == TYPE_BULLET && stageTagOf<Tag>(&other) == Tag::EnemyBullet && !isResultReported()) {
        stingHero(*this);
    }
}

void Stage8_1Layer::playerFire() {
    if (exploded_) {
        return;
    }
    if (catMode_) {
        playerFireCat();
        return;
    }
    playerFireSingle();
    if (getAircraft()->isTripleMode()) {
        // Each later shot reads the aircraft's position when it is fired, so the three spread out
        // if the hero moves.
        for (const float later : {0.2f, 0.4f}) {
            addCalcTimeJobIn(later, [this] { playerFireSingle(); });
        }
    }
}

void Stage8_1Layer::playerFireSingle() {
    playSound("Audio_lazer.mp3");
    const Vec2 muzzle = getAircraft()->getPosition() + Vec2{0, 7};
    GameObject* bullet = addBullet("RoundBullet.png", muzzle, {0, BULLET_SPEED}, Tag::PlayerBullet);
    bullet->beginContactFunc = [this, bullet](Sprite* other, b2Contact*, b2Vec2) {
        playerBulletTouched(bullet, other);
    };
}

void Stage8_1Layer::playerBulletTouched(GameObject* bullet, Sprite* other) {
    // A deflected bullet has changed sides.
    if (typeOf(other) != TYPE_SLIME || stageTagOf<Tag>(bullet) != Tag::PlayerBullet) {
        return;
    }
    const Tag target = stageTagOf<Tag>(other);
    if (target == Tag::AirSlime) {
        bulletLogicForRound1(bullet, asGameObject(other));
    } else if (target == Tag::MouseSlime) {
        bulletLogicForRound2(bullet, asGameObject(other));
    } else {
        bulletLogicForRound3(bullet);
    }
}

// Rows are added from the lowest up, each wider than the last by two slimes on either side. Three
// rows give 3, 7 and 11, two give 7 and 11. A fourth would be empty, as its eachSide comes to -1.
Stage8_1Layer::Formation Stage8_1Layer::addFormation(const std::string& picture, int rows, Tag tag) {
    // This sprite is made only to measure the picture.
    const Size slime = create<Sprite>(picture)->getContentSize();
    Formation formation;
    for (int rowsAbove = rows - 1; rowsAbove >= 0; --rowsAbove) {
        const float top = visibleSize().height - 10 - (slime.height + 3) * static_cast<float>(rowsAbove);
        const int eachSide = WIDEST_ROW / 2 - 2 * rowsAbove;
        for (int column = -eachSide; column <= eachSide; ++column) {
            const float x = screenCenter().x + slime.width * static_cast<float>(column);
            formation.emplace_back(addSlime(picture, middleTop(x, top), dynamicSolid, tag));
        }
    }
    return formation;
}

GameObject* Stage8_1Layer::addSlimeBullet(const GameObject& slime) {
    return addBullet("RoundBullet.png", slime.getPosition() + Vec2{0, -7}, {0, -BULLET_SPEED},
                     Tag::EnemyBullet);
}

void Stage8_1Layer::slimeFire(const Formation& formation, const std::string& firing,
                              const std::string& waiting) {
    playSound("Audio_missile.mp3");
    for (GameObject* slime : formation) {
        addSlimeBullet(*slime);
        slime->runAction(sequence(showPicture(firing), delay(0.5f), showPicture(waiting)));
    }
}

// The first volley arrives before the curtain has opened by itself.
void Stage8_1Layer::initRound1() {
    airSlimes_ = addFormation("AirSlime_1.png", 3, Tag::AirSlime);
    // The formation is read when the time comes, so the second volley is fired by the slimes still
    // alive.
    for (const float time : {2.0f, 10.0f}) {
        addCalcTimeJob(time, [this] { slimeFire(airSlimes_, "AirSlime_2.png", "AirSlime_1.png"); });
    }
}

void Stage8_1Layer::bulletLogicForRound1(GameObject* bullet, GameObject* slime) {
    remove(bullet);
    remove(slime);
    playSound("Audio_cnm_hurt.mp3");
    // Each hit on an empty formation would open round 2 again, but one slime may take two bullets in a step.
    if (std::erase(airSlimes_, slime) > 0 && airSlimes_.empty()) {
        initRound2();
    }
}

// The triple shot looks like a reward. It is one bullet for each button of the pad.
void Stage8_1Layer::initRound2() {
    // Noted on the scene, so that a layer which finds it set starts here instead of in round 1.
    getParentScene<Stage8_1Scene>()->round2Reached = true;
    getAircraft()->setTripleMode(true);
    showFireButton("Thumb_dpad_fire_3.png");
    // From here until round 3 begins, setCatGet() has an effect.
    catOffered_ = true;
    showRoundBanner("Round 2", [this] { initRound2Inner(); });
}

void Stage8_1Layer::initRound2Inner() {
    mouseSlimes_ = addFormation("MouseSlime_1.png", 2, Tag::MouseSlime);
    slimeFire(mouseSlimes_, "MouseSlime_2.png", "MouseSlime_1.png");
}

void Stage8_1Layer::bulletLogicForRound2(GameObject* bullet, GameObject* slime) {
    // Hit again in mid-spin, it would otherwise end up askew.
    slime->setRotation(0);
    slime->runAction(rotateBy(0.5f, 360));
    playSound("Audio_ting.mp3");
    // The RefPtr keeps the bullet alive until the job has run, even if something removes it in
    // between.
    doJob([this, bullet = RefPtr(bullet)] { deflect(bullet); });
}

std::array<MyButton*, 3> Stage8_1Layer::getPadButtons() const {
    const DPadLayer* pad = getDPadLayer();
    return {pad->getBtnDir1(), pad->getBtnDir2(), pad->getBtnFunc1()};
}

void Stage8_1Layer::deflect(GameObject* bullet) {
    const std::array buttons = getPadButtons();
    // Bullets take the buttons in turn, so the three of a triple shot go to three different ones
    // and a fourth starts over.
    MyButton* button = buttons.at(deflectCount_++ % buttons.size());
    // From now on the bullet can sting the aircraft, and playerBulletTouched() ignores it, so
    // another slime does not deflect it again.
    setStageTag(bullet, Tag::EnemyBullet);
    aim(*bullet, bullet->getPosition(), button->getPosition());
    // A bullet aimed at a button that is already gone flies on without a second blast.
    bullet->setUpdateFunc([this, bullet, button] {
        if (button->isVisible() &&
            CooUtil::isNodeContainsPoint(button, convertToWorldSpace(bullet->getPosition()))) {
            blowUp(button);
        }
    });
}

void Stage8_1Layer::blowUp(MyButton* button) {
    getAircraft()->idle(true);
    button->setEnabled(false);
    button->setVisible(false);
    // One lost button turns off the whole pad, so the hero cannot dodge the missiles that follow 2
    // seconds later.
    getDPadLayer()->setEnable(false, true);
    addCalcTimeJobIn(2, [this] { slimeFireMissile(); });

    playSound("Audio_bomb.mp3");
    GameObject* blast = addScenery("Stage8_explosion.png", centered(button->getPosition()), Z_SHOTS);
    blast->setScale(0.8f);
    blast->runAction(sequence(scaleTo(0.3f, 1.8f), delay(0.8f), fadeOut(0.5f)));
}

void Stage8_1Layer::slimeFireMissile() {
    // Up to three buttons can blow up and each one orders a volley, but only the first order is
    // carried out.
    if (std::exchange(missilesFired_, true)) {
        return;
    }
    playSound("Audio_missile.mp3");
    for (const RefPtr<GameObject>& slime : mouseSlimes_) {
        GameObject* missile = addSlimeBullet(*slime);
        // The slant is measured anew each time, from the slime and not from the missile, so the
        // height in aim() does not shrink to nothing as the missile closes in. The copied RefPtr
        // keeps the slime readable for as long as the missile flies.
        missile->setUpdateFunc(
            [this, missile, slime] { aim(*missile, slime->getPosition(), getAircraft()->getPosition()); });
    }
}

void Stage8_1Layer::setCatGet() {
    // The offer is tested first, so a touch in another round does not use up the change of mode.
    if (catOffered_ && !std::exchange(catMode_, true)) {
        playSound("Audio_ao.mp3");
        showFireButton("Thumb_dpad_cat.png");
    }
}

void Stage8_1Layer::playerFireCat() {
    if (isResultReported() || std::exchange(catShotFired_, true)) {
        return;
    }
    playSound("Audio_lazer.mp3");
    const Vec2 muzzle = getAircraft()->getPosition() + Vec2{0, 40};
    // The cat gets no contact callback, so the slimes cannot deflect it. What drives them off is
    // the timer below, not a hit.
    addBullet("Prompt_cat_head.png", muzzle, {0, 4}, Tag::PlayerBullet)->setScale(0.7f);
    for (GameObject* slime : mouseSlimes_) {
        slime->mySetSpriteFrame("MouseSlime_2.png");
    }
    addCalcTimeJobIn(1.4f, [this] { slimeFallBack(); });
}

void Stage8_1Layer::slimeFallBack() {
    // The hero may have been stung in the 1.4 seconds since the shot, and then round 3 must not
    // open.
    if (isResultReported()) {
        return;
    }
    playSound("Audio_miss.mp3");
    for (GameObject* slime : mouseSlimes_) {
        // With no gravity they keep this speed and leave upwards until they are removed.
        slime->setSpeed(0, 5);
    }
    delayRun(2, [this] {
        // The exchange empties the member first, so the loop runs over a list that nothing else
        // can change.
        for (GameObject* slime : std::exchange(mouseSlimes_, {})) {
            remove(slime);
        }
        initRound3();
    });
}

void Stage8_1Layer::initRound3() {
    getParentScene<Stage8_1Scene>()->round3Reached = true;
    getAircraft()->setTripleMode(false);
    catOffered_ = false;
    catMode_ = false;
    showFireButton("Thumb_dpad_fire.png");
    // Undoes what blowUp() did to the buttons and the pad in round 2. Where nothing was blown up
    // it changes nothing.
    for (MyButton* button : getPadButtons()) {
        button->setVisible(true);
        button->setEnabled(true);
    }
    getDPadLayer()->setEnable(true, true);
    showRoundBanner("Round 3", [this] { initRound3Inner(); });
}

Stage8_1Scene::Stage8_1Scene()
    : StageSceneOf({.music = "Audio_miracle_park.mp3",
                    .hintPictures = 3,
                    .transition = Transition::SwipeableCurtain,
                    .transitionOnRestart = true,
                    .replay = false}) {}

void Stage8_1Scene::initPromptLayer() {
    // The base call comes first, as the prompt layer has to exist before it can take the callback.
    StageSceneOf::initPromptLayer();
    // The stage layer is looked up at each touch, not stored, so the cat reaches the layer that is
    // current then.
    getPromptLayer()->catTouchedFunc = [this] { getStageLayer()->setCatGet(); };
}

}  // namespace game
