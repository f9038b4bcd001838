// The stored forms of the head joints and of the eaves-boarding notch: golden records written,
// read and written the same, every truncation refused; the older versions each reads, the versions
// none reads; a built tenon with its pin and pegs read back; the notch of an older project read,
// listed and applied without a change of the body, its interval count bounded by the bytes left.
#include "model/machining/TraufschalungsAusklingung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Versatz.h"
#include "model/machining/Zapfen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/KopfBearbeitungTestHilfen.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

using namespace kopf_test;
using archiv_test::Bytes;
using golden_satz::Golden;
using golden_satz::WieGolden;

namespace
{
class KopfBearbeitungArchiv : public KopfBearbeitungTest
{
protected:
    // Typed values are read in the object form of current project files.
    CAktuelleProjektVersion m_version;
};

// The point's stored form: its flags word and its three numbers.
void SchreibePunkt(CArchive& ar, CPunkt p)
{
    p.Serialize(ar);
}
} // namespace

TEST_F(KopfBearbeitungArchiv, GoldenRecordsOfTheHeadJoints)
{
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CKopfBearbeitung> pKopf(new CKopfBearbeitung(1, 1));
    pKopf->SetKopfAnKopf(1);
    const CRefPointer<CKopfBearbeitung> pKopfGelesen =
        WieGolden<CKopfBearbeitung>(*pKopf, "KopfBearbeitung-v3.hex");
    ASSERT_NE(pKopfGelesen, nullptr);
    EXPECT_EQ(pKopfGelesen->GetKopfSeite(), 1);
    EXPECT_EQ(pKopfGelesen->GetKopfAnKopf(), 1);
    EXPECT_EQ(pKopfGelesen->GetStandardwerte(), 1);
    EXPECT_EQ(pKopfGelesen->GetPartnerPflicht().m_Value, 1);

    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CZapfen> pZapfen(new CZapfen(1, true, FALSE));
    const CRefPointer<CZapfen> pZapfenGelesen = WieGolden<CZapfen>(*pZapfen, "Zapfen-v5.hex");
    ASSERT_NE(pZapfenGelesen, nullptr);
    EXPECT_EQ(pZapfenGelesen->GetAutoRichtung().m_Value, 1);
    EXPECT_DOUBLE_EQ(pZapfenGelesen->GetDicke().m_Value, 0.04);
    EXPECT_DOUBLE_EQ(pZapfenGelesen->GetAbsatzLinks().m_Value, 0.01);
    EXPECT_EQ(pZapfenGelesen->GetAbsatz().m_Value, 3);

    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CZapfenMitBohrung> pMitBohrung(new CZapfenMitBohrung(0, false, FALSE));
    const CRefPointer<CZapfenMitBohrung> pMitBohrungGelesen =
        WieGolden<CZapfenMitBohrung>(*pMitBohrung, "ZapfenMitBohrung-v1.hex");
    ASSERT_NE(pMitBohrungGelesen, nullptr);
    EXPECT_EQ(pMitBohrungGelesen->GetKopfAnschlussArt(), 9);

    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CVersatz> pVersatz(new CVersatz(1, CVersatz::kDoppelterVersatz, FALSE, true));
    const CRefPointer<CVersatz> pVersatzGelesen = WieGolden<CVersatz>(*pVersatz, "Versatz-v2.hex");
    ASSERT_NE(pVersatzGelesen, nullptr);
    EXPECT_EQ(pVersatzGelesen->GetVersatzArt().m_Value, CVersatz::kDoppelterVersatz);
    EXPECT_DOUBLE_EQ(pVersatzGelesen->GetStirntiefe().m_Value, 0.02);
    EXPECT_DOUBLE_EQ(pVersatzGelesen->GetFersentiefe().m_Value, 0.03);
}

TEST_F(KopfBearbeitungArchiv, OlderVersionsReadWhatTheyHeldAndUnknownOnesAreRefused)
{
    // Version 1 of the head machining: no head-to-head flag; version 2: no head body.
    const auto kopf = [](WORD wVersion)
    {
        return archiv_fassung::AlteFassung<CKopfBearbeitung, CBaseBearbeitung>(
            wVersion,
            [wVersion](CArchive& ar)
            {
                if (wVersion == 2)
                    ar << static_cast<LONG>(1);
                Int pflicht(0), ende(1);
                ar << static_cast<LONG>(1);
                SerializeItems(ar, pflicht, ende);
            });
    };
    for (const WORD wVersion : {1, 2})
    {
        const CRefPointer<CKopfBearbeitung> pGelesen = archiv_test::Load<CKopfBearbeitung>(kopf(wVersion));
        ASSERT_NE(pGelesen, nullptr) << wVersion;
        EXPECT_EQ(pGelesen->GetKopfAnKopf(), wVersion == 2 ? 1 : 0);
        EXPECT_EQ(pGelesen->GetKopfKoerper(), nullptr);
        EXPECT_EQ(pGelesen->GetPartnerPflicht().m_Value, 0);
        EXPECT_EQ(pGelesen->GetKopfSeite(), 1);
    }

    // A version-4 tenon with orientation 2 or 3 chooses its orientation itself.
    for (const int nRichtung : {1, 3})
    {
        const Bytes alt = archiv_fassung::AlteFassung<CZapfen, CKopfBearbeitung>(
            4,
            [nRichtung](CArchive& ar)
            {
                ar.WriteObject(nullptr);
                ar.WriteObject(nullptr);
                for (int i = 0; i < 3; ++i)
                    SchreibePunkt(ar, CPunkt(0, 0, 0));
                Int richtung(nRichtung), mittig(1), absatz(0);
                Double dicke(0.04), laenge(0.04), rand(0.0), links(0.0), rechts(0.0);
                SerializeItems(ar, richtung, mittig, absatz, dicke, laenge, rand, links, rechts);
            });
        const CRefPointer<CZapfen> pGelesen = archiv_test::Load<CZapfen>(alt);
        ASSERT_NE(pGelesen, nullptr) << nRichtung;
        EXPECT_EQ(pGelesen->GetAutoRichtung().m_Value, nRichtung >= 2 ? 1 : 0);
        EXPECT_EQ(pGelesen->GetRichtung().m_Value, nRichtung);
    }

    for (const WORD wVersion : {0, 4})
        EXPECT_EQ(
            archiv_fassung::Ursache<CKopfBearbeitung>(
                archiv_fassung::AlteFassung<CKopfBearbeitung, CBaseBearbeitung>(wVersion, [](CArchive&) {})),
            CArchiveException::badSchema)
            << wVersion;
    for (const WORD wVersion : {0, 6})
        EXPECT_EQ(archiv_fassung::Ursache<CZapfen>(
                      archiv_fassung::AlteFassung<CZapfen, CKopfBearbeitung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    for (const WORD wVersion : {0, 2})
        EXPECT_EQ(archiv_fassung::Ursache<CZapfenMitBohrung>(
                      archiv_fassung::AlteFassung<CZapfenMitBohrung, CZapfen>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CVersatz>(
                      archiv_fassung::AlteFassung<CVersatz, CKopfBearbeitung>(wVersion, [](CArchive&) {})),
                  CArchiveException::badSchema)
            << wVersion;
}

TEST_F(KopfBearbeitungArchiv, ABuiltTenonKeepsItsPinAndItsPegsThroughASave)
{
    CHolz* pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
    Holz(CPunkt(4, -1, -0.1), CPunkt(4.2, 1, 0.4), CPunkt(0, 1, 0));
    const CRefPointer<CZapfenMitBohrung> pZapfen(new CZapfenMitBohrung(1, false, TRUE));
    pZapfen->AddHolz(pHolz);
    ASSERT_TRUE(pZapfen->ModifyKoerper(pHolz));
    // The record of the tenon alone: its members' records are theirs.
    pZapfen->LoeseHoelzer();
    const Bytes satz = archiv_test::Store(pZapfen);
    const CRefPointer<CZapfenMitBohrung> pGelesen = archiv_test::Load<CZapfenMitBohrung>(satz);
    ASSERT_NE(pGelesen, nullptr);
    ASSERT_NE(pGelesen->GetKopfKoerper(), nullptr);
    EXPECT_EQ(pGelesen->GetKopfKoerper()->GetAnzahlFlaechen(),
              pZapfen->GetKopfKoerper()->GetAnzahlFlaechen());
    ASSERT_TRUE(pGelesen->GetBohrung() && pGelesen->GetGegenbohrung());
    EXPECT_DOUBLE_EQ(pGelesen->GetBohrung()->GetDurchmesser(), 0.014);
    EXPECT_EQ(pGelesen->GetZapfenEnde(), pZapfen->GetZapfenEnde());
    archiv_fassung::JederAbschnittScheitert<CZapfenMitBohrung>(satz);
}

TEST_F(KopfBearbeitungArchiv, TheEavesBoardingNotchOfAnOlderProjectIsReadListedAndChangesNoBody)
{
    const ScopedLanguageLibrary englisch("SpracheE.DLL");
    const Bytes golden = Golden("TraufschalungsAusklingung-v1.hex");
    const CRefPointer<CTraufschalungsAusklingung> pNotch =
        archiv_test::Load<CTraufschalungsAusklingung>(golden);
    ASSERT_NE(pNotch, nullptr);
    // Its edge's points are written again with their ends marked, as every read marks them; the
    // record is compared only as first written.
    archiv_fassung::JederAbschnittScheitert<CTraufschalungsAusklingung>(golden);
    ASSERT_EQ(pNotch->GetIntervalle().size(), 2u);
    EXPECT_DOUBLE_EQ(pNotch->GetIntervalle()[1].dVon, 1.5);
    EXPECT_DOUBLE_EQ(pNotch->GetIntervalle()[1].dBis, 2.25);
    EXPECT_EQ(pNotch->GetTeilung(), nullptr);
    EXPECT_EQ(pNotch->IstUserBearbeitung(), 0);

    // Version 2 reads alike. The version word follows the class tag and the machining's part, which
    // are as long as a plain machining's record with the longer class name.
    Bytes zwei = golden;
    const std::size_t nVersion =
        archiv_test::Store(CRefPointer<CBaseBearbeitung>(new CBaseBearbeitung)).size() -
        std::string("CBaseBearbeitung").size() + std::string("CTraufschalungsAusklingung").size();
    ASSERT_EQ(zwei.substr(nVersion, 2), archiv_test::Le16(1));
    zwei.replace(nVersion, 2, archiv_test::Le16(2));
    EXPECT_NE(archiv_test::Load<CTraufschalungsAusklingung>(zwei), nullptr);
    // A count of intervals that the bytes left cannot hold is refused before anything is made.
    Bytes riesig = golden;
    riesig.replace(nVersion + 2 + 2, 4, archiv_test::Le32(0x7fffffff));
    EXPECT_NE(archiv_fassung::Ursache<CTraufschalungsAusklingung>(riesig), CArchiveException::none);

    CHolz* pHolz = Holz(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.24));
    const double dVolumen = Volumen(*pHolz->GetKoerper());
    pNotch->AddHolz(pHolz);
    pHolz->BearbeitungenAusfuehren();
    EXPECT_NEAR(Volumen(*pHolz->GetKoerper()), dVolumen, 1e-12);
    CString text;
    EXPECT_TRUE(pNotch->GetText(text, pHolz));
    EXPECT_STREQ(text, "Boarding of eaves");
    // A member that goes leaves only its entry.
    EXPECT_FALSE(pNotch->OnHolzMessage(CBaseBearbeitung::kHolzEntfernt, pHolz));
    EXPECT_EQ(pNotch->GetHolzAnzahl(), 0);
}
