// Stored forms in tests: little-endian fields, the new-class tag, and objects written to and read
// from memory. A read frees whatever it created that nobody took, also when it fails.
#pragma once

#include "core/RefPointer.h"
#include "core/tests/HeldObjects.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace archiv_test
{
using Bytes = std::string;

inline Bytes Le16(std::uint16_t v)
{
    return Bytes{char(v), char(v >> 8)};
}
inline Bytes Le32(std::uint32_t v)
{
    return Bytes{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}
inline Bytes Le64(double d)
{
    Bytes b(8, '\0');
    std::memcpy(b.data(), &d, 8);
    return b;
}
inline Bytes NewClass(const char* pszName, std::uint16_t nSchema)
{
    return Le16(0xFFFF) + Le16(nSchema) + Le16(static_cast<std::uint16_t>(std::strlen(pszName))) + pszName;
}

inline Bytes StoreWith(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.GetData();
}
inline Bytes Store(const CObject* pObject)
{
    return StoreWith([pObject](CArchive& ar) { ar.WriteObject(pObject); });
}

// Runs the read; the archive exception's cause, or none. A framework exception of another kind
// counts as generic.
inline int LoadWith(const Bytes& bytes, const std::function<void(CArchive&)>& read)
{
    CHeldObjects held;
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    ar.SetLoadListener(&held);
    try
    {
        read(ar);
    }
    catch (CArchiveException* e)
    {
        const int nCause = e->m_cause;
        e->Delete();
        return nCause;
    }
    catch (CException* e)
    {
        e->Delete();
        return CArchiveException::genericException;
    }
    return CArchiveException::none;
}

// The object read back, null (with the cause) when the read fails or gives no T.
template <class T> CRefPointer<T> Load(const Bytes& bytes, int* pCause = nullptr)
{
    CRefPointer<T> result;
    const int nCause = LoadWith(bytes, [&](CArchive& ar) { result = dynamic_cast<T*>(ar.ReadObject(nullptr)); });
    if (pCause)
        *pCause = nCause;
    return result;
}
} // namespace archiv_test
