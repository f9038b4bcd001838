/*
 * Decides whether a menu or toolbar command is enabled and checked, from the state of the
 * document, the model, the active sheet and the bars. UpdateCommandUi first lets viewcmd map the
 * id, then looks up the table row that names it and calls the row's function with the UI object
 * and a Fragen, through which the rule asks for what it needs. A mapped command is switched off
 * before any rule runs unless a layout sheet with an active part sheet is open. An id with neither
 * a mapping nor a row is reported as not handled.
 */
#include "app/views/CommandUiRules.h"

#include "app/views/Blaetter.h"
#include "app/views/ProjektModell.h"
#include "app/views/ViewCommandTable.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/groundplan/Geschoss.h"
#include "sprache/common/ids/CommandIds.h"
#include "sprache/common/ids/FrameIds.h"
#include "sprache/common/ids/SheetIds.h"

#include <algorithm>
#include <vector>

namespace
{
// The predicates of the rules; each is asked only when a rule needs it, since some walk the whole
// object store.
class Fragen
{
public:
    // Keeps references, so the situation must outlive the object; UpdateCommandUi builds one per
    // call.
    explicit Fragen(const CCommandUiLage& lage) : m_Lage(lage), m_Modell(lage.GetModell()) {}

    bool D() const { return m_Lage.HatDokument(); }
    const CBauvorhaben* BV() const { return m_Lage.GetBauvorhaben(); }
    // P already includes D, so a rule that asks both is decided by P.
    bool P() const { return D() && BV(); }
    bool Inhalt() const { return BV() && BV()->GetAnzahlObjekte(TRUE) > 0; }
    CArbeitsBlatt* S() const { return m_Lage.GetAktivesBlatt(); }
    // False without an active sheet, so the rules that negate it, such as that of ID_EDIT_STATICS,
    // do not switch a command off when no sheet is open.
    bool SIst(CRuntimeClass* pKlasse) const { return S() && S()->IsKindOf(pKlasse); }
    const CProjektModell& M() const { return m_Modell; }
    const CCommandUiLage& Lage() const { return m_Lage; }
    bool Dach() const { return m_Modell.IsDachVorhanden(); }
    bool Wand() const { return m_Modell.IsWandTraegerVorhanden(); }
    bool Boden() const { return m_Modell.IsBodenVorhanden(); }
    bool Holz() const { return m_Modell.IsHolzVorhanden(); }
    // Also false when there is no building; the rule of ID_3D_HOLZMAKROS, which negates it,
    // therefore asks P first.
    bool Modus2() const { return BV() && BV()->GetKonstruktionsart() == CBauvorhaben::kMehrereSchichten; }

private:
    const CCommandUiLage& m_Lage;
    const CProjektModell& m_Modell;
};

using Regel = void (*)(CCmdUI&, const Fragen&);

struct Zeile
{
    std::vector<UINT> ids;
    // A plain function pointer can hold the rows' lambdas because they capture nothing; all they
    // work with comes in through the two arguments.
    Regel regel;
};

// The first row that names the id decides.
const std::vector<Zeile>& Regeln()
{
    // Built on the first call and kept until the program ends, so the row pointers handed out by
    // FindeZeile stay valid.
    static const std::vector<Zeile> regeln = {
        {{ID_VIEW_REFRESH, ID_EDIT_PROJECT_INFO, ID_EDIT_CHIMNEY, ID_DXF_LAYER, ID_SETTINGS_MACHINE,
          ID_EDIT_JOISTS, ID_EXPORT_HWS, ID_LAYOUT_PRINTER_SETUP, ID_LIST_WINDOWS_DOORS, ID_MAIL_PROJECT,
          ID_VIEW_STATICS_LOADS, ID_VIEW_CONSTRUCTION_DRAWINGS, ID_VIEW_LIST_LIVING_AREA},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D()); }},
        {{ID_FILE_OPEN_IN, ID_EDIT_QUANTITIES}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.P()); }},
        {{ID_EXPORT_DACHKONSTRUKTION,
          ID_ZEICH_SPARRENPROFIL,
          ID_ZEICH_GRAT,
          ID_EDIT_ROOF_TIMBER,
          ID_VIEW_ROOF,
          ID_EDIT_EAVES,
          ID_LIST_RAFTERS,
          ID_ZEICH_GAUPE,
          ID_ZEICH_PFETTENPLAN,
          ID_EDIT_DORMER,
          ID_EXPORT_DNS,
          ID_ZEICH_KAEMPFER,
          ID_VIEW_ROOF_PLANES,
          ID_EXPORT_DDS,
          ID_ZEICH_STREBENBOCK,
          ID_EDIT_BOARDING,
          ID_3D_EINZELFLAECHE,
          ID_LIST_QUANTITIES,
          ID_3D_DRAUFSICHT,
          ID_LIST_ROOF_PLANES,
          ID_EXPORT_ISB,
          ID_3D_DRAUFSICHT_MASCHINE,
          ID_ZEICH_DACHFLAECHENPROFIL,
          ID_VIEW_STATICS_PLANE_NUMBERS,
          ID_VIEW_STATICS_WIND_LOAD,
          ID_LIST_STEEL,
          ID_VIEW_ROOF_M},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Dach()); }},
        {{ID_HOLZLISTE_ERZEUGEN, ID_ZEICH_EINZELSTAB_2D, ID_ZEICH_EINZELSTAB_3D, ID_EDIT_CAM, ID_VIEW_3D_HOLZ,
          ID_QORVIN_SICHTBARE_HOELZER, ID_QORVIN_ALLE_HOELZER, ID_QORVIN_OHNE_LATTEN},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.Holz()); }},
        {{ID_SEND_MACHINE_6, ID_SEND_MACHINE_10, ID_SEND_MACHINE_1, ID_SEND_MACHINE_2, ID_SEND_MACHINE_6_B,
          ID_SEND_MACHINE_4, ID_SEND_MACHINE_5, ID_SEND_MACHINE_OTHER, ID_SEND_MACHINE_3},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Holz()); }},
        {{ID_EDIT_STATICS},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CStatikBlatt)) && f.Holz()); }},
        {{ID_EDIT_WINDOWS_DOORS, ID_VIEW_SECTION},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Dach() || f.Wand())); }},
        {{ID_EXPORT_DXF_2D},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Dach() || f.Wand() || f.Boden())); }},
        {{ID_EXPORT_DXF_3D},
         [](CCmdUI& ui, const Fragen& f)
         {
             // Without a sheet or an active area the pointer is null, and the export is disabled
             // even if the model has something to export.
             const CArbeitsBereich* pBereich = f.S() ? f.S()->GetAktiverBereich() : nullptr;
             ui.Enable(f.D() && pBereich && pBereich->IsZeichnung3D() && (f.Dach() || f.Wand() || f.Boden()));
         }},
        {{ID_EDIT_WALL_TIMBER, ID_VIEW_WALL_PLANES, ID_VIEW_WALL_PLANES_LIST, ID_VIEW_WALLS_ALL,
          ID_VIEW_CONSTRUCTION, ID_VIEW_FLOOR_GROUND},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.M().IsGaupeImGeschoss() || f.Wand())); }},
        {{ID_VIEW_WALL_PLANES_M, ID_EDIT_WALL_PLANE, ID_VIEW_CONSTRUCTION_M},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Wand()); }},
        {{ID_EDIT_FLOOR_TIMBER, ID_VIEW_JOISTS, ID_VIEW_JOISTS_M},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Boden()); }},
        {{ID_LIST_WALL_PLANES, ID_LIST_WALL_FLOOR_TIMBER},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && (f.Boden() || f.Wand())); }},
        {{ID_ROOF_OPTIMIZE},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(COptEdit)) && f.Dach()); }},
        {{ID_EDIT_LATHS},
         [](CCmdUI& ui, const Fragen& f)
         { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CSchichtEdit)) && f.Dach()); }},
        {{ID_GRAPHICS_TEXT_SCALE},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && !f.SIst(RUNTIME_CLASS(CBlattListenBase))); }},
        {{ID_LIST_GROUND_PLAN},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.M().GetGrundrisseAktivesGeschoss() > 0); }},
        // The mirror works on the wall sheet's storey; a wall sheet it opens starts on the roof ground.
        {{ID_EDIT_MIRROR_GROUND},
         [](CCmdUI& ui, const Fragen& f)
         {
             const auto* pWand = dynamic_cast<const CBlattWand*>(f.S());
             const CGeschoss* pGeschoss = pWand ? pWand->GetGeschoss() : nullptr;
             // On a wall sheet its own storey decides alone: with no house grounds there, the
             // command is off even if the active storey has two ground plans. Without a wall sheet
             // the active storey is asked.
             ui.Enable(f.D() && (pWand ? pGeschoss && pGeschoss->GetAnzahlHausGruende() > 0
                                       : f.M().GetGrundrisseAktivesGeschoss() > 0));
         }},
        {{ID_ROOF_DESIGN_CHANGE},
         [](CCmdUI& ui, const Fragen& f) {
             // The checks run from left to right and stop at the first that fails, so the ground
             // plans are counted just when a building exists and the active sheet is of another
             // class.
             ui.Enable(!f.SIst(RUNTIME_CLASS(CDachEditBlatt)) && f.P() &&
                       f.M().GetGrundrisseAktivesGeschoss() > 0);
         }},
        {{ID_3D_DACHMAKRO, ID_3D_GAUPENMAKRO},
         [](CCmdUI& ui, const Fragen& f) {
             ui.Enable(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) && f.P() &&
                       f.M().GetHausseitenAktivesGeschoss() > 0);
         }},
        {{ID_3D_HOLZMAKROS},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) && f.P() && !f.Modus2() &&
                       f.M().GetHausseitenAktivesGeschoss() > 0);
         }},
        {{ID_VIEW_LIST_FRAMING}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.Modus2()); }},
        {{ID_EDIT_TIMBER_FRAMING},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D() && f.P() && f.Modus2());
             // The mark is set apart from the enabled state, so it shows the active sheet even
             // while the command is disabled.
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattHRB)));
         }},
        {{ID_ZEICH_PLATTENPLAN, ID_ZEICH_PLATTENPLAN_MASCHINE},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.D() && f.P() && f.Inhalt()); }},
        {{ID_EDIT_ARCHITECTURE},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.P() && f.Inhalt() && f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattArchitektur)));
         }},
        {{ID_VIEW_OPENGL_TOGGLE},
         [](CCmdUI& ui, const Fragen& f)
         {
             const CArbeitsBereich* pBereich = f.S() ? f.S()->GetAktiverBereich() : nullptr;
             // The mark is touched just when an area exists; without one the command is disabled
             // and the mark stays as it was.
             if (pBereich)
                 ui.SetCheck(pBereich->GetOpenGL() ? 1 : 0);
             ui.Enable(f.P() && pBereich && f.Lage().HatFarbbildschirm());
         }},
        {{ID_ZEICH_KOPFPLATTE},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsKopfplatteVorhanden()); }},
        {{ID_LIST_LATHS_SINGLE, ID_LIST_LATHS_ALL},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsPfannenSchichtVorhanden()); }},
        {{ID_VIEW_ADDITIONAL_LAYER, ID_LIST_ADDITIONAL_LAYER},
         [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.M().IsSchichtDachVorhanden()); }},
        {{ID_VIEW_3D},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             // SIst holds just with an active sheet, and the && stops before S() is dereferenced
             // when there is none. Another view of the same sheet leaves the command unchecked.
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlatt3DAnsicht)) &&
                         f.S()->GetAnsicht() == CBlatt3DAnsicht::kAnsicht3D);
         }},
        {{ID_EDIT_GROUND_NUMERIC},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattGrundeingabe)));
         }},
        {{ID_EDIT_GROUND_GRAPHIC},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable(f.D());
             ui.SetCheck(f.SIst(RUNTIME_CLASS(CBlattWand)));
         }},
        {{ID_VIEW_MEASURE_BAR},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_MEASURE)); }},
        {{ID_VIEW_STATUS_BAR_TOGGLE},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_VIEW_STATUS_BAR)); }},
        {{ID_VIEW_NAVIGATION_BAR},
         [](CCmdUI& ui, const Fragen& f) { ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_NAVIGATION)); }},
        {{ID_VIEW_POSITIONING_BAR},
         [](CCmdUI& ui, const Fragen& f)
         {
             // Called without an argument, Enable switches the command on; the rows of the
             // measure, status and navigation bars set the mark alone.
             ui.Enable();
             ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_POSITIONING));
         }},
        {{ID_VIEW_CAD_BAR},
         [](CCmdUI& ui, const Fragen& f)
         {
             ui.Enable();
             ui.SetCheck(f.Lage().IsLeisteSichtbar(ID_TOOLBAR_CAD));
         }},
        {{ID_VIEW_SPECIAL_TOOLBAR},
         [](CCmdUI& ui, const Fragen& f)
         {
             // SonderLeiste translates the sheet's number: 382 becomes ID_TOOLBAR_3D, whose
             // visibility sets the mark. A number unknown there, such as 383, still enables the
             // command but leaves the mark untouched; 0, which also stands for no sheet, disables
             // it.
             const int nId = f.S() ? f.S()->GetSpecialToolbarId() : 0;
             ui.Enable(f.D() && nId != 0);
             if (f.D() && SonderLeiste(nId) != 0)
                 ui.SetCheck(f.Lage().IsLeisteSichtbar(SonderLeiste(nId)));
         }},
        {{ID_EDIT_TRUSS}, [](CCmdUI& ui, const Fragen& f) { ui.Enable(f.Lage().IsBinderTest()); }},
        // The status panes.
        {{ID_INDICATOR_ANGLE_1, ID_INDICATOR_ANGLE_2, ID_INDICATOR_SCALE, ID_INDICATOR_X, ID_INDICATOR_Y},
         [](CCmdUI& ui, const Fragen&) { ui.Enable(); }},
        {{ID_STETS_FREI_1, ID_STETS_FREI_2, ID_PRINTER_MANAGER, ID_EDIT_FREE_TIMBER, ID_INPUT_KOPPELPFETTEN,
          ID_ZEICHNUNG_EINSTELLUNGEN, ID_EINZELHOLZ_SCHNITTE, ID_EINZELSPARREN_TABELLE, ID_SETTINGS_GENERAL,
          ID_SETTINGS_PROJECT, ID_DXF_LOESCHEN, ID_DXF_URSPRUNG, ID_DXF_AN_LINIE, ID_DXF_DREHEN_90,
          ID_QORVIN_OHNE_HOLZ, ID_LIST_JOISTS, ID_LISTE_DRUCKEN},
         [](CCmdUI& ui, const Fragen&) { ui.Enable(); }},
    };
    return regeln;
}

const Zeile* FindeZeile(UINT nID)
{
    // Searched row by row on each query; null tells that no row names the id.
    for (const Zeile& zeile : Regeln())
        if (std::find(zeile.ids.begin(), zeile.ids.end(), nID) != zeile.ids.end())
            return &zeile;
    return nullptr;
}
} // namespace

// Any number not listed gives 0, which callers must treat as no bar: 385 gives ID_TOOLBAR_TIMBER,
// 384 gives 0.
UINT SonderLeiste(int nSpecialToolbarId)
{
    switch (nSpecialToolbarId)
    {
    case 382:
        return ID_TOOLBAR_3D;
    case 385:
        return ID_TOOLBAR_TIMBER;
    case 386:
        return ID_TOOLBAR_ARCHITECTURE;
    case 388:
        return ID_TOOLBAR_WALL;
    default:
        return 0;
    }
}

// Asks the same two questions as UpdateCommandUi and so is true for exactly the ids which that
// function handles, without needing a UI object or the state of the model.
bool IsCommandUiId(UINT nID)
{
    return viewcmd::InsertViewCommand(nID).has_value() || FindeZeile(nID) != nullptr;
}

// The result tells whether the command was handled, not whether it is enabled; an unknown id
// leaves the UI object unchanged and yields false.
bool UpdateCommandUi(CCmdUI& cmdUI, const CCommandUiLage& lage)
{
    const Fragen fragen(lage);
    const auto nView = viewcmd::InsertViewCommand(cmdUI.m_nID);
    if (nView)
    {
        // The id is replaced in the UI object itself, so that the row lookup below finds the rule
        // of the mapped command; the caller sees the changed id afterwards.
        cmdUI.m_nID = *nView;
        const auto* pLayout = dynamic_cast<const CBlattZV*>(fragen.S());
        // The cast gives null for another sheet and for no sheet at all. The command is then
        // switched off and true returned, because the decision has been made and no row may enable
        // it again.
        if (!pLayout || !pLayout->HatAktivesTeilblatt())
        {
            cmdUI.Enable(FALSE);
            return true;
        }
    }
    const Zeile* pZeile = FindeZeile(cmdUI.m_nID);
    if (pZeile)
        pZeile->regel(cmdUI, fragen);
    // A mapped id without a row of its own still counts as handled, though no rule has set its
    // state.
    return pZeile || nView;
}
