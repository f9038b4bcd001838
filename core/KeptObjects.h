// Objects kept alive by one count each, without a registration: a load or a save keeps a copy of
// every typed value it reads or writes until the archive is closed, and a registration each would
// cost as much as the value's own read. An object kept here that dies another way meanwhile
// (deleted directly) leaves its place empty: it carries its place and a flag, which its destructor
// reads (CBaseRefObject::flagKept).
#pragma once

#include "core/RefObject.h"

#include <vector>

class CKeptObjects
{
public:
    CKeptObjects();
    ~CKeptObjects();
    CKeptObjects(const CKeptObjects&) = delete;
    CKeptObjects& operator=(const CKeptObjects&) = delete;

    // Takes a count on the object; an object that a list keeps already stays there alone, as a
    // damaged file that refers back to a value read before has it read again. Raises bad_alloc when
    // no room can be had, the object then not kept.
    void Keep(CBaseRefObject& object);
    // Gives back the count of every object kept, the oldest first, and empties the list.
    void ReleaseAll() noexcept;

    // The places, counted from 0, an emptied one included; an emptied place answers null.
    int GetSize() const { return static_cast<int>(m_objects.size()); }
    CBaseRefObject* GetAt(int nPlace) const { return m_objects[static_cast<std::size_t>(nPlace)]; }

    // Empties the place of a kept object that dies; only its destructor calls it.
    static void Forget(CBaseRefObject& object) noexcept;

private:
    std::vector<CBaseRefObject*> m_objects;
};

// A list of kept objects of one class.
template <class T> class CKeptObjectsOf : public CKeptObjects
{
public:
    void Keep(T* pObject) { CKeptObjects::Keep(*pObject); }
    T* GetAt(int nPlace) const { return static_cast<T*>(CKeptObjects::GetAt(nPlace)); }
};
