// The least default roof timber of the timber macros: the cross-section and spacing of every
// roof-plane definition's rafters, and its purlin's cross-section and height, where the user
// entered none.
#pragma once

class CHolzmakroEinstellungen;

// For every roof-plane definition of the current storey (each house side's and its following
// planes'): while the "Rafters" page is on, the rafter pattern takes the page's width and thickness
// and the rafter division its spacing; while the "Purlins" page is on, the definition takes the
// page's purlin width, thickness, timber above and height and hands them to its purlin, so that a
// later recalculation keeps them; a gable takes none. A value the user entered stays. What changed
// is marked for the computation; the number of definitions changed.
int ErzeugeStandardSparrenUndPfetten(const CHolzmakroEinstellungen& einstellungen);
