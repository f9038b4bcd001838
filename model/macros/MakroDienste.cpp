#include "model/macros/MakroDienste.h"

namespace
{
CMakroDienste* s_pInstalliert = nullptr;
} // namespace

CMakroDienste& CMakroDienste::Get()
{
    static CMakroDienste s_schlicht;
    return s_pInstalliert ? *s_pInstalliert : s_schlicht;
}

CMakroDienste* CMakroDienste::Install(CMakroDienste* pDienste)
{
    CMakroDienste* pVorher = s_pInstalliert;
    s_pInstalliert = pDienste;
    return pVorher;
}
