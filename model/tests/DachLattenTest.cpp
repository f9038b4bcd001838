// The battens and counter-battens of a roof build-up on the 10 x 8 hipped roof: the lath step builds
// the layers' divisions, one batten on every tile course half its width below the course line,
// one counter-batten over every active rafter; a later build links the same divisions again.
#include "model/computation/DachLatten.h"
#include "model/tests/DachaufbauHausTest.h"
#include "model/tests/DachaufbauTestKatalog.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/members/Holz.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/PfannenLage.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace dach_latten_test
{
namespace
{
const double kS = std::sqrt(0.5);
// The course gauge that gives the south plane nine courses.
constexpr double kLattenAbstand = 0.75;

class DachLatten : public DachaufbauHausTest
{
protected:
    void SetUp() override
    {
        DachaufbauHausTest::SetUp();
        if (HasFatalFailure())
            return;
        SetzeKatalogDachaufbau("Konterlattung");
        PFDataGlobal global;
        SetzeGesetzt(global.GetLatten().Teilungsabstand, kLattenAbstand);
        SetzeGesetzt(global.GetEindeckung().Breite, 0.3);
        static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr))->SetGlobaleDaten(&global, TRUE);
    }

    DachaufbauTestKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstalliert{&m_Katalog};
};
} // namespace

// The tile layout's courses, with the gauge set so that the south plane has nine, give nine
// battens; each batten's frame runs along the level lines, its origin on the batten layer's face
// half the batten's width below its course line, measured up the slope.
TEST_F(DachLatten, EveryCourseGivesABattenHalfItsWidthBelowTheCourseLine)
{
    m_pBerechnung->BerechneLattenTeilungen();
    auto* pSchicht = SuedSchicht<CTraglattungschicht>();
    ASSERT_TRUE(pSchicht && pSchicht->GetTeilung());
    auto& teilung = dynamic_cast<CDachlatten_Teilung&>(pSchicht->GetTeilung()->AlsTeilung());
    EXPECT_EQ(teilung.GetSeite(), Sued()->GetDachflaechenDialogTyp());
    const CPfannenLage* pLage = GetAktuellePfannenLage(Sued());
    ASSERT_TRUE(pLage && pLage->GetTeilung());
    const int nLagen = pLage->GetTeilung()->GetZeilenAnzahl();
    const std::vector<const CTeilungsPosition*> positionen = Positionen(teilung);
    ASSERT_EQ(static_cast<int>(positionen.size()), nLagen);
    EXPECT_EQ(nLagen, 9);
    auto* pMuster = dynamic_cast<CDachlatten_HolzMuster*>(teilung.GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.05) << "the record's width";
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), 0.03) << "the layer's thickness";
    const CTraegerFlaeche& traeger = *teilung.GetTraegerFlaeche();
    EXPECT_EQ(traeger.GetBezugsObjekt(), Sued());
    const CPunkt steigung(0, kS, kS);
    for (int i = 1; i <= nLagen; ++i)
    {
        SCOPED_TRACE(i);
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *positionen[i - 1]));
        EXPECT_LT(x.Abstand(CPunkt(1, 0, 0)), 1e-9);
        EXPECT_LT(y.Abstand(steigung), 1e-9);
        EXPECT_LT(z.Abstand(CPunkt(0, -kS, kS)), 1e-9);
        EXPECT_NEAR((bezug - pLage->GetZeilenPunkt(i)).Skalarprodukt(steigung), -0.025, 1e-9);
        EXPECT_NEAR(traeger.GetEbene()->Abstand(bezug), 0.0, 1e-9) << "on the batten layer's face";
    }
    // A batten gets its member where its strip lies on the plane: the first course lies on the
    // eaves and the last on the ridge, half their battens off the plane.
    double dUnten = DBL_MAX, dOben = -DBL_MAX;
    for (const CTraegerKante* pKante : traeger.GetTraegerKanten())
    {
        dUnten = std::min(dUnten, teilung.GetAchsposition(*pKante->GetAnfangsPunkt()));
        dOben = std::max(dOben, teilung.GetAchsposition(*pKante->GetAnfangsPunkt()));
    }
    for (const CTeilungsPosition* pPosition : positionen)
    {
        const double v = pPosition->GetPosition();
        const bool bAufDerFlaeche = v - 0.025 > dUnten - 1e-9 && v + 0.025 < dOben + 1e-9;
        ASSERT_EQ(pPosition->GetHolzAnzahl(), bAufDerFlaeche ? 1 : 0) << v;
        if (bAufDerFlaeche)
        {
            EXPECT_EQ(pPosition->GetHolzNr(1)->GetBezeichnungsId(), IDS_KIND_BATTEN);
        }
    }
    EXPECT_NEAR(traeger.GetEbene()->Abstand(*Sued()->GetTraegerKanten().front()->GetAnfangsPunkt()), -0.04,
                1e-9)
        << "the battens' face lies on the counter-battens";
}

// Over a rafter division of eight positions, one of which carries no member, the counter-batten
// layer lays seven counter-battens at the rafters' values, each up the slope from its place along
// the eaves; the next build links the same division again with a new pattern.
TEST_F(DachLatten, EveryActiveRafterGetsACounterBattenAndTheNextBuildKeepsTheDivision)
{
    const CRefPointer<CSparren> pSparren(new CSparren);
    pSparren->SetBreite(0.08);
    auto* pSparrenTeilung = new CTeilung(pSparren, Sued(), 0.0, 0, TRUE);
    std::vector<double> aktiv;
    for (int i = 0; i < 8; ++i)
    {
        const double v = 1.0 + i;
        pSparrenTeilung->FuegeTeilungsPunktEin(v, i != 3);
        if (i != 3)
            aktiv.push_back(v);
    }
    m_pBerechnung->BerechneLattenTeilungen();
    auto* pSchicht = SuedSchicht<CKonterlattungschicht>();
    ASSERT_TRUE(pSchicht && pSchicht->GetTeilung());
    auto* pTeilung = dynamic_cast<CKonterlatten_Teilung*>(&pSchicht->GetTeilung()->AlsTeilung());
    ASSERT_NE(pTeilung, nullptr);
    const std::vector<const CTeilungsPosition*> positionen = Positionen(*pTeilung);
    ASSERT_EQ(positionen.size(), aktiv.size());
    EXPECT_EQ(pTeilung->GetUrsprung(), pSparrenTeilung->GetUrsprung());
    auto* pMuster = dynamic_cast<CKonterlatten_HolzMuster*>(pTeilung->GetMuster());
    ASSERT_NE(pMuster, nullptr);
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.06);
    const CTraegerFlaeche& traeger = *pTeilung->GetTraegerFlaeche();
    CPunkt fuss = traeger.GetBezugspunkt();
    ASSERT_TRUE(traeger.ProjiziereSenkrecht(fuss));
    for (std::size_t i = 0; i < aktiv.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_DOUBLE_EQ(positionen[i]->GetPosition(), aktiv[i]);
        CPunkt x, y, z, bezug;
        ASSERT_TRUE(pMuster->Init_Berechnung(x, y, z, bezug, *positionen[i]));
        EXPECT_LT(y.Abstand(CPunkt(1, 0, 0)), 1e-9) << "along the eaves";
        EXPECT_LT(x.Abstand(CPunkt(0, kS, kS)), 1e-9) << "up the slope";
        EXPECT_LT(bezug.Abstand(fuss + aktiv[i] * y), 1e-9) << "no half-width shift";
    }
    Feld_Ptr<CHolz> hoelzer;
    EXPECT_EQ(pTeilung->GetHoelzer(hoelzer), static_cast<int>(aktiv.size()));

    const CPtr<CHolzMuster> pAlt(pMuster);
    m_pBerechnung->BerechneLattenTeilungen();
    EXPECT_EQ(&pSchicht->GetTeilung()->AlsTeilung(), pTeilung);
    EXPECT_TRUE(!pAlt || (pTeilung->GetMuster() != pAlt && !pAlt->IsInDataBase()))
        << "a new pattern with each build, the old one out of the store";
    EXPECT_EQ(Positionen(*pTeilung).size(), aktiv.size());
}

// Removing the build-up takes the layers' divisions out of the store with their members at the
// next lath step; none stays behind the layers.
TEST_F(DachLatten, ABuildUpRemovedTakesItsLathDivisionsAlong)
{
    m_pBerechnung->BerechneLattenTeilungen();
    const auto zaehle = []
    {
        int n = 0;
        for (CTypIter<CLattenTeilung> iter(FALSE); iter.GetNext();)
            ++n;
        return n;
    };
    EXPECT_EQ(zaehle(), 8) << "two layers on each of the four planes";
    CTraegerArray alle;
    for (int i = 1; i <= m_pTraeger->GetAnzahlFlaechen(); ++i)
        alle.Add(m_pTraeger->GetFlaeche(i));
    SetzeDachaufbau(nullptr, "", &alle, nullptr);
    m_pBerechnung->BerechneLattenTeilungen();
    EXPECT_EQ(zaehle(), 0);
}

// The lath set takes a roof-plane definition's planes and the layer planes over them; the plain
// roof set leaves the layer planes out. An identity of another kind gives an empty set.
TEST_F(DachLatten, TheLathSetTakesTheDefinitionsPlanesWithTheLayerPlanesOverThem)
{
    m_pBerechnung->BerechneLattenTeilungen();
    CTraegerFlaeche* pLatten =
        SuedSchicht<CTraglattungschicht>()->GetTeilung()->AlsTeilung().GetTraegerFlaeche();
    const std::unique_ptr<CGesbeFla> pSet(ErzeugeGesbeFla(pLatten, CGesbeFla::kStufeBerechnen));
    ASSERT_TRUE(dynamic_cast<CGesbeFla_Dach_Lattung*>(pSet.get()));
    EXPECT_EQ(pSet->GetBezugsFlaeche(), Sued());
    EXPECT_TRUE(pSet->IsFlaecheZugehoerig(pLatten));
    CGesbeFla_Dach dach;
    ASSERT_TRUE(dach.Init(Sued(), CGesbeFla::kStufeUebernehmen));
    EXPECT_FALSE(dach.IsFlaecheZugehoerig(pLatten));

    CRefPointer<CKennungsObject> pFremd(new CKennungsObject);
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche);
    pFlaeche->Kopieren(*Sued());
    ASSERT_TRUE(m_pTraeger->ZuordnenFlaeche(pFremd, *pFlaeche, FALSE));
    CGesbeFla_Dach_Lattung fremd;
    const CTraegerPtrArray* pFremdListe = m_pTraeger->FindKennungsListe(pFremd);
    ASSERT_NE(pFremdListe, nullptr);
    EXPECT_EQ(fremd.Init(pFremdListe->GetAt(pFremdListe->m_nBase), CGesbeFla::kStufeBerechnen), 0);
    EXPECT_TRUE(fremd.IsLeer());
}
} // namespace dach_latten_test
