// The head machining base: a member end holds one head machining, the partner is found anew at every
// application and a machining that must have one goes without it (unless its dialog is open), the
// end faces are sorted out before the search, and the partner search's geometric conditions.
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Zapfen.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"

#include <gtest/gtest.h>

using namespace kopf_test;

namespace
{
// A generated dialog is open while it lives.
class CDialogOffen : public CBearbeitungsUmgebung
{
public:
    BOOL IstGenerierterDialogOffen() const override { return TRUE; }
};

class KopfBearbeitung : public KopfBearbeitungTest
{
protected:
    // A member 0.12 wide and 0.24 high along x from 0 to 4 and a beam along y whose side face lies
    // at its end.
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
        m_pBalken = Holz(CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0));
    }
    // A tenon the member's end (nEnde 1) or start holds.
    CZapfen* Zapfen(int nEnde)
    {
        auto* pZapfen = new CZapfen(nEnde, false, TRUE);
        pZapfen->AddHolz(m_pHolz);
        return pZapfen;
    }
    bool HaeltZapfen(const CZapfen* pZapfen) const { return m_pHolz->GetBearbeitungen().Enthaelt(pZapfen); }

    CHolz* m_pHolz = nullptr;
    CHolz* m_pBalken = nullptr;
};
} // namespace

TEST_F(KopfBearbeitung, ANewHeadMachiningReplacesTheOneAtItsEndAndLeavesTheOtherEnd)
{
    const CPtr<CZapfen> pErster(Zapfen(1));
    const CPtr<CZapfen> pAnfang(Zapfen(0));
    const CPtr<CZapfen> pZweiter(Zapfen(1));
    EXPECT_TRUE(pErster == nullptr || !HaeltZapfen(pErster)) << "the newer one at the end wins";
    EXPECT_TRUE(HaeltZapfen(pZweiter));
    EXPECT_TRUE(HaeltZapfen(pAnfang));
    EXPECT_EQ(pAnfang->GetKopfSeite(), -1);
    EXPECT_EQ(pZweiter->GetKopfSeite(m_pHolz), 1);
    EXPECT_EQ(pZweiter->GetKopfSeite(m_pBalken), 0) << "not its member";

    // Moved to another member, it leaves the first one.
    CHolz* pAnderes = Holz(CPunkt(0, 2, 0), CPunkt(4, 2.12, 0.24));
    EXPECT_EQ(pZweiter->AddHolz(pAnderes), 1);
    EXPECT_FALSE(HaeltZapfen(pZweiter));
    EXPECT_TRUE(pAnderes->GetBearbeitungen().Enthaelt(pZweiter));
}

TEST_F(KopfBearbeitung, ThePartnerIsFoundAtEveryApplicationAndHoldsTheMachiningToo)
{
    const CRefPointer<CZapfen> pZapfen(Zapfen(1));
    ASSERT_TRUE(pZapfen->ModifyKoerper(m_pHolz));
    EXPECT_EQ(pZapfen->GetZweitesHolz(), m_pBalken);
    EXPECT_TRUE(m_pBalken->GetBearbeitungen().Enthaelt(pZapfen));
    EXPECT_EQ(m_pHolz->GetKopfKoerper(TRUE), pZapfen->GetKopfKoerper());
    EXPECT_EQ(pZapfen->GetAktivenKopfKoerper(), pZapfen->GetKopfKoerper());
    EXPECT_EQ(pZapfen->GetPartnerKoerper(m_pBalken), pZapfen->GetKopfKoerper());
    EXPECT_EQ(pZapfen->GetPartnerKoerper(m_pHolz), nullptr);
    EXPECT_FALSE(pZapfen->ModifyKoerper(m_pBalken)) << "only the first member is built";

    // The beam moved away along x: the next application finds no partner and the tenon goes.
    SetzeKiste(*m_pBalken, CPunkt(5, -1, -0.1), CPunkt(5.2, 1, 0.4));
    EXPECT_FALSE(pZapfen->ModifyKoerper(m_pHolz));
    EXPECT_FALSE(HaeltZapfen(pZapfen));
    EXPECT_FALSE(m_pBalken->GetBearbeitungen().Enthaelt(pZapfen));
    EXPECT_FALSE(pZapfen->IsInDataBase());
}

TEST_F(KopfBearbeitung, WithoutItsPartnerATenonStaysWhileADialogIsOpenOrWhenItNeedsNone)
{
    SetzeKiste(*m_pBalken, CPunkt(5, -1, -0.1), CPunkt(5.2, 1, 0.4));
    {
        CDialogOffen dialog;
        const CScopedInstall<CBearbeitungsUmgebung> offen(&dialog);
        const CRefPointer<CZapfen> pZapfen(Zapfen(1));
        EXPECT_FALSE(pZapfen->ModifyKoerper(m_pHolz));
        EXPECT_TRUE(HaeltZapfen(pZapfen)) << "kept while the user edits it";
    }
    const CRefPointer<CZapfen> pOhnePflicht(Zapfen(1));
    pOhnePflicht->SetPartnerPflicht(0);
    EXPECT_TRUE(pOhnePflicht->ModifyKoerper(m_pHolz)) << "the pin is built without a partner";
    EXPECT_TRUE(HaeltZapfen(pOhnePflicht));
    EXPECT_EQ(pOhnePflicht->GetZweitesHolz(), nullptr);
}

TEST_F(KopfBearbeitung, ASplitEndFaceKeepsOnlyItsOutwardFullLengthPartAsTheHead)
{
    // The end in two parts, one 0.1 short of the other; the start face of the second part wrongly
    // marked as an end face.
    CRefPointer<CHolzMultiPlane> pKoerper =
        HolzKisten({{CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24)}, {CPunkt(0, 0.12, 0), CPunkt(3.9, 0.2, 0.24)}});
    CHolz* pGeteilt = HolzMitKoerper(pKoerper);
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CHolzFlaeche* pFlaeche = pKoerper->GetFlaeche(i);
            pFlaeche->GetFlaechenArt() == CHolzFlaeche::kAnfangsKopf &&
            pFlaeche->GetKante(1, FALSE)->GetAnfangsPunkt()->y > 0.11)
            pFlaeche->SetFlaechenArt(CHolzFlaeche::kEndKopf);
    ASSERT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kEndKopf), 3);
    SetzeKiste(*m_pHolz, CPunkt(0, 3, 0), CPunkt(4, 3.12, 0.24));
    EXPECT_EQ(pGeteilt->SucheKopfPartner(1, FALSE), m_pBalken);
    EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kEndKopf), 1);
    EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kAnfangsKopf), 2) << "the backward face";
    EXPECT_EQ(FlaechenDerArt(*pKoerper, CHolzFlaeche::kUnbestimmt), 1) << "the short face";
}

TEST_F(KopfBearbeitung, ThePartnerLiesAgainstTheHeadInItsPlaneAndRunsAcrossIt)
{
    struct Fall
    {
        const char* pszName;
        CPunkt a, b, x;
        BOOL bKopfAnKopf;
        bool bGefunden;
    };
    const Fall faelle[] = {
        {"a beam across the head", CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0), FALSE, true},
        {"a beam 0.002 beyond the head", CPunkt(4.002, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0), FALSE,
         false},
        {"a member on in line", CPunkt(4, 0, 0), CPunkt(6, 0.12, 0.24), CPunkt(1, 0, 0), FALSE, false},
        {"a beam whose side ends at the head's centre", CPunkt(4, 0.06, -0.1), CPunkt(4.2, 1, 0.4),
         CPunkt(0, 1, 0), FALSE, false},
    };
    SetzeKiste(*m_pBalken, CPunkt(14, -1, -0.1), CPunkt(14.2, 1, 0.4));
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CHolz* pAnderes = Holz(fall.a, fall.b, fall.x);
        EXPECT_EQ(m_pHolz->SucheKopfPartner(1, fall.bKopfAnKopf) == pAnderes, fall.bGefunden);
        SetzeKiste(*pAnderes, fall.a + CPunkt(20, 0, 0), fall.b + CPunkt(20, 0, 0));
    }
}
