/*
 * Supplies the runtime class information that identifies CTreppenMultiPlane as a CHolzMultiPlane.
 */
#include "model/trusses/TreppenMultiPlane.h"

IMPLEMENT_DYNAMIC(CTreppenMultiPlane, CHolzMultiPlane)
