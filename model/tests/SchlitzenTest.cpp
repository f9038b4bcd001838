// The slot in the head of a 4 m × 0.12 × 0.24 member: its planes at either head and turned by the
// side, the prism it is picked by, the dialog's slots for every picked head with the connection
// drilling only when its rows and columns are set, the texts, and the stored forms with the first
// version centred.
#include "model/machining/Schlitzen.h"

#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/services/LoeschDienste.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <vector>

namespace schlitzen_test
{
using namespace kopf_test;

namespace
{
class Schlitzen : public KopfBearbeitungTest
{
protected:
    void SetUp() override
    {
        KopfBearbeitungTest::SetUp();
        m_pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
        // Taken before any cut, 4 × 0.12 × 0.24 = 0.1152, so the difference to a later volume is
        // what a slot has removed.
        m_dVolumen = Volumen(*m_pHolz->GetKoerper());
    }
    // Picks the slots out of the member's machinings in their stored order; KindCast yields null
    // for other kinds, which are skipped. The pointers are plain ones and own nothing, so they are
    // good only while something else holds the slots.
    static std::vector<CSchlitzen*> Schlitze(const CHolz& holz)
    {
        std::vector<CSchlitzen*> schlitze;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            if (auto* pSchlitz = KindCast<CSchlitzen>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                schlitze.push_back(pSchlitz);
        return schlitze;
    }
    // The constructor already enters the slot in the member's machinings, so a caller may drop the
    // returned pointer and still find the slot through Schlitze. Cutting the body is left to the
    // test, which calls ModifyKoerper itself.
    CRefPointer<CSchlitzen> Schlitz(CHolz& holz, int nKopf, int nSeite, double dBreite = 0.04,
                                    double dTiefe = 0.12)
    {
        CRefPointer<CSchlitzen> pSchlitz(new CSchlitzen(holz, nKopf, TRUE));
        pSchlitz->SetBreite(dBreite);
        pSchlitz->SetTiefe(dTiefe);
        pSchlitz->SetSeite(nSeite);
        return pSchlitz;
    }

    CHolz* m_pHolz = nullptr;
    double m_dVolumen = 0.0;
};

struct SSpanne
{
    double lo, hi;
};

// Compares the extent of a body along one axis with the expected span. A failing ASSERT leaves
// only this helper, so the calling test carries on with its next check.
void ErwarteSpanne(const CMultiPlane& koerper, const CPunkt& achse, SSpanne soll)
{
    double lo = 0.0, hi = 0.0;
    ASSERT_TRUE(GetKoerperAusdehnung(koerper, achse, lo, hi));
    EXPECT_NEAR(lo, soll.lo, 1e-9);
    EXPECT_NEAR(hi, soll.hi, 1e-9);
}
} // namespace

TEST_F(Schlitzen, TheSlotLiesAtItsHeadAcrossOneDirectionAndTheSideTurnsIt)
{
    // The spans follow from the default width 0.04 and depth 0.12 of Schlitz. Along X the depth
    // runs inwards from the head: 4 - 0.12 = 3.88 at head 6, 0 to 0.12 at head 5. The width lies
    // half to each side of the middle: 0.12 ± 0.02 along Z for an even side, 0.06 ± 0.02 along Y
    // for an odd one.
    struct Fall
    {
        int nKopf, nSeite;
        SSpanne x, y, z;
    } const faelle[] = {
        // At the end head from the maximum corner backwards, 0.04 wide about the centre along Z.
        {6, 0, {3.88, 4.0}, {0.0, 0.12}, {0.10, 0.14}},
        {6, 2, {3.88, 4.0}, {0.0, 0.12}, {0.10, 0.14}},
        // An odd side turns it a quarter: 0.04 wide along Y, through the whole height.
        {6, 1, {3.88, 4.0}, {0.04, 0.08}, {0.0, 0.24}},
        {6, 3, {3.88, 4.0}, {0.04, 0.08}, {0.0, 0.24}},
        {5, 0, {0.0, 0.12}, {0.0, 0.12}, {0.10, 0.14}},
        {5, 1, {0.0, 0.12}, {0.04, 0.08}, {0.0, 0.24}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << "head " << fall.nKopf << " side " << fall.nSeite);
        // The case before has cut its slot into the body. Without a fresh box the volume removed
        // could not be measured against m_dVolumen.
        SetzeKiste(*m_pHolz, CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
        const CRefPointer<CSchlitzen> pSchlitz = Schlitz(*m_pHolz, fall.nKopf, fall.nSeite);
        ASSERT_TRUE(pSchlitz->ModifyKoerper(m_pHolz));
        const CHolzMultiPlane* pPrisma = pSchlitz->GetWahlkoerper();
        ASSERT_NE(pPrisma, nullptr);
        ErwarteSpanne(*pPrisma, CPunkt(1, 0, 0), fall.x);
        ErwarteSpanne(*pPrisma, CPunkt(0, 1, 0), fall.y);
        ErwarteSpanne(*pPrisma, CPunkt(0, 0, 1), fall.z);
        // For side 0 this is 0.12 × 0.12 × 0.04 = 0.000576, for side 1 0.12 × 0.04 × 0.24 =
        // 0.001152. The prism and the volume missing from the body both have to match it.
        const double dSchlitz = (fall.x.hi - fall.x.lo) * (fall.y.hi - fall.y.lo) * (fall.z.hi - fall.z.lo);
        EXPECT_NEAR(Volumen(*pPrisma), dSchlitz, 1e-9) << "the prism faces outwards";
        EXPECT_NEAR(m_dVolumen - Volumen(*m_pHolz->GetKoerper()), dSchlitz, 1e-9) << "cut out of the body";
        // Of the prism's six planes three lie in the outside of the member: the head and the two
        // sides the slot runs out through. Only its bottom and its two cheeks become new faces of
        // the body, hence 3. Faces are numbered from 1.
        int nSchlitzFlaechen = 0;
        for (int i = 1; i <= m_pHolz->GetKoerper()->GetAnzahlFlaechen(); ++i)
            nSchlitzFlaechen +=
                m_pHolz->GetKoerper()->GetFlaeche(i)->GetFlaechenArt() == CSchlitzen::kSchlitzFlaeche;
        EXPECT_EQ(nSchlitzFlaechen, 3);
        // A new slot replaces only one at the same head. When the cases change from head 6 to head
        // 5, a slot left here would stay in the member beside the new one.
        CLoeschDienste::Get().LoescheBearbeitung(pSchlitz, TRUE);
    }
}

TEST_F(Schlitzen, NoWidthOrDepthCutsNothingAndASecondSlotAtTheHeadReplacesTheFirst)
{
    // One of the two sizes is zero in each pass; either alone is enough for ModifyKoerper to
    // refuse and leave the body as it was.
    for (const auto& [dBreite, dTiefe] : {std::pair{0.0, 0.12}, std::pair{0.04, 0.0}})
    {
        const CRefPointer<CSchlitzen> pSchlitz = Schlitz(*m_pHolz, 6, 0, dBreite, dTiefe);
        EXPECT_FALSE(pSchlitz->ModifyKoerper(m_pHolz));
        EXPECT_NEAR(Volumen(*m_pHolz->GetKoerper()), m_dVolumen, 1e-12);
        EXPECT_NE(pSchlitz->PruefeWerte().nWert, 0u);
    }
    // Both passes put a slot at head 6 and neither took it away, so a count of 1 shows the
    // replacement.
    ASSERT_EQ(Schlitze(*m_pHolz).size(), 1u) << "the second replaced the first";
    Schlitz(*m_pHolz, 5, 0);
    EXPECT_EQ(Schlitze(*m_pHolz).size(), 2u) << "the other head keeps its own";
}

TEST_F(Schlitzen, OneDialogGivesEveryPickedHeadItsSlotAndADrillingOnlyWithRowsAndColumns)
{
    // Same size as the first member but 1 further along Y, so the height of 0.24 expected below
    // holds for both.
    CHolz* pZweites = Holz(CPunkt(0, 1, 0), CPunkt(4, 1.12, 0.24));
    // Both passes use the same members. The second finds the slots of the first already there, and
    // the count has to stay at 3 instead of growing to 6.
    for (const bool bBohrung : {false, true})
    {
        SCOPED_TRACE(bBohrung);
        // Built anew in each pass, because the dialog's constructor takes the list over by move.
        std::vector<CSchlitzen::Kopf> koepfe{{m_pHolz, 6}, {m_pHolz, 5}, {pZweites, 6}};
        const CRefPointer<CSchlitzen> pDialog(new CSchlitzen(std::move(koepfe)));
        pDialog->SetBreite(0.04);
        pDialog->SetTiefe(0.12);
        pDialog->SetLaenge(0.3);
        // Deliberately outside 0 to 3: 5 is a full turn and a quarter, so 5 - 4 = 1 is what the
        // slots must hold.
        pDialog->SetSeite(5);
        if (bBohrung)
        {
            SetzeGesetzt(pDialog->m_BohrDurchmesser, 0.012);
            SetzeGesetzt(pDialog->m_BohrReihen, 1);
            SetzeGesetzt(pDialog->m_BohrSpalten, 2);
        }
        // This call turns the one set of dialog values into a separate slot for each listed head.
        // The dialog object has to let go of the members in doing so, which the next line checks.
        EXPECT_EQ(pDialog->EndData(0, nullptr), 0);
        EXPECT_EQ(pDialog->GetHolzAnzahl(), 0) << "the dialog object holds no member, the sheet deletes it";

        std::vector<CSchlitzen*> alle = Schlitze(*m_pHolz);
        const std::vector<CSchlitzen*> zweite = Schlitze(*pZweites);
        alle.insert(alle.end(), zweite.begin(), zweite.end());
        ASSERT_EQ(alle.size(), 3u) << "one a head, the old ones replaced";
        for (const CSchlitzen* pSchlitz : alle)
        {
            EXPECT_DOUBLE_EQ(pSchlitz->GetBreite().m_Value, 0.04);
            EXPECT_DOUBLE_EQ(pSchlitz->GetTiefe().m_Value, 0.12);
            EXPECT_DOUBLE_EQ(pSchlitz->GetLaenge().m_Value, 0.3);
            EXPECT_EQ(pSchlitz->GetSeite().m_Value, 1) << "the side kept within 0 to 3";
            EXPECT_NE(pSchlitz->IstUserBearbeitung(), 0);
        }
        // One connection is counted for each head, not one for each hole: with 1 row and 2 columns
        // at three heads the result is 3, not 6.
        int nBohrungen = 0;
        for (const CHolz* pHolz : {m_pHolz, pZweites})
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : pHolz->GetBearbeitungen().GetFolge())
                if (const auto* pBohrung =
                        KindCast<CBohrungsVerbindung>(static_cast<CBaseBearbeitung*>(pBearbeitung)))
                {
                    ++nBohrungen;
                    EXPECT_EQ(pBohrung->m_Art.m_Value, 2);
                    EXPECT_DOUBLE_EQ(pBohrung->m_Anfang.m_Value, 0.12) << "as long as the slot is deep";
                    EXPECT_EQ(pBohrung->m_Richtung.m_Value, 1);
                    EXPECT_DOUBLE_EQ(pBohrung->m_Seitenabstand.m_Value, 0.24) << "the member's height";
                }
        EXPECT_EQ(nBohrungen, bBohrung ? 3 : 0);
    }
}

TEST_F(Schlitzen, TextsAndStoredForms)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    CString text;
    Schlitz(*m_pHolz, 5, 0)->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Slot Timber beginning");
    Schlitz(*m_pHolz, 6, 0)->GetText(text, m_pHolz);
    EXPECT_STREQ(text, "Slot Timber end");

    // Set back before the object is made, so that the stored form does not depend on how many
    // machinings were created earlier.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CSchlitzen schlitz;
    schlitz.SetBreite(0.04);
    schlitz.SetTiefe(0.12);
    schlitz.SetLaenge(0.3);
    schlitz.SetSeite(1);
    // The height 0.1 is off the middle of the member, 0.12, so this point cannot be mistaken for a
    // centred one.
    schlitz.SetBezugsPunkt(CPunkt(3.9, 0.06, 0.1));
    const CRefPointer<CSchlitzen> pGelesen = golden_satz::WieGolden(schlitz, "Schlitzen-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->GetBezugsPunkt(), nullptr);
    EXPECT_EQ(CPunkt(*pGelesen->GetBezugsPunkt()), CPunkt(3.9, 0.06, 0.1));
    EXPECT_EQ(pGelesen->GetSeite().m_Value, 1);
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    CSchlitzen_Blockbohle bohle;
    EXPECT_NE(golden_satz::WieGolden(bohle, "Schlitzen_Blockbohle-v1.hex"), nullptr);

    // Version 1 holds no reference point: the slot is centred on the member's box.
    const CRefPointer<CSchlitzen> pAlt = archiv_test::Load<CSchlitzen>(
        archiv_fassung::AlteFassung<CSchlitzen, CKamm>(1,
                                                       [](CArchive& ar)
                                                       {
                                                           // The order of these writes is the record's layout
                                                           // and must stay as it is: a null object, head 6,
                                                           // side 0, then three doubles ending with the width
                                                           // 0.04 and the depth 0.12.
                                                           ar.WriteObject(nullptr);
                                                           ar << Int(6) << Int(0) << Double(0.0)
                                                              << Double(0.04) << Double(0.12);
                                                       }));
    ASSERT_NE(pAlt, nullptr);
    EXPECT_EQ(pAlt->GetBezugsPunkt(), nullptr);
    // The slot comes out of the archive without a member. It needs one before ModifyKoerper, since
    // its centre is taken from the member's box.
    pAlt->AddHolz(*m_pHolz);
    ASSERT_TRUE(pAlt->ModifyKoerper(m_pHolz));
    // Half the height of 0.24 give or take half the width: 0.12 ± 0.02, the same span as for head
    // 6 and side 0 in the first test.
    ErwarteSpanne(*pAlt->GetWahlkoerper(), CPunkt(0, 0, 1), {0.10, 0.14});
    // Version 3 is one past the newest stored here. The record is left empty, so the refusal has
    // to come from the version number and not from a field.
    EXPECT_EQ(archiv_fassung::Ursache<CSchlitzen>(
                  archiv_fassung::AlteFassung<CSchlitzen, CKamm>(3, [](CArchive&) {})),
              CArchiveException::badSchema);
}
} // namespace schlitzen_test
