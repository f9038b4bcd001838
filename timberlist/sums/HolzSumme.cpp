/*
 * Adds up the timber rows of a document and turns the sums into text for the list's sum rows and
 * for the dialog. BerechneSummen makes one pass over the rows and returns the total followed by
 * the closed groups. That vector is handed to the other functions, which rely on element 0 being
 * the total and on the vector not being empty. A sum row finds its group through the running
 * number of the timber row above it.
 */
#include "timberlist/sums/HolzSumme.h"

#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/columns/Zellen.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/rows/RowHolz.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <climits>

void CHolzSumme::Add(const CRowHolz& holz, int nNummer, int nPosition)
{
    // A negative first number marks an empty sum, so the numbers passed in must not be negative.
    if (m_nErsteNummer < 0)
    {
        m_nErsteNummer = nNummer;
        m_nErstePosition = nPosition;
    }
    m_nLetzteNummer = nNummer;
    m_nLetztePosition = nPosition;
    // The addition runs in long long, because two large int counts would overflow before std::min
    // could cap them.
    m_nStueck =
        static_cast<int>(std::min<long long>(static_cast<long long>(m_nStueck) + holz.m_nStueck, INT_MAX));
    m_dGesamtLaenge += holz.m_dGesamtLaenge;
    m_dOberflaeche += holz.m_dOberflaeche;
    m_dVolumen += holz.m_dVolumen;
    m_dHobelLaufLaenge += holz.m_dHobelLaufLaenge;
    m_dHobelFlaeche += holz.m_dHobelFlaeche;
    m_dPreis += holz.m_dPreis;
    m_dGewicht += holz.m_dGewicht;
}

std::vector<CHolzSumme> BerechneSummen(const CQvDoc& doc)
{
    std::vector<CHolzSumme> summen(1);
    CHolzSumme gruppe;
    int nNummer = 0;
    for (int i = 1; i <= doc.GetRowCount(); ++i)
    {
        const CRowHolz* pHolz = doc.GetHolz(i);
        if (!pHolz)
            continue;
        ++nNummer;
        summen.front().Add(*pHolz, nNummer, i);
        gruppe.Add(*pHolz, nNummer, i);
        // The flagged row has already been added, so it closes its own group. A group still open
        // when the loop ends is not stored.
        if (pHolz->m_bZwischensumme)
        {
            summen.push_back(gruppe);
            gruppe = CHolzSumme();
        }
    }
    return summen;
}

// The result refers into summen, so the vector must outlive its use. A position that holds no sum
// row gets the total.
const CHolzSumme& SummeDerZeile(const CQvDoc& doc, const std::vector<CHolzSumme>& summen, int nPosition)
{
    const CRowZSumme* pSumme = doc.GetSumme(nPosition);
    if (summen.size() == 1 || !pSumme || pSumme->IsEndsumme())
        return summen.front();
    // Rebuilds the numbering of BerechneSummen. With the rows 1, 2, sum, 3, 4, sum, position 6 has
    // four timber rows above it and so finds the group ending at 4.
    int nNummer = 0;
    for (int i = 1; i < nPosition; ++i)
        if (doc.GetHolz(i))
            ++nNummer;
    const auto it = std::find_if(summen.begin() + 1, summen.end(),
                                 [nNummer](const CHolzSumme& s) { return s.m_nLetzteNummer == nNummer; });
    return it == summen.end() ? summen.back() : *it;
}

CString GetSumCellText(const CQvDoc& doc, const std::vector<CHolzSumme>& summen, const CQvSpalten& spalten,
                       int nPosition, int nTyp)
{
    const CHolzSumme& summe = SummeDerZeile(doc, summen, nPosition);
    const CRowZSumme* pZeile = doc.GetSumme(nPosition);
    CString strText;
    switch (nTyp)
    {
    case 1:
        return LoadLanguageString(pZeile && pZeile->IsEndsumme() ? IDS_QV_TOTAL : IDS_QV_INTERMEDIATE_SUM);
    case 3:
        strText.Format("%d", summe.m_nStueck);
        return strText;
    case 7:
        return MassText(spalten[nTyp], summe.m_dGesamtLaenge);
    case 8:
        return MassText(spalten[nTyp], summe.m_dVolumen);
    case 9:
        return MassText(spalten[nTyp], summe.m_dOberflaeche);
    case 14:
        return MassText(spalten[nTyp], summe.m_dHobelLaufLaenge);
    case 15:
        return MassText(spalten[nTyp], summe.m_dHobelFlaeche);
    case 19:
        return FormatDecimalComma("%.2lf", summe.m_dPreis);
    case 20:
        return FormatDecimalComma("%.2lf", summe.m_dGewicht);
    default:
        return CString();
    }
}

std::vector<CString> SummenZeilen(const std::vector<CHolzSumme>& summen)
{
    std::vector<const CHolzSumme*> reihe;
    for (const CHolzSumme& summe : summen)
        reihe.push_back(&summe);
    // When the last timber row is flagged, the total and the last group end at the same number.
    // The larger first number then goes ahead, so a group 5 - 6 stands before the total 1 - 6.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [](const CHolzSumme* a, const CHolzSumme* b)
                     {
                         if (a->m_nLetzteNummer != b->m_nLetzteNummer)
                             return a->m_nLetzteNummer < b->m_nLetzteNummer;
                         return a->m_nErsteNummer > b->m_nErsteNummer;
                     });
    std::vector<CString> zeilen;
    for (std::size_t i = 0; i < reihe.size(); ++i)
    {
        const CHolzSumme& s = *reihe[i];
        // With a single sum this is already true in the first pass, so the lines then begin with
        // the empty one.
        if (i + 1 == reihe.size())
            zeilen.emplace_back();
        CString strZeile;
        strZeile.Format("%4d - %4d %4d %9.3lf %9.3lf %7.3lf %10.3lf %10.3lf %9.2lf %10.3lf", s.m_nErsteNummer,
                        s.m_nLetzteNummer, s.m_nStueck, s.m_dGesamtLaenge, s.m_dOberflaeche, s.m_dVolumen,
                        s.m_dHobelLaufLaenge, s.m_dHobelFlaeche, s.m_dPreis, s.m_dGewicht);
        zeilen.push_back(strZeile);
    }
    return zeilen;
}
