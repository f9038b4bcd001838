#include "dialogs/generated/GenericDialog.h"

#include "dialogs/controls/PageKey.h"
#include "dialogs/general/DialogFrame.h"
#include "dialogs/generated/EingabeFeld.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"
#include "platform/ui/WinApp.h"
#include "values/target/DialogKeys.h"
#include "values/target/DialogMapper.h"
#include "values/target/DialogMapper5.h"
#include "values/target/DialogTarget.h"
#include "values/target/ValueMap.h"
#include "values/text/LanguageStrings.h"

namespace
{
// The rows of the inputs in dialog units: below the page caption, above the extra buttons.
constexpr int kRowLeft = 4;
constexpr int kRowRight = 151;
constexpr int kFirstRowTop = 18;
constexpr int kRowHeight = 12;
constexpr int kRowStep = 15;
// The notification of the sheets when a generated dialog closes.
constexpr int kNotifyGenDlgClosed = 2025;
} // namespace

BEGIN_MESSAGE_MAP(CGenericDialog, CDialog)
ON_BN_CLICKED(kNextPageButton, &CGenericDialog::OnNextPage)
ON_BN_CLICKED(kPrevPageButton, &CGenericDialog::OnPrevPage)
ON_COMMAND_RANGE(kFirstValueId + kGroupButtonOffset, kLastButtonValueId + kGroupButtonOffset,
                 &CGenericDialog::OnGroupButton)
ON_COMMAND_RANGE(kFirstValueId + kLinkButtonOffset, kLastButtonValueId + kLinkButtonOffset,
                 &CGenericDialog::OnLinkButton)
ON_COMMAND_RANGE(CGenericDialog::kFirstExtraButton, CGenericDialog::kFirstExtraButton + 3,
                 &CGenericDialog::OnExtraButton)
END_MESSAGE_MAP()

CGenericDialog::CGenericDialog(CWnd* pParentWnd, BOOL bModal, CDialogMapper5& mapper, UINT nCBID, void* uData,
                               CEditCallback* pCallback)
    : CDialog(CDialogPage::kStandardTemplate, pParentWnd), m_bModal(bModal), m_nCBID(nCBID), m_uData(uData),
      m_pMapper(&mapper), m_pOwner(mapper.GetOwner()), m_pCallback(pCallback)
{
}

CGenericDialog::~CGenericDialog()
{
    Unregister();
    if (CDialogMapper5* pMapper = m_pMapper)
        pMapper->SetDialog(nullptr);
    if (CDialogTarget* pOwner = m_pOwner)
        if (CDialogMapper* pLink = pOwner->GetMapperLink(); pLink && pLink->GetDialog() == this)
            pLink->SetDialog(nullptr);
    // The inputs go before the window, which their edits were made in; the window does not delete
    // the dialog a second time.
    m_Felder.clear();
    m_bSelfDeleting = false;
    if (m_hWnd)
        DestroyWindow();
}

BOOL CGenericDialog::Open()
{
    if (!Create(CDialogPage::kStandardTemplate, m_pParentWnd))
        return FALSE;
    if (m_nState != kOpen)
    {
        DestroyWindow();
        return FALSE;
    }
    ShowWindow(SW_SHOW);
    CDialogFrame::Get().ShowDialogOverDialogBar(this, TRUE);
    m_bSelfDeleting = true;
    return TRUE;
}

BOOL CGenericDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CDialogFrame& frame = CDialogFrame::Get();
    CDialogMapper5* pMapper = m_pMapper;
    if (frame.GetGenericDialog() || !pMapper)
    {
        EndDialog(kRefused);
        return TRUE;
    }
    frame.SetGenericDialog(this);
    m_bRegistered = true;
    m_nState = kOpen;
    SetWindowText(LoadLanguageString(pMapper->GetTitleId()));
    if (CWnd* pHelp = GetDlgItem(kHelpButton))
        pHelp->EnableWindow(FALSE);
    CreateInputs();
    ShowPage(EnabledPageFrom(-1, 1));
    return TRUE;
}

void CGenericDialog::CreateInputs()
{
    CDialogMapper5& mapper = *m_pMapper;
    const CDialogFrame& frame = CDialogFrame::Get();
    for (int p = 0; p <= mapper.GetLastPage(); ++p)
    {
        const CDialogPage* pPage = mapper.GetPage(p);
        for (int i = 0; pPage && i <= pPage->LastIndex(); ++i)
        {
            const UINT nValueId = pPage->GetId(i);
            CBasisWert* pValue = pPage->GetValue(i);
            const UINT nItemKey = ItemKey(p, nValueId);
            const BOOL bGroup = mapper.GetGroupKeyOf(nItemKey) != 0;
            auto pFeld = std::make_unique<CEingabeFeld>(nValueId, pValue, m_pCallback);
            if (bGroup && pValue && pValue->m_Status == CBasisWert::kSet)
                pFeld->SetMode(CEingabe::kModeComputed);
            CRect row(kRowLeft, kFirstRowTop + i * kRowStep, kRowRight,
                      kFirstRowTop + i * kRowStep + kRowHeight);
            MapDialogRect(&row);
            CString label = frame.GetInputText(nValueId);
            if (label.IsEmpty())
                label.Format("%u", nValueId);
            if (!pFeld->Create(this, row, label, bGroup, mapper.GetTargetPage(nValueId, p) != 0))
                continue;
            pFeld->Show(SW_HIDE);
            CWnd* pEdit = pFeld->GetEditWindow();
            mapper.BindControl(nItemKey, pEdit ? pEdit->m_hWnd : nullptr, pFeld.get());
            if (ItemTabEntry* pItem = mapper.GetItem(nItemKey))
                m_Controls.Add({nValueId, pItem->m_nValueIndex, p, nValueId, pFeld.get()});
            m_Felder.push_back(std::move(pFeld));
        }
    }
}

int CGenericDialog::EnabledPageFrom(int nPage, int nStep) const
{
    const CDialogMapper5* pMapper = m_pMapper;
    for (int p = nPage + nStep; pMapper && p >= 0 && p <= pMapper->GetLastPage(); p += nStep)
        if (const CDialogPage* pPage = pMapper->GetPage(p); pPage && pPage->IsEnabled())
            return p;
    return -1;
}

CEingabeFeld* CGenericDialog::GetFeld(UINT nValueId) const
{
    return static_cast<CEingabeFeld*>(m_Controls.GetEingabeOfValue(nValueId, m_nPage));
}

void CGenericDialog::ShowPage(int nPage)
{
    const CDialogMapper5* pMapper = m_pMapper;
    const CDialogPage* pPage = pMapper ? pMapper->GetPage(nPage) : nullptr;
    if (!pPage)
        return;
    for (const auto& pFeld : m_Felder)
        pFeld->Show(SW_HIDE);
    m_nPage = nPage;
    CWnd* pFocus = nullptr;
    for (int i = 0; i <= pPage->LastIndex(); ++i)
        if (CEingabeFeld* pFeld = GetFeld(pPage->GetId(i)))
        {
            pFeld->Show(SW_SHOW);
            CWnd* pEdit = pFeld->GetEditWindow();
            if (!pFocus && pEdit && pEdit->IsWindowEnabled())
                pFocus = pEdit;
        }
    SetDlgItemText(kPageCaption, LoadLanguageString(pPage->GetTitleId()));
    if (CWnd* pNext = GetDlgItem(kNextPageButton))
        pNext->EnableWindow(EnabledPageFrom(nPage, 1) >= 0);
    if (CWnd* pPrev = GetDlgItem(kPrevPageButton))
        pPrev->EnableWindow(EnabledPageFrom(nPage, -1) >= 0);
    if (pFocus)
        pFocus->SetFocus();
}

void CGenericDialog::LeavePage()
{
    for (const auto& pFeld : m_Felder)
        pFeld->Commit();
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnPageApply(m_nPage, 1);
}

void CGenericDialog::OnNextPage()
{
    const int nNext = EnabledPageFrom(m_nPage, 1);
    if (nNext < 0)
        return;
    LeavePage();
    ShowPage(nNext);
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnNextPage();
}

void CGenericDialog::OnPrevPage()
{
    const int nPrev = EnabledPageFrom(m_nPage, -1);
    if (nPrev < 0)
        return;
    LeavePage();
    ShowPage(nPrev);
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->OnPrevPage();
}

void CGenericDialog::OnGroupButton(UINT nId)
{
    CDialogMapper5* pMapper = m_pMapper;
    if (!pMapper)
        return;
    const UINT nValueId = ValueIdOfGroupButton(nId);
    const GroupTabEntry* pGroup = pMapper->GetGroup(pMapper->GetGroupOfValue(nValueId, m_nPage));
    CEingabeFeld* pFeld = GetFeld(nValueId);
    if (!pGroup || !pFeld)
        return;
    pFeld->Commit();
    pGroup->Toggle(*pMapper, pFeld, pMapper->GetWert(nValueId, m_nPage));
}

void CGenericDialog::OnLinkButton(UINT nId)
{
    const CDialogMapper5* pMapper = m_pMapper;
    const UINT nTarget = pMapper ? pMapper->GetTargetPage(ValueIdOfLinkButton(nId), m_nPage) : 0;
    if (!nTarget)
        return;
    LeavePage();
    ShowPage(PageOfKey(nTarget));
}

void CGenericDialog::OnExtraButton(UINT nId)
{
    const UINT nCommand = m_Buttons[nId - kFirstExtraButton].nId;
    const CDialogMapper5* pMapper = m_pMapper;
    CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr;
    if (!nCommand || (pMap && pMap->CheckCommand(nCommand)))
        return;
    if (CWnd* pTarget = m_pCommandTarget ? m_pCommandTarget : AfxGetMainWnd())
        pTarget->PostMessage(WM_COMMAND, nCommand);
}

void CGenericDialog::ReRead()
{
    for (const auto& pFeld : m_Felder)
        pFeld->Load();
}

void CGenericDialog::SetCaption(const CString& caption)
{
    SetWindowText(caption);
}

void CGenericDialog::SetButtons(const ExtraButtons& buttons, CWnd* pCommandTarget)
{
    m_Buttons = buttons;
    if (pCommandTarget)
        m_pCommandTarget = pCommandTarget;
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (CWnd* pButton = GetDlgItem(kFirstExtraButton + static_cast<int>(i)))
        {
            const bool bShown = buttons[i].nId != 0;
            pButton->EnableWindow(bShown);
            pButton->ShowWindow(bShown ? SW_SHOW : SW_HIDE);
            if (bShown)
                pButton->SetWindowText(buttons[i].text);
        }
}

void CGenericDialog::OnOK()
{
    CDialogMapper5* pMapper = m_pMapper;
    if (!pMapper)
        return;
    for (const auto& pFeld : m_Felder)
        pFeld->Commit();
    for (int i = 0; i < pMapper->GetItemCount(); ++i)
    {
        const ItemTabEntry* pItem = pMapper->GetItemAt(i);
        pItem->SaveLastEntry(pMapper->GetWert(pItem->m_nItemKey));
    }
    CValueMap* pMap = pMapper->GetValueMap();
    if (pMap && pMap->EndData(m_nCBID, m_uData) != 0)
    {
        // The owner refused: the dialog stays with the values as entered.
        ShowWindow(SW_SHOW);
        return;
    }
    Close(IDOK);
}

void CGenericDialog::OnCancel()
{
    if (CDialogTarget* pOwner = m_pOwner)
    {
        pOwner->OnDialogCancel();
        const CDialogMapper5* pMapper = m_pMapper;
        if (CValueMap* pMap = pMapper ? pMapper->GetValueMap() : nullptr)
            pMap->RollBack(m_nCBID, m_uData);
    }
    Close(IDCANCEL);
}

void CGenericDialog::Unregister()
{
    if (!m_bRegistered)
        return;
    m_bRegistered = false;
    CDialogFrame& frame = CDialogFrame::Get();
    if (frame.GetGenericDialog() == this)
        frame.SetGenericDialog(nullptr);
}

void CGenericDialog::Close(int nResult)
{
    m_nState = kClosed;
    Unregister();
    CDialogFrame& frame = CDialogFrame::Get();
    frame.NotifyBlaetter(kNotifyGenDlgClosed, nResult);
    if (!m_bModal)
        frame.HideDialogBar();
    if (CDialogTarget* pOwner = m_pOwner)
        pOwner->DetachMapper(TRUE);
    if (m_bModal)
        EndDialog(nResult);
    else
        DestroyWindow();
}

void CGenericDialog::PostNcDestroy()
{
    if (m_bSelfDeleting)
        delete this;
}
