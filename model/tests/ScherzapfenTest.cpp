// The bridle joint at the corner of two members that meet at their heads, the first (fork) along x
// ending at x = 2, the second (tenon) along y starting at y = 0, both 0.12 wide: the tenon
// thickness from the shared range, the fork's slot and the tenon's cheeks cut out of the corner
// square, the newer joint replacing the older, the texts and the stored form.
#include "model/machining/Scherzapfen.h"

#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace scherzapfen_test
{
using namespace kopf_test;

namespace
{
class Scherzapfen : public KopfBearbeitungTest
{
protected:
    // The two members, dHoehe high.
    void Hoelzer(double dHoehe)
    {
        m_pGabel = Holz(CPunkt(0, 0, 0), CPunkt(2, 0.12, dHoehe));
        m_pZapfen = Holz(CPunkt(1.88, 0, 0), CPunkt(2, 2, dHoehe), CPunkt(0, 1, 0));
    }
    static int Anzahl(const CHolz& holz)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            n += KindCast<CScherzapfen>(static_cast<CBaseBearbeitung*>(pBearbeitung)) != nullptr;
        return n;
    }
    static int Flaechen(const CHolz& holz, int nArt)
    {
        int n = 0;
        for (int i = 1; i <= holz.GetKoerper()->GetAnzahlFlaechen(); ++i)
            n += holz.GetKoerper()->GetFlaeche(i)->GetFlaechenArt() == nArt;
        return n;
    }

    CHolz* m_pGabel = nullptr;
    CHolz* m_pZapfen = nullptr;
};
} // namespace

TEST_F(Scherzapfen, TheTenonIsAThirdOfTheSharedRangeButAtLeastFourCentimetres)
{
    EXPECT_DOUBLE_EQ(CScherzapfen::Dicke(0.09), 0.04);
    EXPECT_DOUBLE_EQ(CScherzapfen::Dicke(0.10), 0.04);
    EXPECT_NEAR(CScherzapfen::Dicke(0.15), 0.05, 1e-12);
    EXPECT_NEAR(CScherzapfen::Dicke(0.18), 0.06, 1e-12);
}

TEST_F(Scherzapfen, TheForkLosesTheSlotAndTheTenonItsCheeksInTheCornerSquare)
{
    for (const double dHoehe : {0.09, 0.18})
    {
        SCOPED_TRACE(dHoehe);
        Hoelzer(dHoehe);
        const double t = CScherzapfen::Dicke(dHoehe);
        const double dGabel = Volumen(*m_pGabel->GetKoerper());
        const double dZapfen = Volumen(*m_pZapfen->GetKoerper());
        const CRefPointer<CScherzapfen> pVerbindung(
            new CScherzapfen(*m_pGabel, *m_pZapfen, CHolzFlaeche::kEndKopf, CHolzFlaeche::kAnfangsKopf));
        ASSERT_TRUE(pVerbindung->ModifyKoerper(m_pGabel));
        ASSERT_TRUE(pVerbindung->ModifyKoerper(m_pZapfen));
        EXPECT_NEAR(dGabel - Volumen(*m_pGabel->GetKoerper()), 0.12 * 0.12 * t, 1e-9) << "the slot";
        EXPECT_NEAR(dZapfen - Volumen(*m_pZapfen->GetKoerper()), 0.12 * 0.12 * (dHoehe - t), 1e-9)
            << "the two cheeks";
        // The fork's slot keeps to the middle of the height; the tenon stands there.
        EXPECT_EQ(Ausdehnung(*m_pGabel->GetKoerper(), CPunkt(1, 0, 0)), std::make_pair(0.0, 2.0));
        EXPECT_EQ(Flaechen(*m_pGabel, CScherzapfen::kGabelFlaeche), 3);
        EXPECT_GE(Flaechen(*m_pZapfen, CScherzapfen::kZapfenFlaeche), 2);
        const auto [dZapfenUnten, dZapfenOben] = Ausdehnung(*m_pZapfen->GetKoerper(), CPunkt(0, 0, 1));
        EXPECT_NEAR(dZapfenUnten, 0.0, 1e-9) << "beyond the corner the member keeps its height";
        EXPECT_NEAR(dZapfenOben, dHoehe, 1e-9);
        CLoeschDienste::Get().LoescheBearbeitung(pVerbindung, TRUE);
    }
}

TEST_F(Scherzapfen, ASecondJointBetweenTheSameMembersReplacesTheFirst)
{
    Hoelzer(0.18);
    const CRefPointer<CScherzapfen> pErste(new CScherzapfen(*m_pGabel, *m_pZapfen, 6, 5));
    const CRefPointer<CScherzapfen> pZweite(new CScherzapfen(*m_pGabel, *m_pZapfen, 6, 5));
    EXPECT_EQ(Anzahl(*m_pGabel), 1);
    EXPECT_EQ(Anzahl(*m_pZapfen), 1);
    EXPECT_FALSE(pErste->IsInDataBase());
}

TEST_F(Scherzapfen, TextsAndStoredForm)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    Hoelzer(0.18);
    const CRefPointer<CScherzapfen> pVerbindung(new CScherzapfen(*m_pGabel, *m_pZapfen, 6, 5));
    CString text;
    pVerbindung->GetText(text, m_pGabel);
    EXPECT_STREQ(text, "Forked Tenon Joint, Mortise");
    pVerbindung->GetText(text, m_pZapfen);
    EXPECT_STREQ(text, "Forked Tenon Joint, Tenon");
    EXPECT_EQ(pVerbindung->GetWahlkoerper(), nullptr);

    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CScherzapfen leer;
    EXPECT_NE(golden_satz::WieGolden(leer, "Scherzapfen-v1.hex"), nullptr);
    EXPECT_EQ(archiv_fassung::Ursache<CScherzapfen>(
                  archiv_fassung::AlteFassung<CScherzapfen, CBlatten>(2, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace scherzapfen_test
