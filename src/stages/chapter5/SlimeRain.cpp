/*
 * Drops a row of slimes one at a time, then steers them in groups by their index in
 * droppedSlimes_. The last one's landing starts the march; from there each change of pace is set
 * off by one slime passing an x. The list is never shortened, so an index names the same slime
 * throughout, and the march needs all eleven to have fallen.
 */
#include "stages/chapter5/SlimeRain.h"

#include "stages/patterns/Slimes.h"

namespace game {

namespace {

constexpr const char* RAIN_TIMER = "dropSlimes";
/// The x that they all make for.
constexpr float MIDDLE = 480;
/// In metres a second.
constexpr float MARCH_SPEED = 0.7f;

void passHiddenBricks(Sprite* other, b2Contact* contact, b2Vec2 /*normal*/) {
    if (typeOf(other) == TYPE_QUESTION_BRICK && !other->isVisible()) {
        // Box2D enables the contact again at the next step, which is why this is done before each
        // solve and not once at first touch.
        contact->SetEnabled(false);
    }
}

}  // namespace

void SlimeRain::start() {
    layer_.schedule(RAIN_TIMER, 0.15f, [this] { dropSlimes(); });
}

void SlimeRain::dropSlimes() {
    const std::size_t index = droppedSlimes_.size();
    playSound("Audio_bullet.mp3");
    // Slimes fall two tiles apart, from 9.2 tiles for index 0 to 29.2 tiles for index 10.
    droppedSlimes_.emplace_back(addSlime((2 * static_cast<float>(index) + 9.2f) * TILE));
    if (index == RIGHT_REAR) {
        layer_.unschedule(RAIN_TIMER);
        marchOnceLanded(droppedSlimes_.back());
    }
}

GameObject* SlimeRain::addSlime(float x) {
    GameObject* slime = GameObject::create("Slime_2.png");
    layer_.addProp(slime, leftBottom(x, 456), dynamicSolid.frictionless(), 11);
    markAsSlime(slime);
    slime->preSolveFunc = passHiddenBricks;
    makeDeadlySlime(layer_, slime);
    return slime;
}

void SlimeRain::marchOnceLanded(GameObject* slime) {
    slime->beginContactFunc = [this, slime](Sprite* other, b2Contact*, b2Vec2) {
        if (typeOf(other) == TYPE_NONE && !std::exchange(slime->triggered, true)) {
            layer_.doJob([this] { moveSlimes(); });
        }
    };
}

void SlimeRain::moveSlimes() {
    // The last slime may land after the stage has been decided, and must not set going those that
    // halt() has stopped.
    if (layer_.isResultReported()) {
        return;
    }
    setPace(LEFT_REAR, LEFT_FRONT, MARCH_SPEED);
    setPace(RIGHT_FRONT, RIGHT_REAR, -MARCH_SPEED);
    setPace(LEFT_GUARD, LEFT_GUARD, 1);
    setPace(RIGHT_GUARD, RIGHT_GUARD, -1);
    for (const Slime guard : {LEFT_GUARD, RIGHT_GUARD}) {
        whenPast(guard, MIDDLE, [this, guard] { setPace(guard, guard, 0); });
    }
    whenPast(LEFT_FRONT, 436.8f, [this] { retreat(); });
}

void SlimeRain::retreat() {
    setPace(LEFT_REAR, LEFT_FRONT, -2.25f * MARCH_SPEED);
    setPace(RIGHT_FRONT, RIGHT_REAR, 1.5f * MARCH_SPEED);
    whenPast(LEFT_FRONT, 292.8f, [this] { setPace(LEFT_REAR, LEFT_FRONT, 0); });
    whenPast(RIGHT_FRONT, 624, [this] { setPace(RIGHT_FRONT, RIGHT_REAR, 0); });
}

void SlimeRain::setPace(Slime first, Slime last, float speed) {
    for (int index = first; index <= last; ++index) {
        droppedSlimes_.at(index)->setSpeedX(speed);
    }
}

void SlimeRain::whenPast(Slime slime, float x, Callback<> action) {
    GameObject* walker = droppedSlimes_.at(slime);
    const bool startsLeft = walker->getPositionX() < x;
    walker->setUpdateFunc([walker, x, startsLeft, action = std::move(action)] {
        if ((walker->getPositionX() < x) != startsLeft) {
            // Cleared before the action runs, because retreat() sets a new watcher on the same
            // slime and clearing later would wipe it out.
            walker->setUpdateFunc({});
            action();
        }
    });
}

void SlimeRain::crushIfAt(Slime slime, const GameObject& brick) {
    // The brick can be knocked before this slime has fallen.
    if (slime >= std::ssize(droppedSlimes_)) {
        return;
    }
    GameObject* victim = droppedSlimes_.at(slime);
    if (victim->getPositionX() > brick.getMinX() && victim->getPositionX() < brick.getMaxX()) {
        playSound("Audio_cnm_hurt.mp3");
        victim->destroy();
    }
}

void SlimeRain::halt() {
    for (GameObject* slime : droppedSlimes_) {
        slime->setSpeedX(0);
    }
}

}  // namespace game
