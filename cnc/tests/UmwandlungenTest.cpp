// The conversion pass: the head joints of the first member are handed to the writer's conversions,
// which mark the end they convert; markings, inscriptions and manual planings become their records
// on the member they belong to.
#include "cnc/records/MaschinenBohrung.h"
#include "cnc/records/MaschinenLaengs.h"
#include "cnc/records/MaschinenMarker.h"
#include "cnc/tests/UebergabeTestHilfen.h"
#include "model/cad/CadKreis.h"
#include "model/machining/Abschneiden.h"
#include "model/machining/BeziehungsBearbeitungen.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/Holzbeschriftung.h"
#include "model/machining/Marker.h"
#include "model/machining/MaschinenHobelung.h"
#include "model/machining/NutenFalzen.h"
#include "model/machining/Schwalbe.h"
#include "model/machining/Versatz.h"
#include "model/openings/AuswechslungsMakro.h"
#include "model/services/FortschrittsAnzeige.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"

#include <gtest/gtest.h>

namespace umwandlungen_test
{
// A writer whose conversions note what they were handed and answer as told.
class CUmwandelndeUebergabe : public CTestUebergabe
{
public:
    // A tenon's conversion has no receiving flag, so 0 is noted in its place; this is why the
    // tenon rows expect {"Zapfen", 0}.
    BOOL ZapfenUmwandeln(CBaseBearbeitung&) override { return Notiere("Zapfen", 0); }
    BOOL SchwalbeUmwandeln(CBaseBearbeitung&, BOOL bEmpfangend) override
    {
        // The receiving flag becomes the second number of the note: 0 when the member bearing the
        // joint is transferred, 1 when its partner is.
        return Notiere("Schwalbe", bEmpfangend);
    }
    BOOL VersatzUmwandeln(CBaseBearbeitung&, BOOL bEmpfangend) override
    {
        return Notiere("Versatz", bEmpfangend);
    }

    // Notes pile up across transfers because one writer serves all cases of a test, so the list
    // has to be cleared before each transfer whose calls are compared.
    std::vector<std::pair<std::string, int>> m_Aufrufe;
    // What the conversions answer. FALSE stands for a conversion that made no record, and the end
    // must then stay unmarked.
    BOOL m_bAntwort = TRUE;

private:
    // Notes the call before answering, so a conversion that answers FALSE still shows up in
    // m_Aufrufe.
    BOOL Notiere(const char* pszArt, int nEnde)
    {
        m_Aufrufe.emplace_back(pszArt, nEnde);
        return m_bAntwort;
    }
};

class Umwandlungen : public ProjektSpeicherTest
{
protected:
    // The purlin along x, 4 long, 0.12 wide and 0.2 high, current in the transfer.
    CMaschinenSaetze& Aktuell(CHolz& holz)
    {
        // The transfer works on the current member, so it is set before its list is renewed. The
        // renewed list is empty, which lets a test expect exactly one record per case although the
        // purlin is used again and again.
        m_uebergabe.SetzeAktuellesHolz(&holz);
        return holz.NeueMaschinenListe();
    }

    // The order of these members matters: m_install points into m_einstellungen, so the settings
    // must be built before it and destroyed after it. The purlin and the writer follow, and so are
    // built with the settings already installed.
    SettingsFixture m_einstellungen;
    CScopedInstall<CGlobalSettings, InstallGlobalSettings> m_install{&m_einstellungen.m_Settings};
    CRefPointer<CHolz> m_pfette = HolzEntlang(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
    CUmwandelndeUebergabe m_uebergabe;
};

// Each case runs two transfers with the same joint, first for the partner and then for the member
// itself. The partner must see the receiving call at most and mark nothing; the member must see
// the giving call and have the converted end marked.
TEST_F(Umwandlungen, TheFirstMembersHeadJointsGoToTheirConversionsWhichMarkTheEndTheyConvert)
{
    struct Fall
    {
        const char* pszName;
        // A factory instead of a finished joint, so that each pass of the loop builds its own.
        std::function<CKopfBearbeitung*()> erzeuge;
        BOOL bAntwort;
        std::vector<std::pair<std::string, int>> aufrufe;
        int bAnfang;
        int bEnde;
        // This field and the next have defaults and stand last, so the rows that don't need them
        // can leave them out.
        bool bKopfKoerper = true;
        // The partner's housing of a dovetail or a step joint; a tenon's mortise is no conversion.
        std::vector<std::pair<std::string, int>> partnerAufrufe = {};
    };
    // A joint whose conversion makes no record leaves its end to the head cuts; one whose head body
    // is missing (an inactive joint) is not converted at all.
    const Fall faelle[] = {
        {"tenon at the end", [] { return new CZapfen(1, false, FALSE); }, TRUE, {{"Zapfen", 0}}, 0, 1},
        {"dovetail at the start",
         [] { return new CSchwalbe(0); },
         TRUE,
         {{"Schwalbe", 0}},
         1,
         0,
         true,
         {{"Schwalbe", 1}}},
        {"step joint at the end",
         [] { return new CVersatz(1, FALSE, true); },
         TRUE,
         {{"Versatz", 0}},
         0,
         1,
         true,
         {{"Versatz", 1}}},
        {"tenon not converted", [] { return new CZapfen(0, false, FALSE); }, FALSE, {{"Zapfen", 0}}, 0, 0},
        {"tenon without its head body", [] { return new CZapfen(0, false, FALSE); }, TRUE, {}, 0, 0, false},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHolz> pHolz = HolzEntlang(CPunkt(0, 0, 0), CPunkt(4, 0.12, 0.2), CPunkt(1, 0, 0));
        const CRefPointer<CKopfBearbeitung> pKopf(fall.erzeuge());
        // The member first, then its partner, as a head joint's picks make them.
        pKopf->AddHolz(*pHolz);
        // The qualified name calls the base class's AddHolz directly, without virtual dispatch, so
        // a joint class's own handling of picks is not run for the partner.
        pKopf->CBaseBearbeitung::AddHolz(m_pfette);
        // The member holds its head body without owning it.
        const CRefPointer<CHolzMultiPlane> pKopfKoerper(new CHolzMultiPlane);
        // The body is set at the end the joint itself reports. The last case leaves it out and
        // expects no call for either member, even though the writer would answer TRUE.
        // pKopfKoerper stays in scope for the whole pass, so both transfers can read it.
        if (fall.bKopfKoerper)
            pHolz->SetKopfKoerper(pKopf->IstAmEnde(), pKopfKoerper);
        m_uebergabe.m_Aufrufe.clear();
        m_uebergabe.m_bAntwort = fall.bAntwort;
        // Every piece starts with both ends free.
        m_uebergabe.ErzeugeKopfschnitte();

        // The partner receives the joint: its housing, and no end of it is done.
        Aktuell(*m_pfette);
        m_uebergabe.UebertrageBearbeitungen();
        // The empty vector is spelled with decltype so that both branches of the conditional have
        // the same type. Without the head body the partner's housing is not converted either.
        EXPECT_EQ(m_uebergabe.m_Aufrufe, fall.bKopfKoerper ? fall.partnerAufrufe : decltype(fall.aufrufe){})
            << fall.pszName;
        // Checked before the member's own transfer, because that one sets the marks and
        // ErzeugeKopfschnitte is not called again in between.
        EXPECT_EQ(m_uebergabe.m_bAnfangUmgewandelt + m_uebergabe.m_bEndeUmgewandelt, 0) << fall.pszName;
        // Without this the partner's {"Schwalbe", 1} would still stand ahead of the member's
        // {"Schwalbe", 0} in the next comparison.
        m_uebergabe.m_Aufrufe.clear();

        Aktuell(*pHolz);
        m_uebergabe.UebertrageBearbeitungen();
        EXPECT_EQ(m_uebergabe.m_Aufrufe, fall.aufrufe) << fall.pszName;
        // In the case of the tenon not converted the call is noted, yet both marks must stay 0,
        // since the answer was FALSE.
        EXPECT_EQ(m_uebergabe.m_bAnfangUmgewandelt, fall.bAnfang) << fall.pszName;
        EXPECT_EQ(m_uebergabe.m_bEndeUmgewandelt, fall.bEnde) << fall.pszName;
        // The purlin is shared by all cases. A joint left on it would be found again by the next
        // case's partner transfer and add calls to its list.
        pKopf->EntferneHolz(pHolz);
        pKopf->EntferneHolz(m_pfette);
    }
}

TEST_F(Umwandlungen, AManualPlaningBecomesTheRecordOfItsStretchFromItsHeadOrOfTheWholeMember)
{
    struct Fall
    {
        // Head 5 measures the stretch from the start, 0 to 0.8. Head 6 measures it from the end of
        // the 4 long purlin, so 4 - 0.8 = 3.2 to 4.0.
        int nKopf;
        int nGanz;
        int seiten[4];
        double dAnfang;
        double dEnde;
        int nSeite;
        int nGanzSatz;
        // The digits of the switched faces in ascending order, closed by a 0: faces 1 and 3 give
        // "130", and with no face switched only the closing "0" is left.
        const char* pszSeiten;
    };
    // The switches of the faces of kinds 1, 2, 3 and 4.
    const Fall faelle[] = {
        {5, 0, {1, 0, 1, 0}, 0.0, 0.8, -3, 0, "130"},
        {6, 0, {0, 1, 0, 1}, 3.2, 4.0, 3, 0, "240"},
        {6, 1, {1, 1, 1, 1}, 0.0, 0.0, 3, 1, "12340"},
        {5, 0, {0, 0, 0, 0}, 0.0, 0.8, -3, 0, "0"},
    };
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung);
        pHobel->m_KopfFlaeche = Int(fall.nKopf);
        pHobel->m_GanzHobeln = Int(fall.nGanz);
        pHobel->m_Seite1 = Int(fall.seiten[0]);
        pHobel->m_Seite2 = Int(fall.seiten[1]);
        pHobel->m_Seite3 = Int(fall.seiten[2]);
        pHobel->m_Seite4 = Int(fall.seiten[3]);
        // Set for the whole-member case too, which expects 0.0 to 0.0: the length must have no
        // effect there.
        pHobel->m_Laenge = Double(0.8);
        pHobel->AddHolz(*m_pfette);
        CMaschinenSaetze& saetze = Aktuell(*m_pfette);
        m_uebergabe.UebertrageBearbeitungen();
        // A fatal check, because the next line reads the first record and must not run on an empty
        // list.
        ASSERT_EQ(saetze.size(), 1u) << fall.pszSeiten;
        // The list holds records by their base type. The cast gives null for a record of another
        // kind, which the following check turns into a failure.
        const auto* pSatz = dynamic_cast<const CHobelBearbeitung*>(saetze[0].get());
        ASSERT_TRUE(pSatz);
        EXPECT_NEAR(pSatz->GetAnfang(), fall.dAnfang, 1e-12) << fall.pszSeiten;
        EXPECT_NEAR(pSatz->GetEnde(), fall.dEnde, 1e-12) << fall.pszSeiten;
        EXPECT_EQ(pSatz->m_nSeite, fall.nSeite) << fall.pszSeiten;
        EXPECT_EQ(pSatz->IstGanz(), fall.nGanzSatz) << fall.pszSeiten;
        EXPECT_EQ(pSatz->GetSeiten(), CString(fall.pszSeiten));
        // The purlin goes on to the next case, where a planing left behind would make a second
        // record.
        pHobel->EntferneHolz(m_pfette);
    }

    // The automatic planings come from the planing calculator, and a numbering run makes no record.
    const CRefPointer<CHobel_AutoBearbeitung> pAuto(new CHobel_AutoBearbeitung(*m_pfette, 0.0, 1.0, FALSE));
    const CRefPointer<CHobel_Bearbeitung> pHobel(new CHobel_Bearbeitung);
    pHobel->m_Laenge = Double(0.8);
    pHobel->AddHolz(*m_pfette);
    // The flag is set for one transfer and then taken back. The second transfer fills the same
    // list, which goes from empty to one record with nothing but the flag changed.
    m_uebergabe.m_bNummerierungslauf = 1;
    CMaschinenSaetze& saetze = Aktuell(*m_pfette);
    m_uebergabe.UebertrageBearbeitungen();
    EXPECT_TRUE(saetze.empty());
    m_uebergabe.m_bNummerierungslauf = 0;
    m_uebergabe.UebertrageBearbeitungen();
    EXPECT_EQ(saetze.size(), 1u);
}

TEST_F(Umwandlungen, AMarkingIsRecordedOnTheMarkedMemberAlongItsSideLine)
{
    // A rafter along y, 0.1 wide, cut 0.05 into the purlin's top at x 2 to 2.1.
    const CRefPointer<CHolz> pSparren =
        HolzEntlang(CPunkt(2, -1, 0.15), CPunkt(2.1, 1, 0.35), CPunkt(0, 1, 0));
    // The rafter is handed over first and the purlin second. The order decides who bears the
    // record: the transfer of the rafter stays empty, that of the purlin gets the marking.
    const CRefPointer<CMarker> pMarker(new CMarker(*pSparren, *m_pfette, 1));
    CPunkt p;
    CPunkt q;
    // The marking must yield its points before the transfer is worth checking; p and q themselves
    // are not compared.
    ASSERT_TRUE(pMarker->GetMarkerPunkte(p, q));

    CMaschinenSaetze& aufSparren = Aktuell(*pSparren);
    m_uebergabe.UebertrageBearbeitungen();
    EXPECT_TRUE(aufSparren.empty()) << "the rafter is the marking's first member";

    CMaschinenSaetze& saetze = Aktuell(*m_pfette);
    m_uebergabe.UebertrageBearbeitungen();
    ASSERT_EQ(saetze.size(), 1u);
    const auto* pSatz = dynamic_cast<const CMaschinenMarker*>(saetze[0].get());
    ASSERT_TRUE(pSatz);
    EXPECT_EQ(pSatz->m_nCode, 30);
    // The rafter covers x 2 to 2.1 on the purlin. The record is placed at the far line, 2.1, and
    // its length is the rafter's width, 2.1 - 2 = 0.1.
    EXPECT_NEAR(pSatz->m_Position.x, 2.1, 1e-9);
    EXPECT_NEAR(pSatz->m_dLaenge, 0.1, 1e-9);
    EXPECT_EQ(pSatz->m_nSeite, CMaschinenBearbeitung::kRechts);
    EXPECT_TRUE(pSatz->m_strText.IsEmpty());
}

TEST_F(Umwandlungen, AnInscriptionIsRecordedWithItsTextAndValuesUnlessItLiesOffTheMember)
{
    const CRefPointer<CHolz> pHolz = HolzMit(HolzPosition(1203), Balken(4.0));
    struct Fall
    {
        int nKopf;
        double dAbstand;
        bool bSatz;
        double dX;
    };
    // The edge across the top at the distance from the head; from the start head the position moves
    // on by the marking's length.
    const Fall faelle[] = {{5, 1.0, true, 1.25}, {6, 1.0, true, 3.0}, {5, 4.5, false, 0.0}};
    for (const Fall& fall : faelle)
    {
        const CRefPointer<CHolzbeschriftung> pText(new CHolzbeschriftung);
        pText->AddHolz(*pHolz);
        // The percent sign is deliberate test data: the text has to arrive letter for letter and
        // must not be treated as a format.
        pText->m_Text = CString("A12 %s");
        pText->m_Seite = Int(CHolzbeschriftung::kOben);
        pText->m_Kopf = Int(fall.nKopf);
        pText->m_Abstand = Double(fall.dAbstand);
        // The values 3, 1, 7 and 9 all differ, so two fields exchanged on the way to the record
        // would be noticed.
        pText->m_Markerwert1 = Int(3);
        pText->m_Ausrichtung = Int(1);
        pText->m_Markerwert2 = Double(7.0);
        pText->m_Markerwert3 = Int(9);
        pText->m_Markerschalter = Int(5);
        pText->m_Markerlaenge = Double(0.25);
        pText->ModifyKoerper(pHolz);
        CMaschinenSaetze& saetze = Aktuell(*pHolz);
        m_uebergabe.UebertrageBearbeitungen();
        // Taken off before the checks, so that the case without a record, which leaves by
        // continue, doesn't leave its inscription on the member for the next one.
        pText->EntferneHolz(pHolz);
        ASSERT_EQ(saetze.size(), fall.bSatz ? 1u : 0u) << fall.nKopf << " " << fall.dAbstand;
        if (!fall.bSatz)
            continue;
        const auto* pSatz = dynamic_cast<const CMaschinenMarker*>(saetze[0].get());
        ASSERT_TRUE(pSatz);
        EXPECT_EQ(pSatz->m_nSeite, CMaschinenBearbeitung::kOben);
        EXPECT_NEAR(pSatz->m_Position.x, fall.dX, 1e-9);
        EXPECT_NEAR(pSatz->m_dLaenge, 0.25, 1e-12);
        EXPECT_EQ(pSatz->m_strText, CString("A12 %s"));
        EXPECT_EQ(pSatz->m_nIndex1, 3);
        EXPECT_EQ(pSatz->m_nIndex2, 1);
        // The value is set as the floating-point 7.0 and arrives as the whole number 7.
        EXPECT_EQ(pSatz->m_nWert, 7);
        EXPECT_EQ(pSatz->m_nWert2, 9);
        // The switch was set to 5: the record holds just on or off, so anything but the plain 1
        // would fail here.
        EXPECT_EQ(pSatz->m_bSchalter, 1);
    }
}
// The progress a run shows: each counted step with its text.
struct FFortschritt : CFortschrittsAnzeige
{
    // The line is put together from the text set last and the range cut to whole numbers, for
    // example "Collecting timber 0-2". A text set after the start would miss its line.
    void StartProgress(double dVon, double dBis) override
    {
        m_Zeilen.push_back(m_strText + " " + std::to_string(int(dVon)) + "-" + std::to_string(int(dBis)));
    }
    void SetProgress(double dWert) override { m_Zeilen.push_back(std::to_string(int(dWert))); }
    void EndProgress() override { m_Zeilen.push_back("end"); }
    // Only stores the text; it appears in m_Zeilen once StartProgress uses it.
    void SetText(const CString& text) override { m_strText = text.GetString(); }

    std::string m_strText;
    std::vector<std::string> m_Zeilen;
    // Declared last because it installs this object while it is still being constructed: the text
    // and the lines are then already built, and they are destroyed after it.
    CScopedInstall<CFortschrittsAnzeige> m_installiert{this};
};

TEST_F(Umwandlungen, CollectingEveryMemberAndTheMemberPassesShowTheirProgress)
{
    // The expected texts are English, so this library has to be in place before the passes fetch
    // their captions.
    const ScopedLanguageLibrary sprache("SpracheE.DLL");
    const CRefPointer<CHolz> pErstes =
        GespeichertesHolz(HolzPosition(1203), CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2));
    const CRefPointer<CHolz> pZweites =
        GespeichertesHolz(HolzPosition(1203), CPunkt(0, 1, 0), CPunkt(3, 1.1, 0.2));
    FFortschritt fortschritt;
    // With this flag set and no member passed in, every stored member is collected. The count of 2
    // below leaves out the fixture's purlin, which was not made as a stored one.
    m_uebergabe.m_bAlleUebergeben = 1;
    ASSERT_TRUE(m_uebergabe.SammleHoelzer(nullptr));
    ASSERT_EQ(m_uebergabe.m_Hoelzer.GetSize(), 2);
    m_uebergabe.HoelzerDurchlaufen();
    // Both passes report alike: a start with the range 0 to the number of members, one step per
    // member counted from 1, and an end.
    const std::vector<std::string> erwartet = {"Collecting timber 0-2",  "1", "2", "end",
                                               "Transfering timber 0-2", "1", "2", "end"};
    EXPECT_EQ(fortschritt.m_Zeilen, erwartet);
    m_uebergabe.HoelzerFreigeben();
}
} // namespace umwandlungen_test

namespace umwandlungen_test
{
TEST_F(Umwandlungen, AJoistAtAWallBecomesItsEndRebateAtTheBodysCornerOfItsEnd)
{
    struct Fall
    {
        int nEnde;
        CPunkt position;
    };
    // End 6 puts the record at the far corner of the body, (4, 0.12, 0.2), and end 5 at the near
    // one, (0, 0, 0).
    for (const Fall& fall : {Fall{6, CPunkt(4, 0.12, 0.2)}, Fall{5, CPunkt(0, 0, 0)}})
    {
        // The joist is never added to the purlin. The conversion is called directly and takes the
        // body from the current member, so Aktuell must run before it.
        const CRefPointer<CDeckenbalken_an_Wand> pWand(new CDeckenbalken_an_Wand);
        pWand->SetFlaechenArt(fall.nEnde);
        SetzeGesetzt(pWand->m_TiefeAuskaemmung, 0.05);
        const CMaschinenSaetze& saetze = Aktuell(*m_pfette);
        EXPECT_EQ(m_uebergabe.KonvertiereDeckenbalkenAnWand(*pWand), 1);
        ASSERT_EQ(saetze.size(), 1u);
        const auto* pSatz = dynamic_cast<const CMaschinenUmfaelzung*>(saetze[0].get());
        ASSERT_TRUE(pSatz);
        EXPECT_EQ(pSatz->m_nCode, 44);
        EXPECT_EQ(pSatz->m_nSeite, fall.nEnde);
        EXPECT_EQ(pSatz->m_Position, fall.position) << fall.nEnde;
        // The member's length, height and width, then the housing's depth set above.
        const double soll[4] = {4.0, 0.2, 0.12, 0.05};
        for (int i = 0; i < 4; ++i)
        {
            EXPECT_NEAR(pSatz->m_Werte[i].m_Value, soll[i], 1e-12) << i;
            // A right number is not enough: each value must also carry the status of a set one.
            EXPECT_EQ(pSatz->m_Werte[i].m_Status, CBasisWert::kSet) << i;
        }
    }
}

TEST_F(Umwandlungen, ACircleCutOffBecomesTheDrillingOfItsCylinderWhenItLiesOnTheMember)
{
    struct Fall
    {
        CPunkt mitte;
        std::size_t nSaetze;
    };
    // The purlin is 0.12 wide. A centre at y 0.06 lies in its middle, one at y 1.2 more than a
    // metre beside it.
    for (const Fall& fall : {Fall{CPunkt(2, 0.06, 0), 1}, Fall{CPunkt(2, 1.2, 0), 0}})
    {
        const CRefPointer<CGOCadCircle> pKreis(new CGOCadCircle(fall.mitte, 0.05, 1, 1, nullptr, 0, 0));
        const CRefPointer<CAbschneiden_an_Kreis> pSchnitt(
            new CAbschneiden_an_Kreis(*m_pfette, pKreis, CEbene(fall.mitte, CPunkt(0, 0, 1)), 1));
        pSchnitt->ModifyKoerper(m_pfette);
        const CMaschinenSaetze& saetze = Aktuell(*m_pfette);
        // The return value tells that the cut was dealt with, not that a record was made, so the
        // number of records is checked separately.
        EXPECT_EQ(m_uebergabe.KonvertiereKreisschnitt(*pSchnitt), 1) << "handled, on the member or off it";
        ASSERT_EQ(saetze.size(), fall.nSaetze) << fall.mitte.y;
        if (fall.nSaetze)
        {
            EXPECT_EQ(saetze[0]->m_nCode, CMaschinenBohrung::kCodeSeite);
        }
        // The next case places its own cut on the same purlin and must not find this one there.
        pSchnitt->EntferneHolz(m_pfette);
    }
    // Without its cylinder there is nothing to drill, and it is handled all the same.
    CAbschneiden_an_Kreis ohneZylinder;
    const CMaschinenSaetze& saetze = Aktuell(*m_pfette);
    EXPECT_EQ(m_uebergabe.KreisAbschnittUmwandeln(ohneZylinder), 1);
    EXPECT_TRUE(saetze.empty());
}

TEST_F(Umwandlungen, AGrooveBecomesItsLongitudinalGrooveWithItsStretchOnlyWhenBounded)
{
    // The groove belongs to the purlin from here on; its point lies in the middle of the 0.12
    // width on the top at 0.2.
    const CRefPointer<CNuten_Falzen> pNut(new CNuten_Falzen(*m_pfette, CPunkt(0, 0.06, 0.2), 1, 1, FALSE));
    Double breite;
    Double tiefe;
    Double versatz;
    SetzeGesetzt(breite, 0.04);
    SetzeGesetzt(tiefe, 0.02);
    SetzeGesetzt(versatz, 0.02);
    pNut->SetBreite(breite);
    pNut->SetTiefe(tiefe);
    pNut->SetVersatz(versatz);
    // Not applied yet: it has cut no channel.
    Aktuell(*m_pfette);
    // The answer 0 means not handled, unlike the circle cut without its cylinder, which answers 1.
    EXPECT_EQ(m_uebergabe.KonvertiereNutFalz(*pNut), 0);

    // Cuts the channel that the conversion needs. Without this step the answer would be 0, as just
    // checked.
    ASSERT_TRUE(pNut->ModifyKoerper(m_pfette));
    const CMaschinenSaetze& saetze = Aktuell(*m_pfette);
    EXPECT_EQ(m_uebergabe.NutUmwandeln(*pNut), 1);
    ASSERT_EQ(saetze.size(), 1u);
    const auto* pSatz = dynamic_cast<const CMaschinenLaengsNut*>(saetze[0].get());
    ASSERT_TRUE(pSatz);
    EXPECT_EQ(pSatz->m_nCode, 41);
    EXPECT_EQ(pSatz->m_nSeite, 1);
    EXPECT_EQ(pSatz->m_nBezugsEnde, 5);
    // A groove over the full length leaves distance and length unset, not 0 or 4, so unset must be
    // kept apart from a value of zero.
    EXPECT_TRUE(pSatz->m_Abstand.IsUnset());
    EXPECT_TRUE(pSatz->m_Laenge.IsUnset());
    EXPECT_NEAR(pSatz->m_Breite.m_Value, 0.04, 1e-12);
    EXPECT_NEAR(pSatz->m_Tiefe.m_Value, 0.02, 1e-12);
    EXPECT_NEAR(pSatz->m_Position.x, 0.0, 1e-9) << "the mouth's middle on the start cross-section";
    EXPECT_NEAR(pSatz->m_Position.z, 0.2, 1e-9);

    // Between two points: its start and length measured back from the far end.
    pNut->SetEndpunkte(CPunkt(1, 0.06, 0.2), CPunkt(3, 0.06, 0.2));
    // Starts an empty list again, so the bounded groove's record is the only one and stands at
    // index 0.
    const CMaschinenSaetze& begrenzt = Aktuell(*m_pfette);
    EXPECT_EQ(m_uebergabe.NutUmwandeln(*pNut), 1);
    ASSERT_EQ(begrenzt.size(), 1u);
    // An unchecked cast, which relies on the bounded groove giving the same kind of record as the
    // unbounded one checked above.
    const auto& nut = static_cast<const CMaschinenLaengsNut&>(*begrenzt[0]);
    // The stretch runs from x 1 to 3 on the 4 long purlin: 4 - 3 = 1.0 remains to the far end, and
    // the length is 3 - 1 = 2.0.
    EXPECT_NEAR(nut.m_Abstand.m_Value, 1.0, 1e-9);
    EXPECT_NEAR(nut.m_Laenge.m_Value, 2.0, 1e-9);
    EXPECT_EQ(nut.m_Laenge.m_Status, CBasisWert::kSet);
    pNut->EntferneHolz(m_pfette);
}
} // namespace umwandlungen_test
