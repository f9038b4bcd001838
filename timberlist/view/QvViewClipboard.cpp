// Timber rows copied to and pasted from the clipboard.
#include "timberlist/view/QvView.h"

#include "dialogs/general/MessageBoxes.h"
#include "platform/base/MessageBox.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/GlobalMemory.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"

#include <cstring>

namespace
{
bool BeginntMitMarke(const CString& strText)
{
    const CString strMarke = LoadLanguageString(IDS_QV_CLIPBOARD_MARKER) + ",";
    // If the language text is empty, only the comma remains and the length is 1; without this test
    // any text starting with a comma would pass.
    return strMarke.GetLength() > 1 && strText.Left(strMarke.GetLength()) == strMarke;
}

// The caller must have the clipboard open. The handle stays the clipboard's, so the text is copied
// out and the handle is not freed.
CString ZwischenablageText()
{
    CString text;
    if (HANDLE hText = GetClipboardData(CF_TEXT))
    {
        if (const char* pText = static_cast<const char*>(GlobalLock(hText)))
            text = pText;
        GlobalUnlock(hText);
    }
    return text;
}

void SetzeZwischenablageText(const CString& text)
{
    // SetClipboardData requires movable memory, and the extra byte holds the terminating null that
    // CF_TEXT needs.
    HGLOBAL hMem = GlobalAlloc(GMEM_MOVEABLE, static_cast<size_t>(text.GetLength()) + 1);
    if (!hMem)
        return;
    std::memcpy(GlobalLock(hMem), text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
    GlobalUnlock(hMem);
    // After a success the system owns the memory, so it is freed here only when the call fails.
    if (!SetClipboardData(CF_TEXT, hMem))
        GlobalFree(hMem);
}
} // namespace

CString CQvView::KopierZeilen() const
{
    CString text;
    for (const CRowHolz* pHolz : CollectSelectedTimber())
        text += pHolz->CopyToClipboardLine();
    return text;
}

void CQvView::FuegeZeilenEin(const CString& strText)
{
    CQvDoc* pDoc = GetDocument();
    if (!pDoc)
        return;
    // With row 5 as the last selected, the first line goes in before row 5 and pushes it to 6;
    // counting nVor up puts the next line before 6, which keeps the lines in order. -1 stays as it
    // is for every line.
    int nVor = SelectedRows().empty() ? -1 : LastSelectedRow();
    int nStart = 0;
    while (nStart < strText.GetLength())
    {
        int nEnde = strText.Find('\n', nStart);
        // A last line without a line feed runs to the end of the text.
        if (nEnde < 0)
            nEnde = strText.GetLength();
        CString strZeile = strText.Mid(nStart, nEnde - nStart);
        nStart = nEnde + 1;
        strZeile.TrimRight("\r");
        if (strZeile.IsEmpty())
            continue;
        auto pHolz = std::make_unique<CRowHolz>();
        const CRowHolz::Einfuegen ergebnis = pHolz->PasteFromClipboardLine(strZeile, &m_Spalten);
        if (ergebnis == CRowHolz::kKeineHolzZeile)
            ShowMessageIds(this, IDS_QV_CLIPBOARD_INVALID, IDS_QV_ERROR_TITLE, MB_OK | MB_ICONEXCLAMATION);
        // Any result but kEingefuegt ends the paste, with a message only for kKeineHolzZeile. Rows
        // inserted before it stay, and the sums and the view are still brought up to date.
        if (ergebnis != CRowHolz::kEingefuegt)
            break;
        pDoc->InsertRow(std::move(pHolz), nVor);
        if (nVor != -1)
            ++nVor;
    }
    // A pasted row may end a group: its sum follows it.
    pDoc->RebuildSums();
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
}
void CQvView::OnCopy()
{
    if (!OpenClipboard())
        return;
    // EmptyClipboard makes this window the clipboard's owner, so it must come before the text is
    // set.
    EmptyClipboard();
    SetzeZwischenablageText(KopierZeilen());
    // The selection is cleared only after KopierZeilen has read it.
    m_Grid.ClearAuswahl();
    OnUpdate(nullptr, kNeuBerechnen, nullptr);
    CloseClipboard();
}

void CQvView::OnPaste()
{
    if (!OpenClipboard())
        return;
    const CString text = ZwischenablageText();
    // Closed before the rows go in, because FuegeZeilenEin may show a message box and would block
    // other programs' clipboard access meanwhile.
    CloseClipboard();
    FuegeZeilenEin(text);
}
void CQvView::OnUpdatePaste(CCmdUI* pCmdUI)
{
    bool bHolz = false;
    if (IsClipboardFormatAvailable(CF_TEXT) && OpenClipboard())
    {
        // Only the start of the text is tested here; FuegeZeilenEin checks each line when pasting.
        bHolz = BeginntMitMarke(ZwischenablageText());
        CloseClipboard();
    }
    pCmdUI->Enable(bHolz);
}
