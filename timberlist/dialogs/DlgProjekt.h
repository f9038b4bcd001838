// CDlgProjekt: "Project Info", the list's project data: name, list date, delivery date, short and
// long description and "All measures are Tamrol measures". OK writes them into the list and, when
// anything changed, marks it modified, so that the changes are not lost unasked.
#pragma once

#include "dialogs/handmade/DlgBase.h"
#include "sprache/common/ids/TimberListIds.h"

class CQvDoc;

class CDlgProjekt : public CDlgBase
{
public:
    static constexpr UINT IDD = IDD_QV_PROJECT;

    // The list outlives the dialog.
    CDlgProjekt(CQvDoc& liste, CWnd* pParentWnd);

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CQvDoc& m_Liste;
};
