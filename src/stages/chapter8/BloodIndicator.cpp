/*
 * Shows a value as a column of segments, which first fills by one segment each 0.08 seconds. The
 * fill and showSegments() each change their own number, and refresh() draws the smaller. When the
 * column is full the timer stops and touches are first listened to.
 */
#include "stages/chapter8/BloodIndicator.h"

#include "app/CooUtil.h"

namespace game {

namespace {

// In points.
constexpr float FIRST_SEGMENT_Y = 62;
constexpr float SEGMENT_PITCH = 16;

constexpr const char* FILL_TIMER = "bloodItemShow";

}  // namespace

BloodIndicator::BloodIndicator() : GameObject("BloodIndicator.png") {}

bool BloodIndicator::init() {
    if (!GameObject::init()) {
        return false;
    }
    for (int index = 0; index < SEGMENTS; ++index) {
        const Vec2 center{getCenter().x, FIRST_SEGMENT_Y + SEGMENT_PITCH * static_cast<float>(index)};
        bloodItems_.push_back(
            addTo(this, engine::create<Sprite>("BloodIndicator_item.png"), centered(center), 1));
    }
    refresh();
    schedule(FILL_TIMER, 0.08f, [this] { bloodItemShow(); });
    return true;
}

void BloodIndicator::showSegments(int count) {
    segmentsLeft_ = count;
    refresh();
}

void BloodIndicator::bloodItemShow() {
    if (bloodShownCount_ < SEGMENTS) {
        ++bloodShownCount_;
        refresh();
    } else {
        // This is the tick after the last segment has lit. Stopping the timer here also keeps the
        // touch listener from being added twice.
        unschedule(FILL_TIMER);
        applyBloodFrameDragLogic();
    }
}

// While it fills, each tick would show its segment whatever the king's life, but a hit counts even then.
void BloodIndicator::refresh() {
    int toShow = std::min(bloodShownCount_, segmentsLeft_);
    for (Sprite* segment : bloodItems_) {
        // Counting down lights the lowest ones: with toShow at 3, indices 0 to 2.
        segment->setVisible(toShow-- > 0);
    }
}

void BloodIndicator::applyBloodFrameDragLogic() {
    listenToTouches({
        .swallows = true,
        .began = claimTouchesOn(this),
        .moved = [this](const Touch& touch) { draggedFunc(countSegmentsBelow(touch)); },
    });
}

int BloodIndicator::countSegmentsBelow(const Touch& touch) const {
    const float height = convertToNodeSpace(touch.location).y - FIRST_SEGMENT_Y;
    // A finger 40 points above the first segment's centre gives 2. The cast cuts towards zero, so
    // 10 points below it is still 0, and 40 below is -2.
    return std::min(static_cast<int>(height / SEGMENT_PITCH), SEGMENTS);
}

}  // namespace game
