/*
 * Holds the one installed frame pointer; without one, Get answers a static default object.
 */
#include "dialogs/general/DialogFrame.h"

namespace
{
CDialogFrame s_withoutFrame;
CDialogFrame* s_pInstalled = nullptr;
} // namespace

CDialogFrame& CDialogFrame::Get()
{
    return s_pInstalled ? *s_pInstalled : s_withoutFrame;
}

// Answers the previous frame so the caller can reinstall it; null restores the default.
CDialogFrame* CDialogFrame::Install(CDialogFrame* pFrame)
{
    CDialogFrame* pBefore = s_pInstalled;
    s_pInstalled = pFrame;
    return pBefore;
}
