/*
 * Gives the anchor class the run-time type information for IsKindOf.
 */
#include "model/machining/Verbinder.h"

IMPLEMENT_DYNAMIC(CSparrenpfettenanker, CBaseBearbeitung)
