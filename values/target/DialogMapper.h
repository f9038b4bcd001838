// CDialogMapper: the link of one dialog description to its shown generated dialog. Every target
// whose values the dialog shows points to it while the dialog is open, so that each of them reaches
// the same dialog; the dialog forgets itself here when it goes.
#pragma once

#include "core/RefPointer.h"
#include "values/target/GenericDialogLink.h"

class CDialogTarget;

class CDialogMapper : public CObject, public CBaseRefObject
{
public:
    explicit CDialogMapper(CDialogTarget* pOwner);

    CDialogTarget* GetOwner() const { return m_pOwner; }
    CGenericDialogLink* GetDialog() const { return m_pDialog; }
    void SetDialog(CGenericDialogLink* pDialog) { m_pDialog = pDialog; }

    // The four extra buttons of the standard page (see CGenericDialogLink); nothing without a dialog.
    void SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget);

private:
    CPtr<CDialogTarget> m_pOwner;
    CGenericDialogLink* m_pDialog = nullptr;
};
