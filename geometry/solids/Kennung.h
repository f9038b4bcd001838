// CKennung: an identity that keeps an ordered set of source objects; its first source decides its
// kind and number. The sources (roof-plane definitions, framing and layer identities) and the
// averaged planes that name them are filled in by their own subsystems.
#pragma once

#include "core/RefObjectArray.h"
#include "core/RefPointer.h"
#include "geometry/Punkt.h"

// A source object of an identification: it reports the kind and number that the faces filed under
// it take.
class CKennungsObjekt : public CRefObject
{
    DECLARE_SERIAL(CKennungsObjekt)
public:
    CKennungsObjekt() = default;
    CKennungsObjekt(int nArt, int nNummer) : m_nArt(nArt), m_nNummer(nNummer) {}

    virtual int GetKennungsArt() const { return m_nArt; }
    virtual int GetNummer() const { return m_nNummer; }
    // The point that a roof-plane definition fixes for its faces; none here.
    virtual BOOL GetBezugspunkt(CPunkt&) const { return FALSE; }

    // Version word 1, kind and number.
    void Serialize(CArchive& ar) override;

private:
    int m_nArt = 0;
    int m_nNummer = 0;
};
DECLARE_RUNTIME_CLASS_OF(CKennungsObjekt)

// A plane averaged from the computation, naming the source object it stems from.
class CMittlungsEbene : public CRefObject
{
    DECLARE_DYNAMIC(CMittlungsEbene)
public:
    explicit CMittlungsEbene(CKennungsObjekt* pKennungsObjekt) : m_pKennungsObjekt(pKennungsObjekt) {}
    CKennungsObjekt* GetKennungsObjekt() const { return m_pKennungsObjekt; }

private:
    CRefPointer<CKennungsObjekt> m_pKennungsObjekt;
};
DECLARE_RUNTIME_CLASS_OF(CMittlungsEbene)

class CKennung : public CRefObject
{
    DECLARE_SERIAL(CKennung)
public:
    CKennung() = default;
    explicit CKennung(CKennungsObjekt* pQuelle);
    // Each element contributes the source it names, once.
    explicit CKennung(const CRefObjectArray<CMittlungsEbene>& ebenen);

    int GetAnzahlObjekte() const { return m_objekte.GetSize(); }
    CKennungsObjekt* GetObjekt(int i) const { return m_objekte.GetAt(i); }
    // The first source, or null.
    CKennungsObjekt* GetErstesObjekt() const;
    // The 0-based index of the source, or -1.
    int Find(const CKennungsObjekt* pObjekt) const;
    // The kind and number of the first source; 0 without sources.
    int GetArt() const;
    int GetNummer() const;
    // Removes every source the other lacks; whether one was removed.
    BOOL BehalteGemeinsame(const CKennung& andere);
    // Appends, in order, every source of the other not held yet; whether one was added.
    BOOL Vereinige(const CKennung& andere);

    // Version word 1, then the sources.
    void Serialize(CArchive& ar) override;

private:
    CRefObjectArray<CKennungsObjekt> m_objekte{0};
};
DECLARE_RUNTIME_CLASS_OF(CKennung)
