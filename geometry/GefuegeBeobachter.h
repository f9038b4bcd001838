// CGefuegeBeobachter: the watcher of the model edges' topology. A walk over many edges that keeps
// what it did (the facing of a body's edges along its curves) installs one and hears of every
// change that could undo it: an edge turned or linked to another curve, and any change of a
// curve's edge list or an area's curve list (CBeobachteteListe). It learns the objects by address
// only, so that it can tell whether a change concerns what it walked without touching an object
// that may be on its way out. One watcher at a time; none costs a test per change.
#pragma once

#include "core/RefObjectArray.h"

class CObjKante;

class CGefuegeBeobachter
{
public:
    CGefuegeBeobachter() = default;
    CGefuegeBeobachter(const CGefuegeBeobachter&) = delete;
    CGefuegeBeobachter& operator=(const CGefuegeBeobachter&) = delete;
    virtual ~CGefuegeBeobachter() = default;

    // The edge turned round or took another curve on a side.
    virtual void KanteGeaendert(const CObjKante* pKante) = 0;
    // The list at this address changed, or goes.
    virtual void ListeGeaendert(const void* pListe) noexcept = 0;

    // The one installed, null for none; Install answers the one before (CScopedInstall).
    static CGefuegeBeobachter* Get() { return s_pInstalliert; }
    static CGefuegeBeobachter* Install(CGefuegeBeobachter* pBeobachter);
    static void MeldeKante(const CObjKante* pKante)
    {
        if (s_pInstalliert) [[unlikely]]
            s_pInstalliert->KanteGeaendert(pKante);
    }
    static void MeldeListe(const void* pListe) noexcept
    {
        if (s_pInstalliert) [[unlikely]]
            s_pInstalliert->ListeGeaendert(pListe);
    }

private:
    static inline CGefuegeBeobachter* s_pInstalliert = nullptr;
};

// A member array that tells the watcher of every change of its entries, by its own address: each
// changing operation of the array, an entry that dies, a read and the array's end.
template <class T> class CBeobachteteListe : public CRefObjectMemberArray<T>
{
    using Basis = CRefObjectMemberArray<T>;

public:
    using typename Basis::ElementCompare;
    using typename Basis::EntryCompare;

    CBeobachteteListe() = default;
    CBeobachteteListe(const CBeobachteteListe&) = delete;
    CBeobachteteListe& operator=(const CBeobachteteListe&) = delete;
    ~CBeobachteteListe() override { Gemeldet(); }

    void Serialize(CArchive& ar) override
    {
        Gemeldet();
        Basis::Serialize(ar);
    }
    int Add(T* pElement)
    {
        Gemeldet();
        return Basis::Add(pElement);
    }
    int AddUnique(T* pElement)
    {
        Gemeldet();
        return Basis::AddUnique(pElement);
    }
    void InsertAt(int nIndex, T* pElement, int nCount = 1)
    {
        Gemeldet();
        Basis::InsertAt(nIndex, pElement, nCount);
    }
    void InsertAt(int nIndex, const Basis* pOther)
    {
        Gemeldet();
        Basis::InsertAt(nIndex, pOther);
    }
    void SetAt(int nIndex, T* pElement)
    {
        Gemeldet();
        Basis::SetAt(nIndex, pElement);
    }
    void SetAtGrow(int nIndex, T* pElement)
    {
        Gemeldet();
        Basis::SetAtGrow(nIndex, pElement);
    }
    void RemoveAt(int nIndex)
    {
        Gemeldet();
        Basis::RemoveAt(nIndex);
    }
    void Remove(T* pElement)
    {
        Gemeldet();
        Basis::Remove(pElement);
    }
    void RemoveRange(int nFirst, int nCount)
    {
        Gemeldet();
        Basis::RemoveRange(nFirst, nCount);
    }
    void RemoveAll()
    {
        Gemeldet();
        Basis::RemoveAll();
    }
    void SetSize(int nNewSize, int nGrowBy = -1) override
    {
        Gemeldet();
        Basis::SetSize(nNewSize, nGrowBy);
    }
    void Swap(int nIndex1, int nIndex2)
    {
        Gemeldet();
        Basis::Swap(nIndex1, nIndex2);
    }
    void Reverse()
    {
        Gemeldet();
        Basis::Reverse();
    }
    void QSort(EntryCompare pfnCompare)
    {
        Gemeldet();
        Basis::QSort(pfnCompare);
    }
    void Sort(ElementCompare pfnCompare)
    {
        Gemeldet();
        Basis::Sort(pfnCompare);
    }
    void DetachObject(CBaseRefObject* pDying) noexcept override
    {
        Gemeldet();
        Basis::DetachObject(pDying);
    }
    Basis& Copy(const Basis& other) override
    {
        Gemeldet();
        return Basis::Copy(other);
    }
    Basis& Append(const Basis& other) override
    {
        Gemeldet();
        return Basis::Append(other);
    }
    Basis& RemoveAllIn(const Basis& other) override
    {
        Gemeldet();
        return Basis::RemoveAllIn(other);
    }
    Basis& Intersect(const Basis& other) override
    {
        Gemeldet();
        return Basis::Intersect(other);
    }

private:
    void Gemeldet() const noexcept { CGefuegeBeobachter::MeldeListe(this); }
};
