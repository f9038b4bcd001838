// Roof windows in every roof plane of the first house (the 10 m × 8 m hipped rectangle the program
// made), placed as the window's dialog places them: each hole lies on its plane and inside it, and
// both its trimmers stand on members that span the window's width.
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/members/Holz.h"
#include "model/openings/DachFenster.h"
#include "model/openings/Stoerung.h"
#include "model/positions/BasePosition.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesRechteckHaus.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace dachfenster_im_haus_test
{
namespace
{
constexpr double kBreite = 0.94;
constexpr double kLaenge = 1.18;

// The extent of points in a plane's plan frame.
struct SBereich
{
    double xMin = std::numeric_limits<double>::max();
    double xMax = -std::numeric_limits<double>::max();
    double zMax = -std::numeric_limits<double>::max();
    double xMitte = 0.0;

    void Add(CPunkt p, const CTraegerFlaeche& flaeche, int nAnzahl)
    {
        TransformiereZwischenObjektenBezug(p, nullptr, &flaeche);
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        zMax = std::max(zMax, p.z);
        xMitte += p.x / nAnzahl;
    }
};

SBereich EckenBereich(const CTraegerFlaeche& flaeche)
{
    CArray<CPunkt*> ecken;
    flaeche.GetPunkte(ecken);
    SBereich bereich;
    for (int i = 0; i < ecken.GetSize(); ++i)
    {
        bereich.Add(*ecken[i], flaeche, static_cast<int>(ecken.GetSize()));
        delete ecken[i];
    }
    return bereich;
}

SBereich KoerperBereich(const CHolz& holz, const CTraegerFlaeche& flaeche)
{
    SBereich bereich;
    CRefObjectArray<CObjPunkt> punkte;
    if (const CHolzMultiPlane* pKoerper = holz.GetKoerper(); pKoerper && pKoerper->GetPunkte(punkte) > 0)
        for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
            bereich.Add(*punkte.GetAt(i), flaeche, static_cast<int>(punkte.GetSize()));
    return bereich;
}

// The first house as File > Open opens it, with the main program's settings.
class DachFensterImHaus : public GeoeffnetesRechteckHaus
{
protected:
    static std::vector<CTraegerFlaeche*> Dachflaechen()
    {
        std::vector<CTraegerFlaeche*> flaechen;
        const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
        for (int i = 0; pTraeger && i < pTraeger->GetAnzahlFlaechen(); ++i)
            if (CTraegerFlaeche* pFlaeche = pTraeger->GetFlaeche(i);
                pFlaeche && pFlaeche->GetArt() == CTraegerFlaeche::kArtDach)
                flaechen.push_back(pFlaeche);
        return flaechen;
    }
};
} // namespace

// Each plane's window sits in the middle of its plane along the eaves, its upper edge at 0.6 of the
// ridge's height, as the user enters it in the plane's own frame: the eaves plane at the front and
// the back, whose frames run opposite ways, and both hip ends.
TEST_F(DachFensterImHaus, AWindowInEachRoofPlaneIsTrimmedBetweenTwoTrimmersSpanningItsWidth)
{
    const std::vector<CTraegerFlaeche*> flaechen = Dachflaechen();
    ASSERT_EQ(flaechen.size(), 4u) << "two eaves planes and two hip ends";
    for (CTraegerFlaeche* pFlaeche : flaechen)
    {
        SCOPED_TRACE("plane of reference direction " + std::to_string(pFlaeche->GetBezugsRichtung()));
        const SBereich flaeche = EckenBereich(*pFlaeche);
        const double x = flaeche.xMitte - kBreite / 2.0;
        CDachFenster* pFenster = new CDachFenster(pFlaeche);
        pFenster->GetStoerung()->m_X = Double(x);
        pFenster->GetStoerung()->m_Breite = Double(kBreite);
        pFenster->m_Laenge = Double(kLaenge);
        pFenster->m_ObereHoehe = Double(0.6 * flaeche.zMax);
        pFenster->SetzeHolzmasse(0.08, 0.16, 0.08, 0.16, 0.08, 0.16, 0.08, 0.16);
        pFenster->BerechneInsDach(TRUE);

        CEbene ebene;
        pFlaeche->GetEbene(ebene);
        for (const CPunkt& ecke : pFenster->GetStoerung()->GetLochKontur())
        {
            EXPECT_NEAR(ebene.Abstand(ecke), 0.0, 1e-6) << "the hole lies on its plane";
            CPunkt lokal = ecke;
            TransformiereZwischenObjektenBezug(lokal, nullptr, pFlaeche);
            EXPECT_TRUE(lokal.x > flaeche.xMin && lokal.x < flaeche.xMax && lokal.z > 0.0 &&
                        lokal.z < flaeche.zMax)
                << "and inside it: " << lokal.x << ", " << lokal.z;
        }
        for (auto* pPositionen :
             {&pFenster->GetWechselPositionenUnten(), &pFenster->GetWechselPositionenOben()})
        {
            ASSERT_EQ(pPositionen->GetSize(), 1);
            const CFlaechenPosition& wechsel = *pPositionen->GetAt(pPositionen->m_nBase);
            ASSERT_EQ(wechsel.GetHolzAnzahl(), 1) << "the trimmer stands on a member";
            const SBereich holz = KoerperBereich(*wechsel.GetHolzNr(1), *pFlaeche);
            EXPECT_LT(holz.xMin, x + 1e-6) << "from the window's one side ...";
            EXPECT_GT(holz.xMax, x + kBreite - 1e-6) << "... to its other";
        }
    }
}
} // namespace dachfenster_im_haus_test
