// CTGitter<T>: the spatial index behind picking and snapping on a sheet. Registered grid parts (T:
// CPunktGitterObj or CKantenGitterObj) are filed in the square cells of a work area's drawing plane
// that they touch, and a query looks at the 2 × 2 cells nearest to a drawing point only. Only the
// filings are kept, ordered by row and column, so that an empty sheet costs nothing. The cell of a
// coordinate w is F(w / s): w truncated toward zero, one less when w is negative, so that -s lies
// in cell -2 — the same everywhere. Registering does not file: owners rebuild the grid for a work
// area before they query it.
#pragma once

#include "core/RefObject.h"
#include "platform/base/Types.h"

#include <cstdint>
#include <vector>

class CPunkt2D;
class CZeichenBereich;

template <class T> class CTGitter : public CRefObject
{
public:
    using Liste = std::vector<T*>;

    explicit CTGitter(double dZellweite) : m_dZellweite(dZellweite) {}
    CTGitter(const CTGitter&) = delete;
    CTGitter& operator=(const CTGitter&) = delete;
    // The registered objects stay alive: their owner deletes them (DeleteAll) when they are its own.
    ~CTGitter() override = default;

    double GetZellweite() const { return m_dZellweite; }
    // The registered parts in registration order, repeats included.
    const Liste& GetObjekte() const { return m_objekte; }

    // Registers the part; the cells are left as they are.
    void Add(T* pObjekt) { m_objekte.push_back(pObjekt); }
    // Forgets every filing; the registered parts stay.
    void ClearZellen();

    // Files the part in one cell.
    void EnterZelle(int nSpalte, int nZeile, T* pObjekt);
    // The parts of one cell, replacing result's content; false when nothing is filed there.
    BOOL GetZelle(int nSpalte, int nZeile, Liste& result) const;
    // Appends the parts of one column's cells from row nZeile1 to nZeile2 (either order), cell by
    // cell upwards.
    void GetSpalte(int nSpalte, int nZeile1, int nZeile2, Liste& result) const;
    // The parts filed in the 2 × 2 cells nearest to the drawing point p, each once, in the order of
    // their identity. A point on a cell's centre line counts to its left (lower) half.
    void GetKandidaten(Liste& result, const CPunkt2D& p) const;

    // The cell index F of a drawing coordinate.
    int GetIndex(double w) const;
    // Whether the coordinate lies in the grid's range of cells (finite, not too far out).
    bool IsImRaster(double w) const;

protected:
    // Takes the work area, forgets the filings and, with bEindeutig, the repeated registrations.
    void Vorbereiten(CZeichenBereich* pBereich, BOOL bEindeutig);
    // Whether the part passes the masks: one of wMit's bits (wMit 0: any), none of wOhne's.
    static bool Passt(const T& objekt, WORD wMit, WORD wOhne)
    {
        const WORD wWort = objekt.GetGitterWort();
        return (wMit == 0 || (wWort & wMit) != 0) && (wWort & wOhne) == 0;
    }
    // Empties the registered list; the parts themselves are the caller's.
    void VergissObjekte() { m_objekte.clear(); }
    // Sorts the filings by cell, keeping the filing order within each cell; the queries do it
    // themselves after filings by hand.
    void Ordnen() const;

    CZeichenBereich* m_pBereich = nullptr;
    double m_dZellweite;
    // The candidates of the last query: queries on every mouse move allocate nothing.
    mutable Liste m_kandidaten;

private:
    // One filing: the cell as a key that orders by row, then column, and the part.
    struct Eintrag
    {
        std::uint64_t nZelle;
        T* pObjekt;
    };
    using Eintraege = std::vector<Eintrag>;

    static std::uint64_t Schluessel(int nSpalte, int nZeile);
    static int ZeileVon(std::uint64_t nZelle);
    typename Eintraege::const_iterator ErsterAb(std::uint64_t nZelle) const;
    static void NachIdentitaet(Liste& liste);

    Liste m_objekte;
    // The filings: appended while filing, sorted by cell before the next query reads them.
    mutable Eintraege m_eintraege;
    mutable bool m_bGeordnet = true;
};
