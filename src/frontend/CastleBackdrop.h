#pragma once

// The castle behind the title screen, the stage select and the achievements, with its cloud and its smoke.

#include "objects/GameObject.h"

namespace game {

/// On a screen so wide that the castle would stand clear of the left edge, it moves up to that edge.
GameObject* addCastle(Scene* scene, const Placement& where, int z);
/// Drifts to and fro between two points of its parent.
GameObject* addCloud(Node* parent, Vec2 from, Vec2 to, int z);
/// Rises from the chimney after every `pause` seconds.
GameObject* addSmoke(Scene* scene, const Node* castle, float pause);

/// White paper with all three fading in on it, as the lists have it. It takes z 1 and 2.
void addCastleBackdrop(Scene* scene, const Placement& castlePlace);

}  // namespace game
