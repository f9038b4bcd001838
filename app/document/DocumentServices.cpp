#include "app/document/DocumentServices.h"

namespace
{
CDocumentServices* s_pInstalled = nullptr;
}

CDocumentServices& CDocumentServices::Get()
{
    static CDocumentServices s_plain;
    return s_pInstalled ? *s_pInstalled : s_plain;
}

void CDocumentServices::Install(CDocumentServices* pServices)
{
    s_pInstalled = pServices;
}
