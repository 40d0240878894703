#pragma once

#include "support/Driver.h"

namespace support {

void playStage4_2(Driver& player);

/// In either paged book. Returns when the leaf has come down.
void turnPage(Driver& player);

}  // namespace support
