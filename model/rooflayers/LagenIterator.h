// The iterators over a tile course's layout for drawing: CLattenIterator walks the lath sections,
// CPfannenIterator the tile row entries. Both deliver the parts of the course's chain in order,
// in each part its rows from the last to the first, and in each row its pieces in their chain
// order (increasing u).
#pragma once

#include "geometry/Punkt.h"
#include "platform/base/Types.h"

class CLagenObjekt;
class CLagenPart;
class CLattenAbschnitt;
class CPfannenLage;
class CPfannenZeile;

class CLagenIterator
{
public:
    explicit CLagenIterator(CPfannenLage* pLage) : m_pLage(pLage) {}
    virtual ~CLagenIterator() = default;
    CLagenIterator(const CLagenIterator&) = delete;
    CLagenIterator& operator=(const CLagenIterator&) = delete;

    // Positions on the first piece; FALSE when the course has none.
    BOOL Start();
    // The next piece; null at the end.
    CLagenObjekt* Naechstes();

protected:
    // Makes the first piece of row n (from 1) of the part the current one; whether there is one.
    virtual BOOL Waehle(const CLagenPart& part, int nZeile) = 0;
    // The piece after the current one in its row; null at the row's end.
    virtual CLagenObjekt* Nachfolger() const = 0;
    // The course's plan position (u along the rows, v across them) lifted onto its plane; FALSE
    // without a division.
    BOOL Abbild(double u, double v, CPunkt& p) const;

    CPfannenLage* m_pLage;
    CLagenObjekt* m_pStueck = nullptr;

private:
    // Goes on from the current row to the next row with a piece.
    BOOL Suche();

    const CLagenPart* m_pPart = nullptr;
    int m_nZaehler = 0;
};

class CLattenIterator : public CLagenIterator
{
public:
    using CLagenIterator::CLagenIterator;

    CLattenAbschnitt* GetAktuell() const;
    // The current section's two ends on the course's plane; FALSE (both zero) without a section
    // or a division.
    BOOL GetEndpunkte(CPunkt& a, CPunkt& b) const;

protected:
    BOOL Waehle(const CLagenPart& part, int nZeile) override;
    CLagenObjekt* Nachfolger() const override;
};

class CPfannenIterator : public CLagenIterator
{
public:
    using CLagenIterator::CLagenIterator;

    CPfannenZeile* GetAktuell() const;
    // The current entry's corners on the course's plane: p1, p2 on the lower line, p3, p4 on the
    // upper one, p1 and p3 at the start; FALSE (all zero) without an entry or a division.
    BOOL GetEckpunkte(CPunkt& p1, CPunkt& p2, CPunkt& p3, CPunkt& p4) const;
    // The mean tile width of the current entry on the slope, a half tile counting half; a verge
    // entry's plain width; 0 without an entry.
    double GetPfannenBreite() const;

protected:
    BOOL Waehle(const CLagenPart& part, int nZeile) override;
    CLagenObjekt* Nachfolger() const override;
};
