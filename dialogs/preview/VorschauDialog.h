// CVorschauDialog: the choice of one of a set of objects by their previews, six at a time. Each
// preview has a button with the object's name under it; pressing it chooses the object and ends
// the dialog. A longer set is paged through with "Next page" and "Previous page".
#pragma once

#include "dialogs/handmade/DlgTamrol.h"
#include "dialogs/preview/VorschauSeiten.h"
#include "sprache/common/ids/DialogIds.h"

class CVorschauDialog : public CDlgTamrol
{
public:
    static constexpr UINT IDD = IDD_VORSCHAU;
    static constexpr int kFirstSlotButton = IDC_VORSCHAU_SLOT1;
    static constexpr int kNoChoice = -1;

    // nTitleId 0 keeps the template's caption.
    explicit CVorschauDialog(UINT nTitleId, CWnd* pParentWnd = nullptr);

    // Fills one slot (0 to 5) from the objects at the page's offset; whether it shows an object.
    virtual bool FillSlot(int nSlot);
    // After OK: the chosen slot, 1 to 6; -1 until one is chosen.
    int GetChosenSlot() const { return m_nChosenSlot; }
    int GetOffset() const { return m_Seiten.GetOffset(); }
    // The drawable parts a slot (0 to 5) shows.
    const std::vector<SPreviewObject>& GetVorschau(int nSlot) { return m_Seiten.GetArea(nSlot).m_Objekte; }

    BOOL OnInitDialog() override;

protected:
    void FillSlots();
    void OnSlotButton(UINT nId);
    void OnNextPage();
    void OnPreviousPage();
    DECLARE_MESSAGE_MAP()

    CVorschauSeiten m_Seiten;
    int m_nChosenSlot = kNoChoice;

private:
    UINT m_nTitleId;
};
