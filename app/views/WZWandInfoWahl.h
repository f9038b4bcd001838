// CWZ_Wand_InfoWahl: "Timber Info..." on the wall sheet. The user picks a wall by one of its four
// outline edges (all edges of the wall light up together); the pick ends with the first wall and
// shows its information (CWand_Info).
#pragma once

#include "geometry/Kante.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

#include <memory>
#include <vector>

class CGeschoss;
class CWand;

class CWZ_Wand_InfoWahl : public CWZKantenAuswahl<CWand>, public CWZCallback
{
public:
    static constexpr WORD kStift = 6;

    // Offers the walls of the storey that have a ground plan; the diagnostics switch lets the
    // information show its developer button.
    CWZ_Wand_InfoWahl(CArbeitsBlatt* pBlatt, CArbeitsBereich* pBereich, CGeschoss* pGeschoss,
                      BOOL bEntwickler);

    void TCB_OnEnd(const CWZBase& tool) override;

private:
    // The candidates' edges: the pick copies them but leaves them to the tool.
    std::vector<std::unique_ptr<CKante>> m_Kanten;
    BOOL m_bEntwickler;
};
