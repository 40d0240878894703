#pragma once

#include "objects/GameObject.h"

namespace game {

/// A game object that knows what it stands on.
class Creature : public GameObject {
public:
    using GameObject::GameObject;

    static Creature* create(const std::string& picture) { return engine::create<Creature>(picture); }

    /// One entry for each contact from below, so a node may be there more than once.
    const List& getObjectOnFoot() const { return objectOnFoot_; }
    bool hasFooting() const { return !objectOnFoot_.empty(); }
    bool standOn(const Node* node) const;
    void addObjectOnFoot(Node* node) { objectOnFoot_.emplace_back(node); }
    void removeObjectOnFoot(const Node* node);

protected:
    void forgetBody() override;

private:
    List objectOnFoot_;
};

}  // namespace game
