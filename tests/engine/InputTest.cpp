/*
 * Sends touches, keys and a loss of focus through the player and checks which listeners and
 * widgets react, and in which order. The handlers write short names into the fixture's events,
 * with a slash for an end, so one string shows the whole course. Reading events leaves them in
 * place, while takeEvents also clears them for the next step.
 */
#include "support/EngineTest.h"

namespace engine {
namespace {

class Input : public support::EngineTest {
protected:
    /// Notes "NAME" when a touch begins and "/NAME" when it ends.
    TouchListener* listen(Node* node, const std::string& name, bool swallows = false) {
        return node->listenToTouches({
            .swallows = swallows,
            .began =
                [this, name](const Touch&) {
                    note(name)();
                    return true;
                },
            .ended = [this, name](const Touch&) { note("/" + name)(); },
        });
    }

    void listenToKeys() {
        scene->listenToKeys({
            .pressed = [this](Key) { note("key")(); },
            .released = [this](Key) { note("/key")(); },
        });
    }

    ScrollView* addScrollView() {
        auto* view = add<ScrollView>(Size{400, 400}, ScrollView::Direction::Horizontal);
        // The content is 1000 wider than the view, so the offset can run from 0 to -1000.
        view->getContainer()->setContentSize({1400, 400});
        return view;
    }
};

TEST_F(Input, TouchesGoFrontToBackAlsoToHiddenNodesUntilSwallowed) {
    Node* middle = add();
    Node* front = add();
    front->setVisible(false);
    listen(middle, "middle", true);
    listen(front, "front");
    // Lies below its parent, which swallows the touch, so it hears nothing. The hidden node in
    // front is asked first and does not swallow.
    listen(middle->addChild(create<Node>(), -1), "behind");
    // This node is never added to the scene, so its listener must stay silent.
    listen(create<Node>(), "outside");
    player.tap({10, 10});
    EXPECT_EQ(events, "front middle /front /middle");
}

TEST_F(Input, SwallowingIsReadAfterTheBeganHandler) {
    listen(add(), "behind");
    TouchListener* pad = add()->listenToTouches({});
    // The flag changes inside the handler, so the value it leaves decides for this very touch: at
    // x 10 the touch stops here, at x 200 it goes on to the node behind.
    pad->began = [pad](const Touch& touch) {
        pad->swallows = touch.location.x < 100;
        return true;
    };
    player.tap({10, 10});
    EXPECT_EQ(events, "");
    player.tap({200, 10});
    EXPECT_EQ(events, "behind /behind");
}

TEST_F(Input, ListenersAddedOrRemovedDuringAnEventDoNotGetIt) {
    Node* behind = add();
    TouchListener* removed = listen(behind, "removed");
    Node* leaving = add();
    listen(leaving, "leaving");
    // This node is in front, so its handler runs before the other two would have their turn. It
    // removes one listener directly and one along with its node, and the one it adds must wait for
    // a later touch.
    add()->listenToTouches({.began = [&](const Touch&) {
        removed->remove();
        leaving->removeFromParent();
        listen(behind, "added");
        return false;
    }});
    player.tap({10, 10});
    EXPECT_EQ(events, "");
}

TEST_F(Input, EachFingerKeepsItsOwnPoints) {
    std::map<int, Touch> touches;
    scene->listenToTouches({.moved = [&](const Touch& touch) { touches[touch.id] = touch; }});
    player.fingerDown(1, {10, 10});
    player.fingerDown(2, {500, 10});
    player.slideFinger(1, {20, 10});
    player.slideFinger(2, {500, 50});
    player.slideFinger(1, {35, 10});
    // Finger 1 goes from 10 over 20 to 35: travel counts from the start and gives 25, delta from
    // the last point and gives 15. The move of finger 2 in between must not disturb either.
    EXPECT_EQ(touches[1].travel(), (Vec2{25, 0}));
    EXPECT_EQ(touches[1].delta(), (Vec2{15, 0}));
    EXPECT_EQ(touches[2].travel(), (Vec2{0, 40}));
}

TEST_F(Input, KeyRepeatIsDroppedAndLosingTheFocusEndsAllThatIsHeld) {
    listen(scene, "touch");
    listenToKeys();
    player.holdKey(Key::Space);
    // The key is still held, so this is a repeat and is not noted again.
    player.holdKey(Key::Space);
    player.fingerDown(0, {10, 10});
    director().events().focusLost();
    EXPECT_EQ(takeEvents(), "key touch /touch /key");
    // Both were already ended by the loss of focus, so the real releases must not end them a
    // second time.
    player.releaseKey(Key::Space);
    player.fingerUp(0);
    EXPECT_EQ(events, "");
}

TEST_F(Input, NothingStaysHeldInASceneThatIsCovered) {
    listen(scene, "touch");
    listenToKeys();
    player.holdKey(Key::RightArrow);
    player.fingerDown(0, {10, 10});
    director().pushScene(create<Scene>());
    // The pushed scene takes over only when the frame ends, and that is when the held key and
    // finger are let go.
    player.waitFrames(1);
    EXPECT_EQ(events, "key touch /touch /key");
}

TEST_F(Input, AWidgetTakesATapOnlyWhileItselfShownAndEnabled) {
    Node* parent = add();
    auto* box = parent->addChild(create<CheckBox>());
    box->loadTextures(picture("box.png", {40, 40}), picture("mark.png", {20, 20}));
    box->setPosition({100, 100});
    // Clears the mark first, so each call tells about its own tap only. The tap lies within the
    // box, which reaches from 80 to 120 both ways.
    const auto togglesOnTap = [&] {
        box->setSelected(false);
        player.tap({110, 110});
        return box->isSelected();
    };

    player.drag({100, 100}, {200, 100});
    EXPECT_FALSE(box->isSelected()) << "released elsewhere";
    parent->setVisible(false);
    // A hidden parent does not stop the tap; only the box's own state counts.
    EXPECT_TRUE(togglesOnTap());
    box->setEnabled(false);
    EXPECT_FALSE(togglesOnTap());
    box->setEnabled(true);
    box->setVisible(false);
    EXPECT_FALSE(togglesOnTap());
}

TEST_F(Input, AScrollViewFollowsTheFingerGlidesOnAndStopsAtItsEnds) {
    ScrollView* view = addScrollView();
    player.drag({350, 100}, {50, 200});
    player.wait(1);
    // The finger went 300 to the left and the content with it. Its way of 100 upwards is ignored
    // by a horizontal view.
    EXPECT_NEAR(view->getContentOffset().x, -300, 1);
    EXPECT_EQ(view->getContentOffset().y, 0);

    // Unlike the drag, the swipe lets the content glide on after the release, until it is stopped
    // at the end at 400 - 1400 = -1000.
    player.swipe({350, 100}, {50, 100});
    player.wait(3);
    EXPECT_EQ(view->getContentOffset().x, -1000);
}

}  // namespace
}  // namespace engine
