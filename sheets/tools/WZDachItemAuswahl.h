// The pick of the roof-plane edit sheet: every roof item offers the line from corner C to corner D
// of each of its definitions' house sides; the lines of one item are picked together, so a side
// linked into a compound is picked with the side it links to. Enter asks the callback (message 1)
// to edit the picked items; the pick goes on afterwards.
#pragma once

#include "sheets/tools/WZLinienAuswahl.h"

#include <vector>

class CDachEdit;
class CDachItem;
class CGeschoss;

class CWZDachItemAuswahl : public CWZLinienAuswahl<CDachItem>
{
public:
    static constexpr UINT kToolId = 33956;
    // The callback's message when the user confirms the picked items.
    static constexpr WORD kBearbeiten = 1;

    // Picks on the sheet's active area among the items of the editor, gathered from the storey.
    CWZDachItemAuswahl(CArbeitsBlatt* pBlatt, CWZCallback* pCallback, CDachEdit& editor,
                       CGeschoss* pGeschoss);

    // After every new body: the editor's items gathered afresh from the storey's definitions, and
    // their lines offered.
    void ItemsSammeln();
    // The lines of the editor's items as they are.
    void ReloadObjekte() override;
    // The picked items, each once, in pick order.
    std::vector<CDachItem*> GetGewaehlteItems() { return GetAuswahlObjekte(); }

private:
    CDachEdit& m_Editor;
    CRefPointer<CGeschoss> m_pGeschoss;
};
