/*
 * Maps a tool id to a view pick and starts it on the sheet's area; edge and face-normal ids share
 * one tool class, and an area without a drawing starts nothing.
 */
#include "sheets/tools/WZStarter.h"

#include "drawings/area/ArbeitsBereich.h"
#include "sheets/tools/WZAnsichtsRichtung.h"

bool CWZStarter::StarteWerkzeug(CArbeitsBlatt& blatt, CArbeitsBereich* pBereich, UINT nToolId)
{
    if (!pBereich || !pBereich->GetZeichnung())
        return false;
    if (nToolId == ID_ANSICHT_KANTE || nToolId == ID_ANSICHT_FLAECHENNORMALE)
        return StarteAnsichtsWahl(new CWZAnsichtFlaechenNormaleWahl(nToolId, &blatt, pBereich), FALSE);
    if (nToolId == ID_ANSICHT_HOLZLAENGS)
        return StarteAnsichtsWahl(new CWZAnsichtHolzLaengsWahl(nToolId, &blatt, pBereich), FALSE);
    return false;
}
