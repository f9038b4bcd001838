// The roof computation of ground plans, end to end: the planes of the house sides fed into the
// single roofs, the error report, and the roof object's body from the roofs.
#include "model/groundplan/Geschoss.h"
#include "model/roof/Dach.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/tests/GrundrissTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

// One side of a ground plan: its length and the kind, pitch, eaves height and link of its plane.
struct Seite
{
    double dLaenge;
    double dNeigung = kPi / 4;
    int nArt = 0;
    double dTraufe = 3.0;
    int nVerbund = 0;
};

// The faces of a roof body that are roof faces, by plan area; and the highest points.
struct DachBild
{
    std::vector<double> grundflaechen;
    std::vector<CPunkt> firstpunkte;
};

class HausGrundDach : public ::testing::Test
{
protected:
    void SetUp() override { SchliesseDach(); }
    void TearDown() override { SchliesseDach(); }

    // A ground plan of the roof-ground storey at the origin, side 1 along +x, its sides turning
    // left by a quarter, every plane changed and the roof asked for.
    CHausGrund* DachHausGrund(const std::vector<Seite>& seiten, double x = 0.0, double y = 0.0)
    {
        CRefPointer<CHausGrund> pHausGrund(new CHausGrund(m_pGeschoss));
        pHausGrund->SetUrsprung(x, y, 0.0);
        for (const Seite& seite : seiten)
        {
            CRefPointer<Ebene> pEbene(new Ebene);
            pEbene->SetLaenge(seite.dLaenge);
            pEbene->SetWinkel(kPi / 2);
            pEbene->m_Art = Int(seite.nArt);
            pEbene->m_Neigung = Winkel(seite.dNeigung);
            pEbene->m_Traufhoehe = Double(seite.dTraufe);
            pEbene->m_Ueberstand = Double(0.0);
            if (seite.nVerbund)
                pEbene->m_Verbund = Int(seite.nVerbund);
            pEbene->SetGeaendert(TRUE);
            pHausGrund->AnhaengenHausseite(pEbene, FALSE);
        }
        m_pGeschoss->AddHausGrund(pHausGrund);
        pHausGrund->m_bDachBerechnen = TRUE;
        return pHausGrund;
    }
    static std::vector<Seite> Rechteck(int nGiebelArt = 0)
    {
        return {{10.0}, {8.0, kPi / 4, nGiebelArt}, {10.0}, {8.0, kPi / 4, nGiebelArt}};
    }
    // The roof object's body brought up to date, read as plan areas and ridge points.
    static DachBild Dachkoerper()
    {
        DachBild bild;
        CDach* pDach = GetDachObjekt();
        if (!pDach)
            return bild;
        pDach->Aktualisieren(FALSE);
        const CDachKoerper* pKoerper = pDach->m_Koerper;
        if (!pKoerper)
            return bild;
        double zMax = -1e9;
        for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        {
            const CDachFlaeche& flaeche = *pKoerper->GetFlaeche(i);
            if (!flaeche.IstDachFlaeche())
                continue;
            bild.grundflaechen.push_back(flaeche.GetInhalt() * std::fabs(flaeche.GetNormale()->z));
            const CKurve& kurve = *flaeche.GetAussenKurve();
            for (int k = 1; k <= kurve.GetAnzahlKanten(); ++k)
            {
                const CPunkt p = *kurve.GetKante(k)->GetAnfangsPunkt();
                if (p.z > zMax + 1e-9)
                    bild.firstpunkte.clear(), zMax = p.z;
                if (std::fabs(p.z - zMax) <= 1e-9 &&
                    std::ranges::none_of(bild.firstpunkte, [&](const CPunkt& q) { return q.Abstand(p) < 1e-6; }))
                    bild.firstpunkte.push_back(p);
            }
        }
        std::ranges::sort(bild.grundflaechen);
        std::ranges::sort(bild.firstpunkte, [](const CPunkt& a, const CPunkt& b) { return a.x < b.x; });
        return bild;
    }

    static CGeschoss* NeuesDachgrundGeschoss() { return new CGeschoss(DachgrundName(), 0.0, 0.2, 2.5, 2.4); }

    ScopedLanguageLibrary m_Library{"SpracheE.DLL"};
    CAufzeichnendeUmgebung m_Umgebung;
    CRefPointer<CGeschoss> m_pGeschoss{NeuesDachgrundGeschoss()};
};

TEST_F(HausGrundDach, ARectangleGivesItsHippedAndItsGableRoof)
{
    struct Fall
    {
        const char* pszName;
        int nGiebelArt;
        std::vector<double> grundflaechen;
        CPunkt firstA;
        CPunkt firstB;
    };
    const Fall faelle[] = {
        {"hipped", 0, {16, 16, 24, 24}, {4, 4, 7}, {6, 4, 7}},
        {"gables on sides 2 and 4", Ebene::kGiebel, {40, 40}, {0, 4, 7}, {10, 4, 7}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        SchliesseDach();
        m_pGeschoss = NeuesDachgrundGeschoss();
        CHausGrund* pHausGrund = DachHausGrund(Rechteck(fall.nGiebelArt));
        ASSERT_TRUE(pHausGrund->BerechneDach());
        EXPECT_TRUE(m_Umgebung.m_Fehler.empty());
        EXPECT_FALSE(pHausGrund->m_bDachBerechnen) << "computed";
        EXPECT_FALSE(pHausGrund->BerechneDach()) << "nothing changed since";
        const DachBild bild = Dachkoerper();
        ASSERT_EQ(bild.grundflaechen.size(), fall.grundflaechen.size());
        for (size_t i = 0; i < fall.grundflaechen.size(); ++i)
            EXPECT_NEAR(bild.grundflaechen[i], fall.grundflaechen[i], 1e-6);
        ASSERT_EQ(bild.firstpunkte.size(), 2u);
        EXPECT_LT(bild.firstpunkte.front().Abstand(fall.firstA), 1e-6);
        EXPECT_LT(bild.firstpunkte.back().Abstand(fall.firstB), 1e-6);
    }
}
} // namespace
