// CBlattWand: the wall sheet, on which the user enters the ground plans of the project's current
// storey side by side. It draws the storey's ground plans, keeps the ground-plan edit tool on its
// stack with one edge per house side, answers the tool's messages on the model and routes the
// polygon commands of its context menus to the tool. Inner walls, layer build-ups and the polygon
// ground are not entered here yet: the sheet has no inner-wall mode.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZGrundEdit.h"

class CGeschoss;
class CHausGrund;
class CWand;

class CBlattWand : public CArbeitsBlatt, public CGrundEditBlatt
{
    DECLARE_DYNCREATE(CBlattWand)
public:
    static constexpr int kBereichZeichnung = 1401;
    // The sheet's own menu: "Create building ground", "Use previous" and the sheet's views.
    static constexpr UINT kKontextMenueWand = 5834;
    // "Mirror building ground": the mirror tool on the storey's walls.
    static constexpr UINT kBefehlSpiegeln = 585;

    CBlattWand();
    ~CBlattWand() override;

    void OnInitialUpdate() override;
    // Every update rebuilds the drawing and gives the tool the sides as they are now.
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, void* pHandlerInfo) override;
    UINT GetKontextMenue() const override { return kKontextMenueWand; }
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
    void InnenwandNeu(PolyEditNachricht&, CObject*, const CPunkt&, const CPunkt&, int, int, int) override {}
    void InnenwandAnhaengen(PolyEditNachricht&, CObject*, const CPunkt&, const CPunkt&, int, int) override {}
    void InnenwandAendern(PolyEditNachricht&, CObject*, const CPunkt&, const CPunkt&, int, int, int,
                          const WandWerte&) override
    {
    }
    bool LeseWandWerte(CObject* pWand, WandWerte& werte) override;
    std::vector<CPunkt> BezugsEcken(CObject*) override { return {}; }
    bool LeseWandhoehen(CObject* pWand, WandHoehen& hoehen) override;
    void SchreibeWandhoehen(CObject* pWand, const WandHoehen& hoehen) override;
    bool IstFortgesetzt(CObject*) override { return false; }
    bool IsInnenwandModus() const override { return false; }
    bool IsErweiterterDialog() const override { return false; }
    bool MitWandtypen() const override { return false; }

    // "Timber Info...": the pick of a wall whose information then shows.
    void StarteWandInfo();

private:
    // The tool's edges anew from the storey's ground plans.
    void LadeWerkzeug();
    // The edge of a side as the tool holds it; none for a side it does not show.
    std::vector<PolyEditKante> KanteVon(const CWand* pSeite) const;
    // The ground plan's corners; closed when its last side ends at its first corner.
    static std::vector<CPunkt> Ecken(const CHausGrund& hausGrund, bool& bGeschlossen);
    static void SetzeEcken(CHausGrund& hausGrund, const std::vector<CPunkt>& ecken, bool bGeschlossen);
    void Neu();
    // After a change of the ground plan: its roof follows the outline, and the sheet is rebuilt.
    void Geaendert(CHausGrund& hausGrund);

    CRefPointer<CArbeitsZeichnung> m_pZeichnung;
    CPtr<CGeschoss> m_pGeschoss;
    CRefPointer<CWZGrundEdit> m_pWerkzeug;
};
