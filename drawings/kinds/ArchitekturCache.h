// CArchitekturCacheZeichnung: the base of the architecture elevation and section, which both need
// the expensive hidden-line result of the whole model: it is computed once into a private object
// list (the cache), and every later build copies the cache until the sheet drops it.
#pragma once

#include "drawings/drawing/ArbeitsZeichnung.h"

class CArchitekturCacheZeichnung : public CArbeitsZeichnung_mit_Serialize
{
    DECLARE_DYNAMIC(CArchitekturCacheZeichnung)
public:
    // The area flags and the bits of layer-flag entry 22 set around the expensive step; bit 1 of
    // the entry lets the display update run the hidden-line removal.
    static constexpr DWORD kRechenFlags = 0x2010020;
    static constexpr int kVerdecktEintrag = 22;
    static constexpr DWORD kVerdecktBits = 0x10001;

    // The expensive step while the cache is missing (IsCacheGueltig): the model with hidden-line
    // removal into the cache; nonzero when it ran.
    BOOL BuildGOEigen(const CArbeitsBereich* pBereich) override;
    // Drops the cache; the next build computes it anew.
    void VerwerfeCache() { m_pCache = nullptr; }
    const CGraphObjArray* GetCache() const { return m_pCache; }

protected:
    // Whether the cache serves the builds.
    virtual bool IsCacheGueltig() const { return m_pCache != nullptr; }
    // The model objects whose hidden lines the cache holds, into the build list.
    virtual void AddModell(const CArbeitsBereich* pBereich) = 0;
    // The cache's objects into the build list; FALSE without a cache.
    BOOL KopiereCache();

private:
    void BerechneCache(CArbeitsBereich& bereich);

    CRefPointer<CGraphObjArray> m_pCache;
};
DECLARE_RUNTIME_CLASS_OF(CArchitekturCacheZeichnung)
