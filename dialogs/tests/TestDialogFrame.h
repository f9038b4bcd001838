// The main frame as the dialogs meet it in a test: installed while it lives (the previous one back
// afterwards), keeping the one generated dialog that is open, with the project it is given.
#pragma once

#include "dialogs/general/DialogFrame.h"

class CInstalledDialogFrame : public CDialogFrame
{
public:
    CInstalledDialogFrame() : m_pVorher(Install(this)) {}
    ~CInstalledDialogFrame() override { Install(m_pVorher); }
    CInstalledDialogFrame(const CInstalledDialogFrame&) = delete;
    CInstalledDialogFrame& operator=(const CInstalledDialogFrame&) = delete;

    CGenericDialogLink* GetGenericDialog() const override { return m_pDialog; }
    void SetGenericDialog(CGenericDialogLink* pDialog) override { m_pDialog = pDialog; }
    CGenericDialogLink* m_pDialog = nullptr;
    CBauvorhaben* GetBauvorhaben() const override { return m_pProjekt; }
    CBauvorhaben* m_pProjekt = nullptr;

private:
    CDialogFrame* m_pVorher;
};
