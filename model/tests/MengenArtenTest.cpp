// The quantity entry kinds: what each measures in a house the program made (its roof timber, head
// joints, dormers, ceilings and walls), the connector and accessory lists from their records, the
// grouped tab lines of the steel-part list, and the window keys.
#include "core/iter/SimpleIter.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseException.h"
#include "model/carriers/DachSchalungsflaechen.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/floors/BodenSchichten.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "model/layers/Schichten.h"
#include "model/machining/KopfBearbeitung.h"
#include "model/members/Holz.h"
#include "model/openings/DachFenster.h"
#include "model/openings/Gaupe.h"
#include "model/quantities/DachEintraege.h"
#include "model/quantities/DeckenEintraege.h"
#include "model/quantities/HolzEintraege.h"
#include "model/quantities/Massenermittlung.h"
#include "model/quantities/MengenQuellen.h"
#include "model/quantities/VerbinderEintraege.h"
#include "model/quantities/WandAuswahl.h"
#include "model/quantities/WandEintraege.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/DachflaechenInfo.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/GeoeffnetesRechteckHaus.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/MengenZahlen.h"
#include "model/tests/ProjektSchliessen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "platform/tests/LanguageLibrary.h"
#include "sprache/common/ids/MassenKatalogIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mengen_arten_test
{
namespace
{
// The records of parts the model does not hold yet, as a test sets them.
class FQuellen : public CMengenQuellen
{
public:
    // The getters return copies of the public fields, so a test fills the fields first and then
    // computes the entry that reads them.
    std::vector<SPfettenanker> GetPfettenanker() const override { return m_Anker; }
    std::vector<CString> GetPfostentraeger() const override { return m_Pfostentraeger; }
    std::vector<std::array<double, 3>> GetKopfplatten() const override { return m_Kopfplatten; }
    std::vector<std::array<double, 2>> GetBodenplatten() const override { return m_Bodenplatten; }
    int GetZuluftventile() const override { return m_nZuluftventile; }
    // The roof passed in is ignored: each one would get the same result, and an unset m_Pfannen
    // means there is none.
    std::optional<SPfannenErgebnis> GetPfannenErgebnis(CSchichtDach&) const override { return m_Pfannen; }

    std::vector<SPfettenanker> m_Anker;
    std::vector<CString> m_Pfostentraeger;
    std::vector<std::array<double, 3>> m_Kopfplatten;
    std::vector<std::array<double, 2>> m_Bodenplatten;
    int m_nZuluftventile = 0;
    std::optional<SPfannenErgebnis> m_Pfannen;

private:
    // Declared last on purpose of order: the records above exist before the object is installed,
    // and this member is destroyed before they are.
    CScopedInstall<CMengenQuellen> m_Install{this};
};

// The position in the array selects the unit; the tab lines of lengths below show the second one,
// "m". The last three stay empty.
CStringArray Einheiten()
{
    CStringArray einheiten;
    for (const char* name : {"pcs", "m", "m2", "m3", "", "", ""})
        einheiten.Add(name);
    return einheiten;
}

// The lines of a list entry as "key xcount".
std::vector<std::string> Zeilen(const CMEXListe& liste)
{
    // Keeps the order of the list and leaves out the measures, so a comparison with the result
    // checks keys, counts and order together.
    std::vector<std::string> zeilen;
    for (int i = 0; i < liste.m_Zeilen.GetSize(); ++i)
        zeilen.push_back(std::string(liste.m_Zeilen[i].m_Text) + " x" +
                         std::to_string(liste.m_Zeilen[i].m_Anzahl));
    return zeilen;
}

// Makes an entry and sets its text and selection, but does not compute it: the caller still has to
// call Berechne or fill the lines. The entry works on the given umgebung, which therefore has to
// outlive it.
template <class T>
std::unique_ptr<T> Eintrag(CMEXUmgebung& umgebung, unsigned textId, int bereich, int variante = 0,
                           int aufteilung = 0)
{
    auto eintrag = std::make_unique<T>(umgebung);
    eintrag->InitText(textId, bereich, variante, aufteilung);
    return eintrag;
}
} // namespace

// Entries over the records of connectors, plates and accessories, and over an empty project.
class MengenArtenOhneHaus : public ::testing::Test
{
protected:
    // The expected labels are English, and a failed fatal assertion in SetUp keeps the test body
    // from running with texts of another language.
    void SetUp() override { ASSERT_TRUE(m_Englisch.IsLoaded()); }

    ScopedLanguageLibrary m_Englisch{"SpracheE.DLL"};
    PunktMitDreiStellen m_Zahlen;
    CMassenermittlung m_Massen;
    FQuellen m_Quellen;
};

TEST_F(MengenArtenOhneHaus, ConnectorListsCountTheirRecordsByTypeAnchorKindAndSize)
{
    // The first number is matched with the entry's bereich, the second is the count. For bereich 1
    // the two "SPA 170" records give 2 + 1 = 3 and "SPA 250" gives 0, hence the single line "SPA
    // 170 x3"; bereich 0 takes only "ZPA 210".
    m_Quellen.m_Anker = {{1, 2, "SPA 170"}, {0, 1, "ZPA 210"}, {1, 0, "SPA 250"}, {1, 1, "SPA 170"}};
    m_Quellen.m_Pfostentraeger = {"PT 100", "PT 120", "PT 100"};
    // Two plates agree in all three sizes and share a line; the third differs only in its first
    // size, 0.3, and gets its own.
    m_Quellen.m_Kopfplatten = {{0.2, 0.15, 0.01}, {0.2, 0.15, 0.01}, {0.3, 0.15, 0.01}};

    const struct
    {
        std::unique_ptr<CMEXListe> liste;
        std::vector<std::string> zeilen;
    } faelle[] = {
        // An object stands for its count of anchors; one of count 0 adds no line.
        {Eintrag<CMEXPfettenanker>(m_Massen, IDS_MEX_EXTRA_SPARRENPFETTENANKER, 1), {"SPA 170 x3"}},
        {Eintrag<CMEXPfettenanker>(m_Massen, IDS_MEX_EXTRA_ZANGENPFETTENANKER, 0), {"ZPA 210 x1"}},
        {Eintrag<CMEXPfostentraeger>(m_Massen, IDS_MEX_STAHL_PFOSTENTRAEGER, 0), {"PT 100 x2", "PT 120 x1"}},
        // Third, second and first size with four decimals and a decimal comma.
        {Eintrag<CMEXKopfplatte>(m_Massen, IDS_MEX_EXTRA_KOPFPLATTEN, 0),
         {"0,0100 * 0,1500 * 0,2000 x2", "0,0100 * 0,1500 * 0,3000 x1"}},
    };
    // Each case owns its entry, and the table is const, but the entries it points to are not, so
    // they can be computed in place.
    for (const auto& fall : faelle)
    {
        fall.liste->Berechne();
        EXPECT_TRUE(fall.liste->m_bBerechnet);
        EXPECT_EQ(Zeilen(*fall.liste), fall.zeilen) << fall.liste->m_Text;
    }
}

TEST_F(MengenArtenOhneHaus, PlatesAndVentsAddTheirRecordsAndAnEmptyProjectMeasuresZero)
{
    // The areas are products of the two sizes: 2.5 * 1.25 + 2.0 * 0.5 = 3.125 + 1.0 = 4.125. All
    // these values are exact in binary.
    m_Quellen.m_Bodenplatten = {{2.5, 1.25}, {2.0, 0.5}};
    m_Quellen.m_nZuluftventile = 3;
    auto platten = Eintrag<CMEXDeckenplatten>(m_Massen, IDS_MEX_DECKE_PLATTEN, -1);
    auto ventile = Eintrag<CMEXAWZuluftventil>(m_Massen, IDS_MEX_HRB_AW_ZULUFTVENTIL, -1);
    platten->Berechne();
    ventile->Berechne();
    EXPECT_DOUBLE_EQ(platten->m_Menge[CMEEintrag::kFlaeche], 4.125);
    EXPECT_EQ(ventile->m_Anzahl, 3);

    // Without a layered roof the pantile layer's result is not read, whatever it would say.
    m_Quellen.m_Pfannen = CMengenQuellen::SPfannenErgebnis{12, 8, 2, 140.0};
    // The entries are of different classes and are held by their common base, so one loop can
    // compute each and ask it for a zero quantity.
    std::vector<std::unique_ptr<CMEXEintrag>> leer;
    leer.push_back(Eintrag<CMEXFirstziegel>(m_Massen, IDS_MEX_EINDECKUNG_FIRSTZIEGEL, -1));
    leer.push_back(Eintrag<CMEXLattung>(m_Massen, IDS_MEX_DACH_LATTUNG, -1));
    leer.push_back(Eintrag<CMEXDacheindeckungPfannen>(m_Massen, IDS_MEX_EINDECKUNG_PFANNEN, -1));
    leer.push_back(Eintrag<CMEXFirst>(m_Massen, IDS_MEX_EINDECKUNG_FIRST, -1));
    leer.push_back(Eintrag<CMEXRauheSchalung>(m_Massen, IDS_MEX_DACH_RAUHE_SCHALUNG, -1));
    leer.push_back(Eintrag<CMEXFirstabschlusskappen>(m_Massen, IDS_MEX_EINDECKUNG_FIRSTKAPPEN, -1));
    leer.push_back(Eintrag<CMEXKonstruktion>(m_Massen, IDS_MEX_HRB_AW_KONSTRUKTION, 1));
    leer.push_back(Eintrag<CMEXZugverankerung>(m_Massen, IDS_MEX_HRB_AW_ZUGANKER, 1));
    for (const auto& eintrag : leer)
    {
        eintrag->Berechne();
        EXPECT_TRUE(eintrag->IsNullmenge()) << eintrag->m_Text;
    }
}

// The steel-part list's lines of straps and steel members: sorted into groups, each closed by a
// total of its lengths.
TEST_F(MengenArtenOhneHaus, GroupedTabLinesCloseEachCrossSectionOrGradeWithItsTotal)
{
    // The lines go in with 80 before 50, and the output has to turn that round. The two straps of
    // "50 * 3" total 4.0 + 5.0 = 9.000, the one of "80 * 3" totals 3.000, which makes three single
    // lines and two totals.
    auto baender = Eintrag<CMEXRispenband>(m_Massen, IDS_MEX_STAHL_RISPENBAND, 1);
    baender->m_Zeilen.AddLaengeVolumenEinzeln(3.0, 0.080, 0.003, "80 * 3");
    baender->m_Zeilen.AddLaengeVolumenEinzeln(4.0, 0.050, 0.003, "50 * 3");
    baender->m_Zeilen.AddLaengeVolumenEinzeln(5.0, 0.050, 0.003, "50 * 3");
    // The lines were put in by hand and not by Berechne, so the test also sets the mark that
    // Berechne would have set.
    baender->m_bBerechnet = true;
    CStringArray zeilen;
    baender->AddTabZeile(Einheiten(), zeilen);
    const std::vector<std::string> erwartet = {
        "Sprocket  50 * 3\t         4.000     \tm\t\t", "Sprocket  50 * 3\t         5.000     \tm\t\t",
        "Sprocket  50 * 3\tTOTAL\t\t9.000\tm",          "Sprocket  80 * 3\t         3.000     \tm\t\t",
        "Sprocket  80 * 3\tTOTAL\t\t3.000\tm",
    };
    // Fatal, because the loop below uses the same index for the expected lines and would run past
    // them if there were more.
    ASSERT_EQ(zeilen.GetSize(), static_cast<int>(erwartet.size()));
    for (int i = 0; i < zeilen.GetSize(); ++i)
        EXPECT_EQ(std::string(zeilen[i]), erwartet[static_cast<size_t>(i)]);

    // Here the key is a grade and not a size: 1.0 + 2.0 + 0.5 = 3.5 under "S235". The total
    // follows the three single lines, so it sits at index 3.
    auto staebe = Eintrag<CMEXStahlstab>(m_Massen, IDS_MEX_STAHL_STAHLSTAB, -1);
    for (double laenge : {1.0, 2.0, 0.5})
        staebe->m_Zeilen.AddLaengeVolumenEinzeln(laenge, 0.1, 0.1, "S235");
    staebe->m_bBerechnet = true;
    CStringArray stahl;
    staebe->AddTabZeile(Einheiten(), stahl);
    ASSERT_EQ(stahl.GetSize(), 4) << "three members of one grade, one total";
    EXPECT_EQ(std::string(stahl[3]), "Steel member  S235\tTOTAL\t\t3.500\tm");

    // A list without lines lists nothing.
    auto ohne = Eintrag<CMEXRispenband>(m_Massen, IDS_MEX_STAHL_RISPENBAND, 1);
    // The project has no straps, so the computed list stays empty and not even a total line is
    // written.
    ohne->Berechne();
    CStringArray keine;
    ohne->AddTabZeile(Einheiten(), keine);
    EXPECT_EQ(keine.GetSize(), 0);
}

TEST(MengenArtenFenster, WindowKeysAreCentimetresRoundedToHundredthsThenCut)
{
    const struct
    {
        double dBreite, dHoehe;
        const char* schluessel;
    } faelle[] = {
        {0.99999, 2.1, "100 * 210"},
        {1.005, 1.2349, "100 * 123"},
        {0.7849, 1.0, "78 * 100"},
        {1.25, 1.375, "125 * 137"},
    };
    for (const auto& fall : faelle)
        EXPECT_EQ(std::string(FensterSchluessel(fall.dBreite, fall.dHoehe)), fall.schluessel);
}

// The first house the program made, opened, its members computed.
class MengenArtenImHaus : public GeoeffnetesRechteckHaus
{
protected:
    // The pieces of the members that pass the test: an oracle over the members' own piece count.
    template <class F> static int Stuecke(F test)
    {
        // A member without a body is left out, and one with several parts counts once for each, so
        // the result can be larger than the number of members.
        int n = 0;
        CTypIter<CHolz> hoelzer;
        for (const CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
            if (pHolz->GetKoerper() && test(*pHolz))
                n += pHolz->GetTeilAnzahl();
        return n;
    }
    // Adds the lines up into one entry, so that a divided list can be compared with an undivided
    // one. A list without lines gives the fresh entry as it was constructed.
    static CMEEintrag Summe(const CMEXListe& liste)
    {
        CMEEintrag summe;
        for (int i = 0; i < liste.m_Zeilen.GetSize(); ++i)
            summe.Addiere(liste.m_Zeilen[i]);
        return summe;
    }

    // The entries work on this object; they are locals of the tests and so are gone before the
    // fixture destroys it.
    CMassenermittlung m_Massen;
};

TEST_F(MengenArtenImHaus, ConstructionTimberByGradeSumsToTheWholeAndCountsEveryPiece)
{
    // Counted straight from the members, by roof membership, without round timber and without what
    // IstWerkstoff2 marks, so the expected number does not depend on the entry under test.
    const int nDach =
        Stuecke([](const CHolz& h) { return h.IstImDach() && !h.IstRundholz() && !h.IstWerkstoff2(); });
    // With no roof members the comparisons below would hold as 0 equals 0 and prove nothing.
    ASSERT_GT(nDach, 0) << "the house has roof members";
    for (const int bereich : {6, 7})
    {
        // The two entries differ only in the last argument: 0 puts everything on one line, 11
        // divides it by key. Dividing must lose or double nothing, so both have to reach the same
        // sums.
        auto ganz = Eintrag<CMEXBauholzGKSK>(m_Massen, IDS_MEX_DACH_BAUHOLZ, bereich, 0, 0);
        auto geteilt = Eintrag<CMEXBauholzGKSK>(m_Massen, IDS_MEX_DACH_BAUHOLZ, bereich, 0, 11);
        ganz->Berechne();
        geteilt->Berechne();
        ASSERT_EQ(ganz->m_Zeilen.GetSize(), 1);
        EXPECT_EQ(std::string(ganz->m_Zeilen[0].m_Text), "") << "one line with the empty key";
        const CMEEintrag summe = Summe(*geteilt);
        EXPECT_EQ(summe.m_Anzahl, ganz->m_Zeilen[0].m_Anzahl);
        // The divided list adds the same lengths in another grouping, which can shift the last
        // binary digits; hence a tolerance and not equality.
        EXPECT_NEAR(summe.m_Menge[CMEEintrag::kLaenge], ganz->m_Zeilen[0].m_Menge[CMEEintrag::kLaenge], 1e-9);
        EXPECT_NEAR(summe.m_Menge[CMEEintrag::kVolumen], ganz->m_Zeilen[0].m_Menge[CMEEintrag::kVolumen],
                    1e-9);
        if (bereich == 6)
            EXPECT_EQ(ganz->m_Zeilen[0].m_Anzahl, nDach);
        else
            EXPECT_GE(ganz->m_Zeilen[0].m_Anzahl, nDach) << "roof, ceiling and wall members hold the roof's";
    }
    // No bearers in the house, no strut trestles, no steel.
    auto unterzuege = Eintrag<CMEXUnterzuege>(m_Massen, IDS_MEX_DECKE_UNTERZUEGE, 0, 0, 11);
    auto stuetzen = Eintrag<CMEXStuetzen>(m_Massen, IDS_MEX_DACH_STUETZEN_LAENGE, -1);
    auto stahl = Eintrag<CMEXStahlstab>(m_Massen, IDS_MEX_STAHL_STAHLSTAB, -1);
    // The casts give the three different pointer types one common type, which the braced list
    // needs.
    for (CMEXListe* pListe : {static_cast<CMEXListe*>(unterzuege.get()),
                              static_cast<CMEXListe*>(stuetzen.get()), static_cast<CMEXListe*>(stahl.get())})
    {
        pListe->Berechne();
        EXPECT_EQ(pListe->m_Zeilen.GetSize(), 0) << pListe->m_Text;
    }
}

TEST_F(MengenArtenImHaus, RafterEntriesAndHeadJointsFollowTheMembersKindsAndMachinings)
{
    // Both entries are of the same class and select the same rafters; only the text id differs,
    // and it decides whether lengths are measured besides the count.
    auto schifterLaenge = Eintrag<CMEXSchifter>(m_Massen, IDS_MEX_DACH_SCHIFTER_LAENGE, -1);
    auto schifterStueck = Eintrag<CMEXSchifter>(m_Massen, IDS_MEX_DACH_SCHIFTER_STUECK, -1);
    auto zapfen = Eintrag<CMEXZapfen>(m_Massen, IDS_MEX_EXTRA_ZAPFEN, -1);
    schifterLaenge->Berechne();
    schifterStueck->Berechne();
    zapfen->Berechne();

    // The expected number applies the three conditions to the members directly: rafter kind, a
    // non-zero GetSchiftArt and not IstWerkstoff2.
    const int nSchifter = Stuecke(
        [](const CHolz& h)
        { return h.GetBezeichnungsId() == IDS_KIND_RAFTER && h.GetSchiftArt() != 0 && !h.IstWerkstoff2(); });
    EXPECT_EQ(schifterStueck->m_Anzahl, nSchifter);
    EXPECT_EQ(schifterLaenge->m_Anzahl, nSchifter);
    EXPECT_EQ(schifterStueck->m_Menge[CMEEintrag::kLaenge], 0.0) << "the pieces' count only";
    // Holds for a house with or without such rafters: the length has to be positive exactly when
    // there is at least one.
    EXPECT_EQ(nSchifter > 0, schifterLaenge->m_Menge[CMEEintrag::kLaenge] > 0.0);

    // Looks at both ends of every member. A joint shared by two members is met once from each, and
    // counts only where GetKopfSeite gives that member a non-zero side.
    int nKoepfe = 0;
    CTypIter<CHolz> hoelzer;
    for (const CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
    {
        // Starts with null pointers, so an end without a machining adds 0; the condition below
        // adds its truth value, 0 or 1.
        CKopfBearbeitung* enden[2] = {};
        pHolz->GetKopfBearbeitungen(enden[0], enden[1]);
        for (const CKopfBearbeitung* pKopf : enden)
            nKoepfe += !pHolz->IstWerkstoff2() && pKopf && pKopf->GetKopfSeite(pHolz) != 0;
    }
    EXPECT_EQ(Summe(*zapfen).m_Anzahl, nKoepfe);
    // With a start position of 0, rfind looks only at the beginning: it returns 0 when the text
    // starts with the prefix and never finds it further on.
    for (int i = 0; i < zapfen->m_Zeilen.GetSize(); ++i)
        EXPECT_EQ(std::string(zapfen->m_Zeilen[i].m_Text).rfind("Roof: ", 0), 0u) << "roof members' joints";
}

TEST_F(MengenArtenImHaus, DormersCeilingsAndWallsOfTheHouse)
{
    auto gaupen = Eintrag<CMEXGaupe>(m_Massen, IDS_MEX_DACH_GAUPEN_STUECK_NACH_ART, 1);
    gaupen->Berechne();
    EXPECT_EQ(gaupen->m_Anzahl, 0) << "a house without dormers";
    EXPECT_TRUE(gaupen->IsNullmenge());

    // The first entry puts the ceiling area on one line at most, the second divides it; the sums
    // over both lists have to agree, even if the lists are empty.
    auto flaeche = Eintrag<CMEXDecke>(m_Massen, IDS_MEX_DECKE_FLAECHE, -1);
    auto proGeschoss = Eintrag<CMEXDecke>(m_Massen, IDS_MEX_DECKE_FLAECHE, 0, 0, 13);
    flaeche->Berechne();
    proGeschoss->Berechne();
    EXPECT_LE(flaeche->m_Zeilen.GetSize(), 1);
    EXPECT_NEAR(Summe(*proGeschoss).m_Menge[CMEEintrag::kFlaeche],
                Summe(*flaeche).m_Menge[CMEEintrag::kFlaeche], 1e-9);

    // The house's sides stand on the roof-ground storey, where walls count only as the walls of
    // dormers: no selection takes them, in either construction kind.
    CBauvorhaben& projekt = *GetBauvorhaben();
    CRefObjectArray<CWand> seiten(1);
    ASSERT_TRUE(projekt.GetDachgrundGeschoss());
    projekt.GetDachgrundGeschoss()->GetHausseiten(seiten, TRUE, FALSE);
    // Shows that the storey does have walls, so the empty selections below come from the rule and
    // not from a house without sides.
    EXPECT_EQ(seiten.GetSize(), 4);
    // The construction kind is set on the project itself, so each pass changes what SammleWaende
    // and the two entries read.
    for (const int art : {static_cast<int>(CBauvorhaben::kMehrereSchichten), 0})
    {
        projekt.m_Konstruktionsart.m_Value = art;
        for (const int bereich : {1, 2, 3, 4, 5, 6, 8, 9})
            for (const bool bUnterstes : {false, true})
            {
                // A fresh array for each selection, so a wall found by one call cannot be counted
                // against the next.
                CRefObjectArray<CWand> waende(1);
                SammleWaende(bereich, bUnterstes, waende);
                EXPECT_EQ(waende.GetSize(), 0) << "kind " << art << ", walls " << bereich;
            }
        auto zuganker = Eintrag<CMEXZugverankerung>(m_Massen, IDS_MEX_HRB_AW_ZUGANKER, 1);
        auto loecher = Eintrag<CMEXWandLoecher>(m_Massen, IDS_MEX_FW_AW_OEFFNUNGEN, 4);
        zuganker->Berechne();
        loecher->Berechne();
        EXPECT_TRUE(zuganker->IsNullmenge());
        EXPECT_TRUE(loecher->IsNullmenge());
    }
}
// A timber-frame shed dormer on the house's first roof plane: its front and cheeks are its walls,
// two tie rods each, while its back is none; a cheek switched off is no wall either.
TEST_F(MengenArtenImHaus, TheTieRodsOfDormerWallsCountTheSidesThatHaveAWallPlane)
{
    CGaupe& gaupe = NeueSchleppGaupe();
    // The timber-frame mark and the three wall switches are set before the rebuild, so Neuaufbau
    // already works with them.
    gaupe.m_Holzrahmen = Int(1);
    for (Int* pWand : {&gaupe.m_WandVorne, &gaupe.m_WandLinks, &gaupe.m_WandRechts})
        *pWand = Int(1);
    ASSERT_TRUE(gaupe.Neuaufbau(FALSE));
    // The dormer's roof planes join the building's carrier body.
    ASSERT_TRUE(GetGesamtBerechnung()->Berechnen(TRUE, FALSE, FALSE));
    // Makes the wall planes anew from the present switches and counts with a fresh entry, so each
    // call shows the state the dormer has at that moment and nothing from the call before.
    const auto zuganker = [&]
    {
        gaupe.ErzeugeWandflaechen();
        auto pEintrag = Eintrag<CMEXZugverankerung>(m_Massen, IDS_MEX_HRB_GW_ZUGANKER, 3);
        pEintrag->Berechne();
        return pEintrag->m_Anzahl;
    };
    EXPECT_EQ(zuganker(), 2 * 3) << "the front and both cheeks";
    gaupe.m_WandLinks = Int(0);
    EXPECT_EQ(zuganker(), 2 * 2) << "the front and the right cheek";
    // The front and right walls are still switched on; the count falls from 4 to 0 through the
    // timber-frame mark alone.
    gaupe.m_Holzrahmen = Int(0);
    EXPECT_EQ(zuganker(), 0) << "a dormer without timber-frame walls";
}

// An insulation layer of a material and area.
class FDaemmSchicht : public CSchicht
{
public:
    // The thickness handed to the base is the same for every layer; the tests tell layers apart by
    // the record's name, which becomes the key of the list line, and by the area.
    FDaemmSchicht(const char* pszMaterial, double dFlaeche) : CSchicht(0.1), m_dFlaeche(dFlaeche)
    {
        m_pDatensatz = new Datensatz_Schicht;
        m_pDatensatz->m_Name = CString(pszMaterial);
    }
    BOOL IsDaemmschicht() const override { return TRUE; }
    // Returns the given number instead of measuring a geometry, so the expected sums can be worked
    // out by hand.
    double GetDaemmFlaeche() const override { return m_dFlaeche; }

private:
    double m_dFlaeche;
};

TEST_F(MengenArtenImHaus, FloorInsulationReadsTheBuildUpsAndTheSubConstructionsByMaterial)
{
    CRefObjectArray<CGeschoss> geschosse(1);
    GetBauvorhaben()->GetGeschosse(geschosse, TRUE);
    ASSERT_GE(geschosse.GetSize(), 2);
    // The layers are put straight into the storey's own floor build-up, which the entry later
    // reads through the project.
    CBodenschichten& boden = *geschosse.GetAt(1)->GetBodenschichten();
    auto* pAufbau = new CBodenaufbauschichten;
    // The layers and their groups are made with new and passed on by Add; the test does not delete
    // them.
    pAufbau->Add(new FDaemmSchicht("Mineral wool", 10.0));
    boden.m_Bodenaufbauten.Add(pAufbau);
    auto* pUnterbau = new CUnterbauschichten;
    pUnterbau->Add(new FDaemmSchicht("Wood fibre", 2.0));
    pUnterbau->Add(new FDaemmSchicht("Mineral wool", 4.0));
    boden.m_Unterbauten.Add(pUnterbau);

    // "Mineral wool" lies in both groups and is joined to one line, 10.0 + 4.0 = 14.0, while "Wood
    // fibre" keeps its 2.0. The areas add up but the count does not: the joined line still says
    // x1.
    auto daemmung = Eintrag<CMEXBodenDaemmung>(m_Massen, IDS_MEX_DECKE_DAEMMUNG, 5);
    daemmung->Berechne();
    ASSERT_EQ(Zeilen(*daemmung), (std::vector<std::string>{"Mineral wool x1", "Wood fibre x1"}));
    EXPECT_DOUBLE_EQ(daemmung->m_Zeilen[0].m_Menge[CMEEintrag::kFlaeche], 14.0) << "both groups' layers";
    EXPECT_DOUBLE_EQ(daemmung->m_Zeilen[1].m_Menge[CMEEintrag::kFlaeche], 2.0);
}

TEST_F(MengenArtenImHaus, RoofSkinEntriesReadTheRoofPlaneInformationAndCountTheHipEndPieces)
{
    // The roof's computation tells each edge its kind (ridge, hip, verge, eaves).
    GetTraegerMultiPlane()->OrientiereDachflaechen();
    // Has to come before the roof information is asked for. pInfo is used only until
    // BeendeHilfsobjekte at the end of the test.
    m_Massen.ErzeugeHilfsobjekte();
    const CDachflaechenInfo* pInfo = m_Massen.GetDachflaechenInfo();
    ASSERT_TRUE(pInfo);
    auto first = Eintrag<CMEXFirst>(m_Massen, IDS_MEX_EINDECKUNG_FIRST, -1);
    auto traufe = Eintrag<CMEXTraufbohle>(m_Massen, IDS_MEX_DACH_TRAUFBOHLE, -1);
    auto rauh = Eintrag<CMEXRauheSchalung>(m_Massen, IDS_MEX_DACH_RAUHE_SCHALUNG, -1);
    auto kappen = Eintrag<CMEXFirstabschlusskappen>(m_Massen, IDS_MEX_EINDECKUNG_FIRSTKAPPEN, -1);
    auto walm = Eintrag<CMEXWalmabschlusskappen>(m_Massen, IDS_MEX_EINDECKUNG_WALMKAPPEN, -1);
    for (CMEXEintrag* pEintrag :
         {static_cast<CMEXEintrag*>(first.get()), static_cast<CMEXEintrag*>(traufe.get()),
          static_cast<CMEXEintrag*>(rauh.get()), static_cast<CMEXEintrag*>(kappen.get()),
          static_cast<CMEXEintrag*>(walm.get())})
        pEintrag->Berechne();
    // Ridge and eaves are compared exactly, as the entries are expected to take over the value and
    // not to work it out again.
    EXPECT_DOUBLE_EQ(first->m_Menge[CMEEintrag::kLaenge], pInfo->GetFirst());
    EXPECT_DOUBLE_EQ(traufe->m_Menge[CMEEintrag::kLaenge], pInfo->GetTraufe());
    EXPECT_GT(traufe->m_Menge[CMEEintrag::kLaenge], 0.0);
    // Adds up the boarded planes to get the expected rough boarding on its own: the roof's area
    // less this sum, and never below zero.
    double dBeplankt = 0.0;
    const CRefObjectArray<CFlaeche>& beplankt = m_Massen.GetDachflaechen();
    // Runs from the array's own lower bound, which need not be 0, up to and including the upper
    // one.
    for (int i = beplankt.m_nBase; i <= beplankt.GetUpperBound(); ++i)
        dBeplankt += beplankt.GetAt(i)->BerechneInhalt();
    EXPECT_NEAR(rauh->m_Menge[CMEEintrag::kFlaeche], std::max(0.0, pInfo->GetDachflaeche() - dBeplankt),
                1e-9);
    EXPECT_GE(rauh->m_Menge[CMEEintrag::kFlaeche], 0.0);
    // A hipped roof: no verge for a ridge to end at, a hip end piece at each end of the ridge.
    EXPECT_EQ(kappen->m_Anzahl, 0);
    EXPECT_EQ(walm->m_Anzahl, 2);
    m_Massen.BeendeHilfsobjekte();
}
// Boarding laid over more than the roof's area (here every roof plane boarded twice more over its
// own boarding) leaves no rough boarding rather than a negative area.
TEST_F(MengenArtenImHaus, BoardingBeyondTheRoofAreaLeavesNoRoughBoarding)
{
    // Remembers each boarding that was changed, so the end of the test can empty exactly these
    // again.
    std::vector<CDachSchalungsflaechen*> schalungen;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    // The planes are numbered from 1 up to and including the count; a missing carrier body ends
    // the loop at once and is then caught by the check for an empty list.
    for (int i = 1; pKoerper && i <= pKoerper->GetAnzahlFlaechen(); ++i)
        if (CTraegerFlaeche* pFlaeche = pKoerper->GetFlaeche(i); pFlaeche && pFlaeche->IsDachflaeche())
            if (CDachSchalungsflaechen* pSchalung = pFlaeche->GetDachSchalungsflaechen())
            {
                // The plane is entered twice as its own boarding. A roof of area A is then covered
                // by at least 2A, and A - 2A would be negative without the limit at zero.
                pSchalung->GetSchalungsFlaechen()->Add(pFlaeche);
                pSchalung->GetSchalungsFlaechen()->Add(pFlaeche);
                schalungen.push_back(pSchalung);
            }
    ASSERT_FALSE(schalungen.empty()) << "the house has boarded roof planes";
    m_Massen.ErzeugeHilfsobjekte();
    auto rauh = Eintrag<CMEXRauheSchalung>(m_Massen, IDS_MEX_DACH_RAUHE_SCHALUNG, -1);
    rauh->Berechne();
    // A roof without area would also give zero rough boarding, so this shows that the zero below
    // comes from the limit.
    EXPECT_GT(m_Massen.GetDachflaechenInfo()->GetDachflaeche(), 0.0);
    // Equality is exact because the limit yields the constant zero and not the rest of a
    // subtraction.
    EXPECT_EQ(rauh->m_Menge[CMEEintrag::kFlaeche], 0.0);
    m_Massen.BeendeHilfsobjekte();
    // The planes hold themselves as boarding only for this test.
    for (CDachSchalungsflaechen* pSchalung : schalungen)
        pSchalung->AllesVerwerfen();
}

TEST_F(MengenArtenImHaus, RoofWindowsFallOnOneLinePerSizeInWholeCentimetres)
{
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    ASSERT_TRUE(pKoerper && pKoerper->GetAnzahlFlaechen() > 0);
    CTraegerFlaeche* pDach = pKoerper->GetFlaeche(1);
    ASSERT_TRUE(pDach->IsDachflaeche());
    // The first two windows differ by a hundredth of a millimetre in width and must share the key
    // "100 * 210"; the third gives "78 * 140".
    for (const auto& [dBreite, dHoehe] : {std::pair{0.99999, 2.1}, std::pair{1.0, 2.1}, std::pair{0.78, 1.4}})
    {
        // The pointer lasts for one pass only, so the window has to be in the database for the
        // entry to find it after the loop.
        CRefPointer<CDachFenster> pFenster(new CDachFenster(pDach));
        pFenster->GetStoerung()->m_Breite = Double(dBreite);
        pFenster->GetStoerung()->m_Hoehe = Double(dHoehe);
        // Asks first, so that a window already entered is not added a second time.
        if (!pFenster->IsInDataBase())
            pFenster->AddToDataBase(FALSE);
    }
    auto dachfenster = Eintrag<CMEXFenster>(m_Massen, IDS_MEX_DACH_DACHFENSTER, 0, 1);
    auto wandfenster = Eintrag<CMEXFenster>(m_Massen, IDS_MEX_HRB_AW_FENSTER, 1, 2);
    dachfenster->Berechne();
    wandfenster->Berechne();
    // The comparison depends on the order of the lines. Sorted by text, "100 * 210" stands before
    // "78 * 140", although 100 is the larger number.
    dachfenster->SortiereZeilen();
    EXPECT_EQ(Zeilen(*dachfenster), (std::vector<std::string>{"100 * 210 x2", "78 * 140 x1"}));
    EXPECT_EQ(wandfenster->m_Zeilen.GetSize(), 0) << "no walls are selected in the house";
}
} // namespace mengen_arten_test
