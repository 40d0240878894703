// The knight: his duel, and his chase to the arch.

#include "app/Animation.h"
#include "stages/chapter2/Stage2_2Layer.h"
#include "stages/patterns/Combat.h"
#include "stages/patterns/Cutscene.h"

namespace game {

namespace {

constexpr Placement KNIGHT_PLACE = leftBottom(1632, 120);
constexpr const char* KNIGHT_AT_REST = "DC_4.png";

}  // namespace

void Stage2_2Layer::addKnight() {
    knight_ = addProp(KNIGHT_AT_REST, KNIGHT_PLACE, dynamicSolid.frictionless(), 11);
    letPlayerThrough(knight_);
    knightTalk_ = {
        *this, *knight_, {.corner = Corner::TopRight, .offset = {-30, ABOVE_LEVEL}, .altStyle = false}};
}

void Stage2_2Layer::gotoFail(bool /*withFall*/, float /*delay*/) {
    PlatformStageLayer::gotoFail(false, 1);
    haltKnight(KNIGHT_AT_REST);
}

void Stage2_2Layer::setUpDuelSensor() {
    SensorObject* wall = addWall(tiles(49, 0, 1, 20));
    wall->triggerFunc = [this, wall] {
        offerPad(*this, false);
        panTo(getDuelViewPoint(), 0.5f, [this, wall] {
            beginDuel();
            remove(wall);
        });
    };
}

void Stage2_2Layer::setupRestartInfo(Vec2 heroPosition) {
    offerPad(*this, false);
    getPlayer()->teleport(heroPosition);
    cameraLocked = true;
    setPosition(getDuelViewPoint());
    delayRun(0.2f, [this] { beginDuel(); });
}

void Stage2_2Layer::beginDuel() {
    getParentScene<Stage2_2Scene>()->restartPoint = getPlayer()->getPosition();
    FightMenu* menu = createFightMenu({{"ITEM_ATTACK", [this] { playerAttack(); }},
                                       {"ITEM_DEFENSE", [this] { dcAttack(); }},
                                       {"ITEM_ESCAPE", [this] { playerEscape(); }}});
    addTo(this, menu, leftMiddle(getPlayer()->getMaxX() + 20, screenCenter().y - 20), Z_FRONT);
}

void Stage2_2Layer::playerAttack() {
    Player* hero = getPlayer();
    playSound("Audio_pace.mp3");
    hero->inputLocked = true;
    hero->walkSpeed = 10;
    hero->setUpdateFunc([this, hero, home = hero->getPosition()] {
        if (hero->triggered) {
            return;
        }
        // Told once, he would stop where he lands if the order came in a jump; so he is told in every frame.
        hero->moveRight();
        if (hero->getPositionX() > knight_->getMinX() - 30) {
            hero->triggered = true;
            strikeKnight(home);
        }
    });
}

void Stage2_2Layer::strikeKnight(Vec2 heroHome) {
    Player* hero = getPlayer();
    hero->stopAllActions();
    hero->setSpeed(0, 0);
    const auto pose = [hero](const char* picture) { return call([=] { hero->mySetSpriteFrame(picture); }); };
    const auto goHome = [hero, heroHome] {
        hero->idle(true);
        hero->teleport(heroHome);
    };
    runAction(sequence(delay(0.3f),                  //
                       pose("Player_attack_1.png"),  //
                       sound("Audio_yell.mp3"),      //
                       delay(0.7f),                  //
                       pose("Player_attack_2.png"),  //
                       sound("Audio_sting.mp3"),     //
                       call([this] { dcHurt(); }),   //
                       delay(2),                     //
                       call(goHome),                 //
                       delay(0.8f),                  //
                       call([this] { dcAttack(); })));
}

void Stage2_2Layer::dcHurt() {
    showDamageFigure(this, knight_, {.text = "HP: -1", .hold = 2});
    showTopBanner(localized("STAGE2_2_PROMT_1"), 3);
}

void Stage2_2Layer::dcAttack() {
    gallop({-10, 6});
    leapAt(1416, {-15, 18});
    knight_->playerBeginContactFunc = [this] {
        playSound("Audio_hit.mp3");
        delayRun(0.3f, [this] { playerHurt(); });
    };
}

void Stage2_2Layer::playerHurt() {
    playSound("Audio_hero_dual_death.mp3");
    showDamageFigure(this, getPlayer(), {.text = "HP: -65536"});
    showTopBanner(localized("STAGE2_2_PROMT_2"), 3.5f);
    getPlayer()->dead(true);
    delayRun(1, [this] { gotoFail(false, 1); });

    // Once he has ridden off the screen, he is back in his place as if nothing had happened.
    knight_->setUpdateFunc([this] {
        if (knight_->getMaxX() < convertToNodeSpace({}).x) {
            place(knight_, KNIGHT_PLACE)->forceUpdateBox2dTransformByNode();
            haltKnight(KNIGHT_AT_REST);
        }
    });
}

void Stage2_2Layer::playerEscape() {
    reportAchievement("Escape");
    panToHero(0.5f, [this] {
        offerPad(*this, true);
        dcBeginRunAfter();
    });
}

// He is exactly as fast as the hero, and always leaps so as to come down in the arch.
void Stage2_2Layer::dcBeginRunAfter() {
    gallop({-7, 0});
    leapAt(840, {-10, 20}, [this] { failIfThroughArch(); });
    knight_->beginContactFunc = [this](Sprite* other, b2Contact*, b2Vec2 normal) {
        if (other == getPlayer()) {
            gotoFail(false, 1);
        } else if (other == bar_ && normal.y < 0 && !isResultReported() &&
                   !std::exchange(knightDead_, true)) {
            // Once: he may bounce on the bar, and his last line is not to begin again. Nor does he die for
            // a hero who has already lost: he may have touched him on his way down.
            haltKnight("DC_dead.png");
            showDCDeadDialog();
            playSound("Audio_sting.mp3");
        }
    };
    knight_->preSolveFunc = [](Sprite*, b2Contact* contact, b2Vec2 normal) {
        if (normal.x != 0) {
            contact->SetEnabled(false);
        }
    };
}

void Stage2_2Layer::gallop(b2Vec2 speed) {
    playSound("Audio_horse_pace.mp3");
    knight_->stopAllActions();
    knight_->runAction(repeatForever(animate(numberedFrames("DC_%d.png", 1, 4), 0.12f)));
    knight_->setSpeed(speed.x, speed.y);
}

void Stage2_2Layer::leapAt(float x, b2Vec2 speed, std::function<void()> inFlight) {
    knight_->setUpdateFunc([this, x, speed, inFlight = std::move(inFlight)] {
        if (!knight_->triggered && knight_->getMinX() < x) {
            knight_->triggered = true;
            playSound("Audio_dc_yell.mp3");
            knight_->setSpeed(speed.x, speed.y);
        } else if (knight_->triggered && inFlight) {
            inFlight();
        }
    });
}

// The stage's own numbers can carry his one leap under the raised bar, through the arch and out of the chase.
void Stage2_2Layer::failIfThroughArch() {
    if (!knightDead_ && !isResultReported() && knight_->getMaxX() < backColumn_->getMinX()) {
        gotoFail(false, 1);
    }
}

void Stage2_2Layer::haltKnight(const std::string& picture) {
    knight_->stopAllActions();
    knight_->mySetSpriteFrame(picture);
    knight_->setSpeed(0, 0);
}

void Stage2_2Layer::showDCDeadDialog() {
    if (!knightTalk_.hasSpoken()) {
        playSound("Audio_surrender_prompt.mp3");
    }
    playSound("Audio_dc_die.mp3");
    TalkBox* box = knightTalk_.prepare({"STAGE2_2_DC_DEAD", "Emoji_dc_1.png"}, Step::Defeat);
    box->setPosition(CooUtil::getPointInCorner(knight_, Corner::TopLeft) + Vec2{-10, 10});
    box->canSkipTyping = false;
    box->keepAfterGoOn = true;
    box->show(0.5f);
}

bool Stage2_2Layer::isHeroAboveKnight() const {
    const auto [x, y] = getPlayer()->getPosition();
    return x > knight_->getMinX() + 10 && x < knight_->getMaxX() && y > knight_->getMaxY() + 10;
}

// For whoever thinks of jumping over him.
void Stage2_2Layer::sendSaw() {
    sawSent_ = true;
    for (const float offset : {0.0f, 30.0f, 60.0f}) {
        GameObject* saw = addProp("Saw.png", leftBottom(knight_->getMinX() + offset, knight_->getMaxY()),
                                  kinematicSensor, Z_FRONT);
        saw->setType(TYPE_SAW);
        saw->setScaleY(-1);
        saw->setSpeed(0, 14);
        makeDeadly(saw);
    }
    playSound("Audio_sting.mp3");
}

}  // namespace game
