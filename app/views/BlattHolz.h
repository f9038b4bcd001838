// CBlattHolz: the roof-timber sheet. The whole building seen from above fills its area, with the
// roof planes and the members on them. Its menu enters rafters and cleats for all profiles or for
// the roof planes picked on the top view; the menu "Edit" enters cleats for a picked purlin and a
// double-tie layer on a picked roof plane. A command names what it picks in the sheet's command
// table (BlattHolz.cpp); when the pick ends, the picked objects are the sheet's first selection list
// (planes) or its second (members) and the command's dialog opens on them (OeffneDialog). While it
// is open the patterns' and divisions' dialogs read its selections and current division through
// CHolzBlattAuswahl. A command starts only while the sheet may be left (no tool busy in its
// callback), ends the running input first and switches to the view whose menu holds it.
//
// A command is added by a line in the message map (ON_COMMAND_EX with OnBefehl), a line in the
// sheet's menu, a row of the command table and its case in OeffneDialog.
#pragma once

#include "core/RefPointer.h"
#include "dialogs/openings/GaupenEingabe.h"
#include "model/positions/HolzBlattAuswahl.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZGOAuswahlBase.h"

#include <functional>
#include <utility>
#include <vector>

class CArbeitsZeichnung;
class CBasePosition;
class CGraphObj;
class CHolz;
class CGaupe;
class CGaupenEingabe;
class CKamin;
class CPositionKonsole;
class CTeilungsPosition;
class CTraegerFlaeche;
class CZangenTeilung;

class CBlattHolz : public CArbeitsBlatt, public CHolzBlattAuswahl, public IGaupenEingabeFolge
{
    DECLARE_DYNCREATE(CBlattHolz)
public:
    // The id of the top view's area.
    static constexpr int kBereichDraufsicht = 801;
    // The pen of the planes and members the picks offer.
    static constexpr WORD kWahlStift = 5;

    // What a command picks before its dialog opens.
    enum class EWahl
    {
        // Every roof plane that carries a rafter division, without a pick.
        kSparrenflaechen,
        // Roof planes picked on the top view, as many as the count allows (0: any).
        kDachflaechen,
        // Members of a kind picked on the top view.
        kHoelzer,
        // The purlin pick of the cleats, which opens the dialog itself.
        kPfette,
        // The valley edges of the roof (kinds 2, 9 and 20): all of them, or those picked.
        kKehlKantenAlle,
        kKehlKanten,
        // The ridges of the roof (kind 3): all of them, or those picked.
        kFirstKantenAlle,
        kFirstKanten,
        // The hip and valley edges of the roof (kinds 1 and 2): all of them, or those picked.
        kGratKantenAlle,
        kGratKanten,
        // Purlins of the kind on edge positions, the ascending ones left out: ridge and edge purlins.
        kKantenPfetten,
        // What comes with a later part of the program, which the command names as not available
        // yet: the purlin input on profiles (with the dialog of a purlin on its plane), the pick
        // of purlins on their planes, and the pick of a double-tie layer by its eaves edge for its
        // edit, its deletion and its trimmers.
        kNochNichtVerfuegbar,
    };
    // The view of the hips and valleys, whose menu holds their commands.
    static constexpr int kAnsichtGrate = 4;
    // The view of the purlins, whose menu holds the ridge and edge purlins' commands.
    static constexpr int kAnsichtPfetten = 3;
    // The view of the chimneys, whose menu holds their commands (BlattHolzKamine.cpp).
    static constexpr int kAnsichtKamine = 7;
    // The view of the double ties, whose menu holds their commands (BlattHolzZangen.cpp).
    static constexpr int kAnsichtZangen = 5;
    // The views of the edge rafters (BlattHolzFlugsparren.cpp): the first starts the pick of a roof
    // plane, the second shows the picked plane, on whose edges and edge rafters the commands work.
    static constexpr int kAnsichtFlugsparren = 8;
    static constexpr int kAnsichtFlugsparrenFlaeche = 9;

    CBlattHolz();
    ~CBlattHolz() override;

    // The sheet's menu, the top view active.
    void OnInitialUpdate() override;
    // The view's menu: the hips' and valleys', the purlins', the chimneys' or the double ties' in
    // their view, else the sheet's own.
    void SetAnsicht(int nAnsicht) override;
    void DTCB_OnEnd(const CWZBase& tool) override;
    // The chimney picked for deletion goes when its pick is removed; the edge rafters' roof plane,
    // picked, has its edges offered then.
    void DTCB_OnKill(UINT nToolId, int nGrund) override;
    int DTCB_OnCancel(const CWZBase& tool) override;

    // ---- the dormer timber dialog's outcome: its OK hands the dormer's member values to the
    // other dormers of the member selection and computes their timber; the timber dialog discards
    // no dormer.
    void HoelzerBestaetigt(CGaupe& gaupe, UINT nBefehl) override;
    void GaupeBestaetigt(CGaupe& gaupe) override;
    void GaupeVerworfen(CGaupe& gaupe) override { (void)gaupe; }

    // ---- what the dialogs read of the sheet
    BOOL IstOffen() const override { return TRUE; }
    CTraegerKante* GetAuswahlKante(int i) const override;
    int GetAuswahlKantenAnzahl() const override;
    CRefObject* GetAuswahlHolz(int i) const override;
    CRefObject* GetAuswahlTH(int i) const override;
    int GetAnzahlAuswahlTH() const override;
    BOOL IstEingabeBeendet() const override { return m_bEingabeBeendet; }
    CTeilung* GetAktuelleTeilung() const override;
    CTraegerFlaeche* GetAktuelleTraegerFlaeche() const override;
    void Aktualisieren() override;
    void SendeBefehl(UINT nBefehl) override;
    void EntferneSelektionen() override;
    // The single-board chain of the stillage boards (WZStellbrett.h) is over, by its last step or
    // by the user: its selection sets go and the input is ended.
    void StellbrettKetteBeendet();
    // The user is asked whether the timber on the picked edge goes.
    BOOL BestaetigeHoelzerErsetzen() const override;
    CPositionsHolz* GetKonsolenKopf(int i, int& nKopf) const override;
    int GetKonsolenKopfAnzahl() const override;
    CBasePosition* GetAuswahlKonsole(int i) const override;
    int GetAuswahlKonsolenAnzahl() const override;
    // In the chimney view the stack's outline as the preview figure.
    void ZeigeKaminVorschau(const std::vector<CPunkt>& ecken) override;
    void KaminBeendet(BOOL bVerworfen) override;

    // The edge joins the selection, once.
    void AddAuswahlKante(CTraegerKante& kante);
    void ResetAuswahlKanten() { m_AuswahlKanten.clear(); }
    // ---- the bracket commands' picks end (BlattHolzKonsolen.cpp)
    // The picked purlin ends (member, head face kind) become the list of bracket heads; a new
    // bracket under the first opens its dialog.
    void NeueKonsolen(const std::vector<std::pair<CHolz*, int>>& koepfe);
    // The picked brackets become the list of brackets; the last picked opens its dialog.
    void BearbeiteKonsolen(const std::vector<CPositionKonsole*>& konsolen);
    // The picked brackets go with their members, and the command starts again.
    void LoescheKonsolen(const std::vector<CPositionKonsole*>& konsolen);

    // The first selection list is the planes, the second the members.
    void SetAuswahl(const std::vector<CTraegerFlaeche*>& flaechen, const std::vector<CHolz*>& hoelzer);

    // ---- the purlin commands (BlattHolzPfetten.cpp)
    // The chosen purlin positions, in pick order, each once.
    void SetAuswahlPositionen(const std::vector<CBasePosition*>& positionen);
    int GetAuswahlPositionenAnzahl() const;
    // The chosen purlin positions go, the last chosen first, and the list is emptied. An area
    // position placed by a division position stays: that position's two distances become 0 and the
    // area position is computed again with its members' machinings (a failure the computation
    // names is shown, the rest goes on). Every other area position and every edge position goes
    // with its members.
    void LoeschePfettenPositionen();

    // ---- the double-tie commands (BlattHolzZangen.cpp)
    // The double-tie position a pick designates: a picked member's division position; a picked
    // face the position of a double-tie layer on the first selected plane (by its number) whose
    // graphic face it is. Null for anything else.
    CTeilungsPosition* GetZangenPosition(CGraphObj* pGewaehlt) const;
    // A user's double tie beside the first member of the second selection list: a new position of
    // that double tie's division, freely placed, at its place, with a copy of its pattern, whose
    // dialog opens. Nothing without such a member.
    void AddBenutzerZange();

    // The roof planes of the building: all of them, and those a rafter division lies on.
    static std::vector<CTraegerFlaeche*> Dachflaechen();
    static std::vector<CTraegerFlaeche*> SparrenFlaechen();

protected:
    // A sheet of the roof-timber sheet's kind with a menu of its own.
    explicit CBlattHolz(UINT nMenu);

    // A command of the command table: unless the sheet may not be left, the running input ends,
    // the command's view is shown and its pick starts, or with nothing to pick its dialog opens.
    BOOL OnBefehl(UINT nBefehl);
    // The command's pick of the command table starts, or with nothing to pick its dialog opens.
    void StarteWahl(UINT nBefehl);
    // The user's double tie picks the double tie it goes beside whatever runs: neither the leave
    // check nor the end of the running input (BlattHolzZangen.cpp).
    void OnBenutzerZange();
    // The rafters' head sections are picked on this sheet, which draws no single rafters yet.
    void OnAbschnitte();
    // The dialog of the command on the selection lists.
    virtual void OeffneDialog(UINT nBefehl);
    // A chimney command: the chimney view, then its pick.
    BOOL OnKaminBefehl(UINT nBefehl);
    // A bracket command: the pick of purlin ends (insert) or of brackets (edit, delete); the user is
    // told when there is nothing to pick (BlattHolzKonsolen.cpp).
    BOOL OnKonsolenBefehl(UINT nBefehl);
    // A dormer-timber command: all dormers with timber of their own at once, or the pick of dormers
    // (BlattHolzGaupen.cpp).
    BOOL OnGaupenBefehl(UINT nBefehl);
    // A shim rafter between two bounding edges of the selected rafter plane; without one the plane
    // is picked first (BlattHolzBeisparren.cpp).
    void OnBeisparrenEinfuegen();
    // Every shim rafter and shed-dormer ridge purlin whose cross-section is not valid goes: the end
    // of such a dialog that is not to stay posts it.
    void OnBeisparrenVerwerfen();
    // The ridge purlin of a shed dormer: the line where its roof meets the main roof is picked
    // (WZFirstpfetteSchleppgaupe.h).
    void OnFirstpfetteSchleppgaupe();
    // A rafter table (BlattHolzTabellen.cpp): on the selected roof plane at once, else on the plane
    // the user picks first.
    static bool IstTabellenBefehl(UINT nBefehl);
    BOOL OnSparrenTabelle(UINT nBefehl);
    // A stillage board command (BlattHolzStellbretter.cpp): roof planes picked (all of them
    // selected at the start for all profiles) for boards along their wall edges or for the
    // deletion of their boards; the reference edge of a single board picked (WZStellbrett.h); or
    // boards picked for their deletion.
    BOOL OnStellbrettBefehl(UINT nBefehl);
    // An edge-rafter command (BlattHolzFlugsparren.cpp): the roof plane's pick, or on the picked
    // plane the pick of its edges for new edge rafters or of its edge rafters to edit or delete.
    // The commands on the plane are enabled only in the view of the picked plane.
    static bool IstFlugsparrenBefehl(UINT nBefehl);
    BOOL OnFlugsparrenBefehl(UINT nBefehl);
    void OnUpdateFlugsparrenBefehl(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

    // The picks of the commands, which end in DTCB_OnEnd with the command as the tool's id: roof
    // planes (of the given ones, else all), as many as the count allows (0: any), by the pick flags
    // (all selected at the start with kAlleBeimStart); members with a body on the
    // top view that pass the filter, one prompt for each pick when prompts are given, a single one taken at
    // once unless the pick flags say otherwise. Without such a member the user is told that there is
    // nothing to pick.
    void StarteDachflaechenWahl(UINT nBefehl, WORD wAnzahl, const std::vector<WORD>& prompts = {},
                                const std::vector<CTraegerFlaeche*>& flaechen = Dachflaechen(),
                                WORD wAuswahlFlags = CWZGOAuswahlBase::kKeinEinzelStart);
    void StarteHolzWahl(UINT nBefehl, const std::function<bool(const CHolz&)>& filter, WORD wAnzahl,
                        const std::vector<WORD>& prompts = {}, WORD wAuswahlFlags = 0);
    // The carrier edges of the building's planes of the kinds, each once; with bAlle all of them
    // are taken at once.
    void StarteKantenWahl(UINT nBefehl, const std::vector<int>& arten, BOOL bAlle);
    // The planes and members the tool picked become the first and the second selection list.
    void UebernimmAuswahl(const CWZBase& tool);
    // Whether a command may start: not while the current tool is busy and refuses to be left.
    BOOL DarfBefehlStarten();
    // The running input ends: the tools go, a new double-tie layer, edge position or user's double
    // tie whose dialog was never confirmed leaves the project, and both selection lists are emptied.
    void BeendeEingabe();

private:
    // The chimneys offered by their bodies' faces, one to pick.
    void StarteKaminWahl(UINT nBefehl);
    // The end of a chimney command's pick: the new or picked chimney's dialog, or the picked one
    // kept for its deletion; FALSE for another tool.
    BOOL KaminWahlBeendet(const CWZBase& tool);
    // The dormers offered by the faces of their roofs, any number to pick.
    void StarteGaupenWahl(UINT nBefehl);
    // The end of a dormer pick: the picked dormers kept, their timber dialog opened for the
    // timber command, kept for the deletion when the pick is removed; FALSE for another tool.
    BOOL GaupenWahlBeendet(const CWZBase& tool);
    // The first kept dormer's timber dialog, the kept ones the member selection; nothing without
    // one.
    void OeffneGaupenHolzDialog(UINT nBefehl);
    // The kept dormers' timber removed and the members computed again.
    void LoescheGaupenHoelzer();
    // The members the tool picked.
    static std::vector<CHolz*> GewaehlteHoelzer(const CWZBase& tool);
    // ---- the edge rafters (BlattHolzFlugsparren.cpp)
    // The roof plane the edge rafters are entered on: the first of the first selection list.
    CTraegerFlaeche* GetFlugsparrenFlaeche() const;
    void StarteFlugsparrenWahl(UINT nBefehl);
    // The end of an edge-rafter pick: the picked plane's view; a new edge rafter on the first picked
    // edge, or the first picked one's dialog; the picked ones kept for their deletion. FALSE for
    // another tool.
    BOOL FlugsparrenWahlBeendet(const CWZBase& tool);
    // The end of a rafter table's plane pick: the picked plane is selected and the command runs
    // again on it; FALSE for another tool.
    BOOL TabellenWahlBeendet(const CWZBase& tool);
    // The plane's pick removed with one plane picked: its edges are offered.
    void FlugsparrenWahlEntfernt(UINT nToolId);
    // Whether the member is an edge rafter on the picked plane.
    bool IstFlugsparrenDerFlaeche(const CHolz& holz) const;
    // The picked edge rafters' positions go, and their planes' rafters are computed again (a failure
    // is told). Whether an edge rafter with a body is left on the plane.
    bool LoescheFlugsparren();
    // The shim rafter's edge pick on the selected rafter plane, whose division becomes the current
    // one; FALSE for another tool.
    void StarteBeisparrenKantenwahl();
    BOOL BeisparrenWahlBeendet(const CWZBase& tool);
    // The stillage board commands' picks of planes and of boards, by their tool ids.
    static bool IstStellbrettWahl(UINT nToolId);
    // The end of a stillage board pick: the picked planes' boards made (the first new board's
    // dialog open) or deleted, or the picked boards deleted; FALSE for another tool.
    BOOL StellbrettWahlBeendet(const CWZBase& tool);
    void OeffneSparrenDialog(UINT nBefehl);
    void OeffneKnaggenDialog(UINT nBefehl);
    // A single rafter's, a fixed rafter's, the oblique jack rafter's or the double tie's dialog of
    // the first member picked.
    void OeffnePositionsDialog(UINT nBefehl);
    void OeffneZangenlagenDialog(UINT nBefehl);
    // A new valley board on the first picked edge with its dialog; the dialog of the first picked
    // hip or valley member's position on a copy of its pattern, the picked members' edges the edge
    // selection.
    void OeffneKehlBohlenDialog(UINT nBefehl);
    void OeffneGratKehlDialog(UINT nBefehl);
    // A new hip position on the first picked edge with the macros' section opens the hip dialog.
    void OeffneNeuenGratDialog(UINT nBefehl);
    // A new purlin on the first picked edge, of the ridge-purlin page's values, with its dialog; the
    // dialog of the first picked edge purlin's position on a copy of its pattern.
    void OeffnePfettenDialog(UINT nBefehl);
    // The positions of the picked purlins are chosen and go (LoeschePfettenPositionen).
    void LoescheGewaehltePfetten();
    // The picked double tie's position switches its suppression over on a copy of its pattern, and
    // its division is computed again with its members' machinings.
    void SchalteZange();
    // A double-tie layer made for the dialog that was never confirmed leaves the project; so does
    // a new edge position or user's double tie whose dialog made no members.
    void VerwirfNeueZangenTeilung();
    void VerwirfNeuePosition();

    UINT m_nMenu;
    CRefPointer<CArbeitsZeichnung> m_pDraufsicht;
    std::vector<CPtr<CTraegerKante>> m_AuswahlKanten;
    std::vector<CPtr<CRefObject>> m_AuswahlHolz;
    std::vector<CPtr<CRefObject>> m_AuswahlTH;
    // The bracket commands' picks: purlin ends with their head face kind, and brackets.
    std::vector<std::pair<CPtr<CHolz>, int>> m_KonsolenKoepfe;
    std::vector<CPtr<CPositionKonsole>> m_AuswahlKonsolen;
    std::vector<CPtr<CBasePosition>> m_AuswahlPositionen;
    CPtr<CTeilung> m_pAktuelleTeilung;
    CRefPointer<CZangenTeilung> m_pNeueZangenTeilung;
    // A new edge position or user's double tie whose dialog is open: without members it goes again.
    CPtr<CBasePosition> m_pNeuePosition;
    CPtr<CKamin> m_pKaminWahl;
    std::vector<CPtr<CGaupe>> m_GaupenWahl;
    CRefPointer<CGaupenEingabe> m_pGaupenEingabe;
    // Set until a command's pick starts, and again when the user ends it.
    BOOL m_bEingabeBeendet = TRUE;
    CScopedInstall<CHolzBlattAuswahl> m_AuswahlInstall{this};
};
