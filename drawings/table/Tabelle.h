// CTabelle: lines of tab-separated text laid out as aligned columns and painted as text into a
// drawing area. A list fills it from a column format (one letter per column: "l" left, "r" right,
// "c" centred, in either case) and its lines, asks it for its size to place it, aligns the columns of
// two tables that stand one above the other, and paints it. Lengths are drawing units of the area
// the table is measured in; rows run downwards from the reference point, the top of the first row
// at the left edge of the first column, one row pitch (a factor of the height of "X") apart, and
// columns one gap (a factor of the width of "X") apart. The layout measures every cell once and is
// kept until the next fill.
#pragma once

#include "geometry/Punkt2D.h"
#include "graphics/objects/GOText.h"
#include "platform/base/String.h"
#include "platform/base/StringArray.h"

#include <cstdint>
#include <limits>
#include <vector>

class CArbeitsBereich;
class CDC;

// A cell access outside the grid: the grid's size, the cell asked for, and whether the column (1)
// or the row (0) was out of range.
class CGridException
{
public:
    CGridException(unsigned nZeilen, unsigned nSpalten, unsigned nZeile, unsigned nSpalte, int bSpalte)
        : m_nZeilen(nZeilen), m_nSpalten(nSpalten), m_nZeile(nZeile), m_nSpalte(nSpalte), m_bSpalte(bSpalte)
    {
    }
    unsigned m_nZeilen;
    unsigned m_nSpalten;
    unsigned m_nZeile;
    unsigned m_nSpalte;
    int m_bSpalte;
};

// A grid of cells in row order: cell (r, c) is element r x columns + c.
template <class Zelle> class CTGrid
{
public:
    static constexpr unsigned kMaxGroesse = std::numeric_limits<std::uint16_t>::max();

    virtual ~CTGrid() = default;
    // Makes rows x columns new cells in place of the old ones; FALSE, with no cells, when either
    // number is above 65535.
    virtual BOOL SetGroesse(unsigned nZeilen, unsigned nSpalten)
    {
        m_Zellen.clear();
        m_nZeilen = m_nSpalten = 0;
        if (nZeilen > kMaxGroesse || nSpalten > kMaxGroesse)
            return FALSE;
        m_Zellen.resize(static_cast<std::size_t>(nZeilen) * nSpalten);
        m_nZeilen = static_cast<std::uint16_t>(nZeilen);
        m_nSpalten = static_cast<std::uint16_t>(nSpalten);
        return TRUE;
    }
    Zelle& GetZelle(unsigned nZeile, unsigned nSpalte)
    {
        Pruefe(nZeile, nSpalte);
        return m_Zellen[static_cast<std::size_t>(nZeile) * m_nSpalten + nSpalte];
    }
    const Zelle& GetZelle(unsigned nZeile, unsigned nSpalte) const
    {
        Pruefe(nZeile, nSpalte);
        return m_Zellen[static_cast<std::size_t>(nZeile) * m_nSpalten + nSpalte];
    }
    unsigned GetZeilen() const { return m_nZeilen; }
    unsigned GetSpalten() const { return m_nSpalten; }

protected:
    // The grid's own loops stay inside it.
    Zelle& Zugriff(unsigned nZeile, unsigned nSpalte)
    {
        return m_Zellen[static_cast<std::size_t>(nZeile) * m_nSpalten + nSpalte];
    }

private:
    void Pruefe(unsigned nZeile, unsigned nSpalte) const
    {
        if (nZeile >= m_nZeilen || nSpalte >= m_nSpalten)
            throw CGridException(m_nZeilen, m_nSpalten, nZeile, nSpalte, nZeile < m_nZeilen ? 1 : 0);
    }

    std::vector<Zelle> m_Zellen;
    std::uint16_t m_nZeilen = 0;
    std::uint16_t m_nSpalten = 0;
};

// The text object that measures and paints the cells: made for an area with an empty text at its
// origin, pen 0, the caller's layer, the table's font and the alignment left, bottom.
class CTabellenText : public CGOText
{
public:
    static constexpr DWORD kStandardAusrichtung = 146;
    CTabellenText(const CArbeitsBereich* pBereich, WORD wLayer, int nSchrift);
    ~CTabellenText() override;
};

struct CTabellenZelle
{
    enum Ausrichtung
    {
        kLinks = 1,
        kRechts = 2,
        kMitte = 3,
        kOhne = 5
    };
    // Paints the cell's text at the drawing point; the layout measured it.
    void Zeichne(const CArbeitsBereich* pBereich, CDC* pDC, const CPunkt2D& punkt, CTabellenText& text);

    int m_iAusrichtung = kOhne;
    CString m_strText;
    int m_bFesteGroesse = 0;
    // Width and height of the text.
    CPunkt2D m_Groesse{0.0, 0.0};
};

class CTabelle : public CTGrid<CTabellenZelle>
{
public:
    // The layer the table's texts lie on.
    static constexpr WORD kLayer = 1;

    CTabelle() = default;

    // Fills the table: one column per format letter, one row per line, cells split at tabs (the
    // text after the last column's tab is dropped, missing cells stay empty). FALSE for an empty
    // format, no lines or more than 65535 rows or columns; the layout is out of date either way.
    BOOL Setzen(const char* pszFormat, const CStringArray& zeilen, const double& dSpaltenAbstand,
                const double& dZeilenAbstand);
    // Lays the table out in the area, once until the next fill.
    void Berechne(const CArbeitsBereich* pBereich, CDC* pDC);
    // Total width, and height from the first row's top to the last row's top.
    const CPunkt2D& GetGroesse(const CArbeitsBereich* pBereich, CDC* pDC);
    // Paints the rows whose top lies within the height of the area's drawing window; with
    // bVorbereiten the font is made once for the whole table. TRUE.
    BOOL Zeichne(const CArbeitsBereich* pBereich, CDC* pDC, BOOL bVorbereiten);
    // Both tables get the larger width of each column they have in common, compared on the paper
    // of their areas; then both take this table's total width.
    void AngleichenSpalten(CTabelle& andere, const CArbeitsBereich* pBereich,
                           const CArbeitsBereich* pBereichAndere);

    double GetSpaltenBreite(unsigned nSpalte) const { return m_SpaltenBreiten.at(nSpalte); }
    short GetSchrift() const { return m_nSchrift; }
    void SetSchrift(short nSchrift) { m_nSchrift = nSchrift; }
    // The texts' height on the paper in metres; 0, the default, takes the pen's. A change is laid
    // out anew.
    double GetTextHoehe() const { return m_dTextHoehe; }
    void SetTextHoehe(double dMeter);
    double GetSpaltenAbstand() const { return m_dSpaltenAbstand; }
    double GetZeilenAbstand() const { return m_dZeilenAbstand; }
    // The pitch of one row in drawing units, known once laid out.
    double GetZeilenHoehe() const { return m_dZeilenAbstand * m_dHoeheX; }
    const CPunkt2D& GetPosition() const { return m_Position; }
    void SetPosition(const CPunkt2D& position) { m_Position = position; }
    BOOL IsBerechnet() const { return m_bBerechnet; }
    // The next paint or size query measures again (after the area's scale changed).
    void SetNichtBerechnet() { m_bBerechnet = 0; }

protected:
    // The extent of a text in the table's font, in drawing units of the area.
    virtual CPunkt2D Miss(const CArbeitsBereich* pBereich, CDC* pDC, CTabellenText& text) const;

private:
    void BerechneBreite();

    short m_nSchrift = 1;
    double m_dTextHoehe = 0.0;
    double m_dHoeheX = 0.0;
    double m_dBreiteX = 0.0;
    std::vector<double> m_SpaltenBreiten;
    CPunkt2D m_Position{0.0, 0.0};
    CPunkt2D m_Groesse{0.0, 0.0};
    BYTE m_bBerechnet = 0;
    double m_dSpaltenAbstand = 1.0;
    double m_dZeilenAbstand = 1.5;
};
