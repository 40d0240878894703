#pragma once

#include "support/Driver.h"

namespace support {

/// After the win overlay's button, an epilogue of some ten seconds leads to the next stage by itself.
void playStage2_1(Driver& player);

/// The legs of the way, in order.
namespace stage2_1 {

/// Orders the last name on the list.
void orderCheapestName(Driver& player);

}  // namespace stage2_1

}  // namespace support
