/*
 * Gives the wind-bracing band its run-time class information, without archive support.
 */
#include "model/machining/Rispenband.h"

IMPLEMENT_DYNAMIC(CRispenband, CBaseBearbeitung)
