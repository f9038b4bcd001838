// CObjPunkt: a point that several geometric objects share by reference, so that the corner of two
// edges is one object and moving it moves the corner of both. CPunktRef is the owning reference.
#pragma once

#include "geometry/Punkt.h"

class CObjPunkt : public CPunkt
{
public:
    CObjPunkt() = default;
    explicit CObjPunkt(const CPunkt& p) : CPunkt(p) {}
    CObjPunkt(double a, double b, double c, BOOL bKugel, BOOL bPosition = TRUE)
        : CPunkt(a, b, c, bKugel, bPosition)
    {
    }
    CObjPunkt(const CObjPunkt&) = delete;
    CObjPunkt& operator=(const CObjPunkt&) = delete;
    using CPunkt::operator=;

    // 100·|p|² truncated toward zero; its low 16 bits (0 when it does not fit 64 bits).
    WORD HashKey() const;
    // Same object or closer than the tolerance, and the same position and edge-end bits.
    BOOL IsEqual(const CObjPunkt* pAnderer) const;
    CPunkt& GetPunkt(CPunkt& out) const
    {
        out = *this;
        return out;
    }

    void AddRef() const { ++m_nReferenzen; }
    // Releases one reference; the point dies with its last one.
    void Release() const
    {
        if (--m_nReferenzen <= 0)
            delete this;
    }
    int GetReferenzZaehler() const { return m_nReferenzen; }

private:
    mutable int m_nReferenzen = 0;
};

// Owning reference to a shared point; reading through an empty reference raises the text
// exception " Nullpointeraufruf im Refpointer !!".
class CPunktRef
{
public:
    CPunktRef() = default;
    CPunktRef(CObjPunkt* p) { SetObject(p); }
    CPunktRef(const CPunktRef& r) { SetObject(r.m_p); }
    CPunktRef& operator=(const CPunktRef& r)
    {
        SetObject(r.m_p);
        return *this;
    }
    CPunktRef& operator=(CObjPunkt* p)
    {
        SetObject(p);
        return *this;
    }
    ~CPunktRef() { SetObject(nullptr); }

    // Takes a reference to the new object before releasing the old one.
    void SetObject(CObjPunkt* p)
    {
        if (p != nullptr)
            p->AddRef();
        CObjPunkt* pAlt = m_p;
        m_p = p;
        if (pAlt != nullptr)
            pAlt->Release();
    }
    CObjPunkt* GetObject() const { return m_p; }
    CObjPunkt* operator->() const { return &Pruefe(); }
    CObjPunkt& operator*() const { return Pruefe(); }
    explicit operator bool() const { return m_p != nullptr; }
    bool operator==(const CPunktRef& r) const { return m_p == r.m_p; }
    bool operator==(const CObjPunkt* p) const { return m_p == p; }

private:
    CObjPunkt& Pruefe() const
    {
        if (m_p == nullptr)
            throw " Nullpointeraufruf im Refpointer !!";
        return *m_p;
    }

    CObjPunkt* m_p = nullptr;
};
