#include "app/views/BefehlsFragen.h"

#include "dialogs/general/DialogItems.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/WinApp.h"
#include "sprache/common/ids/ViewIds.h"
#include "values/text/LanguageStrings.h"

#include <utility>

namespace
{
constexpr UINT kGeschossWahlTitel = 13073;
constexpr UINT kGeschossWahlSpalte = 13074;

class CDlgKonstruktion : public CDialog
{
public:
    CDlgKonstruktion() : CDialog(IDD_KONSTRUKTIONSMODUS, AfxGetMainWnd()) {}

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetDlgCheckBool(this, IDC_KONSTRUKTION_EINSCHICHTIG, TRUE);
        return TRUE;
    }

    int m_nModus = 0;

protected:
    void OnOK() override
    {
        m_nModus = IsDlgChecked(this, IDC_KONSTRUKTION_MEHRSCHICHTIG) ? 2 : 1;
        CDialog::OnOK();
    }
};

class CDlgGeschossWahl : public CDialog
{
public:
    explicit CDlgGeschossWahl(const std::vector<CString>& namen)
        : CDialog(IDD_GESCHOSSWAHL, AfxGetMainWnd()), m_Namen(namen)
    {
    }

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetWindowText(LoadLanguageString(kGeschossWahlTitel));
        SetDlgItemTextId(this, IDC_GESCHOSSWAHL_SPALTE, kGeschossWahlSpalte);
        if (CListBox* pListe = Liste())
        {
            for (const CString& name : m_Namen)
                pListe->AddString(name);
            pListe->SetCurSel(0);
        }
        return TRUE;
    }

    std::optional<CString> m_Gewaehlt;

protected:
    void OnOK() override
    {
        CListBox* pListe = Liste();
        if (const int nSel = pListe ? pListe->GetCurSel() : LB_ERR; nSel != LB_ERR)
        {
            CString name;
            pListe->GetText(nSel, name);
            m_Gewaehlt = name;
        }
        CDialog::OnOK();
    }

private:
    CListBox* Liste() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_GESCHOSSWAHL_LISTE)); }

    const std::vector<CString>& m_Namen;
};

CBefehlsFragen* s_pInstalliert = nullptr;
} // namespace

int CBefehlsFragen::FrageKonstruktionsModus()
{
    CDlgKonstruktion dialog;
    return dialog.DoModal() == IDOK ? dialog.m_nModus : 0;
}

std::optional<CString> CBefehlsFragen::FrageGeschoss(const std::vector<CString>& namen)
{
    CDlgGeschossWahl dialog(namen);
    return dialog.DoModal() == IDOK ? dialog.m_Gewaehlt : std::nullopt;
}

CBefehlsFragen& GetBefehlsFragen()
{
    static CBefehlsFragen s_Dialoge;
    return s_pInstalliert ? *s_pInstalliert : s_Dialoge;
}

CBefehlsFragen* CBefehlsFragen::Install(CBefehlsFragen* pFragen)
{
    return std::exchange(s_pInstalliert, pFragen);
}
