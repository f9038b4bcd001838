// CKamm: the cog, where two members cross and each is cut by the other. Cogs are cut together, so
// the member update hands all of a step's machinings to KaemmeBearbeiten. The machining subsystem
// fills it in.
#pragma once

#include "model/machining/BaseBearbeitung.h"

class CKamm : public CBaseBearbeitung
{
    DECLARE_DYNAMIC(CKamm)
public:
    BOOL SchneidetKontur() const override { return TRUE; }
    BOOL IstKammArt() const override { return TRUE; }
    BOOL IstHolzHolz() const override { return TRUE; }

    // Applies every cog of the machinings to the member and takes them out of the array.
    static void KaemmeBearbeiten(CBearbeitungsFolge& bearbeitungen, CBearbeitetesHolz* pHolz);
};
DECLARE_RUNTIME_CLASS_OF(CKamm)
