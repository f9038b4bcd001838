// The automatic machinings of the queued members: the machinings of each kind, the order the queue
// is visited in, which members stay queued for the recomputation, the pieces of a split member and
// the head connections made without asking.
#include "model/computation/object/GesamtBerechnung.h"

#include "model/computation/TeilungsPosition.h"
#include "model/machining/AutoBearbeitungsDienste.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Zapfen.h"
#include "model/positions/KantenHolz.h"
#include "model/positions/KehlBohle.h"
#include "model/tests/GrundrissTestHilfen.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "platform/tests/LanguageLibrary.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace automatische_bearbeitungen_test
{
// The machinings asked for, as "name:member" in order; a member named in m_bearbeiteteNamen gets a
// machining from its kind's step.
struct FDienste : CAutoBearbeitungsDienste
{
    // Logs one call twice: as "kind:name" text for comparing kinds and order, and as the member's
    // address, which tells members apart even when their names are empty or equal. The addresses
    // carry no reference, so they serve for comparing only while the members live.
    void Rufe(const char* pszName, CHolz& holz)
    {
        m_aufrufe.push_back(std::string(pszName) + ":" + holz.GetBezeichnung().GetString());
        m_bearbeitet.push_back(&holz);
    }
    void SparrenBearbeitung(CHolz& holz) override
    {
        Rufe("Sparren", holz);
        // The hook runs after the call is logged and before a machining is made, so a test can
        // change the queue in the middle of a visit. It is tested first because calling an empty
        // std::function throws.
        if (m_beimSparren)
            m_beimSparren(holz);
        // Matching goes by designation, so a test that lists a name needs distinct names among its
        // members. The reference in m_machinings is taken before AddHolz, so the new machining has
        // an owner from the start.
        for (const std::string& name : m_bearbeiteteNamen)
            if (name == holz.GetBezeichnung().GetString())
                m_machinings.emplace_back(new CBaseBearbeitung)->AddHolz(&holz);
    }
    void SchwellenStoesse(CHolz& holz) override { Rufe("Schwelle", holz); }
    void GratBearbeitung(CHolz& holz) override { Rufe("Grat", holz); }
    void FlugSparrenBearbeitung(CHolz& holz) override { Rufe("Flugsparren", holz); }

    std::vector<std::string> m_aufrufe;
    std::vector<CHolz*> m_bearbeitet;
    std::vector<std::string> m_bearbeiteteNamen;
    std::vector<CRefPointer<CBaseBearbeitung>> m_machinings;
    std::function<void(CHolz&)> m_beimSparren;
};

// The progress sections begun, by their texts (the blank the display appends cut off).
struct FAnzeige : CFortschrittsAnzeige
{
    // Takes a text down only when it differs from the one before: A, A, B gives two entries, while
    // A, B, A gives three. Blank texts leave no trace, so a cleared display between two equal
    // texts still counts as one section.
    void SetText(const CString& strText) override
    {
        CString strZeile = strText;
        strZeile.TrimRight();
        if (!strZeile.IsEmpty() && (m_texte.empty() || m_texte.back() != strZeile.GetString()))
            m_texte.emplace_back(strZeile.GetString());
    }
    std::vector<std::string> m_texte;
};

// A pattern whose members get head connections of the kind.
class FAnschlussMuster : public FMuster
{
public:
    FAnschlussMuster(UINT nArt, int nAnschluss) : FMuster(nArt), m_nAnschluss(nAnschluss) {}
    int GetKopfAnschlussArt() const override { return m_nAnschluss; }
    int m_nAnschluss;
};

class AutomatischeBearbeitungen : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        m_pBerechnung = GetGesamtBerechnung();
        m_pBerechnung->Einschalten();
    }
    // The members' references go while the computation and the project still exist. The positions
    // and divisions are released later, when the fixture itself is destroyed.
    void TearDown() override
    {
        m_hoelzer.clear();
        LoescheGesamtBerechnung();
        ProjektSpeicherTest::TearDown();
    }

    // A stored member of the kind named as given, with a body along x, on a division position with
    // the pattern (a plain one by default) in the division (a plain one by default).
    CHolz* Holz(UINT nArt, const char* pszName, CHolzMuster* pMuster = nullptr, CTeilung* pTeilung = nullptr)
    {
        // emplace_back returns the stored reference pointer, so the list owns the new division and
        // pTeilung is a plain pointer to it. A division passed in is the caller's to keep.
        if (!pTeilung)
            pTeilung = m_teilungen.emplace_back(new FTeilung);
        auto* pPosition = new FArtPosition(nArt, pMuster ? pMuster : new FMuster(nArt), pTeilung);
        m_positionen.emplace_back(pPosition);
        // The list's reference keeps the member alive until TearDown, so the plain pointer
        // returned holds for the whole test. The member is stored but not queued.
        m_hoelzer.push_back(GespeichertesHolz(pPosition, CPunkt(0, 0, 0), CPunkt(4, 0.1, 0.2)));
        m_hoelzer.back()->SetBezeichnung(pszName);
        return m_hoelzer.back();
    }
    CHolz* Eingereiht(UINT nArt, const char* pszName)
    {
        CHolz* pHolz = Holz(nArt, pszName);
        m_pBerechnung->AddHolz(pHolz);
        return pHolz;
    }
    std::vector<std::string> Fortschritt() const { return m_anzeige.m_texte; }
    static std::string Text(UINT nId) { return LoadLanguageString(nId).GetString(); }

    ScopedLanguageLibrary m_sprache{"Sprache.DLL"};
    CAufzeichnendeUmgebung m_umgebung;
    FDienste m_dienste;
    // Each install object takes the address of the member declared just above it. Members are
    // destroyed in reverse order, so it is gone before the object it points to; swapping the
    // declarations would break that.
    CScopedInstall<CAutoBearbeitungsDienste> m_dienstInstall{&m_dienste};
    FAnzeige m_anzeige;
    CScopedInstall<CFortschrittsAnzeige> m_anzeigeInstall{&m_anzeige};
    CGesamtBerechnung* m_pBerechnung = nullptr;
    std::vector<CRefPointer<CTeilung>> m_teilungen;
    std::vector<CRefPointer<CBasePosition>> m_positionen;
    std::vector<CRefPointer<CHolz>> m_hoelzer;
};
} // namespace automatische_bearbeitungen_test

using namespace automatische_bearbeitungen_test;

// Calls BearbeiteHolz directly, without the queue, once per case. The two flags vary the division
// and the pattern of the same kind, so the pairs for 1206, 34302 and 1188 show that neither
// changes what the services are asked for.
TEST_F(AutomatischeBearbeitungen, EachKindGetsItsOwnMachiningAndItsPlaning)
{
    struct Fall
    {
        UINT nArt;
        bool bZangenTeilung;
        bool bKehlBohle;
        std::vector<std::string> aufrufe;
    } const faelle[] = {
        {1203, false, false, {"Sparren"}},
        {1199, false, false, {}},
        {1172, false, false, {}},
        // The tie passes are the computation's own, with nothing to ask of the services.
        {1206, true, false, {}},
        {1206, false, false, {}}, // a double tie outside a tie division
        {34302, true, false, {}},
        {34302, false, false, {}},
        {40006, false, false, {}},
        {2622, false, false, {}},
        {1202, false, false, {"Schwelle"}},
        {1188, false, false, {"Grat"}},
        {1188, false, true, {"Grat"}},
        {1180, false, false, {"Flugsparren"}},
        {2499, false, false, {}}, // the bracket drilling is the computation's own
        {1297, false, false, {}}, // any other kind
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(testing::Message() << fall.nArt << (fall.bZangenTeilung ? " in a tie division" : "")
                                        << (fall.bKehlBohle ? " valley board" : ""));
        CTeilung* pTeilung =
            fall.bZangenTeilung ? m_teilungen.emplace_back(new FZangenTeilung).operator->() : nullptr;
        CHolzMuster* pMuster = fall.bKehlBohle ? new CKehlBohle : nullptr;
        CHolz* pHolz = Holz(fall.nArt, "", pMuster, pTeilung);
        // The planing is attached before the run, so finding no machinings afterwards means the
        // run took it off. The local reference keeps the object itself alive past that.
        const CRefPointer<CHobel_AutoBearbeitung> pHobel(new CHobel_AutoBearbeitung);
        pHobel->AddToDataBase(FALSE);
        pHobel->AddHolz(pHolz);
        m_dienste.m_aufrufe.clear();

        m_pBerechnung->BearbeiteHolz(*pHolz);
        // The members here have empty names, so a call listed as "Sparren" is expected as
        // "Sparren:".
        std::vector<std::string> erwartet;
        for (const std::string& aufruf : fall.aufrufe)
            erwartet.push_back(aufruf + ":");
        EXPECT_EQ(m_dienste.m_aufrufe, erwartet);
        EXPECT_FALSE(pHolz->HatBearbeitungen()) << "the automatic planing goes from every kind";
    }
}

TEST_F(AutomatischeBearbeitungen, AnEmptyQueueBeginsNoProgressAndChangesNothing)
{
    // Stored but not queued: the pass must work from the queue and leave this rafter alone.
    Holz(1203, "unqueued");
    m_pBerechnung->AutomatischeBearbeitungen();
    EXPECT_TRUE(Fortschritt().empty());
    EXPECT_TRUE(m_dienste.m_aufrufe.empty());
}

// Of a, b and c queued in that order, c is visited first. If only b gets a machining, c has
// already passed without one and drops out, b stays, and a stays too although it has none itself,
// so a and b are recomputed.
TEST_F(AutomatischeBearbeitungen, TheQueueIsVisitedLastFirstAndMembersStayFromTheFirstWithMachinings)
{
    struct Fall
    {
        const char* name;
        std::vector<std::string> bearbeitet; // members whose machining step gives them a machining
        std::vector<std::string> neuBerechnet;
    } const faelle[] = {
        {"one rafter without machinings", {}, {}},
        {"the last queued one gets a machining", {"c"}, {"a", "b", "c"}},
        {"the middle one gets one", {"b"}, {"a", "b"}},
        {"the first queued, visited last", {"a"}, {"a"}},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.name);
        m_dienste.m_aufrufe.clear();
        m_dienste.m_bearbeiteteNamen = fall.bearbeitet;
        m_anzeige.m_texte.clear();
        std::vector<CHolz*> hoelzer;
        for (const char* pszName : fall.bearbeitet.empty() ? std::vector<const char*>{"a"}
                                                           : std::vector<const char*>{"a", "b", "c"})
            hoelzer.push_back(Eingereiht(1203, pszName));
        // Cleared after the queueing and just before the pass, so a flag found set afterwards
        // comes from the pass.
        for (CHolz* pHolz : hoelzer)
            pHolz->SetModified(FALSE);

        m_pBerechnung->AutomatischeBearbeitungen();
        std::vector<std::string> besucht;
        // rfind from position 0 tests for the prefix alone, and substr(8) cuts its eight
        // characters: "Sparren:c" leaves "c".
        for (const std::string& aufruf : m_dienste.m_aufrufe)
            if (aufruf.rfind("Sparren:", 0) == 0)
                besucht.push_back(aufruf.substr(8));
        std::vector<std::string> erwartet;
        for (auto it = hoelzer.rbegin(); it != hoelzer.rend(); ++it)
            erwartet.emplace_back((*it)->GetBezeichnung().GetString());
        EXPECT_EQ(besucht, erwartet) << "from the last queued to the first";
        std::vector<std::string> neuBerechnet;
        for (CHolz* pHolz : hoelzer)
            if (pHolz->IsModified())
                neuBerechnet.emplace_back(pHolz->GetBezeichnung().GetString());
        EXPECT_EQ(neuBerechnet, fall.neuBerechnet);
        EXPECT_TRUE(m_pBerechnung->GetHolzListe().IsEmpty());
        // The first section is begun even if no member stays; the second appears only when there
        // is something to recompute.
        std::vector<std::string> abschnitte = {Text(2262)};
        if (!fall.neuBerechnet.empty())
            abschnitte.push_back(Text(3279));
        EXPECT_EQ(Fortschritt(), abschnitte);
    }
}

TEST_F(AutomatischeBearbeitungen, AMemberWithTwoPiecesIsWorkedOnThreeTimesItselfFirst)
{
    CHolz* pHolz = Eingereiht(1202, "stamm");
    const CRefPointer<CBaseBearbeitung> pTrennung(new CBaseBearbeitung);
    CRefObjectArray<CHolzMultiPlane> teile(1);
    // The boxes run along x from 0 to 1, 2 to 3 and 4 to 5, so gaps keep them three separate
    // bodies.
    for (int i = 0; i < 3; ++i)
        teile.Add(HolzKisten({{{2.0 * i, 0, 0}, {2.0 * i + 1, 0.1, 0.2}}}));
    pHolz->VerteileTeilkoerper(teile, pTrennung);
    // The count includes the member itself, so its pieces carry the numbers 2 and 3. The test
    // stops here on another count because both are fetched below.
    ASSERT_EQ(pHolz->GetTeilstueckAnzahl(), 3);

    m_pBerechnung->AutomatischeBearbeitungen();
    const std::vector<CHolz*> erwartet = {pHolz, pHolz->GetTeilstueck(2), pHolz->GetTeilstueck(3)};
    EXPECT_EQ(m_dienste.m_bearbeitet, erwartet);
}

TEST_F(AutomatischeBearbeitungen, HeadConnectionsAreMadeWithoutAskingAndTheUsersJointStays)
{
    CHolz* pHolz = Holz(1297, "", new FAnschlussMuster(1297, 2));
    // Attached before the run, so one end is already taken when the pattern's connections are
    // made.
    const CPtr<CZapfen> pBenutzer(new CZapfen(1, 0, TRUE));
    pBenutzer->AddHolz(pHolz);

    m_pBerechnung->BearbeiteHolz(*pHolz);
    EXPECT_TRUE(m_umgebung.m_Fragen.empty()) << "no question during the automatic machinings";
    CZapfen* pAnfang = nullptr;
    CZapfen* pEnde = nullptr;
    pHolz->GetKopfZapfen(pAnfang, pEnde);
    ASSERT_NE(pAnfang, nullptr);
    EXPECT_EQ(pAnfang->IstUserBearbeitung(), 0) << "the free end gets the pattern's tenon";
    EXPECT_EQ(pEnde, pBenutzer) << "the user's tenon stays";
}

TEST_F(AutomatischeBearbeitungen, AMemberQueuedDuringThePassIsRecomputedWithoutItsMachinings)
{
    CHolz* pNachzuegler = Holz(1203, "late");
    pNachzuegler->SetModified(FALSE);
    m_dienste.m_beimSparren = [&](CHolz& holz)
    {
        if (&holz != pNachzuegler)
            m_pBerechnung->AddHolz(pNachzuegler);
    };
    // The machining of "a" keeps it in the queue for the recomputation. The latecomer goes along
    // with it although its own machining step is not called.
    m_dienste.m_bearbeiteteNamen = {"a"};
    Eingereiht(1203, "a");

    m_pBerechnung->AutomatischeBearbeitungen();
    EXPECT_EQ(m_dienste.m_aufrufe, (std::vector<std::string>{"Sparren:a"}));
    EXPECT_TRUE(pNachzuegler->IsModified()) << "recomputed with the others left in the queue";
    EXPECT_TRUE(m_pBerechnung->GetHolzListe().IsEmpty());
}

TEST_F(AutomatischeBearbeitungen, TheEditingCommandsPhaseWorksOffTheProgramsQueue)
{
    Eingereiht(1202, "sill");
    // Outside a run the plain phase, which the commands call after they changed members, takes the
    // program's computation.
    ASSERT_EQ(CGesamtBerechnung::GetLaufende(), nullptr);
    CBerechnungsPhasen::Get().AutomatischeBearbeitungen();
    // The sill was queued at m_pBerechnung, but the phase is called without naming a computation.
    // The logged call and the emptied queue show that both mean the same one.
    EXPECT_EQ(m_dienste.m_aufrufe, std::vector<std::string>{"Schwelle:sill"});
    EXPECT_TRUE(m_pBerechnung->GetHolzListe().IsEmpty());
}
