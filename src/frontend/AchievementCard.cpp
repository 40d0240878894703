/*
 * Builds an achievement's card from its id: a framed logo at the left, with the title and
 * description beside it. The parts are laid out from the top down, each placed by the measured
 * edge of the one before. Whether the card is ticked or dimmed is settled when it is built, and
 * dim can later turn a ticked card into a dimmed one.
 */
#include "frontend/AchievementCard.h"

#include "app/AchievementManager.h"
#include "app/Placement.h"
#include "widgets/MyLabelTTF.h"

namespace game {

namespace {

constexpr float PADDING = 12;
constexpr int DIMMED_OPACITY = 50;

}  // namespace

AchievementCard::AchievementCard(std::string id, Size size)
    : Panel("HelloBoard.png", {10, 10, 10, 10}), id_(std::move(id)), size_(size) {}

bool AchievementCard::init() {
    if (!Panel::init()) {
        return false;
    }
    setContentSize(size_);
    const float top = size_.height - PADDING;
    auto* frame = addTo(this, engine::create<Sprite>("Achivement_logo_frame.png"), leftTop(PADDING, top), 1);
    // The picture's name comes from the id, and AchievementScene loads the logo sheet before it
    // makes any card.
    addTo(frame, engine::create<Sprite>(id_ + ".png"), centered(frame->getContentSize().middle()), 1);
    addTexts({frame->getBoundingBox().maxX() + 6, top});

    if (AchievementManager::isAccomplished(id_)) {
        // The title runs to the same right edge, so on the narrowest cards the tick leaves room for eight
        // letters of its first line.
        checkMark_ =
            addTo(this, engine::create<Sprite>("Check.png"), rightTop(size_.width - PADDING, top + 3), 1);
    } else {
        // Comes last, since it reaches only the parts that have been added by then.
        dim();
    }
    return true;
}

void AchievementCard::addTexts(Vec2 topLeft) {
    const float width = size_.width - PADDING - topLeft.x;
    auto* title = MyLabelTTF::create(AchievementManager::getRawTitleByID(id_),
                                     {.size = 18, .dimensions = {width, 0}, .hAlign = HAlign::Left});
    addTo(this, title, leftTop(topLeft.x, topLeft.y), 1);

    // The title must be in place first, because its lower edge bounds the description. If that
    // edge is at y 80, the box is 80 - 4 - 12 = 64 high and spans y 12 to 76.
    const Size box{width, title->getMinY() - 4 - PADDING};
    auto* description =
        MyLabelTTF::create(AchievementManager::getDescByID(id_),
                           {.size = 14, .dimensions = box, .hAlign = HAlign::Left, .vAlign = VAlign::Top});
    addTo(this, description, leftBottom(topLeft.x, PADDING), 1);
}

void AchievementCard::dim() {
    discard(checkMark_);
    forEachInDrawingOrder([](Node& part) { part.setOpacity(DIMMED_OPACITY); });
}

}  // namespace game
