/*
 * Builds the castle, a cloud and the chimney smoke, and starts the endless actions of the latter
 * two. addSmoke() reads the chimney's place from the castle once, so the castle has to be in its
 * final place by then, as addCastleBackdrop() sees to.
 */
#include "frontend/CastleBackdrop.h"

#include "app/Animation.h"
#include "frontend/ScreenParts.h"

namespace game {

namespace {

constexpr Vec2 CHIMNEY{300, 130};

}  // namespace

GameObject* addCastle(Scene* scene, const Placement& where, int z) {
    GameObject* castle = addTo(scene, GameObject::create("Startup_leftCastle.png"), where, z);
    if (castle->getMinX() > 0) {
        castle->setLeftBottomPostion({0, -1});
    }
    return castle;
}

GameObject* addCloud(Node* parent, Vec2 from, Vec2 to, int z) {
    GameObject* cloud = addTo(parent, GameObject::create("Startup_cloud_2.png"), centered(from), z);
    cloud->runAction(repeatForever(sequence(moveTo(10, to), moveTo(10, from))));
    return cloud;
}

GameObject* addSmoke(Scene* scene, const Node* castle, float pause) {
    const Vec2 chimney = castle->convertToWorldSpace(CHIMNEY);
    GameObject* smoke = addTo(scene, GameObject::create("Castle_smoke.png"), centered(chimney), 1);
    // Unseen during the first pause.
    smoke->setOpacity(0);
    const auto puff = [smoke, chimney] {
        smoke->setPosition(chimney);
        smoke->setOpacity(255);
    };
    // Each round puts the smoke back at the chimney in full opacity, which undoes the rise and the
    // fade of the round before. A pause of 3 makes a round of 4.5 seconds.
    smoke->runAction(
        repeatForever(sequence(delay(pause), call(puff), spawn(moveBy(1.5f, {0, 10}), fadeOut(1.5f)))));
    return smoke;
}

void addCastleBackdrop(Scene* scene, const Placement& castlePlace) {
    scene->addChild(create<LayerColor>(WHITE), 1);
    GameObject* castle = addCastle(scene, castlePlace, 2);
    fadeInFromNothing(castle, 0.5f);
    fadeInFromNothing(addCloud(scene, {0, 335}, {100, 335}, 2), 0.5f);
    addSmoke(scene, castle, 3);
}

}  // namespace game
