/*
 * Supplies the runtime type information that lets floor plates be recognised dynamically.
 */
#include "model/floors/BodenPlatten.h"

IMPLEMENT_DYNAMIC(CBodenPlatten, CKennungsObject)
