/*
 * Pairs a room's linings with the building's roof planes and gathers the resulting levels in one
 * map. The two are matched through house sides: a plane belongs to a lining when its identity
 * contains a wall that the lining's region lists. The map comes into being only at the first
 * match, so a search without one leaves it null, and the whole search runs inside an exception
 * guard.
 */
#include "model/rooflayers/ZimmerHoehenKarte.h"

#include "core/SwallowExceptions.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/BodenSchichten.h"
#include "model/floors/Zimmer.h"

namespace
{
// Whether the plane's identity holds one of the region's house sides.
bool LiegtUnter(const CTraegerFlaeche& flaeche, const CBodenaufbau_Wahl_Traegerflaeche& bereich)
{
    const CTraegerKennung* pKennung = flaeche.GetKennung();
    if (!pKennung)
        return false;
    // The array is walked from its own m_nBase, not from zero. Empty entries are skipped, and one
    // shared house side is enough.
    for (int i = bereich.m_Hausseiten.m_nBase; i <= bereich.m_Hausseiten.GetUpperBound(); ++i)
        if (const CWand* pSeite = bereich.m_Hausseiten.GetAt(i); pSeite && pKennung->IndexOf(pSeite) >= 0)
            return true;
    return false;
}
} // namespace

CRefPointer<CTraegerMap> GetHoehenKarte(const CZimmer& zimmer, double dBasis)
{
    CRefPointer<CTraegerMap> pKarte;
    // Dropped: without a map the caller measures to the roof planes lowered by the base level alone.
    const bool bFertig = SwallowExceptions(
        [&]
        {
            const CTraegerMultiPlane* pGebaeude = GetTraegerMultiPlane();
            if (!pGebaeude)
                return;
            const Feld_Ptr_1<CDachunterbauschichten>& unterbauten = zimmer.m_DachUnterbauten;
            for (int u = unterbauten.m_nBase; u <= unterbauten.GetUpperBound(); ++u)
            {
                const CDachunterbauschichten* pUnterbau = unterbauten.GetAt(u);
                const CBodenaufbau_Wahl_Traegerflaeche* pBereich =
                    pUnterbau ? pUnterbau->GetBereich() : nullptr;
                if (!pBereich)
                    continue;
                const CLevelData level(pUnterbau->GetFlaechenLage(pUnterbau->GetErsteNr(), false));
                for (int i = 1; i <= pGebaeude->GetAnzahlFlaechen(); ++i)
                {
                    const CTraegerFlaeche* pFlaeche = pGebaeude->GetFlaeche(i);
                    if (!pFlaeche->IsDachflaeche() || !LiegtUnter(*pFlaeche, *pBereich))
                        continue;
                    if (!pKarte)
                    {
                        const CLevelData basis(dBasis);
                        pKarte = new CTraegerMap(&basis, nullptr, CLevelMap::kStandardEinstellung);
                    }
                    pKarte->SetLevelDataFuer(pFlaeche, &level);
                }
            }
        },
        "GetHoehenKarte");
    // An exception may strike after some planes are recorded. pKarte lives outside the guarded
    // function, so the half-filled map has to be dropped here.
    return bFertig ? pKarte : nullptr;
}
