/*
 * Marks one member with the lines of others in two steps served by the same class, which the tool
 * id tells apart. The first step passes its pick to a second tool through m_Markiert; the second
 * offers what is not parallel to that member and makes one CMarker per pick. Starte always begins
 * with an empty m_Markiert, so nothing is carried over from an earlier round.
 */
#include "sheets/ogl/WZMarker.h"

#include "core/SwallowExceptions.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "model/machining/Marker.h"
#include "model/members/Holz.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

namespace
{
constexpr UINT kMarkiertes = IDS_HE_MARKER_WAHL;
constexpr UINT kKreuzende = IDS_HE_MARKER_SCHRITT;

// The comma expression makes the call and then yields true; the constant exists so that the
// registration runs when the program loads.
const bool s_bMarkerAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZMarkerHolzWahl", &CWZMarkerHolzWahl::Starte), true);

// Both steps start through here: the first with an empty array, the second with the picked member
// in it.
CWZBase* StarteSchritt(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                       const CRefObjectArray<CHolz>& markiert)
{
    return StarteBearbeitungsWahl([&] { return new CWZMarkerHolzWahl(nToolId, pBlatt, pBereich, markiert); },
                                  "Exception in CWZMarkerHolzWahl::CWZMarkerHolzWahl()");
}
} // namespace

CWZMarkerHolzWahl::CWZMarkerHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                     const CRefObjectArray<CHolz>& markiert)
    : CWZHolzeditSchritt("Fehler in CWZMarkerHolzWahl", nToolId, pBlatt, pBereich, this,
                         nToolId == kKreuzende ? CWZGOAuswahlBase::kKeinEinzelStart : 0, 1, nullptr, nullptr,
                         0, BearbeitungsWahlOptionen())
{
    m_Markiert = markiert;
    // The crossing members are as many as the user picks.
    SetAnzahl(nToolId == kKreuzende ? 0 : 1);
    // Has to come after m_Markiert is set, because the second step reads the marked member from it
    // to drop the parallel ones.
    BildeKandidaten();
}

CWZBase* CWZMarkerHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                   CRefPointer<CGraphObjArray>&, int)
{
    return StarteSchritt(nToolId, pBlatt, pBereich, CRefObjectArray<CHolz>(1));
}

void CWZMarkerHolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
    const CHolz* pMarkiert = m_Markiert.GetSize() > 0 ? m_Markiert.GetAt(1) : nullptr;
    // The first step, or a second one without a marked member, keeps the full list.
    if (GetToolID() != kKreuzende || !pMarkiert)
        return;
    CPunkt richtung;
    pMarkiert->GetRichtungX(richtung);
    std::vector<const CHolz*> parallele;
    const CGraphObjArray& objekte = pZeichnung->GetGOListe();
    for (int i = 0; i < objekte.GetSize(); ++i)
    {
        const auto* pHolz = dynamic_cast<const CHolz*>(objekte.GetAt(i)->GetRootObjekt());
        if (!pHolz || pHolz == pMarkiert)
            continue;
        // Dropped: a member whose frame cannot be read is not offered.
        if (!SwallowExceptions(
                [&]
                {
                    CPunkt x;
                    pHolz->GetRichtungX(x);
                    // With the marked member along (1,0,0), another along (1,0,0) is taken off the
                    // list, while one along (0,1,0) stays.
                    if (x.IsParallel(richtung))
                        parallele.push_back(pHolz);
                },
                "Exception in CWZMarkerHolzWahl::CWZMarkerHolzWahl()"))
            parallele.push_back(pHolz);
    }
    for (const CHolz* pHolz : parallele)
        EntferneObjekt(pHolz);
}

void CWZMarkerHolzWahl::BeendeSchritt()
{
    CArbeitsBlatt* pBlatt = GetBlatt();
    MerkeAuswahl(*pBlatt, GetToolID());
    CRefObjectArray<CHolz> gewaehlt(1);
    for (CHolz* pHolz : GetAuswahlObjekte())
        gewaehlt.Add(pHolz);
    // The first step ends here and makes no marking. With an empty pick the second step is not
    // started.
    if (GetToolID() == kMarkiertes)
    {
        if (gewaehlt.GetSize() > 0)
            StarteSchritt(kKreuzende, pBlatt, GetBereich(), gewaehlt);
        return;
    }
    if (m_Markiert.GetSize() == 0)
        return;
    CHolz& markiert = *m_Markiert.GetAt(1);
    // The array counts from 1, so its upper bound is itself a valid index: three picks are read at
    // 1, 2 and 3 and give three markings, each with the crossing member first and the marked
    // member second.
    for (int i = 1; i <= gewaehlt.GetUpperBound(); ++i)
    {
        // The project store and the members hold the marking from here on.
        const CRefPointer<CMarker> pMarker(new CMarker(*gewaehlt.GetAt(i), markiert, 1));
    }
    // Clears up after both steps under their two ids and names the command that is to begin again.
    SchliesseBearbeitungAb(pBlatt, {kMarkiertes, kKreuzende}, ID_HE_MARKER);
}
