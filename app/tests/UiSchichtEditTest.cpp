// The layer edit sheet in the running program over the computed 10 x 8 hipped house with a tile
// layer at the battens' level: a course is chosen only from the overview, "Show pantiles" needs tile
// rows, a ventilation tile takes one click and its deletion leaves the input mode off, and pantile
// macros load back what was saved or are refused with the data left as they were, and closing the
// sheet gives every roof plane's build-up the laths and tiles of its course (picture of a course's
// tile rows with their legend: ui-schicht-legende.png).
#include "app/tests/BerechnetesDachRechteck.h"
#include "app/tests/TamrolAppTest.h"
#include "app/views/SchichtEdit.h"
#include "app/views/SchichtEditWahl.h"
#include "app/views/SchichtZeichnungen.h"

#include "core/ScopedInstall.h"
#include "dialogs/general/DialogFrame.h"
#include "drawings/area/ArbeitsBereich.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "geometry/Parameter.h"
#include "geometry/SetElemente.h"
#include "graphics/objects/GOText.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/layers/Dachschichten.h"
#include "model/layers/Lattenschichten.h"
#include "model/roof/DachKoerper.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/rooflayers/DachMitLevelMap.h"
#include "model/rooflayers/Dachaufbau.h"
#include "model/rooflayers/HSAdjuster.h"
#include "model/rooflayers/LevelMap.h"
#include "model/rooflayers/PFDataLage.h"
#include "model/rooflayers/PfannenMakro.h"
#include "model/rooflayers/PfannenSchicht.h"
#include "model/rooflayers/PlaneAdjuster.h"
#include "model/rooflayers/SchichtDachKette.h"
#include "model/tests/DachaufbauTestKatalog.h"
#include "model/tests/PfannenTestHilfen.h"
#include "platform/tests/RecordedMessageBoxes.h"
#include "platform/tests/ScratchFolder.h"
#include "platform/ui/WindowPicture.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/SchichtEditIds.h"
#include "values/text/LanguageStrings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace schicht_edit_test
{
// What the update handler says of one command.
class CBefehlsZustand : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bFrei = bOn;
        m_bEnableChanged = TRUE;
    }
    void SetCheck(int nCheck) override { m_nMarke = nCheck; }
    BOOL m_bFrei = FALSE;
    int m_nMarke = 0;
};

class UiSchichtEdit : public TamrolDachRechteckTest
{
protected:
    void SetUp() override
    {
        TamrolDachRechteckTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_pSchichtBlatt = OeffneBlatt<CSchichtEdit>(ID_EDIT_LATHS);
        ASSERT_NE(m_pSchichtBlatt, nullptr) << "Edit > Laths and Pantiles opens the layer edit sheet";
    }
    void TearDown() override
    {
        EntferneSchichtDaecher();
        TamrolDachRechteckTest::TearDown();
    }

    // The tile layer (pfannen_test::Lattungsschicht) with tiles of the width, shown on the sheet.
    CPfannenSchicht& Pfannenschicht(double dBreite)
    {
        CPfannenSchicht& schicht = pfannen_test::Lattungsschicht(dBreite);
        m_pSchichtBlatt->Beobachte(&schicht);
        return schicht;
    }
    // The course of the layer's first or second group.
    static CPfannenLage* Lage(CPfannenSchicht& schicht, int n)
    {
        CTraegerKennung* pGruppe = schicht.GetErsteKennung();
        for (int i = 0; pGruppe && i < n; ++i)
            pGruppe = pGruppe->GetNaechste();
        return pGruppe ? schicht.GetPfannenLage(pGruppe) : nullptr;
    }
    // The layer's first course made current on the sheet; null when it cannot be.
    CPfannenLage* ErsteLageAktuell(CPfannenSchicht& schicht)
    {
        CPfannenLage* pLage = Lage(schicht, 0);
        if (!pLage || !m_pSchichtBlatt->WaehleLage(pLage))
            return nullptr;
        AfxPumpMessages();
        return pLage;
    }
    // The carrier edge of the course's eaves.
    static CTraegerKante* TraufTraeger(const CPfannenLage& lage)
    {
        return lage.GetTraufKante() ? lage.GetTraufKante()->GetTraegerKante() : nullptr;
    }
    CBefehlsZustand Zustand(UINT nId)
    {
        CBefehlsZustand zustand;
        zustand.m_nID = nId;
        zustand.DoUpdate(m_pSchichtBlatt, TRUE);
        return zustand;
    }
    void Befehl(UINT nId)
    {
        m_pSchichtBlatt->SendMessage(WM_COMMAND, nId);
        AfxPumpMessages();
    }
    // A click on the lath drawing at the plan point.
    int Klick(const CPunkt& p)
    {
        const CArbeitsBereich& bereich = *m_pSchichtBlatt->GetBereich(CSchichtEdit::kIndexLatten);
        CPunkt2D w;
        bereich.Projiziere(w, &p);
        const POINT q = m_pSchichtBlatt->BlattZuGeraet(nullptr, bereich.WeltZuBlatt(w));
        return m_pSchichtBlatt->DOnKlick(0, q.x, q.y);
    }
    // A plan point in the middle of the course's first tile face.
    static CPunkt Mitte(const CPfannenLage& lage)
    {
        CPunkt mitte;
        EXPECT_GT(lage.GetFlaechen().GetSize(), 0);
        lage.GetFlaechen().GetAt(lage.GetFlaechen().m_nBase)->GetSchwerpunkt(mitte);
        mitte.z = 0.0;
        return mitte;
    }

    CSchichtEdit* m_pSchichtBlatt = nullptr;
};

TEST_F(UiSchichtEdit, ACourseIsChosenFromTheOverviewNeverStraightFromAnother)
{
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    CPfannenLage* pErste = Lage(schicht, 0);
    CPfannenLage* pZweite = Lage(schicht, 1);
    ASSERT_TRUE(pErste && pZweite);
    EXPECT_FALSE(m_pSchichtBlatt->WaehleLage(nullptr)) << "the overview is left by a course only";
    EXPECT_EQ(m_pSchichtBlatt->GetAktiverBereich()->GetAnsichtsArt(), CSchichtEdit::kBereichSchichten);
    EXPECT_TRUE(Zustand(ID_LATTEN_LAGE_WAEHLEN).m_bFrei);
    EXPECT_FALSE(Zustand(ID_LATTEN_EINZELTEILUNG).m_bFrei) << "without a course";

    // "Select division plane" offers the layer's planes; a picked one's course becomes current.
    Befehl(ID_LATTEN_LAGE_WAEHLEN);
    auto* pWahl = dynamic_cast<CTraegerFlaechenWahl*>(m_pSchichtBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    ASSERT_GT(pWahl->GetGraphObjAnzahl(), 0);
    // Each face on offer names its group, one of the layer's; any other graphic none.
    for (int i = 0; i < pWahl->GetGraphObjAnzahl(); ++i)
    {
        const CTraegerKennung* pKennung = pWahl->FindeKennung(pWahl->GetGraphObj(i));
        ASSERT_NE(pKennung, nullptr) << i;
        EXPECT_EQ(pKennung->GetBesitzer(), static_cast<CTraegerMultiPlane*>(&schicht)) << i;
    }
    const CRefPointer<CGraphObj> pFremd(new CObjKante);
    EXPECT_EQ(pWahl->FindeKennung(pFremd), nullptr);
    EXPECT_EQ(pWahl->FindeKennung(nullptr), nullptr);
    pWahl->SelectCurrent(nullptr, 0);
    for (int i = 0; i < pWahl->GetGraphObjAnzahl() && pWahl->GetAuswahl().GetSize() == 0; ++i)
        pWahl->SelectObj(pWahl->GetGraphObj(i), 0);
    ASSERT_EQ(pWahl->GetGewaehlteFlaechen().size(), 1u);
    CTraegerKennung* pGruppe = pWahl->GetAuswahlObjekte().front();
    m_pSchichtBlatt->PostKillTool(pWahl->End(), TRUE);
    AfxPumpMessages();
    ASSERT_NE(m_pSchichtBlatt->GetAktuelleLage(), nullptr);
    EXPECT_EQ(m_pSchichtBlatt->GetAktuelleLage()->GetKennung(), pGruppe);
    if (pErste->GetKennung() == pGruppe)
        std::swap(pErste, pZweite);
    pZweite = pErste;
    pErste = m_pSchichtBlatt->GetAktuelleLage();
    EXPECT_EQ(m_pSchichtBlatt->GetAktiverBereich()->GetAnsichtsArt(), CSchichtEdit::kBereichLatten);
    EXPECT_FALSE(m_pSchichtBlatt->IsAuffrischenAngefordert()) << "the refresh ran";
    EXPECT_FALSE(m_pSchichtBlatt->WaehleLage(pZweite));
    EXPECT_EQ(m_pSchichtBlatt->GetAktuelleLage(), pErste);
    // The lath drawing's extent is the course's: one of the four planes of the 10 x 8 roof.
    CArbeitsBereich& latten = *m_pSchichtBlatt->GetBereich(CSchichtEdit::kIndexLatten);
    CRect2D ausdehnung;
    ASSERT_TRUE(latten.GetZeichnung()->GetRect(&latten, ausdehnung));
    EXPECT_LT(ausdehnung.GetBreite() * ausdehnung.GetHoehe(), 0.75 * 10.5 * 8.5)
        << "a course, not the whole roof";
    EXPECT_GT(ausdehnung.GetBreite() * ausdehnung.GetHoehe(), 1.0);
    // The area looks along the course's eaves, which runs across, and its window fits the course.
    EXPECT_DOUBLE_EQ(latten.GetAnsichtWinkel(1), pErste->GetTraufWinkel());
    EXPECT_GT(ausdehnung.GetBreite(), ausdehnung.GetHoehe()) << "the eaves runs across the area";
    const CRect2D& fenster = latten.GetAusschnitt();
    EXPECT_TRUE(fenster.GetMin().x <= ausdehnung.GetMin().x + 1e-6 &&
                fenster.GetMin().y <= ausdehnung.GetMin().y + 1e-6 &&
                fenster.GetMax().x >= ausdehnung.GetMax().x - 1e-6 &&
                fenster.GetMax().y >= ausdehnung.GetMax().y - 1e-6);
    EXPECT_LT(
        std::min(fenster.GetBreite() / ausdehnung.GetBreite(), fenster.GetHoehe() / ausdehnung.GetHoehe()),
        1.05)
        << fenster.GetBreite() << " x " << fenster.GetHoehe() << " for " << ausdehnung.GetBreite() << " x "
        << ausdehnung.GetHoehe();
    EXPECT_TRUE(Zustand(ID_LATTEN_EINZELTEILUNG).m_bFrei);
    EXPECT_TRUE(Zustand(ID_LATTEN_LAGE_WAEHLEN).m_bFrei) << "the layer has more courses";
    // The edge picker runs in the course mode, Escape or not; the tile edges' context menu opens
    // over an offered edge, and nowhere else.
    ASSERT_NE(pErste->GetTraufKante(), nullptr);
    CPunkt mitteTraufe =
        0.5 * (*pErste->GetTraufKante()->GetAnfangsPunkt() + *pErste->GetTraufKante()->GetEndPunkt());
    mitteTraufe.z = 0.0;
    const auto blattPunkt = [&](const CPunkt& p)
    {
        CPunkt2D w;
        latten.Projiziere(w, &p);
        return latten.WeltZuBlatt(w);
    };
    for (int nEscape = 0; nEscape < 2; ++nEscape)
    {
        if (nEscape)
            m_pSchichtBlatt->TasteEscape();
        CWZBase* pWerkzeug = m_pSchichtBlatt->GetAktuellesWerkzeug();
        ASSERT_NE(pWerkzeug, nullptr);
        EXPECT_EQ(pWerkzeug->GetToolID(), static_cast<UINT>(ID_WZ_PFANNEN_KANTEN));
        WORD nMenue = 0;
        EXPECT_EQ(pWerkzeug->GetContextMenu(blattPunkt(mitteTraufe), nMenue), 1) << nEscape;
        EXPECT_EQ(nMenue, IDR_LATTEN_KANTEN_KONTEXT);
        nMenue = 0;
        EXPECT_EQ(pWerkzeug->GetContextMenu(blattPunkt(CPunkt(-50.0, -50.0, 0.0)), nMenue), 0)
            << "off every edge";
        EXPECT_EQ(nMenue, 0);
    }

    EXPECT_TRUE(m_pSchichtBlatt->WaehleLage(nullptr));
    EXPECT_EQ(m_pSchichtBlatt->GetAktuelleLage(), nullptr);
    EXPECT_EQ(m_pSchichtBlatt->GetAktiverBereich()->GetAnsichtsArt(), CSchichtEdit::kBereichSchichten);
    ASSERT_TRUE(latten.GetZeichnung()->GetRect(&latten, ausdehnung));
    EXPECT_FALSE(ausdehnung != CLattenZeichnung::LeererAusschnitt()) << "without a course";

    // "Input for all planes" leaves the course mode before its dialog.
    ASSERT_TRUE(m_pSchichtBlatt->WaehleLage(pZweite));
    RecordedMessageBoxes boxen;
    Befehl(ID_DACHAUFBAU_ALLE);
    EXPECT_EQ(m_pSchichtBlatt->GetAktuelleLage(), nullptr);
}

TEST_F(UiSchichtEdit, ShowPantilesNeedsTileRowsAndTheLegendCountsThem)
{
    struct
    {
        double dBreite;
        bool bZeilen;
    } const faelle[] = {{0.3, true}, {0.0, false}};
    for (const auto& fall : faelle)
    {
        SCOPED_TRACE(fall.dBreite);
        m_pSchichtBlatt->WaehleLage(nullptr);
        EntferneSchichtDaecher();
        CPfannenLage* pLage = Lage(Pfannenschicht(fall.dBreite), 0);
        ASSERT_NE(pLage, nullptr);
        ASSERT_TRUE(m_pSchichtBlatt->WaehleLage(pLage));
        AfxPumpMessages();
        EXPECT_EQ(pLage->HatPfannenZeilen() != FALSE, fall.bZeilen);
        EXPECT_EQ(Zustand(ID_LATTEN_PFANNEN_ZEIGEN).m_bFrei != FALSE, fall.bZeilen);
        EXPECT_EQ(m_pSchichtBlatt->IsPfannenZeigen() != FALSE, fall.bZeilen)
            << "the refresh switches the tile grid off for a course without rows";
        EXPECT_EQ(Zustand(ID_LUEFTUNGSZIEGEL_NEU).m_bFrei != FALSE, fall.bZeilen);
        // The lath drawing shows the tile rows, or the laths.
        const CGraphObjArray& objekte =
            m_pSchichtBlatt->GetBereich(CSchichtEdit::kIndexLatten)->GetZeichnung()->GetGOListe();
        int nZeilen = 0, nLatten = 0;
        for (int i = 0; i < objekte.GetSize(); ++i)
        {
            nZeilen += objekte.GetAt(i)->GetStift() == CLattenZeichnung::kStiftZeilen;
            nLatten += objekte.GetAt(i)->GetStift() == CLattenZeichnung::kStiftLatten;
        }
        EXPECT_EQ(nZeilen > 0, fall.bZeilen) << objekte.GetSize();
        EXPECT_EQ(nLatten > 0, !fall.bZeilen) << objekte.GetSize();
        if (fall.bZeilen)
        {
            m_pSchichtBlatt->UpdateWindow();
            EXPECT_TRUE(SaveWindowPicture(m_pFrame, "ui-schicht-legende.png"));
        }
    }
    // The sheet's legend area shows the course's lines as texts with their pens, inside the area.
    CArbeitsBereich& legendenBereich = *m_pSchichtBlatt->GetBereich(CSchichtEdit::kIndexLegende);
    const auto& eintraege = static_cast<CZeichnungLegende*>(legendenBereich.GetZeichnung())->GetEintraege();
    const CGraphObjArray& texte = legendenBereich.GetZeichnung()->GetGOListe();
    ASSERT_EQ(texte.GetSize(), static_cast<int>(eintraege.size()));
    ASSERT_EQ(eintraege.size(), 8u);
    double dVorigeHoehe = 1e9;
    for (int i = 0; i < texte.GetSize(); ++i)
    {
        auto* pText = dynamic_cast<CGOText*>(texte.GetAt(i));
        ASSERT_NE(pText, nullptr);
        EXPECT_EQ(pText->GetText(), eintraege[static_cast<std::size_t>(i)].Text);
        EXPECT_EQ(pText->GetStift(), eintraege[static_cast<std::size_t>(i)].Stift);
        CPunkt2D w;
        legendenBereich.Projiziere(w, &pText->GetPosition());
        EXPECT_TRUE(legendenBereich.GetAusschnitt().Enthaelt(w, TRUE)) << i;
        CRect2D kasten;
        ASSERT_TRUE(pText->GetRect(&legendenBereich, &kasten));
        EXPECT_TRUE(legendenBereich.GetAusschnitt().Enthaelt(w + kasten.GetMin(), TRUE) &&
                    legendenBereich.GetAusschnitt().Enthaelt(w + kasten.GetMax(), TRUE))
            << "the whole line lies inside the area: " << i;
        EXPECT_LT(w.y, dVorigeHoehe) << "each line below the one before";
        dVorigeHoehe = w.y;
    }
    CZeichnungLegende legende;
    ASSERT_TRUE(CLattenZeichnung::FuelleLegende(m_pSchichtBlatt->GetAktuelleLage(), legende));
    ASSERT_EQ(legende.GetEintraege().size(), 8u);
    EXPECT_EQ(legende.GetEintraege()[0].Stift, CLattenZeichnung::kStiftLatten);
    EXPECT_EQ(legende.GetEintraege()[5].Stift, CLattenZeichnung::kStiftRand);
    EXPECT_EQ(legende.GetGruppenAnzahl(2), 2);
}

TEST_F(UiSchichtEdit, AVentilationTileTakesOneClickAndItsDeletionLeavesTheInputOff)
{
    CPfannenLage* pLage = Lage(Pfannenschicht(0.3), 0);
    ASSERT_NE(pLage, nullptr);
    ASSERT_TRUE(m_pSchichtBlatt->WaehleLage(pLage));
    AfxPumpMessages();
    ASSERT_TRUE(pLage->HatPfannenZeilen());
    const CPunkt p = Mitte(*pLage);
    EXPECT_EQ(Klick(p), 0) << "no click is taken before the input mode";

    Befehl(ID_LUEFTUNGSZIEGEL_NEU);
    EXPECT_TRUE(m_pSchichtBlatt->IsLueftungsEingabe());
    EXPECT_EQ(Klick(p), 1);
    EXPECT_FALSE(m_pSchichtBlatt->IsLueftungsEingabe());
    EXPECT_EQ(pLage->GetLueftungsziegel().GetSize(), 1);
    EXPECT_EQ(Klick(p), 0) << "the next click places none";
    EXPECT_EQ(pLage->GetLueftungsziegel().GetSize(), 1);

    AfxPumpMessages();
    EXPECT_TRUE(Zustand(ID_LUEFTUNGSZIEGEL_LOESCHEN).m_bFrei);
    Befehl(ID_LUEFTUNGSZIEGEL_LOESCHEN);
    EXPECT_FALSE(m_pSchichtBlatt->IsLueftungsEingabe()) << "deleting does not turn the input mode on";
    auto* pWahl =
        dynamic_cast<CWZGraphObjAuswahl<CDunstrohrziegel>*>(m_pSchichtBlatt->GetAktuellesWerkzeug());
    ASSERT_NE(pWahl, nullptr);
    ASSERT_EQ(pWahl->GetGraphObjAnzahl(), 1);
    const auto* pZiegel = dynamic_cast<const CDunstrohrziegel*>(pWahl->GetGraphObj(0));
    ASSERT_NE(pZiegel, nullptr);
    EXPECT_GT(pZiegel->GetRadius(), 0.0) << "the tile sits in its cell";
    EXPECT_LE(pZiegel->GetRadius(), CDunstrohrziegel::kRadiusAnteil * 0.33 + 1e-9);
    pWahl->SelectObj(pWahl->GetGraphObj(0), 0);
    pWahl->End();
    AfxPumpMessages();
    EXPECT_EQ(pLage->GetLueftungsziegel().GetSize(), 0);
    EXPECT_EQ(Klick(p), 0) << "after a deletion a click places nothing";
}

TEST_F(UiSchichtEdit, APantileMacroLoadsBackWhatWasSavedAndAFailureChangesNothing)
{
    const ScratchFolder ordner;
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    ASSERT_TRUE(Zustand(ID_LATTEN_MAKRO_SPEICHERN).m_bFrei);
    RecordedMessageBoxes boxen;
    ASSERT_TRUE(m_pSchichtBlatt->SpeicherePfannenMakro(ordner / "dach.tap"));
    const CString strGespeichert = ordner / "dach.tap";

    SetzeGesetzt(schicht.GetGlobaleDaten()->GetEindeckung().Breite, 0.25);
    ASSERT_TRUE(m_pSchichtBlatt->LadePfannenMakro(strGespeichert));
    EXPECT_DOUBLE_EQ(schicht.GetGlobaleDaten()->GetEindeckung().Breite.m_Value, 0.3);
    EXPECT_TRUE(RecordedMessageBoxes::Texts().empty());

    const std::string datei = ordner.Get("dach.tap");
    SetzeGesetzt(schicht.GetGlobaleDaten()->GetEindeckung().Breite, 0.25);
    std::string fremd = datei;
    fremd[20] = 'X';
    for (const std::string& kaputt : {fremd, datei.substr(0, datei.size() - 1), datei.substr(0, 200)})
    {
        RecordedMessageBoxes meldungen;
        EXPECT_FALSE(m_pSchichtBlatt->LadePfannenMakro(ordner.Put("kaputt.tap", kaputt)));
        ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
        EXPECT_EQ(RecordedMessageBoxes::Texts()[0], "Pantile macro cannot be loaded.");
        EXPECT_EQ(RecordedMessageBoxes::Captions()[0], "Load pantile macro");
        EXPECT_DOUBLE_EQ(schicht.GetGlobaleDaten()->GetEindeckung().Breite.m_Value, 0.25)
            << "the data stay as they were";
    }

    // A folder that cannot be written into: a file stands in its place.
    ordner.Put("kein_ordner", "x");
    RecordedMessageBoxes meldungen;
    EXPECT_FALSE(m_pSchichtBlatt->SpeicherePfannenMakro(ordner / "kein_ordner/neu.tap"));
    ASSERT_EQ(RecordedMessageBoxes::Texts().size(), 1u);
    EXPECT_EQ(RecordedMessageBoxes::Texts()[0], "Pantile macro cannot be saved.");
    EXPECT_EQ(RecordedMessageBoxes::Captions()[0], "Save pantile macro");
    EXPECT_EQ(ordner.Get("kein_ordner"), "x") << "no file is left";
}
TEST_F(UiSchichtEdit, AMovedEdgeIsRecordedForTheCarrierPlanesUntilReset)
{
    CPfannenLage* pLage = Lage(Pfannenschicht(0.3), 0);
    ASSERT_NE(pLage, nullptr);
    ASSERT_TRUE(m_pSchichtBlatt->WaehleLage(pLage));
    AfxPumpMessages();
    CPfannenKante* pTraufe = pLage->GetTraufKante();
    ASSERT_NE(pTraufe, nullptr);
    EXPECT_FALSE(Zustand(ID_LATTEN_NACH_AUSSEN).m_bFrei) << "without a selected edge";
    // The eaves edge picked with the edge picker.
    CPfannenKantenWahl* pWahl = m_pSchichtBlatt->GetKantenWahl();
    ASSERT_NE(pWahl, nullptr);
    for (int i = 0; i < pWahl->GetGraphObjAnzahl() && !m_pSchichtBlatt->GetGewaehlteKante(); ++i)
    {
        pWahl->SelectObj(pWahl->GetGraphObj(i), 0);
        if (m_pSchichtBlatt->GetGewaehlteKante() != pTraufe)
            pWahl->DeselectObj(pWahl->GetGraphObj(i));
    }
    ASSERT_EQ(m_pSchichtBlatt->GetGewaehlteKante(), pTraufe);
    ASSERT_TRUE(Zustand(ID_LATTEN_NACH_AUSSEN).m_bFrei) << "the eaves edge is a border of the covering";
    Befehl(ID_LATTEN_NACH_AUSSEN);
    EXPECT_EQ(m_pSchichtBlatt->GetPlaneAdjuster().GetAnzahl(), 1) << "the move is recorded";
    EXPECT_EQ(m_pSchichtBlatt->GetGewaehlteKante(), nullptr) << "the moved edge is no longer selected";
    Befehl(ID_LATTEN_ZURUECKSETZEN);
    EXPECT_EQ(m_pSchichtBlatt->GetPlaneAdjuster().GetAnzahl(), 0) << "Reset drops the recorded moves";
}

TEST_F(UiSchichtEdit, ClosingTheSheetGivesEachRoofPlanesBuildUpTheLathsAndTilesOfItsCourse)
{
    DachaufbauTestKatalog katalog;
    const CScopedInstall<CDachaufbauKatalog> installiert(&katalog);
    const CLevelData rechtwinklig(CAbschnitt(2), 0.0);
    ASSERT_TRUE(SetzeDachaufbau(m_pSchichtBlatt, "Schalung", nullptr, &rechtwinklig));
    auto* pSchicht = static_cast<CPfannenSchicht*>(GetPfannenSchicht(FALSE, nullptr));
    ASSERT_NE(pSchicht, nullptr);

    // A loaded macro gives the tile layer laths at 0.33 and tiles of 0.3; the build-ups keep the
    // catalogue's 0.35 and 0.25 until the sheet closes.
    const ScratchFolder ordner;
    const CRefPointer<PFDataGlobal> pMakro(new PFDataGlobal);
    SetzeGesetzt(pMakro->GetLatten().Teilungsabstand, 0.33);
    SetzeGesetzt(pMakro->GetEindeckung().Breite, 0.3);
    ASSERT_TRUE(SpeicherePfannenMakro(*pMakro, ordner / "dach.tap"));
    ASSERT_TRUE(m_pSchichtBlatt->LadePfannenMakro(ordner / "dach.tap"));
    // One course lays its laths at 0.31.
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    ASSERT_NE(pTraeger, nullptr);
    CPfannenLage* pEigene = GetAktuellePfannenLage(pTraeger->GetFlaeche(1));
    ASSERT_NE(pEigene, nullptr);
    const CRefPointer<PFDataLage> pEigeneDaten(new PFDataLage(pEigene->GetDaten()));
    SetzeGesetzt(pEigeneDaten->GetLatten().Teilungsabstand, 0.31);
    ASSERT_TRUE(pEigene->UebernimmDaten(pEigeneDaten));
    const CTraegerKennung& eigeneGruppe = *pEigene->GetKennung();

    // The user goes on in the 3D view, which takes the layer sheet's place.
    m_pSchichtBlatt = nullptr;
    ASSERT_NE(OeffneBlatt<CArbeitsBlatt>(ID_VIEW_ROOF), nullptr);

    int nEigene = 0;
    for (int i = 1; i <= pTraeger->GetAnzahlFlaechen(); ++i)
    {
        SCOPED_TRACE(i);
        const CDachflaechenDialogTyp* pDefinition = pTraeger->GetFlaeche(i)->GetDachflaechenDialogTyp();
        ASSERT_NE(pDefinition, nullptr);
        ASSERT_NE(pDefinition->GetDachschichten(), nullptr);
        bool bEigene = false;
        for (int k = 0; k < eigeneGruppe.GetCount(); ++k)
            bEigene = bEigene || eigeneGruppe.GetAt(k) == pDefinition;
        nEigene += bEigene;
        const CTraglattungschicht* pLatten = pDefinition->GetDachschichten()->GetTraglattungschicht();
        ASSERT_NE(pLatten, nullptr);
        EXPECT_DOUBLE_EQ(pLatten->GetTraglattungDatensatz()->Teilungsabstand.m_Value, bEigene ? 0.31 : 0.33);
        int nEindeckungen = 0;
        pDefinition->GetDachschichten()->FuerAufbauSchichten(
            [&](CSchicht& schicht)
            {
                if (const auto* pEindeckung = dynamic_cast<const CEindeckungschicht*>(&schicht))
                {
                    ++nEindeckungen;
                    EXPECT_DOUBLE_EQ(pEindeckung->GetEindeckungDatensatz()->Breite.m_Value, 0.3);
                }
            });
        EXPECT_EQ(nEindeckungen, 1);
    }
    EXPECT_GT(nEigene, 0) << "the course's own plane is among the roof's";
}

// The edge picker of a course offers only tile edges the user may move, the eaves edge among them.
// While the mouse rests its prompt measures: the moves of the picked edge under it, the tiles'
// width where the pantiles show, the course spacing where the laths show; off the course it asks
// for an edge again.
TEST_F(UiSchichtEdit, TheEdgePickerOffersMovableEdgesAndMeasuresWhereTheMouseRests)
{
    CPfannenLage* pLage = Lage(Pfannenschicht(0.3), 0);
    ASSERT_NE(pLage, nullptr);
    ASSERT_TRUE(m_pSchichtBlatt->WaehleLage(pLage));
    AfxPumpMessages();
    CPfannenKantenWahl* pWahl = m_pSchichtBlatt->GetKantenWahl();
    ASSERT_NE(pWahl, nullptr);
    const std::vector<CPfannenKante*> kandidaten = pWahl->GetKandidaten();
    ASSERT_FALSE(kandidaten.empty());
    EXPECT_NE(std::find(kandidaten.begin(), kandidaten.end(), pLage->GetTraufKante()), kandidaten.end());
    for (const CPfannenKante* pKante : kandidaten)
        EXPECT_NE(pKante->GetTyp(), static_cast<int>(CPfannenKante::kKeine)) << "only the covering's edges";
    EXPECT_EQ(CDialogFrame::Get().GetIdleText(), "Select edge");

    const CArbeitsBereich& bereich = *m_pSchichtBlatt->GetBereich(CSchichtEdit::kIndexLatten);
    const auto ruhe = [&](const CPunkt& p)
    {
        CPunkt2D w;
        bereich.Projiziere(w, &p);
        pWahl->OnMouseMove(0, bereich.WeltZuBlatt(w), nullptr);
        pWahl->OnTimer(CWZBase::kHoverTimer);
        return CString(CDialogFrame::Get().GetIdleText());
    };
    const auto wert = [](const CString& text, const char* nach)
    {
        const int i = text.Find(nach);
        return i < 0 ? -1.0 : std::atof(static_cast<const char*>(text) + i + std::strlen(nach));
    };

    ASSERT_TRUE(m_pSchichtBlatt->IsPfannenZeigen());
    CString text = ruhe(Mitte(*pLage));
    EXPECT_EQ(pWahl->GetMessung(), CPfannenKantenWahl::kPfanne) << text;
    EXPECT_NE(text.Find("pantiles: "), -1) << text;
    EXPECT_NEAR(wert(text, "Division distance: "), 0.3, 0.0015) << "the tiles' width: " << text;

    Befehl(ID_LATTEN_PFANNEN_ZEIGEN);
    ASSERT_FALSE(m_pSchichtBlatt->IsPfannenZeigen());
    text = ruhe(Mitte(*pLage));
    EXPECT_EQ(pWahl->GetMessung(), CPfannenKantenWahl::kLage) << text;
    EXPECT_EQ(text.Find("Ground measure: "), 0) << text;
    const double dTeilung = wert(text, "Division distance: ");
    EXPECT_TRUE(dTeilung >= 0.30 - 0.0015 && dTeilung <= 0.33 + 0.0015)
        << "between the two lath gauges: " << text;
    EXPECT_LT(wert(text, "Ground measure: "), dTeilung) << "the plan spacing is shorter than the slope's";

    CPfannenKante* pTraufe = pLage->GetTraufKante();
    for (int i = 0; i < pWahl->GetGraphObjAnzahl() && !m_pSchichtBlatt->GetGewaehlteKante(); ++i)
    {
        pWahl->SelectObj(pWahl->GetGraphObj(i), 0);
        if (m_pSchichtBlatt->GetGewaehlteKante() != pTraufe)
            pWahl->DeselectObj(pWahl->GetGraphObj(i));
    }
    ASSERT_EQ(m_pSchichtBlatt->GetGewaehlteKante(), pTraufe);
    double a = 0.0, b = 0.0;
    ASSERT_TRUE(pLage->GetVerschiebeSchritte(pTraufe, a, b));
    CPunkt mitteTraufe = 0.5 * (*pTraufe->GetAnfangsPunkt() + *pTraufe->GetEndPunkt());
    mitteTraufe.z = 0.0;
    text = ruhe(mitteTraufe);
    EXPECT_EQ(pWahl->GetMessung(), CPfannenKantenWahl::kVerschiebung) << text;
    CString soll;
    soll.Format("Decreasing: %.3f   Increasing: %.3f", a, b);
    EXPECT_EQ(text, soll);

    text = ruhe(CPunkt(-50.0, -50.0, 0.0));
    EXPECT_EQ(pWahl->GetMessung(), CPfannenKantenWahl::kKeine);
    EXPECT_EQ(text, "Select edge") << "off the course";
}
// The plane adjuster of a course records the moves of its movable edges: all of them unmoved at
// the first call, so that a shared eaves definition is not shifted for one edge alone; a move that
// brings an edge back within the tolerance is no longer recorded.
TEST_F(UiSchichtEdit, ThePlaneAdjusterForgetsAnEdgeMovedBackWithinTheTolerance)
{
    CPfannenLage* pLage = ErsteLageAktuell(Pfannenschicht(0.3));
    ASSERT_NE(pLage, nullptr);
    CTraegerKante* pTraufe = TraufTraeger(*pLage);
    ASSERT_NE(pTraufe, nullptr);
    const auto aufgezeichnet = [](const CPlaneAdjuster& adjuster, const CTraegerKante* pKante)
    {
        for (const auto* pKnoten = adjuster.GetKnoten(); pKnoten; pKnoten = pKnoten->pNaechster.get())
            if (pKnoten->pKante == pKante)
                return pKnoten;
        return static_cast<const CPlaneAdjuster::AnpassungsKnoten*>(nullptr);
    };
    CPlaneAdjuster adjuster;
    EXPECT_EQ(adjuster.AddVerschiebung(nullptr, 0.0, 0.0, pLage), 0);
    const auto* pUnbewegt = aufgezeichnet(adjuster, pTraufe);
    ASSERT_NE(pUnbewegt, nullptr) << "the eaves edge is recorded unmoved";
    EXPECT_EQ(pUnbewegt->s, 0.0);
    EXPECT_EQ(adjuster.GetAnzahl(), 0);

    const double eps = GeoEps();
    EXPECT_EQ(adjuster.AddVerschiebung(pTraufe, 0.5 * eps, 0.5 * eps, pLage), 0) << "too small to record";
    EXPECT_EQ(adjuster.AddVerschiebung(pTraufe, -0.1, -0.12, pLage), 1);
    EXPECT_EQ(adjuster.GetAnzahl(), 1);
    EXPECT_EQ(adjuster.AddVerschiebung(pTraufe, -0.05, -0.06, pLage), 1) << "the moves add up";
    ASSERT_NE(aufgezeichnet(adjuster, pTraufe), nullptr);
    EXPECT_NEAR(aufgezeichnet(adjuster, pTraufe)->s, -0.15, 1e-12);
    EXPECT_NEAR(aufgezeichnet(adjuster, pTraufe)->p, -0.18, 1e-12);
    EXPECT_EQ(adjuster.AddVerschiebung(pTraufe, 0.15 - 0.5 * eps, 0.18, pLage), 0);
    EXPECT_EQ(aufgezeichnet(adjuster, pTraufe), nullptr) << "back within the tolerance";
    EXPECT_EQ(adjuster.GetAnzahl(), 0);
}

// The roofs after an eaves shift. One whose roof cannot be solved, or whose roofs keep the planes
// they had (the shift does not reach the solve), gets every definition back as it was, the roofs
// solved again, and the adjuster answers false; the course's move then reaches the carrier plane's
// own eaves edge instead, and the plane adjuster says so.
class CScheiterndeDaecher : public CHSAdjuster
{
public:
    enum EErsteLoesung
    {
        // The roofs solved with the shifts, and the solve reported failed.
        kScheitert,
        // Success answered with the roofs not given the shifted planes.
        kOhneWirkung
    };
    explicit CScheiterndeDaecher(CSchichtDach* pSchicht, EErsteLoesung eErste = kScheitert)
        : CHSAdjuster(pSchicht), m_eErste(eErste)
    {
    }
    int nLoesungen = 0;

protected:
    BOOL LoeseDaecher(const std::vector<CGeschoss*>& geschosse) override
    {
        if (++nLoesungen > 1)
            return CHSAdjuster::LoeseDaecher(geschosse);
        if (m_eErste == kOhneWirkung)
            return TRUE;
        CHSAdjuster::LoeseDaecher(geschosse);
        return FALSE;
    }

private:
    EErsteLoesung m_eErste;
};

// A plane adjuster whose roofs fail to solve with its eaves shifts.
class CDachScheitertAdjuster : public CPlaneAdjuster
{
public:
    explicit CDachScheitertAdjuster(CSchichtDach& schicht) : m_Schicht(schicht) {}

protected:
    BOOL Traufen(CHSAdjuster&) override
    {
        CScheiterndeDaecher scheitern(&m_Schicht);
        return CPlaneAdjuster::Traufen(scheitern);
    }

private:
    CSchichtDach& m_Schicht;
};

TEST_F(UiSchichtEdit, AnEavesShiftOnARoofThatCannotBeSolvedIsUndoneAndTheCarrierPlaneMovesInstead)
{
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    CPfannenLage* pLage = ErsteLageAktuell(schicht);
    ASSERT_NE(pLage, nullptr);
    CTraegerKante* pTraufe = TraufTraeger(*pLage);
    ASSERT_NE(pTraufe, nullptr);
    struct Werte
    {
        double dUeberstand, dTraufhoehe;
    };
    const auto werte = [&]
    {
        std::vector<Werte> w;
        for (const CKonstruktionsDachflaechenDialogTyp* pSeite : m_Seiten)
            w.push_back({pSeite->m_Ueberstand.m_Value, pSeite->m_Traufhoehe.m_Value});
        return w;
    };
    const auto wieVorher = [&](const std::vector<Werte>& vorher, const char* pszWas)
    {
        const std::vector<Werte> jetzt = werte();
        for (std::size_t i = 0; i < vorher.size(); ++i)
        {
            EXPECT_NEAR(jetzt[i].dUeberstand, vorher[i].dUeberstand, 1e-12) << pszWas << ", side " << i + 1;
            EXPECT_NEAR(jetzt[i].dTraufhoehe, vorher[i].dTraufhoehe, 1e-12) << pszWas << ", side " << i + 1;
        }
    };
    const std::vector<Werte> vorher = werte();

    for (const auto eErste : {CScheiterndeDaecher::kScheitert, CScheiterndeDaecher::kOhneWirkung})
    {
        CScheiterndeDaecher scheitern(&schicht, eErste);
        ASSERT_TRUE(scheitern.AddKante(pTraufe, -0.1)) << "the course's eaves lies on a house side's eaves";
        EXPECT_FALSE(scheitern.Anwenden()) << "first solve " << eErste;
        EXPECT_EQ(scheitern.nLoesungen, 2) << "solved with the shift, and again without it";
        EXPECT_FALSE(scheitern.HatKante(pTraufe));
        wieVorher(vorher,
                  eErste == CScheiterndeDaecher::kScheitert ? "failed, undone" : "without effect, undone");
    }

    // The lowest point of the course's carrier planes.
    const auto unterkante = [&]
    {
        CObArray flaechen;
        pLage->GetTraegerFlaechen(flaechen);
        double z = DBL_MAX;
        for (int i = 0; i < flaechen.GetSize(); ++i)
            if (const auto* pFlaeche = dynamic_cast<const CTraegerFlaeche*>(flaechen.GetAt(i)))
                for (int k = 1;
                     pFlaeche->GetAussenKurve() && k <= pFlaeche->GetAussenKurve()->GetAnzahlKanten(); ++k)
                    z = std::min(z, pFlaeche->GetAussenKurve()->GetKante(k)->GetAnfangsPunkt()->z);
        return z;
    };
    const double dVorher = unterkante();
    ASSERT_LT(dVorher, DBL_MAX);
    CDachScheitertAdjuster adjuster(schicht);
    ASSERT_EQ(adjuster.AddVerschiebung(pTraufe, -0.1, -0.12, pLage), 1);
    EXPECT_TRUE(adjuster.Anwenden(pLage, FALSE)) << "the carrier plane moved";
    EXPECT_EQ(adjuster.GetFlags(), CPlaneAdjuster::kFlaecheVerschoben) << "no roof change claimed";
    EXPECT_EQ(adjuster.GetKnoten(), nullptr) << "applied, the moves are dropped";
    wieVorher(vorher, "applied");
    EXPECT_LT(unterkante(), dVorher - 0.05) << "the carrier plane's eaves edge moved down its slope";
    EXPECT_EQ(adjuster.Abschliessen(), 1) << "the building computed again";
    EXPECT_EQ(adjuster.GetFlags(), 0);
}

// A plain side's roof follows its eaves: the side's overhang grows by the shift, its eaves height
// lowers by the shift's rise.
TEST_F(UiSchichtEdit, AnEavesShiftOfAPlainSideMovesItsRoof)
{
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    CPfannenLage* pLage = ErsteLageAktuell(schicht);
    ASSERT_NE(pLage, nullptr);
    CTraegerKante* pTraufe = TraufTraeger(*pLage);
    ASSERT_NE(pTraufe, nullptr);
    std::vector<std::pair<double, double>> vorher;
    for (const CKonstruktionsDachflaechenDialogTyp* pSeite : m_Seiten)
        vorher.emplace_back(pSeite->m_Ueberstand.m_Value, pSeite->m_Traufhoehe.m_Value);
    CHSAdjuster verschieben(&schicht);
    ASSERT_TRUE(verschieben.AddKante(pTraufe, -0.1));
    EXPECT_TRUE(verschieben.Anwenden()) << "the roof moved";
    EXPECT_TRUE(verschieben.HatKante(pTraufe));
    int nVerschoben = 0;
    for (std::size_t i = 0; i < vorher.size(); ++i)
    {
        const CKonstruktionsDachflaechenDialogTyp& seite = *m_Seiten[i];
        if (std::fabs(seite.m_Ueberstand.m_Value - vorher[i].first) < 1e-12)
            continue;
        ++nVerschoben;
        EXPECT_NEAR(seite.m_Ueberstand.m_Value, vorher[i].first + 0.1, 1e-9) << "side " << i + 1;
        EXPECT_NEAR(seite.m_Traufhoehe.m_Value, vorher[i].second - 0.1 * std::tan(seite.m_Neigung.m_Value),
                    1e-9)
            << "side " << i + 1;
    }
    EXPECT_EQ(nVerschoben, 1) << "the side under the course's eaves";
}

// Whether the edges join the same two points, either way round.
bool GleichLiegend(const CObjKante& a, const CObjKante& b)
{
    const auto gleich = [](const CObjPunkt* p, const CObjPunkt* q) { return (*p - *q).Betrag() < 1e-9; };
    return (gleich(a.GetAnfangsPunkt(), b.GetAnfangsPunkt()) && gleich(a.GetEndPunkt(), b.GetEndPunkt())) ||
           (gleich(a.GetAnfangsPunkt(), b.GetEndPunkt()) && gleich(a.GetEndPunkt(), b.GetAnfangsPunkt()));
}

// Whether the bodies have as many faces and edges, each edge of the one lying where one of the
// other does.
bool GleicheKanten(const CDachKoerper& a, const CDachKoerper& b)
{
    const std::vector<CObjKante*> kantenA = SetElemente(a.GetKantenSet());
    const std::vector<CObjKante*> kantenB = SetElemente(b.GetKantenSet());
    const auto hatGleiche = [&](const CObjKante* pA)
    {
        return std::any_of(kantenB.begin(), kantenB.end(),
                           [&](const CObjKante* pB) { return GleichLiegend(*pA, *pB); });
    };
    return a.GetAnzahlFlaechen() == b.GetAnzahlFlaechen() && kantenA.size() == kantenB.size() &&
           std::all_of(kantenA.begin(), kantenA.end(), hatGleiche);
}

// The roof solved at the layer's levels on its own, as an adjuster that kept nothing would read it.
CRefPointer<CDachKoerper> FrischGeloest(const CSchichtDach& schicht)
{
    const CRefPointer<CDachKoerper> pDach(new CDachKoerper);
    return BerechneDachMitLevelMap(*pDach, schicht.GetEbenen()) == 1 ? pDach : nullptr;
}

// The adjusters read the roof at the layer's levels that the tile layer keeps between them: once
// the roof has changed (a house side's pitch, the building computed again), the next adjuster
// reads the roof as a fresh solve has it, not the one from before, and finds the course's eaves
// on it.
TEST_F(UiSchichtEdit, AfterTheRoofChangedTheNextAdjusterReadsItAsAFreshSolveHasIt)
{
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    const CPfannenLage* pLage = ErsteLageAktuell(schicht);
    ASSERT_NE(pLage, nullptr);
    ASSERT_NE(TraufTraeger(*pLage), nullptr);
    CHSAdjuster erster(&schicht);
    ASSERT_TRUE(erster.AddKante(TraufTraeger(*pLage), -0.1));
    const CRefPointer<CDachKoerper> pVorher = FrischGeloest(schicht);
    ASSERT_NE(pVorher, nullptr);

    for (CKonstruktionsDachflaechenDialogTyp* pSeite : m_Seiten)
    {
        pSeite->m_Neigung = Winkel(kPi / 6);
        pSeite->SetDachflaechenGeaendert(TRUE);
    }
    erstes_haus::KompletteNeuberechnung(*m_pFrame);
    schicht.Aktualisieren(nullptr, -1);
    const CRefPointer<CDachKoerper> pFrisch = FrischGeloest(schicht);
    ASSERT_NE(pFrisch, nullptr);
    ASSERT_FALSE(GleicheKanten(*pFrisch, *pVorher)) << "the roof changed";
    const CDachKoerper* pGehalten = schicht.GetGeloestenDachKoerper();
    ASSERT_NE(pGehalten, nullptr);
    EXPECT_TRUE(GleicheKanten(*pGehalten, *pFrisch)) << "no roof from before the change";
    // The lowest level edge of the layer's first face: its eaves, as the layer stands now.
    ASSERT_GT(schicht.GetAnzahlFlaechen(), 0);
    CTraegerKante* pTraufe = nullptr;
    for (CTraegerKante* pKante : schicht.GetFlaeche(1)->GetTraegerKanten())
        if (std::abs(pKante->GetAnfangsPunkt()->z - pKante->GetEndPunkt()->z) < GeoEps() &&
            (!pTraufe || pKante->GetAnfangsPunkt()->z < pTraufe->GetAnfangsPunkt()->z))
            pTraufe = pKante;
    ASSERT_NE(pTraufe, nullptr);
    CHSAdjuster naechster(&schicht);
    EXPECT_TRUE(naechster.AddKante(pTraufe, -0.1)) << "the layer's eaves lies on the roof's";
}

// The plane pass of the adjuster: a course's eaves lies on its layer, raised over the carrier
// plane's eaves; the plane's moved copy finds it only with the layer's displacement, and a failure
// while matching moves nothing and answers that nothing was applied.
class CNurFlaechenAdjuster : public CPlaneAdjuster
{
public:
    enum EVersatz
    {
        kLage,
        kKeiner,
        kScheitert
    };
    explicit CNurFlaechenAdjuster(EVersatz nVersatz) : m_nVersatz(nVersatz) {}

protected:
    // The eaves stay with the plane pass.
    BOOL Traufen(CHSAdjuster&) override { return FALSE; }
    CPunkt GetLagenVersatz(const CTraegerFlaeche& flaeche, const CPfannenLage& lage) const override
    {
        if (m_nVersatz == kScheitert)
            AfxThrowArchiveException(CArchiveException::genericException);
        return m_nVersatz == kLage ? CPlaneAdjuster::GetLagenVersatz(flaeche, lage) : CPunkt();
    }

private:
    EVersatz m_nVersatz;
};

TEST_F(UiSchichtEdit, APlanesMovedCopyFindsTheLayersRaisedEavesAndAFailedMatchAppliesNothing)
{
    CPfannenLage* pLage = ErsteLageAktuell(Pfannenschicht(0.3));
    ASSERT_NE(pLage, nullptr);
    CTraegerKante* pTraufe = TraufTraeger(*pLage);
    ASSERT_NE(pTraufe, nullptr);
    ASSERT_TRUE(pTraufe->IsArt8());
    CObArray flaechen;
    ASSERT_TRUE(pLage->GetTraegerFlaechen(flaechen));
    ASSERT_EQ(flaechen.GetSize(), 1);
    auto* pFlaeche = static_cast<CTraegerFlaeche*>(flaechen.GetAt(0));
    // The plane's width up the slope, square to its eaves.
    ASSERT_NE(pFlaeche->GetNormale(), nullptr);
    const CPunkt quer = pTraufe->GetRichtung().Kreuzprodukt(*pFlaeche->GetNormale());
    const auto ausdehnung = [&]
    {
        double dMin = DBL_MAX, dMax = -DBL_MAX;
        const CKurve& aussen = *pFlaeche->GetAussenKurve();
        for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
        {
            const double d = aussen.GetKante(i)->GetAnfangsPunkt(&aussen)->Skalarprodukt(quer);
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
        }
        return dMax - dMin;
    };
    const double dVorher = ausdehnung();

    struct SFall
    {
        const char* pszName;
        CNurFlaechenAdjuster::EVersatz nVersatz;
        BOOL bAngewendet;
    };
    const SFall faelle[] = {
        {"failed match", CNurFlaechenAdjuster::kScheitert, FALSE},
        {"unraised", CNurFlaechenAdjuster::kKeiner, FALSE},
        {"raised to the layer", CNurFlaechenAdjuster::kLage, TRUE},
    };
    for (const SFall& fall : faelle)
    {
        SCOPED_TRACE(fall.pszName);
        CNurFlaechenAdjuster adjuster(fall.nVersatz);
        ASSERT_EQ(adjuster.AddVerschiebung(pTraufe, -0.1, -0.12, pLage), 1);
        EXPECT_EQ(adjuster.Anwenden(pLage, FALSE), fall.bAngewendet);
        EXPECT_EQ(adjuster.GetKnoten(), nullptr) << "the moves are dropped";
        EXPECT_EQ(adjuster.GetFlags(), fall.bAngewendet ? CPlaneAdjuster::kFlaecheVerschoben : 0);
        EXPECT_EQ(pFlaeche->GetBerechneteFlaeche() != nullptr, fall.bAngewendet != FALSE)
            << "the plane holds a hand edit only when moved";
        EXPECT_NEAR(std::abs(ausdehnung() - dVorher), fall.bAngewendet ? 0.12 : 0.0, 1e-9)
            << "the eaves moves up or down the slope by the plane shift";
    }
}

// A carrier plane that the sheet's adjuster moved takes its outline back with Undo (Ctrl+Z), and a
// second Undo finds nothing left.
TEST_F(UiSchichtEdit, UndoGivesTheMovedCarrierPlaneItsOutlineBack)
{
    CPfannenLage* pLage = ErsteLageAktuell(Pfannenschicht(0.3));
    ASSERT_NE(pLage, nullptr);
    CObArray flaechen;
    ASSERT_TRUE(pLage->GetTraegerFlaechen(flaechen));
    auto* pFlaeche = static_cast<CTraegerFlaeche*>(flaechen.GetAt(0));
    const auto ecken = [](const CTraegerFlaeche& flaeche)
    {
        std::vector<CPunkt> punkte;
        const CKurve& aussen = *flaeche.GetAussenKurve();
        for (int i = 1; i <= aussen.GetAnzahlKanten(); ++i)
            punkte.push_back(*aussen.GetKante(i)->GetAnfangsPunkt(&aussen));
        return punkte;
    };
    const std::vector<CPunkt> vorher = ecken(*pFlaeche);
    // A hip of the plane is no eaves of the roof: the plane's own edge moves.
    CTraegerKante* pGrat = nullptr;
    const CKurve& aussen = *pFlaeche->GetAussenKurve();
    for (int i = 1; i <= aussen.GetAnzahlKanten() && !pGrat; ++i)
        if (auto* pKante = dynamic_cast<CTraegerKante*>(aussen.GetKante(i)); pKante && pKante->IsArt1())
            pGrat = pKante;
    ASSERT_NE(pGrat, nullptr);

    CPlaneAdjuster& adjuster = m_pSchichtBlatt->GetPlaneAdjuster();
    ASSERT_EQ(adjuster.AddVerschiebung(pGrat, 0.1, 0.1, pLage), 1);
    ASSERT_TRUE(adjuster.Anwenden(pLage, FALSE));
    EXPECT_EQ(adjuster.GetFlags(), CPlaneAdjuster::kFlaecheVerschoben);
    ASSERT_NE(pFlaeche->GetBerechneteFlaeche(), nullptr) << "moved by hand";
    ASSERT_NE(ecken(*pFlaeche), vorher);

    Befehl(ID_EDIT_UNDO);
    EXPECT_EQ(pFlaeche->GetBerechneteFlaeche(), nullptr) << "back to its computed outline";
    const std::vector<CPunkt> zurueck = ecken(*pFlaeche);
    ASSERT_EQ(zurueck.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i)
        EXPECT_LT((zurueck[i] - vorher[i]).Betrag(), 1e-9) << i;
    EXPECT_EQ(adjuster.Rueckgaengig(nullptr), 0) << "nothing left to undo";
}

// The tile layer stored and read again: each of its groups names the layer as its owner, a carrier
// body, which the read checks against the class the group asks for.
TEST_F(UiSchichtEdit, TheTileLayerReadsBack)
{
    CPfannenSchicht& schicht = Pfannenschicht(0.3);
    ASSERT_NE(schicht.GetErsteKennung(), nullptr);
    EXPECT_EQ(schicht.GetErsteKennung()->GetBesitzer(), static_cast<CTraegerMultiPlane*>(&schicht));
    int nUrsache = -1;
    const CRefPointer<CPfannenSchicht> pGelesen =
        archiv_test::Load<CPfannenSchicht>(archiv_test::Store(&schicht), &nUrsache);
    ASSERT_NE(pGelesen, nullptr) << "refused with cause " << nUrsache;
    // Whether the stored roof body solved is not stored: the read layer solves the roof again for
    // the adjusters.
    const CDachKoerper* pDach = pGelesen->GetGeloestenDachKoerper();
    ASSERT_NE(pDach, nullptr);
    const CRefPointer<CDachKoerper> pFrisch = FrischGeloest(*pGelesen);
    ASSERT_NE(pFrisch, nullptr);
    EXPECT_TRUE(GleicheKanten(*pDach, *pFrisch));
}
} // namespace schicht_edit_test
