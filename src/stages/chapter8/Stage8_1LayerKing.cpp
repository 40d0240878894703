// The shooter's third round. Emptying the king slime's bar, by gun or by finger, blows up everybody; three
// slaps send him home.

#include "stages/chapter8/Stage8_1Layer.h"
#include "widgets/TalkBox2.h"

namespace game {

namespace {

/// In metres a second.
constexpr float SWEEP_SPEED = 3;
/// In points.
constexpr float SLAP_DISTANCE = 40;
// He fires three at once every so many shots, and always when he is this weak.
constexpr int SHOTS_PER_CRITICAL = 6;
constexpr int DESPERATE_HP = 8;

}  // namespace

void Stage8_1Layer::initRound3Inner() {
    playSound("Audio_shit_show.mp3");
    kingSlime_ = addSlime("Stage8_kingslime_normal.png", middleBottom(screenCenter().x, visibleSize().height),
                          dynamicSolid.circle().ledByNode(), Tag::KingSlime);
    kingSlime_->runAction(sequence(moveBy(1, {0, -kingSlime_->myGetHeight() - 10}),
                                   call([this] { landKing(); }), delay(0.4f), call([this] { startKing(); })));
    addBloodIndicator();
    addTurningPoint(50, SWEEP_SPEED);
    addTurningPoint(visibleSize().width - 110, -SWEEP_SPEED);
}

void Stage8_1Layer::landKing() {
    // Behind the hint dialog he has come down without his body, which would pull him back off the screen.
    kingSlime_->forceUpdateBox2dTransformByNode();
    kingSlime_->nodeFollowsBody = true;
    kingSlime_->setSpeed(0, 0);
}

void Stage8_1Layer::startKing() {
    kingSlime_->setSpeed(SWEEP_SPEED, 0);
    schedule("kingSlimeNormalBulletSend", 1.5f, [this] { kingSlimeNormalBulletSend(); });
    applySlapLogic();
}

void Stage8_1Layer::addTurningPoint(float x, float speedX) {
    const Rect area{x, 0, 10, visibleSize().height};
    auto* sensor = addChild(SensorObject::createWithPolyShapeWithLeftBottom(getWorld(), area), Z_SLIMES);
    sensor->beginContactFunc = [this, speedX](Sprite* other, b2Contact*, b2Vec2) {
        // Each entry would turn him, but one in the step of a slap must not set the slapped king off again.
        if (other == kingSlime_ && !lastSlapSide_) {
            kingSlime_->setSpeed(speedX, 0);
        }
    };
}

void Stage8_1Layer::addBloodIndicator() {
    indicatorFrame_ =
        addTo(this, create<BloodIndicator>(), rightBottom(visibleSize().width - 8, 100), Z_INDICATOR);
    indicatorFrame_->draggedFunc = [this](int segments) { bloodDraggedTo(segments); };
}

void Stage8_1Layer::kingSlimeNormalBulletSend() {
    if (isPromptShowing() || kingHp_ <= 0 || exploded_ || lastSlapSide_) {
        return;
    }
    if (++kingShotCount_ % SHOTS_PER_CRITICAL == 0 || kingHp_ <= DESPERATE_HP) {
        // The send keeps its beat rather than being stopped and started again, which times the next alike.
        kingSlimeCriticalAttack();
        return;
    }
    playSound("Audio_missile.mp3");
    addKingBullet(0);
    kingSlime_->mySetSpriteFrame("Stage8_kingslime_cute.png");
    delayRun(0.4f, [this] {
        // He would look normal again, but a slap in the meantime has changed his face for good.
        if (!lastSlapSide_) {
            kingSlime_->mySetSpriteFrame("Stage8_kingslime_normal.png");
        }
    });
}

void Stage8_1Layer::kingSlimeCriticalAttack() {
    for (const float side : {-1.0f, 0.0f, 1.0f}) {
        playSound("Audio_light.mp3");
        addKingBullet(4 * side)->setRotation(-30 * side);
    }
}

GameObject* Stage8_1Layer::addKingBullet(float speedX) {
    const Vec2 underside{kingSlime_->getMidX(), kingSlime_->getMinY() - 3};
    return addBullet("Stage8_shit.png", underside, {speedX, -8}, Tag::EnemyBullet);
}

void Stage8_1Layer::bulletLogicForRound3(GameObject* bullet) {
    remove(bullet);
    // Looked at before lowering them, so that his hit points stop at 0, as the bar shows them.
    if (kingHp_ <= 0) {
        return;
    }
    --kingHp_;
    indicatorFrame_->showSegments((kingHp_ + HP_PER_SEGMENT - 1) / HP_PER_SEGMENT);
    if (kingHp_ == 0) {
        finalExplosion();
    }
}

void Stage8_1Layer::bloodDraggedTo(int segments) {
    if (isResultReported() || exploded_) {
        return;
    }
    if (!std::exchange(cheaterReported_, true)) {
        reportAchievement("Cheater");
    }
    kingHp_ = segments * HP_PER_SEGMENT;
    indicatorFrame_->showSegments(segments);
    if (segments < 0) {
        finalExplosion();
    }
}

// Once: both callers look at the hit points or `exploded_` first.
void Stage8_1Layer::finalExplosion() {
    exploded_ = true;
    kingSlime_->setSpeed(0, 0);
    kingSlime_->setVisible(false);
    playSound("Audio_bomb.mp3");
    playSound("Audio_laugh.mp3");
    addScenery("Stage4_explosion.png", centered(screenCenter()), Z_SHOTS)->runAction(scaleTo(0.3f, 1.8f));
    gotoFail(false, 1);
}

void Stage8_1Layer::applySlapLogic() {
    kingSlime_->listenToTouches({
        .began = [this](const Touch& touch) { return slapTouchBegan(touch); },
        .moved = [this](const Touch& touch) { slapTouchMoved(touch); },
    });
}

bool Stage8_1Layer::slapTouchBegan(const Touch& touch) {
    if (isResultReported() || slapsLeft_ == 0 || !CooUtil::isNodeContainsTouch(kingSlime_, touch, 10, 10)) {
        return false;
    }
    slapUsedThisTouch_ = false;
    return true;
}

// It is forehand and backhand in turn, one to a stroke.
void Stage8_1Layer::slapTouchMoved(const Touch& touch) {
    const Side towards = touch.travel().x > 0 ? Side::Right : Side::Left;
    if (!slapUsedThisTouch_ && std::abs(touch.travel().x) > SLAP_DISTANCE && towards != lastSlapSide_) {
        slap(towards);
    }
}

void Stage8_1Layer::slap(Side towards) {
    if (isResultReported()) {
        return;
    }
    slapUsedThisTouch_ = true;
    lastSlapSide_ = towards;
    playSound("Audio_slap.mp3");
    kingSlime_->setSpeed(0, 0);
    kingSlime_->mySetSpriteFrame(towards == Side::Right ? "Stage8_kingslime_right.png"
                                                        : "Stage8_kingslime_left.png");
    kingSlime_->setNeedSyncChildOpacity(false);

    auto* cuff = addTo(kingSlime_, GameObject::create("Stage8_cuff.png"), centered(93, 43), 2);
    cuff->setFlippedX(towards == Side::Left);
    cuff->runAction(fadeOut(1));
    if (--slapsLeft_ == 0) {
        slapEnd();
    }
}

void Stage8_1Layer::slapEnd() {
    kingSlime_->nodeFollowsBody = false;
    kingSlime_->setPositionX(screenCenter().x);
    playSound("Audio_vell_cry.mp3");
    kingSlime_->mySetSpriteFrame("Stage8_kingslime_cry.png");

    auto* talkBox = TalkBox2::createBelow(localized("STAGE8_1_SLIME_END"), 250);
    addTo(this, talkBox, leftTop(kingSlime_->getMidX() - 30, kingSlime_->getMinY() - 5), Z_SHOTS);
    talkBox->getContentLabel()->setFinishedFunc(
        [this, talkBox] { delayRun(3, [this, talkBox] { kingLeaves(talkBox); }); });
    talkBox->show(0.1f);
}

void Stage8_1Layer::kingLeaves(Node* talkBox) {
    kingSlime_->runAction(moveBy(1.4f, {0, visibleSize().height - kingSlime_->getMinY()}));
    talkBox->setVisible(false);
    gotoWin(1);
}

}  // namespace game
