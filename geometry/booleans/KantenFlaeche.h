// The owning containers in which planar results travel: a loop of cut edges (KantenArray), a face
// of loops with the outer loop first (KantenFlaeche) and a list of faces (KantenFlaechenArray).
// Elements go in as deep copies and are deleted with their container; none is shared, so none
// counts its holders.
#pragma once

#include "geometry/booleans/SchnittKante.h"
#include "platform/base/PoolObjekt.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

// An owning list of pointers; null entries are allowed and dropped when it is cleared. An element
// taken over new (Uebernehmen) is listed once; one added as it is (Add, InsertAt) may be listed again.
template <class T> class BesitzFeld
{
public:
    BesitzFeld() = default;
    BesitzFeld(const BesitzFeld& f)
    {
        m_elemente.reserve(f.m_elemente.size());
        for (const T* p : f.m_elemente)
            m_elemente.push_back(p ? new T(*p) : nullptr);
    }
    BesitzFeld& operator=(const BesitzFeld&) = delete;
    ~BesitzFeld() { RemoveAndDeleteAll(); }

    int GetSize() const { return static_cast<int>(m_elemente.size()); }
    T* GetAt(int i) const { return m_elemente[static_cast<size_t>(i)]; }
    void Add(T* p)
    {
        m_elemente.push_back(p);
        m_bWiederholt = true;
    }
    // Appends (or inserts at i) a new element that no entry lists.
    void Uebernehmen(T* pNeu) { m_elemente.push_back(pNeu); }
    void Uebernehmen(int i, T* pNeu) { m_elemente.insert(m_elemente.begin() + i, pNeu); }
    void Reserve(int n) { m_elemente.reserve(static_cast<size_t>(n)); }
    void InsertAt(int i, T* p)
    {
        m_elemente.insert(m_elemente.begin() + i, p);
        m_bWiederholt = true;
    }
    void RemoveAt(int i)
    {
        delete m_elemente[static_cast<size_t>(i)];
        m_elemente.erase(m_elemente.begin() + i);
    }
    void Swap(int i, int j)
    {
        std::swap(m_elemente[static_cast<size_t>(i)], m_elemente[static_cast<size_t>(j)]);
    }
    // Grows with new default elements or shrinks, deleting what falls off.
    void SetSize(int n)
    {
        while (GetSize() > n)
            RemoveAt(GetSize() - 1);
        while (GetSize() < n)
            m_elemente.push_back(new T);
    }
    // Deletes every element once, even when it is listed more than once, from the back, each at its
    // last place, and empties the list. Only a list to which elements were added as they are can
    // hold one twice: a short one looks behind each element for a repeat, a long one marks what is
    // gone in a sorted copy, so that long loops stay cheap.
    void RemoveAndDeleteAll()
    {
        if (!std::exchange(m_bWiederholt, false))
        {
            for (auto it = m_elemente.rbegin(); it != m_elemente.rend(); ++it)
                delete *it;
            m_elemente.clear();
            return;
        }
        if (m_elemente.size() <= KurzeListe)
        {
            for (auto it = m_elemente.end(); it != m_elemente.begin();)
                if (T* p = *--it;
                    p != nullptr && std::find(std::next(it), m_elemente.end(), p) == m_elemente.end())
                    delete p;
            m_elemente.clear();
            return;
        }
        std::vector<T*, CPoolAllocator<T*>> sortiert(m_elemente);
        std::sort(sortiert.begin(), sortiert.end());
        std::vector<bool, CPoolAllocator<bool>> geloescht(sortiert.size(), false);
        for (size_t i = m_elemente.size(); i-- > 0;)
            if (T* p = m_elemente[i]; p != nullptr)
            {
                const auto n = static_cast<size_t>(std::lower_bound(sortiert.begin(), sortiert.end(), p) -
                                                   sortiert.begin());
                if (!geloescht[n])
                {
                    geloescht[n] = true;
                    delete p;
                }
            }
        m_elemente.clear();
    }

private:
    static constexpr size_t KurzeListe = 16;

    // A result holds a list per face and per loop: their room comes from the object pool.
    std::vector<T*, CPoolAllocator<T*>> m_elemente;
    // Whether an element was added as it is since the list was last emptied.
    bool m_bWiederholt = false;
};

class KantenArray : public CPoolObjekt
{
public:
    KantenArray() = default;
    KantenArray(const KantenArray& k) : m_kanten(k.m_kanten) {}

    void Add(const CSchnittKante& k) { m_kanten.Uebernehmen(new CSchnittKante(k)); }
    // Appends a new edge from a to b cut from the set and returns it.
    CSchnittKante& AddNeu(const CPunkt& a, const CPunkt& b, int nSetNr)
    {
        auto pKante = std::make_unique<CSchnittKante>(a, b, nSetNr);
        m_kanten.Uebernehmen(pKante.get());
        return *pKante.release();
    }
    void InsertAt(int i, const CSchnittKante& k) { m_kanten.Uebernehmen(i, new CSchnittKante(k)); }
    CSchnittKante* GetAt(int i) const { return m_kanten.GetAt(i); }
    int GetSize() const { return m_kanten.GetSize(); }
    // Room for n edges in all, so that adding them one by one does not move the list.
    void Reserve(int n) { m_kanten.Reserve(n); }
    void RemoveAndDeleteAll() { m_kanten.RemoveAndDeleteAll(); }
    // Runs the loop the other way: the order of the edges and each edge are turned round.
    void Umdrehen();

private:
    BesitzFeld<CSchnittKante> m_kanten;
};

class KantenFlaeche : public CPoolObjekt
{
public:
    KantenFlaeche() = default;
    KantenFlaeche(const KantenFlaeche& f) : m_kurven(f.m_kurven) {}

    void Add(const KantenArray& k) { m_kurven.Uebernehmen(new KantenArray(k)); }
    void SetSize(int n) { m_kurven.SetSize(n); }
    KantenArray* GetAt(int i) const { return m_kurven.GetAt(i); }
    int GetSize() const { return m_kurven.GetSize(); }
    void RemoveAndDeleteAll() { m_kurven.RemoveAndDeleteAll(); }

    // Even-odd test over the edges of all loops; a point on an edge is outside (0).
    static int IsInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale);
    // The same with the face's box from Ausdehnung, which decides points far outside it at once.
    static int IsInnen(const CPunkt& p, const KantenFlaeche& f, const CPunkt& normale, const CPunkt& minEcke,
                       const CPunkt& maxEcke);
    // The corners of the box around the end points of all loops of the face.
    static void Ausdehnung(const KantenFlaeche& f, CPunkt& minEcke, CPunkt& maxEcke);
    // Unit Newell normal of loop 0; with pInhalt also the area of the face (holes subtracted).
    // 0 when a loop has fewer than three points or the normal has no length.
    static int BerechneNormale(const KantenFlaeche& f, CPunkt& normale, double* pInhalt);

private:
    BesitzFeld<KantenArray> m_kurven;
};

class KantenFlaechenArray
{
public:
    KantenFlaechenArray() = default;
    KantenFlaechenArray(const KantenFlaechenArray&) = delete;
    KantenFlaechenArray& operator=(const KantenFlaechenArray&) = delete;

    void Add(const KantenFlaeche& f) { m_flaechen.Uebernehmen(new KantenFlaeche(f)); }
    void SetSize(int n) { m_flaechen.SetSize(n); }
    KantenFlaeche* GetAt(int i) const { return m_flaechen.GetAt(i); }
    int GetSize() const { return m_flaechen.GetSize(); }
    void RemoveAt(int i) { m_flaechen.RemoveAt(i); }
    void RemoveAndDeleteAll() { m_flaechen.RemoveAndDeleteAll(); }

private:
    BesitzFeld<KantenFlaeche> m_flaechen;
};
