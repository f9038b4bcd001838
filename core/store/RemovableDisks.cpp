#include "core/store/RemovableDisks.h"

#include "platform/base/MessageBox.h"

#include <utility>

namespace
{
CRemovableDisks* s_pInstalled = nullptr;
}

int CRemovableDisks::PromptForDisk(const CString& strText, const CString& strTitle)
{
    return MessageBox(nullptr, strText, strTitle, MB_OKCANCEL | MB_ICONINFORMATION | MB_TASKMODAL);
}

CRemovableDisks& CRemovableDisks::Get()
{
    static CRemovableDisks s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CRemovableDisks* CRemovableDisks::Install(CRemovableDisks* pDisks)
{
    return std::exchange(s_pInstalled, pDisks);
}
