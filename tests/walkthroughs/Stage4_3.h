#pragma once

#include "support/Driver.h"

namespace support {

void playStage4_3(Driver& player);

/// The legs of the way, in order.
namespace stage4_3 {

/// Swipes the left page to the right, and waits as long as a leaf takes to come down.
void turnPageBack(Driver& player);

}  // namespace stage4_3

}  // namespace support
