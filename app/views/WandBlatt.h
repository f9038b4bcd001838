// CBlattWand: the wall sheet, on which the user enters the ground plans of the project's current
// storey side by side. It draws the storey's ground plans, greyed beneath them those of the storeys
// ticked under "Show" in the storey bar, keeps the ground-plan edit tool on its stack with one edge
// per house side, answers the tool's messages on the model and routes the polygon commands of its
// context menus to the tool. In its inner-wall mode (Mode > "Edit interior wall") the tool holds the
// inner walls beside the house sides and places, chains, edits, splits and deletes them
// (WandBlattInnenwaende.cpp). Layer build-ups are not entered here yet.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZGrundEdit.h"
#include "sprache/common/ids/GroundPlanIds.h"

#include <array>
#include <vector>

class CGeschoss;
class CHausGrund;
class CInnenWand;
class CSchichten;
class CWand;

class CBlattWand : public CArbeitsBlatt, public CGrundEditBlatt
{
    DECLARE_DYNCREATE(CBlattWand)
public:
    // The id of the sheet's drawing area.
    static constexpr int kBereichZeichnung = 1401;

    CBlattWand();
    ~CBlattWand() override;

    void OnInitialUpdate() override;
    // Every update rebuilds the drawing and, but for a re-centring, gives the tool the walls as they
    // are now.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    UINT GetKontextMenue() const override { return IDR_PE_WANDBLATT; }
    int DTCB_OnMsgPolyEdit(int nNachricht, void* pNachricht) override;

    // The storey whose ground plans the sheet shows and edits: the one chosen in the storey bar, null
    // until the bar has chosen one.
    CGeschoss* GetGeschoss() const { return m_pGeschoss; }
    // The storey bar's choice: the project's storey of that name becomes the edited one; an input
    // begun on the storey left ends.
    void SetAktuellesGeschoss(const CString& name, int nFlag) override;
    CWZGrundEdit* GetWerkzeug() const { return m_pWerkzeug; }

    // ---- what the ground-plan tool asks of the sheet
    void NeuerHausgrund(PolyEditNachricht& nachricht, const CPunkt& start, const CPunkt& ende) override;
    void HausseiteAnhaengen(PolyEditNachricht& nachricht, const PolyEditKante& aktuelle, const CPunkt& start,
                            const CPunkt& ende) override;
    bool LeseWandWerte(CObject* pWand, WandWerte& werte) override;
    bool LeseWandhoehen(CObject* pWand, WandHoehen& hoehen) override;
    void SchreibeWandhoehen(CObject* pWand, const WandHoehen& hoehen) override;
    bool IsErweiterterDialog() const override { return false; }
    bool MitWandtypen() const override { return false; }

    // "Timber Info...": the pick of a wall whose information then shows.
    void StarteWandInfo();

    // ---- the inner-wall mode (WandBlattInnenwaende.cpp)
    // The sheet's two views: the house sides alone, or the inner walls beside them.
    enum WandModus
    {
        kAussenwaende = 0,
        kInnenwaende = 1
    };
    // Views 0 and 1 switch the wall mode (the tool starts afresh); every view rebuilds the sheet.
    void SetAnsicht(int nAnsicht) override;
    bool IsInnenwandModus() const override { return GetAnsicht() == kInnenwaende; }
    void InnenwandNeu(PolyEditNachricht& nachricht, CObject* pBezugswand, const CPunkt& start,
                      const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden) override;
    void InnenwandAnhaengen(PolyEditNachricht& nachricht, CObject* pVorherige, const CPunkt& start,
                            const CPunkt& ende, int bRechts, int bVerbinden) override;
    void InnenwandAendern(PolyEditNachricht& nachricht, CObject* pInnenwand, const CPunkt& start,
                          const CPunkt& ende, int bRechts, int nBezugsart, int bVerbinden,
                          const WandWerte& werte) override;
    // The faces A-B and C-D of the wall the inner wall stands on, as the tool hands them to the
    // inner-wall dialog.
    std::vector<CPunkt> BezugsEcken(CObject* pInnenwand) override;
    bool IstFortgesetzt(CObject* pInnenwand) override;
    // A core of the default inner wall width until the inner-wall dialog sets another.
    CSchichten* GetInnenwandAufbau() override;
    // A core of the default exterior wall width until the side dialog sets another.
    CSchichten* GetAussenwandAufbau() override;
    // The side's own layer set: the side dialog writes its width into it.
    CSchichten* GetSeitenAufbau(CObject* pSeite) override;
    // The outline of every inner wall of the storey, as lines from point to point.
    static std::vector<std::array<CPunkt, 2>> InnenwandUmrisse(const CGeschoss& geschoss);

private:
    // The tool's edges anew from the storey's ground plans.
    void LadeWerkzeug();
    // The edge of a side as the tool holds it; none for a side it does not show.
    std::vector<PolyEditKante> KanteVon(const CWand* pSeite) const;
    // The ground plan's corners; closed when its last side ends at its first corner.
    static std::vector<CPunkt> Ecken(const CHausGrund& hausGrund, bool& bGeschlossen);
    static void SetzeEcken(CHausGrund& hausGrund, const std::vector<CPunkt>& ecken, bool bGeschlossen);
    // A side of the ground plan's kind with the build-up the side dialog last set.
    CRefPointer<CWand> NeueHausseite(CHausGrund& hausGrund);
    void Neu();
    // After a change of the ground plan: its roof follows the outline, and the sheet is rebuilt.
    void Geaendert(CHausGrund& hausGrund);

    // ---- the inner-wall mode (WandBlattInnenwaende.cpp)
    // The mode commands and the sheet's menu; true for a command of the mode.
    bool WandModusBefehl(UINT nID, int nCode, void* pExtra, void* pHandlerInfo);
    void ZeigeMenue();
    // In the inner-wall mode, one edge per inner wall of the storey after the house sides.
    void LadeInnenwaende(CGeschoss& geschoss);
    // The tool's messages on an inner wall; answers as DTCB_OnMsgPolyEdit.
    int InnenwandNachricht(int nNachricht, PolyEditNachricht& nachricht, CInnenWand& wand);
    // The wall values of an inner wall, measured from the corners BezugsEcken gives.
    void LeseInnenwandWerte(CInnenWand& wand, WandWerte& werte);
    // The inner wall runs from start to end, measured from its parent's corner of that kind.
    void SetzeInnenwand(CInnenWand& wand, const CPunkt& start, const CPunkt& ende, int nBezugsart,
                        int bVerbinden);
    // After a change of an inner wall: its storey is computed again, and the sheet is rebuilt.
    void InnenwandGeaendert(CInnenWand& wand);

    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
    CPtr<CGeschoss> m_pGeschoss;
    CRefPointer<CWZGrundEdit> m_pWerkzeug;
    CRefPointer<CSchichten> m_pInnenwandAufbau;
    CRefPointer<CSchichten> m_pAussenwandAufbau;
};
