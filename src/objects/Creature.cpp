#include "objects/Creature.h"

namespace game {

bool Creature::standOn(const Node* node) const {
    return std::find(objectOnFoot_.begin(), objectOnFoot_.end(), node) != objectOnFoot_.end();
}

void Creature::removeObjectOnFoot(const Node* node) {
    if (const auto entry = std::find(objectOnFoot_.begin(), objectOnFoot_.end(), node);
        entry != objectOnFoot_.end()) {
        objectOnFoot_.erase(entry);
    }
}

void Creature::forgetBody() {
    GameObject::forgetBody();
    // Two creatures that have stood on each other would otherwise keep each other alive.
    objectOnFoot_.clear();
}

}  // namespace game
