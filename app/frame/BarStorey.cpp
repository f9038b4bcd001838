#include "app/frame/BarStorey.h"

#include <utility>

namespace
{
CGeschossServices* s_pInstalled = nullptr;
}

CGeschossServices& CGeschossServices::Get()
{
    static CGeschossServices s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CGeschossServices* CGeschossServices::Install(CGeschossServices* pServices)
{
    return std::exchange(s_pInstalled, pServices);
}
