// COptEdit: the roof-plane optimisation sheet. It is an editor of the single-roof body and offers
// the corners of the computed roof: a click on a corner asks for its corrected coordinates and what
// is to be adjusted (wall plate height, overhang or eaves height), then for the roof planes that
// are to pass through it. The coordinates are shown relative to a reference plane the user may
// choose. Every step can be undone, all steps reset, and on leaving the user decides whether the
// changes stay.
#pragma once

#include "app/views/OptZeichnung.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "model/roof/DachEdit.h"
#include "model/roof/OptDefinition.h"
#include "model/roof/OptUndoBuffer.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZOptWahl.h"

class CCmdUI;
class CGeschoss;
class CKonstruktionsDachflaechenDialogTyp;

class COptEdit : public CArbeitsBlatt, public CDachEdit, private IOptUmgebung
{
    DECLARE_DYNCREATE(COptEdit)
public:
    // The id of the sheet's drawing area.
    static constexpr int kBereichZeichnung = 1200;

    COptEdit();
    ~COptEdit() override;

    void OnInitialUpdate() override;
    // The undo steps are dropped; changes made since opening stay only when the user says so.
    bool PrepareLeave() override;

    // A new body: the editor's copy and items, every view rebuilt, the corners offered afresh.
    void KoerperGeaendert(CDachKoerper* pKoerper) override;
    // Carrying roof faces become items; the others are dropped.
    int KlassifiziereFlaeche(CDachFlaeche& flaeche) override;

    // The reference of the shown coordinates: turned by the angle and moved to the point (none
    // without either); 1 when it changed, and the view turns with it.
    int SetBezug(const CPunkt* pPunkt, double dWinkel);
    // One change of a step, or with a null definition the step's end.
    int AenderungMelden(CKonstruktionsDachflaechenDialogTyp* pDefinition, const CPunkt& ziel, int nArt);
    // The optimisation step from a roof corner (world coordinates): the user corrects the point in
    // reference coordinates and chooses the adjustment, then picks the planes. 0 on Cancel or when
    // the pick of the planes cannot start.
    int Optimieren(const CPunkt& eckpunkt);
    // The status text of a corner: its reference coordinates, its height from the storey's floor.
    CString KoordinatenText(const CPunkt& eckpunkt);
    // The prompt over an item while the step's planes are picked: the old and the new pitch of its
    // first definition, or the request to pick planes.
    CString NeigungsText(CDachItem* pItem);

    void OnBezugsebeneWaehlen();
    void OnBezugSeite1();
    void OnRueckgaengig();
    void OnAllesZuruecksetzen();
    void OnUpdateBefehl(CCmdUI* pCmdUI);

    CWZOptPunktWahl* GetPunktWahl() const { return m_pPunktWahl; }
    // The running pick of the reference plane or of a step's planes; null when none runs.
    CWZOptFlaechenWahl* GetFlaechenWahl() const { return m_pFlaechenWahl; }
    const COptBezug& GetBezug() const { return m_Bezug; }
    bool IsWerkzeugAktiv() const { return m_bWerkzeugAktiv; }
    // The roof-ground storey of the sheet's project, whose roofs the sheet optimises.
    CGeschoss* GetGeschoss();

protected:
    void TCB_OnSelect(const CWZBase& tool, CGraphObj* pObjekt, int nGewaehlt, int nExtra) override;
    void TCB_OnHover(const CWZBase& tool, CGraphObj* pObjekt, int nHervorgehoben) override;
    void DTCB_OnEnd(const CWZBase& tool) override;
    int DTCB_OnCancel(const CWZBase& tool) override;

    DECLARE_MESSAGE_MAP()

private:
    EErgebnis Neuberechnen() override;
    void WarnungNichtMoeglich() override;
    bool FrageUebernehmen() override;

    // The corner in reference coordinates, its height from the storey's floor, and back.
    CPunkt InBezug(const CPunkt& welt);
    CPunkt AusBezug(const CPunkt& bezug) const;
    double GetGeschossHoehe();
    // Every corner of the editor's roof offered to the point pick.
    void PunkteSammeln();
    // Whether every definition the step would change on the item passes through the step's target.
    bool IstOptimierbar(const CDachItem& item);
    // The pick of planes ended: the reference taken from the plane, or the step run on the planes.
    void BezugGewaehlt(CWZOptFlaechenWahl& wahl);
    void SchrittAusfuehren(CWZOptFlaechenWahl& wahl);

    CRefPointer<COptZeichnung> m_pZeichnung;
    CRefPointer<CZeichnungLegende> m_pLegende;
    CRefPointer<CWZOptPunktWahl> m_pPunktWahl;
    CRefPointer<CWZOptFlaechenWahl> m_pFlaechenWahl;
    COptBezug m_Bezug;
    COptDefinitionen m_Definitionen;
    COptSitzung m_Sitzung{*this};
    // A pick of the sheet runs (the reference plane or the planes of a step).
    bool m_bWerkzeugAktiv = false;
    // The target and adjustment of the step whose planes are being picked.
    CPunkt m_Ziel;
    int m_nArt = 0;
};
