// The ground-plan mirror tool: the user picks walls of a storey by any side of their plan outline;
// for each picked wall the ground plan it belongs to is mirrored in the vertical plane through the
// wall's reference line, and the copy joins the storey. Cancelling mirrors nothing.
#pragma once

#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZLinienAuswahl.h"

class CGeschoss;
class CWand;

class CWZ_Hausgrund_spiegeln_WandWahl : public CWZLinienAuswahl<CWand>, public CWZCallback
{
public:
    // Picks on the sheet's active area among the storey's walls.
    CWZ_Hausgrund_spiegeln_WandWahl(UINT nToolId, CArbeitsBlatt* pBlatt, CGeschoss* pGeschoss);
    // Makes the tool and starts it with its prompt; null when it could not start (no wall to
    // pick). Held from its making: a tool that fails to start is released by the sheet.
    static CRefPointer<CWZ_Hausgrund_spiegeln_WandWahl> Starte(CArbeitsBlatt* pBlatt, CGeschoss* pGeschoss);
    ~CWZ_Hausgrund_spiegeln_WandWahl() override;

    // The outline edges of every wall of the storey, each standing for its wall; nothing while the
    // area shows no drawing or there is no storey.
    void ReloadObjekte() override;
    // Mirrors once per picked wall, in pick order, then rebuilds the sheet.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CRefPointer<CGeschoss> m_pGeschoss;
};
