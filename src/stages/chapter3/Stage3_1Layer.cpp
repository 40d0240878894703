/*
 * Lines up the traps of a walk to the lady: a bridge that gives way to whoever turns back, nine
 * cheering civilians with loose ground among them, and a tenth who stabs. Each trap is armed in
 * the set-up or by a sensor and then runs by itself through contact and update callbacks. Their
 * shared device is an object's `triggered` flag, exchanged so that an event happens once. The wall
 * before the lady starts the talk, whose last line wins the stage.
 */
#include "stages/chapter3/Stage3_1Layer.h"

#include "app/Animation.h"
#include "stages/patterns/Boards.h"
#include "stages/patterns/Cutscene.h"
#include "stages/patterns/JumpingFish.h"
#include "stages/patterns/KillerCloud.h"
#include "stages/patterns/Traps.h"

namespace game {

REGISTER_SCENE(Stage3_1Scene);

namespace {

// The top of the ground, in points. The hero starts on it, the figures stand on it, and the
// bridge's upper edge is level with it.
constexpr float GROUND_Y = 96;
/// From the tenth civilian's middle to the points of his pitchfork.
constexpr float PITCHFORK_REACH = 25;

/// The line that a bubble shows. The lady's lines are numbered first, though the two of them take turns.
enum class Step { Summons = 1, Retort, Directions, Surprise, Question, Complaint };

/// The lady begins.
const std::array<Turn, 6> TALK{{
    {Step::Summons, {"STAGE3_1_NPC_1", "Emoji_lady_1.png"}},
    {Step::Surprise, {"STAGE3_1_PLAYER_1", "Emoji_hero_1.png"}},
    {Step::Retort, {.textKey = "STAGE3_1_NPC_2", .width = 300}},
    {Step::Question, {"STAGE3_1_PLAYER_2", "Emoji_hero_2.png"}},
    {Step::Directions, {"STAGE3_1_NPC_3"}},
    {Step::Complaint, {"STAGE3_1_PLAYER_3", "Emoji_hero_3.png"}},
}};

}  // namespace

Stage3_1Layer::Stage3_1Layer() : PlatformStageLayer("TMX_3_1.tmx", {168, GROUND_Y}) {}

void Stage3_1Layer::initStageWithPhysics() {
    makeHillWithLeftBottomT(3, 34, 4);
    addGreetingBoard(*this, {.textKey = "STAGE3_1_HELLO",
                             .leftTop = {96, 360},
                             .emoji = "HelloBoard_emoji_cute.png",
                             .columns = 10});
    addBridge();
    addFlag();
    addCheeringCivilians();
    addTenthCivilian();
    addLooseGround();
    addLady();
}

void Stage3_1Layer::addBridge() {
    for (const char* part : {"left", "middle", "middle", "middle", "middle", "right"}) {
        // The number of pieces made so far is the index of the next: the first stands at 336, the
        // second one TILE further on, the sixth five.
        const float x = 336 + TILE * static_cast<float>(bridgePieces_.size());
        bridgePieces_.push_back(
            addProp(formatText("Bridge_%s.png", part), leftTop(x, GROUND_Y), staticSolid.edges(), Z_GROUND));
    }
    groundBeforeBridge_ = makeDynamicGroundT({8, 0, 2, 2}, "BrickGround.png");
    // Until the hero gets here nothing is armed to fall, so his first crossing is firm.
    onEnter(tiles(16, 0, 1, 20), [this] {
        beginFish(*this, centered(384, 24), 21);
        armTheWayBack();
    });
}

// Whoever backs away from the fish has only the last two tiles before the bridge to stand on.
void Stage3_1Layer::armTheWayBack() {
    onFirstTouchOfAny(groundBeforeBridge_, [this] { letFall(groundBeforeBridge_); });
    // This sensor is made only now, so it fires on the way back and not on the way out. The ground
    // before the bridge is armed at once, the bridge only here.
    onEnter(tiles(13, 0, 1, 20), [this] {
        // The two end pieces do not set off the collapse, but they go down with the rest, since
        // collapseBridge drops the whole list.
        onFirstTouchOfAny({bridgePieces_.begin() + 1, bridgePieces_.end() - 1}, [this] { collapseBridge(); });
    });
}

void Stage3_1Layer::collapseBridge() {
    letFall(bridgePieces_);
    playBrokenEffect({408, GROUND_Y}, Z_FRONT);
    setTileMapRectVisible(false, "StaticDec", {13, 14, 8, 2});
}

// The first object's flag stands for the whole group, so a touch on any member uses up the trap
// for all. Two groups must not begin with the same object, or one would disarm the other. An empty
// list does nothing, as front() is read only inside the loop.
void Stage3_1Layer::onFirstTouchOfAny(const Objects& objects, const Callback<>& fall) {
    for (GameObject* object : objects) {
        object->playerBeginContactFunc = [first = objects.front(), fall] {
            if (!std::exchange(first->triggered, true)) {
                fall();
            }
        };
    }
}

// The cloth grows with its words; the pole and the hem around it keep their size.
void Stage3_1Layer::addFlag() {
    // The cloth begins 21 from the left and 128 from the bottom. Of the 137 points around it in
    // height, 9 are left above it, and that is the y of the stretchable area, counted from the
    // top.
    constexpr Vec2 CLOTH_CORNER{21, 128};
    constexpr Size AROUND_CLOTH{31, 137};
    auto* words = MyLabelTTF::create("", {.size = 18});
    // The text has to be wrapped before it is measured, as the cloth's size follows from it.
    words->setWrappedString(localized("STAGE3_1_HELLO_2"), isChinese() ? 144 : 180);

    const Size picture = GameObject::create("Flag.png")->getContentSize();
    const Size leastCloth{picture.width - AROUND_CLOTH.width, picture.height - AROUND_CLOTH.height};
    // Never smaller than in the picture: with short words the panel comes out at exactly the
    // picture's size. Words 200 wide, if that is more than the least cloth, give a panel of 231.
    const Size cloth{std::max(words->myGetWidth(), leastCloth.width),
                     std::max(words->myGetHeight(), leastCloth.height)};
    Panel* flag = Panel::create("Flag.png", Rect::of({CLOTH_CORNER.x, 9}, leastCloth),
                                {cloth.width + AROUND_CLOTH.width, cloth.height + AROUND_CLOTH.height});
    addTo(this, flag, leftBottom(636, GROUND_Y), Z_GROUND);
    addTo(flag, words, centered(CLOTH_CORNER + cloth.middle()), 1);
}

void Stage3_1Layer::addCheeringCivilians() {
    for (int index = 0; index < 9; ++index) {
        // They stand from 739.2 to 1219.2. The order matters: addLooseGround picks out the fifth
        // and the sixth, at 979.2 and 1039.2, by index.
        const float x = 739.2f + 60 * static_cast<float>(index);
        GameObject* civilian =
            addObject("Civilian_idle.png", leftBottom(x, GROUND_Y), staticSensor, Z_GROUND);
        civilian->setUpdateFunc([this, civilian] {
            if (getPlayer()->getMaxX() > civilian->getMinX() - 72 &&
                !std::exchange(civilian->triggered, true)) {
                kneel(civilian);
            }
        });
        civilians_.push_back(civilian);
    }
}

void Stage3_1Layer::kneel(GameObject* civilian) {
    civilian->runAction(animate(numberedFrames("Civilian_knee_%d.png", 1, 3), 0.2f));
    playSound("Audio_congratulations.mp3");
    // Each is to cheer in words, but one who has gone down with the loose ground is hidden, and his words
    // would hang in the air: he is only heard.
    if (civilian->isVisible()) {
        shout(*civilian, "STAGE3_1_CHEER", 18, 10);
    }
}

// The label belongs to the layer, not to the civilian, so it stays where it was called out. It
// rises for 0.2 seconds, waits 0.8, fades for 0.3 and then removes itself.
void Stage3_1Layer::shout(const GameObject& civilian, const std::string& textKey, float fontSize, float gap) {
    auto* label = MyLabelTTF::create(localized(textKey), {.size = fontSize});
    addTo(this, label, centered(civilian.getPositionX(), civilian.getMaxY() + gap), Z_GROUND);
    label->runAction(sequence(moveBy(0.2f, {0, 10}), delay(0.8f), fadeOut(0.3f), removeSelf()));
}

// He stabs the hero who walks up to him, and runs after the one who jumps over him.
void Stage3_1Layer::addTenthCivilian() {
    tenthCivilian_ = addProp("Civilian_idle.png", leftBottom(1314.2f, GROUND_Y), staticSensor, Z_GROUND);
    notice_ = addScenery("Notice_1.png",
                         centered(tenthCivilian_->getPositionX(), tenthCivilian_->getMaxY() + 40), Z_GROUND);
    notice_->runAction(repeatForever(animate(numberedFrames("Notice_%d.png", 1, 3), 0.3f)));

    // beginChase replaces this callback, so from then on only a hero to his right is in danger.
    tenthCivilian_->setUpdateFunc([this] {
        if (isHeroInReach(Side::Left) && !std::exchange(tenthCivilian_->triggered, true)) {
            drawPitchfork();
            shout(*tenthCivilian_, "STAGE3_1_SHAX", 20, 15);
            stabHero();
        }
    });
    onEnter(tiles(58, 4, 10, 0.2f), [this] { beginChase(); });
}

// With his middle at 1000, the left side is in reach when the hero's right edge is past 975 and
// his position still short of 1000. Feet level with the civilian's top or higher are out of reach,
// which lets the hero jump over him.
bool Stage3_1Layer::isHeroInReach(Side side) const {
    const Player& hero = *getPlayer();
    const float x = tenthCivilian_->getPositionX();
    const bool isClose = side == Side::Left ? hero.getPositionX() < x && hero.getMaxX() > x - PITCHFORK_REACH
                                            : hero.getPositionX() > x && hero.getMinX() < x + PITCHFORK_REACH;
    return isClose && hero.getMinY() < tenthCivilian_->getMaxY();
}

void Stage3_1Layer::drawPitchfork() {
    // Hidden, not removed: both the stab and the chase come through here, and one may follow the
    // other.
    notice_->setVisible(false);
    tenthCivilian_->mySetSpriteFrame("Civilian_attack.png");
    tenthCivilian_->setLocalZOrder(30);
}

void Stage3_1Layer::beginChase() {
    drawPitchfork();
    tenthCivilian_->setScaleX(-1);
    // A static body ignores its speed, while a kinematic one moves by it and is not pulled down by
    // gravity.
    tenthCivilian_->setBodyType(b2_kinematicBody);
    tenthCivilian_->runAction(
        sequence(delay(0.3f), sound("Audio_miss.mp3"), call([this] { tenthCivilian_->setSpeed(15, 0); })));
    // This takes effect at once, so he can stab during the 0.3 seconds before he starts running.
    // The flag is the same as before: if he has already stabbed to the left, he does not do it
    // again.
    tenthCivilian_->setUpdateFunc([this] {
        if (isHeroInReach(Side::Right) && !std::exchange(tenthCivilian_->triggered, true)) {
            stabHero();
        }
    });
}

void Stage3_1Layer::stabHero() {
    playSound("Audio_sting.mp3");
    gotoFail(true, 3);
    reportAchievement("TooCurios");
}

// The hidden bricks cut short a jump over the loose ground, and the cloud one from the top of the bricks.
void Stage3_1Layer::addLooseGround() {
    const Objects blocks = makeDynamicGroundT({40, 0, 3, 2}, "BrickGround.png");
    // The list is captured by value, because the local one is gone by the time of the touch.
    onFirstTouchOfAny(blocks, [this, blocks] {
        letFall(blocks);
        // These two stand on the loose ground. They are only hidden, so their update callbacks
        // still run and they still kneel, unseen.
        civilians_[4]->setVisible(false);
        civilians_[5]->setVisible(false);
    });
    // The bricks' lower edges are 96 points above the ground.
    for (const float x : {912.0f, 960.0f, 1008.0f, 1056.0f}) {
        addHiddenBrick(leftBottom(x, 192), Z_GROUND, staticSolid.edges());
    }
    addKillerCloud(*this, {.shape = 2, .corner = {1032, 384}});
}

void Stage3_1Layer::addLady() {
    GameObject* lady = addObject("NPC_lady_1.png", leftBottom(1560, GROUND_Y), staticSensor, Z_GROUND);
    ladyTalk_ = {*this, *lady, {.width = 400}};
    heroTalk_ = {*this, *getPlayer(), {}};
    // The pad is not given back, as the talk leads straight to the win.
    addWall(tiles(64, 0, 1, 20))->triggerFunc = [this] {
        offerPad(*this, false);
        ladyTalk_.say(TALK.front().line, TALK.front().step, 1);
        playSound("Audio_talkbox_tick.mp3");
    };
}

void Stage3_1Layer::talkBoxSaidGoOn(TalkBox* box) {
    const int step = stageTagOf(box);
    // The tag is a plain number, hence the comparison with `value`. After any other line the order
    // of TALK decides, not that of the enum: Summons, 1, is followed by Surprise, 4.
    if (step == TALK.back().step.value) {
        gotoWin(1);
    } else {
        sayTurnAfter(TALK, step, ladyTalk_, heroTalk_);
    }
}

}  // namespace game
