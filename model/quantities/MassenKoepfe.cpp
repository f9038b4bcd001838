// The take-off's count of visible member heads: a head shows where a member's end lies beyond the
// roof it belongs to, seen in plan: in an overhang area of its carrier plane, or outside the plane
// and outside (or above) every neighbouring plane.
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/TeilungsPosition.h"
#include "model/quantities/MassenHoelzer.h"
#include "model/quantities/Massenermittlung.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <cmath>
#include <vector>

namespace
{
// Whether the point lies over or under the area, seen in plan; its height above the area's plane
// into pHoehe. An upright area holds no point in plan.
bool LiegtImGrundriss(const CFlaeche& flaeche, const CPunkt& punkt, double* pHoehe = nullptr)
{
    const CEbene* pEbene = flaeche.GetEbene();
    if (!pEbene || std::fabs(pEbene->GetNormale().z) < GeoEps())
        return false;
    const double dHoehe = pEbene->Abstand(punkt) / pEbene->GetNormale().z;
    if (pHoehe)
        *pHoehe = dHoehe;
    return flaeche.IsInnen(punkt - dHoehe * CPunkt(0, 0, 1)) == 1;
}

bool HatKoerperOhneWerkstoff2(const CHolz& holz)
{
    return holz.GetKoerper() && !holz.IstWerkstoff2();
}
} // namespace

int CMassenermittlung::ZaehleKoepfe(CHolz& holz, int beideEnden)
{
    const CBasePosition* pPosition = holz.GetPosition();
    if (!holz.GetKoerper() || !pPosition)
        return 0;
    CPunkt minimum;
    CPunkt maximum;
    holz.HuellKoerper(minimum, maximum);
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    pPosition->GetTraegerFlaechen(pErste, pZweite);

    const auto istKopf = [&](const CPunkt& punkt)
    {
        for (const CTraegerFlaeche* pTraeger : {pErste, pZweite})
        {
            if (!pTraeger)
                continue;
            for (size_t i = 0; i < m_UeberstandsTraeger.size(); ++i)
                if (const CFlaeche* pUeberstand =
                        m_Ueberstandsflaechen.GetAt(m_Ueberstandsflaechen.m_nBase + static_cast<int>(i));
                    m_UeberstandsTraeger[i] == pTraeger && pUeberstand &&
                    LiegtImGrundriss(*pUeberstand, punkt))
                    return true;
            if (LiegtImGrundriss(*pTraeger, punkt))
                continue;
            std::vector<CTraegerFlaeche*> nachbarn;
            pTraeger->GetNachbarFlaechen(nachbarn);
            bool bInNachbar = false;
            for (const CTraegerFlaeche* pNachbar : nachbarn)
            {
                double dHoehe = 0.0;
                if (!pNachbar || !LiegtImGrundriss(*pNachbar, punkt, &dHoehe))
                    continue;
                if (dHoehe > GeoEps())
                    return true;
                bInNachbar = true;
            }
            if (!bInNachbar)
                return true;
        }
        return false;
    };
    int nKoepfe = istKopf(minimum) ? 1 : 0;
    if (beideEnden == 1 && istKopf(maximum))
        ++nKoepfe;
    return nKoepfe;
}

void CMassenermittlung::ZaehleSparrenkoepfe(int& anzahl)
{
    anzahl = 0;
    // A division position holds the row of rafters it laid; each counts once, its pieces with it.
    CTypIter<CTeilungsPosition> positionen;
    for (const CTeilungsPosition* pPosition = positionen.GetNext(); pPosition;
         pPosition = positionen.GetNext())
    {
        CRefObjectArray<CHolz> hoelzer(1);
        pPosition->AddHoelzerZu(hoelzer);
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
        {
            CHolz* pHolz = hoelzer.GetAt(i);
            // Bit 0 of the jack kind marks a jack rafter, whose head the hip hides.
            if (pHolz && pHolz->IstSparren() && (pHolz->GetSchiftArt() & 1) == 0 && pHolz->GetKoerper())
                anzahl += ZaehleKoepfe(*pHolz, 0);
        }
    }
}

void CMassenermittlung::ZaehleGratsparrenkoepfe(int& anzahl)
{
    anzahl = 0;
    FuerHoelzer(CQueryExpressionPTR(),
                [&](CHolz& holz)
                {
                    if (holz.GetBezeichnungsId() == IDS_KIND_HIP_RAFTER &&
                        holz.GetBenutzerBezeichnung() != IDS_KIND_VALLEY_BEAM &&
                        HatKoerperOhneWerkstoff2(holz))
                        anzahl += ZaehleKoepfe(holz, 0);
                });
}

void CMassenermittlung::ZaehlePfettenkoepfe(int& anzahl)
{
    anzahl = 0;
    FuerHoelzer(CQueryExpressionPTR(),
                [&](CHolz& holz)
                {
                    if (holz.GetBezeichnungsId() == IDS_KIND_PURLIN && HatKoerperOhneWerkstoff2(holz))
                        anzahl += ZaehleKoepfe(holz, 1);
                });
}
