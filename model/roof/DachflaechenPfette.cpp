// The purlin under a roof-plane definition: the definition's purlin values handed to the purlin
// pattern, tilted or upright by the roof type, and the purlin's values taken back.
#include "model/roof/DachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <utility>

namespace
{
// The definition's purlin values beside the purlin's, in the order they are compared.
using PfettenWert = double (*)(const CPfette&);
const std::pair<Double CDachflaechenDialogTyp::*, PfettenWert> kPfettenWerte[] = {
    {&CDachflaechenDialogTyp::m_Pfettenstaerke, [](const CPfette& p) { return p.GetStaerkenWert().m_Value; }},
    {&CDachflaechenDialogTyp::m_Pfettenbreite, [](const CPfette& p) { return p.GetBreitenWert().m_Value; }},
    {&CDachflaechenDialogTyp::m_Obholz, [](const CPfette& p) { return p.m_Obholz.m_Value; }},
    {&CDachflaechenDialogTyp::m_PfetteHoehe, [](const CPfette& p) { return p.GetPunkt().z; }},
    {&CDachflaechenDialogTyp::m_PfetteAbstand, [](const CPfette& p) { return p.GetPunkt().y; }},
};
} // namespace

int CDachflaechenDialogTyp::ModifyPfette()
{
    if (!m_pSparren || !m_pPfette || !m_pTraegerFlaeche)
        return 0;
    CPfette& pfette = *m_pPfette;
    BOOL bGeaendert = FALSE;
    for (const auto& [pDefinition, pPfette] : kPfettenWerte)
        if (!IsZero(pPfette(pfette) - (this->*pDefinition).m_Value))
            bGeaendert = TRUE;

    switch (GetDachart())
    {
    case CKonstruktionsDachflaechenDialogTyp::kSparrenDachMitUeberstand:
    case CKonstruktionsDachflaechenDialogTyp::kSparrenDachOhneUeberstand:
        // The rafters of a rafter roof rest on the purlin: it lies in the roof's slope, and they
        // are distributed again when it moved.
        if (!pfette.IstGekippt())
        {
            pfette.SetKippung(TRUE);
            bGeaendert = TRUE;
        }
        pfette.SetVariante3WennFrei();
        if (!bGeaendert)
            return 0;
        MarkiereSparrenTeilungen();
        break;
    case CKonstruktionsDachflaechenDialogTyp::kGiebel:
        return CKonstruktionsDachflaechenDialogTyp::kGiebel;
    case CKonstruktionsDachflaechenDialogTyp::kPfettenDachMitUeberstand:
    case CKonstruktionsDachflaechenDialogTyp::kPfettenDachTraufeNull:
    case CKonstruktionsDachflaechenDialogTyp::kSteigendeTraufe:
        if (pfette.IstGekippt())
            pfette.SetKippung(FALSE);
        else if (!bGeaendert)
            return 0;
        break;
    default:
        if (!bGeaendert)
            return 0;
        break;
    }

    pfette.SetStaerke(m_Pfettenstaerke.m_Value);
    pfette.SetBreite(m_Pfettenbreite.m_Value);
    pfette.SetzeZObholz(m_PfetteHoehe.m_Value, m_Obholz.m_Value, m_pTraegerFlaeche);
    if (CFlaechenPosition* pPosition = m_pPfettenPosition)
        CGesamtBerechnungsDienste::Get().MarkiereGeaendert(pPosition, 1);
    return IsZero(pfette.GetPunkt().z - m_PfetteHoehe.m_Value);
}

void CDachflaechenDialogTyp::MarkiereSparrenTeilungen()
{
    CGesamtBerechnungsDienste::Get().MarkiereSparrenTeilungen(*this, 1);
}

void CDachflaechenDialogTyp::UebernimmPfettenwerte()
{
    if (!m_pPfette)
        return;
    for (const auto& [pDefinition, pPfette] : kPfettenWerte)
    {
        const double dPfette = pPfette(*m_pPfette);
        if (!IsZero(dPfette - (this->*pDefinition).m_Value))
            (this->*pDefinition).m_Value = dPfette;
    }
}
