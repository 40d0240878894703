#include "support/GameTest.h"
#include "support/Trials.h"
#include "walkthroughs/Stage7_2.h"
