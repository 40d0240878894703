#pragma once

#include "support/Driver.h"

namespace support {

/// After the win overlay's button, an epilogue of some ten seconds leads to the next stage by itself.
void playStage2_1(Driver& player);

/// Orders the last name on the list.
void orderCheapestName(Driver& player);

}  // namespace support
