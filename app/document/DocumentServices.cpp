#include "app/document/DocumentServices.h"

#include <utility>

namespace
{
CDocumentServices* s_pInstalled = nullptr;
}

CDocumentServices& CDocumentServices::Get()
{
    static CDocumentServices s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

CDocumentServices* CDocumentServices::Install(CDocumentServices* pServices)
{
    return std::exchange(s_pInstalled, pServices);
}
