#pragma once

// The constants live with gameplay, whose views and states read them.
#include "gameplay/GameConstants.h"
