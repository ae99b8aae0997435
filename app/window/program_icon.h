#pragma once

#include "display/devices/window_icon.h"

// The program's icon, a part of its own screen made into a table at build time.
extern const WindowIcon programIcon;
