// The ceiling and tie-beam sets: the joist layer's edges moved in to its edge joists, and the areas
// of edge joists, storey bearers and purlins taken out before joists and ties are distributed.
#include "model/computation/sets/GesbeFlaArten.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Kante.h"
#include "geometry/NumberFunctions.h"
#include "model/computation/ZangenTeilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Randbalken.h"
#include "model/services/LoeschDienste.h"
#include "sprache/common/ids/MemberKindIds.h"

#include <vector>

namespace
{
constexpr LPCTSTR kPrepareDecke =
    "void CGesbeFla_Decke::Prepare(DWORD dwStufe , CArray<CHolz*, CHolz*>* pNachbarHolzArr /*= NULL*/)";
constexpr LPCTSTR kPrepareZange =
    "void CGesbeFla_Zange::Prepare(DWORD dwStufe , CArray<CHolz*, CHolz*>* /*pNachbarHolzArr = NULL*/)";

// The stage's search; when it fails the areas found until then are not cut out.
template <class Suche> void SucheOderVerwirf(LPCTSTR pszName, CTraegerArray& fehlFlaechen, Suche&& suche)
{
    // The areas go straight into the caller's array, so a failure halfway would leave a partial
    // list there; emptying it prevents a cut with only some of the members. Only the array is
    // reset: edges the search has already moved on the set stay where they are.
    if (!VersucheSchritt(pszName, suche))
        fehlFlaechen.RemoveAll();
}

// The order of the tests matters: a position without a pattern, or a pattern without a dimension,
// counts as invalid before the cross-section itself is asked.
bool HatGueltigenQuerschnitt(const CKantenPosition& position)
{
    const CHolzMuster* pMuster = position.GetMuster();
    return pMuster && pMuster->GetDimension() && pMuster->IstQuerschnittGueltig();
}
} // namespace

void CGesbeFla_Decke::SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen,
                                         const Feld_Ptr<CHolz>* pNachbarHolzArr, int)
{
    SucheOderVerwirf(kPrepareDecke, fehlFlaechen,
                     [&]
                     {
                         switch (dwStufe)
                         {
                         case kStufeBerechnen:
                             // Runs before the areas are gathered, because it also deletes edge
                             // positions without a usable cross-section, which the next call then
                             // no longer meets.
                             BerechneRandHoelzer();
                             FF_KantenPos(fehlFlaechen, IDS_KIND_EDGE_JOIST);
                             FF_GeschossPos(fehlFlaechen);
                             break;
                         case kStufeWechselbalken:
                             BerechneRandHoelzer();
                             // This stage adds nothing to fehlFlaechen: BerechneGefache collects
                             // its areas in an array of its own and cuts them out of this set
                             // itself. The field count it returns is not needed here.
                             if (CTraegerFlaeche* pBasis = GetBezugsFlaeche())
                                 BerechneGefache(*pBasis, TRUE, pNachbarHolzArr);
                             break;
                         default:
                             break;
                         }
                     });
}

void CGesbeFla_Decke::BerechneRandHoelzer()
{
    // Deleting a position can take others with it: each is held while the list is worked.
    std::vector<CRefPointer<CKantenPosition>> positionen;
    CTypIter<CKantenPosition> iter(TRUE);
    for (CKantenPosition* pPosition = iter.GetNext(); pPosition; pPosition = iter.GetNext())
        positionen.emplace_back(pPosition);
    // Works from the last position to the first. With A, B and C in the list, C comes first; if
    // deleting C also takes A, the reference keeps A readable and the database test skips it at
    // its turn.
    for (auto it = positionen.rbegin(); it != positionen.rend(); ++it)
    {
        CKantenPosition& position = **it;
        if (!position.IsInDataBase())
            continue;
        // Comes before the test for belonging to the set, so an invalid position is deleted
        // whichever plane it lies on. What passes has a pattern with a valid cross-section.
        if (!HatGueltigenQuerschnitt(position))
        {
            CLoeschDienste::Get().LoeschePosition(&position);
            continue;
        }
        const CTraegerKante* pKante = position.GetTraegerKante();
        const auto* pMuster = dynamic_cast<const CRandbalken*>(position.GetMuster());
        // An offset of zero, within the tolerance or negative moves nothing.
        if (!pKante || !pMuster || !IsPositionZugehoerig(position) || !(pMuster->GetAbstand() > GeoEps()) ||
            !pKante->GetAnfangsPunkt() || !pKante->GetEndPunkt())
            continue;
        const CKante kante(*pKante->GetAnfangsPunkt(), *pKante->GetEndPunkt(), TRUE);
        // The edge moves by the whole offset, so an offset of 5 shifts it by 5. No head goes with
        // it, unlike in the roof set.
        VerschiebeKanten(kante, pMuster->GetAbstand(), nullptr);
    }
}

void CGesbeFla_Zange::SammleFehlFlaechen(DWORD dwStufe, CTraegerArray& fehlFlaechen, const Feld_Ptr<CHolz>*,
                                         int)
{
    SucheOderVerwirf(kPrepareZange, fehlFlaechen,
                     [&]
                     {
                         CTraegerFlaeche* pBasis = GetBezugsFlaeche();
                         const CZangenTeilung* pTeilung = pBasis ? pBasis->GetZangenTeilung() : nullptr;
                         // Without a base plane there is no division either, so the purlin loop
                         // below runs only with a valid pBasis.
                         if (dwStufe == kStufeBerechnen && pTeilung && pTeilung->GetPfettenStoss() != 0)
                         {
                             CTypIter<CFlaechenPosition> iter(TRUE);
                             for (CFlaechenPosition* pPosition = iter.GetNext(); pPosition;
                                  pPosition = iter.GetNext())
                                 if (pPosition->GetNameID() == IDS_KIND_PURLIN)
                                     pPosition->FehlFlaechen_Pos(fehlFlaechen, pBasis);
                         }
                         // Shares one guarded step with the purlins: a failure here discards their
                         // areas too.
                         FF_GeschossPos(fehlFlaechen);
                     });
}
