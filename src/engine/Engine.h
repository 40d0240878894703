#pragma once

// All that game code uses of the engine.

#include "engine/Actions.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CheckBox.h"
#include "engine/Director.h"
#include "engine/Format.h"
#include "engine/ScrollView.h"
#include "engine/TileMap.h"
