// The cut machining: a member ends exactly at a plane whether the plane lies inside or beyond its
// head, or flush with the faces of a member it meets; which older cuts a new one replaces; its texts
// and every stored version.
#include "model/machining/SchnittBearbeitung.h"

#include "geometry/solids/KoerperAusdehnung.h"
#include "geometry/tests/KoerperTestHilfen.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace schnitt_an_ebene_test
{
// Unit x serves both as the normal of the cut planes and as the direction lengths are measured in.
// As the free member lies along x from 0, a measured extent reads directly as an x coordinate.
const CPunkt kX(1, 0, 0);
using archiv_fassung::AlteFassung;
using archiv_test::Bytes;

class SchnittAnEbeneUndHolz : public ProjektSpeicherTest
{
protected:
    // The free member 3 m × 0.10 × 0.20 along x from 0.
    CRefPointer<CHolz> Holz() { return HolzMit(HolzPosition(1203), Balken(3.0)); }
    // A member across it along y, 0.2 wide from x0, its frame of its own: its faces square to x
    // stand across its length.
    CRefPointer<CHolz> Quer(double x0)
    {
        // Made without a position, so its directions have to be set by hand before the cut can
        // tell which of its faces run across its length.
        const CRefPointer<CHolz> pHolz(new CHolz(0));
        // Length along y, width along -x, height along z: y cross -x gives z, so the frame stays
        // right-handed although the member is turned a quarter against the free one.
        pHolz->SetRichtungen(CPunkt(0, 1, 0), CPunkt(-1, 0, 0), CPunkt(0, 0, 1));
        // Two long and 1 high against a section of 0.10 × 0.20, so its faces at x0 and x0 + 0.2
        // are much larger than the head that is to end on them.
        pHolz->SetKoerper(HolzKisten({{CPunkt(x0, -1, -0.5), CPunkt(x0 + 0.2, 1, 0.5)}}));
        // Keeps an owner for the life of the fixture. A caller that writes *Quer(3.8) holds only a
        // temporary pointer, which is gone at the end of that statement while the cut made there
        // is still in use.
        m_quer.Add(pHolz);
        return pHolz;
    }
    CRefObjectArray<CHolz> m_quer{1};
    // Gives the two ends along x, not a single length, so a test sees which head has moved. The
    // body is dereferenced unchecked: the member must have one.
    static std::pair<double, double> Laenge(const CHolz& holz)
    {
        double dMin = 0.0, dMax = 0.0;
        EXPECT_TRUE(GetKoerperAusdehnung(*holz.GetKoerper(), kX, dMin, dMax));
        return {dMin, dMax};
    }
    // Counts the machinings of the member whatever their type, so it suits only members that carry
    // nothing but the cuts under test.
    static int Anzahl(const CHolz& holz) { return static_cast<int>(holz.GetBearbeitungen().GetFolge().size()); }
};

TEST_F(SchnittAnEbeneUndHolz, APlaneCutEndsTheMemberAtThePlaneInsideOrBeyondItsHead)
{
    // Side 5 is the head at the start, 6 the one at the end, and 0 leaves the choice to the cut: a
    // plane at 2.7 is 0.3 from the end and 2.7 from the start, so it takes the end. A given side
    // wins over nearness: the plane at 1.0 lies nearer the start, yet side 6 leaves 0 to 1.0. The
    // row with -kX shows that the normal may point either way.
    const struct
    {
        const char* pszFall;
        CEbene ebene;
        int nSeite;
        double dVon, dBis;
    } faelle[] = {
        {"0.2 inside the start", CEbene(CPunkt(0.2, 0, 0), kX), 5, 0.2, 3.0},
        {"0.7 beyond the end", CEbene(CPunkt(3.7, 0, 0), -kX), 6, 0.0, 3.7},
        {"0.3 inside the end, head found", CEbene(CPunkt(2.7, 0, 0), kX), 0, 0.0, 2.7},
        {"0.4 beyond the start, head found", CEbene(CPunkt(-0.4, 0, 0), kX), 0, -0.4, 3.0},
        {"2.0 inside the end: plain shortening", CEbene(CPunkt(1.0, 0, 0), kX), 6, 0.0, 1.0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CSchnittBearbeitung> pSchnitt(
            new CSchnittBearbeitung(*pHolz, fall.ebene, fall.nSeite, CSchnittBearbeitung::kModusEbene));
        EXPECT_TRUE(pSchnitt->IsInDataBase());
        EXPECT_EQ(pSchnitt->GetArt(), 8);
        // The cut is applied by hand here; the extents, the volume and the kind of the head read
        // below depend on this call having succeeded.
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        const auto [dVon, dBis] = Laenge(*pHolz);
        EXPECT_NEAR(dVon, fall.dVon, 1e-9);
        EXPECT_NEAR(dBis, fall.dBis, 1e-9);
        // The section is 0.10 × 0.20 = 0.02, so 0 to 3.7 must give 0.074 and 0.2 to 3.0 must give
        // 0.056. The extents alone would not show a lengthened head that had lost part of its
        // section.
        EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), (fall.dBis - fall.dVon) * 0.02, 1e-9);
        // Derived from the end that moved: a start other than 0.0 means head 5, otherwise 6. The
        // exact comparison holds because dVon is a literal of the table. In the rows with side 0
        // this checks the head the cut found for itself.
        const int nKopf = fall.dVon != 0.0 ? 5 : 6;
        EXPECT_EQ(pSchnitt->GetKopfArt(), nKopf);
        // One face and no more: the new end takes the place of the old head face and does not join
        // it.
        EXPECT_EQ(FlaechenDerArt(*pHolz->GetKoerper(), nKopf), 1) << "the cut face of the head's kind";
    }
}

TEST_F(SchnittAnEbeneUndHolz, AMemberCutAtAnotherEndsFlushWithItsNearFace)
{
    // Beyond the end, then inside it near the start.
    for (const double x0 : {3.5, 0.4})
    {
        SCOPED_TRACE(x0);
        const CRefPointer<CHolz> pHolz = Holz();
        const CRefPointer<CHolz> pQuer = Quer(x0);
        // 1.5 is half the free member's length. At 3.5 the end is lengthened to the near face; at
        // 0.4 the cross member fills 0.4 to 0.6 and the start goes back to 0.6, the face towards
        // the part that remains.
        const int nSeite = x0 > 1.5 ? 6 : 5;
        // The order of the two members matters: the first is the one the cut is made at, the
        // second the one that is cut.
        const CRefPointer<CSchnittBearbeitung> pSchnitt(
            new CSchnittBearbeitung(*pQuer, *pHolz, nSeite, CSchnittBearbeitung::kModusHolz));
        EXPECT_TRUE(pSchnitt->IstHolzHolz());
        // Kept to compare by identity, which shows that the refused call has not even exchanged
        // the body for an equal one.
        CHolzMultiPlane* pQuerKoerper = pQuer->GetKoerper();
        EXPECT_FALSE(pSchnitt->ModifyKoerper(pQuer)) << "the member the cut is made at is not cut";
        EXPECT_EQ(pQuer->GetKoerper(), pQuerKoerper);
        ASSERT_TRUE(pSchnitt->ModifyKoerper(pHolz));
        const auto [dVon, dBis] = Laenge(*pHolz);
        EXPECT_NEAR(dVon, x0 > 1.5 ? 0.0 : 0.6, 1e-9);
        EXPECT_NEAR(dBis, x0 > 1.5 ? 3.5 : 3.0, 1e-9);
    }
}

TEST_F(SchnittAnEbeneUndHolz, ANewCutAtAMemberReplacesTheOldOneOfThatHeadAndPlaneCutsStay)
{
    const CBerechnungEingeschaltet berechnung;
    const CRefPointer<CHolz> pHolz = Holz();
    const CRefPointer<CHolz> pQuer = Quer(3.5);
    const CRefPointer<CSchnittBearbeitung> pErster(
        new CSchnittBearbeitung(*pQuer, *pHolz, 6, CSchnittBearbeitung::kModusHolz));
    // Same head but another cross member, at 3.8 instead of 3.5: the head decides what is
    // replaced, not the member that is met.
    const CRefPointer<CSchnittBearbeitung> pZweiter(
        new CSchnittBearbeitung(*Quer(3.8), *pHolz, 6, CSchnittBearbeitung::kModusHolz));
    EXPECT_EQ(Anzahl(*pHolz), 1) << "the second only";
    // Compared by identity, since a count of one would also fit if the first cut had stayed and
    // the second had been turned away.
    EXPECT_EQ(pHolz->GetBearbeitungen().GetFolge().front(), pZweiter.operator CSchnittBearbeitung*());

    // A fresh member, so that the count below takes in the plane cuts alone. Both act on head 6,
    // at 3.2 and 3.4, and neither displaces the other.
    const CRefPointer<CHolz> pAnderes = Holz();
    const CRefPointer<CSchnittBearbeitung> pEbene1(
        new CSchnittBearbeitung(*pAnderes, CEbene(CPunkt(3.2, 0, 0), kX), 6, CSchnittBearbeitung::kModusEbene));
    const CRefPointer<CSchnittBearbeitung> pEbene2(
        new CSchnittBearbeitung(*pAnderes, CEbene(CPunkt(3.4, 0, 0), kX), 6, CSchnittBearbeitung::kModusEbene));
    EXPECT_EQ(Anzahl(*pAnderes), 2) << "two plane cuts of one head stay";
}

TEST_F(SchnittAnEbeneUndHolz, WithoutABodyOrAPlaneNothingIsCut)
{
    const CRefPointer<CHolz> pHolz = Holz();
    // A cut made without arguments has mode -1, which stands for no mode chosen.
    CSchnittBearbeitung ohneEbene;
    EXPECT_EQ(ohneEbene.GetModus(), -1);
    const CRefPointer<CSchnittBearbeitung> pSchnitt(
        new CSchnittBearbeitung(*pHolz, CEbene(CPunkt(2.0, 0, 0), kX), 6, CSchnittBearbeitung::kModusEbene));
    const CRefPointer<CHolz> pQuer = Quer(3.5);
    const CRefPointer<CSchnittBearbeitung> pAmHolz(
        new CSchnittBearbeitung(*pQuer, *pHolz, 6, CSchnittBearbeitung::kModusHolz));
    // The bodies go one after the other. While the free member still has its own, the first
    // refusal can only come from the cross member; with both removed at once the two causes could
    // not be told apart.
    pQuer->SetKoerper(nullptr);
    EXPECT_FALSE(pAmHolz->ModifyKoerper(pHolz)) << "the member it is made at has no body";
    pHolz->SetKoerper(nullptr);
    EXPECT_FALSE(pSchnitt->ModifyKoerper(pHolz));
}

TEST_F(SchnittAnEbeneUndHolz, TheTextsNameTheModeAndTheMember)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const CRefPointer<CHolz> pHolz = Holz();
    const CRefPointer<CHolz> pQuer = Quer(3.5);
    const CRefPointer<CSchnittBearbeitung> pEbene(
        new CSchnittBearbeitung(*pHolz, CEbene(CPunkt(2.0, 0, 0), kX), 6, CSchnittBearbeitung::kModusEbene));
    // The cross member is passed first and the free one second; the texts below number the members
    // in this order, so one cut describes itself differently depending on which member asks.
    const CRefPointer<CSchnittBearbeitung> pAmHolz(
        new CSchnittBearbeitung(*pQuer, *pHolz, 6, CSchnittBearbeitung::kModusVerbindungsHolz));
    CString text;
    EXPECT_TRUE(pEbene->GetText(text, pHolz));
    EXPECT_EQ(text, CString("Lengthen/Shorten at edge"));
    EXPECT_TRUE(pAmHolz->GetText(text, pQuer));
    EXPECT_EQ(text, CString("Lengthen/Shorten at timber, 1st timber"));
    EXPECT_TRUE(pAmHolz->GetText(text, pHolz));
    EXPECT_EQ(text, CString("Lengthen/Shorten at timber, 2nd timber"));
    text = "";
    EXPECT_TRUE(CSchnittBearbeitung().GetText(text, nullptr));
    EXPECT_EQ(text, CString("")) << "mode -1 writes nothing";
}

TEST_F(SchnittAnEbeneUndHolz, TheRecordIsItsGoldenRecordAndEveryOlderVersionReads)
{
    {
        const CRefPointer<CHolz> pHolz = Holz();
        // Set back just before the cut is made, so that the count does not depend on how many
        // machinings earlier tests have created and the record can match a fixed file.
        CBaseBearbeitung::ZaehlerZuruecksetzen();
        const CRefPointer<CSchnittBearbeitung> pGemacht(
            new CSchnittBearbeitung(*pHolz, CEbene(CPunkt(2.5, 0, 0), kX), 6, CSchnittBearbeitung::kModusEbene));
        // The constructor has joined the cut to the member; it is taken out again so that the
        // record holds the cut without its member.
        pGemacht->EntferneHolz(pHolz);
        const CRefPointer<CSchnittBearbeitung> pGelesen =
            golden_satz::WieGolden(*pGemacht, "SchnittBearbeitung-v5.hex");
        ASSERT_NE(pGelesen, nullptr);
        ASSERT_EQ(pGelesen->GetSchnittebenen().GetSize(), 1);
        EXPECT_TRUE(pGelesen->GetSchnittebenen().GetAt(1)->IsIdentisch(CEbene(CPunkt(2.5, 0, 0), kX)));
        EXPECT_EQ(pGelesen->GetKopfArt(), 6);
        // The number behind kModusEbene as it stands in stored records, so it must not change.
        EXPECT_EQ(pGelesen->GetModus(), 1);
        EXPECT_EQ(pGelesen->GetArt(), 8);
    }
    const CRefPointer<CHolz> pHolz = Holz();
    // Writes the cut's own part of an old record. Version 4 holds the planes, the side, the mode
    // and the kind; 3 only mode and kind; 2 the kind alone; 1 the kind and then a member. The
    // fields follow one another without names, so the order of the writes is the format.
    const auto fassung = [&](WORD wVersion, CObject* pReferenz)
    {
        return AlteFassung<CSchnittBearbeitung, CBaseBearbeitung>(wVersion,
                                                                  [&](CArchive& ar)
                                                                  {
                                                                      if (wVersion == 4)
                                                                      {
                                                                          ar.WriteCount(1);
                                                                          ar.WriteObject(pReferenz);
                                                                          ar << static_cast<LONG>(5);
                                                                      }
                                                                      if (wVersion >= 3)
                                                                          ar << static_cast<LONG>(2);
                                                                      ar << static_cast<LONG>(8);
                                                                      // The reference comes last and is written even when
                                                                      // null: whether a member stands here is what tells
                                                                      // the two modes of version 1 apart.
                                                                      if (wVersion == 1)
                                                                          ar.WriteObject(pReferenz);
                                                                  });
    };
    const CRefPointer<CObjEbene> pEbene(new CObjEbene(CEbene(CPunkt(0.4, 0, 0), kX)));
    // What a version lacks comes back as a default: side 0 before version 4, mode -1 in version 2.
    // Version 1 has no mode either, but it is derived there: 2 with a member, 1 with a null
    // reference.
    const struct
    {
        WORD wVersion;
        CObject* pReferenz;
        int nModus, nSeite, nEbenen, nHoelzer;
    } faelle[] = {
        {4, pEbene, 2, 5, 1, 0},
        {3, nullptr, 2, 0, 0, 0},
        {2, nullptr, -1, 0, 0, 0},
        {1, pHolz, 2, 0, 0, 1},
        {1, nullptr, 1, 0, 0, 0},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.wVersion);
        const Bytes bytes = fassung(fall.wVersion, fall.pReferenz);
        const CRefPointer<CSchnittBearbeitung> pGelesen = archiv_test::Load<CSchnittBearbeitung>(bytes);
        ASSERT_NE(pGelesen, nullptr);
        EXPECT_EQ(pGelesen->GetModus(), fall.nModus);
        EXPECT_EQ(pGelesen->GetKopfArt(), fall.nSeite);
        EXPECT_EQ(pGelesen->GetArt(), 8);
        EXPECT_EQ(pGelesen->GetSchnittebenen().GetSize(), fall.nEbenen);
        EXPECT_EQ(pGelesen->GetHolzAnzahl(), fall.nHoelzer);
        // Left out for the version 1 record with a member, whose bytes also contain that member's
        // own record and not just fields of the cut.
        if (fall.wVersion != 1 || !fall.pReferenz)
            archiv_fassung::JederAbschnittScheitert<CSchnittBearbeitung>(bytes);
    }
    // Version 5 is the golden record's, so 6 is the first unknown one and must fail for its
    // version. The two mismatched objects below need only fail, whatever the cause given.
    EXPECT_EQ(archiv_fassung::Ursache<CSchnittBearbeitung>(fassung(6, nullptr)), CArchiveException::badSchema);
    EXPECT_NE(archiv_fassung::Ursache<CSchnittBearbeitung>(fassung(4, pHolz)), CArchiveException::none)
        << "a member where a plane stands";
    EXPECT_NE(archiv_fassung::Ursache<CSchnittBearbeitung>(fassung(1, pEbene)), CArchiveException::none)
        << "a plane where a member stands";
}

TEST_F(SchnittAnEbeneUndHolz, AnOldPlaneArrayCountPastTheBytesLeftIsRefused)
{
    const Bytes bytes = AlteFassung<CSchnittBearbeitung, CBaseBearbeitung>(4,
                                                                           [](CArchive& ar)
                                                                           {
                                                                               // Announces 2147483647 planes with just four bytes
                                                                               // behind the count, so loading has to end in an
                                                                               // exception of some kind.
                                                                               ar.WriteCount(0x7FFFFFFF);
                                                                               ar << static_cast<LONG>(5);
                                                                           });
    EXPECT_NE(archiv_fassung::Ursache<CSchnittBearbeitung>(bytes), CArchiveException::none);
}
} // namespace schnitt_an_ebene_test
