#pragma once

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace game {

// The game speaks the engine's vocabulary unqualified.
using namespace engine;

}  // namespace game
