// The order of carrier planes in lists, by storey height and name, kind and roof-plane definition:
// it reads the storeys' height records and the following planes' definitions, which lie above the
// carrier planes.
#include "model/carriers/TraegerFlaeche.h"

#include "geometry/Parameter.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wandhoehe.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <cmath>
#include <string>

namespace
{
// Roof planes first, then wall-like planes, then joist layers; 0 for the rest.
int Rang(const CTraegerFlaeche& f)
{
    if (f.IsDachflaeche())
        return 1;
    if (f.IsWandartig())
        return 2;
    return f.GetArt() == CTraegerFlaeche::kArtBalkenlage ? 3 : 0;
}

int UnterOrdnung(const CTraegerFlaeche& f)
{
    if (f.GetArt() == CTraegerFlaeche::kArtAufschiebling)
        return -1;
    if (f.GetArt() == CTraegerFlaeche::kArtFolgeflaeche)
        if (const auto* pDefinition = dynamic_cast<const CDachflaechenDialogTyp*>(f.GetKennungsObjekt()))
            return pDefinition->GetIndex();
    return 0;
}

const CWandhoehe* Hoehen(const CGeschoss* pGeschoss)
{
    return pGeschoss ? pGeschoss->GetWandhoehe() : nullptr;
}
} // namespace

BOOL CTraegerFlaeche::IstVor(const CTraegerFlaeche& andere) const
{
    // A plane without storey or height record comes after every plane with them.
    const CGeschoss* pG1 = GetGeschoss();
    const CGeschoss* pG2 = andere.GetGeschoss();
    const CWandhoehe* pH1 = Hoehen(pG1);
    const CWandhoehe* pH2 = Hoehen(pG2);
    const bool bVoll1 = pH1 != nullptr;
    const bool bVoll2 = pH2 != nullptr;
    if (bVoll1 != bVoll2)
        return bVoll1;
    const int nRang1 = Rang(*this);
    const int nRang2 = Rang(andere);
    if (nRang1 != nRang2)
        return nRang1 != 0 && (nRang2 == 0 || nRang1 < nRang2);
    if (nRang1 == 0)
        return FALSE;
    if (nRang1 == 1)
    {
        if (m_nNummer != andere.m_nNummer)
            return m_nNummer < andere.m_nNummer;
        return UnterOrdnung(*this) < UnterOrdnung(andere);
    }
    const CKennungsObject* pO1 = GetKennungsObjekt();
    const CKennungsObject* pO2 = andere.GetKennungsObjekt();
    const int nNummer1 = pO1 ? pO1->GetNummer() : 0;
    const int nNummer2 = pO2 ? pO2->GetNummer() : 0;
    if (!bVoll1)
        return nNummer1 < nNummer2;
    const double h1 = pH1->GetUntereHoehe();
    const double h2 = pH2->GetUntereHoehe();
    if (std::fabs(h1 - h2) > GeoEps())
        return h1 < h2;
    const int nName = std::string(pG1->GetName()).compare(std::string(pG2->GetName()));
    if (nName != 0)
        return nName < 0;
    return nNummer1 < nNummer2;
}
