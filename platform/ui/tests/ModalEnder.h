// A test's hand on the toolkit's modal dialogs: every one shown while it lives is ended with the
// given answer once its own loop runs, after the test's work on it (its controls set as a user
// would set them).
#pragma once

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <functional>

class ModalEnder : public wxModalDialogHook
{
public:
    explicit ModalEnder(int nAnswer, std::function<void(wxDialog&)> work = {})
        : m_nAnswer(nAnswer), m_work(std::move(work))
    {
        Register();
    }
    ~ModalEnder() override { Unregister(); }
    int m_nShown = 0;

private:
    int Enter(wxDialog* pDialog) override
    {
        // A chooser's own ShowModal and the dialog's it calls may both announce it.
        if (pDialog == m_pDialog)
            return wxID_NONE;
        m_pDialog = pDialog;
        pDialog->CallAfter(
            [this, pDialog]
            {
                m_nShown += pDialog->IsShown() ? 1 : 0;
                if (m_work)
                    m_work(*pDialog);
                pDialog->EndModal(m_nAnswer);
            });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}
    int m_nAnswer;
    std::function<void(wxDialog&)> m_work;
    wxDialog* m_pDialog = nullptr;
};
