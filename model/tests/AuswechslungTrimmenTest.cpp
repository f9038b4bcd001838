// The trimming of a division at an opening: the cut range reaches past the hole by the trimmers'
// widths and clearances, the trimmers lie inside it against its ends, the fillers beside the hole
// at their distances, only on the sides the filler choice asks for; a wall whose load-bearing layer
// is masonry keeps no positions; a second trimming takes the positions, their patterns and members
// again.
#include "core/FeldPtr.h"
#include "core/store/DataBase.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/Teilung.h"
#include "model/computation/sets/GesbeFlaArten.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/openings/AuswechslungsMultiPlane.h"
#include "model/openings/FormArten.h"
#include "model/openings/UmrissVersatz.h"
#include "model/tests/TeilungTestHilfen.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace auswechslung_trimmen_test
{
namespace
{
// An opening 1.2 wide and 1.0 high at (2, 1) on its plane, with the trimming values of the case.
struct FOeffnung : CAuswechslung
{
    FOeffnung(CTraegerFlaeche* pFlaeche, int nFuellholzWahl) : CAuswechslung(pFlaeche, FALSE)
    {
        GetStoerung()->SetMasse(CPunkt(2.0, 1.0, 0.0), 1.2, 1.0, 0, pFlaeche);
        SetzeHolzmasse(0.12, 0.06, 0.14, 0.06, 0.10, 0.06, 0.08, 0.06);
        m_WechselAbstandUnten = Double(0.03);
        m_WechselAbstandOben = Double(0.01);
        m_FuellholzAbstandLinks = Double(0.05);
        m_FuellholzAbstandRechts = Double(0.02);
        m_FuellholzWahl = Int(nFuellholzWahl);
    }
};

// The point of the only position of the array, along the axis and across it from the corner.
struct Lage
{
    double a;
    double n;
};

class AuswechslungTrimmen : public TeilungsKoerperTest
{
protected:
    void SetUp() override
    {
        TeilungsKoerperTest::SetUp();
        m_pFlaeche = TraegerRechteck(0, 10, 0, 6);
        m_pFlaeche->SetArt(0, CTraegerFlaeche::kArtDach);
        m_pTeilung = new CTeilung(MusterDerBreite(0.08), m_pFlaeche, 0.8, 0, FALSE);
        m_pTeilung->SetUrsprung(CPunkt(0, 0, 0));
        m_pTeilung->SetRichtung(CPunkt(1, 0, 0, FALSE, FALSE));
    }

    // The corner of the hole's rectangle in the division's frame.
    CPunkt Ecke(const CAuswechslung& oeffnung) const
    {
        CPunkt ecke1;
        CPunkt ecke2;
        EXPECT_TRUE(m_pTeilung->GetUmgebungsRechteck(oeffnung.GetStoerung()->GetLochKontur(m_pFlaeche), ecke1,
                                                     ecke2));
        return ecke1;
    }

    Lage LageIn(const CRefObjectArray<CFlaechenPosition>& positionen, const CPunkt& ecke) const
    {
        EXPECT_EQ(positionen.GetSize(), 1);
        if (positionen.GetSize() != 1)
            return {};
        const auto* pMuster = dynamic_cast<const CAufPunktHolz*>(positionen.GetAt(1)->GetMuster());
        EXPECT_NE(pMuster, nullptr);
        const CPunkt d = pMuster->GetPunkt() - ecke;
        return {d.Skalarprodukt(m_pTeilung->GetRichtung()), d.Skalarprodukt(m_pTeilung->GetQuerRichtung())};
    }

    // The shapes name their values in the language's texts.
    ScopedLanguageLibrary m_Sprache{"SpracheE.DLL"};
    CRefPointer<CTraegerFlaeche> m_pFlaeche;
    CRefPointer<CTeilung> m_pTeilung;
};
} // namespace

TEST_F(AuswechslungTrimmen, TheCutRangeReachesPastTheHoleByEachTrimmersWidthAndClearance)
{
    FOeffnung oeffnung(m_pFlaeche, 1);
    CRefPointer<CTraegerFlaeche> pBereich;
    CPunkt start;
    CPunkt ende;
    CTraegerArray flaechen;
    oeffnung.BerechneSchnittbereich(pBereich, start, ende, *m_pTeilung, flaechen);
    ASSERT_NE(pBereich, nullptr);
    const CPunkt ecke = Ecke(oeffnung);
    const CPunkt n = m_pTeilung->GetQuerRichtung();
    const CPunkt& a = m_pTeilung->GetRichtung();
    // The hole runs 1.0 along the member direction: 0.12 + 0.03 below it, 0.14 + 0.01 above.
    EXPECT_NEAR((start - ecke).Skalarprodukt(n), -0.15, 1e-9);
    EXPECT_NEAR((ende - ecke).Skalarprodukt(n), 1.0 + 0.15, 1e-9);
    // Without members beside it the range keeps the hole's sides.
    EXPECT_NEAR((start - ecke).Skalarprodukt(a), 0.0, 1e-9);
    EXPECT_NEAR((ende - ecke).Skalarprodukt(a), 1.2, 1e-9);
    EXPECT_NEAR(pBereich->BerechneInhalt(), 1.2 * 1.3, 1e-9);
}

TEST_F(AuswechslungTrimmen, TrimmersLieInsideTheRangeAndFillersBesideTheHoleOnTheChosenSides)
{
    const struct
    {
        int nWahl;
        bool bLinks;
        bool bRechts;
    } faelle[] = {{1, true, true}, {2, true, false}, {3, false, true}, {0, false, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nWahl);
        FOeffnung oeffnung(m_pFlaeche, fall.nWahl);
        CRefPointer<CTraegerFlaeche> pBereich;
        CPunkt start;
        CPunkt ende;
        CTraegerArray leer;
        oeffnung.BerechneSchnittbereich(pBereich, start, ende, *m_pTeilung, leer);
        CGesbeFlaKopie flaechen;
        flaechen.SetBezugsFlaeche(m_pFlaeche);
        flaechen.Add(TraegerRechteck(0, 10, 0, 6));
        CGesbeFlaKopie flaechen2;
        flaechen2.SetBezugsFlaeche(m_pFlaeche);
        oeffnung.Auswechseln(*m_pTeilung, flaechen, flaechen2, start, ende);

        const CPunkt ecke = Ecke(oeffnung);
        const Lage unten = LageIn(oeffnung.GetWechselPositionenUnten(), ecke);
        const Lage oben = LageIn(oeffnung.GetWechselPositionenOben(), ecke);
        EXPECT_NEAR(unten.n, -0.09, 1e-9) << "the lower trimmer's axis";
        EXPECT_NEAR(oben.n, 1.0 + 0.08, 1e-9) << "the upper trimmer's axis";
        EXPECT_EQ(oeffnung.GetFuellholzPositionenLinks().GetSize(), fall.bLinks ? 1 : 0);
        EXPECT_EQ(oeffnung.GetFuellholzPositionenRechts().GetSize(), fall.bRechts ? 1 : 0);
        if (fall.bLinks)
        {
            EXPECT_NEAR(LageIn(oeffnung.GetFuellholzPositionenLinks(), ecke).a, -0.10, 1e-9);
        }
        if (fall.bRechts)
        {
            EXPECT_NEAR(LageIn(oeffnung.GetFuellholzPositionenRechts(), ecke).a, 1.26, 1e-9);
        }
        ASSERT_NE(oeffnung.GetKoerper(), nullptr) << "the trimming rebuilds the body";
        EXPECT_EQ(oeffnung.GetKoerper()->GetAnzahlFlaechen(), 3);
    }
}
// A macro of the kind: a pentagon of two halves 0.6 wide below and 0.4 above, 1.0 high at its outer
// side and 1.2 in the middle, their tops sloped at 45°; a rectangle 1.2 by 1.0.
CRefPointer<CAuswechslungsMakro> Makro(int nFormArt)
{
    CRefPointer<CAuswechslungsMakro> pMakro(new CAuswechslungsMakro(nFormArt));
    for (CForm* pHaelfte : {pMakro->GetAussenForm(), pMakro->GetInnenForm()})
    {
        if (auto* pFuenfeck = dynamic_cast<CFuenfeck*>(pHaelfte))
            for (const auto& [nWert, dWert] :
                 {std::pair{CFuenfeck::kBreiteUnten, 0.6}, std::pair{CFuenfeck::kBreiteOben, 0.4},
                  std::pair{CFuenfeck::kKleineHoehe, 1.0}, std::pair{CFuenfeck::kGrosseHoehe, 1.2},
                  std::pair{CFuenfeck::kLaenge, 0.2 * std::sqrt(2.0)}, std::pair{CFuenfeck::kWinkel, std::numbers::pi / 4}})
                pFuenfeck->SetWert(pFuenfeck->GetName(nWert), Double(dWert));
        if (auto* pRechteck = dynamic_cast<CRechteck*>(pHaelfte))
            pRechteck->SetMasse(Double(1.2), Double(1.0));
    }
    return pMakro;
}

// Every position of the opening's five arrays, each followed by its pattern and its members.
std::vector<const CObject*> PositionenMusterHoelzer(const CAuswechslung& oeffnung)
{
    Feld_Ptr<CBasePosition> positionen;
    oeffnung.SammlePositionen(positionen);
    std::vector<const CObject*> objekte;
    for (int i = positionen.m_nBase; i <= positionen.GetUpperBound(); ++i)
    {
        const CBasePosition* pPosition = positionen.GetAt(i);
        objekte.push_back(pPosition);
        objekte.push_back(pPosition->GetMuster());
        for (int n = 1; n <= pPosition->GetHolzAnzahl(); ++n)
            objekte.push_back(pPosition->GetHolzNr(n));
    }
    return objekte;
}

TEST_F(AuswechslungTrimmen, AMacroWithSlopedTopsGetsAnObliqueTrimmerAlongEachOfThemARectangleNone)
{
    const struct
    {
        int nFormArt;
        int nSchraege;
    } faelle[] = {{CAuswechslungsMakro::kFuenfeck, 2}, {CAuswechslungsMakro::kRechteck, 0}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.nFormArt);
        FOeffnung oeffnung(m_pFlaeche, 1);
        oeffnung.SetMakro(Makro(fall.nFormArt));
        CRefPointer<CTraegerFlaeche> pBereich;
        CPunkt start;
        CPunkt ende;
        CTraegerArray leer;
        oeffnung.BerechneSchnittbereich(pBereich, start, ende, *m_pTeilung, leer);
        CGesbeFlaKopie flaechen;
        flaechen.SetBezugsFlaeche(m_pFlaeche);
        flaechen.Add(TraegerRechteck(0, 10, 0, 6));
        CGesbeFlaKopie flaechen2;
        flaechen2.SetBezugsFlaeche(m_pFlaeche);
        oeffnung.Auswechseln(*m_pTeilung, flaechen, flaechen2, start, ende);
        EXPECT_EQ(oeffnung.GetSchraegePositionen().GetSize(), fall.nSchraege);
        // Each runs along its edge: its pattern's azimuth is neither along the axis nor across it.
        for (int i = 1; i <= oeffnung.GetSchraegePositionen().GetSize(); ++i)
        {
            double w1 = 0.0, w2 = 0.0, w3 = 0.0;
            oeffnung.GetSchraegePositionen().GetAt(i)->GetMuster()->GetWinkel(w1, w2, w3);
            EXPECT_GT(std::abs(std::sin(w1)), 1e-3);
            EXPECT_GT(std::abs(std::cos(w1)), 1e-3);
        }
        // A second trimming takes every position with its pattern and members again, and the store
        // gains nothing.
        const std::vector<const CObject*> vorher = PositionenMusterHoelzer(oeffnung);
        const DWORD nImSpeicher = GetDataBase()->GetAnzahl();
        oeffnung.Auswechseln(*m_pTeilung, flaechen, flaechen2, start, ende);
        EXPECT_EQ(PositionenMusterHoelzer(oeffnung), vorher);
        EXPECT_EQ(GetDataBase()->GetAnzahl(), nImSpeicher);
        // The other macro: the oblique trimmers come or go.
        oeffnung.SetMakro(Makro(fall.nFormArt == CAuswechslungsMakro::kFuenfeck
                                    ? CAuswechslungsMakro::kRechteck
                                    : CAuswechslungsMakro::kFuenfeck));
        oeffnung.Auswechseln(*m_pTeilung, flaechen, flaechen2, start, ende);
        EXPECT_EQ(oeffnung.GetSchraegePositionen().GetSize(), 2 - fall.nSchraege);
    }
}

TEST(StueckMitUmriss, TheRoughOpeningKeepsThePieceThatHoldsTheOutlineNotTheFirst)
{
    // The rough opening cut in two by a member: the outline lies in the second piece.
    CTraegerArray stuecke;
    stuecke.Add(TraegerRechteck(0, 0.5, 0, 2));
    stuecke.Add(TraegerRechteck(0.6, 1.8, 0, 2));
    const std::vector<CPunkt> umriss{CPunkt(0.8, 0.5, 0), CPunkt(1.6, 0.5, 0), CPunkt(1.6, 1.5, 0),
                                     CPunkt(0.8, 1.5, 0)};
    EXPECT_EQ(StueckMitUmriss(stuecke, umriss), stuecke.GetAt(2));
    // Without an outline inside any piece the largest stays.
    EXPECT_EQ(StueckMitUmriss(stuecke, {CPunkt(5, 5, 0)}), stuecke.GetAt(2));
    EXPECT_EQ(StueckMitUmriss(CTraegerArray(), umriss), nullptr);
}
} // namespace auswechslung_trimmen_test
