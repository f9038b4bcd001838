/*
 * Registers a modal-dialog hook for the lifetime of a ModalEnder. When a dialog is about to run,
 * the hook queues a call that counts it if visible, runs the test's work and ends it with the
 * chosen answer.
 */
#include "platform/ui/tests/ModalEnder.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>

#include <utility>

static_assert(ModalEnder::kOk == wxID_OK && ModalEnder::kCancel == wxID_CANCEL);

class ModalEnder::Hook : public wxModalDialogHook
{
public:
    Hook(int nAnswer, std::function<void(wxDialog&)> work) : m_nAnswer(nAnswer), m_work(std::move(work))
    {
        Register();
    }
    ~Hook() override { Unregister(); }
    int m_nShown = 0;

private:
    int Enter(wxDialog* pDialog) override
    {
        // A chooser's own ShowModal and the dialog's it calls may both announce it.
        if (pDialog == m_pDialog)
            return wxID_NONE;
        m_pDialog = pDialog;
        // Enter runs before the dialog's loop does, so the ending is queued for that loop to carry
        // out.
        pDialog->CallAfter(
            [this, pDialog]
            {
                m_nShown += pDialog->IsShown() ? 1 : 0;
                if (m_work)
                    m_work(*pDialog);
                pDialog->EndModal(m_nAnswer);
            });
        // Any other value would become the dialog's answer without showing it.
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

    int m_nAnswer;
    std::function<void(wxDialog&)> m_work;
    wxDialog* m_pDialog = nullptr;
};

ModalEnder::ModalEnder(int nAnswer, std::function<void(wxDialog&)> work)
    : m_pHook(std::make_unique<Hook>(nAnswer, std::move(work)))
{
}

ModalEnder::~ModalEnder() = default;

int ModalEnder::Shown() const
{
    return m_pHook->m_nShown;
}
