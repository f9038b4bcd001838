/*
 * Maps six fixed slots onto a window of a longer list that starts at m_nOffset. The owner calls
 * FillAll, which calls back for each slot and then paints; a page move only changes the offset,
 * and the owner must fill again.
 */
#include "dialogs/preview/VorschauSeiten.h"

#include "platform/ui/Dialog.h"

#include <algorithm>

namespace
{
// Builds each area in place with its own control id, counting up from nFirstControl, so the
// picture controls need consecutive ids.
template <std::size_t... I>
std::array<CDialogGrafik, sizeof...(I)> AreasFrom(int nFirstControl, std::index_sequence<I...>)
{
    return {CDialogGrafik(static_cast<UINT>(nFirstControl + static_cast<int>(I)))...};
}

void EnableItem(CDialog& dialog, int nId, bool bEnable)
{
    if (CWnd* pItem = dialog.GetDlgItem(nId))
        pItem->EnableWindow(bEnable);
}
} // namespace

CVorschauSeiten::CVorschauSeiten(const std::array<int, kSlots>& slotControls)
    : m_SlotControls(slotControls), m_Areas(AreasFrom(kFirstPicture, std::make_index_sequence<kSlots>()))
{
}

int CVorschauSeiten::GetCount() const
{
    return static_cast<int>(std::min(m_Objekte.size(), m_Namen.size()));
}

CRefObject* CVorschauSeiten::GetObjekt(int nSlot) const
{
    const int nIndex = m_nOffset + nSlot;
    return nSlot >= 0 && nSlot < kSlots && nIndex < GetCount() ? m_Objekte[nIndex] : nullptr;
}

// nSlot must be 0 to 5, as it indexes the arrays directly. With 8 objects and offset 6, slot 1
// shows index 7, while slot 2 gets an empty text and a disabled control.
bool CVorschauSeiten::FillSlot(CDialog& dialog, int nSlot)
{
    CDialogGrafik& area = m_Areas[nSlot];
    area.Clear();
    const CRefObject* pObjekt = GetObjekt(nSlot);
    CString text;
    if (pObjekt)
    {
        if (const auto* pQuelle = dynamic_cast<const CVorschauQuelle*>(pObjekt))
            pQuelle->CollectPreview(area.m_Objekte);
        text = m_Namen[m_nOffset + nSlot];
    }
    if (CWnd* pControl = dialog.GetDlgItem(m_SlotControls[nSlot]))
    {
        pControl->SetWindowText(text);
        pControl->EnableWindow(pObjekt != nullptr);
    }
    EnableItem(dialog, kNextPage, m_nOffset + kSlots < GetCount());
    EnableItem(dialog, kPreviousPage, m_nOffset - kSlots >= 0);
    return pObjekt != nullptr;
}

bool CVorschauSeiten::NextPage()
{
    // With exactly 6 objects, 0 + 6 >= 6 holds and there is no second, empty page.
    if (m_nOffset + kSlots >= GetCount())
        return false;
    m_nOffset += kSlots;
    return true;
}

bool CVorschauSeiten::PreviousPage()
{
    if (m_nOffset - kSlots < 0)
        return false;
    m_nOffset -= kSlots;
    return true;
}

void CVorschauSeiten::FillAll(CDialog& dialog, const std::function<bool(int)>& fillSlot)
{
    for (int nSlot = 0; nSlot < kSlots; ++nSlot)
        fillSlot(nSlot);
    // Painting waits until the callbacks are done, because an owner may add parts after the basic
    // filling.
    for (CDialogGrafik& area : m_Areas)
        area.Paint(&dialog);
}
