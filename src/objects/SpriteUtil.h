#pragma once

#include "objects/GameObject.h"

namespace game {

// No maker of sprite frames from files: a picture's file name serves wherever a frame is asked for.
class SpriteUtil {
public:
    /// Lays a picture over the middle of `whole`, as its child with the given stage tag.
    static GameObject* makePartOfSprite(const std::string& picture, Node* whole, StageTag tag) {
        GameObject* part = whole && !picture.empty() ? GameObject::create(picture, whole, true, 1) : nullptr;
        if (part) {
            part->setPosition(whole->getBoundingBox().size().middle());
            part->setTag(tag.value);
        }
        return part;
    }
};

}  // namespace game
