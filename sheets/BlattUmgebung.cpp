#include "sheets/BlattUmgebung.h"

#include "sheets/FrameSheet.h"

namespace
{
CBlattUmgebung s_Einfach;
CBlattUmgebung* s_pUmgebung = nullptr;
} // namespace

CBlattUmgebung& CBlattUmgebung::Get()
{
    return s_pUmgebung ? *s_pUmgebung : s_Einfach;
}

CBlattUmgebung* CBlattUmgebung::Install(CBlattUmgebung* pUmgebung)
{
    CBlattUmgebung* pVorher = s_pUmgebung;
    s_pUmgebung = pUmgebung;
    return pVorher;
}

CFrameSheet* GetAktivesBlatt()
{
    return CBlattUmgebung::Get().GetAktivesBlatt();
}
