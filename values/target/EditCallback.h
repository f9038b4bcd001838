// CEditCallback: how the program's controls report to the object that owns the values they edit,
// usually a dialog target. Every slot answers an integer; the interface's own answers are 1, but
// for bad input, which the controls tell themselves unless the owner says it has.
#pragma once

#include "platform/base/Types.h"

class CEditCallback
{
public:
    virtual ~CEditCallback() = default;

    // A button of the tree dialogs was clicked; 1 accepts.
    virtual int OnButton(UINT /*nId*/) { return 1; }
    // A key went down in a control; the answer is ignored.
    virtual int OnKeyDown(UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { return 1; }
    // A control is about to take the focus; anything but 1 keeps the focus from being processed.
    virtual int OnSetFocus(UINT /*nId*/) { return 1; }
    // A control committed a value; anything but 1 keeps (or takes back) the focus in the control.
    virtual int OnChange(UINT /*nId*/) { return 1; }
    // A character was typed; anything but 1 swallows it.
    virtual int OnChar(UINT /*nId*/, UINT /*nChar*/, UINT /*nRepCnt*/, UINT /*nFlags*/) { return 1; }
    // The selection of a drop-down list changed; the answer is ignored.
    virtual int OnSelChange(UINT /*nId*/) { return 1; }
    // A control is about to report bad input or a failed call. Edit controls take 1 as "handled"
    // and report nothing; list controls take anything but 1 as "handled". So by default an edit
    // tells bad input by its own error mode and a list control tells nothing.
    virtual int OnInvalidInput(UINT /*nId*/) { return 0; }
    // Between the generated dialog and its target; the controls never call it.
    virtual int OnNotify(int /*nCode*/, int /*nFirst*/, int /*nSecond*/) { return 1; }
};
