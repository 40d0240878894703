#pragma once

#include "support/Driver.h"

namespace support {

void playStage4_3(Driver& player);

/// Swipes the left page to the right, and waits as long as a leaf takes to come down.
void turnPageBack(Driver& player);

}  // namespace support
