/*
 * Shows a page of previews and ends with OK as soon as a slot's button is pressed. Opening and
 * paging both go through FillSlots, which calls the virtual FillSlot for each slot, so a derived
 * class can add to the picture. m_Seiten must hold its objects and names before OnInitDialog runs
 * here.
 */
#include "dialogs/preview/VorschauDialog.h"

#include "platform/base/MessageBox.h"
#include "platform/ui/Controls.h"

// The range handler relies on the slot buttons having consecutive ids, as the constructor does
// too.
BEGIN_MESSAGE_MAP(CVorschauDialog, CDlgTamrol)
ON_COMMAND_RANGE(CVorschauDialog::kFirstSlotButton,
                 CVorschauDialog::kFirstSlotButton + CVorschauSeiten::kSlots - 1,
                 &CVorschauDialog::OnSlotButton)
ON_BN_CLICKED(CVorschauSeiten::kNextPage, &CVorschauDialog::OnNextPage)
ON_BN_CLICKED(CVorschauSeiten::kPreviousPage, &CVorschauDialog::OnPreviousPage)
END_MESSAGE_MAP()

CVorschauDialog::CVorschauDialog(UINT nTitleId, CWnd* pParentWnd)
    : CDlgTamrol(IDD, pParentWnd),
      m_Seiten({kFirstSlotButton, kFirstSlotButton + 1, kFirstSlotButton + 2, kFirstSlotButton + 3,
                kFirstSlotButton + 4, kFirstSlotButton + 5}),
      m_nTitleId(nTitleId)
{
}

BOOL CVorschauDialog::OnInitDialog()
{
    CDlgTamrol::OnInitDialog();
    if (m_nTitleId != 0)
        SetTitleId(m_nTitleId);
    FillSlots();
    return TRUE;
}

bool CVorschauDialog::FillSlot(int nSlot)
{
    return m_Seiten.FillSlot(*this, nSlot);
}

void CVorschauDialog::FillSlots()
{
    m_Seiten.FillAll(*this, [this](int nSlot) { return FillSlot(nSlot); });
}

void CVorschauDialog::OnSlotButton(UINT nId)
{
    // The first button gives 1 and the third gives 3. The page offset is not included; a reader
    // adds GetOffset().
    m_nChosenSlot = static_cast<int>(nId) - kFirstSlotButton + 1;
    EndDialog(IDOK);
}

void CVorschauDialog::OnNextPage()
{
    // At the last page nothing has moved, so nothing is redrawn.
    if (m_Seiten.NextPage())
        FillSlots();
}

void CVorschauDialog::OnPreviousPage()
{
    if (m_Seiten.PreviousPage())
        FillSlots();
}
