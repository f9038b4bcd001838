// CHolzlistenDruck: the printed timber list: the address header on page 1, the list head with the
// project lines, the grid's visible columns as the table (their widths in the proportion the
// screen shows them, a column past the page's right edge left out with those after it), timber,
// comment and sum rows with the grid's texts, and the closing block after the last row. The
// table grid's lines print when the page settings say so.
//
// Each page starts after the last row the page before it placed; the closing block moves to a
// page of its own (the list head and the block) when the last page has no room for it.
#pragma once

#include "timberlist/printing/QvDruck.h"

#include <array>
#include <functional>
#include <vector>

class CQvDoc;
class CQvSpalten;

class CHolzlistenDruck : public CDruckListe
{
public:
    // The grid's text of a row (1-based) and grid column.
    using Zelle = std::function<CString(int nZeile, int nSpalte)>;

    // nXXXBildschirm: the width of "XXX" on the screen, in the pixels the columns' widths are.
    CHolzlistenDruck(const CQvDoc& liste, const CQvSpalten& spalten, Zelle zelle, int nXXXBildschirm);

    void Zuruecksetzen() override;
    void DruckeSeite(CQvDruck& druck) override;

private:
    // The grid's columns by their place, the running number's first: 25 and their right edges.
    static constexpr int kPlaetze = 25;
    void BerechneKanten(CQvDruck& druck);
    // The columns that fit, by place: visible with both edges left of the page's right.
    template <class Tue> void FuerJedeSpalte(const CQvDruck& druck, Tue tue) const;
    // The table of the page; true when its last row is placed.
    bool DruckeTabelle(CQvDruck& druck);
    void DruckeTabellenKopf(CQvDruck& druck);
    void GitterLinien(CQvDruck& druck, int nPlatz) const;

    const CQvDoc& m_Liste;
    const CQvSpalten& m_Spalten;
    const Zelle m_Zelle;
    const int m_nXXXBildschirm;
    std::array<int, kPlaetze + 1> m_Kanten{};
    // The last row each page placed.
    std::vector<int> m_LetzteZeile;
};
