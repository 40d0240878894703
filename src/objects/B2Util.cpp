/*
 * Makes static bodies from measures in points and sorts the two sides of a contact into target and
 * other. Each body starts in createEmptyBody; boxes and circles then get a high friction, while
 * frames get four bare edges.
 */
#include "objects/B2Util.h"

namespace game {

namespace {

/// So high that whatever is not made frictionless stays where it lands.
constexpr float SOLID_FRICTION = 100;
/// A frame's sides stop this many metres short of its corners, so that feet do not catch on them.
constexpr float SIDE_SHORTENING = 0.2f;

b2Body* createSolidBody(b2World* world, Vec2 center, const b2Shape& shape) {
    b2Body* body = B2Util::createEmptyBody(world, center);
    // Box2D takes the root of the product of both frictions: a partner with 1 gets 10, one with 0
    // still slides.
    body->CreateFixture(&shape, 1)->SetFriction(SOLID_FRICTION);
    return body;
}

void addEdge(b2Body* body, b2Vec2 from, b2Vec2 to) {
    b2EdgeShape edge;
    edge.SetTwoSided(from, to);
    body->CreateFixture(&edge, 0);
}

b2Vec2 normalFrom(bool sideA, const b2Manifold& manifold) {
    // A manifold without points, as a sensor's is, still holds the normal of some earlier contact.
    if (manifold.pointCount == 0) {
        return {0, 0};
    }
    // Box2D's normal points away from the body that owns the reference face. If A owns it with
    // normal (0, 1) and the target is B, standing on A, the result is (0, -1): the other lies
    // below.
    return sideA == (manifold.type == b2Manifold::e_faceA) ? manifold.localNormal : -manifold.localNormal;
}

}  // namespace

b2Body* B2Util::createEmptyBody(b2World* world, Vec2 center) {
    b2BodyDef definition;
    definition.position = toMetres(center);
    definition.fixedRotation = true;
    return world->CreateBody(&definition);
}

b2Body* B2Util::createBodyWithPolyShape(b2World* world, Vec2 center, Size size) {
    b2PolygonShape box;
    // SetAsBox expects half the width and height.
    box.SetAsBox(toMetres(size.width / 2), toMetres(size.height / 2));
    return createSolidBody(world, center, box);
}

b2Body* B2Util::createBodyWithEdgeShape(b2World* world, Vec2 center, Size size) {
    b2Body* body = createEmptyBody(world, center);
    const auto [w, h] = toMetres(size.middle());
    addEdge(body, {-w, -h}, {w, -h});
    addEdge(body, {-w, h}, {w, h});
    // With h at 2 metres, the sides run from -1.8 to 1.8.
    addEdge(body, {-w, -h + SIDE_SHORTENING}, {-w, h - SIDE_SHORTENING});
    addEdge(body, {w, -h + SIDE_SHORTENING}, {w, h - SIDE_SHORTENING});
    return body;
}

b2Body* B2Util::createBodyWithCircleShape(b2World* world, Vec2 center, Size size) {
    b2CircleShape circle;
    // The shorter side decides: 60 by 40 points gives a radius of 20 points.
    circle.m_radius = toMetres(std::min(size.width, size.height) / 2);
    return createSolidBody(world, center, circle);
}

ContactAnalysis B2Util::analysisContact(b2Contact* contact, ObjectType type) {
    return analysisContact(contact, [type](ObjectType each) { return each == type; });
}

ContactAnalysis B2Util::analysisContact(b2Contact* contact, const std::function<bool(ObjectType)>& isWanted) {
    Sprite* a = PhysicsWorld::spriteOf(contact->GetFixtureA()->GetBody());
    Sprite* b = PhysicsWorld::spriteOf(contact->GetFixtureB()->GetBody());
    if (!a || !b) {
        return {};
    }
    // Side A is asked first, so it becomes the target if both sides are wanted.
    if (isWanted(typeOf(a))) {
        return {a, b, normalFrom(true, *contact->GetManifold())};
    }
    if (isWanted(typeOf(b))) {
        return {b, a, normalFrom(false, *contact->GetManifold())};
    }
    return {};
}

}  // namespace game
