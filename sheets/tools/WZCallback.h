// CWZCallback: what a tool tells the object that waits for it: its end, its cancelling, each object
// it puts into or takes out of its selection, its removal from the sheet. The sheet is one, and so
// is every tool that runs sub-tools.
#pragma once

#include "platform/base/Types.h"

class CGraphObj;
class CWZBase;

class CWZCallback
{
public:
    virtual ~CWZCallback() = default;

    virtual void TCB_OnEnd(const CWZBase&) {}
    // Without an override: the active sheet drops all its selection sets and rebuilds.
    virtual int TCB_OnCancel(const CWZBase& tool);
    virtual void TCB_OnSelect(const CWZBase&, CGraphObj*, int /*nGewaehlt*/, int /*nExtra*/) {}
    virtual void TCB_OnHover(const CWZBase&, CGraphObj*, int /*nHervorgehoben*/) {}
    virtual int TCB_OnMsg(const CWZBase&, WORD /*nNachricht*/, void* /*pDaten*/, int /*nExtra*/) { return 0; }
    virtual void TCB_OnStartFailed(const CWZBase&) {}
    virtual int TCB_OnRButton(const CWZBase&, CGraphObj*, int /*x*/, int /*y*/) { return 0; }
    // After the sheet removed a tool whose callback is not the tool itself.
    virtual void TCB_OnKill(UINT /*nToolId*/, int /*nErgebnis*/) {}
    virtual int TCB_OnMsgPolyEdit(int /*nNachricht*/, void* /*pNachricht*/) { return 0; }
};
