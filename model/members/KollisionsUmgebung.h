// What the collision check needs of the program around it: the drawing of the active sheet, the
// status bar's progress display, the member numbering, the display of collision bodies, the report
// and the user's messages. The sheet that starts the check supplies it.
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

    // Shows the written report to the user (the sheets open it in the text editor,
    // dialogs/general/TextEditor.h).
    virtual void ZeigeBericht(LPCTSTR lpszDatei) = 0;
    // Tells the user of a failure.
    virtual void ZeigeFehler(const CString& text) = 0;
};
