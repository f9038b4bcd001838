// The shoring position dialogs: the distance of a strut trestle's stud, asked as one length. The
// caller sets the length (and, optionally, a caption) before DoModal and reads it afterwards.
#pragma once

#include "dialogs/controls/DblEdit.h"
#include "dialogs/handmade/DlgTamrol.h"
#include "sprache/common/ids/DialogIds.h"

class CDlgStrebenBock : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_STREBENBOCK;

    explicit CDlgStrebenBock(CWnd* pParentWnd) : CDlgStrebenBock(IDD, pParentWnd) {}

    // The length is bound to the field, which takes the focus; a caption replaces the template's.
    BOOL OnInitDialog() override;

    Double m_Laenge{0.0};
    CString m_Caption;

protected:
    CDlgStrebenBock(UINT nIDTemplate, CWnd* pParentWnd) : CDlgTamrol(nIDTemplate, pParentWnd) {}
    void OnOK() override;

private:
    CDblEdit m_Edit;
};

// The same to a point the user picked.
class CDlgStrebenBock1 : public CDlgStrebenBock
{
public:
    static constexpr UINT IDD = IDD_STREBENBOCK_PUNKT;

    explicit CDlgStrebenBock1(CWnd* pParentWnd) : CDlgStrebenBock(IDD, pParentWnd) {}
};
