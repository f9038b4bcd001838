// The member update: the machining list cut into sequences, the order in which a group applies its
// machinings, attaching and detaching machinings, the messages to the machinings, the reset of the
// user's machinings, and the update depth across the updates of split pieces.
#include "core/ProgramExceptions.h"
#include "core/ScopedInstall.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/machining/Bohrung.h"
#include "model/machining/HobelBearbeitung.h"
#include "model/machining/HolzLoeschen.h"
#include "model/machining/Kamm.h"
#include "model/machining/Kopfplatte.h"
#include "model/machining/TeilenKante.h"
#include "model/machining/TrennenStoss.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/machining/Verbinder.h"
#include "model/settings/SettingFunctions.h"
#include "model/tests/HolzTestHilfen.h"
#include "model/tests/ProjektSpeicherTest.h"
#include "model/tests/SettingsTestSupport.h"
#include "model/tests/TraegerTestHilfen.h"
#include "platform/base/Exceptions.h"
#include "sprache/common/ids/ConstructionIds.h"

#include <gtest/gtest.h>

#include <functional>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace holz_aktualisierung_test
{
using Protokoll = std::vector<std::string>;

// Classes the machining subsystem makes elsewhere, known to the member by name alone.
CRuntimeClass g_Dimension_aendern = {
    "CDimension_aendern", 0, NOT_SERIAL_SCHEMA, nullptr, RUNTIME_CLASS(CBaseBearbeitung), nullptr};
CRuntimeClass g_Parallel_verschieben = {"CParallel_verschieben",         0,      NOT_SERIAL_SCHEMA, nullptr,
                                        RUNTIME_CLASS(CBaseBearbeitung), nullptr};

// What a recording machining answers.
struct Antworten
{
    int nUser = 0;
    bool bTrennend = false;
    bool bSchnitt = false;
    bool bKamm = false;
    bool bTraufAusklinkung = false;
    bool bBlattStoss = false;
    bool bTraufschalung = false;
    bool bKopfplatte = false;
    int nAnschlussArt = 0;
    int nKopfSeite = 0;
    CRuntimeClass* pKlasse = nullptr;
};

// A machining of the class Basis that writes its name into the log when it is applied and its
// hooks when they are called.
template <class Basis> class FBearbeitung : public Basis
{
public:
    FBearbeitung(std::string strName, Protokoll& protokoll, const Antworten& antworten = {})
        : m_strName(std::move(strName)), m_protokoll(protokoll), m_antworten(antworten)
    {
        this->SetUserBearbeitung(antworten.nUser);
    }
    const std::string& Name() const { return m_strName; }

    CRuntimeClass* GetRuntimeClass() const override
    {
        return m_antworten.pKlasse ? m_antworten.pKlasse : Basis::GetRuntimeClass();
    }
    BOOL ModifyKoerper(CBearbeitetesHolz* pHolz) override
    {
        m_protokoll.push_back(m_strName);
        if (m_beimAnwenden)
            m_beimAnwenden(KindCast<CHolz>(pHolz));
        return TRUE;
    }
    void VorSequenz(CBearbeitetesHolz*) override { m_protokoll.push_back("vor " + m_strName); }
    BOOL OnHolzMessage(int nNachricht, CBearbeitetesHolz* pHolz) override
    {
        m_protokoll.push_back("nachricht " + m_strName);
        return m_beiNachricht ? m_beiNachricht(nNachricht, KindCast<CHolz>(pHolz)) : FALSE;
    }
    void OnBearbMessageAll(int nNachricht) override
    {
        if (m_beimEntfernen)
            m_beimEntfernen();
        Basis::OnBearbMessageAll(nNachricht);
    }
    BOOL Ersetzt(const CBaseBearbeitung* pAndere) const override { return pAndere && pAndere == m_pErsetzt; }
    int GetKopfSeite(const CBearbeitetesHolz*) const override { return m_antworten.nKopfSeite; }
    BOOL IstTrennend() const override { return m_antworten.bTrennend || Basis::IstTrennend(); }
    BOOL SchneidetKontur() const override { return m_antworten.bSchnitt || Basis::SchneidetKontur(); }
    BOOL IstKammArt() const override { return m_antworten.bKamm || Basis::IstKammArt(); }
    BOOL IstAusklingung() const override { return m_antworten.bTraufAusklinkung || Basis::IstAusklingung(); }
    BOOL IstBlattOderStoss() const override { return m_antworten.bBlattStoss || Basis::IstBlattOderStoss(); }
    BOOL IstTraufschalung() const override { return m_antworten.bTraufschalung; }
    BOOL IstKopfplatte() const override { return m_antworten.bKopfplatte || Basis::IstKopfplatte(); }
    int GetKopfAnschlussArt() const override { return m_antworten.nAnschlussArt; }

    std::function<void(CHolz*)> m_beimAnwenden;
    std::function<BOOL(int, CHolz*)> m_beiNachricht;
    std::function<void()> m_beimEntfernen;
    CPtr<CBaseBearbeitung> m_pErsetzt;

private:
    std::string m_strName;
    Protokoll& m_protokoll;
    Antworten m_antworten;
};
using FAllgemein = FBearbeitung<CBaseBearbeitung>;

// A member that logs its notch computation.
class FHolz : public CHolz
{
public:
    FHolz(CBasePosition* pPosition, Protokoll& protokoll) : CHolz(pPosition, FALSE), m_protokoll(protokoll) {}
    void KervenBerechnung() override { m_protokoll.push_back("Kerven"); }

private:
    Protokoll& m_protokoll;
};

void Werfen()
{
    AfxThrowArchiveException(CArchiveException::genericException);
}

// The names of the machinings in the member's list.
std::string Liste(CHolz& holz)
{
    std::string text;
    CTypedBearbeitungsList& liste = holz.GetBearbeitungen();
    for (POSITION position = liste.GetHeadPosition(); position;)
        if (const auto* pBearbeitung =
                dynamic_cast<const FAllgemein*>(static_cast<CBaseBearbeitung*>(*liste.GetNext(position))))
            text += (text.empty() ? "" : " ") + pBearbeitung->Name();
    return text;
}

std::string Text(const Protokoll& protokoll)
{
    std::string text;
    for (const std::string& eintrag : protokoll)
        text += (text.empty() ? "" : " | ") + eintrag;
    return text;
}

class HolzAktualisierung : public ProjektSpeicherTest
{
protected:
    void SetUp() override
    {
        ProjektSpeicherTest::SetUp();
        GetGesamtBerechnung()->Einschalten();
        m_holz = new FHolz(nullptr, m_protokoll);
        m_holz->SetKoerper(Balken(4.0));
    }
    void TearDown() override
    {
        GetGesamtBerechnung()->GetHolzListe().RemoveAll();
        GetGesamtBerechnung()->Abschalten();
        ProjektSpeicherTest::TearDown();
    }

    // A new machining of the class, held by the test and attached to the member.
    template <class Basis = CBaseBearbeitung>
    FBearbeitung<Basis>* Neu(const std::string& strName, const Antworten& antworten = {},
                             CHolz* pHolz = nullptr)
    {
        auto* pBearbeitung = new FBearbeitung<Basis>(strName, m_protokoll, antworten);
        m_bearbeitungen.emplace_back(pBearbeitung);
        pBearbeitung->AddHolz(pHolz ? pHolz : m_holz.operator->());
        return pBearbeitung;
    }
    // The machinings of the words: a word starting with S divides the member; x is one that dies
    // before it is used.
    void Haenge(const std::string& strWoerter)
    {
        std::istringstream woerter(strWoerter);
        for (std::string strWort; woerter >> strWort;)
        {
            if (strWort == "x")
            {
                CRefPointer<CBaseBearbeitung> pStirbt(new FAllgemein(strWort, m_protokoll));
                pStirbt->AddHolz(m_holz);
                continue;
            }
            Neu(strWort, {.bTrennend = strWort[0] == 'S'});
        }
    }
    // The log without the calls of VorSequenz.
    std::string Angewendet() const
    {
        Protokoll angewendet;
        for (const std::string& eintrag : m_protokoll)
            if (eintrag.rfind("vor ", 0) != 0)
                angewendet.push_back(eintrag);
        return Text(angewendet);
    }

    Protokoll m_protokoll;
    CRefPointer<CHolz> m_holz;
    std::vector<CRefPointer<CBaseBearbeitung>> m_bearbeitungen;
};

TEST_F(HolzAktualisierung, TheListIsCutIntoSequencesAtEachDividingMachining)
{
    struct Fall
    {
        const char* pszListe;
        const char* pszSequenzen;
    };
    const Fall faelle[] = {
        {"A B S C D", "A B / S / C D"},
        {"S A B", "S / A B"},
        {"A S1 S2 B", "A / S1 / S2 / B"},
        {"A x B S", "A B / S"},
        {"", ""},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszListe);
        m_holz->GetBearbeitungen().RemoveAll();
        Haenge(fall.pszListe);
        std::string text;
        POSITION position = m_holz->GetBearbeitungen().GetHeadPosition();
        while (position)
        {
            CBearbeitungsFolge folge;
            m_holz->HoleBearbeitungsSequenz(folge, position);
            std::string sequenz;
            for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : folge)
                sequenz +=
                    (sequenz.empty() ? "" : " ") + dynamic_cast<const FAllgemein&>(*pBearbeitung).Name();
            text += (text.empty() ? "" : " / ") + sequenz;
        }
        EXPECT_EQ(text, fall.pszSequenzen);
    }
}

TEST_F(HolzAktualisierung, AutomaticMachiningsGoByCategoryThenTheUsersInListOrderThenAutomaticPlaning)
{
    SettingsFixture einstellungen;
    einstellungen.m_Settings.m_KERVEN = 1;
    const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
    // Attached against the order of the categories.
    Neu<CHobel_AutoBearbeitung>("hobel");
    Neu("rest");
    Neu<CSparrenpfettenanker>("anker");
    Neu("user1", {.nUser = 1});
    Neu<CKopfplatte>("kopfplatte");
    Neu("platte", {.bKopfplatte = true});
    Neu<CBohrung>("bohrung");
    Neu("zapfen", {.nAnschlussArt = 2});
    Neu("blatt", {.bBlattStoss = true});
    Neu("user2", {.nUser = 1, .bSchnitt = true});
    Neu("ausklinkung", {.bTraufAusklinkung = true});
    // The cogging of another member into this one, taken by the grouped cut without a pocket.
    const CRefPointer<CHolz> hart(new CHolz(0));
    Neu<CKamm>("kamm", {}, hart)->AddHolz(m_holz.operator->());
    Neu("schnitt", {.bSchnitt = true});
    Neu("traufschalung", {.bTraufschalung = true});
    Neu("parallel", {.pKlasse = &g_Parallel_verschieben});
    Neu("dimension", {.pKlasse = &g_Dimension_aendern});

    m_holz->BearbeitungenAusfuehren();
    EXPECT_EQ(Angewendet(), "parallel | dimension | schnitt | traufschalung | ausklinkung | Kerven | blatt | "
                            "zapfen | bohrung | kopfplatte | platte | anker | rest | user1 | user2 | hobel");
    // The hooks before the group: every machining, last first.
    ASSERT_GE(m_protokoll.size(), 2u);
    EXPECT_EQ(m_protokoll.front(), "vor dimension");
    EXPECT_EQ(m_protokoll[15], "vor hobel");
    CPunkt rohMin;
    EXPECT_TRUE(m_holz->GetRohMin(rohMin));
}

TEST_F(HolzAktualisierung, TheAutomaticPassEndsWhenNothingIsLeftBeforeTheNotches)
{
    struct Fall
    {
        const char* pszWie;
        std::vector<std::pair<const char*, Antworten>> bearbeitungen;
        int nKerven;
        const char* pszAngewendet;
    };
    const Antworten schnitt{.bSchnitt = true};
    const Antworten blatt{.bBlattStoss = true};
    const Antworten ausklinkung{.bTraufAusklinkung = true};
    const Antworten zapfen{.nAnschlussArt = 5};
    const Antworten user{.nUser = 1};
    const Fall faelle[] = {
        {"only cut-offs", {{"schnitt", schnitt}}, 1, "schnitt"},
        {"a lap after the cut-off", {{"schnitt", schnitt}, {"blatt", blatt}}, 1, "schnitt | Kerven | blatt"},
        {"notches switched off", {{"schnitt", schnitt}, {"blatt", blatt}}, 0, "schnitt | blatt"},
        {"a joint after the eaves notch",
         {{"zapfen", zapfen}, {"ausklinkung", ausklinkung}},
         1,
         "ausklinkung | Kerven | zapfen"},
        {"only the user's", {{"user", user}}, 1, "user"},
        {"no machinings", {}, 1, ""},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWie);
        SettingsFixture einstellungen;
        einstellungen.m_Settings.m_KERVEN = fall.nKerven;
        const CScopedInstall<CGlobalSettings, InstallGlobalSettings> installiert(&einstellungen.m_Settings);
        m_holz->GetBearbeitungen().RemoveAll();
        m_protokoll.clear();
        for (const auto& [pszName, antworten] : fall.bearbeitungen)
            Neu(pszName, antworten);
        m_holz->BearbeitungenAusfuehren();
        EXPECT_EQ(Angewendet(), fall.pszAngewendet);
    }
}

TEST_F(HolzAktualisierung, AGroupAppliesNothingAfterADeletionNorWithoutAShownBody)
{
    struct Fall
    {
        const char* pszWie;
        BOOL bVerborgen;
        BOOL bKoerper;
        const char* pszAngewendet;
    };
    const Fall faelle[] = {
        {"a member deletion in the group", FALSE, TRUE, "L"},
        {"hidden", TRUE, TRUE, ""},
        {"without body", FALSE, FALSE, ""},
    };
    for (const Fall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszWie);
        m_holz->GetBearbeitungen().RemoveAll();
        m_protokoll.clear();
        m_holz->SetKoerper(fall.bKoerper ? Balken(4.0).operator->() : nullptr);
        fall.bVerborgen ? m_holz->SetStatusBit(CHolz::kVerborgen) : m_holz->ClearStatusBit(CHolz::kVerborgen);
        Neu("A", {.nUser = 1});
        if (fall.bKoerper && !fall.bVerborgen)
            Neu<CHolzLoeschen>("L");
        Neu("B");
        Haenge("S C");
        m_holz->BearbeitungenAusfuehren();
        EXPECT_EQ(Angewendet(), fall.pszAngewendet);
    }
    // A dividing machining shows a hidden member again, and the group after it is applied.
    m_holz->GetBearbeitungen().RemoveAll();
    m_protokoll.clear();
    m_holz->SetKoerper(Balken(4.0));
    m_holz->SetStatusBit(CHolz::kVerborgen);
    Haenge("S C");
    m_holz->BearbeitungenAusfuehren();
    EXPECT_EQ(Angewendet(), "S | C");
    EXPECT_FALSE(m_holz->IstVerborgen());
}

TEST_F(HolzAktualisierung, AnAttachedMachiningReplacesTheOlderOneItReplacesFirst)
{
    for (const BOOL bAn : {TRUE, FALSE})
    {
        SCOPED_TRACE(bAn);
        m_holz->GetBearbeitungen().RemoveAll();
        bAn ? GetGesamtBerechnung()->Einschalten() : GetGesamtBerechnung()->Ausschalten();
        FAllgemein* pAlt = Neu("alt");
        pAlt->AddToDataBase(FALSE);
        Neu("andere");
        CRefPointer<FAllgemein> pNeu(new FAllgemein("neu", m_protokoll));
        pNeu->m_pErsetzt = pAlt;
        BOOL bNeuSchonDa = FALSE;
        pAlt->m_beimEntfernen = [&] { bNeuSchonDa = m_holz->GetBearbeitungen().Enthaelt(pNeu); };
        pNeu->AddHolz(m_holz);
        if (bAn)
        {
            EXPECT_EQ(Liste(*m_holz), "andere neu");
            EXPECT_FALSE(bNeuSchonDa);
            EXPECT_FALSE(pAlt->IsInDataBase());
        }
        else // while the computation is off nothing is deleted, and the walk still ends
            EXPECT_EQ(Liste(*m_holz), "alt andere neu");
        EXPECT_EQ(pNeu->GetErstesHolz(), m_holz.operator->());
        // What it looks at ends with the pass; the project's close deletes the machining later.
        pAlt->m_beimEntfernen = nullptr;
    }
}

TEST_F(HolzAktualisierung, DetachingAButtJointDropsThePiecesOrThePiecesDependants)
{
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> holz(new CHolz(position, TRUE));
    position->AddHolz(holz);
    FBearbeitung<CTrennen_Stoss>* pStoss = Neu<CTrennen_Stoss>("stoss", {}, holz);
    CRefObjectArray<CHolzMultiPlane> teile(1);
    for (const double x : {0.0, 2.0, 4.0})
        teile.Add(HolzKisten({{{x, 0, 0}, {x + 1, 0.1, 0.2}}}));
    holz->VerteileTeilkoerper(teile, pStoss);
    ASSERT_EQ(holz->GetTeilstueckAnzahl(), 3);
    const CRefPointer<CHolz> pStueck(holz->GetTeilstueck(2));
    const CRefPointer<CHolz> pLetztes(holz->GetTeilstueck(3));

    // From a piece: the piece lets go of what depends on it.
    EXPECT_EQ(pStueck->BearbeitungGeaendert(CHolz::kBearbeitungEntfernt, pStoss), 1);
    EXPECT_EQ(pStueck->GetPosition(), nullptr);
    // From the member it was split from: the pieces leave it and the project.
    EXPECT_EQ(holz->BearbeitungGeaendert(CHolz::kBearbeitungEntfernt, pStoss), 1);
    EXPECT_EQ(holz->GetTeilstueckAnzahl(), 1);
    EXPECT_FALSE(pLetztes->IsInDataBase());
    EXPECT_FALSE(holz->GetBearbeitungen().Enthaelt(pStoss));
    EXPECT_TRUE(holz->IsInDataBase());
}

TEST_F(HolzAktualisierung, DetachingACutQueuesTheMemberAndAnUnknownMachiningClearsItsHeadBody)
{
    const auto position = HolzPosition(1203);
    const CRefPointer<CHolz> holz(HolzMit(position, Balken(4.0)));
    FAllgemein* pSchnitt = Neu("schnitt", {.bSchnitt = true}, holz);
    FAllgemein* pAndere = Neu("andere", {}, holz);
    pSchnitt->EntferneHolz(holz);
    EXPECT_TRUE(GetGesamtBerechnung()->GetHolzListe().Enthaelt(holz));
    EXPECT_EQ(Liste(*holz), "andere");
    EXPECT_EQ(pSchnitt->GetHolzAnzahl(), 0);

    struct Fall
    {
        int nKopfSeite;
        bool bAnfangBleibt;
        bool bEndeBleibt;
    };
    for (const Fall fall : {Fall{-1, false, true}, Fall{1, true, false}, Fall{0, true, true}})
    {
        SCOPED_TRACE(fall.nKopfSeite);
        const CRefPointer<CHolzMultiPlane> anfang(Balken(0.1));
        const CRefPointer<CHolzMultiPlane> ende(Balken(0.1));
        holz->SetKopfKoerper(FALSE, anfang);
        holz->SetKopfKoerper(TRUE, ende);
        const CRefPointer<FAllgemein> pFremd(
            new FAllgemein("fremd", m_protokoll, {.nKopfSeite = fall.nKopfSeite}));
        EXPECT_EQ(holz->BearbeitungGeaendert(CHolz::kBearbeitungEntfernt, pFremd), 0);
        EXPECT_EQ(holz->GetKopfKoerper(FALSE) != nullptr, fall.bAnfangBleibt);
        EXPECT_EQ(holz->GetKopfKoerper(TRUE) != nullptr, fall.bEndeBleibt);
    }
    EXPECT_EQ(holz->BearbeitungGeaendert(3, pAndere), 0);
    EXPECT_EQ(Liste(*holz), "andere");
}

TEST_F(HolzAktualisierung, EveryMachiningHearsAMessageOnceAndNestedMessagesAreDropped)
{
    FAllgemein* pA = Neu("A");
    FAllgemein* pB = Neu("B");
    FAllgemein* pC = Neu("C");
    // A leaves the list; B answers that the list changed without changing it and sends a message
    // of its own; C fails.
    pA->m_beiNachricht = [&](int, CHolz* pHolz)
    {
        pA->EntferneHolz(pHolz);
        return TRUE;
    };
    pB->m_beiNachricht = [&](int, CHolz* pHolz)
    {
        pHolz->MessageToBearbeitungen(7);
        return TRUE;
    };
    pC->m_beiNachricht = [](int, CHolz*) -> BOOL
    {
        Werfen();
        return FALSE;
    };
    m_holz->MessageToBearbeitungen(1);
    EXPECT_EQ(Text(m_protokoll), "nachricht A | nachricht B | nachricht C");
    EXPECT_EQ(Liste(*m_holz), "B C");
    // The failure left the depth as it was: the next message is heard again.
    m_protokoll.clear();
    pC->m_beiNachricht = nullptr;
    m_holz->MessageToBearbeitungen(1);
    EXPECT_EQ(Text(m_protokoll), "nachricht B | nachricht C");
}

TEST_F(HolzAktualisierung, ResettingDeletesTheUsersMachiningsUpToTheFirstSplitAndPassesOverStuckOnes)
{
    const Antworten user{.nUser = 1};
    Neu("auto")->AddToDataBase(FALSE);
    FAllgemein* pKlemmt = Neu("klemmt", user);
    pKlemmt->AddToDataBase(FALSE);
    pKlemmt->m_beimEntfernen = [] { Werfen(); };
    Neu("u1", user)->AddToDataBase(FALSE);
    Neu<CTeilen_Kante>("teilen", user)->AddToDataBase(FALSE);
    Neu("u2", user)->AddToDataBase(FALSE);
    m_holz->BearbeitungenZueruechSetzen();
    EXPECT_EQ(Liste(*m_holz), "auto klemmt u2");
}

// A rafter of the position on a level carrier plane 4 long and 0.1 wide, which the update cuts.
class HolzAktualisierenGanz : public HolzAktualisierung
{
protected:
    void SetUp() override
    {
        HolzAktualisierung::SetUp();
        m_muster->SetDimension(new Dimension(0.1, 0.2));
        m_position = HolzPosition(1203, m_muster);
        // In the store, whose close lets the position and the member it owns go together.
        m_position->AddToDataBase(FALSE);
        m_stamm = new FHolz(m_position, m_protokoll);
        m_position->AddHolz(m_stamm);
        auto punkte = PunkteAus({{0, 0, 0}, {4, 0, 0}, {4, 0.1, 0}, {0, 0.1, 0}});
        m_stamm->GetTraegerKoerper()->AddObjFlaeche(punkte, CRefObjectArray<CKennungsObject>(1));
    }
    CRefPointer<CHolzMuster> m_muster{new CSparren};
    CRefPointer<FPosition<CBasePosition>> m_position;
    CRefPointer<CHolz> m_stamm;
};

TEST_F(HolzAktualisierenGanz, TheBodyIsCutAnewOrHandedToTheComputationWithoutMachining)
{
    // The computation hears of the rafter as edited: it resets the position's mode byte and the
    // timber frame's numbering is out of date.
    GetGesamtBerechnung()->SetHRBNummernVeraltet(FALSE);
    m_position->m_byModus = 1;
    EXPECT_TRUE(m_stamm->Aktualisieren(0));
    ASSERT_NE(m_stamm->GetKoerper(), nullptr);
    EXPECT_NEAR(m_stamm->GetLaenge(), 4.0, 1e-9);
    EXPECT_TRUE(GetGesamtBerechnung()->IsHRBNummernVeraltet());
    EXPECT_EQ(m_position->m_byModus, 0);

    // Nothing while the computation is off or without a pattern.
    m_stamm->SetKoerper(nullptr);
    GetGesamtBerechnung()->Ausschalten();
    EXPECT_FALSE(m_stamm->Aktualisieren(1));
    GetGesamtBerechnung()->Einschalten();
    m_position->m_pMuster = nullptr;
    EXPECT_FALSE(m_stamm->Aktualisieren(1));
    EXPECT_EQ(m_stamm->GetKoerper(), nullptr);

    // A failure inside leaves the member without a body and the depth where it was.
    m_position->m_pMuster = m_muster;
    Neu("klemmt", {}, m_stamm)->m_beimAnwenden = [](CHolz*) { Werfen(); };
    EXPECT_FALSE(m_stamm->Aktualisieren(1));
    EXPECT_EQ(m_stamm->GetKoerper(), nullptr);
    EXPECT_EQ(CHolz::GetAktualisierungsTiefe(), 0);
}

// The member is cut from copies of its carrier planes: the head pattern its outline's end edge
// carries reaches the cut through the copy, so the end is stepped, not the plain prism's square end.
TEST_F(HolzAktualisierenGanz, TheHeadPatternOfTheCarrierEdgeShapesTheEndOfTheBody)
{
    CTraegerFlaeche* pTraeger = m_stamm->GetTraegerKoerper()->GetFlaeche(1);
    ASSERT_NE(pTraeger, nullptr);
    CTraegerKante* pEnde = nullptr;
    for (CTraegerKante* pKante : pTraeger->GetTraegerKanten())
        if (pKante->GetAnfangsPunkt()->x > 3.9 && pKante->GetEndPunkt()->x > 3.9)
            pEnde = pKante;
    ASSERT_NE(pEnde, nullptr);
    // Down 0.1 square at the end, then a seat 0.3 inwards facing down, then square again.
    const CRefPointer<CKopfMuster> pMuster(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
    pMuster->RemoveAbschnitt(0);
    pMuster->AddAbschnitt(CAbschnittMuster::kRechtwinklig, 0.1);
    pMuster->AddAbschnitt(CAbschnittMuster::kWaagerecht, 0.3);
    pMuster->GetElement(1).SetAzimut(std::numbers::pi);
    pMuster->AddAbschnitt(CAbschnittMuster::kRechtwinklig, 0.0);
    pEnde->SetKopfMuster(pMuster);
    pEnde->SetArt(CTraegerKante::kOrtgang);

    ASSERT_TRUE(m_stamm->Aktualisieren(1));
    const CHolzMultiPlane* pKoerper = m_stamm->GetKoerper();
    ASSERT_NE(pKoerper, nullptr);
    int nEndFlaechen = 0;
    for (int i = 1; i <= pKoerper->GetAnzahlFlaechen(); ++i)
        nEndFlaechen += pKoerper->GetFlaeche(i)->GetFlaechenArt() == 6;
    EXPECT_EQ(pKoerper->GetAnzahlFlaechen(), 8) << "the step's two faces besides the prism's six";
    EXPECT_EQ(nEndFlaechen, 3) << "the end square, the seat and the square below it";
    EXPECT_EQ(pEnde->GetKopfMuster(), static_cast<CKopfMuster*>(pMuster)) << "the carrier edge keeps it";
    EXPECT_EQ(pEnde->GetArt(), CTraegerKante::kOrtgang);
}

// A body that cannot be built is no success: the member is left without one and the failure is
// told, at once outside a computation's run (inside one, once after it).
TEST_F(HolzAktualisierenGanz, AMemberWhoseBodyCannotBeBuiltIsToldAndAnsweredFailed)
{
    const FMeldungen meldungen;
    Neu("klemmt", {}, m_stamm)->m_beimAnwenden = [](CHolz*)
    { ThrowConstructionFailed(IDS_KONSTRUKTION_HOLZKOERPER); };
    EXPECT_FALSE(m_stamm->Aktualisieren(1));
    EXPECT_EQ(m_stamm->GetKoerper(), nullptr);
    EXPECT_EQ(meldungen.m_nMeldungen, 1);
}

TEST_F(HolzAktualisierenGanz, AMemberWhoseContourFaceCannotBeCopiedIsToldAndGetsNoBody)
{
    // An edge of no kind cannot be copied, nor so the face it bounds.
    const CKurve* pUmriss = m_stamm->GetTraegerKoerper()->GetFlaeche(1)->GetAussenKurve();
    ASSERT_NE(pUmriss, nullptr);
    pUmriss->GetKante(1)->SetArtWort(CKante::Leer);
    const FMeldungen meldungen;
    EXPECT_FALSE(m_stamm->Aktualisieren(1));
    EXPECT_EQ(m_stamm->GetKoerper(), nullptr) << "no body cut from what is left of the faces";
    EXPECT_EQ(meldungen.m_nMeldungen, 1);
}

TEST_F(HolzAktualisierenGanz, AFailingPieceUpdateLeavesTheUpdateDepthToTheOuterUpdate)
{
    // The split hands two pieces out: the member keeps [0, 1], a piece gets [2, 3].
    FBearbeitung<CTrennen_Stoss>* pStoss = Neu<CTrennen_Stoss>("stoss", {}, m_stamm);
    pStoss->m_beimAnwenden = [&](CHolz* pHolz)
    {
        if (pHolz != m_stamm.operator->())
            return;
        CRefObjectArray<CHolzMultiPlane> teile(1);
        for (const double x : {0.0, 2.0})
            teile.Add(HolzKisten({{{x, 0, 0}, {x + 1, 0.1, 0.2}}}));
        pHolz->VerteileTeilkoerper(teile, pStoss);
        // The piece's own machining fails while it is updated inside the member's update.
        Neu("klemmt", {}, pHolz->GetTeilstueck(2))->m_beimAnwenden = [](CHolz*) { Werfen(); };
    };
    std::vector<int> tiefen;
    Neu("danach", {}, m_stamm)->m_beimAnwenden = [&](CHolz*)
    { tiefen.push_back(CHolz::GetAktualisierungsTiefe()); };

    EXPECT_TRUE(m_stamm->Aktualisieren(1));
    EXPECT_EQ(CHolz::GetAktualisierungsTiefe(), 0);
    EXPECT_EQ(tiefen, std::vector<int>{1})
        << "the member's update still counts itself after the piece failed";
    ASSERT_EQ(m_stamm->GetTeilstueckAnzahl(), 2);
    CHolz* pStueck = m_stamm->GetTeilstueck(2);
    EXPECT_EQ(pStueck->GetKoerper(), nullptr);
    EXPECT_FALSE(pStueck->IstTeilstueckNeu());

    // A piece updated on its own updates the member it was split from.
    m_protokoll.clear();
    pStueck->Aktualisieren(1);
    EXPECT_NE(Text(m_protokoll).find("stoss"), std::string::npos) << Text(m_protokoll);
    EXPECT_EQ(CHolz::GetAktualisierungsTiefe(), 0);
}
} // namespace holz_aktualisierung_test
