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

void CDialogUmgebung::Install(CDialogUmgebung* pUmgebung)
{
    s_pInstalled = pUmgebung;
}
