// CDachEditBlatt: the roof-plane edit sheet. It is an editor of the single-roof body: every new body
// regroups the roof items from the storey's roof-plane definitions and offers them to the pick; the
// user picks roof items and, with Enter, gives them new profile data (pitch, overhang, eaves height
// or gable) in one dialog. Only the definitions that change are written, and the roofs are computed
// again only when one did.
#pragma once

#include "app/views/DachEditZeichnung.h"
#include "drawings/legend/ZeichnungLegende.h"
#include "model/roof/DachEdit.h"
#include "sheets/ArbeitsBlatt.h"
#include "sheets/tools/WZDachItemAuswahl.h"


class CDachEditBlatt : public CArbeitsBlatt, public CDachEdit
{
    DECLARE_DYNCREATE(CDachEditBlatt)
public:
    // The id of the sheet's drawing area.
    static constexpr int kBereichZeichnung = 1300;

    CDachEditBlatt();
    ~CDachEditBlatt() override;

    void OnInitialUpdate() override;

    // A new body: the editor's copy and items, the pick's lines, every view rebuilt.
    void KoerperGeaendert(CDachKoerper* pKoerper) override;
    // Carrying roof faces become items; the others are dropped.
    int KlassifiziereFlaeche(CDachFlaeche& flaeche) override;

    // The pick's confirmation edits the picked items.
    int TCB_OnMsg(const CWZBase& tool, WORD nNachricht, void* pDaten, int nExtra) override;
    // The picked items get the profile data the user enters, read from the first item's own
    // definition, and the building is computed again when one changed; answers how many
    // definitions changed (0 without a dialog or on Cancel).
    int BearbeiteAuswahl();

    CWZDachItemAuswahl* GetAuswahl() const { return m_pAuswahl; }
    // The roof-ground storey of the sheet's project, whose roofs the sheet edits; null without one.
    CGeschoss* GetGeschoss();

private:
    CRefPointer<CDachEditZeichnung> m_pZeichnung;
    CRefPointer<CZeichnungLegende> m_pLegende;
    CRefPointer<CWZDachItemAuswahl> m_pAuswahl;
};
