// What lies along a house side: its outline edges and the walls its plan outline touches.
#include "model/groundplan/Wand.h"

#include "geometry/GrundrissUeberlappung.h"
#include "geometry/ObjKante.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/HausGrund.h"
#include "platform/base/PtrArray.h"

#include <algorithm>
#include <cmath>

namespace
{
// How close two walls' outlines come to count as touching.
constexpr double kAnliegend = 0.1;

// A wall's plan outline by its corners C, D, B, A.
class CWandGrundriss : public CGrundrissEcken
{
public:
    // The corners are copied when the outline is built, so it stays as it was even if the wall is
    // changed afterwards.
    explicit CWandGrundriss(CWand& wand) : m_c(wand.GetC()), m_d(wand.GetD()), m_b(wand.GetB()), m_a(wand.GetA()) {}
    // For the overlap test the first layer is the inner side A to B and the last layer the outer
    // side C to D.
    void GetEckeAnfangErsteSchicht(CPunkt& out) const override { out = m_a; }
    void GetEckeEndeErsteSchicht(CPunkt& out) const override { out = m_b; }
    void GetEckeAnfangLetzteSchicht(CPunkt& out) const override { out = m_c; }
    void GetEckeEndeLetzteSchicht(CPunkt& out) const override { out = m_d; }

private:
    CPunkt m_c, m_d, m_b, m_a;
};
} // namespace

// A quarter turn to the left in the plan with z kept: the direction (1, 0, 0) gives (0, 1, 0).
CPunkt CWand::GetNormale()
{
    const CPunkt r = GetRichtung();
    return CPunkt(-r.y, r.x, r.z);
}

double CWand::GetRichtungsWinkel()
{
    return GetRichtung().GetWinkelXY();
}

CRefPointer<CObjKante> CWand::GetKante()
{
    CHausGrund* pHausGrund = GetHausGrund();
    if (!pHausGrund)
        return nullptr;
    CRefObjectArray<CObjKante> kanten;
    pHausGrund->GetKanten(kanten);
    const int nIndex = pHausGrund->FindeHausseite(this);
    // House sides count from 1, so an index below 1 or beyond the edges has no edge here; side 1
    // is the element at m_nBase.
    if (nIndex < 1 || nIndex > kanten.GetSize())
        return nullptr;
    return kanten.GetAt(kanten.m_nBase + nIndex - 1);
}

void CWand::GetKanten(CPtrArray& aussen, CPtrArray& innen)
{
    // Both arrays are emptied first, so each ends with exactly one newly created edge, whatever it
    // held before.
    aussen.RemoveAll();
    innen.RemoveAll();
    aussen.Add(new CKante(GetC(), GetD()));
    innen.Add(new CKante(GetA(), GetB()));
}

CRefObjectArray<CWand> CWand::GetAnliegendeWaende()
{
    CRefObjectArray<CWand> anliegend;
    const CBauvorhaben* pProjekt = GetBauvorhaben();
    if (!pProjekt)
        return anliegend;
    CRefObjectArray<CWand> waende;
    pProjekt->GetAlleWaende(waende, FALSE, FALSE);
    // The own outline is built once and compared with each other wall; the wall itself is left
    // out, as it would touch itself.
    const CWandGrundriss eigener(*this);
    for (int i = waende.m_nBase; i <= waende.GetUpperBound(); ++i)
        if (CWand* pWand = waende.GetAt(i); pWand && pWand != this)
            if (GrundrisseUeberlappen(eigener, CWandGrundriss(*pWand), kAnliegend))
                anliegend.Add(pWand);
    return anliegend;
}
