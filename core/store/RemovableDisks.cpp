/*
 * Shows the disk request as an OK/Cancel box and returns its answer unchanged.
 */
#include "core/store/RemovableDisks.h"

#include "platform/base/MessageBox.h"


namespace
{
}

int CRemovableDisks::PromptForDisk(const CString& strText, const CString& strTitle)
{
    return MessageBox(nullptr, strText, strTitle, MB_OKCANCEL | MB_ICONINFORMATION | MB_TASKMODAL);
}
