// CString::LoadString: texts of the string table of the resource handle.
#include "platform/base/String.h"
#include "platform/res/Resource.h"

BOOL CString::LoadString(UINT nID)
{
    std::span<const std::uint8_t> data;
    if (nID == 0 || nID > 0xFFFF || !AfxFindResourceData(MAKEINTRESOURCE(nID), RT_STRING, data))
    {
        Empty(); // a missing text leaves the string empty
        return FALSE;
    }
    m_s.assign(reinterpret_cast<const char*>(data.data()), data.size());
    return TRUE;
}
