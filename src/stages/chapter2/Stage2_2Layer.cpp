/*
 * Builds the village and plays its scripted raid, up to the moment the hero sets out to face the
 * knight. In a fresh attempt the talk wall calls beginTalk, and talkBoxSaidGoOn then picks each
 * next line; from the sword to the knight's boast, timers and finished typing lead on instead.
 * When the scene holds a restart point, all that is skipped for the duel. The bar and the knight
 * also serve the duel and the chase, so update keeps the bar in its track and the level labels
 * over their figures.
 */
#include "stages/chapter2/Stage2_2Layer.h"

#include "objects/SpriteUtil.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Crumbling.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage2_2Scene);

namespace {

constexpr Placement BAR_PLACE = leftBottom(633.6f, 259.2f);
constexpr Placement LADY_PLACE = leftBottom(1008, 120);

MyLabelTTF* createLevelLabel(const std::string& level) {
    return MyLabelTTF::create(level, {.size = 16});
}

void floatAbove(MyLabelTTF* label, const GameObject& figure, float sideways = 0) {
    place(label, middleBottom(figure.getPositionX() + sideways, figure.getMaxY() + 5));
}

}  // namespace

Stage2_2Layer::Stage2_2Layer() : PlatformStageLayer("TMX_2_2.tmx", {96, 120}) {}

void Stage2_2Layer::initStageWithPhysics() {
    makeHillWithLeftBottomT(2, 57, 5);
    makeHillWithLeftBottomT(1, 55.2f, 5);
    addGreetingBoard(*this, {.textKey = "STAGE2_2_HELLO",
                             .leftTop = {96, 384},
                             .emoji = "HelloBoard_emoji_lady_smile.png",
                             .emojiPlace = HelloBoard::EmojiPosi::TopMiddle,
                             .columns = 10});
    addFirstGoBoard();
    addCrumblingBrick();
    addArch();
    addKnight();
    // The labels are placed from their figures at once, so the knight has to be added before this.
    // From its first call, update counts on the bar, the knight and both labels being there.
    heroLevel_ = addLevelLabel(*getPlayer(), "Lv.1");
    knightLevel_ = addLevelLabel(*knight_, "Lv.??");
}

// The restart point is kept in the scene, so it outlasts the layer of a single attempt. With one,
// the lady already lies dead: talkWall_ and ladyLevel_ stay null, which is fine because only steps
// that follow beginTalk use them.
void Stage2_2Layer::initAfterTransition() {
    if (const std::optional<Vec2> restartPoint = getParentScene<Stage2_2Scene>()->restartPoint) {
        lady_ = addObject("NPC_lady_fall_2.png", LADY_PLACE, staticSensor, Z_GROUND);
        setupRestartInfo(*restartPoint);
    } else {
        addLady();
    }
}

void Stage2_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    pinBar();
    // sendSaw sets the flag, so the saws come once in the life of this layer, however often the
    // hero jumps.
    if (!sawSent_ && isHeroAboveKnight()) {
        sendSaw();
    }
    moveLevelLabels();
}

void Stage2_2Layer::addFirstGoBoard() {
    if (!isRestart()) {
        GoBoard* board = GoBoard::addTo(*this, leftBottom(408, 300), 0.5f);
        delayRun(2, [board] { board->start(); });
    }
}

// It looks like a step up to the arch, but gives way under the hero's feet.
void Stage2_2Layer::addCrumblingBrick() {
    makeCrumbling(*this, addQuestionBrick(leftBottom(408, 216), Z_GROUND));
}

void Stage2_2Layer::addArch() {
    backColumn_ = addObject("Arch_column.png", leftBottom(624, 120), staticSensor, Z_GROUND);
    addBar();
    archSensor_ = onEnter(tiles(25, 5, 6.5f, 3), [this] { dropBar(); });
    addScenery("Arch_column.png", leftBottom(708, 120), Z_FRONT);
    AudioManager::preloadEffect("Audio_shit_fly.mp3");
}

// The bar has teeth on both sides: only its ends are safe to touch.
void Stage2_2Layer::addBar() {
    bar_ = addProp("Arch_hor_1.png", BAR_PLACE, staticSolid.less(0, 2), 29);
    bar_->notGround = true;
    // Box2D gives this in metres, not points. Kept unconverted, it can go straight back into
    // SetTransform.
    barPinX_ = bar_->getBody()->GetPosition().x;

    const auto bareUpperTeeth = [this] { SpriteUtil::makePartOfSprite("Arch_hor_saw_top.png", bar_, 0); };
    // knight_ is still null when the arch is built; it is read through `this` at the time of the
    // contact, when he exists.
    bar_->beginContactFunc = [this, bareUpperTeeth](Sprite* other, b2Contact*, b2Vec2) {
        if (other == knight_) {
            bareUpperTeeth();
        }
    };
    bar_->playerBeginContactFunc = [this, bareUpperTeeth](b2Vec2 normal) {
        // A sideways normal means that the hero touched an end of the bar, which is harmless.
        // Otherwise a positive y is a head bumped from below, and a negative one a landing on top,
        // which bares the upper teeth.
        if (normal.y == 0) {
            return;
        }
        stingHero(*this);
        if (normal.y > 0) {
            reportAchievement("NoHead");
        } else {
            bareUpperTeeth();
        }
    };
}

// Gravity does not move a static body, so the bar hangs until it is made dynamic here.
void Stage2_2Layer::dropBar() {
    bar_->setBodyType(b2_dynamicBody);
    bar_->mySetSpriteFrame("Arch_hor_2.png");
    SpriteUtil::makePartOfSprite("Arch_hor_saw_bottom.png", bar_, 0);
    playSound("Audio_shit_fly.mp3");
}

// Raises a bar that fell when the hero first came through, so that it can fall again in the chase.
// The body is moved along with the node, and clearing `triggered` arms the sensor once more.
void Stage2_2Layer::resetBar() {
    bar_->setBodyType(b2_staticBody);
    place(bar_, BAR_PLACE)->forceUpdateBox2dTransformByNode();
    archSensor_->triggered = false;
}

// The bar runs between its columns, however hard it is pushed.
void Stage2_2Layer::pinBar() {
    // Only x and the angle are forced. The height comes from the body itself and its velocity is
    // left alone, so a falling bar goes on falling.
    if (b2Body* body = bar_->getBody()) {
        body->SetTransform({barPinX_, body->GetPosition().y}, 0);
    }
}

void Stage2_2Layer::addLady() {
    lady_ = addObject("NPC_lady_1.png", LADY_PLACE, staticSensor, Z_GROUND);
    ladyLevel_ = addLevelLabel(*lady_, "Lv.60");
    talkWall_ = addWall(tiles(39, 0, 1, 20));
    talkWall_->triggerFunc = [this] { beginTalk(); };
}

MyLabelTTF* Stage2_2Layer::addLevelLabel(const GameObject& figure, const std::string& level) {
    MyLabelTTF* label = addChild(createLevelLabel(level), figure.getLocalZOrder());
    floatAbove(label, figure);
    return label;
}

void Stage2_2Layer::moveLevelLabels() {
    floatAbove(heroLevel_, *getPlayer());
    // The label is made right above the knight's middle; the first update shifts it 8 points to
    // the left.
    floatAbove(knightLevel_, *knight_, -8);
}

// The pad stays away from here until the hero's dismay has been read. The knight's talker is not
// set here, because a restarted attempt needs it without this talk.
void Stage2_2Layer::beginTalk() {
    offerPad(*this, false);
    heroTalk_ = {*this, *getPlayer(), {.corner = Corner::TopRight, .offset = {0, ABOVE_LEVEL}}};
    ladyTalk_ = {*this, *lady_, {.side = Side::Left, .offset = {0, ABOVE_LEVEL}}};
    ladyTalk_.say({"STAGE2_2_NPC_1", "Emoji_lady_1.png"}, Step::Greeting, 1);
    playSound("Audio_talkbox_tick.mp3");
}

// The hero's dismay and the knight's dead line do their work here too, not in go-on callbacks of their own:
// both come with the same tap.
void Stage2_2Layer::talkBoxSaidGoOn(TalkBox* box) {
    switch (stageTagOf<Step>(box)) {
        case Step::Greeting:
            heroTalk_.say({"STAGE2_2_PLAYER_1", "Emoji_hero_1.png"}, Step::Question);
            break;
        case Step::Question:
            ladyTalk_.say({"STAGE2_2_NPC_2"}, Step::Reassurance);
            break;
        case Step::Reassurance:
            heroTalk_.say({"STAGE2_2_PLAYER_2", "Emoji_hero_2.png"}, Step::Relief);
            break;
        case Step::Relief:
            villageAttacked();
            break;
        // These two bubbles have goOnEnabled off: a timer ends the lady's, and the civilian's own
        // position ends his.
        case Step::LastWords:
        case Step::CryForHelp:
            break;
        case Step::Boast:
            restoreViewPoint();
            break;
        case Step::Dismay:
            offerPad(*this, true);
            showGoRightHelloBoard();
            setUpDuelSensor();
            break;
        case Step::Defeat:
            gotoWin(1);
            break;
    }
}

// A sword flies in from the edge of the screen.
void Stage2_2Layer::villageAttacked() {
    playSound("Audio_miss.mp3");
    // The layer may be scrolled, so the right edge of the screen has to be converted into the
    // layer's coordinates.
    const Vec2 screenEdge = convertToNodeSpace({visibleSize().width, 144});
    GameObject* sword = addProp("Sword.png", centered(screenEdge), kinematicSensor, 9);
    sword->setSpeed(-18, 0);
    sword->setUpdateFunc([this, sword] {
        // The position is tested first, so `triggered` is set only on the hit, and later frames
        // cannot kill her twice.
        if (sword->getPositionX() < lady_->getPositionX() + 18 && !std::exchange(sword->triggered, true)) {
            playSound("Audio_sting.mp3");
            sword->setSpeed(0, 0);
            sword->runAction(sequence(fadeOut(1), call([this, sword] { remove(sword); })));
            // She falls after half a second, while the sword is still fading out.
            delayRun(0.5f, [this] { npcFall(); });
        }
    });
}

void Stage2_2Layer::npcFall() {
    ladyLevel_->setVisible(false);
    playSound("Audio_npc_lady_die.mp3");
    lady_->runAction(animate({"NPC_lady_fall_1.png", "NPC_lady_fall_2.png"}, 1));

    TalkBox* box =
        ladyTalk_.say({"STAGE2_2_NPC_3", "Emoji_lady_2.png", 250, HAlign::Center}, Step::LastWords);
    box->goOnEnabled = false;
    // No tap is awaited: one second after the last letter the bubble is hidden and the knight
    // takes over.
    box->typeFinishedFunc = [this, box] {
        delayRun(1, [this, box] {
            box->hide(0);
            showDC();
        });
    };
}

void Stage2_2Layer::showDC() {
    // The wall has done its work, and the hero must get past this spot to reach the duel.
    remove(talkWall_);
    playSound("Audio_vek_laugh.mp3");
    // The bar is reset only on arrival, when the view has moved on to the right end of the map.
    panTo(getDuelViewPoint(), 1.5f, [this] { resetBar(); });

    TalkBox* box = knightTalk_.prepare({"STAGE2_2_DC_1", "Emoji_dc_1.png"}, Step::Boast);
    box->canSkipTyping = false;
    box->show(1, true, true, 0.07f);

    giveCryForHelp(makeCivilian(tile(59, 5)));
    makeCivilian(tile(62, 5));
    makeCivilian(tile(66, 5));
}

// He flees to the left, through everybody and everything but the ground.
GameObject* Stage2_2Layer::makeCivilian(Vec2 corner) {
    GameObject* civilian = addProp("Civilian_idle.png", leftBottom(corner), dynamicSolid.frictionless(), 11);
    civilian->setSpeed(-3, 0);
    civilian->preSolveFunc = [](Sprite* other, b2Contact* contact, b2Vec2) {
        // Box2D enables a contact again in every step, so it has to be switched off here, before
        // each solve, and not just once.
        if (typeOf(other) != TYPE_NONE) {
            contact->SetEnabled(false);
        }
    };
    civilian->runAction(repeatForever(animate({"Civilian_walk_1.png", "Civilian_walk_2.png"}, 0.2f)));
    // As a child of the civilian the label runs along with him, so moveLevelLabels need not know
    // about it.
    addTo(civilian, createLevelLabel("Lv.1"),
          middleBottom(civilian->getCenter().x, civilian->myGetHeight() + 5), 1);
    return civilian;
}

void Stage2_2Layer::giveCryForHelp(GameObject* civilian) {
    TalkBox* box = civilian->addChild(TalkBox::create(250, Side::Left, true), 1);
    setStageTag(box, Step::CryForHelp);
    box->setContent(localized("STAGE2_2_FISH_1"));
    box->setEmojiFile("Emoji_civilian_1.png");
    box->setAnchorType(TalkBox::AnchorType::LeftBottom);
    box->setPosition({0, 70});
    box->showFromBottom = true;
    box->autoBalance = false;
    box->goOnEnabled = false;
    box->show(0.5f, false);

    civilian->setNeedSyncChildOpacity(false);
    // The bubble travels with him and is hidden once he is left of 888; isShowing keeps hide from
    // being called again in later frames.
    civilian->setUpdateFunc([civilian, box] {
        if (civilian->getPositionX() < 888 && box->isShowing()) {
            box->hide(0);
        }
    });
}

void Stage2_2Layer::restoreViewPoint() {
    panToHero(1, [this] { heroTalk_.say({"STAGE2_2_PLAYER_3", "Emoji_hero_3.png"}, Step::Dismay); });
}

void Stage2_2Layer::showGoRightHelloBoard() {
    const Vec2 corner = convertToNodeSpace({visibleSize().width - 70, 264});
    GoBoard::addTo(*this, rightBottom(corner.x, corner.y), 0.2f)->start();
}

// The camera stays locked after the slide. Only panToHero unlocks it, so a view moved with panTo
// has to be brought back that way before the hero walks on.
void Stage2_2Layer::panTo(Vec2 viewPoint, float seconds, std::function<void()> arrived) {
    cameraLocked = true;
    runAction(sequence(moveTo(seconds, viewPoint), call(std::move(arrived))));
}

void Stage2_2Layer::panToHero(float seconds, std::function<void()> arrived) {
    // The target is worked out once, at the start, so the hero should stand still meanwhile; the
    // callers have taken the pad away.
    panTo(calculateViewPoint(getPlayer()->getPosition()), seconds, [this, arrived = std::move(arrived)] {
        cameraLocked = false;
        arrived();
    });
}

// The layer moves left by whatever part of the map does not fit: with a screen 800 wide and a map
// 2000 wide, x is -1200.
Vec2 Stage2_2Layer::getDuelViewPoint() const {
    return {visibleSize().width - getTileMap()->getContentSize().width, 0};
}

}  // namespace game
