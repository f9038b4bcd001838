// A purlin's contour on a plane whose faces are the plane alone skips the second cut of its strip:
// the member it builds must be the one the general cut builds. The general cut is reached by a
// second face in the plane that the strip does not touch, which changes nothing of the result.
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Pfette.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace pfetten_streifen_test
{
namespace
{
// A hipped roof's plane: eaves from the origin along x, rising at the pitch to the ridge at the
// depth d; the hips rise at the same pitch, so a length of 2d makes it a triangle. Its edges are
// named as the roof names them: eaves, hips with head patterns, and ridge. With bTraufeGeteilt the
// eaves has a corner in its middle, which leaves the plane as it is but no longer strictly convex.
CRefPointer<CTraegerFlaeche> Walmflaeche(double dLaenge, double d, double dNeigung,
                                         bool bTraufeGeteilt = false)
{
    const double h = d * std::tan(dNeigung);
    std::vector<CPunkt> ecken = {CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0), CPunkt(dLaenge - d, d, h),
                                 CPunkt(d, d, h)};
    if (dLaenge - 2 * d < 1e-6)
        ecken.pop_back();
    if (bTraufeGeteilt)
        ecken.insert(ecken.begin() + 1, CPunkt(dLaenge / 2, 0, 0));
    CRefPointer<CTraegerFlaeche> pTF = TraegerVieleck(ecken);
    pTF->SetArt(0, CTraegerFlaeche::kArtDach);
    pTF->SetBezugspunkt(CPunkt(0, 0, 0));
    pTF->OrientiereKanten();
    for (CTraegerKante* pKante : pTF->GetTraegerKanten())
    {
        const double z0 = pKante->GetAnfangsPunkt()->z, z1 = pKante->GetEndPunkt()->z;
        const bool bGrat = std::fabs(z0 - z1) > 1e-9;
        pKante->SetArt(bGrat       ? CTraegerKante::kFirstSteigend
                       : z0 < 1e-9 ? CTraegerKante::kTraufe
                                   : CTraegerKante::kFirstFallend);
        if (bGrat)
            pKante->SetKopfMuster(new CKopfMuster(dNeigung, 0.0));
    }
    return pTF;
}

// A small triangle in the plane of the face, far down its fall line beyond its eaves, within its
// extent along the eaves.
CRefPointer<CTraegerFlaeche> FerneFlaeche(const CTraegerFlaeche& tf, double dLaenge)
{
    CPunkt fall =
        CPunkt(0, 1, 0, FALSE, FALSE) - tf.GetNormale()->Skalarprodukt(CPunkt(0, 1, 0)) * *tf.GetNormale();
    fall.Normiere();
    const CPunkt p = CPunkt(dLaenge / 2, 0, 0) - 50.0 * fall;
    return TraegerVieleck({p, p + CPunkt(0.1, 0, 0), p - 0.1 * fall});
}

// The member's faces, corner after corner with each edge's kind and head, as text.
std::string Beschreibung(const CBasePosition& position)
{
    std::ostringstream text;
    text.precision(9);
    text << position.GetHolzAnzahl() << " members\n";
    for (int h = 1; h <= position.GetHolzAnzahl(); ++h)
    {
        const CTraegerMultiPlane* pKontur = position.GetHolzNr(h)->GetTraegerKoerper();
        for (int i = 1; pKontur && i <= pKontur->GetAnzahlFlaechen(); ++i)
        {
            const CTraegerFlaeche& flaeche = *pKontur->GetFlaeche(i);
            text << "face " << i << ":";
            for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
                for (const std::string& ecke : EckenMitKanten(*flaeche.GetKurve(k)))
                    text << " " << ecke;
            text << "\n";
        }
    }
    return text.str();
}

// A purlin on a hipped plane, drawn at random.
struct SFall
{
    double d, dLaenge, dNeigung, dHoehe, dBreite, dStaerke;
};

class PfettenStreifen : public ProjektSpeicherTest
{
protected:
    // The case nFall of the seeded draw, every fourth plane a hip end; it sets the settings' hip rule
    // and names itself in the failures that follow.
    SFall NaechsterFall(std::mt19937& zufall, int nFall)
    {
        const auto gleich = [&](double a, double b)
        { return std::uniform_real_distribution<double>(a, b)(zufall); };
        SFall fall;
        fall.d = gleich(2.0, 6.0);
        fall.dLaenge = nFall % 4 == 0 ? 2 * fall.d : 2 * fall.d + gleich(0.5, 10.0);
        fall.dNeigung = gleich(20.0, 55.0) * kPi / 180.0;
        fall.dHoehe = gleich(0.1, 0.9) * fall.d * std::tan(fall.dNeigung);
        fall.dBreite = gleich(0.06, 0.24);
        fall.dStaerke = gleich(0.1, 0.28);
        CDachEinstellungen& regeln = *GetEinstellungen<CDachEinstellungen>();
        regeln.m_PfettenAnGraten = gleich(-0.3, 0.3);
        regeln.m_PfettenAnGrateVerlaengern = nFall % 3 != 0;
        return fall;
    }

    // The case's purlin on the plane, computed on the faces given; null when it built not one member.
    static CRefPointer<CFlaechenPosition> Pfette(const SFall& fall, CTraegerFlaeche* pTF,
                                                 CTraegerArray& ebene)
    {
        const CRefPointer<CPfette> pPfette(new CPfette);
        pPfette->SetQuerschnitt(fall.dBreite, fall.dStaerke);
        pPfette->SetzeZObholz(fall.dHoehe, 0.04, pTF);
        const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pPfette, pTF, 0));
        const bool bGebaut = pPosition->Berechnen(ebene) && pPosition->GetHolzAnzahl() == 1;
        EXPECT_TRUE(bGebaut);
        return bGebaut ? pPosition : nullptr;
    }

    static std::string Text(const SFall& fall, int nFall)
    {
        std::ostringstream text;
        text << "case " << nFall << ": length " << fall.dLaenge << ", depth " << fall.d << ", pitch "
             << fall.dNeigung << ", height " << fall.dHoehe;
        return text.str();
    }

    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
};

TEST_F(PfettenStreifen, APlaneAloneGivesTheMemberOfTheGeneralCut)
{
    std::mt19937 zufall(102);
    for (int nFall = 0; nFall < 40; ++nFall)
    {
        const SFall fall = NaechsterFall(zufall, nFall);
        SCOPED_TRACE(Text(fall, nFall));
        const CRefPointer<CTraegerFlaeche> pTF = Walmflaeche(fall.dLaenge, fall.d, fall.dNeigung);
        std::string beschreibungen[2];
        for (const bool bAllgemein : {false, true})
        {
            CTraegerArray ebene;
            ebene.Add(pTF);
            if (bAllgemein)
                ebene.Add(FerneFlaeche(*pTF, fall.dLaenge));
            const CRefPointer<CFlaechenPosition> pPosition = Pfette(fall, pTF, ebene);
            ASSERT_TRUE(pPosition);
            beschreibungen[bAllgemein] = Beschreibung(*pPosition);
        }
        EXPECT_EQ(beschreibungen[0], beschreibungen[1]);
    }
}

// The strip of a plane that is one strictly convex outline is cut without the boolean: the strip,
// each edge with its kind and head, and the member it gives are those of the boolean's cut, which a
// corner in the middle of the eaves brings in without changing the plane.
TEST_F(PfettenStreifen, AConvexPlaneGivesTheStripAndMemberOfTheGeneralCut)
{
    std::mt19937 zufall(133);
    for (int nFall = 0; nFall < 40; ++nFall)
    {
        const SFall fall = NaechsterFall(zufall, nFall);
        SCOPED_TRACE(Text(fall, nFall));
        std::vector<std::string> streifen[2];
        std::string hoelzer[2];
        for (const bool bAllgemein : {false, true})
        {
            const CRefPointer<CTraegerFlaeche> pTF =
                Walmflaeche(fall.dLaenge, fall.d, fall.dNeigung, bAllgemein);
            CTraegerArray ebene;
            ebene.Add(pTF);
            const CRefPointer<CFlaechenPosition> pPosition = Pfette(fall, pTF, ebene);
            ASSERT_TRUE(pPosition);
            hoelzer[bAllgemein] = Beschreibung(*pPosition);
            CRefPointer<CTraegerFlaeche> pStreifen;
            pPosition->BerechneMusterFlaeche(pStreifen, ebene);
            ASSERT_TRUE(pStreifen);
            streifen[bAllgemein] = EckenMitKanten(*pStreifen->GetKurve(1));
        }
        EXPECT_EQ(streifen[0], WieBegonnen(streifen[0], streifen[1]));
        EXPECT_EQ(hoelzer[0], hoelzer[1]);
    }
}
} // namespace
} // namespace pfetten_streifen_test
