#include "sheets/tools/WZStarter.h"

#include "sheets/tools/WZAnsichtsRichtung.h"

bool CWZStarter::StarteWerkzeug(CArbeitsBlatt& blatt, CArbeitsBereich* pBereich, UINT nToolId)
{
    if (!pBereich || (nToolId != ID_ANSICHT_KANTE && nToolId != ID_ANSICHT_FLAECHENNORMALE))
        return false;
    const CRefPointer<CWZBase> tool(new CWZAnsichtFlaechenNormaleWahl(nToolId, &blatt, pBereich, FALSE));
    return tool->IsGestartet() != FALSE;
}
