#include "values/target/DialogUmgebung.h"

namespace
{
CDialogUmgebung s_withoutWindows;
CDialogUmgebung* s_pInstalled = nullptr;
} // namespace

CDialogUmgebung& CDialogUmgebung::Get()
{
    return s_pInstalled ? *s_pInstalled : s_withoutWindows;
}

CDialogUmgebung* CDialogUmgebung::Install(CDialogUmgebung* pUmgebung)
{
    CDialogUmgebung* pBefore = s_pInstalled;
    s_pInstalled = pUmgebung;
    return pBefore;
}
