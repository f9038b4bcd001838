// The picks of the roof-timber sheet's bracket commands (BlattHolz.h), each its own callback:
//   - CAuswahlPfetteKonsole (36160): purlin ends, the start and the end of every member of every
//     purlin position; the picked ends become the sheet's list of bracket heads in pick order, and a
//     new bracket under the first opens its dialog, which makes the others on OK;
//   - CAuswahlKonsole (36161, 36163): brackets, by the members of every bracket position, those of
//     one bracket picked together; the edit opens the dialog on the last picked and hands its values
//     to the others on OK, the delete removes the picked brackets with their members.
#pragma once

#include "model/members/GOWahlMultiPlane.h"
#include "sheets/tools/WZAuswahl.h"
#include "sheets/tools/WZCallback.h"

class CBlattHolz;
class CPositionKonsole;

class CAuswahlPfetteKonsole : public CWZGraphObjAuswahl<CGOWahlMultiPlane>, public CWZCallback
{
public:
    CAuswahlPfetteKonsole(UINT uiToolID, CBlattHolz* pBlatt);
    // Whether the purlin ends offer any candidate; the pick starts at once with its prompt.
    bool Starte();
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattHolz* m_pHolzBlatt;
};

class CAuswahlKonsole : public CWZGraphObjAuswahl<CPositionKonsole>, public CWZCallback
{
public:
    CAuswahlKonsole(UINT uiToolID, CBlattHolz* pBlatt);
    // Whether any bracket is offered; the pick starts at once with its prompt.
    bool Starte();
    // The candidates hold their brackets: a cleared selection lets go of them with the candidates.
    void ResetAuswahl() override;
    void TCB_OnEnd(const CWZBase& tool) override;

private:
    CBlattHolz* m_pHolzBlatt;
};
