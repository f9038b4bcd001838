// The ground-plan list: the ground plans of the roof-ground storey, each with its own lines, then
// per house side the roof-plane definition's lines (its title first), then the lines of that
// side's sprockets and following planes, every group followed by one empty line. The lines come
// from the model objects; the list only arranges them, once, when the sheet opens: a later change
// shows in a new list sheet.
#pragma once

#include "sheets/lists/BlattListenBase.h"

class CGeschoss;

class CBlattGrundeingabeListe : public CBlattListenBase
{
    DECLARE_DYNCREATE(CBlattGrundeingabeListe)
public:
    CBlattGrundeingabeListe();
    // The list's lines of the storey's ground plans; none without a storey.
    static void BaueZeilen(const CGeschoss* pGeschoss, CStringArray& zeilen);

protected:
    void ErzeugeListe() override;
};
