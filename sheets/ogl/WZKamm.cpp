/*
 * Makes comb joints between several soft members and one hard member, using the same tool class
 * for both picks. The tool id tells the steps apart: the first collects the soft members and
 * starts the second with them, and the second offers only members that can cross the first soft
 * one. The geometric test compares the extents of both members along a cross direction they share.
 * At the end one joint is made per soft member.
 */
#include "sheets/ogl/WZKamm.h"

#include "drawings/area/ArbeitsBereich.h"
#include "drawings/drawing/ArbeitsZeichnung.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/machining/Kamm.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/ogl/HolzAuswahl.h"
#include "sheets/ogl/HolzeditBefehle.h"
#include "sheets/ogl/WZBearbeitungsWahl.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <cfloat>

namespace
{
const bool s_bKammAngemeldet =
    (RegistriereHolzeditWerkzeug("CWZKammHolzWahl", &CWZKammHolzWahl::Starte), true);

// The width and the thickness of the member's cross-section; 0 without a position.
double Breite(const CHolz& holz)
{
    return holz.GetPosition() ? holz.GetPosition()->GetBreite() : 0.0;
}
double Staerke(const CHolz& holz)
{
    return holz.GetPosition() ? holz.GetPosition()->GetStaerke() : 0.0;
}
} // namespace

// Finds the outermost position of the body along v, then along u, and combines both into one point
// without a share along the member's axis. This needs u and v to be perpendicular unit vectors.
// With u = (0,1,0), v = (0,0,1) and corners reaching y = 100 and z = 200, vMax is 200, uMax is 100
// and the result is (0,100,200).
CPunkt KammBezugspunkt(const CHolz& holz, const CPunkt& u, const CPunkt& v)
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return CPunkt(0.0, 0.0, 0.0);
    CRefObjectArray<CObjPunkt> ecken(1);
    pKoerper->GetPunkte(ecken);
    // Starting at the lowest double lets bodies with only negative coordinates give a correct
    // maximum.
    double vMax = -DBL_MAX;
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
        vMax = std::max(vMax, ecken.GetAt(i)->Skalarprodukt(v));
    const CPunkt p = vMax * v;
    double uMax = -DBL_MAX;
    for (int i = 1; i <= ecken.GetUpperBound(); ++i)
        uMax = std::max(uMax, (*ecken.GetAt(i) - p).Skalarprodukt(u));
    // Without corners uMax is still -DBL_MAX, so the origin is returned instead.
    return ecken.GetUpperBound() >= 1 ? p + uMax * u : CPunkt(0.0, 0.0, 0.0);
}

bool IstKammPartner(const CHolz& c, const CHolz& r)
{
    CPunkt a1, a2, a3, b1, b2, b3;
    c.GetRichtungen(a1, a2, a3);
    r.GetRichtungen(b1, b2, b3);
    if (a1.IsParallel(b1))
        return false;
    // The cross direction both share: C's thickness (cases 2, 3) or its width (cases 1, 4) lies
    // along it.
    CPunkt n;
    double f = 0.0;
    // The order of the two branches does not matter. If both cross directions of one member were
    // parallel to those of the other, the axes would be parallel too, and that was ruled out
    // above.
    if (a3.IsParallel(b3) || a3.IsParallel(b2))
    {
        n = a3;
        f = Staerke(c);
    }
    else if (a2.IsParallel(b2) || a2.IsParallel(b3))
    {
        n = a2;
        f = Breite(c);
    }
    else
        return false;
    // The plane passes through C's outermost point along n, so C fills the range from -f to 0 on
    // its normal.
    const CEbene e(KammBezugspunkt(c, a2, a3), n);
    const CPunkt pR = KammBezugspunkt(r, b2, b3);
    // The corner of R opposite to pR. Of the two shifts only the one along n changes the distance
    // to the plane.
    const CPunkt qR = pR - Breite(r) * b2 - Staerke(r) * b3;
    // Sorted because R's direction may point against n. With f = 160, pR at 120 and qR at -40, the
    // ranges -160 to 0 and -40 to 120 share 40, so the members are partners.
    const double d1 = std::min(e.Abstand(pR), e.Abstand(qR));
    const double d2 = std::max(e.Abstand(pR), e.Abstand(qR));
    return IntervalleUeberlappenEcht(-f, 0.0, d1, d2) != FALSE;
}

CWZKammHolzWahl::CWZKammHolzWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                 std::vector<CRefPointer<CHolz>> vorige)
    : CWZHolzeditSchritt("Fehler in CWZKammHolzWahl", nToolId, pBlatt, pBereich, this,
                         nToolId == IDS_HE_KAMM_WAHL ? CWZGOAuswahlBase::kMehrfach : 0, 1, nullptr, nullptr,
                         0, BearbeitungsWahlOptionen()),
      m_vorige(std::move(vorige))
{
    // Any number of soft members, each click adding one; the user ends the picking.
    if (nToolId == IDS_HE_KAMM_WAHL)
        SetAnzahl(0);
    BildeKandidaten();
}

CWZBase* CWZKammHolzWahl::Starte(UINT nToolId, CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich,
                                 CRefPointer<CGraphObjArray>&, int)
{
    return StarteBearbeitungsWahl([&] { return new CWZKammHolzWahl(nToolId, pBlatt, pBereich, {}); },
                                  "Fehler in CWZKammHolzWahl::CWZKammHolzWahl ");
}

void CWZKammHolzWahl::BildeKandidaten()
{
    const CArbeitsZeichnung* pZeichnung = GetBereich() ? GetBereich()->GetZeichnung() : nullptr;
    if (!pZeichnung)
        return;
    if (GetToolID() != IDS_HE_KAMM_HART || m_vorige.empty())
    {
        LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe());
        return;
    }
    // The first soft member alone decides which hard members are offered.
    const CHolz& weich = *m_vorige.front();
    LadeHoelzerMitAuswahl(*this, pZeichnung->GetGOListe(),
                          [&weich](const CHolz& holz) { return IstKammPartner(holz, weich); });
}

void CWZKammHolzWahl::BeendeSchritt()
{
    const std::vector<CHolz*> gewaehlt = GetAuswahlObjekte();
    // Holds references because the members must outlive this tool and pass into the next step.
    std::vector<CRefPointer<CHolz>> neue(gewaehlt.begin(), gewaehlt.end());
    CArbeitsBlatt* pBlatt = GetBlatt();
    pBlatt->AddSelektion(GetToolID(), FALSE);
    if (neue.empty())
        return;
    if (GetToolID() == IDS_HE_KAMM_WAHL)
    {
        CArbeitsBereich* pBereich = GetBereich();
        StarteBearbeitungsWahl([&] { return new CWZKammHolzWahl(IDS_HE_KAMM_HART, pBlatt, pBereich, neue); },
                               "Fehler in CWZKammHolzWahl::CWZKammHolzWahl ");
        return;
    }
    CHolz& hart = *neue.back();
    // Runs backwards: soft members picked as A, B, C are joined in the order C, B, A.
    for (auto it = m_vorige.rbegin(); it != m_vorige.rend(); ++it)
    {
        CHolz& weich = **it;
        // A member can be among the soft ones and also be picked as the hard one; it gets no joint
        // with itself. Soft A and B with hard B give just the joint of B and A.
        if (&weich == &hart)
            continue;
        // The project store holds the joint from here on.
        const CRefPointer<CKamm> pKamm(new CKamm(hart, weich, 1));
        AktualisiereMitBearbeitungen(weich);
    }
    // Called once after the loop, when all the joints exist.
    SchliesseBearbeitungAb(pBlatt, {0}, ID_HE_KAMM);
}
