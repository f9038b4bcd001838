// Owning (CRefPointer) and non-owning (CPtr) pointers to shared objects. Both register with their
// target, which empties them when it dies, so neither ever dangles. A pointer is registered under
// its own address: it must never be copied bytewise while it holds a target.
#pragma once

#include "core/ProgramExceptions.h"
#include "core/ReadObjectOf.h"
#include "core/RefObject.h"

class CBasePtr : public CObject
{
public:
    CObject* GetObject() const { return m_pObject; }

protected:
    CBasePtr() = default;
    CBasePtr(const CBasePtr&) = delete;
    CBasePtr& operator=(const CBasePtr&) = delete;

    // The reference part of a target; null for null.
    static CBaseRefObject* RefPartOf(CObject* pObject);

    CObject* m_pObject = nullptr;

    // A dying target empties the pointer without any release.
    friend class CBaseRefObject;
};

// The owning kind: one reference on the target for as long as it holds it.
class CBaseRefPointer : public CBasePtr
{
public:
    // Counts the new target before it releases the old one, so that a part of the old target can
    // be taken over safely.
    void SetObject(CObject* pObject);
    // Exchanges the targets; counts stay, only the registrations move.
    void Swap(CBaseRefPointer& other);

    CBaseRefPointer& operator=(CObject* pObject)
    {
        SetObject(pObject);
        return *this;
    }
};

// The non-owning kind: registered with its target, never counting it.
class CBaseCPtr : public CBasePtr
{
public:
    void SetObject(CObject* pObject);

    CBaseCPtr& operator=(CObject* pObject)
    {
        SetObject(pObject);
        return *this;
    }
};

template <class T> class CRefPointer : public CBaseRefPointer
{
public:
    CRefPointer() = default;
    CRefPointer(T* pObject) { SetObject(ToObject(pObject)); }
    CRefPointer(const CRefPointer& other) : CBaseRefPointer() { SetObject(other.m_pObject); }
    ~CRefPointer() override { SetObject(nullptr); }

    CRefPointer& operator=(T* pObject)
    {
        SetObject(ToObject(pObject));
        return *this;
    }
    CRefPointer& operator=(const CRefPointer& other)
    {
        SetObject(other.m_pObject);
        return *this;
    }

    operator T*() const { return static_cast<T*>(m_pObject); }
    T* operator->() const
    {
        if (!m_pObject)
            ThrowNullPointer();
        return static_cast<T*>(m_pObject);
    }

private:
    static CObject* ToObject(T* pObject) { return pObject; }
};

template <class T> class CPtr : public CBaseCPtr
{
public:
    CPtr() = default;
    CPtr(T* pObject) { SetObject(ToObject(pObject)); }
    CPtr(const CPtr& other) : CBaseCPtr() { SetObject(other.m_pObject); }
    ~CPtr() override { SetObject(nullptr); }

    CPtr& operator=(T* pObject)
    {
        SetObject(ToObject(pObject));
        return *this;
    }
    CPtr& operator=(const CPtr& other)
    {
        SetObject(other.m_pObject);
        return *this;
    }

    operator T*() const { return static_cast<T*>(m_pObject); }
    T* operator->() const { return static_cast<T*>(m_pObject); }

private:
    static CObject* ToObject(T* pObject) { return pObject; }
};

// Stores the target of either kind in the persistent object format: in full the first time, as a
// back reference later, the null tag when empty.
CArchive& operator<<(CArchive& ar, const CBasePtr& pointer);

// Reads a target that must be a T; on any failure the pointer keeps its old target.
template <class T> CArchive& operator>>(CArchive& ar, CRefPointer<T>& pointer)
{
    pointer = ReadObjectOf<T>(ar);
    return ar;
}

template <class T> CArchive& operator>>(CArchive& ar, CPtr<T>& pointer)
{
    pointer = ReadObjectOf<T>(ar);
    return ar;
}
