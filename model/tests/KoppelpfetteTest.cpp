// The coupled purlins of a roof build-up on the 10 x 8 hipped roof: the lath step builds the
// layer's division, which lays level purlins up the south plane across its rafters; each purlin
// gets its butt joint, a bolt at every crossed rafter when the drill diameter asks for one and a
// cog at every crossed rafter when it is thicker than its layer.
#include "model/computation/Koppelpfette.h"
#include "model/tests/DachaufbauHausTest.h"
#include "model/tests/DachaufbauTestKatalog.h"

#include "core/iter/SimpleIter.h"
#include "model/computation/KoppelpfetteStoss.h"
#include "model/computation/TeilungsPosition.h"
#include "model/computation/object/GesamtBerechnung.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/machining/BearbeitungsUmgebung.h"
#include "model/machining/BohrungsVerbindung.h"
#include "model/machining/Kamm.h"
#include "model/machining/TypedBearbeitungsList.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "sprache/common/ids/KoppelpfetteIds.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace koppelpfette_test
{
namespace
{
const double kS = std::sqrt(0.5);
// The coupled-purlin layer's thickness in the test build-up.
constexpr double kSchichtStaerke = 0.12;

class Koppelpfetten : public DachaufbauHausTest
{
protected:
    void SetUp() override
    {
        DachaufbauHausTest::SetUp();
        if (HasFatalFailure())
            return;
        SetzeKatalogDachaufbau("Koppelpfette");
        // Rafters 0.08 wide every 0.8 from 1.0 to 8.2 along the eaves.
        const CRefPointer<CSparren> pSparren(new CSparren);
        pSparren->SetBreite(0.08);
        pSparren->SetStaerke(0.2);
        m_pSparren = new CTeilung(pSparren, Sued(), 0.8, 0, TRUE);
        for (int i = 0; i < 10; ++i)
            m_pSparren->FuegeTeilungsPunktEin(1.0 + 0.8 * i, TRUE);
        m_pBerechnung->SetBerechnen(m_pSparren, 1);
        m_pBerechnung->BerechneSparren(nullptr);
        m_pBerechnung->BerechneLattenTeilungen();
    }
    CKoppelpfetteschicht* Schicht() const
    {
        return Sued()->GetDachflaechenDialogTyp()->GetDachschichten()->GetKoppelpfetteschicht();
    }
    CKoppelpfetteTeilung* Teilung() const
    {
        CKoppelpfetteschicht* pSchicht = Schicht();
        return pSchicht && pSchicht->GetTeilung()
                   ? dynamic_cast<CKoppelpfetteTeilung*>(&pSchicht->GetTeilung()->AlsTeilung())
                   : nullptr;
    }
    // The division's purlins 0.10 wide and of the thickness, every 1.2 up the slope, with the
    // drill diameter, laid anew.
    void Lege(double dStaerke, double dBohrung)
    {
        CKoppelpfetteTeilung& teilung = *Teilung();
        CKoppelpfette& muster = *teilung.GetKoppelpfette();
        muster.SetQuerschnitt(0.10, dStaerke);
        SetzeGesetzt(muster.m_Bohrdurchmesser, dBohrung);
        teilung.SetAbstand(1.2);
        m_pBerechnung->SetBerechnen(&teilung, 1);
        m_pBerechnung->BerechneLattenTeilungen();
    }
    std::vector<CHolz*> Pfetten() const
    {
        Feld_Ptr<CHolz> hoelzer;
        Teilung()->GetHoelzer(hoelzer);
        std::vector<CHolz*> pfetten;
        for (int i = hoelzer.m_nBase; i <= hoelzer.GetUpperBound(); ++i)
            pfetten.push_back(hoelzer.GetAt(i));
        return pfetten;
    }
    // The purlin along the eaves.
    CHolz* UntersteHolz() const
    {
        CHolz* pUnterste = nullptr;
        for (CHolz* pPfette : Pfetten())
        {
            CPunkt tief, hoch, t2, h2;
            pPfette->HuellKoerper(tief, hoch);
            if (pUnterste)
                pUnterste->HuellKoerper(t2, h2);
            if (!pUnterste || tief.z + hoch.z < t2.z + h2.z)
                pUnterste = pPfette;
        }
        return pUnterste;
    }
    // The purlin's joint, as the computation left it.
    static CKoppelpfette_Stoss* StossVon(CHolz& pfette)
    {
        return CKoppelpfette_Stoss::FindeOderErzeugeStoss(pfette, {}, CKoppelpfette_Stoss(), FALSE);
    }
    // The pieces of the member's body.
    static int Stuecke(const CHolz& holz)
    {
        CPunkt x;
        holz.GetRichtungX(x);
        CRefObjectArray<CHolzMultiPlane> stuecke(1);
        holz.GetKoerper()->GetKoerper(x, stuecke);
        return stuecke.GetSize();
    }
    // Rafter i of the division, from 0.
    CHolz* Sparren(int i) const
    {
        Feld_Ptr<CHolz> sparren;
        m_pSparren->GetHoelzer(sparren);
        return sparren.GetAt(sparren.m_nBase + i);
    }
    // The machinings of the class on the member.
    static int Zaehle(const CHolz& holz, const CRuntimeClass* pKlasse)
    {
        int n = 0;
        for (const CRefPointer<CBaseBearbeitung>& pBearbeitung : holz.GetBearbeitungen().GetFolge())
            n += pBearbeitung->GetRuntimeClass() == pKlasse;
        return n;
    }

    DachaufbauTestKatalog m_Katalog;
    CScopedInstall<CDachaufbauKatalog> m_KatalogInstalliert{&m_Katalog};
    CTeilung* m_pSparren = nullptr;
};
} // namespace

// The layer's division lies on the layer's face over the south plane with its axis up the slope;
// its pattern takes the layer's thickness and width 0, which lays no purlin.
TEST_F(Koppelpfetten, TheLayerMakesItsDivisionWithAPatternOfWidthZero)
{
    CKoppelpfetteTeilung* pTeilung = Teilung();
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_EQ(pTeilung->GetSchicht(), Schicht());
    EXPECT_EQ(pTeilung->GetBezugsTraegerFlaeche(), Sued());
    EXPECT_LT(pTeilung->GetRichtung().Abstand(CPunkt(0, kS, kS)), 1e-9) << "up the slope";
    const CKoppelpfette* pMuster = pTeilung->GetKoppelpfette();
    ASSERT_NE(pMuster, nullptr);
    EXPECT_EQ(pMuster->GetNameID(), static_cast<UINT>(IDS_KIND_LAP_JOINTED_PURLIN));
    EXPECT_DOUBLE_EQ(pMuster->GetStaerkeMass(), kSchichtStaerke);
    EXPECT_DOUBLE_EQ(pMuster->GetBreiteMass(), 0.0);
    EXPECT_TRUE(Pfetten().empty());
}

// The timber input's button asks the project whether a roof build-up holds the layer.
TEST_F(Koppelpfetten, TheProjectTellsWhetherABuildUpHoldsTheLayer)
{
    const CRefPointer<CBauvorhaben> pProjekt(new CBauvorhaben);
    EXPECT_FALSE(HatKoppelpfettenSchicht(*pProjekt));
    pProjekt->UebernehmeGeschoss(m_pGeschoss);
    EXPECT_TRUE(HatKoppelpfettenSchicht(*pProjekt));
    pProjekt->EntferneGeschoss(m_pGeschoss);
}

// Bolts come above a diameter of 0.0005, one for each crossed rafter; cogs above the layer's
// thickness plus 0.001, one for each crossed rafter; the purlin's joint lists the crossed rafters.
// Laid again, the purlins keep one cog and one bolt at each rafter; made thin again, they lose them.
TEST_F(Koppelpfetten, BoltsAndCogsGoToEveryCrossedRafterPastTheirThresholds)
{
    struct Fall
    {
        double dStaerke, dBohrung;
        bool bBolzen, bKamm;
    };
    for (const Fall fall : {Fall{kSchichtStaerke + 0.001, 0.0005, false, false},
                            Fall{kSchichtStaerke + 0.0011, 0.0006, true, true},
                            Fall{kSchichtStaerke + 0.0011, 0.0006, true, true},
                            Fall{kSchichtStaerke + 0.001, 0.0005, false, false}})
    {
        SCOPED_TRACE(fall.dBohrung);
        Lege(fall.dStaerke, fall.dBohrung);
        const std::vector<CHolz*> pfetten = Pfetten();
        ASSERT_GE(pfetten.size(), 3u);
        for (CHolz* pPfette : pfetten)
        {
            const std::vector<CHolz*> gekreuzte = CKoppelpfette::GekreuzteHoelzer(*pPfette, *m_pSparren);
            const CKoppelpfette_Stoss* pStoss =
                CKoppelpfette_Stoss::FindeOderErzeugeStoss(*pPfette, gekreuzte, CKoppelpfette_Stoss(), FALSE);
            ASSERT_NE(pStoss, nullptr)
                << "a joint over every crossed rafter, the pattern's template made on demand";
            std::vector<CBearbeitetesHolz*> hoelzer{pPfette};
            hoelzer.insert(hoelzer.end(), gekreuzte.begin(), gekreuzte.end());
            EXPECT_EQ(pStoss->GetHoelzer(), hoelzer);
            EXPECT_EQ(Zaehle(*pPfette, RUNTIME_CLASS(CBohrungsVerbindung)),
                      fall.bBolzen ? static_cast<int>(gekreuzte.size()) : 0);
            EXPECT_EQ(Zaehle(*pPfette, RUNTIME_CLASS(CKamm)),
                      fall.bKamm ? static_cast<int>(gekreuzte.size()) : 0);
        }
    }
    EXPECT_NE(Teilung()->GetKoppelpfette()->GetVorlage(), nullptr);
}

// The lowest purlin runs along the eaves over every rafter; the highest one only near the ridge,
// so that the rafter at 1.0, which ends at the hip more than 0.25 below it, is not crossed.
TEST_F(Koppelpfetten, OnlyRaftersWithinAQuarterMetreOfThePurlinAreCrossed)
{
    Lege(kSchichtStaerke, 0.0);
    std::vector<CHolz*> pfetten = Pfetten();
    ASSERT_GE(pfetten.size(), 3u);
    const auto hoehe = [](const CHolz* pHolz)
    {
        CPunkt tief, hoch;
        pHolz->HuellKoerper(tief, hoch);
        return tief.z + hoch.z;
    };
    std::sort(pfetten.begin(), pfetten.end(),
              [&](const CHolz* a, const CHolz* b) { return hoehe(a) < hoehe(b); });
    Feld_Ptr<CHolz> sparren;
    ASSERT_EQ(m_pSparren->GetHoelzer(sparren), 10);
    CHolz* pEcke = sparren.GetAt(sparren.m_nBase);
    const auto kreuzt = [&](const CHolz* pPfette, const CHolz* pSparren)
    {
        const std::vector<CHolz*> gekreuzte = CKoppelpfette::GekreuzteHoelzer(*pPfette, *m_pSparren);
        return std::find(gekreuzte.begin(), gekreuzte.end(), pSparren) != gekreuzte.end();
    };
    EXPECT_EQ(CKoppelpfette::GekreuzteHoelzer(*pfetten.front(), *m_pSparren).size(), 10u);
    EXPECT_TRUE(kreuzt(pfetten.front(), pEcke));
    EXPECT_FALSE(kreuzt(pfetten.back(), pEcke));
    EXPECT_EQ(Zaehle(*pfetten.back(), RUNTIME_CLASS(CKamm)), 0) << "no cog without a thicker purlin";
}

// With the lock set the division places nothing and keeps its purlins.
TEST_F(Koppelpfetten, ALockedDivisionPlacesNothing)
{
    Lege(kSchichtStaerke, 0.0);
    const std::size_t nVorher = Pfetten().size();
    ASSERT_GT(nVorher, 0u);
    CKoppelpfetteTeilung& teilung = *Teilung();
    teilung.SetModus(2);
    teilung.SetAbstand(0.5);
    m_pBerechnung->SetBerechnen(&teilung, 1);
    m_pBerechnung->BerechneLattenTeilungen();
    EXPECT_EQ(Pfetten().size(), nVorher);
}
// The layer's division is found again by its layer; a layer without one gets a new one. Taking
// the purlins off leaves the division with a pattern of width 0.
TEST_F(Koppelpfetten, TheLayersDivisionIsFoundOrMadeAndKeptWhenThePurlinsGo)
{
    CKoppelpfetteschicht* pSchicht = Schicht();
    CKoppelpfetteTeilung* pTeilung = Teilung();
    ASSERT_NE(pTeilung, nullptr);
    EXPECT_EQ(CKoppelpfetteTeilung::FindeOderErzeugeTeilung(pSchicht), pTeilung);
    EXPECT_EQ(CKoppelpfetteTeilung::FindeOderErzeugeTeilung(nullptr), nullptr);
    const CRefPointer<CKoppelpfetteschicht> pAndere(new CKoppelpfetteschicht);
    CKoppelpfetteTeilung* pNeu = CKoppelpfetteTeilung::FindeOderErzeugeTeilung(pAndere);
    ASSERT_NE(pNeu, nullptr);
    EXPECT_NE(pNeu, pTeilung);
    EXPECT_TRUE(pNeu->IsInDataBase());
    EXPECT_EQ(&pAndere->GetTeilung()->AlsTeilung(), pNeu);
    pNeu->RemoveFromDataBase();

    Lege(kSchichtStaerke, 0.0);
    ASSERT_FALSE(Pfetten().empty());
    pTeilung->EntfernePfetten();
    m_pBerechnung->BerechneLattenTeilungen();
    EXPECT_EQ(Teilung(), pTeilung);
    EXPECT_TRUE(pTeilung->IsInDataBase());
    EXPECT_DOUBLE_EQ(pTeilung->GetKoppelpfette()->GetBreiteMass(), 0.0);
    EXPECT_TRUE(Pfetten().empty());
}

// A purlin that crosses no rafter gets no joint places, and a new joint without places is kept
// out of the store.
TEST_F(Koppelpfetten, AJointWithoutCrossedRaftersHasNoPlacesAndIsNotStored)
{
    const CRefPointer<CHolz> pHolz(new CHolz);
    const CRefPointer<CKoppelpfette_Stoss> pStoss(new CKoppelpfette_Stoss(*pHolz, {}, CKoppelpfette_Stoss()));
    EXPECT_EQ(pStoss->GetStossAnzahl(), 0);
    EXPECT_FALSE(pStoss->IsInDataBase());
    pStoss->RemoveHolz();
    EXPECT_EQ(CKoppelpfette_Stoss::FindeOderErzeugeStoss(*pHolz, {}, CKoppelpfette_Stoss(), TRUE), nullptr);
    EXPECT_TRUE(pHolz->GetBearbeitungen().GetFolge().empty()) << "the member keeps no joint without places";
}

// The places follow the crossed rafters: five old places and two rafters found leave two, each at
// its rafter's centre; a place the user moved keeps the layout until a reset.
TEST_F(Koppelpfetten, ThePlacesFollowTheCrossedRaftersUntilTheUserChangesOne)
{
    Lege(kSchichtStaerke, 0.0);
    CHolz& pfette = *UntersteHolz();
    CKoppelpfette_Stoss* pStoss = StossVon(pfette);
    ASSERT_NE(pStoss, nullptr);
    const CKoppelpfette_Stoss vorlage;
    for (int i = pStoss->GetStossAnzahl(); i < 5; ++i)
        pStoss->m_Stossabstaende.Add(new CStossabstand(Double(0.5 * i)));
    Feld_Ptr<CHolz> sparren;
    m_pSparren->GetHoelzer(sparren);
    const std::vector<CHolz*> zwei{sparren.GetAt(4), sparren.GetAt(5)};
    ASSERT_TRUE(pStoss->BerechneStossabstaende(pfette, zwei, vorlage));
    ASSERT_EQ(pStoss->GetStossAnzahl(), 2);
    CPunkt tief, hoch;
    pfette.HuellKoerper(tief, hoch);
    for (int i = 1; i <= 2; ++i)
    {
        CPunkt a, b;
        zwei[i - 1]->HuellKoerper(a, b);
        EXPECT_NEAR(pStoss->GetStoss(i)->m_Abstand.m_Value, 0.5 * (a.x + b.x) - tief.x, 1e-9);
        EXPECT_EQ(pStoss->GetStoss(i)->m_Zustand.m_Value, CStossabstand::kAutomatisch);
    }
    EXPECT_EQ(pStoss->GetHoelzer(), (std::vector<CBearbeitetesHolz*>{&pfette, zwei[0], zwei[1]}));

    pStoss->VerschiebeStoss(1, 0.3);
    pStoss->VerschiebeStoss(1, 0.3);
    EXPECT_DOUBLE_EQ(pStoss->GetStoss(1)->m_Versatz.m_Value, 0.6);
    EXPECT_EQ(pStoss->GetStoss(1)->m_Zustand.m_Value, CStossabstand::kBenutzerGesetzt);
    pStoss->BerechneStossabstaende(pfette, {zwei[0]}, vorlage);
    EXPECT_EQ(pStoss->GetStossAnzahl(), 2) << "the user's layout stays";
    pStoss->SetzeAlleZurueck(CStossabstand::kAutomatisch);
    EXPECT_DOUBLE_EQ(pStoss->GetStoss(1)->m_Versatz.m_Value, 0.0);
    pStoss->BerechneStossabstaende(pfette, {zwei[0]}, vorlage);
    EXPECT_EQ(pStoss->GetStossAnzahl(), 1) << "recomputed after the reset";
}

// The joint cuts only the purlin, only for a joint kind other than 0; with a longest piece of 3.5
// the places at 1.5, 3.0 and 4.5 are cut only at 3.0, where the length reached and the span to the
// next place pass it; without one every place is cut.
TEST_F(Koppelpfetten, TheLengthRuleCutsOnlyWhereThePieceWouldGrowTooLong)
{
    Lege(kSchichtStaerke, 0.0);
    CHolz& pfette = *UntersteHolz();
    CKoppelpfette_Stoss* pStoss = StossVon(pfette);
    ASSERT_NE(pStoss, nullptr);
    // The body built anew (which recomputes the places from the rafters), then the places laid.
    const auto lege = [&](int nArt, double dMax)
    {
        pfette.BerechneKoerper();
        pStoss->m_Stossabstaende.RemoveAll();
        for (const double d : {1.5, 3.0, 4.5})
            pStoss->m_Stossabstaende.Add(new CStossabstand(Double(d)));
        SetzeGesetzt(pStoss->m_StossArt, nArt);
        SetzeGesetzt(pStoss->m_Lage, 1);
        pStoss->m_MaxLaenge = dMax > 0.0 ? Double(dMax) : Double();
    };
    lege(0, 0.0);
    EXPECT_FALSE(pStoss->ModifyKoerper(&pfette));
    EXPECT_EQ(Stuecke(pfette), 1);
    EXPECT_FALSE(pStoss->ModifyKoerper(Sparren(0)));

    lege(CStossBearbeitung::kGerade, 3.5);
    EXPECT_TRUE(pStoss->ModifyKoerper(&pfette));
    EXPECT_EQ(Stuecke(pfette), 2);
    EXPECT_EQ(pStoss->GetStoss(1)->m_Zustand.m_Value, CStossabstand::kNichtNoetig);
    EXPECT_EQ(pStoss->GetStoss(2)->m_Zustand.m_Value, CStossabstand::kAutomatisch);
    EXPECT_EQ(pStoss->GetStoss(3)->m_Zustand.m_Value, CStossabstand::kNichtNoetig);

    lege(CStossBearbeitung::kGerade, 0.0);
    EXPECT_TRUE(pStoss->ModifyKoerper(&pfette));
    EXPECT_EQ(Stuecke(pfette), 4);
}
// In the building computation's machining pass every purlin takes over the pattern's template
// joint and is cut by its length rule: over the rafters 0.8 apart from 1.0 a longest piece of 3.0
// cuts at every third place.
TEST_F(Koppelpfetten, TheMachiningPassCutsEachPurlinByTheTemplatesLengthRule)
{
    CKoppelpfette_Stoss& vorlage = Teilung()->GetKoppelpfette()->GetVorlageStoss();
    SetzeGesetzt(vorlage.m_StossArt, CStossBearbeitung::kGerade);
    SetzeGesetzt(vorlage.m_Lage, 1);
    SetzeGesetzt(vorlage.m_MaxLaenge, 3.0);
    Lege(kSchichtStaerke, 0.0);
    m_pBerechnung->AutomatischeBearbeitungen();
    CHolz& pfette = *UntersteHolz();
    const CKoppelpfette_Stoss* pStoss = StossVon(pfette);
    ASSERT_NE(pStoss, nullptr);
    ASSERT_EQ(pStoss->GetStossAnzahl(), 10);
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(pStoss->GetStoss(i)->m_Zustand.m_Value,
                  i % 3 == 0 ? CStossabstand::kAutomatisch : CStossabstand::kNichtNoetig)
            << i;
    EXPECT_EQ(Stuecke(pfette), 4);
}

// What the division's dialog asks of the active sheet.
struct FBlattUmgebung : CBearbeitungsUmgebung
{
    void AktivesBlattNeuAufbauen() override { ++m_nNeuAufbau; }
    void SchliesseBearbeitungAb(std::initializer_list<UINT> selektionen, UINT nNeustart) override
    {
        m_Geschlossen.insert(m_Geschlossen.end(), selektionen);
        EXPECT_EQ(nNeustart, 0u) << "no command starts again";
    }
    int m_nNeuAufbau = 0;
    std::vector<UINT> m_Geschlossen;
    CScopedInstall<CBearbeitungsUmgebung> m_Install{this};
};

class KoppelpfettenDialog : public Koppelpfetten
{
protected:
    // A division of the layer over another roof plane.
    CKoppelpfetteTeilung* AndereTeilung() const
    {
        CTypIter<CKoppelpfetteTeilung> iter(TRUE);
        for (CKoppelpfetteTeilung* pTeilung = iter.GetNext(); pTeilung; pTeilung = iter.GetNext())
            if (pTeilung != Teilung() && pTeilung->GetSchicht())
                return pTeilung;
        ADD_FAILURE() << "no other division";
        return nullptr;
    }
    static int Hoelzer(const CTeilung& teilung)
    {
        Feld_Ptr<CHolz> hoelzer;
        teilung.GetHoelzer(hoelzer);
        return hoelzer.GetSize();
    }

    FBlattUmgebung m_Blatt;
};

// A mode the list does not offer opens as symmetric, an offered one as it is; a pattern without a
// template joint gets one. The three pages hold their inputs in order, and the mode's list offers
// the four modes by their values.
TEST_F(KoppelpfettenDialog, TheDialogOpensOnAnOfferedModeWithATemplateJoint)
{
    CKoppelpfetteTeilung& teilung = *Teilung();
    for (const auto& [nArt, nGezeigt] : {std::pair{1, 0}, {5, 0}, {-1, 0}, {3, 3}, {4, 4}})
    {
        SCOPED_TRACE(nArt);
        SetzeGesetzt(teilung.m_Teilungsart, nArt);
        teilung.GetKoppelpfette()->SetVorlage(nullptr);
        teilung.ZeigeDialog({&teilung});
        EXPECT_EQ(teilung.m_Teilungsart.m_Value, nGezeigt);
        EXPECT_NE(teilung.GetKoppelpfette()->GetVorlage(), nullptr);
        EXPECT_EQ(teilung.GetBearbeitungsListe(), std::vector<CKoppelpfetteTeilung*>{&teilung});
        teilung.RollBackAndClose(0, nullptr);
    }

    teilung.ZeigeDialog({&teilung});
    const CDialogMapper5* pMapper = teilung.GetMapper();
    ASSERT_NE(pMapper, nullptr);
    ASSERT_EQ(pMapper->GetLastPage(), 2);
    const std::vector<std::pair<UINT, std::vector<UINT>>> seiten = {
        {1077, {40561, 40589, 40590, 40591, 40593, 40595, 40594, 40596, 40661}},
        {34112, {40602, 40606, 40355, 40601, 40356, 40357, 40358}},
        {34114, {40604, 40605, 40603}}};
    for (int nSeite = 0; nSeite <= 2; ++nSeite)
    {
        const CDialogPage* pSeite = pMapper->GetPage(nSeite);
        ASSERT_NE(pSeite, nullptr);
        EXPECT_EQ(pSeite->GetTitleId(), seiten[nSeite].first);
        std::vector<UINT> eingaben;
        for (int i = 0; i <= pSeite->LastIndex(); ++i)
            eingaben.push_back(pSeite->GetId(i));
        EXPECT_EQ(eingaben, seiten[nSeite].second) << "page " << nSeite;
    }
    const ItemTabEntry* pArt =
        pMapper->GetItem(pMapper->GetItemKey(IDS_KOPPELPFETTE_TEILUNGSART, PageKey(0)));
    ASSERT_NE(pArt, nullptr);
    std::vector<std::pair<UINT, int>> eintraege;
    for (const SAuswahlEintrag& eintrag : pArt->m_Auswahl)
        eintraege.emplace_back(eintrag.nTextId, eintrag.nWert);
    EXPECT_EQ(eintraege, (std::vector<std::pair<UINT, int>>{{3484, 0}, {3486, 2}, {3485, 3}, {3487, 4}}));
    teilung.RollBackAndClose(0, nullptr);
}

// The dialog is modeless: a changed value lays the purlins at once and the sheet is rebuilt;
// Cancel keeps what the changes made and only lets the picked faces and the edit list go.
TEST_F(KoppelpfettenDialog, AChangeComputesAtOnceAndCancelOnlyEndsTheEdit)
{
    CKoppelpfetteTeilung& teilung = *Teilung();
    teilung.ZeigeDialog({&teilung});
    ASSERT_EQ(Hoelzer(teilung), 0);
    CKoppelpfette& muster = *teilung.GetKoppelpfette();
    muster.SetQuerschnitt(0.10, kSchichtStaerke);
    teilung.SetAbstand(1.2);
    int nErgebnis = -1;
    EXPECT_TRUE(teilung.OnUpdateDataItemEx(IDS_KOPPELPFETTE_BREITE, 0, 0, nErgebnis));
    EXPECT_EQ(nErgebnis, 0);
    const int nPfetten = Hoelzer(teilung);
    EXPECT_GT(nPfetten, 0) << "laid at once";
    EXPECT_EQ(m_Blatt.m_nNeuAufbau, 1);

    teilung.RollBackAndClose(0, nullptr);
    EXPECT_TRUE(teilung.GetBearbeitungsListe().empty());
    EXPECT_EQ(m_Blatt.m_Geschlossen, std::vector<UINT>{IDS_KIND_LAP_JOINTED_PURLIN});
    EXPECT_EQ(Hoelzer(teilung), nPfetten) << "Cancel takes nothing back";
    EXPECT_DOUBLE_EQ(teilung.GetKoppelpfette()->GetBreiteMass(), 0.10);
}

// OK gives every division picked with the first its values, each with a pattern of its own that
// shares the first's template joint; the layer takes the first again and both are laid.
TEST_F(KoppelpfettenDialog, DivisionsPickedTogetherTakeTheFirstsValuesWithPatternsOfTheirOwn)
{
    CKoppelpfetteTeilung& erste = *Teilung();
    CKoppelpfetteTeilung* pZweite = AndereTeilung();
    ASSERT_NE(pZweite, nullptr);
    erste.ZeigeDialog({&erste, pZweite});
    erste.GetKoppelpfette()->SetQuerschnitt(0.10, kSchichtStaerke);
    erste.SetAbstand(1.2);
    SetzeGesetzt(erste.m_Teilungsart, static_cast<int>(CKoppelpfetteTeilung::kRestTraufe));
    SetzeGesetzt(erste.m_RandTraufe, 0.15);
    SetzeGesetzt(erste.m_RandFirst, 0.25);
    SetzeGesetzt(erste.GetKoppelpfette()->m_Schalter1, 1);
    Schicht()->SetTeilung(nullptr);

    EXPECT_EQ(erste.EndData(0, nullptr), 0);
    EXPECT_TRUE(erste.GetBearbeitungsListe().empty());
    EXPECT_EQ(Teilung(), &erste) << "the layer takes the division again";
    const CKoppelpfette* pErstes = erste.GetKoppelpfette();
    const CKoppelpfette* pZweites = pZweite->GetKoppelpfette();
    ASSERT_NE(pZweites, nullptr);
    EXPECT_NE(pZweites, pErstes) << "a pattern of its own";
    EXPECT_EQ(pZweites->GetVorlage(), pErstes->GetVorlage()) << "one template joint";
    EXPECT_NE(pZweites->GetVorlage(), nullptr);
    EXPECT_DOUBLE_EQ(pZweites->GetBreiteMass(), 0.10);
    EXPECT_EQ(pZweites->m_Schalter1.m_Value, 1);
    EXPECT_DOUBLE_EQ(pZweite->GetAbstand(), 1.2);
    EXPECT_EQ(pZweite->m_Teilungsart.m_Value, CKoppelpfetteTeilung::kRestTraufe);
    EXPECT_EQ(pZweite->m_Teilungsart.m_Status, erste.m_Teilungsart.m_Status);
    EXPECT_DOUBLE_EQ(pZweite->m_RandTraufe.m_Value, 0.15);
    EXPECT_DOUBLE_EQ(pZweite->m_RandFirst.m_Value, 0.25);
    EXPECT_GT(Hoelzer(erste), 0);
    EXPECT_GT(Hoelzer(*pZweite), 0);
    EXPECT_EQ(m_Blatt.m_Geschlossen, std::vector<UINT>{IDS_KIND_LAP_JOINTED_PURLIN});
    erste.RollBackAndClose(0, nullptr);
}
} // namespace koppelpfette_test
