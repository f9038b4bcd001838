// Typed reads of stored objects. The archive checks a stored class against the class that a
// typed pointer or container names, which settles it for a class with a run-time class of its own;
// a class that only names its nearest base's run-time class is checked once more with a run-time
// cast, so that a corrupt or crafted file never hands out an object of the wrong type.
#pragma once

#include "core/RuntimeClassOf.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

// Lets go of an object that a read refused: an object that nobody holds is released to zero
// (parked while a project archive is open, since the archive may still refer to it).
void DiscardRefusedObject(CObject* pObject) noexcept;

// The next stored object, null for the null tag; raises badClass when it is not a T.
template <class T> T* ReadObjectOf(CArchive& ar)
{
    CObject* pObject = ar.ReadObject(CRuntimeClassOf<T>::Get());
    if (!pObject)
        return nullptr;
    if constexpr (CRuntimeClassOf<T>::bOwnClass)
        return static_cast<T*>(pObject);
    else if (T* pTyped = dynamic_cast<T*>(pObject))
        return pTyped;
    DiscardRefusedObject(pObject);
    AfxThrowArchiveException(CArchiveException::badClass);
}
