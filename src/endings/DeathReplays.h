#pragma once

// What the king's screens show. Each fills a screen's frame with one of the hero's deaths, over and over.

#include "app/Common.h"

namespace game {

void preloadDeathReplays();
void replayDeathByArch(Node& screen);
void replayDeathByFish(Node& screen);
void replayDeathByDoor(Node& screen);

}  // namespace game
