#include "app/frame/BarStorey.h"

namespace
{
CGeschossServices* s_pInstalled = nullptr;
}

CGeschossServices& CGeschossServices::Get()
{
    static CGeschossServices s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

void CGeschossServices::Install(CGeschossServices* pServices)
{
    s_pInstalled = pServices;
}
