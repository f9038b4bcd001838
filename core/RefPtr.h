// CRefPtr<T>: a holder of a CRefObj that counts itself in its use counter and deletes the object
// when the last holder lets go. Assigning the object already held changes nothing.
#pragma once

#include "core/BaseObj.h"

template <class T> class CRefPtr
{
public:
    CRefPtr() = default;
    CRefPtr(T* p) { Setze(p); }
    CRefPtr(const CRefPtr& o) { Setze(o.m_p); }
    ~CRefPtr() { Setze(nullptr); }
    CRefPtr& operator=(const CRefPtr& o)
    {
        Setze(o.m_p);
        return *this;
    }
    CRefPtr& operator=(T* p)
    {
        Setze(p);
        return *this;
    }

    T* operator->() const { return m_p; }
    T& operator*() const { return *m_p; }
    T* Get() const { return m_p; }
    explicit operator bool() const { return m_p != nullptr; }

private:
    void Setze(T* p)
    {
        if (p == m_p)
            return;
        if (p)
            p->AddRef();
        T* pAlt = m_p;
        m_p = p;
        if (pAlt)
        {
            pAlt->Release();
            if (pAlt->GetCount() <= 0)
                delete pAlt;
        }
    }

    T* m_p = nullptr;
};
