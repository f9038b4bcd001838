// The connection faces of a dormer in the main roof under it.
#include "model/openings/Gaupe.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"

#include "geometry/NumberFunctions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
using Ebene = CKonstruktionsDachflaechenDialogTyp;

// A ground plan of four sides of the given lengths, side 1 along +x, turning left by quarters.
CRefPointer<CHausGrund> Grundriss(CHausGrund* pHausGrund, double a, double b)
{
    CRefPointer<CHausGrund> pGrund(pHausGrund);
    for (const double dLaenge : {a, b, a, b})
    {
        CRefPointer<Ebene> pSeite(new Ebene);
        pSeite->SetLaenge(dLaenge);
        pSeite->SetWinkel(kPi / 2);
        pGrund->AnhaengenHausseite(pSeite, FALSE);
    }
    return pGrund;
}

// A dormer on side 1 of a 10 x 8 ground plan, whose main roof rises at 45° from its eaves at z = 3:
// the dormer's main-roof face lies in that plane, its cheek (side 4) rises at twice the slope from
// x = 2 across the dormer.
class GaupenAnschluss : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pGaupe->SetDachflaechenPtr(m_pHaus->GetDachflaechenTyp(1));
        m_pGaupe->m_Art = Int(1);
        m_pGaupe->m_Abstand = Double(2.0);
        m_pGaupe->m_Breite = Double(2.0);
        m_pGaupe->m_Versatz = Double(1.0);
        m_C = m_pHaus->GetDachflaechenTyp(1)->GetC();
        m_C.z = 0.0;
    }

    // A face of the body through the points (relative to corner C of the roof plane's side) made
    // from planes of the given definitions.
    CDachFlaeche* Flaeche(const std::vector<CPunkt>& ecken, const std::vector<CWand*>& definitionen)
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : ecken)
            punkte.Add(new CObjPunkt(p + m_C));
        CObArray kennung;
        for (CWand* pDefinition : definitionen)
        {
            m_ebenen.emplace_back(new CMittlungsEbene(CPunkt(0, 0, 1), 0.0, pDefinition, 0));
            kennung.Add(m_ebenen.back());
        }
        CFlaeche* pFlaeche = nullptr;
        EXPECT_TRUE(m_pKoerper->AddFlaecheMitKennung(punkte, kennung, &pFlaeche));
        return dynamic_cast<CDachFlaeche*>(pFlaeche);
    }
    CDachFlaeche* Hauptdach(CWand* pDachflaeche)
    {
        return Flaeche({{0, 0, 3}, {6, 0, 3}, {6, 3, 6}, {0, 3, 6}},
                       {m_pGaupe->GetHausseite(3), pDachflaeche});
    }
    CDachFlaeche* Wange()
    {
        return Flaeche({{2, 0, 3}, {2, 3, 3}, {3, 3, 5}, {3, 0, 5}}, {m_pGaupe->GetHausseite(4)});
    }

    CRefPointer<CHausGrund> m_pHaus = Grundriss(new CHausGrund, 10.0, 8.0);
    CRefPointer<CGaupe> m_pGaupe{
        static_cast<CGaupe*>(static_cast<CHausGrund*>(Grundriss(new CGaupe, 2.0, 1.0)))};
    CRefPointer<CDachKoerper> m_pKoerper{new CDachKoerper};
    std::vector<CRefPointer<CMittlungsEbene>> m_ebenen;
    CPunkt m_C;
};

TEST_F(GaupenAnschluss, TheMainRoofFaceGetsTheDormersOpeningBetweenFrontAndCheeks)
{
    const CDachFlaeche* pHaupt = Hauptdach(m_pHaus->GetDachflaechenTyp(1));
    Wange();
    CRefObjectArray<CDachFlaeche> anschluesse;
    ASSERT_EQ(m_pKoerper->GaupenAnschluesse(anschluesse), 1);
    ASSERT_EQ(anschluesse.GetSize(), 1);
    const CDachFlaeche& anschluss = *anschluesse.GetAt(1);
    // Up to where the cheek meets the middle plane x = 3, down to the front line y = 1 where the
    // cheek and its mirror image meet the roof.
    std::vector<CPunkt> ecken;
    const CKurve& aussen = *anschluss.GetAussenKurve();
    for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
        ecken.push_back(*aussen.GetKante(i)->GetAnfangsPunkt() - m_C);
    ASSERT_EQ(ecken.size(), 3u);
    for (const CPunkt& erwartet : {CPunkt(3, 2, 5), CPunkt(2.5, 1, 4), CPunkt(3.5, 1, 4)})
        EXPECT_TRUE(std::any_of(ecken.begin(), ecken.end(),
                                [&](const CPunkt& p) { return (p - erwartet).Betrag() < 1e-9; }))
            << erwartet.x << " " << erwartet.y << " " << erwartet.z;
    EXPECT_LT(anschluss.GetNormale()->Skalarprodukt(*pHaupt->GetNormale()), 0.0)
        << "it faces against the roof";
    EXPECT_EQ(anschluss.GetKennung().GetCount(), 2) << "the planes of the main-roof face";
}

TEST_F(GaupenAnschluss, NoFaceWithoutWhatTheDormerKindNeeds)
{
    const struct Fall
    {
        const char* pszName;
        int nArt;
        bool bWange;
        bool bEigenesDach;
    } faelle[] = {
        {"a kind without connection", CGaupe::kOhneAnschluss, true, true},
        {"no cheek", 1, false, true},
        {"a front is needed", 2, true, true},
        {"the main-roof face lies on another roof plane", 1, true, false},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        m_pKoerper = new CDachKoerper;
        m_pGaupe->m_Art = Int(fall.nArt);
        Hauptdach(fall.bEigenesDach ? m_pHaus->GetDachflaechenTyp(1) : m_pHaus->GetDachflaechenTyp(2));
        if (fall.bWange)
            Wange();
        CRefObjectArray<CDachFlaeche> anschluesse;
        EXPECT_EQ(m_pKoerper->GaupenAnschluesse(anschluesse), 0);
        EXPECT_EQ(anschluesse.GetSize(), 0);
    }
}
TEST_F(GaupenAnschluss, TheRoofLayersKnowEachFacesDormerSideAndTheFacesTheirModeCuts)
{
    const CDachFlaeche* pHaupt = Hauptdach(m_pHaus->GetDachflaechenTyp(1));
    const CDachFlaeche* pWange = Wange();
    const CDachFlaeche* pHaus = Flaeche({{6, 0, 3}, {8, 0, 3}, {8, 3, 6}}, {m_pHaus->GetDachflaechenTyp(1)});
    // The main-roof face also comes from side 3 of the dormer, which goes first.
    EXPECT_EQ(CDachKoerper::GetFlaechenRolle(*pHaupt), 3);
    EXPECT_EQ(CDachKoerper::GetFlaechenRolle(*pWange), 4);
    EXPECT_EQ(CDachKoerper::GetFlaechenRolle(*pHaus), 0);

    // Appended behind what the list holds: none in mode 0, the connection face in mode 1.
    CRefObjectArray<CDachFlaeche> flaechen;
    flaechen.Add(const_cast<CDachFlaeche*>(pHaus));
    m_pKoerper->SammleGaupenFlaechen(0, flaechen);
    EXPECT_EQ(flaechen.GetSize(), 1);
    m_pKoerper->SammleGaupenFlaechen(1, flaechen);
    ASSERT_EQ(flaechen.GetSize(), 2);
    EXPECT_EQ(flaechen.GetAt(flaechen.m_nBase), pHaus);
    EXPECT_LT(flaechen.GetAt(flaechen.m_nBase + 1)->GetNormale()->Skalarprodukt(*pHaupt->GetNormale()), 0.0)
        << "the connection face, facing against the roof";
}
} // namespace
