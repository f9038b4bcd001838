#include "sheets/tools/WZStarter.h"

#include "drawings/area/ArbeitsBereich.h"
#include "sheets/tools/WZAnsichtsRichtung.h"

bool CWZStarter::StarteWerkzeug(CArbeitsBlatt& blatt, CArbeitsBereich* pBereich, UINT nToolId)
{
    if (!pBereich || !pBereich->GetZeichnung())
        return false;
    CRefPointer<CWZBase> tool;
    if (nToolId == ID_ANSICHT_KANTE || nToolId == ID_ANSICHT_FLAECHENNORMALE)
        tool = new CWZAnsichtFlaechenNormaleWahl(nToolId, &blatt, pBereich, FALSE);
    else if (nToolId == ID_ANSICHT_HOLZLAENGS)
        tool = new CWZAnsichtHolzLaengsWahl(nToolId, &blatt, pBereich, FALSE);
    return tool && tool->IsGestartet() != FALSE;
}
