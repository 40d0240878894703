/*
 * Plays a map sequence that ends by opening the stage given to the constructor. init() picks the
 * opening from saved flags: the pieces fly together and a speech waits for the player, or the view
 * scrolls from the previous piece to a newly reached one, or the piece is simply shown. Each path
 * leads to shineAndGoToNext(), which flashes the stage's circle and then calls goToStage(). maps_
 * holds the pieces in order, so addPieces() has to run before getPiece(), and
 * applyRouteAndCircle() before a circle can be found by its tag.
 */
#include "frontend/ArtifactStageSelectScene.h"

#include "app/Animation.h"
#include "app/LocalizeManager.h"
#include "app/Saved.h"
#include "frontend/ScreenParts.h"
#include "stage/StageMap.h"
#include "stages/patterns/GoOnMarker.h"
#include "widgets/TalkBox2.h"

namespace game {

namespace {

constexpr int PIECE_COUNT = 5;
constexpr int STAGES_ON_PIECE = 3;
// Subtracted from a chapter to get its piece: chapter 7 is piece 3, whose places are in
// CIRCLES[2].
constexpr int CHAPTERS_BEFORE_MAP = 4;
constexpr int Z_SPEECH = 101;
constexpr Color PASSED_GREY{166, 166, 166};
constexpr Color FLASH_ORANGE{255, 95, 25};

/// The places of the stages, by piece.
constexpr std::array<std::array<Vec2, STAGES_ON_PIECE>, PIECE_COUNT> CIRCLES{{
    {{{276, 205}, {189, 156}, {256, 84}}},
    {{{100, 120}, {260, 123}, {328, 233}}},
    {{{158, 238}, {171, 88}, {323, 125}}},
    {{{164, 169}, {360, 197}, {303, 63}}},
    {{{96, 211}, {255, 183}, {253, 67}}},
}};

/// Answers true the first time only.
bool useUp(const SavedFlag& unvisited) {
    if (!unvisited.get()) {
        return false;
    }
    // Cleared and flushed before the animation begins, so leaving in the middle of it does not
    // bring the same opening back.
    unvisited.set(false);
    settings().flush();
    return true;
}

// The piece must be 1 to 5, or at() throws. The array follows the order of the pieces, so piece 3
// gives chapter7Unvisited. It holds only pointers, so the returned reference does not depend on
// the local array.
const SavedFlag& unvisitedFlagOf(int piece) {
    const std::array flags{&Saved::worldMapUnvisited, &Saved::chapter6Unvisited, &Saved::chapter7Unvisited,
                           &Saved::chapter8Unvisited, &Saved::chapter9Unvisited};
    return *flags.at(piece - 1);
}

/// Numbered, but for the crown on a chapter's last stage. Its tag is the stage.
GameObject* createCircle(int chapter, int stage) {
    GameObject* circle = GameObject::create("ArtifactStageSelect_circle.png");
    circle->setTag(stage);
    if (StageMap::isStagePassed(chapter, stage)) {
        circle->setColor(PASSED_GREY);
    }
    if (stage == STAGES_ON_PIECE) {
        addTo(circle, create<Sprite>("ArtifactStageSeltect_crown.png"), centered(circle->getCenter()), 1);
    } else {
        addTo(circle, MyLabelTTF::create(std::to_string(stage), {.size = 40, .font = FIGURE_FONT}),
              centered(circle->getCenter()), 1);
    }
    return circle;
}

// `from` may name an edge of the piece, while `to` is the position at which the move ends one
// second later.
void fly(Node* piece, const Placement& from, Vec2 to) {
    place(piece, from)->runAction(moveTo(1, to));
}

}  // namespace

ArtifactStageSelectScene* ArtifactStageSelectScene::createWithStageIndex(int chapter, int stage) {
    return create<ArtifactStageSelectScene>(chapter, stage);
}

bool ArtifactStageSelectScene::init() {
    // Other chapters have no piece: rather than a white screen that never opens the stage, there is no map.
    if (bigIndex_ <= CHAPTERS_BEFORE_MAP || bigIndex_ > CHAPTERS_BEFORE_MAP + PIECE_COUNT) {
        return false;
    }
    addChild(create<LayerColor>(WHITE), 1);
    if (useUp(Saved::worldMapUnvisited)) {
        initMapFirstIn();
    } else {
        initMapsNotFirstIn();
    }
    return true;
}

void ArtifactStageSelectScene::initMapFirstIn() {
    addPieces(this, 2);
    const Size screen = visibleSize();
    const float x = screenCenter().x;
    // A piece centred at this height has its lower edge on the top of the screen and is just out
    // of sight.
    const float aboveScreen = screen.height + getPiece(1)->myGetHeight() / 2;
    fly(getPiece(1), centered(x, aboveScreen), {x, 311});
    // A right edge at 0 and a left edge at the screen's width hide pieces 2 and 3 beside the
    // screen, and a top edge at 0 hides piece 4 below it.
    fly(getPiece(2), rightMiddle(0, aboveScreen - 36), {x - 128, 293});
    fly(getPiece(3), leftMiddle(screen.width, aboveScreen - 72), {x + 130, 255});
    fly(getPiece(4), middleTop(x, 0), {x + 60, 274});
    fadeInFromNothing(getPiece(5), 1);
    // Waits slightly longer than the one second of flight. The float passed to the callback
    // becomes the panel's fade-in time.
    scheduleOnce("showDialog", 1.1f, [this](float waited) { showDialog(waited); });
}

void ArtifactStageSelectScene::showDialog(float duration) {
    playSound("Audio_surrender_prompt.mp3");
    auto* panel = TalkBox2::create("TalkBox_no_emoji_left.png", {25, 38, 95, 17}, {20, 11, 12, 12},
                                   localized("STAGE_5_BEGIN_SENTENCE"), 381);
    TypeWriterTTF* text = panel->getContentLabel();
    addTo(this, panel, middleBottom(screenCenter().x, 3), Z_SPEECH);
    // Measured from the panel before it is shifted below, so the face stands beside the place
    // where the panel comes to rest.
    Sprite* face = addTo(this, create<Sprite>("Emoji_hero_6.png"),
                         rightTop(panel->getMinX() - 5, panel->getMaxY()), Z_SPEECH);

    fadeInFromNothing(panel, duration);
    // Starts 15 to the left and slides the same 15 back, which ends at the place given to addTo().
    panel->setPositionX(panel->getPositionX() - 15);
    panel->runAction(moveBy(0.5f, {15, 0}));
    // Set before show() starts the typing. The marker that lets the player go on is added only by
    // this callback.
    text->setFinishedFunc([this, panel, face, text] { waitForTap(panel, {panel, face, text}); });
    text->show(0.1f);
}

void ArtifactStageSelectScene::waitForTap(Node* panel, const std::vector<Node*>& speech) {
    // The list is captured by value, since the caller passes a temporary that is gone long before
    // the tap. The marker is reached through goOnMarker_, because it does not exist yet when this
    // closure is built.
    const auto tapped = [this, speech] {
        goOnMarker_->runAction(fadeOut(0.5f));
        for (Node* part : speech) {
            part->runAction(fadeOut(0.5f));
        }
        beginIntoMap1();
    };
    auto* marker =
        addTo(panel, create<GoOnMarker>(tapped), centered(panel->getContentSize().width - 20, 15), Z_SPEECH);
    // As in every other talk, and as the controls promise, though the map's own panel took only a touch.
    marker->goOnWithSpaceToo();
    goOnMarker_ = marker;
}

void ArtifactStageSelectScene::beginIntoMap1() {
    constexpr float GATHER_TIME = 1;
    for (GameObject* piece : maps_) {
        piece->runAction(moveTo(GATHER_TIME, screenCenter()));
    }
    // One second for the moves and one of rest. By then the pieces lie stacked in the middle, and
    // piece 1, which has the highest z, is the one that stays.
    scheduleOnce("showFirstPiece", GATHER_TIME + 1, [this] {
        showOnlyPiece(1);
        showTopTitle(1, true);
        applyRouteAndCircle();
        shineAndGoToNext();
    });
}

void ArtifactStageSelectScene::initMapsNotFirstIn() {
    Layer* mapsLayer = addChild(create<Layer>(), 1);
    addPieces(mapsLayer, 0);
    applyRouteAndCircle();

    const int piece = bigIndex_ - CHAPTERS_BEFORE_MAP;
    // The order of the two tests matters: useUp() clears the flag it reads, and the scroll needs a
    // piece before this one, as getPiece(0) would throw.
    if (piece > 1 && useUp(unvisitedFlagOf(piece))) {
        scrollToNewPiece(mapsLayer, piece);
        return;
    }
    // Rather than the map shifted a screen at once to bring the piece in, the piece alone shows where it is.
    showOnlyPiece(piece);
    showTopTitle(piece, false);
    if (piece == 1) {
        scheduleOnce("shine", 0.5f, [this] { shineAndGoToNext(); });
    } else {
        shineAndGoToNext();
    }
}

void ArtifactStageSelectScene::scrollToNewPiece(Node* mapsLayer, int piece) {
    const Vec2 oneScreen{visibleSize().width, 0};
    showOnlyPiece(piece - 1);
    showTopTitle(piece - 1, false);
    getPiece(piece)->setVisible(true);
    // The new piece waits one screen to the right inside the layer. On a screen 640 wide it stands
    // at 320 + 640 = 960, and moving the layer by -640 brings it to the middle while the old piece
    // leaves.
    getPiece(piece)->setPosition(screenCenter() + oneScreen);
    const auto arrive = [this, piece] {
        showTopTitle(piece, false);
        shineAndGoToNext();
    };
    // The title hangs on the scene and not on this layer, so it keeps the old name in place until
    // arrive() replaces it.
    mapsLayer->runAction(sequence(delay(1), moveBy(1, -oneScreen), call(arrive)));
}

void ArtifactStageSelectScene::addPieces(Node* parent, int lowestZ) {
    for (int piece = 1; piece <= PIECE_COUNT; ++piece) {
        // With lowestZ 2 the pieces get z 6 down to 2, above the white layer at 1; with 0 they get
        // 4 down to 0 within their own layer.
        maps_.push_back(addTo(parent, GameObject::create(formatText("ArtifactStageSelect_map_%d.png", piece)),
                              centered(screenCenter()), lowestZ + PIECE_COUNT - piece));
    }
}

void ArtifactStageSelectScene::showOnlyPiece(int piece) {
    for (GameObject* each : maps_) {
        each->setVisible(each == getPiece(piece));
    }
}

// The pieces no longer fade once their routes are on, so they may go on passing their opacity down.
void ArtifactStageSelectScene::applyRouteAndCircle() {
    for (int piece = 1; piece <= PIECE_COUNT; ++piece) {
        GameObject* map = getPiece(piece);
        addTo(map, create<Sprite>(formatText("ArtifactStageSelect_map_%d_route.png", piece)),
              centered(map->getCenter()), 1);
        for (int stage = 1; stage <= STAGES_ON_PIECE; ++stage) {
            // Piece 2 and stage 2 give chapter 6 and the place {260, 123}. The circle is a child
            // of the piece, so it moves and hides with it.
            addTo(map, createCircle(CHAPTERS_BEFORE_MAP + piece, stage),
                  centered(CIRCLES.at(piece - 1).at(stage - 1)), 1);
        }
    }
}

void ArtifactStageSelectScene::showTopTitle(int piece, bool animated) {
    // Changing only the text would keep the first name's width; a new sign fits each name.
    discard(titleBtn_);
    titleBtn_ =
        HangingButton::create({.title = localized(formatText("STAGE_5_TITLE_OF_%d", piece)), .fontSize = 20});
    addTo(this, titleBtn_, middleTop(screenCenter().x, visibleSize().height + 1), 1);
    if (animated) {
        dropIn(titleBtn_);
    }
}

void ArtifactStageSelectScene::shineAndGoToNext() {
    Node* circle = getPiece(bigIndex_ - CHAPTERS_BEFORE_MAP)->getChildByTag(smallIndex_);
    if (!circle) {
        return;
    }
    // The delays and tints add up to 0.2 + 0.5 + 0.3 + 0.2 + 0.5 = 1.7 seconds before the stage
    // opens.
    circle->runAction(sequence(delay(0.2f), sound("Audio_into.mp3"), tintTo(0.5f, FLASH_ORANGE),
                               tintTo(0.3f, WHITE), tintTo(0.2f, FLASH_ORANGE), delay(0.5f),
                               call([this] { goToStage(); })));
}

// The map has no way back of its own, so a stage that does not open leaves it for the title screen.
void ArtifactStageSelectScene::goToStage() {
    if (!StageMap::gotoStageInner(bigIndex_, smallIndex_)) {
        StageMap::gotoStartup(false, false);
    }
}

}  // namespace game
