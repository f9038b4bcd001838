/*
 * Gives both split classes the run-time type information that IsKindOf needs.
 */
#include "model/machining/TrennBearbeitungen.h"

IMPLEMENT_DYNAMIC(CTeilen, CBaseBearbeitung)
IMPLEMENT_DYNAMIC(CTeilen_Kante, CTeilen)
