// The openings that roof windows and chimneys cut into a layered roof body: which sources get one,
// the window's contour at the layer's level, the faces a contour cuts and what the body is told,
// the contours cut out of the faces copied elsewhere, and the stored forms with every damaged read
// refused.
#include "model/rooflayers/FensterLoch.h"
#include "model/rooflayers/KaminLoch.h"
#include "model/rooflayers/LochContainer.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/rooflayers/SchichtEditBase.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/OeffnungTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"

#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/TGeoSet.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/MittlungsEbene.h"
#include "platform/tests/Throws.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

// A roof window or chimney as the layers see it: its carrier plane, its hole outline, its edge and
// edge-cut values; it records the planes it is aligned to.
class CLochQuelleAttrappe : public CAuswechslung
{
    DECLARE_SERIAL(CLochQuelleAttrappe)
public:
    CLochQuelleAttrappe() = default;
    // The hole is the rectangle of the outline's first, second and last corner: along its plane's
    // slope, or in plan without a plane; none for no corners.
    CLochQuelleAttrappe(bool bKamin, CTraegerFlaeche* pTraeger, const std::vector<CPunkt>& umriss)
        : CAuswechslung(pTraeger, FALSE), m_bKamin(bKamin)
    {
        if (umriss.size() == 4)
            SetzeLoch(*this, umriss[0], (umriss[1] - umriss[0]).Betrag(), (umriss[3] - umriss[0]).Betrag(),
                      pTraeger ? 0 : 1);
    }
    BOOL IsKamin() const override { return m_bKamin; }
    BOOL IsDachFenster() const override { return !m_bKamin; }
    double GetRandSchnitt(bool bZweiter) const override { return m_dRandSchnitt[bZweiter]; }
    double GetRandWert(bool bZweiter) const override { return m_dRandWert[bZweiter]; }
    void Ausrichten(const CEbene& ebene, CPfannenLage* pLage) override
    {
        EXPECT_EQ(pLage, nullptr);
        m_Ausgerichtet.push_back(ebene.GetD());
    }
    // Only the kind: enough for an opening's stored reference to come back as a window or chimney.
    void Serialize(CArchive& ar) override
    {
        CAuswechslung::Serialize(ar);
        BYTE byKamin = m_bKamin;
        if (ar.IsStoring())
            ar << byKamin;
        else
        {
            ar >> byKamin;
            m_bKamin = byKamin != 0;
        }
    }

    bool m_bKamin = false;
    double m_dRandSchnitt[2] = {1.0, 1.0};
    double m_dRandWert[2] = {0.0, 0.0};
    std::vector<double> m_Ausgerichtet;
};
DECLARE_RUNTIME_CLASS_OF(CLochQuelleAttrappe)
IMPLEMENT_SERIAL(CLochQuelleAttrappe, CAuswechslung, 1)

namespace schicht_loch_test
{
namespace
{
using namespace archiv_test;
using namespace archiv_fassung;
using namespace golden_satz;

constexpr int kStandard = CLevelMap::kStandardEinstellung;
constexpr double kNeigung = kPi / 6.0;

struct FDachflaeche : CKennungsObject
{
    int GetKennungsTyp() const override { return kKonstruktionsflaeche; }
};

struct FBeobachter : CSchichtEditBase
{
    void SchichtDachGeaendert(CSchichtDach* pDach, CTraegerFlaeche* pFlaeche) override
    {
        (void)pDach;
        if (pFlaeche)
            m_Flaechen.push_back(pFlaeche);
    }
    std::vector<CTraegerFlaeche*> m_Flaechen;
};

std::vector<CPunkt> Verschoben(std::vector<CPunkt> punkte, const CPunkt& v)
{
    for (CPunkt& p : punkte)
        p = p + v;
    return punkte;
}

// The body rebuilt with one face through each point list, as roof planes of the identity object.
std::vector<CTraegerFlaeche*> SetzeFlaechen(CTraegerMultiPlane& koerper,
                                            const std::vector<std::vector<CPunkt>>& flaechen,
                                            CKennungsObject* pKennung)
{
    CRefObjectArray<CKennungsObject> quellen;
    quellen.Add(new CMittlungsEbene(pKennung));
    koerper.BeginneAktualisierung(TRUE);
    for (const std::vector<CPunkt>& ecken : flaechen)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p));
        koerper.AddObjFlaeche(punkte, quellen);
    }
    koerper.AktualisiereKennungen(FALSE, FALSE);
    std::vector<CTraegerFlaeche*> neu;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        neu.push_back(koerper.GetFlaeche(i));
    return neu;
}

// A 6 x 4 roof plane of the building at 30 degrees, eaves along x at z 3, and the layer over it at
// 0.1; a chimney and a roof window on it.
class SchichtLochTest : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pGebaeude->AddToDataBase(FALSE);
        const double dFirst = 3.0 + 4.0 * std::tan(kNeigung);
        m_Ecken = {{0, 0, 3}, {6, 0, 3}, {6, 4, dFirst}, {0, 4, dFirst}};
        m_pTraeger = SetzeFlaechen(*m_pGebaeude, {m_Ecken}, m_pEbene).front();
        m_n = *m_pTraeger->GetNormale();
        m_pDach = new CSchichtDach(FALSE, nullptr, nullptr);
        const CLevelData level(0.1);
        m_pDach->SetStandardEbene(&level);
        m_pSchicht = SetzeFlaechen(*m_pDach, {Schichtflaeche()}, m_pEbene).front();
    }
    void TearDown() override
    {
        m_pDach = nullptr;
        EntferneSchichtDaecher();
        ProjektSpeicherTest::TearDown();
    }
    std::vector<CPunkt> Schichtflaeche() const { return Verschoben(m_Ecken, 0.1 * m_n); }
    // A window's hole outline in the building's plane: a 1 x 1 square, its lower edge first.
    std::vector<CPunkt> FensterUmriss() const
    {
        const CPunkt e(1, 0, 0);
        const CPunkt d = 0.25 * (m_Ecken[3] - m_Ecken[0]);
        const CPunkt o = m_Ecken[0] + 2.0 * e + d;
        return {o, o + e, o + e + d, o + d};
    }
    CLochContainer& Oeffnungen() const { return *m_pDach->GetOeffnungen(); }
    std::vector<CSchichtLoch*> Liste() const
    {
        std::vector<CSchichtLoch*> liste;
        for (CSchichtLoch* pLoch = Oeffnungen().GetKopf(); pLoch; pLoch = pLoch->GetNaechstes())
            liste.push_back(pLoch);
        return liste;
    }

    const CRefPointer<CTraegerMultiPlane> m_pGebaeude{new CTraegerMultiPlane};
    const CRefPointer<CKennungsObject> m_pEbene{new FDachflaeche};
    std::vector<CPunkt> m_Ecken;
    CTraegerFlaeche* m_pTraeger = nullptr;
    CPunkt m_n;
    CRefPointer<CSchichtDach> m_pDach;
    CTraegerFlaeche* m_pSchicht = nullptr;
};

TEST_F(SchichtLochTest, AWindowNeedsAnIdentityOnItsPlaneAndAChimneyAlwaysGetsOne)
{
    const CRefPointer<CTraegerFlaeche> pOhneKennung(new CTraegerFlaeche);
    CLochQuelleAttrappe fremd(false, pOhneKennung, FensterUmriss());
    EXPECT_FALSE(Oeffnungen().AktualisiereOeffnung(&fremd, CLochContainer::kAendern));
    CLochQuelleAttrappe ohneEbene(false, nullptr, FensterUmriss());
    EXPECT_FALSE(Oeffnungen().AktualisiereOeffnung(&ohneEbene, CLochContainer::kAendern));
    EXPECT_TRUE(Liste().empty());

    CLochQuelleAttrappe fenster(false, m_pTraeger, FensterUmriss());
    CLochQuelleAttrappe kamin(true, nullptr, {});
    EXPECT_TRUE(Oeffnungen().AktualisiereOeffnung(&fenster, CLochContainer::kErzeugen));
    EXPECT_TRUE(Oeffnungen().AktualisiereOeffnung(&kamin, CLochContainer::kAendern));
    ASSERT_EQ(Liste().size(), 2u);
    EXPECT_EQ(Liste()[0]->GetArt(), 3) << "the newest at the head";
    EXPECT_EQ(Liste()[1]->GetArt(), 2);
    EXPECT_EQ(Liste()[0]->GetKontur(nullptr), nullptr) << "a chimney without outline cuts nothing";
    EXPECT_TRUE(Oeffnungen().AktualisiereOeffnung(&fenster, CLochContainer::kAendern)) << "refreshed";
    EXPECT_EQ(Liste().size(), 2u);

    CRefObjectArray<CSchichtLoch> fensterLoecher;
    EXPECT_TRUE(Oeffnungen().SammleFensterLoecher(fensterLoecher));
    ASSERT_EQ(fensterLoecher.GetSize(), 1);
    EXPECT_EQ(fensterLoecher.GetAt(1)->GetQuelle(), &fenster);

    EXPECT_TRUE(Oeffnungen().AktualisiereOeffnung(&kamin, CLochContainer::kLoeschen));
    EXPECT_FALSE(Oeffnungen().AktualisiereOeffnung(&kamin, CLochContainer::kLoeschen));
    EXPECT_EQ(Oeffnungen().EntferneOeffnungen(CLochContainer::Alle), 1);
    EXPECT_TRUE(Liste().empty());
}

// The window's outline raised by the layer's 0.1 along the normal; the lower edge (points 0 and 1)
// moved by a along the fall line, the upper by b.
TEST_F(SchichtLochTest, TheWindowContourRisesToTheLayerAndWidensWherePlumbCut)
{
    const double t = std::tan(kNeigung);
    const double h = 0.1;
    const struct
    {
        const char* pszWas;
        double dSchnitt1, dSchnitt2;
        double a, b;
    } faelle[] = {
        {"both edges cut square", 1.0, 1.0, 0.05, -0.08},
        {"the first edge cut plumb", 0.0, 1.0, 0.05, -0.08 - h / t},
        {"the second edge cut plumb", 1.0, 0.0, 0.05 + t * h, -0.08},
        {"both cut plumb", 0.0, 0.0, 0.05 + t * h, -0.08 - h / t},
    };
    const double dAzimut = m_pTraeger->GetRichtung() + kPi / 2.0;
    const CPunkt d(std::cos(dAzimut) * std::cos(kNeigung), std::sin(dAzimut) * std::cos(kNeigung),
                   std::sin(kNeigung));
    ASSERT_NEAR(std::fabs(d.Skalarprodukt(m_n)), 0.0, 1e-12) << "the fall line lies in the plane";
    for (const auto& fall : faelle)
    {
        CLochQuelleAttrappe fenster(false, m_pTraeger, FensterUmriss());
        fenster.m_dRandSchnitt[0] = fall.dSchnitt1;
        fenster.m_dRandSchnitt[1] = fall.dSchnitt2;
        fenster.m_dRandWert[0] = 0.05;
        fenster.m_dRandWert[1] = 0.08;
        ASSERT_TRUE(Oeffnungen().AktualisiereOeffnung(&fenster, CLochContainer::kAendern)) << fall.pszWas;
        const CRefPointer<CFlaeche> pKontur = Liste().front()->GetKontur(nullptr);
        ASSERT_NE(pKontur, nullptr) << fall.pszWas;
        CRefObjectArray<CObjPunkt> punkte;
        pKontur->GetKurve(1)->GetPunkte(punkte, nullptr);
        const std::vector<CPunkt> umriss = FensterUmriss();
        ASSERT_EQ(punkte.GetSize(), 4) << fall.pszWas;
        for (std::size_t i = 0; i < umriss.size(); ++i)
        {
            const CPunkt soll = umriss[i] + (i < 2 ? fall.a : fall.b) * d + h * m_n;
            bool bGefunden = false;
            for (int k = punkte.m_nBase; k <= punkte.GetUpperBound(); ++k)
                bGefunden |= (*punkte.GetAt(k) - soll).Betrag() < 1e-9;
            EXPECT_TRUE(bGefunden) << fall.pszWas << ", point " << i;
        }
        EXPECT_TRUE(Liste().front()->PasstZu(*m_pSchicht)) << "in the layer's plane";
        EXPECT_FALSE(Liste().front()->PasstZu(*m_pTraeger)) << fall.pszWas;
        Oeffnungen().EntferneOeffnungen(CLochContainer::Alle);
    }
}

TEST_F(SchichtLochTest, OpeningsCutTheFacesTheyOverlapAndTellTheLayer)
{
    // A chimney over the plane, a vertical face beside it and a face that is never cut.
    const std::vector<CPunkt> grundriss = {{4, 1, 0}, {5, 1, 0}, {5, 2, 0}, {4, 2, 0}};
    CLochQuelleAttrappe kamin(true, nullptr, Verschoben(grundriss, CPunkt(0, 0, 9)));
    const std::vector<CTraegerFlaeche*> flaechen =
        SetzeFlaechen(*m_pDach,
                      {Schichtflaeche(),
                       {{4, 1, 3}, {5, 1, 3}, {5, 1, 5}, {4, 1, 5}},
                       Verschoben(m_Ecken, CPunkt(0, 0, 0.2))},
                      m_pEbene);
    ASSERT_EQ(flaechen.size(), 3u);
    CTraegerFlaeche* pSenkrecht = nullptr;
    CTraegerFlaeche* pGesperrt = nullptr;
    for (CTraegerFlaeche* pFlaeche : flaechen)
        if (std::fabs(pFlaeche->GetNormale()->z) < 1e-9)
            pSenkrecht = pFlaeche;
        else if (std::fabs(pFlaeche->GetEbene()->Abstand(m_Ecken[0])) > 0.15)
            pGesperrt = pFlaeche;
        else
            m_pSchicht = pFlaeche;
    ASSERT_NE(pSenkrecht, nullptr);
    ASSERT_NE(pGesperrt, nullptr);
    pGesperrt->SetZustand(2);
    ASSERT_TRUE(m_pSchicht->IsDachflaeche());
    ASSERT_TRUE(Oeffnungen().AktualisiereOeffnung(&kamin, CLochContainer::kAendern));
    CSchichtLoch& loch = *Liste().front();
    const CRefPointer<CFlaeche> pWaagerecht = loch.GetKontur(nullptr);
    ASSERT_NE(pWaagerecht, nullptr);
    EXPECT_GT(pWaagerecht->GetNormale()->z, 0.0) << "made horizontal, facing up";
    EXPECT_EQ(loch.GetKontur(pSenkrecht), nullptr);
    CLochQuelleAttrappe fern(true, nullptr, Verschoben(grundriss, CPunkt(0, 6, 0)));
    ASSERT_TRUE(Oeffnungen().AktualisiereOeffnung(&fern, CLochContainer::kAendern));
    EXPECT_FALSE(Liste().front()->Schneidet(*m_pSchicht)) << "beside the face in plan";
    Oeffnungen().AktualisiereOeffnung(&fern, CLochContainer::kLoeschen);

    FBeobachter beobachter;
    beobachter.Beobachte(m_pDach);
    beobachter.m_Flaechen.clear();
    EXPECT_TRUE(loch.Aktualisieren(nullptr));
    ASSERT_EQ(loch.GetFlaechen().GetSize(), 1);
    EXPECT_EQ(loch.GetFlaechen().GetAt(1), m_pSchicht);
    EXPECT_EQ(beobachter.m_Flaechen, std::vector<CTraegerFlaeche*>{m_pSchicht})
        << "the layer heard of the face";
    // On the face, the outline lies plumb over the ground plan in the face's plane.
    const CRefPointer<CFlaeche> pAufFlaeche = loch.GetKonturFuer(m_pSchicht);
    ASSERT_NE(pAufFlaeche, nullptr);
    CRefObjectArray<CObjPunkt> punkte;
    pAufFlaeche->GetKurve(1)->GetPunkte(punkte, nullptr);
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        EXPECT_NEAR(m_pSchicht->GetEbene()->Abstand(*punkte.GetAt(i)), 0.0, 1e-9) << i;
    EXPECT_GT(pAufFlaeche->GetNormale()->Skalarprodukt(m_n), 0.0);
    EXPECT_EQ(loch.GetKonturFuer(pGesperrt), nullptr);

    // A face of state 2 met in the list is dropped without being cut or told.
    pGesperrt->SetZustand(0);
    EXPECT_TRUE(loch.Aktualisieren(pGesperrt));
    EXPECT_EQ(loch.GetFlaechen().GetSize(), 2);
    pGesperrt->SetZustand(2);
    beobachter.m_Flaechen.clear();
    EXPECT_TRUE(loch.Aktualisieren(m_pSchicht));
    EXPECT_EQ(loch.GetFlaechen().GetSize(), 1);
    EXPECT_TRUE(beobachter.m_Flaechen.empty());
    EXPECT_FALSE(loch.Aktualisieren(m_pSchicht)) << "nothing left to change";

    // Cut out of the faces copied elsewhere: the hole's area goes.
    CRefObjectArray<CFlaeche> konturen;
    EXPECT_EQ(Oeffnungen().GetLochKonturen(3, m_pSchicht, konturen), 1);
    EXPECT_EQ(Oeffnungen().GetLochKonturen(1, m_pSchicht, konturen), 1)
        << "a chimney lies on no window's plane";
    EXPECT_EQ(konturen.GetSize(), 2) << "each call makes the face's contour anew";
    const CRefPointer<CDachKoerper> pZiel(new CDachKoerper(new CTGeoSet<CObjKante>(17, 10)));
    EXPECT_TRUE(m_pDach->UebertrageFlaechen(pZiel));
    double dInhalt = 0.0;
    for (int i = 1; i <= pZiel->GetAnzahlFlaechen(); ++i)
        if (std::fabs(pZiel->GetFlaeche(i)->GetNormale()->z) > 0.5 && pZiel->GetFlaeche(i)->GetKurve(1))
            dInhalt += pZiel->GetFlaeche(i)->BerechneInhalt();
    const double dFlaeche = 6.0 * 4.0 / std::cos(kNeigung);
    const double dLoch = 1.0 / std::cos(kNeigung);
    EXPECT_NEAR(dInhalt, 2.0 * dFlaeche - dLoch, 1e-6) << "the layer's face holed, the face of state 2 whole";

    // A hole that cannot be cut out fails the copy rather than leaving the face whole.
    SetFlaechenVersuchsHaken([](int) { throw std::runtime_error("planted"); });
    const CRefPointer<CDachKoerper> pFehlschlag(new CDachKoerper(new CTGeoSet<CObjKante>(17, 10)));
    EXPECT_TRUE(Throws<CConstructionException>([&] { m_pDach->UebertrageFlaechen(pFehlschlag); }));
    SetFlaechenVersuchsHaken({});
}

TEST_F(SchichtLochTest, EachDormerFaceBecomesAnOpeningOfTheRoofPlanesItComesFrom)
{
    // The face that cuts a dormer out of the roof plane at the layer's level, and one left empty.
    CRefObjectArray<CDachFlaeche> flaechen;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : Verschoben(FensterUmriss(), 0.1 * m_n))
        punkte.Add(new CObjPunkt(p));
    CDachFlaeche* pGaupe = new CDachFlaeche(new CTGeoSet<CObjKante>(17, 10));
    ASSERT_TRUE(pGaupe->SetPunkte(punkte));
    pGaupe->GetKennung().Insert(new CMittlungsEbene(m_pEbene), TRUE);
    flaechen.Add(pGaupe);
    flaechen.Add(new CDachFlaeche(new CTGeoSet<CObjKante>(17, 10)));

    Oeffnungen().SetGaupenLoecher(flaechen);
    EXPECT_EQ(flaechen.GetSize(), 0) << "each face taken once used";
    ASSERT_EQ(Liste().size(), 2u);
    CSchichtLoch& loch = *Liste().front();
    EXPECT_EQ(loch.GetArt(), 1);
    EXPECT_EQ(loch.GetKontur(nullptr), pGaupe) << "made last, from the first face";
    EXPECT_EQ(Liste().back()->GetKontur(nullptr), nullptr) << "an empty face is not bound";
    EXPECT_TRUE(loch.PasstZu(*m_pSchicht));
    EXPECT_TRUE(loch.Schneidet(*m_pSchicht));
    const CRefPointer<CTraegerFlaeche> pOhneKennung(new CTraegerFlaeche);
    EXPECT_FALSE(loch.PasstZu(*pOhneKennung));
    EXPECT_FALSE(loch.LiegtAuf(nullptr)) << "no roof window";

    // Dormer openings are replaced as a whole; the others stay.
    CLochQuelleAttrappe kamin(true, nullptr, {});
    Oeffnungen().AktualisiereOeffnung(&kamin, CLochContainer::kAendern);
    CRefObjectArray<CDachFlaeche> keine;
    Oeffnungen().SetGaupenLoecher(keine);
    ASSERT_EQ(Liste().size(), 1u);
    EXPECT_EQ(Liste().front()->GetArt(), 3);
}

TEST_F(SchichtLochTest, AWindowContourSharedByTwoOpeningsIsCutOutOnce)
{
    CLochQuelleAttrappe fenster(false, m_pTraeger, FensterUmriss());
    ASSERT_TRUE(Oeffnungen().AktualisiereOeffnung(&fenster, CLochContainer::kAendern));
    CRefObjectArray<CFlaeche> konturen;
    EXPECT_EQ(Oeffnungen().GetLochKonturen(3, m_pSchicht, konturen), -1) << "a window lies on the face";
    EXPECT_EQ(Oeffnungen().GetLochKonturen(3, m_pSchicht, konturen), 0) << "its contour is there already";
    EXPECT_EQ(Oeffnungen().GetLochKonturen(1, m_pSchicht, konturen), 0) << "kind 1 leaves the windows out";
    EXPECT_EQ(konturen.GetSize(), 1);

    // Without a tile layer the window is aligned to its carrier plane; through the container only
    // a tile course would align it, and none is attached.
    CFensterLoch& loch = static_cast<CFensterLoch&>(*Liste().front());
    EXPECT_TRUE(loch.PasseFensterAn(nullptr));
    ASSERT_EQ(fenster.m_Ausgerichtet.size(), 1u);
    EXPECT_DOUBLE_EQ(fenster.m_Ausgerichtet.front(), m_pTraeger->GetEbene()->GetD());
    EXPECT_EQ(Oeffnungen().PasseFensterAn(m_pSchicht->GetKennung()), 0);
    EXPECT_EQ(Oeffnungen().PasseFensterAn(nullptr), 0);
}

// The start-up after a load computes every window's contour again: one that comes out as it was
// keeps the faces it cut, so the project opened is the one saved; a moved window's are cut anew.
TEST_F(SchichtLochTest, AWindowContourComputedAgainAsItWasKeepsTheFacesItCut)
{
    CLochQuelleAttrappe fenster(false, m_pTraeger, FensterUmriss());
    ASSERT_TRUE(Oeffnungen().AktualisiereOeffnung(&fenster, CLochContainer::kAendern));
    CSchichtLoch& loch = *Liste().front();
    CRefObjectMemberArray<CTraegerFlaeche> geschnitten;
    geschnitten.Add(m_pSchicht);
    loch.SetFlaechen(&geschnitten);
    ASSERT_TRUE(loch.IsBerechnet());

    loch.BerechneKontur(FALSE);
    EXPECT_TRUE(loch.IsBerechnet()) << "the same contour";
    EXPECT_EQ(loch.GetFlaechen().GetSize(), 1);

    std::vector<CPunkt> verschoben = FensterUmriss();
    for (CPunkt& p : verschoben)
        p = p + 0.1 * (verschoben[1] - verschoben[0]);
    SetzeLoch(fenster, verschoben[0], (verschoben[1] - verschoben[0]).Betrag(),
              (verschoben[3] - verschoben[0]).Betrag(), 0);
    loch.BerechneKontur(FALSE);
    EXPECT_FALSE(loch.IsBerechnet()) << "a moved window";
    EXPECT_EQ(loch.GetFlaechen().GetSize(), 1) << "its faces kept until they are cut anew";
}

// The source, then a container with two openings of it, as an older program could leave them.
Bytes ZweiFuerEineQuelle(CAuswechslung* pQuelle)
{
    return StoreWith(
        [&](CArchive& ar)
        {
            ar << CRefPointer<CAuswechslung>(pQuelle);
            const CRefPointer<CLochContainer> pBehaelter(new CLochContainer);
            ar.WriteClass(CRuntimeClassOf<CLochContainer>::Get());
            ar.MapObject(pBehaelter);
            ar << WORD{1} << CRefPointer<CSchichtDach>();
            CRefPointer<CSchichtLoch> kopf;
            new CKaminLoch(pBehaelter, kopf, pQuelle);
            new CKaminLoch(pBehaelter, kopf, pQuelle);
            ar << kopf;
        });
}

TEST_F(SchichtLochTest, OfTwoOpeningsWithOneSourceTheLaterGoes)
{
    const CRefPointer<CLochQuelleAttrappe> pKamin(
        new CLochQuelleAttrappe(true, nullptr, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}));
    // The source is read first and held, as the project's store holds it.
    CRefPointer<CAuswechslung> pQuelle;
    CRefPointer<CLochContainer> pGelesen;
    ASSERT_EQ(LoadWith(ZweiFuerEineQuelle(pKamin), [&](CArchive& ar) { ar >> pQuelle >> pGelesen; }),
              CArchiveException::none);
    ASSERT_NE(pGelesen, nullptr);
    CSchichtLoch* pErstes = pGelesen->GetKopf();
    ASSERT_NE(pErstes, nullptr);
    ASSERT_NE(pErstes->GetNaechstes(), nullptr);
    EXPECT_EQ(pErstes->GetNaechstes()->GetVorheriges(), pErstes);
    EXPECT_EQ(pErstes->GetQuelle(), pQuelle);
    EXPECT_EQ(pErstes->GetNaechstes()->GetQuelle(), pQuelle);
    EXPECT_TRUE(pGelesen->AktualisiereOeffnung(pQuelle, CLochContainer::kAendern));
    EXPECT_EQ(pGelesen->GetKopf(), pErstes);
    EXPECT_EQ(pErstes->GetNaechstes(), nullptr);
}

// Roof windows switched off go at once and are not made again; switched on, the next update
// makes them.
TEST_F(SchichtLochTest, SwitchedOffWindowsGoAtOnceAndComeBackWithTheNextUpdate)
{
    const CRefPointer<CLochQuelleAttrappe> pFenster(
        new CLochQuelleAttrappe(false, m_pTraeger, FensterUmriss()));
    pFenster->AddToDataBase(FALSE);
    CSchichtDach* pDach = new CSchichtDach(TRUE, nullptr, nullptr);
    const auto fenster = [&] { return pDach->GetOeffnungen()->GetKopf(); };
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, kStandard));
    ASSERT_NE(fenster(), nullptr);
    EXPECT_EQ(fenster()->GetQuelle(), pFenster);

    EXPECT_TRUE(pDach->SetEinstellung(kStandard & ~0x80));
    EXPECT_EQ(fenster(), nullptr);
    EXPECT_NE(pDach->GetFlags() & CSchichtDach::FensterErzeugt, 0u);
    pDach->Aktualisieren(nullptr, -1);
    EXPECT_EQ(fenster(), nullptr);
    // A changed window reaches no body that has windows off.
    MeldeOeffnungGeaendert(pFenster, CLochContainer::kAendern);
    EXPECT_EQ(fenster(), nullptr);

    EXPECT_TRUE(pDach->SetEinstellung(kStandard));
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::FensterErzeugt, 0u);
    EXPECT_TRUE(pDach->Aktualisieren(nullptr, -1));
    ASSERT_NE(fenster(), nullptr);
    MeldeOeffnungGeaendert(pFenster, CLochContainer::kLoeschen);
    EXPECT_EQ(fenster(), nullptr);
    EXPECT_EQ(pDach->GetFlags() & CSchichtDach::Abgeglichen, 0u);
    pFenster->RemoveFromDataBase();
}

// The golden window opening: no window, no contour, no face, at the head of a container of no
// body. Only a load puts an opening without a window into a container's list.
CRefPointer<CLochContainer> GoldenBehaelter()
{
    const Bytes bytes = StoreWith(
        [](CArchive& ar)
        {
            const CRefPointer<CLochContainer> pBehaelter(new CLochContainer);
            ar.WriteClass(CRuntimeClassOf<CLochContainer>::Get());
            ar.MapObject(pBehaelter);
            ar << WORD{1} << CRefPointer<CSchichtDach>();
            CRefPointer<CSchichtLoch> kopf;
            new CFensterLoch(pBehaelter, kopf, nullptr);
            ar << kopf;
        });
    return Load<CLochContainer>(bytes);
}

TEST_F(SchichtLochTest, TheWindowOpeningAsItsGoldenRecord)
{
    const CRefPointer<CLochContainer> pBehaelter = GoldenBehaelter();
    ASSERT_NE(pBehaelter, nullptr);
    const auto* pLoch = dynamic_cast<const CFensterLoch*>(pBehaelter->GetKopf());
    ASSERT_NE(pLoch, nullptr);
    EXPECT_EQ(pLoch->GetContainer(), pBehaelter);
    // Read alone, the container has nobody to hold it (its body does in a project) and goes: the
    // record is written again without it.
    const CRefPointer<CFensterLoch> pGelesen = WieGolden<CFensterLoch>(*pLoch, "FensterLoch-v2.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetQuelle(), nullptr);
    EXPECT_FALSE(pGelesen->IsBerechnet());
    EXPECT_EQ(pGelesen->GetContainer(), nullptr);

    // Through its container the list comes back linked.
    const CRefPointer<CLochContainer> pWieder = Load<CLochContainer>(Store(pBehaelter));
    ASSERT_NE(pWieder, nullptr);
    ASSERT_NE(pWieder->GetKopf(), nullptr);
    EXPECT_EQ(pWieder->GetKopf()->GetArt(), 2);
    EXPECT_EQ(pWieder->GetKopf()->GetContainer(), pWieder);
}

// An opening as it was written, behind its source when one is given: the opening's part (what the
// caller writes of the faces, the computed flag and the container, then no links), then its own
// version and what the caller writes of it.
template <class T>
Bytes LochFassung(WORD wVersion, const std::function<void(CArchive&)>& teil,
                  const std::function<void(CArchive&)>& eigenes, CAuswechslung* pVorab = nullptr)
{
    return StoreWith(
        [&](CArchive& ar)
        {
            if (pVorab)
                ar << CRefPointer<CAuswechslung>(pVorab);
            const CRefPointer<T> pLoch(new T);
            ar.WriteClass(CRuntimeClassOf<T>::Get());
            ar.MapObject(pLoch);
            ar << WORD{1};
            teil(ar);
            ar << CRefPointer<CSchichtLoch>() << CRefPointer<CSchichtLoch>();
            ar << wVersion;
            eigenes(ar);
        });
}

// The window opening read behind its source, which it holds as the project's store would.
CRefPointer<CFensterLoch> LiesHinterQuelle(const Bytes& bytes, CRefPointer<CAuswechslung>& pQuelle)
{
    CRefPointer<CFensterLoch> pLoch;
    EXPECT_EQ(LoadWith(bytes, [&](CArchive& ar) { ar >> pQuelle >> pLoch; }), CArchiveException::none);
    return pLoch;
}

// No face, not computed, no container.
void KeinBehaelter(CArchive& ar)
{
    CRefObjectMemberArray<CTraegerFlaeche>().Serialize(ar);
    ar << LONG{0} << CRefPointer<CLochContainer>();
}

TEST_F(SchichtLochTest, DamagedOpeningsAreRefusedWithTheArchivesErrorAndAnOldWindowIsDropped)
{
    const CRefPointer<CLochQuelleAttrappe> pKamin(new CLochQuelleAttrappe(true, nullptr, {}));
    const CRefPointer<CLochQuelleAttrappe> pFenster(new CLochQuelleAttrappe(false, nullptr, {}));
    const auto mitQuelle = [](CAuswechslung* pQuelle) {
        return [pQuelle](CArchive& ar)
        { ar << CRefPointer<CFlaeche>() << CRefPointer<CAuswechslung>(pQuelle); };
    };

    // Version 1 named a window of another kind: read, and not kept.
    {
        CRefPointer<CAuswechslung> pQuelle;
        const CRefPointer<CFensterLoch> pAlt =
            LiesHinterQuelle(LochFassung<CFensterLoch>(1, KeinBehaelter, mitQuelle(pKamin), pKamin), pQuelle);
        ASSERT_NE(pAlt, nullptr);
        ASSERT_NE(pQuelle, nullptr);
        EXPECT_EQ(pAlt->GetQuelle(), nullptr);
        const CRefPointer<CFensterLoch> pNeu = LiesHinterQuelle(
            LochFassung<CFensterLoch>(2, KeinBehaelter, mitQuelle(pFenster), pFenster), pQuelle);
        ASSERT_NE(pNeu, nullptr);
        EXPECT_EQ(pNeu->GetQuelle(), pQuelle);
    }
    // The sources read join the store; the refused reads must leave it as they find it.
    GetDataBase()->Clear();

    const CRefPointer<CObjPunkt> pPunkt(new CObjPunkt(CPunkt(1.0, 2.0, 3.0)));
    const struct
    {
        const char* pszWas;
        Bytes bytes;
        int nUrsache;
    } faelle[] = {
        {"a window of version 3", LochFassung<CFensterLoch>(3, KeinBehaelter, mitQuelle(pFenster)),
         CArchiveException::badSchema},
        {"a chimney of version 2", LochFassung<CKaminLoch>(2, KeinBehaelter, mitQuelle(pKamin)),
         CArchiveException::badSchema},
        {"a window slot holding a chimney", LochFassung<CFensterLoch>(2, KeinBehaelter, mitQuelle(pKamin)),
         CArchiveException::badClass},
        {"a chimney slot holding a window", LochFassung<CKaminLoch>(1, KeinBehaelter, mitQuelle(pFenster)),
         CArchiveException::badClass},
        {"a container slot holding a point",
         LochFassung<CKaminLoch>(
             1,
             [&](CArchive& ar)
             {
                 CRefObjectMemberArray<CTraegerFlaeche>().Serialize(ar);
                 ar << LONG{0} << pPunkt;
             },
             mitQuelle(pKamin)),
         CArchiveException::badClass},
        {"a face slot holding a point",
         LochFassung<CKaminLoch>(
             1,
             [&](CArchive& ar)
             {
                 CRefObjectMemberArray<CObjPunkt> punkte;
                 punkte.Add(pPunkt);
                 punkte.Serialize(ar);
                 ar << LONG{1} << CRefPointer<CLochContainer>();
             },
             mitQuelle(pKamin)),
         CArchiveException::badClass},
    };
    for (const auto& fall : faelle)
    {
        EXPECT_EQ(Ursache<CSchichtLoch>(fall.bytes), fall.nUrsache) << fall.pszWas;
        EXPECT_TRUE(GetDataBase()->IsEmpty()) << fall.pszWas;
    }
}
} // namespace
} // namespace schicht_loch_test
