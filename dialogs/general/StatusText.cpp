/*
 * Swaps the frame's idle text for the lifetime of an object.
 */
#include "dialogs/general/StatusText.h"

#include "dialogs/general/DialogFrame.h"
#include "values/text/LanguageStrings.h"

CStatusText::CStatusText(UINT nStringId) : CStatusText(LoadLanguageString(nStringId).SpanExcluding("\n")) {}

CStatusText::CStatusText(const CString& text)
    : m_PreviousText(CDialogFrame::Get().GetIdleText()), m_Text(text)
{
    // The initializers have already saved the old text; showing earlier would save our own
    // instead.
    Show();
}

CStatusText::~CStatusText()
{
    CDialogFrame::Get().SetIdleText(m_PreviousText);
}

void CStatusText::Show()
{
    CDialogFrame::Get().SetIdleText(m_Text);
}
