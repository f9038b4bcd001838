// Typed reads of stored objects. The archive checks a stored class against the class that a
// typed pointer or container names, which settles it for a class with a run-time class of its own;
// a class that only names its nearest base's run-time class is checked once more with a run-time
// cast, so that a corrupt or crafted file never hands out an object of the wrong type.
#pragma once

#include "core/RuntimeClassOf.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

#include <memory>

// Lets go of an object that a read refused: an object that nobody holds is released to zero
// (parked while a project archive is open, since the archive may still refer to it).
void DiscardRefusedObject(CObject* pObject) noexcept;
// Deletes an uncounted object that a read has taken apart (an old array whose elements it took)
// once no project archive is open: the archive knows the object by its address, and a damaged file
// may name it again. Kept until then even when no project archive is open, since the archive that
// read it may be another one. An object that cannot be kept for want of room stays alive.
void DeleteOnceArchivesClose(std::unique_ptr<CObject> pObject) noexcept;

namespace ReadObjectDetail
{
// The next stored object as a T, for a T that only names a base's run-time class.
template <class T> T* ReadCheckedByCast(CArchive& ar)
{
    CObject* pObject = ar.ReadObject(CRuntimeClassOf<T>::Get());
    if (!pObject)
        return nullptr;
    if (T* pTyped = dynamic_cast<T*>(pObject))
        return pTyped;
    DiscardRefusedObject(pObject);
    AfxThrowArchiveException(CArchiveException::badClass);
}
} // namespace ReadObjectDetail

// The next stored object, null for the null tag; raises badClass when it is not a T. Inline where
// the archive's check of the stored class settles the type, as a load reads every object through
// it: the call would cost a reference read before as much again.
template <class T> [[gnu::always_inline]] inline T* ReadObjectOf(CArchive& ar)
{
    if constexpr (CRuntimeClassOf<T>::bOwnClass)
        return static_cast<T*>(ar.ReadObject(CRuntimeClassOf<T>::Get()));
    else
        return ReadObjectDetail::ReadCheckedByCast<T>(ar);
}
