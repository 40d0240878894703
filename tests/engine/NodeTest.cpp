/*
 * Builds small scenes and checks where nodes are placed, what they draw and how long they live.
 * Drawing is read from the frame's vertices, four for each quad, and from the batches that group
 * quads. The later tests cover removal during a callback and scene changes, which both take effect
 * in full only when the frame ends, so they let time pass before they look at the result.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

using Nodes = support::EngineTest;

/// Tells when it is deleted.
struct Mortal : Node {
    // The flag is written again by the destructor, so it must outlive the node. The tests keep it
    // static because a node may still live when the test's body has ended.
    explicit Mortal(bool& alive) : alive(alive) { alive = true; }
    ~Mortal() override { alive = false; }

    bool& alive;
};

struct CountingScene : Scene {
    // Runs at every entry, also when a scene pushed on top is popped again.
    void onEntered() override { ++entries; }

    int entries = 0;
};

TEST_F(Nodes, SpritesArePlacedByTheirCentreAndLayersByTheirCorner) {
    Node* sprite = add<Sprite>(picture("box.png", {40, 20}));
    Node* layer = add<LayerColor>(RED, Size{40, 20});
    sprite->setPosition({100, 50});
    layer->setPosition({100, 50});
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{80, 40, 40, 20}));
    EXPECT_EQ(layer->getBoundingBox(), (Rect{100, 50, 40, 20}));
}

TEST_F(Nodes, TheBoundingBoxFollowsPictureScaleAndClockwiseRotation) {
    auto* sprite = add<Sprite>(picture("small.png", {2, 2}));
    sprite->setPicture(picture("box.png", {40, 20}));
    sprite->setScaleX(-2);
    // The sprite is centred on the origin. A negative scale mirrors it but leaves the box with a
    // positive width: 40 times 2 is 80, from -40 to 40.
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{-40, -10, 80, 20}));

    sprite->setScale(1);
    sprite->setRotation(90);
    EXPECT_NEAR(sprite->getBoundingBox().height, 40, 1e-3);
    // The middle of the top edge is 10 above the centre, and a clockwise quarter turn takes it to
    // 10 right of it.
    const Vec2 middleOfTop = sprite->convertToWorldSpace({20, 20});
    EXPECT_NEAR(middleOfTop.x, 10, 1e-3);
    EXPECT_NEAR(sprite->convertToNodeSpace(middleOfTop).y, 20, 1e-3);
}

TEST_F(Nodes, DrawBehindTheirParentBelowZeroAndOtherwiseInTheOrderOfAdding) {
    // The red channel carries the place expected in the drawing order, so it can be read back from
    // the vertices.
    const auto square = [](std::uint8_t id) { return create<LayerColor>(Color{id, 0, 0}); };
    Node* parent = scene->addChild(square(2));
    parent->addChild(square(6), 1);
    parent->addChild(square(4));
    parent->addChild(square(5));
    parent->addChild(square(1), -1);
    // Added after 4 and 5 but drawn before them, and not counted among the children: the 5 below
    // are 6, 4, 5, 1 and the hidden 9.
    parent->addProtectedChild(square(3));
    parent->addChild(square(9))->setVisible(false);

    std::vector<int> order;
    const auto& vertices = drawnFrame().vertices();
    for (std::size_t index = 0; index < vertices.size(); index += 4) {
        order.push_back(vertices[index].color.r);
    }
    EXPECT_EQ(order, (std::vector{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(parent->getChildren().size(), 5U);
}

TEST_F(Nodes, OpacityAndTintReachAButtonsLookButNotItsChildren) {
    const std::string look = picture("look.png", {30, 30});
    auto* button = add<Button>();
    button->loadTextures(look, look, look);
    button->setPosition({100, 100});
    button->addChild(create<Sprite>(look));
    button->setColor(RED);
    button->setOpacity(100);

    const auto& vertices = drawnFrame().vertices();
    // The button's look is drawn first and its child last, so front and back stand for the two.
    EXPECT_EQ(vertices.front().color, (Color{255, 0, 0, 100}));
    EXPECT_EQ(vertices.back().color, WHITE);
}

TEST_F(Nodes, CapInsetsCountFromThePicturesTop) {
    // The insets leave 5 at the left, 10 at the top, 15 at the right and 5 at the bottom. At 200
    // by 100 the middle part thus reaches from 5 to 185 across and, counted from below, from 5 to
    // 90.
    auto* panel = add<Scale9Sprite>(picture("panel.png", {40, 40}), Rect{5, 10, 20, 25});
    panel->setContentSize({200, 100});
    panel->setPosition({100, 50});

    const auto& vertices = drawnFrame().vertices();
    ASSERT_EQ(vertices.size(), 9U * 4);
    // The middle is the fifth of nine quads, so 4 * 4 vertices come before it.
    const auto middle = vertices.begin() + 4 * 4;
    EXPECT_EQ(middle[0].position, (Vec2{5, 5}));
    EXPECT_EQ(middle[2].position, (Vec2{185, 90}));
    EXPECT_EQ(middle[2].uv, (Vec2{25.0f / 40, 10.0f / 40}));
}

TEST_F(Nodes, NeighboursOfOneImageShareABatchAndWhatIsOffScreenIsLeftOut) {
    // The box at -20 only touches the screen's left edge.
    for (const float x : {10.0f, 900.0f, -20.0f, 50.0f}) {
        add<Sprite>(picture("box.png", {40, 20}))->setPosition({x, 100});
    }
    const DrawList& frame = drawnFrame();
    ASSERT_EQ(frame.batches().size(), 1U);
    EXPECT_EQ(frame.batches()[0].quadCount, 2U);
}

TEST_F(Nodes, SpritesOfOneImageShareABatchOnlyWithThoseOfTheirFilter) {
    std::vector<Sprite*> sprites;
    for (const float x : {30.0f, 90.0f, 150.0f}) {
        sprites.push_back(add<Sprite>(picture("box.png", {40, 20})));
        sprites.back()->setPosition({x, 100});
    }
    // The sprites do not overlap, so the third may join the first one's batch past the sharp one
    // in between.
    sprites[1]->setFilter(Filter::Sharp);
    std::vector<std::pair<Filter, std::size_t>> batches;
    for (const DrawList::Batch& batch : drawnFrame().batches()) {
        batches.emplace_back(batch.filter, batch.quadCount);
    }
    EXPECT_EQ(batches, (decltype(batches){{Filter::Smooth, 2}, {Filter::Sharp, 1}}));
}

TEST_F(Nodes, ASpriteJoinsAnEarlierBatchOnlyPastWhatItDoesNotOverlap) {
    const auto addAt = [this](const char* name, float x) {
        add<Sprite>(picture(name, {40, 20}))->setPosition({x, 100});
    };
    addAt("box.png", 100);
    addAt("ball.png", 200);
    addAt("box.png", 300);
    // Reaches from 210 to 250 and overlaps the ball, which ends at 220. Joining the first batch
    // would draw it under the ball, so it needs a batch of its own, while the box at 300 could
    // move forward freely.
    addAt("box.png", 230);

    const DrawList& frame = drawnFrame();
    std::vector<std::vector<float>> leftEdges;
    for (const DrawList::Batch& batch : frame.batches()) {
        leftEdges.emplace_back();
        for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quadCount; ++quad) {
            leftEdges.back().push_back(frame.vertices().at(4 * quad).position.x);
        }
    }
    EXPECT_EQ(leftEdges, (decltype(leftEdges){{80, 280}, {180}, {210}}));
}

TEST_F(Nodes, ACallbackMayRemoveItsWholeLayerAndGoOnUsingIt) {
    static bool alive = false;
    Node* layer = add();
    Node* node = layer->addChild(create<Mortal>(alive));
    const auto restart = [&] {
        // The callback belongs to a node in this layer. The node must stay alive until the
        // callback is done, but neither the action started next, nor the rest of the sequence, nor
        // the timer due at the same moment may run.
        layer->removeFromParent();
        EXPECT_TRUE(alive);
        node->runAction(call(note("started after removal")));
    };
    node->runAction(sequence(delay(0.1f), call(restart), call(note("next step"))));
    node->scheduleOnce("late", 0.1f, note("timer"));
    player.wait(0.1f);
    EXPECT_FALSE(alive);
    player.wait(1);
    EXPECT_EQ(events, "");
}

TEST_F(Nodes, ScenesChangeWhenTheFrameEnds) {
    static bool alive = false;
    add<Mortal>(alive);
    director().replaceScene(create<CountingScene>());
    EXPECT_EQ(director().getRunningScene(), scene);
    player.waitFrames(1);
    EXPECT_TRUE(player.isIn<CountingScene>());
    EXPECT_FALSE(alive);
}

TEST_F(Nodes, SeveralChangesInOneFrameLeaveOnlyTheRunningScene) {
    director().pushScene(create<Scene>());
    player.waitFrames(1);
    director().popScene();
    // One pop too many: only the bottom scene is left by then, and it must go on running.
    director().popScene();
    player.waitFrames(1);
    ASSERT_EQ(director().getRunningScene(), scene);

    static bool alive = false;
    add<Mortal>(alive);
    // All three changes fall into one frame, so the pushed scene never comes to run and the old
    // one is deleted instead of being kept below it.
    director().pushScene(create<Scene>());
    director().replaceScene(create<Scene>());
    director().replaceScene(create<CountingScene>());
    player.waitFrames(1);
    EXPECT_TRUE(player.isIn<CountingScene>());
    EXPECT_FALSE(alive);
}

TEST_F(Nodes, APushedScenePausesTheOneBelowUntilItIsPopped) {
    auto* below = create<CountingScene>();
    below->runAction(sequence(delay(1), call(note("action"))));
    below->listenToTouches({.ended = [this](const Touch&) { note("touch")(); }});
    director().replaceScene(below);
    player.wait(0.5f);

    director().pushScene(create<Scene>());
    player.wait(5);
    player.tap({10, 10});
    director().popScene();
    // The action has had 0.5 and now 0.4 of its 1 second, as the 5 seconds under the other scene
    // do not count. The next 0.2 complete it.
    player.wait(0.4f);
    EXPECT_EQ(events, "");
    EXPECT_EQ(below->entries, 2);
    player.wait(0.2f);
    EXPECT_EQ(events, "action");
}

}  // namespace
}  // namespace engine
