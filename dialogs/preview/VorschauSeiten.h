// CVorschauSeiten: six previews of a longer set of objects, shown a page at a time. The preview
// dialog and the preview page share it: each preview area shows one object's drawable parts with
// its name on the slot's control (a button or a radio button) below it, and the dialog's "Next
// page" and "Previous page" move by six.
#pragma once

#include "core/RefObject.h"
#include "core/RefPointer.h"
#include "dialogs/graphics/DialogGrafik.h"
#include "sprache/common/ids/DialogIds.h"

#include <array>
#include <functional>
#include <vector>

class CDialog;

// An object a preview can show: it adds its drawable parts to the preview area.
class CVorschauQuelle
{
public:
    virtual ~CVorschauQuelle() = default;
    virtual void CollectPreview(std::vector<SPreviewObject>& teile) const = 0;
};

class CVorschauSeiten
{
public:
    static constexpr int kSlots = 6;
    static constexpr int kFirstPicture = IDC_VORSCHAU_PICTURE1;
    static constexpr int kNextPage = IDC_VORSCHAU_NEXT;
    static constexpr int kPreviousPage = IDC_VORSCHAU_PREVIOUS;

    // The slots' controls, in slot order.
    explicit CVorschauSeiten(const std::array<int, kSlots>& slotControls);

    // Objects and names go in step; the shorter of the two counts.
    std::vector<CRefPointer<CRefObject>> m_Objekte;
    std::vector<CString> m_Namen;

    int GetCount() const;
    int GetOffset() const { return m_nOffset; }
    // The object a slot shows; null when it shows none.
    CRefObject* GetObjekt(int nSlot) const;
    CDialogGrafik& GetArea(int nSlot) { return m_Areas[nSlot]; }

    // Fills one slot of the dialog from the objects at the page offset and enables its control
    // and the paging buttons; whether the slot shows an object.
    bool FillSlot(CDialog& dialog, int nSlot);
    // Fills every slot through the owner's filling and draws the previews, which keep what is
    // drawn into them until the slots are filled again.
    void FillAll(CDialog& dialog, const std::function<bool(int)>& fillSlot);
    // Moves a page on or back and answers whether it did; the caller fills the slots again.
    bool NextPage();
    bool PreviousPage();

private:
    std::array<int, kSlots> m_SlotControls;
    std::array<CDialogGrafik, kSlots> m_Areas;
    int m_nOffset = 0;
};
