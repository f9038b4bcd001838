// The member inscription: its reference edge across the chosen face at the distance from the head,
// the text drawn at its middle with the alignment of its head, its text as it stands, and its stored
// form.
#include "model/machining/Holzbeschriftung.h"

#include "core/GraphObjArray.h"
#include "graphics/objects/GOKante.h"
#include "graphics/objects/GOText.h"
#include "model/tests/ArchivFassungen.h"
#include "model/tests/GoldenSaetze.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/ProjektVersion.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

namespace holzbeschriftung_test
{
// Holds one member and the inscription made last on it. The position behind the member is kept
// alive by the test listener, since the member only refers to it. The language library has to be
// loaded for the texts that carry a translated label.
class Holzbeschriftung : public ProjektSpeicherTest
{
protected:
    // A member 4 long, 0.1 wide and 0.2 high along x, its text measured from the head.
    CRefPointer<CHolzbeschriftung> Text(int nKopf, int nSeite, double dAbstand)
    {
        // The constructor puts the inscription on the member with its default side, which is then
        // overwritten. Side and distance have to be set before ModifyKoerper, because that call
        // works out the reference edge from them; it returns FALSE as no material is cut.
        m_pText = new CHolzbeschriftung(*m_holz, nKopf, "neuer text", 1);
        m_pText->m_Seite = Int(nSeite);
        m_pText->m_Abstand = Double(dAbstand);
        EXPECT_FALSE(m_pText->ModifyKoerper(m_holz)) << "the body stays as it is";
        return m_pText;
    }

    CRefPointer<CHolz> m_holz = HolzMit(HolzPosition(1203), Balken(4.0));
    // Keeps the inscription alive after the pointer returned by Text has gone, until the next call
    // of Text replaces it.
    CRefPointer<CHolzbeschriftung> m_pText;
    ScopedLanguageLibrary m_sprache{"SpracheE.DLL"};
    CAktuelleProjektVersion m_version;
};

TEST_F(Holzbeschriftung, TheEdgeRunsAcrossTheChosenFaceAtTheDistanceFromTheHead)
{
    // Head 5 measures from x = 0 and head 6 from x = 4. In the first case the cross plane at x = 1
    // cuts the top face z = 0.2 from y = 0 to y = 0.1. Each edge starts at the smaller y or z,
    // which the comparison of start and end relies on. Without a head the distance of 1 has no
    // effect and the edge lies at x = 0.
    const struct
    {
        const char* pszFall;
        int nKopf;
        int nSeite;
        double dAbstand;
        CPunkt anfang, ende;
    } faelle[] = {
        {"top face from the start head", 5, 1, 1.0, {1, 0, 0.2}, {1, 0.1, 0.2}},
        {"bottom face across the width", 5, 3, 1.0, {1, 0, 0}, {1, 0.1, 0}},
        {"side at least y", 5, 0, 1.0, {1, 0, 0}, {1, 0, 0.2}},
        {"side at most y", 5, 2, 1.0, {1, 0.1, 0}, {1, 0.1, 0.2}},
        {"a face outside 0 to 3 acts as the top", 5, 7, 1.0, {1, 0, 0.2}, {1, 0.1, 0.2}},
        {"distance 0 at the end head lies in its plane", 6, 1, 0.0, {4, 0, 0.2}, {4, 0.1, 0.2}},
        {"distance 0 at the start head lies in its plane", 5, 1, 0.0, {0, 0, 0.2}, {0, 0.1, 0.2}},
        {"without a head the cross plane runs through the origin", 0, 1, 1.0, {0, 0, 0.2}, {0, 0.1, 0.2}},
    };
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.pszFall);
        // The edge is a plain pointer into the inscription, and the pointer returned by Text ends
        // with this statement; m_pText is what keeps the edge valid for the checks below.
        const CObjKante* pKante = Text(fall.nKopf, fall.nSeite, fall.dAbstand)->GetBezugskante();
        ASSERT_NE(pKante, nullptr);
        EXPECT_NEAR(CPunkt(*pKante->GetAnfangsPunkt()).Abstand(fall.anfang), 0.0, 1e-9);
        EXPECT_NEAR(CPunkt(*pKante->GetEndPunkt()).Abstand(fall.ende), 0.0, 1e-9);
    }
}

TEST_F(Holzbeschriftung, TheTextsAlignmentFollowsItsHead)
{
    // Alignment 0 has the same code at both heads, while 1 and 2 swap theirs: 1440 and 1424 at
    // head 5 become 1424 and 1440 at head 6. Without a head the code is 0 whatever the alignment.
    const struct
    {
        int nKopf;
        int nAusrichtung;
        int nCode;
    } faelle[] = {{5, 0, 1416}, {5, 1, 1440}, {5, 2, 1424}, {6, 0, 1416},
                  {6, 1, 1424}, {6, 2, 1440}, {0, 0, 0},    {0, 2, 0}};
    for (const auto& fall : faelle)
        EXPECT_EQ(CHolzbeschriftung::Ausrichtungscode(fall.nKopf, fall.nAusrichtung), fall.nCode)
            << fall.nKopf << " " << fall.nAusrichtung;
}

TEST_F(Holzbeschriftung, TheMemberDrawsTheEdgeAndTheTextAsItStands)
{
    // A text that reads like a format stays as it is typed.
    const CString eingabe("%s%n 5%");
    const CRefPointer<CHolzbeschriftung> pText = Text(6, 1, 0.5);
    CGraphObjArray leer;
    // Neither ModifyKoerper nor a dialog change has run on this one, so it has no edge, and
    // drawing has to cope with that and with the missing first argument.
    const CRefPointer<CHolzbeschriftung> pOhneKante(new CHolzbeschriftung);
    pOhneKante->BuildGOArray(nullptr, &leer);
    EXPECT_EQ(leer.GetSize(), 0) << "no edge, nothing drawn";

    pText->m_Text = eingabe;
    CGraphObjArray objekte;
    EXPECT_TRUE(pText->BuildGOArray(nullptr, &objekte));
    ASSERT_EQ(objekte.GetSize(), 2);
    // The edge comes first and the text second, counted from m_nBase, the index at which the array
    // begins.
    EXPECT_NE(dynamic_cast<CGOKante*>(objekte.GetAt(objekte.m_nBase)), nullptr);
    const auto* pGOText = dynamic_cast<CGOText*>(objekte.GetAt(objekte.m_nBase + 1));
    ASSERT_NE(pGOText, nullptr);
    // The drawn text names the member as its owner, not the inscription.
    EXPECT_EQ(pGOText->GetOwner(), static_cast<CGraphObj*>(m_holz.operator CHolz*()));
    EXPECT_EQ(pGOText->GetText(), eingabe);
    CString text;
    EXPECT_TRUE(pText->GetText(text, m_holz));
    // The label comes from the language library and is joined to the typed text with two blanks.
    // The percent signs have to survive this as well, so the text must not be used as a format
    // string.
    EXPECT_EQ(text, CString("Timber text  ") + eingabe);
    // Agrees with ModifyKoerper returning FALSE: the inscription does not count as work on the
    // body.
    EXPECT_FALSE(pText->IstKoerperBearbeitung(m_holz->GetKoerper(), m_holz));
}

TEST_F(Holzbeschriftung, ANewInscriptionStandsOnTheTopFaceFromThePickedHead)
{
    // Made directly and not through Text, so that the constructor's own defaults are seen, and no
    // edge has been worked out yet.
    const CRefPointer<CHolzbeschriftung> pText(new CHolzbeschriftung(*m_holz, 6, "neuer text", 1));
    EXPECT_EQ(pText->m_Text.GetString(), CString("neuer text"));
    EXPECT_EQ(pText->m_Seite.m_Value, CHolzbeschriftung::kOben);
    EXPECT_EQ(pText->m_Seite.m_Status, CBasisWert::kSet);
    EXPECT_EQ(pText->m_Kopf.m_Value, 6);
    EXPECT_TRUE(pText->IsInDataBase());
    EXPECT_EQ(pText->GetErstesHolz(), m_holz.operator CHolz*());
    // A change in its dialog shows at once: the edge follows, the member is highlighted until it closes.
    pText->m_Seite = Int(CHolzbeschriftung::kUnten);
    int nErgebnis = 0;
    // The changed side alone is enough to build the edge, without a call of ModifyKoerper. On the
    // bottom face it lies at z = 0, where the default top face would give 0.2.
    EXPECT_TRUE(pText->OnUpdateDataItemEx(IDS_BESCHRIFTUNG_SEITE, 0, 0, nErgebnis));
    ASSERT_NE(pText->GetBezugskante(), nullptr);
    EXPECT_NEAR(pText->GetBezugskante()->GetAnfangsPunkt()->z, 0.0, 1e-9);
    EXPECT_TRUE(m_holz->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);
    pText->EndData(0, nullptr);
    EXPECT_FALSE(m_holz->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);
}

TEST_F(Holzbeschriftung, CancelTakesANewInscriptionOffTheMemberAndGivesAnEditedOneItsEdgeBack)
{
    // Reads the z of the edge's start, which tells top (0.2) from bottom (0). It needs an
    // inscription that already has an edge.
    const auto hoehe = [](const CHolzbeschriftung& text)
    { return text.GetBezugskante()->GetAnfangsPunkt()->z; };
    // Plays the change of the side in the dialog: the value first, then the notice that makes the
    // edge follow and highlights the member.
    const auto zeige = [](CHolzbeschriftung& text, int nSeite)
    {
        text.m_Seite = Int(nSeite);
        int nErgebnis = 0;
        text.OnUpdateDataItemEx(IDS_BESCHRIFTUNG_SEITE, 0, 0, nErgebnis);
    };
    const CRefPointer<CHolzbeschriftung> pNeu(new CHolzbeschriftung(*m_holz, 6, "neuer text", 1));
    zeige(*pNeu, CHolzbeschriftung::kUnten);
    // The inscription was never finished with EndData and still counts as new, so the cancel
    // undoes its making: it leaves both the member's machinings and the store.
    EXPECT_FALSE(pNeu->DOnRollBack(0, nullptr));
    EXPECT_FALSE(m_holz->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT) << "the highlight goes";
    EXPECT_EQ(pNeu->GetHolzAnzahl(), 0) << "the new text leaves the member";
    EXPECT_TRUE(m_holz->GetBearbeitungen().GetFolge().empty());
    EXPECT_FALSE(pNeu->IsInDataBase());

    const CRefPointer<CHolzbeschriftung> pText = Text(6, CHolzbeschriftung::kOben, 0.5);
    pText->EndData(0, nullptr);
    // From here on the text counts as an existing one being edited. Without this the cancel below
    // would take it off the member like the new one above.
    pText->SetNewObject(FALSE);
    const double dOben = hoehe(*pText);
    zeige(*pText, CHolzbeschriftung::kUnten);
    // If the edge had not moved, finding it at the old height after the cancel would prove
    // nothing.
    ASSERT_NE(hoehe(*pText), dOben);
    // The dialog's cancel gives the values back before the target's.
    pText->m_Seite = Int(CHolzbeschriftung::kOben);
    // The rollback works out the edge again from the values it finds, so the side has to be back
    // at the top before this call; otherwise the edge would stay at the bottom.
    EXPECT_FALSE(pText->DOnRollBack(0, nullptr));
    EXPECT_EQ(pText->GetErstesHolz(), m_holz.operator CHolz*()) << "an edited text stays";
    EXPECT_TRUE(pText->IsInDataBase());
    EXPECT_NEAR(hoehe(*pText), dOben, 1e-12) << "with the edge of the values it had";
    EXPECT_FALSE(m_holz->GetStatus() & CGraphObjDaten::GO_AUSGEWAEHLT);
}

TEST_F(Holzbeschriftung, StoredInscriptionsReadBackAndEveryTruncationIsRefused)
{
    // Reset before the inscription is made, so that the record compared with the stored one does
    // not depend on machinings made by earlier tests.
    CBaseBearbeitung::ZaehlerZuruecksetzen();
    const CRefPointer<CHolzbeschriftung> pText(new CHolzbeschriftung);
    pText->m_Text = CString("A-12");
    SetzeGesetzt(pText->m_Seite, 3);
    SetzeGesetzt(pText->m_Kopf, 5);
    SetzeGesetzt(pText->m_Abstand, 0.5);
    SetzeGesetzt(pText->m_Markerwert1, 4);
    SetzeGesetzt(pText->m_Markerwert3, 9);
    const CRefPointer<CHolzbeschriftung> pGelesen =
        golden_satz::WieGolden<CHolzbeschriftung>(*pText, "Holzbeschriftung-v2.hex");
    ASSERT_NE(pGelesen, nullptr);
    EXPECT_EQ(pGelesen->m_Text.GetString(), CString("A-12"));
    EXPECT_EQ(pGelesen->m_Seite.m_Value, 3);
    EXPECT_DOUBLE_EQ(pGelesen->m_Abstand.m_Value, 0.5);
    EXPECT_EQ(pGelesen->m_Markerwert3.m_Value, 9);
    // The stored inscription was put on no member and had no edge, and reading must not make one
    // up.
    EXPECT_EQ(pGelesen->GetBezugskante(), nullptr);

    // Builds a record in the older layout under the version given, so that the same content can be
    // offered as version 1 and as versions that have to be refused.
    const auto alt = [](WORD wVersion)
    {
        return archiv_fassung::AlteFassung<CHolzbeschriftung, CBaseBearbeitung>(
            wVersion,
            [](CArchive& ar)
            {
                // The edge comes first in the record; a typed null pointer writes it as absent.
                CObjKante* const pKeine = nullptr;
                ar.WriteObject(pKeine);
                String text(CString("alt"));
                Int seite(2), kopf(6), wert1(1), ausrichtung(1), schalter(1);
                Double wert2(0.5), abstand(1.0), laenge(0.3);
                // The order here is the order in the record and has to match the reader; it
                // differs from the order of the declarations above. The length stands last, so
                // finding 0.3 in m_Markerlaenge shows that the values before it were read in step.
                SerializeItems(ar, text, seite, kopf, wert2, wert1, ausrichtung, abstand, schalter, laenge);
            });
    };
    const CRefPointer<CHolzbeschriftung> pEins = archiv_test::Load<CHolzbeschriftung>(alt(1));
    ASSERT_NE(pEins, nullptr);
    EXPECT_EQ(pEins->m_Markerwert3.m_Value, 0) << "version 1 had no third marker value";
    EXPECT_EQ(pEins->m_Text.GetString(), CString("alt"));
    EXPECT_DOUBLE_EQ(pEins->m_Markerlaenge.m_Value, 0.3);
    // The numbers just below and above the readable versions 1 and 2. The content is the same as
    // in the record that loads, so the version alone causes the refusal.
    for (const WORD wVersion : {0, 3})
        EXPECT_EQ(archiv_fassung::Ursache<CHolzbeschriftung>(alt(wVersion)), CArchiveException::badSchema)
            << wVersion;
}
} // namespace holzbeschriftung_test
