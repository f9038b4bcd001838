// The program's 101 hatch patterns, numbered 0 to 100, as the application's table holds them.
#pragma once

#include "graphics/hatch/SchraffurTabelle.h"

// The line families of pattern n; empty for a number without families or outside 0 to 100.
CHatch SchraffurMuster(int n);
// Patterns 0 to 100, index = number.
std::vector<CHatch> AlleSchraffurMuster();
