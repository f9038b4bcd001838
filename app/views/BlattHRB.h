// CBlattHRB: the timber-frame sheet. It opens on the building seen from above, the storeys shown
// in the storey bar, with the menu "&Corner Templates" of the purlin and joist/bearer supports:
// "Insert" picks the crossings of members and timber-frame walls (their bearing bodies) and makes
// one support at each from the values of the support sheet; "Edit" picks supports by their
// members and opens the sheet of the first, whose values go to every picked one; "Delete" picks
// supports and deletes them. The picks are the tools of WZPfettenAuflager.h; they end here, where
// the building is recomputed and the sheet rebuilt.
#pragma once

#include "core/RefPointer.h"
#include "sheets/ArbeitsBlatt.h"

class CArbeitsZeichnung;
class CWand;

class CBlattHRB : public CArbeitsBlatt
{
    DECLARE_DYNCREATE(CBlattHRB)
public:
    // The id of the top view's area.
    static constexpr int kBereichDraufsicht = 4101;

    CBlattHRB();
    ~CBlattHRB() override;

    // The sheet's menu, the top view active, the building following the storey bar.
    void OnInitialUpdate() override;

    // The wall the tools offer the nodes and supports of; null (this sheet has no wall view yet)
    // offers those of the whole project and of the storey chosen in the storey bar.
    CWand* GetWandFilter() const { return nullptr; }
    // A tool's pick ended: the picked objects become the command's selection, shown.
    void ZeigeAuswahl(UINT nBefehl);
    // The tool's work is done: its selection goes, the building is recomputed, the area's temporary
    // lines go and the sheet is rebuilt.
    void AuflagerWahlBeendet(UINT nBefehl);

protected:
    BOOL OnAuflagerBefehl(UINT nBefehl);
    DECLARE_MESSAGE_MAP()

private:
    CRefPointer<CArbeitsZeichnung> m_pDraufsicht;
};
