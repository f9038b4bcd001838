// The area cutting: intersection and difference of two coplanar areas of any boundary (whole planes,
// rays and full lines included) by splitting their edges where they meet, classifying the pieces
// against the other area, chaining the pieces that bound the result into loops and building new
// areas from the loops.
#pragma once

#include "core/RefObjectArray.h"
#include "geometry/Punkt.h"
#include "platform/base/Object.h"

#include <vector>

class CFlaeche;
class CKurve;
class CObjKante;
class CObjPunkt;
class CSchnittList;

// One use of one edge by one curve: a candidate for the result boundary.
class CObjKanteExt : public CObject
{
public:
    CObjKanteExt(CObjKante* pKante, CKurve* pKurve, bool bUmgedreht)
        : m_bUmgedreht(bUmgedreht), m_pKante(pKante), m_pKurve(pKurve)
    {
    }

    // Start and end in chain direction; the end of a ray or line is its point again.
    CObjPunkt* GetAnfangsPunkt() const;
    CObjPunkt* GetEndPunkt() const;
    // The unit direction in chain direction.
    CPunkt GetRichtung() const;
    int GetArt() const;
    // A ray run from infinity to its point, or from its point to infinity.
    bool KommtAusUnendlich() const;
    bool GehtNachUnendlich() const;

    WORD m_bUmgedreht;
    WORD m_bBenutzt = 0;
    CObjKante* m_pKante;
    CKurve* m_pKurve;
    // The edge's start as seen from its curve and its direction along the chain, recorded when the
    // edges leave the working areas.
    CPunkt m_anfang;
    CPunkt m_richtung;
};

// A 1-based, cyclic array of pointers that owns its elements when m_bDeleteAtEnd is set.
template <class T> class CNewObjectArray
{
public:
    explicit CNewObjectArray(bool bDeleteAtEnd) : m_bDeleteAtEnd(bDeleteAtEnd) {}
    CNewObjectArray(const CNewObjectArray&) = delete;
    CNewObjectArray& operator=(const CNewObjectArray&) = delete;
    ~CNewObjectArray() { RemoveAll(); }

    int GetSize() const { return static_cast<int>(m_elemente.size()); }
    void Add(T* p) { m_elemente.push_back(p); }
    T* GetAt(int i) const { return m_elemente[Index(i)]; }
    void RemoveAt(int i, int n = 1)
    {
        for (int k = 0; k < n && !m_elemente.empty(); ++k)
        {
            const size_t j = Index(i);
            if (m_bDeleteAtEnd)
                delete m_elemente[j];
            m_elemente.erase(m_elemente.begin() + static_cast<std::ptrdiff_t>(j));
        }
    }
    void RemoveAll()
    {
        if (m_bDeleteAtEnd)
            for (T* p : m_elemente)
                delete p;
        m_elemente.clear();
    }

    bool m_bDeleteAtEnd;

private:
    size_t Index(int i) const
    {
        const int n = GetSize();
        return static_cast<size_t>(((i - 1) % n + n) % n);
    }
    std::vector<T*> m_elemente;
};

using CKandidaten = CNewObjectArray<CObjKanteExt>;
using CKetten = CNewObjectArray<CNewObjectArray<CObjKanteExt>>;

class CFlaecheSchnittUtility
{
public:
    enum Modus
    {
        Schnitt = 0,
        Vereinigung = 1,
        Differenz = 2
    };

    CFlaecheSchnittUtility(CFlaeche* pFlaeche1, CFlaeche* pFlaeche2, int nModus)
        : m_pFlaeche1(pFlaeche1), m_pFlaeche2(pFlaeche2), m_nModus(nModus)
    {
    }
    virtual ~CFlaecheSchnittUtility() = default;

    // Splits the edges of both areas where they meet and marks every piece inside the other area or
    // on its boundary; −1 on failure, else the number of split points.
    virtual int KlassifiziereKanten();
    // Appends a candidate for every edge that bounds the result.
    virtual void SammleKanten(CKandidaten& kandidaten);
    // Files a closed bounded loop as outer loop or hole by its orientation.
    virtual void OrdneKurveEin(CKurve* pKurve, CRefObjectArray<CKurve>& aussen,
                               CRefObjectArray<CKurve>& loecher);
    virtual void BildeFlaechen(CRefObjectArray<CKurve>& loecher, CRefObjectArray<CKurve>& aussen,
                               CRefObjectArray<CKurve>& unbegrenzt, CRefObjectArray<CFlaeche>& ergebnis);
    // The candidate that continues the chain after pAktuell, or null.
    virtual CObjKanteExt* FindeNachfolger(CKandidaten& kandidaten, CObjKanteExt* pAktuell,
                                          CNewObjectArray<CObjKanteExt>& kette);

    // Classifies, selects and traces the chains; 1 on success, 0 on failure.
    int BildeKetten(CKetten& ketten, CKandidaten& kandidaten);
    // Turns the chains into result areas.
    void BildeErgebnis(CRefObjectArray<CFlaeche>& ergebnis, CKetten& ketten, CKandidaten& kandidaten);

    CFlaeche* m_pFlaeche1;
    CFlaeche* m_pFlaeche2;
    int m_nModus;

private:
    int KlassifiziereErsteFlaeche(CSchnittList*& pListe);
    int KlassifiziereZweiteFlaeche(CSchnittList*& pListe, int nErgebnis);
    void BildeKurven(CKetten& ketten, CRefObjectArray<CKurve>& loecher, CRefObjectArray<CKurve>& aussen,
                     CRefObjectArray<CKurve>& unbegrenzt);
    enum class Ende
    {
        Weiter,
        Fertig,
        Fehler
    };
    // Handles a chain that cannot be continued from its last candidate: it goes on from its new last
    // candidate, is finished (kept or emptied), or ends in an edge no chain can use.
    Ende KettenEnde(CKandidaten& kandidaten, CNewObjectArray<CObjKanteExt>& kette, const CPunkt& start);
};

// Flags of the working edges: inside the other area, on its boundary running the same way, or the
// opposite way.
namespace FlaechenSchnittMarke
{
constexpr int Innen = 0x20;
constexpr int Gleich = 0x40;
constexpr int Gegen = 0x80;
constexpr int Alle = 0xE0;
} // namespace FlaechenSchnittMarke
