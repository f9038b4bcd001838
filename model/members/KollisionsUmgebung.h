// What the collision check needs of the program around it: the drawing of the active sheet, the
// status bar's progress display, the member numbering, the display of collision bodies and the
// text editor. The sheet that starts the check supplies it.
#pragma once

#include "core/GraphObj.h"
#include "platform/base/String.h"

class CMultiPlane;

class CKollisionsUmgebung
{
public:
    // The update hint that makes the sheet draw its drawing again.
    static constexpr int kHinweisNeuZeichnen = 10;

    virtual ~CKollisionsUmgebung() = default;

    // The graphic objects of the drawing in the first work area of the active sheet; null when
    // there is no sheet, work area or drawing.
    virtual const CRefObjectArray<CGraphObj>* GetZeichnungsObjekte() = 0;
    // Puts the body into that drawing.
    virtual void AddGO(CMultiPlane* pKoerper) = 0;
    virtual void OnUpdate(int nHinweis) = 0;
    // Consumes the key messages waiting for the sheet's window; TRUE when Escape was pressed.
    virtual BOOL IsEscapeGedrueckt() = 0;

    virtual void StartProgress(int nVon, int nBis) = 0;
    virtual void SetProgress(int nWert) = 0;
    virtual void EndProgress() = 0;

    // Numbers every member (numbering kinds 4 and 5), so that each has its name.
    virtual void NummeriereHoelzer() = 0;
    // Gives the body the look of a collision: pen 9998 in the custom colour red (0x0000FF) with the
    // extra display value 3.
    virtual void KennzeichneKollisionskoerper(CMultiPlane& koerper) = 0;

    // Opens the report in the text editor of the settings; failures reach the user as a message.
    virtual void ZeigeBericht(LPCTSTR lpszDatei);
};
