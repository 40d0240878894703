/*
 * Lays out the way to the castle and starts the stage either there or at the fight.
 * initStageWithPhysics places the obstacles, and most of what happens later hangs on the callbacks
 * they are given: touches, contacts and zones the hero enters. update compares the hero's position
 * with the castle's edge and swaps the outside view for the inside one. After the transition, the
 * positions kept in the scene decide whether the hero is greeted by the board or put straight
 * before the king.
 */
#include "endings/StageEnd_2Layer.h"

#include "app/CooUtil.h"
#include "app/LocalizeManager.h"
#include "endings/StageEnd_2Scene.h"
#include "stages/patterns/BitingFlower.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/KillerCloud.h"
#include "stages/patterns/Slimes.h"
#include "stages/patterns/Traps.h"
#include "widgets/TalkBox2.h"

namespace game {

namespace {

// Both the left edge of the castle's front and the line at which update counts the hero as inside.
constexpr float CASTLE_X = 960;
/// The heights between which the tree's crown can be dragged.
constexpr float LOWEST_CROWN = 192;
constexpr float HIGHEST_CROWN = 288;

}  // namespace

StageEnd_2Layer::StageEnd_2Layer() : PlatformStageLayer("TMX_end.tmx", {168, GROUND_Y}) {}

// The king steps in near the end of the talk.
bool StageEnd_2Layer::loadOwnFiles() {
    return resources().loadSheet("King.plist");
}

StageEnd_2Scene& StageEnd_2Layer::finalScene() const {
    return *getParentScene<StageEnd_2Scene>();
}

void StageEnd_2Layer::delayRun(float seconds, std::function<void()> callback) {
    // The clock is chosen when the call is made, so a job that is already queued stays on its
    // clock when the flag changes.
    if (useStageClock_) {
        addCalcTimeJobIn(seconds, std::move(callback));
    } else {
        PlatformStageLayer::delayRun(seconds, std::move(callback));
    }
}

void StageEnd_2Layer::initStageWithPhysics() {
    trackSlimesFooting();
    makeHillWithLeftBottomT(1, 16.2f, 5);
    addTree();
    addHiddenBricks();
    addSlime();
    addKillerCloud(*this, {.shape = 2, .corner = {672, 408}, .stingSound = false});
    addDoorAndKey();
    addCastle();
    initRightPart();
    limitRisingSpeed();
}

// The only place from which the key can be reached, once it has been pulled up far enough.
void StageEnd_2Layer::addTree() {
    auto* tree = addProp("TreeTiny_tall_1.png", middleTop(168, 216), kinematicSolid.ledByNode(), Z_MAP - 1);
    makePerch(tree);
    const auto grab = [tree](const Touch& touch) {
        // Returning false turns the touch down, so no moves of it reach dragTree.
        const bool grabbed = touch.location.y > GROUND_Y && CooUtil::isNodeContainsTouch(tree, touch);
        if (grabbed) {
            tree->mySetSpriteFrame("TreeTiny_tall_2.png");
        }
        return grabbed;
    };
    tree->listenToTouches(
        {.began = grab, .moved = [this, tree](const Touch& touch) { dragTree(*tree, touch.delta().y); }});
}

void StageEnd_2Layer::dragTree(GameObject& tree, float distance) {
    // Works with the tree's top edge, because the limits are heights of the crown. From 280, a
    // drag of 20 gives 300: that is over 288, so the tree breaks, and the crown is held at 288.
    // The flag is set only when the limit is passed, and lets the break happen once. The last line
    // turns the crown's height back into that of the tree's centre.
    const float crown = tree.getMaxY() + distance;
    if (crown > HIGHEST_CROWN && !std::exchange(treeBroken_, true)) {
        broken(&tree, 0.1f);
    }
    tree.setPositionY(std::clamp(crown, LOWEST_CROWN, HIGHEST_CROWN) - tree.myGetHeight() / 2);
}

// The first offers itself as a step to the key; the second spoils the jump from the slime's ledge.
void StageEnd_2Layer::addHiddenBricks() {
    addScenery("BrickFrame.png", leftBottom(264, 216), Z_GROUND)->setFilter(Filter::Sharp);
    UnknownBrick* step = addHiddenBrick(leftBottom(264, 216), Z_FRONT);
    // The zone is laid only when the brick is knocked, so the hero can pass there before that
    // without waking the flower.
    step->knockedFunc = [this, step] {
        onEnter(tiles(10, 11, 4, 4),
                [this, step] { sproutBitingFlower(*this, *step, {.bodyWidth = 48, .sounds = false}); });
    };
    addHiddenBrick(leftBottom(504, 360), Z_FRONT)->usedFrameName = "Brick.png";
}

// Nobody jumps over it from the right: it jumps too.
void StageEnd_2Layer::addSlime() {
    auto* slime = addProp(Creature::create("Slime_2.png"), leftBottom(556.8f, 288),
                          dynamicSolid.frictionless(), Z_FRONT);
    markAsSlime(slime);
    makeDeadlySlime(*this, slime);
    // The slime answers a jump only if the hero is to its right and above 264. Jumps made lower
    // down, or on its left, leave it where it is.
    getPlayer()->jumpFunc = [this, slime] {
        const Vec2 hero = getPlayer()->getPosition();
        if (slime->getPositionX() < hero.x && hero.y > 264) {
            jumpLikeHero(slime);
        }
    };
    onEnter(tiles(15, 5, 1, 10), [this, slime] { showSlimeThought(*slime); });
}

void StageEnd_2Layer::showSlimeThought(const GameObject& slime) {
    auto* thought = TalkBox2::create("TalkBox_no_emoji_left2.png", {31, 19, 90, 15}, {25, 16, 16, 16},
                                     localized("STAGE_END_2_SLIME_CUTE"), 200);
    addTo(this, thought, leftBottom(slime.getMaxX() + 10, slime.getMinY() + 3), Z_GROUND);
    thought->show(0.1f);
    delayRun(8, [thought] { thought->setVisible(false); });
}

void StageEnd_2Layer::addDoorAndKey() {
    auto* door = addScenery("Pipe_door.png", rightBottom(912, GROUND_Y), Z_FRONT);
    auto* keySign = addTo(door, GameObject::create("Key_48x48.png"), centered(24, 48), 1);
    keySign->setScale(0.5f);
    addWall(tiles(35.5f, 8, 4.5f, 1));
    addScenery("PromptFlag_1.png", leftBottom(840, 216), Z_GROUND);

    SensorObject* lock = addWall(tiles(35, 5, 1, 4));
    lock->playerBeginContactFunc = [this, keySign](b2Vec2 normal) {
        // Only a push from one side counts, and only while the key is missing. The sign then
        // swells from 0.5 to 0.8 and shrinks back. Stopping its actions first keeps repeated bumps
        // from running several pulses at once.
        if (normal.x > 0 && !keyTaken_) {
            playSound("Audio_error.mp3");
            keySign->stopAllActions();
            keySign->runAction(sequence(scaleTo(0.2f, 0.8f), scaleTo(0.1f, 0.5f)));
        }
    };

    auto* key = addObject("Key_40x41.png", leftBottom(388.8f, 408), staticSolid, Z_FRONT);
    letPlayerThrough(key);
    // The lock is the wall in the doorway, so removing it is what opens the way. The key lets the
    // hero through, yet his touch still sets this off.
    onFirstTouch(key, [this, key, lock] {
        remove(key);
        remove(lock);
        keyTaken_ = true;
        playSound("Audio_gold.mp3");
    });
}

void StageEnd_2Layer::addCastle() {
    addScenery("BrickCon.png", leftBottom(912, GROUND_Y), Z_FRONT);
    addScenery("BrickCon.png", leftBottom(912, GROUND_Y + BRICK), Z_FRONT);

    // The front is 20 by 8 plain sprites under a single node, so that update can show or hide all
    // 160 with one call. They are pictures only and do not block the hero.
    castleWall_ = addChild(create<Node>(), Z_FRONT + 3);
    for (int column = 0; column < 20; ++column) {
        for (int row = 0; row < 8; ++row) {
            const Vec2 offset = Vec2{static_cast<float>(column), static_cast<float>(row)} * BRICK;
            addTo(castleWall_, create<Sprite>("BrickCon.png"), leftBottom(Vec2{CASTLE_X, GROUND_Y} + offset));
        }
    }
    castleInnerBKG_ = addTo(this, create<LayerColor>(DARK_BACKGROUND, Size{1680, visibleSize().height}),
                            leftBottom(957.6f, 0), Z_MAP - 1);
    castleInnerBKG_->setVisible(false);

    // The doorway closes behind the hero.
    onEnter(tiles(43, 0, 1, 20), [this] { addWall(tiles(38, 5, 2, 4)); });
}

// A tree that is jerked upwards throws him no higher than he could jump.
void StageEnd_2Layer::limitRisingSpeed() {
    Player* hero = getPlayer();
    hero->setUpdateFunc([hero] {
        if (hero->getSpeed().y > Player::JUMP_SPEED) {
            hero->setSpeedY(Player::JUMP_SPEED);
        }
    });
}

void StageEnd_2Layer::update(float dt) {
    PlatformStageLayer::update(dt);
    const bool inside = getPlayer()->getPositionX() >= CASTLE_X;
    // Must come before the visibility is changed: a wall that is still visible while the hero is
    // inside means that he has crossed the line since the last frame. The sound is thus played
    // once for each entry, not on every frame. An attempt that begins at the fight skips it.
    if (inside && castleWall_->isVisible() && !skipStory_) {
        playSound("Audio_holy.mp3");
    }
    castleWall_->setVisible(!inside);
    castleInnerBKG_->setVisible(inside);
}

void StageEnd_2Layer::initAfterTransition() {
    // Filled in by loseFight. It is empty until a fight has been lost, and then the stage starts
    // from its beginning.
    if (const auto& positions = finalScene().restartPositions) {
        setupRestartInfo(*positions);
    } else {
        showGoRightHelloBoard();
    }
}

void StageEnd_2Layer::showGoRightHelloBoard() {
    GoBoard* board = GoBoard::addTo(*this, leftBottom(72, 288), 0.2f);
    board->setWord(localized("STAGE_END_2_GOGO"));
    board->start();
}

// Rebuilds the state in which the talk would have left the stage. The king and the hero have to be
// in place before viewBetweenKingAndHero, which takes the middle between them, and the camera is
// locked before the view is set by hand. The king's talk box is not created, as no line is spoken
// on this path.
void StageEnd_2Layer::setupRestartInfo(const FightPositions& positions) {
    skipStory_ = true;
    showKing(positions.king);
    getPlayer()->teleport(positions.player);
    getPlayer()->nodeFollowsBody = false;
    takeControls();
    cameraLocked = true;
    setPosition(viewBetweenKingAndHero());
    showFightMenu();
}

}  // namespace game
