// The shim rafter on the computed 10 x 8 hipped house with its timber macros: its member is cut off
// square to its axis beyond the lower bounding edge and at the upper one, with nothing of the
// rafter's eaves or cleat steps, and its cut-offs are made anew with each body; its dialog's end
// keeps or deletes it through the roof-timber sheet; "Insert shim" asks for the roof plane when none
// is selected and offers only the edges along its eaves in plan, none without a plane.
#include "app/tests/BerechnetesDachRechteck.h"

#include "app/views/BlattHolz.h"
#include "app/views/WZBeisparren.h"
#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/BeisparrenTeilungsPosition.h"
#include "model/computation/Teilung.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/KnaggenBohrung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/BeisparrenIds.h"
#include "sprache/common/ids/ViewIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace ui_shim_rafter_test
{
class UiShimRafter : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        m_Holzmakros.Installiere();
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pBlatt = OeffneBlatt<CBlattHolz>(ID_VIEW_TIMBER_SHEET);
        ASSERT_NE(m_pBlatt, nullptr);
        m_pTeilung = m_Seiten[0]->GetSparrenTeilung();
        ASSERT_NE(m_pTeilung, nullptr);
        m_pFlaeche = m_pTeilung->GetTraegerFlaeche();
        ASSERT_NE(m_pFlaeche, nullptr);
    }
    void TearDown() override
    {
        TamrolDachRechteckTest::TearDown();
        m_Holzmakros.Entferne();
    }

    // The horizontal unit vector up the plane's slope.
    CPunkt Hangaufwaerts() const
    {
        CPunkt s = m_pFlaeche->GetSteigungsvektor();
        s.z = 0.0;
        s.SetPosition(FALSE);
        return (1.0 / s.Betrag()) * s;
    }
    // The middle of the division's regular rafters.
    double Mitte() const
    {
        double dMin = 1e9, dMax = -1e9;
        const CTeilungsListe& liste = m_pTeilung->GetPositionen();
        for (POSITION pos = liste.GetHeadPosition(); pos;)
        {
            const double d = liste.GetNext(pos)->GetPosition();
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
        }
        return (dMin + dMax) / 2;
    }
    // A horizontal edge along the eaves, d in plan up the slope from the division's axis at w.
    CObjKante* KanteBei(double w, double d) const
    {
        CPunkt a = m_pTeilung->GetUrsprung() + w * m_pTeilung->GetRichtung() + d * Hangaufwaerts();
        a.SetPosition(TRUE);
        a.z = 0.0;
        return new CObjKante(a, a + m_pTeilung->GetRichtung());
    }
    // A new shim rafter at the middle between the edges 1 and 3 m up the slope in plan, computed.
    CRefPointer<CBeisparrenTeilungsPosition> Beisparren()
    {
        const double w = Mitte() + 0.35;
        const CRefPointer<CBeisparrenTeilungsPosition> pPosition(
            new CBeisparrenTeilungsPosition(w, m_pTeilung, TRUE));
        const CRefPointer<CRefObjectArray<CObjKante>> pKanten(new CRefObjectArray<CObjKante>(1));
        pKanten->Add(KanteBei(w, 1.0));
        pKanten->Add(KanteBei(w, 3.0));
        pPosition->SetBegrenzungskanten(pKanten);
        Berechne(*pPosition);
        return pPosition;
    }
    static void Berechne(CBasePosition& position)
    {
        Feld_Ptr<CBasePosition> positionen;
        positionen.Add(&position);
        CTeilungsPosition::BerechneMitBearbeitungen(*GetGesamtBerechnung(), positionen);
    }
    // Where the edge's first point lies on the plane straight above or below it, along the member's
    // X: the plane's equation solved for the height.
    double AufEbeneEntlang(const CObjKante& kante, const CPunkt& x) const
    {
        CEbene ebene;
        m_pFlaeche->GetEbene(ebene);
        const CPunkt& n = ebene.GetNormale();
        CPunkt p = *kante.GetAnfangsPunkt();
        p.z = (ebene.GetD() - n.x * p.x - n.y * p.y) / n.z;
        return p.Skalarprodukt(x);
    }
    template <class T> static int Anzahl(const CHolz& holz, int nUser)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (dynamic_cast<const T*>(static_cast<const CBaseBearbeitung*>(pBearbeitung)) &&
                (nUser < 0 || pBearbeitung->IstUserBearbeitung() == nUser))
                ++n;
        return n;
    }
    static bool IstNochDa(const CBeisparrenTeilungsPosition* pGesucht)
    {
        CTypIter<CBeisparrenTeilungsPosition> iter;
        while (const CBeisparrenTeilungsPosition* p = iter.GetNext())
            if (p == pGesucht)
                return true;
        return false;
    }

    CHolzmakroProfil m_Holzmakros;
    CBlattHolz* m_pBlatt = nullptr;
    CTeilung* m_pTeilung = nullptr;
    CTraegerFlaeche* m_pFlaeche = nullptr;
};

TEST_F(UiShimRafter, ItsMemberIsCutOffBeyondTheLowerEdgeAndAtTheUpperOneAndOnlyByItsOwnCuts)
{
    const CRefPointer<CBeisparrenTeilungsPosition> pPosition = Beisparren();
    const CBeisparren& beisparren = *pPosition->GetBeisparren();
    ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
    CHolz& holz = *pPosition->GetHolzNr(1);
    ASSERT_NE(holz.GetKoerper(), nullptr);
    CPunkt x;
    holz.GetRichtungX(x);
    x.SetPosition(FALSE);
    double dMin = 0.0, dMax = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), x, dMin, dMax));
    const CRefObjectArray<CObjKante>& kanten = *pPosition->GetBegrenzungskanten();
    EXPECT_NEAR(dMin, AufEbeneEntlang(*kanten.GetAt(1), x) - beisparren.m_UeberstandUnten.m_Value, 1e-6);
    EXPECT_NEAR(dMax, AufEbeneEntlang(*kanten.GetAt(2), x), 1e-6) << "AbstandOben 0: at the upper edge";
    EXPECT_DOUBLE_EQ(beisparren.m_UeberstandUnten.m_Value, 0.18) << "the macros' rafter is 0.1 x 0.18";

    // Computed again: its own two cut-offs are made anew, the former ones gone; no cleat drilling.
    Berechne(*pPosition);
    ASSERT_EQ(pPosition->GetHolzAnzahl(), 1);
    const CHolz& wieder = *pPosition->GetHolzNr(1);
    EXPECT_EQ(Anzahl<CAbschneiden>(wieder, 0), 2);
    EXPECT_EQ(Anzahl<CKnaggenBohrung>(wieder, -1), 0);
    ASSERT_TRUE(GetKoerperAusdehnung(*wieder.GetKoerper(), x, dMin, dMax));
    EXPECT_NEAR(dMax, AufEbeneEntlang(*kanten.GetAt(2), x), 1e-6);

    // Further from the upper edge: the end moves down the axis by as much.
    pPosition->GetBeisparren()->m_AbstandOben.m_Value = 0.5;
    Berechne(*pPosition);
    ASSERT_TRUE(GetKoerperAusdehnung(*pPosition->GetHolzNr(1)->GetKoerper(), x, dMin, dMax));
    EXPECT_NEAR(dMax, AufEbeneEntlang(*kanten.GetAt(2), x) - 0.5, 1e-6);
}

TEST_F(UiShimRafter, CancellingDeletesANewOneAndKeepsAnExistingValidOne)
{
    // The dialog's Cancel of a new shim rafter: the sheet deletes it when the posted command comes.
    const CRefPointer<CBeisparrenTeilungsPosition> pNeu = Beisparren();
    const CRefPointer<CBeisparren> pNeuesMuster(pNeu->GetBeisparren());
    pNeu->DOnRollBack(0, nullptr);
    EXPECT_TRUE(IstNochDa(pNeu)) << "until the sheet hears of it";
    AfxPumpMessages();
    EXPECT_FALSE(IstNochDa(pNeu)) << "a new shim rafter goes with its cancelled dialog";
    EXPECT_FALSE(pNeuesMuster->IsInDataBase()) << "and its own pattern with it";

    // Confirmed, it is no longer new; edited again and cancelled, it stays as it was.
    const CRefPointer<CBeisparrenTeilungsPosition> pBestehend = Beisparren();
    EXPECT_EQ(pBestehend->EndData(0, nullptr), 0);
    AfxPumpMessages();
    ASSERT_TRUE(IstNochDa(pBestehend));
    EXPECT_FALSE(pBestehend->IstNeu());
    pBestehend->DOnRollBack(0, nullptr);
    AfxPumpMessages();
    ASSERT_TRUE(IstNochDa(pBestehend));
    EXPECT_DOUBLE_EQ(pBestehend->GetBeisparren()->GetBreitenWert().m_Value, 0.1);
    EXPECT_EQ(pBestehend->GetHolzAnzahl(), 1);

    // Confirmed without a cross-section of width: the sheet deletes it.
    pBestehend->GetBeisparren()->SetBreite(0.0);
    pBestehend->EndData(0, nullptr);
    AfxPumpMessages();
    EXPECT_FALSE(IstNochDa(pBestehend));
}

TEST_F(UiShimRafter, InsertShimPicksTheRoofPlaneFirstAndOffersOnlyEdgesAlongItsEaves)
{
    m_pBlatt->SetAuswahl({}, {});
    m_pFrame->SendMessage(WM_COMMAND, ID_BEISPARREN_EINFUEGEN);
    AfxPumpMessages();
    ASSERT_NE(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
    EXPECT_EQ(m_pBlatt->GetAktuellesWerkzeug()->GetToolID(), static_cast<UINT>(ID_BEISPARREN_EINFUEGEN))
        << "no plane selected: the plane is picked first";

    {
        const CRefPointer<CWZ_Beisparren_Kantenwahl> pOhne(new CWZ_Beisparren_Kantenwahl(
            ID_BEISPARREN_UNTERE_KANTE, m_pBlatt, m_pBlatt->GetBereich(0), nullptr));
        EXPECT_EQ(pOhne->GetGraphObjAnzahl(), 0) << "no edge without a selected plane";
    }
    m_pBlatt->SetAuswahl({m_pFlaeche}, {});
    m_pFrame->SendMessage(WM_COMMAND, ID_BEISPARREN_EINFUEGEN);
    AfxPumpMessages();
    ASSERT_NE(m_pBlatt->GetAktuellesWerkzeug(), nullptr);
    auto* pWahl = dynamic_cast<CWZ_Beisparren_Kantenwahl*>(m_pBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    EXPECT_EQ(pWahl->GetToolID(), static_cast<UINT>(ID_BEISPARREN_UNTERE_KANTE));
    EXPECT_EQ(m_pBlatt->GetAktuelleTeilung(), m_pTeilung);
    ASSERT_GT(pWahl->GetGraphObjAnzahl(), 0) << "the eaves, the ridge and the rafters' cross edges";
    for (int i = 0; i < pWahl->GetGraphObjAnzahl(); ++i)
    {
        if (const auto* pKante = dynamic_cast<const CKante*>(pWahl->GetGraphObj(i)))
        {
            EXPECT_TRUE(CWZ_Beisparren_Kantenwahl::LaeuftLaengsTraufe(*pKante, m_pFlaeche->GetRichtung()))
                << i;
        }
    }
}

TEST(ShimRafterPlace, TheGuideRunsSquareAcrossInPlanAndThePlaceIsItsPlanesCoordinateOnTheAxis)
{
    const CPunkt blick(0, 0, 1, FALSE, FALSE);
    // Eaves along x at height 0, the upper edge 3 m further in y and 2 m up.
    const CObjKante unten(CPunkt(0, 0, 0), CPunkt(4, 0, 0));
    const CObjKante oben(CPunkt(-1, 3, 2), CPunkt(5, 3, 2));
    const CRefPointer<CObjKante> pFuehrung =
        CWZ_Beisparren_Kantenverschieben::Fuehrungskante(unten, oben, blick);
    ASSERT_NE(pFuehrung, nullptr);
    const CPunkt g = pFuehrung->GetRichtung();
    EXPECT_NEAR(g.x, 0.0, 1e-12);
    EXPECT_GT(g.y, 0.0);
    EXPECT_NEAR(pFuehrung->GetLaenge(), std::sqrt(13.0), 1e-12) << "the distance of the edges";
    EXPECT_EQ(CWZ_Beisparren_Kantenverschieben::Fuehrungskante(unten, unten, blick), nullptr);

    const struct
    {
        CPunkt achse;
        double dErwartet;
        bool bGeht;
    } faelle[] = {{CPunkt(1, 0, 0, FALSE, FALSE), 2.5 - 0.5, true},
                  {CPunkt(-1, 0, 0, FALSE, FALSE), 0.5 - 2.5, true},
                  {CPunkt(0, 1, 0, FALSE, FALSE), 0.0, false}};
    for (const auto& fall : faelle)
    {
        double dWert = 0.0;
        EXPECT_EQ(CWZ_Beisparren_Kantenverschieben::PositionsWert(CPunkt(2.5, 7, 0), blick, g,
                                                                  CPunkt(0.5, 0, 0), fall.achse, dWert),
                  fall.bGeht);
        if (fall.bGeht)
        {
            EXPECT_NEAR(dWert, fall.dErwartet, 1e-12);
        }
    }

    const struct
    {
        CPunkt a, b;
        bool bLaengs;
    } kanten[] = {{CPunkt(0, 0, 0), CPunkt(1, 0, 0), true},
                  {CPunkt(1, 0, 5), CPunkt(0, 0, 0), true},
                  {CPunkt(0, 0, 0), CPunkt(1, 1e-3, 0), false},
                  {CPunkt(0, 0, 0), CPunkt(0, 1, 0), false},
                  {CPunkt(0, 0, 0), CPunkt(0, 0, 1), false}};
    for (const auto& kante : kanten)
        EXPECT_EQ(CWZ_Beisparren_Kantenwahl::LaeuftLaengsTraufe(CObjKante(kante.a, kante.b), 0.0),
                  kante.bLaengs)
            << kante.b.x << " " << kante.b.y;
}
} // namespace ui_shim_rafter_test
