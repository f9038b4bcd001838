/*
 * Supplies the runtime class information that identifies CRispenband as a CBaseBearbeitung.
 */
#include "model/trusses/Rispenband.h"

IMPLEMENT_DYNAMIC(CRispenband, CBaseBearbeitung)
