// A house side's overhang in its solved roof, against plain geometry: a single roof of one pitch
// and eaves height over a rectangle is the hipped or gabled roof over the rectangle grown by the
// overhangs, its surface rising from the nearest eaves.
#include "model/roof/Dach.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/tests/RechteckhausTest.h"

#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace dach_ueberstand_test
{
constexpr double kToleranz = 1e-6;
constexpr double kTraufhoehe = 3.0;
const double kNeigung = 40.0 * kPi / 180.0;

// One house side as the user enters it.
struct SSeite
{
    double dLaenge;
    double dUeberstand;
    bool bGiebel = false;
    int nVerbund = 0;
};

// The roof the solver should give: at one pitch over the rectangle [x0, x1] x [y0, y1] at the
// eaves height, longer in x; each short side hipped or cut by its wall as a gable.
struct SDach
{
    double x0, x1, y0, y1;
    bool bWalmLinks, bWalmRechts;

    // Where the roof surface stands over a point of the rectangle: it rises from the nearest eaves.
    double Hoehe(double x, double y) const
    {
        double d = std::min(y - y0, y1 - y);
        if (bWalmLinks)
            d = std::min(d, x - x0);
        if (bWalmRechts)
            d = std::min(d, x1 - x);
        return kTraufhoehe + d * std::tan(kNeigung);
    }
    // The eaves corners and the ends of the ridge, half the width in from the eaves.
    std::vector<CPunkt> Ecken() const
    {
        const double h = (y1 - y0) / 2.0;
        const double xa = bWalmLinks ? x0 + h : x0, xb = bWalmRechts ? x1 - h : x1;
        std::vector<CPunkt> ecken;
        for (const CPunkt& p : {CPunkt(x0, y0, 0), CPunkt(x1, y0, 0), CPunkt(x1, y1, 0), CPunkt(x0, y1, 0),
                                CPunkt(xa, y0 + h, 0), CPunkt(xb, y0 + h, 0)})
            ecken.emplace_back(p.x, p.y, Hoehe(p.x, p.y));
        return ecken;
    }
};

std::string Text(const CPunkt& p)
{
    std::ostringstream s;
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

// Every corner of the body's sloped faces lies on the roof's surface, every corner of the roof is
// met, and the faces cover the roof's plan area.
::testing::AssertionResult WieGeometrie(const CDachKoerper& koerper, const SDach& soll)
{
    const std::vector<CPunkt> ecken = soll.Ecken();
    std::vector<bool> getroffen(ecken.size(), false);
    double dGrundflaeche = 0.0;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
    {
        const CDachFlaeche& flaeche = *koerper.GetFlaeche(i);
        if (!flaeche.IstDachFlaeche())
            continue;
        const CKurve& kurve = *flaeche.GetAussenKurve();
        double dDoppelt = 0.0;
        for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
        {
            const CPunkt& p = *kurve.GetKante(k)->GetAnfangsPunkt();
            const CPunkt& q = *kurve.GetKante(k)->GetEndPunkt();
            dDoppelt += p.x * q.y - q.x * p.y;
            const bool bInnen = p.x > soll.x0 - kToleranz && p.x < soll.x1 + kToleranz &&
                                p.y > soll.y0 - kToleranz && p.y < soll.y1 + kToleranz;
            if (!bInnen || std::fabs(p.z - soll.Hoehe(p.x, p.y)) > kToleranz)
                return ::testing::AssertionFailure()
                       << "face " << i << " has the corner " << Text(p) << " off the roof";
            for (size_t e = 0; e < ecken.size(); ++e)
                getroffen[e] = getroffen[e] || ecken[e].Abstand(p) < kToleranz;
        }
        dGrundflaeche += std::fabs(dDoppelt) / 2.0;
    }
    for (size_t e = 0; e < ecken.size(); ++e)
        if (!getroffen[e])
            return ::testing::AssertionFailure() << "no face reaches " << Text(ecken[e]);
    const double dSoll = (soll.x1 - soll.x0) * (soll.y1 - soll.y0);
    if (std::fabs(dGrundflaeche - dSoll) > kToleranz)
        return ::testing::AssertionFailure() << "plan area " << dGrundflaeche << ", not " << dSoll;
    return ::testing::AssertionSuccess();
}

class DachUeberstand : public RechteckhausTest
{
protected:
    // The house's sides counter-clockwise from the origin along x, each turning left by a quarter,
    // at one pitch; its roof computed. Fails with the solver's code when the roof did not solve.
    ::testing::AssertionResult Haus(const std::vector<SSeite>& seiten, double dNeigung)
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        for (size_t i = 0; i < seiten.size(); ++i)
        {
            const SSeite& seite = seiten[i];
            CRefPointer<CKonstruktionsDachflaechenDialogTyp> pEbene(new CKonstruktionsDachflaechenDialogTyp);
            pEbene->SetLaenge(seite.dLaenge);
            pEbene->SetWinkel(kPi / 2);
            if (seite.bGiebel)
                pEbene->m_Dachart = Int(CKonstruktionsDachflaechenDialogTyp::kGiebel);
            pEbene->m_Neigung = Winkel(dNeigung);
            pEbene->m_Traufhoehe = Double(kTraufhoehe);
            pEbene->m_Ueberstand = Double(seite.dUeberstand);
            if (seite.nVerbund != 0)
                pEbene->m_VMT = Int(seite.nVerbund);
            pEbene->SetDachflaechenGeaendert(TRUE);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        pHausGrund->m_bDachBerechnen = TRUE;
        if (!pHausGrund->BerechneDach())
            return ::testing::AssertionFailure() << "the sides were refused";
        GetDachObjekt()->Aktualisieren(FALSE);
        if (GetDachObjekt()->m_Koerper == nullptr)
            return ::testing::AssertionFailure()
                   << "stopped with " << GetEinzelDach(pHausGrund)->GetFehlerCode();
        return ::testing::AssertionSuccess();
    }
    static const CDachKoerper& Dach() { return *GetDachObjekt()->m_Koerper; }
};

struct SFall
{
    const char* pszName;
    std::vector<SSeite> seiten;
    SDach soll;
};

void PrintTo(const SFall& fall, std::ostream* pAus)
{
    *pAus << fall.pszName;
}

class DachUeberstandFall : public DachUeberstand, public ::testing::WithParamInterface<SFall>
{
};

TEST_P(DachUeberstandFall, TheEavesStandTheOverhangOutsideTheirWallsAtTheEavesHeight)
{
    ASSERT_TRUE(Haus(GetParam().seiten, kNeigung));
    EXPECT_TRUE(WieGeometrie(Dach(), GetParam().soll));
}

INSTANTIATE_TEST_SUITE_P(Faelle, DachUeberstandFall,
                         ::testing::Values(SFall{"Hipped",
                                                 {{10, 0.25}, {8, 0.25}, {10, 0.25}, {8, 0.25}},
                                                 SDach{-0.25, 10.25, -0.25, 8.25, true, true}},
                                           SFall{"HippedWithoutOverhang",
                                                 {{10, 0.0}, {8, 0.0}, {10, 0.0}, {8, 0.0}},
                                                 SDach{0.0, 10.0, 0.0, 8.0, true, true}},
                                           SFall{"GablesWithTheirOwnOverhang",
                                                 {{10, 0.25}, {8, 0.5, true}, {10, 0.25}, {8, 0.5, true}},
                                                 SDach{-0.5, 10.5, -0.25, 8.25, false, false}},
                                           // Side 1's plane runs on over side 2 to its wall, which stands its
                                           // own overhang out.
                                           SFall{"ASideUnderItsNeighboursPlane",
                                                 {{10, 0.25}, {8, 0.5, false, 1}, {10, 0.25}, {8, 0.25}},
                                                 SDach{-0.25, 10.5, -0.25, 8.25, true, false}}),
                         [](const ::testing::TestParamInfo<SFall>& info)
                         { return std::string(info.param.pszName); });
} // namespace dach_ueberstand_test
