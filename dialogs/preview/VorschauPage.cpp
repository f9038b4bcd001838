/*
 * Shows the previews on a property page, where data exchange carries the choice between the radio
 * buttons and m_nChosenSlot. Objects and names are handed in separately and are only drawn when
 * the slots are next filled, so they belong before the page opens.
 */
#include "dialogs/preview/VorschauPage.h"

#include "platform/ui/Controls.h"
#include "platform/ui/DataExchange.h"

BEGIN_MESSAGE_MAP(CVorschauPage, CPropertyPage)
ON_BN_CLICKED(CVorschauSeiten::kNextPage, &CVorschauPage::OnNextPage)
ON_BN_CLICKED(CVorschauSeiten::kPreviousPage, &CVorschauPage::OnPreviousPage)
END_MESSAGE_MAP()

CVorschauPage::CVorschauPage(UINT nCaptionId, UINT nTemplateId)
    : CPropertyPage(nTemplateId, nCaptionId), m_Seiten(kSlotRadios)
{
}

// Copies the pointers, not the objects. The names have to match by index, since a slot uses one
// index for both.
void CVorschauPage::SetObjects(const std::vector<CRefPointer<CRefObject>>& objekte)
{
    m_Seiten.m_Objekte = objekte;
}

void CVorschauPage::SetNames(const std::vector<CString>& namen)
{
    m_Seiten.m_Namen = namen;
}

bool CVorschauPage::FillSlot(int nSlot)
{
    return m_Seiten.FillSlot(*this, nSlot);
}

void CVorschauPage::FillSlots()
{
    m_Seiten.FillAll(*this, [this](int nSlot) { return FillSlot(nSlot); });
}

BOOL CVorschauPage::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    FillSlots();
    // Puts m_nChosenSlot on the radio buttons, so a choice set before opening shows as checked.
    UpdateData(FALSE);
    return TRUE;
}

void CVorschauPage::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    // The value is a position within the radio group, so it names a slot on the page and does not
    // include the page offset.
    DDX_Radio(pDX, kSlotRadios[0], m_nChosenSlot);
}

void CVorschauPage::OnNextPage()
{
    if (m_Seiten.NextPage())
        FillSlots();
}

void CVorschauPage::OnPreviousPage()
{
    if (m_Seiten.PreviousPage())
        FillSlots();
}
