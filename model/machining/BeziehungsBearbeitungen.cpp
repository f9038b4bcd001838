/*
 * Answers the joining questions by a cross cast from the machining to CVerbindungsFragen, so a
 * machining without that interface yields FALSE, and keeps the joist joint's wall.
 */
#include "model/machining/BeziehungsBearbeitungen.h"

#include "model/groundplan/Wand.h"

IMPLEMENT_DYNAMIC(CDeckenbalken_an_Wand, CBaseBearbeitung)

BOOL IstBolzenVerbindung(const CBaseBearbeitung& bearbeitung)
{
    const auto* pFragen = dynamic_cast<const CVerbindungsFragen*>(&bearbeitung);
    return pFragen && pFragen->IstBolzenVerbindung();
}

BOOL IstVerbindung(const CBaseBearbeitung& bearbeitung)
{
    const auto* pFragen = dynamic_cast<const CVerbindungsFragen*>(&bearbeitung);
    return pFragen && pFragen->IstVerbindung();
}

// Defined here, after Wand.h, since the header merely forward-declares CWand.
CDeckenbalken_an_Wand::~CDeckenbalken_an_Wand() = default;

CWand* CDeckenbalken_an_Wand::GetWand() const
{
    return m_pWand;
}

void CDeckenbalken_an_Wand::SetWand(CWand* pWand)
{
    m_pWand = pWand;
}
