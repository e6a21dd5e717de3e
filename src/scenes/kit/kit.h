#pragma once

// The widget kit: everything that a screen's file needs. See docs/screens.md.

#include "scenes/kit/buttons.h"
#include "scenes/kit/celebration.h"
#include "scenes/kit/covers.h"
#include "scenes/kit/faces.h"
#include "scenes/kit/inputs.h"
#include "scenes/kit/labels.h"
#include "scenes/kit/layout.h"
#include "scenes/kit/lists.h"
#include "scenes/kit/mascots.h"
#include "scenes/kit/meters.h"
#include "scenes/kit/motions.h"
#include "scenes/kit/panels.h"
#include "scenes/kit/pictures.h"
#include "scenes/kit/popups.h"
#include "scenes/kit/stage.h"
#include "scenes/kit/tiles.h"
