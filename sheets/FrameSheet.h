// A work sheet as the main frame and its bars meet it. The sheets' view base (CArbeitsBlatt)
// implements it; the frame keeps the open sheet and the bars talk to it through this.
#pragma once

#include "platform/base/String.h"

class CBauvorhaben;
class CView;

class CFrameSheet
{
public:
    virtual ~CFrameSheet() = default;

    // The sheet's view window, and the class name that the frame's one-open-sheet rule compares.
    virtual CView* GetSheetView() = 0;
    virtual CString GetSheetClassName() const = 0;
    // Asked before another sheet replaces this one: 2 refuses; false from PrepareLeave refuses too.
    virtual int CanLeave() = 0;
    virtual bool PrepareLeave() = 0;
    // 382, 385, 386, 388 or 0.
    virtual int GetSpecialToolbarId() const = 0;
    virtual void UpdateScrollBars(bool bSetUp) = 0;
    virtual void OnSignal(int nCode) = 0;
    virtual int OnGenDlgClosed(int nResult) = 0;
    virtual int OnFrameClosing(int nArgument) = 0;

    // The project root of the sheet's document; null when none.
    virtual CBauvorhaben* GetBauvorhaben() = 0;
    // The storey bar's wishes: the storey to edit, a storey shown or hidden, and the display list of
    // the active area's drawing to be rebuilt.
    virtual void SetAktuellesGeschoss(const CString& name, int nFlag) = 0;
    virtual void SetGeschossSichtbar(const CString& name, bool bVisible) = 0;
    virtual void DiscardDisplayList() = 0;
    // The wall sheet lists the roof-ground storey even without ground plans.
    virtual bool IsWandBlatt() const = 0;
};

// The active (the one open) sheet of the main window; null when none.
CFrameSheet* GetAktivesBlatt();
// The project of the active sheet; null without a sheet or a project.
CBauvorhaben* GetAktivesBlattProjekt();
