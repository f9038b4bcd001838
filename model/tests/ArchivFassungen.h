// Stored forms of model objects in tests: the error a read raises, every truncation of a record
// refused, and records written as older versions would have written them.
#pragma once

#include "values/tests/ArchivTestHilfen.h"

#include "core/RuntimeClassOf.h"

#include <gtest/gtest.h>

namespace archiv_fassung
{
using archiv_test::Bytes;

// The archive error that reading the bytes as a T raises; none when it succeeds.
template <class T> int Ursache(const Bytes& bytes)
{
    int nCause = CArchiveException::none;
    archiv_test::Load<T>(bytes, &nCause);
    return nCause;
}

// Every truncation of a record is refused with the archive's error.
template <class T> void JederAbschnittScheitert(const Bytes& record)
{
    for (std::size_t n = 0; n < record.size(); ++n)
        ASSERT_NE(Ursache<T>(record.substr(0, n)), CArchiveException::none)
            << "cut at " << n << " of " << record.size();
}

// An object of class T as the given version wrote it: its class and base part as today, then the
// version word and what the caller writes of that version.
template <class T, class Basis>
Bytes AlteFassung(WORD wVersion, const std::function<void(CArchive&)>& schreibe)
{
    return archiv_test::StoreWith(
        [&](CArchive& ar)
        {
            CRefPointer<T> pObjekt(new T);
            ar.WriteClass(CRuntimeClassOf<T>::Get());
            ar.MapObject(pObjekt);
            pObjekt->Basis::Serialize(ar);
            ar << wVersion;
            schreibe(ar);
        });
}
} // namespace archiv_fassung
