// CWZStarter: what the sheet's keys start or remove through subsystems that supply it: the plane
// pick of the computation flags (P), the view-direction picks (X, Y, Z) and the free CAD objects that
// Delete removes from their drawing. The plain one starts the face-and-edge view picks of X and Y,
// and the member pick of Z, nothing else, and knows no CAD object; the subsystems of the plane pick
// and the CAD objects install theirs.
#pragma once

#include "core/ScopedInstall.h"
#include "platform/base/Types.h"

class CArbeitsBereich;
class CArbeitsBlatt;
class CGraphObj;

class CWZStarter : public CInstallierbar<CWZStarter>
{
public:
    // The tool ids of the picks the keys start.
    enum : UINT
    {
        ID_FLAECHENWAHL = 22,
        ID_ANSICHT_KANTE = 87,
        ID_ANSICHT_FLAECHENNORMALE = 88,
        ID_ANSICHT_HOLZLAENGS = 89
    };

    virtual ~CWZStarter() = default;

    // Starts the pick of the tool id for the sheet and its active area; the tool starts itself and
    // belongs to the sheet's stack. False when no such tool is there or it did not start.
    virtual bool StarteWerkzeug(CArbeitsBlatt& blatt, CArbeitsBereich* pBereich, UINT nToolId);
    // Whether the graphic object is a free CAD object, and its deletion from its drawing.
    virtual bool IsCadObjekt(const CGraphObj& /*objekt*/) { return false; }
    virtual void LoescheCadObjekt(CGraphObj& /*objekt*/) {}
};
