// The ground plans of a measurement file built into a storey: sides with their roof-plane values,
// inner walls and chimneys.
#pragma once

#include "platform/base/Types.h"

class CCE_Bv;
class CGeschoss;

namespace GrundrissImport
{
// Why the records cannot be built into ground plans, as the text id of the message (the outline's
// fault, or no side with a roof pitch); 0 when they can.
UINT ImportFehler(const CCE_Bv& gebaeude);
// Builds a ground plan per record with its sides, their roof-plane values and inner walls, and the
// chimneys; computes the roofs, fits the inner walls, drops the wall faces and the empty sides, and
// starts the building computation. An outline measured clockwise is turned, with the hint of the
// orientation check; records that ImportFehler refuses are refused with a CLanguageTextException of
// its text, before anything is built.
void GrundrissImportieren(CGeschoss& geschoss, const CCE_Bv& gebaeude);
} // namespace GrundrissImport
