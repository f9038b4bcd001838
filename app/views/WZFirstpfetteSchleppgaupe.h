// The pick of the line where a shed dormer's roof runs into the main roof, for the ridge purlin
// under it (roof-timber sheet, command 36135): among the edges of the carrier planes in the sheet's
// drawing those that run level along their plane between two planes facing alike. The picked line
// opens the dialog of its ridge purlin, a new one made when the line has none.
#pragma once

#include "geometry/Kante.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CBlattHolz;

class CWZ_FirstpfetteSchleppgaupe_KantenWahl : public CWZKantenAuswahl<CKante>, public CWZCallback
{
public:
    // The candidates are computed.
    CWZ_FirstpfetteSchleppgaupe_KantenWahl(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich);
    // A new pick started on the sheet with its prompt; whether it runs. A failure is told to the
    // user.
    static bool Starte(UINT nToolId, CBlattHolz* pBlatt, CArbeitsBereich* pBereich);
    void ReloadObjekte() override { LadeKandidaten(); }
    // Without a line to offer the user is told so.
    void TCB_OnStartFailed(const CWZBase& tool) override;
    // The ridge purlin on the picked line, its dialog open.
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    // In an area that offers the drawing's objects: the edges of its carrier planes that are shed
    // dormers' ridge lines; otherwise what the edge pick offers of itself.
    void LadeKandidaten();

    CBlattHolz* m_pHolzBlatt;
};
