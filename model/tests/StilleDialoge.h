// The dialogs of the machining tests: a generated dialog that is never shown, and the sheet as a
// machining's dialog ends it, noting the commands it posts.
#pragma once

#include "model/machining/BearbeitungsUmgebung.h"
#include "values/target/DialogTarget.h"
#include "values/target/DialogUmgebung.h"
#include "values/target/GenericDialogLink.h"

#include <memory>
#include <vector>

namespace stille_dialoge
{
class CStillerDialog : public CGenericDialogLink
{
public:
    int GetGenDlgState() const override { return 0; }
    int GetGenDlgContext1() const override { return 0; }
    int GetGenDlgContext2() const override { return 0; }
    int GetCurrentPage() const override { return 0; }
    void SetCurrentPage(int) override {}
    void ReRead() override {}
    void SetCaption(const CString&) override {}
    void SetButtons(const ExtraButtons&, CWnd*) override {}
};

// It notes the notices it would show.
class CStilleUmgebung : public CDialogUmgebung
{
public:
    CGenericDialogLink* CreateGenericDialog(CDialogMapper5&, BOOL, UINT, void*, CEditCallback*) override
    {
        return m_Dialoge.emplace_back(std::make_unique<CStillerDialog>()).get();
    }
    void ReportFault(LPCTSTR lpszText) override { m_Meldungen.emplace_back(lpszText); }
    std::vector<std::unique_ptr<CStillerDialog>> m_Dialoge;
    std::vector<CString> m_Meldungen;
};

class CNotierteUmgebung : public CBearbeitungsUmgebung
{
public:
    void SchliesseBearbeitungAb(std::initializer_list<UINT>, UINT nNeustart) override
    {
        if (nNeustart)
            m_Befehle.push_back(nNeustart);
    }
    std::vector<UINT> m_Befehle;
};

// OK on the target's dialog: its values taken over, then the dialog closed, which leaves the
// target no longer new.
inline void Ok(CDialogTarget& ziel)
{
    ziel.EndData(0, nullptr);
    ziel.DeleteValueMap();
}
} // namespace stille_dialoge
