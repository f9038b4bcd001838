// What the sheet's standard commands need of subsystems built later: the rendering of an area's
// objects (data exchange), the layer dialog of a DXF underlay, the VRML and ArCon exports (data
// exchange), the wall export (material database) and the timber info (walls and members). The
// plain services render nothing, know no DXF underlay and make no export or info: each command
// tells the user so and changes nothing.
#pragma once

#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "platform/base/String.h"
#include "sprache/common/ids/SheetIds.h"

class CArbeitsBereich;
class CArbeitsBlatt;
class CGOBitmap;
class CGraphObjArray;

class CBlattDienste : public CInstallierbar<CBlattDienste>
{
public:
    virtual ~CBlattDienste() = default;

    // The picture of the objects rendered for the area, planes only or the timber; null when none
    // was made (the service has told the user why). The caller places it.
    virtual CRefPointer<CGOBitmap> Rendere(CArbeitsBereich& bereich, const CGraphObjArray& objekte,
                                           int bFlaechen);
    // Whether the document holds a DXF underlay, and its layer dialog: non-zero when the layers shown
    // changed.
    virtual bool HatDxfUnterlage() { return false; }
    virtual int DxfLayerDialog(CArbeitsBlatt&) { return 0; }
    // Whether the export of the command (VRML, ArCon, wall export) is part of this version; the
    // export itself, false when nothing was written (the service has told the user why). VRML
    // writes the file given, the others choose their own.
    virtual bool KannExportieren(UINT /*nBefehl*/) { return false; }
    virtual bool Exportiere(CArbeitsBlatt& blatt, UINT nBefehl, const CString& strPfad);
    // The timber info: on a wall sheet the wall pick, else the member pick of the machining info;
    // false when it cannot be started (the user was told).
    virtual bool StarteHolzInfo(CArbeitsBlatt& blatt);
};
