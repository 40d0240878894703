/*
 * Checks that game objects, their physics bodies and the contact listeners agree with one another.
 * The tests use a world of their own and move it by hand: addBrick builds a node with its body,
 * step runs the world, and the contacts found meanwhile go through the manager to an object's own
 * callback or to a target listener. A node that follows its body does so in updatePostion, which
 * therefore comes between stepping and reading the position.
 */
#include "objects/ContactListeners.h"
#include "support/GameTest.h"

namespace support {
namespace {

using namespace game;

class Bodies : public GameTest {
protected:
    Bodies() {
        player.launch();
        listeners.addListener(create<CommonContactListener>());
        world.SetContactListener(&listeners);
    }

    GameObject* addBrick(Vec2 center, const BodySpec& body) {
        GameObject* brick = place(GameObject::create("Brick.png"), centered(center));
        body.buildFor(*brick, &world);
        return brick;
    }

    void step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            world.Step(Director::TICK, 6, 1);
        }
    }

    // Declared before the world and so destroyed after it, since the world is given a bare pointer
    // to it.
    ContactListenerManager listeners;
    PhysicsWorld world{{0, -45}};
};

TEST_F(Bodies, AFrameOfEdgesFallsOnceItIsDynamic) {
    GameObject* floor = addBrick({0, 0}, staticSolid.edges());
    // Edges have no area and so no mass of their own, yet the body has to fall once it is made
    // dynamic.
    floor->setBodyType(b2_dynamicBody);
    step(60);
    floor->updatePostion(Director::TICK);
    EXPECT_LT(floor->getPositionY(), -500);
}

TEST_F(Bodies, EachSideHearsTheNormalAwayFromItselfAndASensorNone) {
    std::map<std::string, Vec2> normals;
    const auto listen = [&normals](GameObject* object, const char* name) {
        object->beginContactFunc = [&normals, name](Sprite*, b2Contact*, b2Vec2 normal) {
            normals[name] = {normal.x, normal.y};
        };
        return object;
    };
    listen(addBrick({0, 0}, staticSolid.edges()), "floor");
    listen(addBrick({0, 60}, dynamicSolid), "crate");
    step(30);
    EXPECT_EQ(normals.at("floor"), (Vec2{0, 1}));
    EXPECT_EQ(normals.at("crate"), (Vec2{0, -1}));

    listen(addBrick({0, 60}, staticSensor), "sensor");
    addBrick({0, 110}, dynamicSolid);
    step(30);
    // The lookup throws if the sensor heard nothing, so a zero normal here means a contact that
    // was reported without a direction.
    EXPECT_EQ(normals.at("sensor"), Vec2{});
}

TEST_F(Bodies, ATargetListenerHearsAllFourEventsFromTheSideOfItsType) {
    auto* listener = create<TargetContactListener>(TYPE_SLIME);
    std::map<std::string, Vec2> heard;
    const auto note = [&heard](const std::string& event) -> TargetContactListener::Handler {
        return [&heard, event](GameObject* target, Sprite*, b2Contact*, b2Vec2 normal) {
            // A target of another type leaves a zero vector, which fails the comparison with down
            // below.
            heard[event] = target->getType() == TYPE_SLIME ? Vec2{normal.x, normal.y} : Vec2{};
        };
    };
    listener->beginContactCallback = note("begin");
    listener->preSolveCallback = note("pre-solve");
    listener->postSolveCallback = note("post-solve");
    listener->endContactCallback = note("end");
    listeners.addListener(listener);

    addBrick({0, 0}, staticSolid.edges());
    GameObject* slime = addBrick({0, 60}, dynamicSolid);
    slime->setType(TYPE_SLIME);
    step(30);
    // The slime lies on the floor by now, so its removal is what ends the contact.
    slime->destroy();
    const Vec2 down{0, -1};
    EXPECT_EQ(heard, (std::map<std::string, Vec2>{
                         {"begin", down}, {"pre-solve", down}, {"post-solve", down}, {"end", down}}));
}

TEST_F(Bodies, ABodyKeepsItsNodeAliveAndANodeForgetsItsBody) {
    b2Body* body = addBrick({24, 48}, staticSolid)->getBody();
    player.waitFrames(1);
    // Only the body was kept over that frame, and the node is got back from it.
    const RefPtr<GameObject> brick = asGameObject(PhysicsWorld::spriteOf(body));
    EXPECT_EQ(brick->getPosition(), (Vec2{24, 48}));
    brick->destroy();
    // A second destroy and a new speed find no body to work on and must do no harm.
    brick->destroy();
    brick->setSpeed(1, 1);
    EXPECT_EQ(world.GetBodyCount(), 0);
    EXPECT_FALSE(brick->isVisible());
}

TEST_F(Bodies, ABodyLedByItsNodeCatchesUpInOneStep) {
    GameObject* lift = addBrick({0, 0}, kinematicSolid.ledByNode());
    lift->setPosition({12, 6});
    // Here the node leads: the call sets the body moving towards it, and the single step covers
    // the 12 points.
    lift->updatePostion(Director::TICK);
    step(1);
    EXPECT_NEAR(toPoints(lift->getBody()->GetPosition()).x, 12, 0.01);
}

TEST_F(Bodies, AShapeFileGivesFixturesUnlessItsCornersAreUnsound) {
    const auto build = [this](const std::string& file, int lastY) {
        const auto corner = [](int x, int y) { return PlistValue{PlistArray{{x}, {y}}}; };
        // With lastY 24 the corners form a triangle; with 0 all three lie on one line and enclose
        // nothing.
        const PlistValue polygon{PlistArray{corner(0, 0), corner(24, 0), corner(48, lastY)}};
        const PlistValue fixture{PlistDictionary{{"polygons", {PlistArray{polygon}}}}};
        const PlistValue body{PlistDictionary{{"fixtures", {PlistArray{fixture}}}}};
        player.platform().storage.files[resources().pathOf(file)] =
            writePlist({{"bodies", {PlistDictionary{{"wedge", body}}}}});
        GameObject* wedge = GameObject::create("Brick.png");
        wedge->createBox2dObjectWithPList(&world, file, "wedge");
        return wedge->getBody()->GetFixtureList();
    };
    // At x = 26 the wedge reaches from y = 2 to y = 13, so the point at y = 6 lies inside.
    EXPECT_TRUE(build("sound.plist", 24)->TestPoint(toMetres({26, 6})));
    player.expectError("malformed resource: flat.plist");
    EXPECT_EQ(build("flat.plist", 0), nullptr);
}

}  // namespace
}  // namespace support
