/*
 * Builds a side-scrolling level and plays out its ending at a castle door. initStageWithPhysics
 * lays everything out from left to right, and after that the level runs on callbacks: areas the
 * hero enters, first touches of platforms, knocks at bricks and taps on the door. The door can be
 * opened by a tap or by walking in, and doorOpened_ lets just one of the two happen. The tap leads
 * through a talk of alternating bubbles to a gift and the win, walking in leads to a slap and the
 * fail. Both ways share openDoor and makeKingOut, and king_ is null until the latter has run.
 */
#include "stages/chapter3/Stage3_2Layer.h"

#include "app/Animation.h"
#include "stages/patterns/BitingFlower.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Crumbling.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/Gifts.h"
#include "stages/patterns/KillerCloud.h"

namespace game {

REGISTER_SCENE(Stage3_2Scene);

namespace {

constexpr float GROUND_Y = 120;
// Shared by the eleven bricks of the roof, which stand 48 apart: seven from x 0 to 288, the
// question brick at 336 and the hidden ones from 384 to 480.
constexpr float ROOF_Y = 216;
/// In the castle's picture.
constexpr Rect DOOR{52, 0, 51, 61};

/// The line that a bubble shows. The king's lines are numbered first, though the two of them take turns.
enum class Step { Puzzlement = 1, Welcome, Quest, Shrug, Book, Surprise, Purpose, Danger, Protest };

/// The king begins.
const std::array<Turn, 8> TALK{{
    {Step::Welcome, {"STAGE3_2_KING_1", "Emoji_king_2.png"}},
    {Step::Surprise, {"STAGE3_2_PLAYER_1", "Emoji_hero_1.png"}},
    {Step::Quest, {"STAGE3_2_KING_2"}},
    {Step::Purpose, {"STAGE3_2_PLAYER_2", "Emoji_hero_2.png"}},
    {Step::Shrug, {"STAGE3_2_KING_3"}},
    {Step::Danger, {"STAGE3_2_PLAYER_3", "Emoji_hero_2.png"}},
    {Step::Book, {"STAGE3_2_KING_4"}},
    {Step::Protest, {"STAGE3_2_PLAYER_4", "Emoji_hero_3.png"}},
}};

/// The used bricks spell a saying of seven characters, which only fits them in Chinese.
std::string characterOfSaying(int number, bool undeserved = false) {
    // Other languages get an empty text, so callers need not check the language themselves.
    if (!isChinese()) {
        return {};
    }
    // Only the fourth and fifth characters have a second version. With undeserved set, number 4
    // gives the key STAGE3_2_UNKNON_4_2, while number 3 still gives STAGE3_2_UNKNON_3.
    const bool differs = undeserved && (number == 4 || number == 5);
    return localized(formatText(differs ? "STAGE3_2_UNKNON_%d_2" : "STAGE3_2_UNKNON_%d", number));
}

}  // namespace

Stage3_2Layer::Stage3_2Layer() : PlatformStageLayer("TMX_3_2.tmx", {144, GROUND_Y}) {}

// The king comes out of his castle at the end.
bool Stage3_2Layer::loadOwnFiles() {
    return resources().loadSheet("King.plist");
}

void Stage3_2Layer::initStageWithPhysics() {
    makeHillWithLeftBottomT(1, 13.2f, 5);
    addGreetingBoard(*this, {.textKey = "STAGE3_2_HELLO",
                             .leftTop = {240, 432},
                             .emoji = "HelloBoard_emoji_smile.png",
                             .columns = 9,
                             .align = HAlign::Left});
    addBricks();
    addPipes();
    addDodgingPlatform();
    addSinkingPlatform();
    makeCrumbling(*this, addPlatform({1128, 216}, staticSolid));
    addFerryPlatform();
    // The area is thirty tiles high and starts at the bottom, so a hero in mid-jump passes through
    // it as well.
    addCheckpoint(tiles(75, 0, 1, 30), {1800, GROUND_Y});
    addCastle();
}

// The one brick to be seen is the only way up, and has a flower in it. A knock at any brick builds a roof.
void Stage3_2Layer::addBricks() {
    UnknownBrick* first = addQuestionBrick(leftBottom(336, ROOF_Y), Z_FRONT);
    first->usedText = characterOfSaying(6);
    // This knock builds the row on the left visibly, whereas a knock at a hidden brick below
    // builds it unseen.
    first->knockedFunc = [this] { closeRoof(); };
    onEnter(tiles(13, 11, 1, 2), [this, first] { sproutBitingFlower(*this, *first, {.withdraws = true}); });

    for (const float x : {384.0f, 432.0f, 480.0f}) {
        UnknownBrick* brick = addHiddenBrick(leftBottom(x, ROOF_Y), Z_GROUND);
        brick->knockedFunc = [this] { makeLeftUnknowns(false); };
        hiddenBricks_.push_back(brick);
    }
    // Only the hidden brick next to the question brick carries a character. It is the seventh and
    // last, and the other two stay without text.
    hiddenBricks_.front()->usedText = characterOfSaying(7);
}

// Creates the seven bricks left of the question brick, at most once: a later call returns early,
// whatever its argument. The first call therefore also settles the texts. If a hidden brick or the
// pipe made the row unseen, it keeps the undeserved characters even after closeRoof shows it.
void Stage3_2Layer::makeLeftUnknowns(bool visible) {
    if (!leftBricks_.empty()) {
        return;
    }
    for (int index = 0; index < 7; ++index) {
        UnknownBrick* brick = addQuestionBrick(leftBottom(48 * static_cast<float>(index), ROOF_Y), Z_GROUND);
        brick->setVisible(visible);
        // The two leftmost bricks stay without text. Indexes 2 to 6 carry characters 1 to 5, so
        // that together with 6 and 7 further right the saying reads on from x 96 to x 384.
        if (index >= 2) {
            brick->usedText = characterOfSaying(index - 1, !visible);
        }
        leftBricks_.push_back(brick);
    }
}

void Stage3_2Layer::closeRoof() {
    playSound("Audio_gear.mp3");
    // Has to come before the loop, which would otherwise find leftBricks_ empty on a first knock.
    // If the row already exists unseen, this call does nothing and the loop makes it visible.
    makeLeftUnknowns(true);
    reportAchievement("NoDoDoDie");
    for (const auto* bricks : {&hiddenBricks_, &leftBricks_}) {
        for (UnknownBrick* brick : *bricks) {
            brick->setVisible(true);
            brick->forceSolid();
        }
    }
}

// The pipe leads back to the start, and under the roof.
void Stage3_2Layer::addPipes() {
    addPipe({528, GROUND_Y});
    // The flip turns the picture alone, because addPipe returns just that. The two walls are
    // separate and stay where they were built.
    addPipe({96, 408})->setScaleY(-1);
    onEnter(tiles(23, 5, 2, 2), [this] {
        // The x is that of the hero's starting point, and the height is well above ROOF_Y.
        getPlayer()->teleport({144, 432});
        playSound("Audio_laugh.mp3");
        makeLeftUnknowns(false);
    });
}

// Two walls, each one tile wide, start three tiles apart and so leave a gap of two tiles between
// them. The area in addPipes that teleports the hero is just as wide.
GameObject* Stage3_2Layer::addPipe(Vec2 corner) {
    constexpr Size SIDE{TILE, 6 * TILE};
    addWall(Rect::of(corner, SIDE));
    addWall(Rect::of(corner + tile(3, 0), SIDE));
    return addScenery("Pipe.png", leftBottom(corner), Z_FRONT);
}

GameObject* Stage3_2Layer::addPlatform(Vec2 corner, const BodySpec& body) {
    return addProp("Float.png", leftBottom(corner), body.less(8, 0), Z_GROUND);
}

void Stage3_2Layer::addDodgingPlatform() {
    GameObject* platform = addPlatform({816, 216}, kinematicSolid.ledByNode());
    // The platform slips 72 to the right in 0.15 seconds, as soon as the hero enters a strip half
    // a tile wide in front of it.
    onEnter(tiles(33.5f, 0, 0.5f, 20), [platform] { platform->runAction(moveBy(0.15f, {72, 0})); });
}

void Stage3_2Layer::addSinkingPlatform() {
    GameObject* platform = addPlatform({1008, 312}, kinematicSolid.ledByNode());
    onFirstTouch(platform, [platform] { platform->runAction(moveBy(2.5f, {0, -168})); });
}

// It leaves without carrying its passenger, and turns back before the other side.
void Stage3_2Layer::addFerryPlatform() {
    GameObject* platform = addPlatform({1272, 144}, staticSolid);
    onFirstTouch(platform, [platform] {
        // A static body ignores any velocity in Box2D, so the type has to change before the speed
        // is set.
        platform->setBodyType(b2_kinematicBody);
        platform->setSpeed(5, 0);
    });
    platform->setUpdateFunc([platform] {
        // Tested on each update. Once the right edge has passed 1680 the platform heads left, a
        // little faster than it came, and nothing here turns it round again.
        if (platform->getMaxX() > 1680) {
            platform->setSpeed(-6, 0);
        }
    });
}

// The brick and the cloud are for whoever tries to get in from above.
void Stage3_2Layer::addCastle() {
    addHiddenBrick(leftBottom(1920, 240), 30, staticSolid.edges());
    castle_ = addScenery("Castle_1.png", leftBottom(1944, GROUND_Y), Z_GROUND);
    onEnter(tiles(83.4f, 5, 1.5f, 2.5f), [this] { walkIntoDoor(); });
    addKillerCloud(*this, {.shape = 1, .corner = {1944, 384}});
    // A replay gets no touch listener, so there the door can only be opened by walking in.
    if (!isReplayMode()) {
        listenToTouches(
            {.swallows = true, .began = [this](const Touch& touch) { return touchBegan(touch); }});
    }
}

// Returns true only for a tap that really knocks, so other touches are not claimed. The conversion
// to the castle's own space keeps DOOR valid while the level scrolls: with the castle's corner at
// x 1944, a tap at level x 2000 becomes 56, which lies between 52 and 103.
bool Stage3_2Layer::touchBegan(const Touch& touch) {
    const bool knocks =
        !doorOpened_ && !getPlayer()->isDead() && DOOR.contains(castle_->convertToNodeSpace(touch.location));
    if (knocks) {
        knockAtDoor();
    }
    return knocks;
}

void Stage3_2Layer::openDoor(std::function<void()> opened) {
    // Also when the hero walks in, so that a tap during his slap cannot open the door the safe way after all.
    doorOpened_ = true;
    offerPad(*this, false);
    getPlayer()->inputLocked = true;
    castle_->runAction(sequence(showPicture("Castle_2.png"), delay(0.2f), showPicture("Castle_3.png"),
                                call(std::move(opened))));
}

// The camera is locked in either case, but the slap follows only if no knock has opened the door
// before.
void Stage3_2Layer::walkIntoDoor() {
    cameraLocked = true;
    if (!doorOpened_) {
        playSound("Audio_gear.mp3");
        getPlayer()->idle(true);
        openDoor([this] { slapHero(); });
    }
}

void Stage3_2Layer::slapHero() {
    Player* hero = getPlayer();
    playSound("Audio_slap.mp3");
    hero->cryFrameDelay = 0.2f;
    hero->dead(true);
    hero->setSpeed(-15, 0);
    playSound("Audio_laugh.mp3");
    makeKingOut(sequence(showPicture("King_front_idle.png"), call([this] { showKingFeelStrangeDialog(); })));
}

void Stage3_2Layer::knockAtDoor() {
    openDoor([] {});
    bringHeroToDoor();
    const ActionPtr steps = repeatForever(animate({"King_walk_1.png", "King_walk_2.png"}, 0.2f));
    const auto halt = [this] {
        // The steps repeat forever, so the spawn they belong to never ends by itself. They must be
        // stopped before the standing picture is set, or the next step would replace it.
        king_->stopAllActions();
        king_->mySetSpriteFrame("King_side_idle.png");
    };
    makeKingOut(spawn(steps, sequence(moveBy(1, {-96, 0}), call(halt))));
    delayRun(1.5f, [this] { showFullDialogs(); });
}

void Stage3_2Layer::bringHeroToDoor() {
    Player* hero = getPlayer();
    // The spot gives the hero's middle, hence half his height above the ground. It lies 72 left of
    // the castle's corner, and he gets there in 0.3 seconds from wherever he was.
    const Vec2 spot{1872, GROUND_Y + hero->myGetHeight() / 2};
    beginScriptedWalk(hero, spot.x);
    hero->facingRight = true;
    hero->runAction(sequence(moveTo(0.3f, spot), call([hero] { hero->idle(true); })));
}

void Stage3_2Layer::makeKingOut(const ActionPtr& next) {
    king_ = addScenery("King_front_1.png", middleBottom(castle_->getPositionX() + 3, GROUND_Y), 11);
    fadeInFromNothing(king_, 0.5f);
    king_->runAction(sequence(animate({"King_front_1.png", "King_front_2.png"}, 0.3f), next));
}

void Stage3_2Layer::showKingFeelStrangeDialog() {
    kingTalk_ = {*this, *king_, {.width = 280}};
    const std::string key = formatText("STAGE3_2_KING_STRANGE_%d", MiscUtil::getRandom(1, 3));
    TalkBox* box = kingTalk_.prepare({key, "Emoji_king_1.png"}, Step::Puzzlement);
    // This bubble does not wait for the player. The timer below ends the stage after three
    // seconds.
    box->goOnEnabled = false;
    box->show(0.2f, false);
    delayRun(3, [this] { gotoFail(true, 1); });
}

void Stage3_2Layer::showFullDialogs() {
    kingTalk_ = {*this, *king_, {}};
    heroTalk_ = {*this, *getPlayer(), {}};
    kingTalk_.prepare(TALK.front().line, TALK.front().step)->show(0.3f, false);
    playSound("Audio_surrender_prompt.mp3");
}

// Each bubble carries its step as a tag. Steps are not numbered in speaking order: Welcome is 2
// and its answer, Surprise, is 7. The next turn therefore has to come from the order of TALK and
// not from step + 1.
void Stage3_2Layer::talkBoxSaidGoOn(TalkBox* box) {
    const int step = stageTagOf(box);
    if (step == TALK.back().step.value) {
        showGetBookMessageBox();
    } else {
        sayTurnAfter(TALK, step, kingTalk_, heroTalk_);
    }
}

void Stage3_2Layer::showGetBookMessageBox() {
    Node* dialog = showGift(*this, "STAGE3_2_BOOK_GET", "Stage3_get_book.png");
    delayRun(3, [this, dialog] {
        dialog->removeFromParent();
        gotoWin(0);
    });
}

}  // namespace game
