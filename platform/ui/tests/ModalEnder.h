// A test's hand on the toolkit's modal dialogs: every one shown while it lives is ended with the
// given answer (wxID_OK, wxID_CANCEL) once its own loop runs, after the test's work on it (its
// controls set as a user would set them).
#pragma once

#include <functional>
#include <memory>

class wxDialog;

class ModalEnder
{
public:
    // The toolkit's answers OK and Cancel, for tests that do not see its headers.
    static constexpr int kOk = 5100;
    static constexpr int kCancel = 5101;

    explicit ModalEnder(int nAnswer, std::function<void(wxDialog&)> work = {});
    ~ModalEnder();
    ModalEnder(const ModalEnder&) = delete;
    ModalEnder& operator=(const ModalEnder&) = delete;

    // How many of them were on the screen when they were ended.
    int Shown() const;

private:
    class Hook;
    std::unique_ptr<Hook> m_pHook;
};
