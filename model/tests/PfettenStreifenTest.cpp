// A purlin's contour on a plane whose faces are the plane alone skips the second cut of its strip:
// the member it builds must be the one the general cut builds. The general cut is reached by a
// second face in the plane that the strip does not touch, which changes nothing of the result.
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"

#include "geometry/NumberFunctions.h"
#include "geometry/curves/Kurve.h"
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
// named as the roof names them: eaves, hips and ridge.
CRefPointer<CTraegerFlaeche> Walmflaeche(double dLaenge, double d, double dNeigung)
{
    const double h = d * std::tan(dNeigung);
    CRefPointer<CTraegerFlaeche> pTF =
        dLaenge - 2 * d < 1e-6 ? TraegerVieleck({CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0), CPunkt(d, d, h)})
                               : TraegerVieleck({CPunkt(0, 0, 0), CPunkt(dLaenge, 0, 0),
                                                 CPunkt(dLaenge - d, d, h), CPunkt(d, d, h)});
    pTF->SetArt(0, CTraegerFlaeche::kArtDach);
    pTF->SetBezugspunkt(CPunkt(0, 0, 0));
    pTF->OrientiereKanten();
    for (CTraegerKante* pKante : pTF->GetTraegerKanten())
    {
        const double z0 = pKante->GetAnfangsPunkt()->z, z1 = pKante->GetEndPunkt()->z;
        pKante->SetArt(std::fabs(z0 - z1) > 1e-9 ? CTraegerKante::kFirstSteigend
                       : z0 < 1e-9               ? CTraegerKante::kTraufe
                                                 : CTraegerKante::kFirstFallend);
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
            {
                const CKurve& kurve = *flaeche.GetKurve(k);
                for (int j = 1; j <= kurve.GetAnzahlKanten(); ++j)
                {
                    const auto* pKante = dynamic_cast<const CTraegerKante*>(kurve.GetKante(j));
                    const CPunkt& p = *kurve.GetKante(j)->GetAnfangsPunkt(&kurve);
                    text << " (" << std::fixed << p.x << " " << p.y << " " << p.z << " art "
                         << (pKante ? pKante->GetArt() : -1) << " kopf "
                         << (pKante && pKante->GetKopfMuster() ? 1 : 0) << ")";
                }
            }
            text << "\n";
        }
    }
    return text.str();
}

class PfettenStreifen : public ProjektSpeicherTest
{
protected:
    SettingsFixture m_Einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_Installiert{&m_Einstellungen.m_Settings};
};

TEST_F(PfettenStreifen, APlaneAloneGivesTheMemberOfTheGeneralCut)
{
    std::mt19937 zufall(102);
    const auto gleich = [&](double a, double b)
    { return std::uniform_real_distribution<double>(a, b)(zufall); };
    for (int nFall = 0; nFall < 40; ++nFall)
    {
        const double d = gleich(2.0, 6.0);
        // Every fourth plane a hip end.
        const double dLaenge = nFall % 4 == 0 ? 2 * d : 2 * d + gleich(0.5, 10.0);
        const double dNeigung = gleich(20.0, 55.0) * kPi / 180.0;
        const double dHoehe = gleich(0.1, 0.9) * d * std::tan(dNeigung);
        const double dBreite = gleich(0.06, 0.24), dStaerke = gleich(0.1, 0.28);
        CDachEinstellungen& regeln = *GetEinstellungen<CDachEinstellungen>();
        regeln.m_PfettenAnGraten = gleich(-0.3, 0.3);
        regeln.m_PfettenAnGrateVerlaengern = nFall % 3 != 0;
        std::ostringstream fall;
        fall << "case " << nFall << ": length " << dLaenge << ", depth " << d << ", pitch " << dNeigung
             << ", height " << dHoehe;
        SCOPED_TRACE(fall.str());

        const CRefPointer<CTraegerFlaeche> pTF = Walmflaeche(dLaenge, d, dNeigung);
        std::string beschreibungen[2];
        for (const bool bAllgemein : {false, true})
        {
            const CRefPointer<CPfette> pPfette(new CPfette);
            pPfette->SetQuerschnitt(dBreite, dStaerke);
            pPfette->SetzeZObholz(dHoehe, 0.04, pTF);
            const CRefPointer<CFlaechenPosition> pPosition(new CFlaechenPosition(pPfette, pTF, 0));
            CTraegerArray ebene;
            ebene.Add(pTF);
            if (bAllgemein)
                ebene.Add(FerneFlaeche(*pTF, dLaenge));
            ASSERT_TRUE(pPosition->Berechnen(ebene));
            ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
            beschreibungen[bAllgemein] = Beschreibung(*pPosition);
        }
        EXPECT_EQ(beschreibungen[0], beschreibungen[1]);
    }
}
} // namespace
} // namespace pfetten_streifen_test
