// CMakroPositionsWahl: the drag that places a dormer loaded from a macro: the dormer's planes hang
// at its reference point on the cursor, whose longitudinal and ground measure in the roof plane's
// eaves frame the status shows; a click moves the dormer there and opens the position dialog,
// Escape takes the dormer off its roof again.
#pragma once

#include "geometry/Punkt2D.h"
#include "sheets/tools/WZCallback.h"
#include "sheets/tools/WZGraphObjMove.h"

class CBlattGaupen;

class CMakroPositionsWahl : public CWZGraphObjMove, public CWZCallback
{
public:
    explicit CMakroPositionsWahl(CBlattGaupen& blatt);

    // Starts the drag of the sheet's dormer being placed; null without one, without its roof plane,
    // or when the drag cannot start (the position dialog then opens at once).
    static CRefPointer<CMakroPositionsWahl> Starten(CBlattGaupen& blatt);
    // The cursor's measures along the eaves and square to them in plan.
    CPunkt2D GetLaengsGrundmass() const;

    int OnPktMove(const CPunkt2D& p, const CPunkt2D& vorher, CPunkt2D* pZweiter, UINT nFlags, int nErsteBewegung,
                  CDC* pDC) override;
    int End() override;
    int Cancel() override;

private:
    CBlattGaupen& m_Blatt;
    CString m_StatusFormat;
    CPunkt2D m_Ursprung;
    CPunkt2D m_Richtung;
};
