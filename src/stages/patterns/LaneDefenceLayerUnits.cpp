// The grid, and the units that are planted on it.

#include "stages/patterns/LaneDefenceLayer.h"

namespace game {

void LaneDefenceLayer::refreshShadowLayer() {
    // The marks are rebuilt from nothing at each call, so with None chosen the layer simply stays
    // empty.
    shadowLayer_->removeAllChildren();
    const LaneTool tool = controls_->getSelectedTool();
    if (tool == LaneTool::None) {
        return;
    }
    const bool toDig = tool == LaneTool::Shovel;
    for (int cell = 0; cell < LANES * COLUMNS; ++cell) {
        const bool taken = cellUnits_.at(cell) != nullptr;
        // The shovel needs taken cells and the other tools need free ones, so a cell is offered
        // when both flags are true or both are false.
        if (taken == toDig) {
            addShadow(cell, toDig);
        }
    }
}

void LaneDefenceLayer::addShadow(int cell, bool toDig) {
    const std::string picture = toDig ? "StagePlant_shadow_pure.png" : "StagePlant_shadow.png";
    auto* shadow = create<MyButton>();
    shadow->loadTextures(picture, toDig ? picture : "StagePlant_shadow_pressed.png", picture);
    shadow->setClickSound("Audio_menu_show.mp3");
    shadow->setClickedFunc([this](MyButton* clicked) { shadowClicked(clicked); });
    setStageTag(shadow, cell);
    // Cell 8 is lane 1, column 2, with its corner at x 154 + 204 = 358 and y 115 + 98 = 213.
    addTo(shadowLayer_, shadow, leftBottom(laneCellCorner(cell / COLUMNS, cell % COLUMNS)), 1);
}

// The tool is used before spendSelectedTool clears the choice. The final refresh then finds None
// and removes the marks, the clicked one included, so shadow must not be used after it.
void LaneDefenceLayer::shadowClicked(MyButton* shadow) {
    const int cell = stageTagOf(shadow);
    if (const LaneTool tool = controls_->getSelectedTool(); tool != LaneTool::Shovel) {
        setUnit(cell, tool, shadow->getPosition());
    } else if (GameObject* unit = cellUnits_.at(cell)) {
        // The cell is looked up at the click, since a slime or a reflected bullet may have emptied
        // it after the mark was made.
        removePlant(unit);
    }
    controls_->spendSelectedTool();
    refreshShadowLayer();
}

GameObject* LaneDefenceLayer::makeUnit(LaneTool tool) {
    if (tool == LaneTool::Flower) {
        auto* flower = create<PlantFlower>();
        flower->moneyProducedFunc = [this](int amount) { controls_->addMoney(amount); };
        return flower;
    }
    return tool == LaneTool::Gun ? create<PlantGun>() : GameObject::create("StagePlant_pig.png");
}

void LaneDefenceLayer::setUnit(int cell, LaneTool tool, Vec2 position) {
    GameObject* unit = addObject(makeUnit(tool), centered(position), dynamicSensor, Z_UNITS);
    unit->setType(TYPE_PLANT_UNIT);
    setStageTag(unit, cell);
    unit->beginContactFunc = [this, unit, tool](Sprite* other, b2Contact*, b2Vec2) {
        if (isBullet(other, BulletState::Reflected)) {
            // Any kind of unit falls to a reflected bullet, whereas a fresh one matters only to
            // the pig.
            removePlant(unit);
        } else if (tool == LaneTool::Pig && isBullet(other, BulletState::Fresh)) {
            remove(asGameObject(other));
            shootPig(unit);
        }
    };
    cellUnits_.at(cell) = unit;
}

void LaneDefenceLayer::removePlant(GameObject* unit) {
    playSound("Audio_brick_broken.mp3");
    remove(unit);
    // The stage tag leads back to the cell, so it must hold the index that setUnit gave it.
    // Emptying the entry is what lets the cell be planted again.
    cellUnits_.at(stageTagOf(unit)) = nullptr;
}

}  // namespace game
