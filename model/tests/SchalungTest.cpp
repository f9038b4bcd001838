// The roof boarding on the 10 x 8 hipped roof: the lath step builds the boarding layer's division,
// whose boards fill the range along their axis with whole boards, the excess shared by both ends;
// the boards' axis and frame follow the record's orientation; kept positions stay.
#include "model/computation/Schalung.h"
#include "model/tests/DachaufbauHausTest.h"
#include "model/tests/DachaufbauTestKatalog.h"

#include "model/computation/TeilungsPosition.h"
#include "model/computation/TeilungsPunkt.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace schalung_test
{
namespace
{
const double kS = std::sqrt(0.5);
constexpr double kBreite = 0.20;
constexpr double kUeberdeckung = 0.02;
constexpr double kStaerke = 0.024;

// The test catalogue with a build-up of boards 0.20 wide overlapping by 0.02 under the covering;
// the orientation is the fixture's.
class SchalungsKatalog : public DachaufbauTestKatalog
{
public:
    int m_nAusrichtung = 0;

    BOOL Lade(const CString& name, CSchichten& ziel) const override
    {
        if (name != "Brettschalung")
            return DachaufbauTestKatalog::Lade(name, ziel);
        auto* pSchalung = new CSchalungsschicht;
        Datensatz_Schalungsschicht& datensatz = *pSchalung->GetSchalungsDatensatz();
        SetzeGesetzt(datensatz.Breite, kBreite);
        SetzeGesetzt(datensatz.Ueberdeckung, kUeberdeckung);
        SetzeGesetzt(datensatz.Ausrichtung, m_nAusrichtung);
        datensatz.LeiteTeilungsabstandAb();
        pSchalung->GetStaerke() = Double(kStaerke);
        ziel.AddSchicht(pSchalung);
        auto* pZiegel = new CEindeckungschicht;
        pZiegel->GetStaerke() = Double(0.05);
        ziel.AddSchicht(pZiegel);
        ziel.m_Name = String(name);
        return TRUE;
    }
};

class Schalung : public DachaufbauHausTest
{
protected:
    // The build-up on every plane, its boarding laid.
    void Bauen(int nAusrichtung)
    {
        m_Katalog.m_nAusrichtung = nAusrichtung;
        SetzeKatalogDachaufbau("Brettschalung");
        m_pBerechnung->BerechneLattenTeilungen();
    }
    CSchalungsTeilung* SuedTeilung() const
    {
        const CSchalungsschicht* pSchicht = SuedSchicht<CSchalungsschicht>();
        return pSchicht && pSchicht->GetTeilung()
                   ? dynamic_cast<CSchalungsTeilung*>(&pSchicht->GetTeilung()->AlsTeilung())
                   : nullptr;
    }
    // The least and greatest axis coordinate of the carrier plane's corners.
    static void Spanne(const CTeilung& teilung, double& dVon, double& dBis)
    {
        dVon = DBL_MAX;
        dBis = -DBL_MAX;
        for (const CTraegerKante* pKante : teilung.GetTraegerFlaeche()->GetTraegerKanten())
        {
            const double v = teilung.GetAchsposition(*pKante->GetAnfangsPunkt());
            dVon = std::min(dVon, v);
            dBis = std::max(dBis, v);
        }
    }

    SchalungsKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstalliert{&m_Katalog};
};
} // namespace

// Whole boards fill the range: the excess of the last board is shared by both ends, a range that
// is a whole number of boards within a millimetre and one shorter than a board stay.
TEST(SchalungsBereich, IsWidenedToWholeBoardsSharingTheExcessAtBothEnds)
{
    struct Fall
    {
        double dVon, dBis, dAbstand, dVonErwartet, dBisErwartet;
    };
    const Fall faelle[] = {
        {0.0, 3.10, 0.25, -0.075, 3.175}, // 12 boards and 0.10: 13 boards of 3.25
        {1.0, 3.50, 0.20, 0.95, 3.55},    // 12 boards and 0.10: 2.60
        {0.0, 3.00, 0.25, 0.0, 3.00},     // a whole number
        {0.0, 1.0009, 0.25, 0.0, 1.0009}, // a rest within the millimetre
        {0.0, 0.20, 0.25, 0.0, 0.20},     // shorter than one board
        {0.0, 3.10, 0.0, 0.0, 3.10},      // no spacing
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.dBis - fall.dVon);
        double dVon = fall.dVon;
        double dBis = fall.dBis;
        CSchalungsTeilung::VerbreitereAufGanzeBretter(dVon, dBis, fall.dAbstand);
        EXPECT_NEAR(dVon, fall.dVonErwartet, 1e-12);
        EXPECT_NEAR(dBis, fall.dBisErwartet, 1e-12);
    }
}

// The layer's division takes the record's spacing (width less overlap) and lays boards along the
// eaves: the pattern has the record's width and the layer's thickness; the two end boards stand
// half a board outside the range widened to whole spacings, the boards between one spacing apart,
// each frame running up the slope across the axis on the plane; every board left on the plane has
// its member.
TEST_F(Schalung, TheBoardsFillThePlaneAlongTheEavesOneSpacingApart)
{
    Bauen(0);
    CSchalungsTeilung* pTeilung = SuedTeilung();
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_EQ(pTeilung->GetSeite(), Sued()->GetDachflaechenDialogTyp());
    EXPECT_EQ(pTeilung->GetTraegerFlaeche()->GetBezugsObjekt(), Sued());
    const double w = kBreite - kUeberdeckung;
    EXPECT_NEAR(pTeilung->GetAbstand(), w, 1e-12);
    EXPECT_EQ(pTeilung->GetArt(), CTeilungsPunkt::kRestBeidseits);
    EXPECT_EQ(pTeilung->GetOptionen().m_Nachbarn.m_Value, 1);
    EXPECT_EQ(pTeilung->GetOptionen().m_UeberKanten.m_Value, 0);
    auto* pMuster = dynamic_cast<CSchalung*>(pTeilung->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), kBreite);
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), kStaerke);
    EXPECT_EQ(pMuster->m_Variante.m_Value, static_cast<int>(IDS_KIND_BOARDING));
    EXPECT_LT(pTeilung->GetRichtung().Abstand(CPunkt(1, 0, 0)), 1e-9) << "along the eaves";

    double dVon = 0.0, dBis = 0.0;
    Spanne(*pTeilung, dVon, dBis);
    double dVonBretter = dVon, dBisBretter = dBis;
    CSchalungsTeilung::VerbreitereAufGanzeBretter(dVonBretter, dBisBretter, w);
    ASSERT_LT(dVonBretter, dVon - 1e-3) << "the 10 m eaves are no whole number of 0.18 boards";
    const std::vector<const CTeilungsPosition*> positionen = Positionen(*pTeilung);
    ASSERT_GT(positionen.size(), 50u);
    EXPECT_NEAR(positionen.front()->GetPosition(), dVonBretter - kBreite / 2, 1e-9);
    EXPECT_NEAR(positionen.back()->GetPosition(), dBisBretter + kBreite / 2, 1e-9);
    const CTraegerFlaeche& traeger = *pTeilung->GetTraegerFlaeche();
    for (std::size_t i = 0; i < positionen.size(); ++i)
    {
        SCOPED_TRACE(i);
        const double v = positionen[i]->GetPosition();
        if (i > 1 && i + 1 < positionen.size())
        {
            EXPECT_NEAR(v - positionen[i - 1]->GetPosition(), w, 1e-9);
        }
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *positionen[i]));
        EXPECT_LT(y.Abstand(CPunkt(-1, 0, 0)), 1e-9) << "against the axis";
        EXPECT_LT(z.Abstand(CPunkt(0, -kS, kS)), 1e-9);
        EXPECT_LT(x.Abstand(y.Kreuzprodukt(z)), 1e-9);
        EXPECT_LT(bezug.Abstand(traeger.GetBezugspunkt() + v * CPunkt(1, 0, 0)), 1e-9);
        if (i > 0 && i + 1 < positionen.size())
        {
            ASSERT_EQ(positionen[i]->GetHolzAnzahl(), 1) << v;
            EXPECT_EQ(positionen[i]->GetHolzNr(1)->GetBezeichnungsId(), IDS_KIND_BOARDING);
        }
    }
}

// Orientation 1 stacks the boards up the slope by their height: the axis is the vertical, each
// board runs level with its frame on the plane at its height, and every board between the two end
// boards has its member; with the positions kept the next distribution answers FALSE and leaves
// them.
TEST_F(Schalung, OrientationOneStacksTheBoardsUpTheSlopeAndKeptPositionsStay)
{
    Bauen(Datensatz_Schalungsschicht::kAusrichtungSenkrecht);
    CSchalungsTeilung* pTeilung = SuedTeilung();
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_EQ(pTeilung->GetRichtung(), CPunkt(0, 0, 1));
    const std::vector<const CTeilungsPosition*> positionen = Positionen(*pTeilung);
    ASSERT_GT(positionen.size(), 20u) << "4 m of height in boards of 0.18";
    const CTraegerFlaeche& traeger = *pTeilung->GetTraegerFlaeche();
    for (std::size_t i = 1; i + 1 < positionen.size(); ++i)
    {
        SCOPED_TRACE(i);
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pTeilung->GetMuster()->Init_Berechnung(x, y, z, bezug, *positionen[i]));
        EXPECT_NEAR(x.z, 0.0, 1e-9) << "the board runs level";
        EXPECT_NEAR(traeger.GetEbene()->Abstand(bezug), 0.0, 1e-9) << "on the plane";
        EXPECT_NEAR(bezug.z - traeger.GetBezugspunkt().z, positionen[i]->GetPosition(), 1e-9);
        EXPECT_EQ(positionen[i]->GetHolzAnzahl(), 1);
    }

    pTeilung->SetModus(1);
    const std::unique_ptr<CGesbeFla> pSet(
        ErzeugeGesbeFla(pTeilung->GetTraegerFlaeche(), CGesbeFla::kStufeBerechnen));
    ASSERT_TRUE(pSet && !pSet->IsLeer());
    EXPECT_FALSE(pTeilung->Verteilen(*pSet));
    EXPECT_EQ(Positionen(*pTeilung).size(), positionen.size());
}
} // namespace schalung_test
