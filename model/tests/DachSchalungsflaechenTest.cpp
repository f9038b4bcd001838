// The roof boarding areas of a carrier plane: the lists built from the layer evaluation, the bodies
// under the boarding faces (when the rafter division has an eaves boarding above a millimetre),
// their faces at the eaves and at a hip, the three drops, and the stored form.
#include "model/carriers/DachSchalungsflaechen.h"

#include "model/tests/GoldenSaetze.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/RechteckhausTest.h"
#include "model/tests/TraegerDach.h"
#include "model/tests/TraegerTestHilfen.h"

#include "core/GraphObjDaten.h"
#include "core/ScopedInstall.h"
#include "geometry/Ebene.h"
#include "model/carriers/TraegerKennung.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/WandFlaeche.h"
#include "model/groundplan/WandKante.h"
#include "model/positions/HolzMuster.h"
#include "model/positions/KantenPosition.h"
#include "model/positions/Pfette.h"
#include "model/rooflayers/SchalungsFlaeche.h"
#include "model/roofmembers/GratSparren.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <limits>

namespace dach_schalungsflaechen_test
{
namespace
{
using namespace archiv_test;
using archiv_fassung::AlteFassung;
using archiv_fassung::Ursache;

// The lowest and highest corner of the body's faces.
void Ausdehnung(const CMultiPlane& koerper, CPunkt& minimum, CPunkt& maximum)
{
    const double d = std::numeric_limits<double>::max();
    minimum = CPunkt(d, d, d);
    maximum = CPunkt(-d, -d, -d);
    for (int f = 1; f <= koerper.GetAnzahlFlaechen(); ++f)
        for (int k = 1; k <= koerper.GetFlaeche(f)->GetAnzahlKurven(); ++k)
            for (int e = 1; e <= koerper.GetFlaeche(f)->GetKurve(k)->GetAnzahlKanten(); ++e)
            {
                const CPunkt& p = *koerper.GetFlaeche(f)->GetKurve(k)->GetKante(e)->GetAnfangsPunkt();
                minimum =
                    CPunkt(std::min(minimum.x, p.x), std::min(minimum.y, p.y), std::min(minimum.z, p.z));
                maximum =
                    CPunkt(std::max(maximum.x, p.x), std::max(maximum.y, p.y), std::max(maximum.z, p.z));
            }
}

// The edge of the boarding face's outer curve whose boarding kind is nArt; null when none is.
CSchalungskante* KanteDerArt(const CFlaeche& flaeche, int nArt)
{
    const CKurve* pKurve = flaeche.GetKurve(1);
    for (int e = 1; pKurve && e <= pKurve->GetAnzahlKanten(); ++e)
        if (auto* pKante = KindCast<CSchalungskante>(pKurve->GetKante(e));
            pKante && pKante->GetKantenArt() == nArt)
            return pKante;
    return nullptr;
}

// A level roof plane of 5 x 4 facing up, of its own identity, its eaves along y = 0, a free edge
// at x = 0, a verge at x = 5 and a ridge at y = 4; with the division of the pattern when given.
class DachSchalungsflaechen : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pFlaeche = TraegerRechteck(0.0, 5.0, 0.0, 4.0);
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        m_pFlaeche->SetKennung(new CTraegerKennung(nullptr, m_pKennung));
        const std::pair<CPunkt, CPunkt> ecken[] = {
            {{0, 0, 0}, {5, 0, 0}}, {{0, 0, 0}, {0, 4, 0}}, {{5, 0, 0}, {5, 4, 0}}, {{0, 4, 0}, {5, 4, 0}}};
        const int arten[] = {CTraegerKante::kTraufe, CTraegerKante::kFrei, CTraegerKante::kOrtgang,
                             CTraegerKante::kNachbar};
        for (int i = 0; i < 4; ++i)
        {
            CTraegerKante* pKante = FDach::Kante(*m_pFlaeche, ecken[i].first, ecken[i].second);
            ASSERT_NE(pKante, nullptr) << i;
            pKante->SetArt(arten[i]);
        }
    }
    void TearDown() override
    {
        if (m_pTeilung)
            m_pTeilung->RemoveFromDataBase();
        m_pTeilung = nullptr;
        ProjektSpeicherTest::TearDown();
    }
    void Teilung(CHolzMuster* pMuster)
    {
        m_pTeilung = new CTeilung(TRUE);
        m_pTeilung->SetMuster(pMuster);
        m_pTeilung->SetTraegerFlaeche(m_pFlaeche);
        ASSERT_EQ(CTeilung::FindeTeilung(m_pFlaeche), m_pTeilung.operator CTeilung*());
    }
    // A rafter division whose eaves boarding is that thick.
    void Sparren(double dStaerke)
    {
        CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetQuerschnitt(0.08, 0.2);
        pSparren->m_Traufschalung.m_Laenge = Double(dStaerke);
        Teilung(pSparren);
    }
    CDachSchalungsflaechen& Schalung()
    {
        CDachSchalungsflaechen* pSchalung = m_pFlaeche->GetDachSchalungsflaechen();
        EXPECT_NE(pSchalung, nullptr);
        return *pSchalung;
    }

    CRefPointer<CKennungsObject> m_pKennung{new CKennungsObject};
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CTeilung> m_pTeilung;
};
} // namespace

TEST_F(DachSchalungsflaechen, BodiesNeedARafterDivisionWithAnEavesBoardingAboveAMillimetre)
{
    const struct
    {
        const char* pszFall;
        int nTeilung; // 0 none, 1 a purlin division, 2 rafters
        double dStaerke;
        bool bKoerper;
    } faelle[] = {
        {"no division", 0, 0.0, false},
        {"a division without rafters", 1, 0.0, false},
        {"a boarding of one millimetre", 2, 0.001, false},
        {"a boarding just above", 2, 0.0011, true},
    };
    for (const auto& fall : faelle)
    {
        if (m_pTeilung)
            m_pTeilung->RemoveFromDataBase();
        m_pTeilung = nullptr;
        if (fall.nTeilung == 1)
            Teilung(new CPfette);
        else if (fall.nTeilung == 2)
            Sparren(fall.dStaerke);
        CDachSchalungsflaechen& schalung = Schalung();
        schalung.AllesVerwerfen();
        const CRefObjectArray<CMultiPlane>* pKoerper = schalung.GetSchalungsKoerper();
        EXPECT_EQ(pKoerper != nullptr && pKoerper->GetSize() == 1, fall.bKoerper) << fall.pszFall;
        // The areas are there all the same: the plane's own area, the boarding face's edges made from
        // the plane's edges.
        const CRefObjectArray<CFlaeche>* pBretter = schalung.GetSchalungsFlaechen();
        ASSERT_TRUE(pBretter && pBretter->GetSize() == 1) << fall.pszFall;
        const auto* pBrett = KindCast<CSchalungs_Flaeche>(pBretter->GetAt(1));
        ASSERT_NE(pBrett, nullptr) << fall.pszFall;
        EXPECT_NEAR(const_cast<CSchalungs_Flaeche*>(pBrett)->BerechneInhalt(), 20.0, 1e-9) << fall.pszFall;
        EXPECT_NE(KanteDerArt(*pBrett, CTraegerKante::kTraufe), nullptr) << fall.pszFall;
        const CRefObjectArray<CFlaeche>* pSchichten = schalung.GetSchichtFlaechen();
        EXPECT_TRUE(pSchichten && pSchichten->GetSize() == 1) << fall.pszFall;
    }
}

// The body reaches a metre past the eaves and the free edge, not past the verge or the ridge, and
// lies one thickness under the plane; it is drawn with the boarding's pen.
TEST_F(DachSchalungsflaechen, ABodyReachesAMetrePastTheEavesAndFreeEdgesAndLiesOneThicknessUnder)
{
    Sparren(0.024);
    const CRefObjectArray<CMultiPlane>* pKoerper = Schalung().GetSchalungsKoerper();
    ASSERT_TRUE(pKoerper && pKoerper->GetSize() == 1);
    const CMultiPlane& koerper = *pKoerper->GetAt(1);
    EXPECT_TRUE(const_cast<CMultiPlane&>(koerper).IsGeschlossen());
    EXPECT_EQ(koerper.GetAnzahlFlaechen(), 6);
    CPunkt minimum, maximum;
    Ausdehnung(koerper, minimum, maximum);
    EXPECT_TRUE(minimum.AbstandQuadrat(CPunkt(-1.0, -1.0, -0.024)) < 1e-18)
        << minimum.x << " " << minimum.y << " " << minimum.z;
    EXPECT_TRUE(maximum.AbstandQuadrat(CPunkt(5.0, 4.0, 0.0)) < 1e-18)
        << maximum.x << " " << maximum.y << " " << maximum.z;
    EXPECT_EQ(koerper.GetStift(), CDachSchalungsflaechen::kKoerperStift);
    EXPECT_EQ(koerper.GetGraphObjDaten()->m_Extra, CDachSchalungsflaechen::kKoerperDarstellung);
    // Asked again, the same bodies; dropped, new ones.
    EXPECT_EQ(Schalung().GetSchalungsKoerper(), pKoerper);
    const CRefPointer<CRefObjectArray<CMultiPlane>> pVorher = Schalung().GetSchalungsKoerper();
    Schalung().Invalidieren();
    EXPECT_NE(Schalung().GetSchalungsKoerper(), pVorher.operator CRefObjectArray<CMultiPlane>*());
}

// Dropping all but the boarding keeps the boarding faces themselves and builds the rest anew;
// dropping all builds the boarding faces anew too.
TEST_F(DachSchalungsflaechen, TheDropsKeepOrRebuildTheListsTheySay)
{
    Sparren(0.024);
    CDachSchalungsflaechen& schalung = Schalung();
    const CRefPointer<CRefObjectArray<CFlaeche>> pBretter = schalung.GetSchalungsFlaechen();
    const CRefPointer<CFlaeche> pBrett = pBretter->GetAt(1);
    const CRefPointer<CRefObjectArray<CFlaeche>> pSchichten = schalung.GetSchichtFlaechen();
    const CRefPointer<CRefObjectArray<CFlaeche>> pUmriss = schalung.GetUmrissFlaechen(FALSE);
    const CRefPointer<CRefObjectArray<CMultiPlane>> pKoerper = schalung.GetSchalungsKoerper();
    ASSERT_TRUE(pBretter && pSchichten && pUmriss && pKoerper);

    schalung.VerwerfenAusserSchalung();
    EXPECT_EQ(schalung.GetSchalungsFlaechen(), pBretter.operator CRefObjectArray<CFlaeche>*());
    EXPECT_EQ(schalung.GetSchalungsFlaechen()->GetAt(1), pBrett.operator CFlaeche*());
    EXPECT_NE(schalung.GetSchichtFlaechen(), pSchichten.operator CRefObjectArray<CFlaeche>*());
    EXPECT_NE(schalung.GetUmrissFlaechen(FALSE), pUmriss.operator CRefObjectArray<CFlaeche>*());
    EXPECT_NE(schalung.GetSchalungsKoerper(), pKoerper.operator CRefObjectArray<CMultiPlane>*());

    schalung.AllesVerwerfen();
    EXPECT_NE(schalung.GetSchalungsFlaechen(), pBretter.operator CRefObjectArray<CFlaeche>*());
    EXPECT_NE(schalung.GetSchalungsFlaechen()->GetAt(1), pBrett.operator CFlaeche*());
}

// Dropping the bodies marks the plane's division for recomputation and the hip and valley rafters
// on the plane as changed, which cut themselves by the bodies; other members along its edges stay.
TEST_F(DachSchalungsflaechen, DroppingTheBodiesMarksTheDivisionAndTheHipRaftersOnThePlane)
{
    Sparren(0.024);
    CTraegerKante* pKante = FDach::Kante(*m_pFlaeche, CPunkt(5, 0, 0), CPunkt(5, 4, 0));
    ASSERT_NE(pKante, nullptr);
    const CRefPointer<CKantenPosition> pGrat(
        new CKantenPosition(new CGratSparren(*pKante, FALSE), pKante, TRUE, m_pFlaeche));
    const CRefPointer<CKantenPosition> pPfette(new CKantenPosition(new CPfette, pKante, TRUE, m_pFlaeche));
    for (CDialogTarget* pObjekt : {static_cast<CDialogTarget*>(m_pTeilung.operator CTeilung*()),
                                   static_cast<CDialogTarget*>(pGrat.operator CKantenPosition*()),
                                   static_cast<CDialogTarget*>(pPfette.operator CKantenPosition*())})
        pObjekt->m_byModus = 9;
    Schalung().Invalidieren();
    EXPECT_EQ(m_pTeilung->m_byModus, 1);
    EXPECT_EQ(pGrat->m_byModus, 0);
    EXPECT_EQ(pPfette->m_byModus, 9);
    pGrat->RemoveFromDataBase();
    pPfette->RemoveFromDataBase();
}

// At a hip the upper face's edge is moved until it lies in the plane across the hip (no boarding
// on it), so that the body meets that plane's body without overlap; the lower face keeps the hip.
TEST(DachSchalungsflaechenGrat, TheUpperFaceAtAHipReachesThePlaneAcrossIt)
{
    // A hip along x between Q, falling to +y (z = −y), and R, falling to −y (z = y).
    FDach dach;
    CTraegerFlaeche* pQ = dach.Flaeche(1, {{0, 0, 0}, {4, 0, 0}, {4, 2, -2}, {0, 2, -2}});
    CTraegerFlaeche* pR = dach.Flaeche(1, {{4, 0, 0}, {0, 0, 0}, {0, -2, -2}, {4, -2, -2}});
    CTraegerKante* pGrat = FDach::Kante(*pQ, CPunkt(0, 0, 0), CPunkt(4, 0, 0));
    ASSERT_NE(pGrat, nullptr);
    pGrat->SetArt(CTraegerKante::kFirstSteigend);
    CDachSchalungsflaechen schalung(pQ);
    const CRefObjectArray<CFlaeche>* pBretter = schalung.GetSchalungsFlaechen();
    ASSERT_TRUE(pBretter && pBretter->GetSize() == 1);
    CRefPointer<CFlaeche> pUnten, pOben;
    ASSERT_TRUE(
        CDachSchalungsflaechen::BildeSchalungsKoerperFlaechen(pUnten, pOben, *pBretter->GetAt(1), 0.1));
    const CSchalungskante* pUntenGrat = KanteDerArt(*pUnten, CTraegerKante::kFirstSteigend);
    const CSchalungskante* pObenGrat = KanteDerArt(*pOben, CTraegerKante::kFirstSteigend);
    ASSERT_TRUE(pUntenGrat && pObenGrat);
    const CEbene* pEbeneR = pR->GetEbene();
    for (const CPunkt* p : {pUntenGrat->GetAnfangsPunkt(), pUntenGrat->GetEndPunkt()})
        EXPECT_NEAR(std::fabs(p->y) + std::fabs(p->z), 0.0, 1e-9) << "the lower face keeps the hip";
    for (const CPunkt* p : {pObenGrat->GetAnfangsPunkt(), pObenGrat->GetEndPunkt()})
    {
        EXPECT_NEAR(pEbeneR->Abstand(*p), 0.0, 1e-9);
        EXPECT_NEAR(pQ->GetEbene()->Abstand(*p), -0.1, 1e-9) << "one thickness under Q";
    }
    // An area that is no boarding face gives no faces.
    EXPECT_FALSE(CDachSchalungsflaechen::BildeSchalungsKoerperFlaechen(pUnten, pOben, *pQ, 0.1));
}

namespace
{
struct FAktuellesGeschoss : CBerechnungsPhasen
{
    CGeschoss* GetAktuellesGeschoss() override { return m_pGeschoss; }
    CGeschoss* m_pGeschoss = nullptr;
};

class DachSchalungsflaechenZangen : public RechteckhausImProjektTest
{
};
} // namespace

// A tie-beam plane gets its roof boarding areas only through the outline request, and its outline
// is the plane within the inner lines of the 10 x 8 house's walls; it carries no boarding.
TEST_F(DachSchalungsflaechenZangen, ATieBeamPlaneHasOnlyItsOutlineInsideTheWalls)
{
    for (int n = 1; n <= 4; ++n)
        m_pHaus->GetHausseite(n)->SetWandstaerke(0.3);
    FAktuellesGeschoss phasen;
    phasen.m_pGeschoss = m_pGeschoss;
    const CScopedInstall<CBerechnungsPhasen> installiert(&phasen);
    const CRefPointer<CTraegerFlaeche> pZange = TraegerRechteck(-1.0, 11.0, -1.0, 9.0, CPunkt(0, 0, 5));
    pZange->SetArt(0, CTraegerFlaeche::kArtZangen);
    EXPECT_EQ(pZange->GetDachSchalungsflaechen(), nullptr);
    EXPECT_EQ(pZange->GetSchalungsFlaechen(), nullptr);
    EXPECT_EQ(pZange->GetSchalungsKoerper(), nullptr);

    CRefObjectArray<CFlaeche>* pUmriss = pZange->GetUmrissFlaechen();
    ASSERT_TRUE(pUmriss && pUmriss->GetSize() == 1);
    CFlaeche& umriss = *pUmriss->GetAt(1);
    EXPECT_NEAR(umriss.BerechneInhalt(), 9.4 * 7.4, 1e-6);
    const CKurve* pKurve = umriss.GetKurve(1);
    ASSERT_NE(pKurve, nullptr);
    for (int e = 1; e <= pKurve->GetAnzahlKanten(); ++e)
    {
        const CPunkt& p = *pKurve->GetKante(e)->GetAnfangsPunkt();
        EXPECT_NEAR(p.z, 5.0, 1e-9) << "on the plane";
        EXPECT_TRUE(p.x > 0.3 - 1e-9 && p.x < 9.7 + 1e-9 && p.y > 0.3 - 1e-9 && p.y < 7.7 + 1e-9)
            << p.x << " " << p.y;
    }
    EXPECT_EQ(pZange->GetSchalungsFlaechen(), nullptr) << "still no boarding";
    EXPECT_EQ(pZange->GetUmrissFlaechen(), pUmriss) << "kept";
}

// On the hipped 10 x 8 roof with 0.3 walls each plane's boarding face is the plane; its eaves edge is
// made from the carrier edge and then the edge of the plane's wall under it (the wall face's, 0.3 in),
// its hips and the ridge, which runs along the wall too, from the carrier edges alone; the carrier
// edge's kind is the boarding edge's.
TEST_F(DachSchalungsflaechenZangen, ABoardingEdgeOverAWallIsMadeFromTheCarrierEdgeAndTheWallEdge)
{
    for (int n = 1; n <= 4; ++n)
        m_pHaus->GetHausseite(n)->SetWandstaerke(0.3);
    const CTraegerMultiPlane& traeger = Traeger();
    ASSERT_EQ(traeger.GetAnzahlFlaechen(), 4);
    for (int i = 1; i <= traeger.GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pFlaeche = traeger.GetFlaeche(i);
        const CRefObjectArray<CFlaeche>* pBretter = pFlaeche->GetSchalungsFlaechen();
        ASSERT_TRUE(pBretter && pBretter->GetSize() == 1) << i;
        const CFlaeche& brett = *pBretter->GetAt(1);
        EXPECT_NEAR(const_cast<CFlaeche&>(brett).BerechneInhalt(), pFlaeche->BerechneInhalt(), 1e-9) << i;
        int nTraufen = 0;
        for (int e = 1; e <= brett.GetKurve(1)->GetAnzahlKanten(); ++e)
        {
            const auto* pKante = KindCast<CSchalungskante>(brett.GetKurve(1)->GetKante(e));
            ASSERT_NE(pKante, nullptr) << i;
            const CList_Ptr<CObjKante>& quellen = pKante->GetQuellen();
            ASSERT_FALSE(quellen.IsEmpty()) << i;
            const auto* pTraeger = KindCast<CTraegerKante>(static_cast<CObjKante*>(*quellen.GetHead()));
            ASSERT_NE(pTraeger, nullptr) << i;
            EXPECT_EQ(pKante->GetKantenArt(), pTraeger->GetArt()) << i;
            // The eaves lie at the eaves height 3, over the side's wall; the hips rise from it.
            const bool bTraufe = std::fabs(pKante->GetAnfangsPunkt()->z - 3.0) < 1e-9 &&
                                 std::fabs(pKante->GetEndPunkt()->z - 3.0) < 1e-9;
            nTraufen += bTraufe;
            EXPECT_EQ(quellen.GetCount(), bTraufe ? 2 : 1) << i << " edge " << e;
            const auto* pWand = KindCast<CWandKante>(static_cast<CObjKante*>(*quellen.GetTail()));
            if (bTraufe)
            {
                ASSERT_NE(pWand, nullptr) << i;
                EXPECT_EQ(pWand->GetErsteWand(), pFlaeche->GetWand()) << i;
            }
        }
        EXPECT_EQ(nTraufen, 1) << i;
    }
}

namespace
{
// The triangle (0, 0, 0), (1, 0, 0), (0, 1, 0) on a face of the kind.
template <class T> CRefPointer<CFlaeche> Dreieck()
{
    CRefPointer<CFlaeche> pFlaeche(new T);
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p : {CPunkt(0, 0, 0), CPunkt(1, 0, 0), CPunkt(0, 1, 0)})
        punkte.Add(new CObjPunkt(p));
    EXPECT_EQ(pFlaeche->SetPunkte(punkte), 1);
    return pFlaeche;
}

// Areas laid in by a read: a plain triangle as the layer area, a boarding triangle as the boarding
// area, pen 21 and display value 1, no plane.
CRefPointer<CDachSchalungsflaechen> GoldenSchalung()
{
    const Bytes bytes = StoreWith(
        [](CArchive& ar)
        {
            CRefPointer<CRefObjectArray<CFlaeche>> pSchichten(new CRefObjectArray<CFlaeche>(1));
            pSchichten->Add(Dreieck<CFlaeche>());
            CRefPointer<CRefObjectArray<CFlaeche>> pBretter(new CRefObjectArray<CFlaeche>(1));
            pBretter->Add(Dreieck<CSchalungs_Flaeche>());
            CRefPointer<CDachSchalungsflaechen> pObjekt(new CDachSchalungsflaechen);
            ar.WriteClass(CRuntimeClassOf<CDachSchalungsflaechen>::Get());
            ar.MapObject(pObjekt);
            ar << WORD{1} << static_cast<const CObject*>(pSchichten.operator CRefObjectArray<CFlaeche>*())
               << static_cast<const CObject*>(pBretter.operator CRefObjectArray<CFlaeche>*()) << LONG{21}
               << LONG{1} << static_cast<const CObject*>(nullptr);
        });
    return Load<CDachSchalungsflaechen>(bytes);
}
} // namespace

// Writes the golden record into the folder TAM_GOLDEN_OUT names; how the data folder got it.
TEST(DachSchalungsflaechenGolden, WriteGoldenRecord)
{
    const char* pszZiel = std::getenv("TAM_GOLDEN_OUT");
    if (!pszZiel)
        GTEST_SKIP();
    const CAktuelleProjektVersion version;
    std::ofstream(std::string(pszZiel) + "/DachSchalungsflaechen-v1.hex")
        << golden_satz::Hex(Store(GoldenSchalung()));
}

TEST(DachSchalungsflaechenGolden, TheAreasPenAndDisplayValueAreStoredAsTheGoldenRecord)
{
    const CAktuelleProjektVersion version;
    const CRefPointer<CDachSchalungsflaechen> pQuelle = GoldenSchalung();
    ASSERT_NE(pQuelle, nullptr);
    const CRefPointer<CDachSchalungsflaechen> pGelesen =
        golden_satz::WieGolden<CDachSchalungsflaechen>(*pQuelle, "DachSchalungsflaechen-v1.hex", false);
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->GetStift(), 21);
    EXPECT_EQ(pGelesen->GetGraphObjDaten()->m_Extra, 1u);
    EXPECT_EQ(pGelesen->GetTraegerFlaeche(), nullptr);
    // The stored lists come back without being built: there is no plane to build them from.
    const CRefObjectArray<CFlaeche>* pBretter = pGelesen->GetSchalungsFlaechen();
    ASSERT_TRUE(pBretter && pBretter->GetSize() == 1);
    EXPECT_NE(KindCast<CSchalungs_Flaeche>(pBretter->GetAt(1)), nullptr);
    const CRefObjectArray<CFlaeche>* pSchichten = pGelesen->GetSchichtFlaechen();
    ASSERT_TRUE(pSchichten && pSchichten->GetSize() == 1);
    EXPECT_EQ(pGelesen->GetUmrissFlaechen(FALSE), nullptr);

    // Only version 1 is read; a plane reference of another class is refused.
    for (WORD wVersion : {WORD{0}, WORD{2}})
        EXPECT_EQ(Ursache<CDachSchalungsflaechen>(AlteFassung<CDachSchalungsflaechen, CRefObject>(
                      wVersion,
                      [](CArchive& ar)
                      {
                          ar << static_cast<const CObject*>(nullptr) << static_cast<const CObject*>(nullptr)
                             << LONG{21} << LONG{1} << static_cast<const CObject*>(nullptr);
                      })),
                  CArchiveException::badSchema)
            << wVersion;
    // Stored with its roof plane, the record comes back with its boarding faces and its plane.
    const CRefPointer<CTraegerFlaeche> pDach = TraegerRechteck(0.0, 2.0, 0.0, 1.0);
    pDach->SetArt(0, CTraegerFlaeche::kArtDach);
    // A triangle laid in beside the plane's own face tells the faces read from those built anew.
    ASSERT_NE(pDach->GetSchalungsFlaechen(), nullptr);
    pDach->GetSchalungsFlaechen()->Add(Dreieck<CSchalungs_Flaeche>());
    const CRefPointer<CTraegerFlaeche> pGelesenesDach = Load<CTraegerFlaeche>(Store(pDach));
    ASSERT_NE(pGelesenesDach, nullptr);
    CDachSchalungsflaechen* pMitDach = pGelesenesDach->GetDachSchalungsflaechen();
    ASSERT_NE(pMitDach, nullptr);
    EXPECT_EQ(pMitDach->GetTraegerFlaeche(), pGelesenesDach.operator CTraegerFlaeche*());
    const CRefObjectArray<CFlaeche>* pGelesen2 = pMitDach->GetSchalungsFlaechen();
    ASSERT_TRUE(pGelesen2 && pGelesen2->GetSize() == 2);
    ASSERT_NE(KindCast<CSchalungs_Flaeche>(pGelesen2->GetAt(1)), nullptr);
    EXPECT_NEAR(pGelesen2->GetAt(1)->BerechneInhalt(), 2.0, 1e-9);
    const CRefPointer<CFlaeche> pFremd = Dreieck<CFlaeche>();
    EXPECT_NE(Ursache<CDachSchalungsflaechen>(AlteFassung<CDachSchalungsflaechen, CRefObject>(
                  1,
                  [&](CArchive& ar)
                  {
                      ar << static_cast<const CObject*>(nullptr) << static_cast<const CObject*>(nullptr)
                         << LONG{21} << LONG{1} << static_cast<const CObject*>(pFremd.operator CFlaeche*());
                  })),
              CArchiveException::none);
}
} // namespace dach_schalungsflaechen_test
