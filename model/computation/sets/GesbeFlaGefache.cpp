// The infill fields of a carrier plane, computed on a carrier-plane set.
#include "model/computation/sets/GesbeFla.h"

#include "core/iter/SimpleIter.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/computation/Teilung.h"
#include "model/members/Holz.h"
#include "model/openings/Auswechslung.h"
#include "model/positions/BasePosition.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <algorithm>
#include <initializer_list>

namespace
{
// The kinds of the members that bound the infill fields of a wall and of a joist layer.
constexpr std::initializer_list<UINT> kWandGrenzen = {IDS_KIND_SILL,           IDS_KIND_STUD,
                                                      IDS_KIND_CORNER_STUD,    IDS_KIND_WINDOW_FILLING,
                                                      IDS_KIND_WINDOW_TRIMMER, IDS_KIND_DOOR_BOTTOM_PLATE,
                                                      IDS_KIND_DOOR_LINTEL};
constexpr std::initializer_list<UINT> kBalkenlagenGrenzen = {
    IDS_KIND_EDGE_JOIST,      IDS_KIND_JOIST,           IDS_KIND_CEILING_FILLING,
    IDS_KIND_CEILING_TRIMMER, IDS_KIND_CHIMNEY_TRIMMER, IDS_KIND_CHIMNEY_FILLING};
// The members beside a wall's fields that its band rows reach: studs, bottom plates, corner studs,
// purlins and rafters.
constexpr std::initializer_list<UINT> kWandNachbarn = {IDS_KIND_STUD, IDS_KIND_SILL, IDS_KIND_CORNER_STUD,
                                                       IDS_KIND_PURLIN, IDS_KIND_RAFTER};

BOOL IstGefachArt(const std::initializer_list<UINT>& arten, UINT nArt)
{
    return std::find(arten.begin(), arten.end(), nArt) != arten.end();
}

// A position counts as lying on the plane if it is its own carrier plane or either of its pair, so
// members on an edge shared by two planes are found from both sides. pFlaeche must not be null, or
// positions lacking one of these planes would match.
BOOL LiegtPositionAuf(const CBasePosition& position, const CTraegerFlaeche* pFlaeche)
{
    CTraegerFlaeche* pErste = nullptr;
    CTraegerFlaeche* pZweite = nullptr;
    position.GetTraegerFlaechen(pErste, pZweite);
    return position.GetTraegerFlaeche() == pFlaeche || pErste == pFlaeche || pZweite == pFlaeche;
}
} // namespace

// Cuts the bounding members and openings out of this set if bSammeln is set, then has the fields
// built from what remains. Without bSammeln the set is used as it stands. The cut changes the set
// itself, so later users of it see the reduced planes.
int CGesbeFla::BerechneGefache(CTraegerFlaeche& flaeche, BOOL bSammeln,
                               const Feld_Ptr<CHolz>* pNachbarHolzArr)
{
    // The caller's members, with those found here beside them; the array goes with this call.
    Feld_Ptr<CHolz> hoelzer;
    if (pNachbarHolzArr)
        hoelzer = *pNachbarHolzArr;
    const BOOL bWand = flaeche.GetArt() == CTraegerFlaeche::kArtWand;
    // For planes of other kinds the pointer stays null: nothing is collected or cut, but the
    // fields are still built.
    const std::initializer_list<UINT>* pGrenzen = bWand ? &kWandGrenzen
                                                  : flaeche.GetArt() == CTraegerFlaeche::kArtBalkenlage
                                                      ? &kBalkenlagenGrenzen
                                                      : nullptr;
    if (bSammeln && pGrenzen)
    {
        CTraegerArray fehlFlaechen;
        CTypIter<CBasePosition> positionen(FALSE);
        for (CBasePosition* pPosition = positionen.GetNext(); pPosition; pPosition = positionen.GetNext())
        {
            const UINT nArt = pPosition->GetNameID();
            // Stricter than the neighbour test below: only positions whose own carrier plane is
            // this one are cut out. A wall stud can pass both tests, giving its area and its
            // members; a purlin gives only members, a window trimmer only its area.
            if (pPosition->GetTraegerFlaeche() == &flaeche && IstGefachArt(*pGrenzen, nArt))
                pPosition->FehlFlaechen_Pos(fehlFlaechen, &flaeche);
            // Members are numbered from 1. Find returns an index below m_nBase for a member not
            // yet listed, so one the caller passed is not added again: with A in the array and a
            // position holding A and B, the result is A, B.
            if (bWand && IstGefachArt(kWandNachbarn, nArt) && LiegtPositionAuf(*pPosition, &flaeche))
                for (int i = 1; i <= pPosition->GetHolzAnzahl(); ++i)
                    if (CHolz* pHolz = pPosition->GetHolzNr(i); hoelzer.Find(pHolz) < hoelzer.m_nBase)
                        hoelzer.Add(pHolz);
        }
        // An opening's area is worked out for a division, so a plane without one keeps its
        // openings uncut.
        if (const CTeilung* pTeilung = flaeche.GetTeilung())
        {
            CTypIter<CAuswechslung> oeffnungen(FALSE);
            for (CAuswechslung* pOeffnung = oeffnungen.GetNext(); pOeffnung; pOeffnung = oeffnungen.GetNext())
                if (CRefPointer<CTraegerFlaeche> pFehl; pOeffnung->LiegtInFlaeche(&flaeche) &&
                                                        pOeffnung->GetFehlFlaeche(*pTeilung, pFehl) && pFehl)
                    fehlFlaechen.Add(pFehl);
        }
        // Must come before the fields are built, since the service below receives this set as its
        // ground.
        VerschneideFlaechen(fehlFlaechen);
    }
    CTraegerFlaechenDienste::Get().BaueGefache(flaeche, *this, hoelzer);
    // Read only after the build, so it gives the plane's new number of fields.
    return flaeche.GetGefachAnzahl();
}
