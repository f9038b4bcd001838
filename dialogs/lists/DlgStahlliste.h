// CDlgStahlliste: which groups the steel-part list shows, the steel members, the fasteners or both;
// neither is ticked when it opens.
#pragma once

#include "dialogs/handmade/DlgTamrol.h"

class CDlgStahlliste : public CDlgTamrol
{
public:
    explicit CDlgStahlliste(CWnd* pParent);

    bool IsStahlstaebe() const { return m_bStahlstaebe; }
    bool IsVerbinder() const { return m_bVerbinder; }

protected:
    void OnOK() override;

private:
    bool m_bStahlstaebe = false;
    bool m_bVerbinder = false;
};
