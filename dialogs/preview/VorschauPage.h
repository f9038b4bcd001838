// CVorschauPage: the six previews as a page of a property sheet. A radio button under each
// preview marks the choice, which the sheet reads through the page's data exchange.
#pragma once

#include "dialogs/preview/VorschauSeiten.h"
#include "platform/ui/PropertySheet.h"
#include "sprache/common/ids/DialogIds.h"

class CVorschauPage : public CPropertyPage
{
public:
    // The slots' radio buttons in slot order; the first starts their group.
    static constexpr std::array<int, CVorschauSeiten::kSlots> kSlotRadios = {
        IDC_VORSCHAU_RADIO1, IDC_VORSCHAU_RADIO2, IDC_VORSCHAU_RADIO3,
        IDC_VORSCHAU_RADIO4, IDC_VORSCHAU_RADIO5, IDC_VORSCHAU_RADIO6};

    CVorschauPage(UINT nCaptionId, UINT nTemplateId);

    // The objects (shared) and their names.
    void SetObjects(const std::vector<CRefPointer<CRefObject>>& objekte);
    void SetNames(const std::vector<CString>& namen);
    virtual bool FillSlot(int nSlot);

    // The chosen slot, 0 to 5; -1 for none.
    int m_nChosenSlot = -1;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void FillSlots();
    void OnNextPage();
    void OnPreviousPage();
    DECLARE_MESSAGE_MAP()

    CVorschauSeiten m_Seiten;
};
