/*
 * Prints the timber list page by page. DruckeSeite fixes the column edges, prints the heads, lets
 * DruckeTabelle place as many rows as fit, and keeps m_bWeiter set until the closing block is out.
 * m_LetzteZeile carries the state from page to page, so a page relies on the one before it having
 * been printed; Zuruecksetzen drops that state. Vertical positions fall as the page fills, which
 * is why m_y is decreased throughout.
 */
#include "timberlist/printing/HolzlistenDruck.h"

#include "model/lists/TransferListe.h"
#include "platform/gdi/DC.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/columns/Spalten.h"
#include "timberlist/document/QvDoc.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <utility>

CHolzlistenDruck::CHolzlistenDruck(const CQvDoc& liste, const CQvSpalten& spalten, Zelle zelle,
                                   int nXXXBildschirm)
    : m_Liste(liste), m_Spalten(spalten), m_Zelle(std::move(zelle)),
      m_nXXXBildschirm(std::max(nXXXBildschirm, 1))
{
}

void CHolzlistenDruck::Zuruecksetzen()
{
    m_LetzteZeile.clear();
}

void CHolzlistenDruck::BerechneKanten(CQvDruck& druck)
{
    // With "XXX" 300 wide in print and 30 on the screen, a column of 60 pixels prints 600 wide.
    // The product is formed in long long before the division, and the constructor keeps the
    // divisor at 1 or more.
    const long long nXXX = druck.TextBreite("XXX");
    m_Kanten[0] = druck.m_Rechteck.left;
    for (int i = 0; i < kPlaetze; ++i)
    {
        // A place without a column, or with a hidden one, gets no width, so its two edges
        // coincide.
        const int nTyp = m_Spalten.FindColumnType(i);
        const bool bSichtbar = nTyp >= 0 && m_Spalten[nTyp].m_nAktiv;
        // The printed "XXX" over the column's ratio of "XXX" to its width on the screen.
        const long long nBreite =
            bSichtbar ? nXXX * std::max(m_Spalten[nTyp].m_nBreite, 0) / m_nXXXBildschirm : 0;
        m_Kanten[static_cast<std::size_t>(i) + 1] =
            m_Kanten[static_cast<std::size_t>(i)] + static_cast<int>(nBreite);
    }
}

template <class Tue> void CHolzlistenDruck::FuerJedeSpalte(const CQvDruck& druck, Tue tue) const
{
    // The edges never decrease from place to place, so the test can end the loop: no later place
    // could fit either.
    for (int i = 0; i < kPlaetze && m_Kanten[static_cast<std::size_t>(i) + 1] <= druck.m_Rechteck.right; ++i)
    {
        const int nTyp = m_Spalten.FindColumnType(i);
        if (nTyp >= 0 && m_Spalten[nTyp].m_nAktiv)
            tue(i, m_Spalten[nTyp]);
    }
}

void CHolzlistenDruck::GitterLinien(CQvDruck& druck, int nPlatz) const
{
    if (!druck.m_Seite.m_nRasterDrucken)
        return;
    // The lines cover one row downwards from m_y, so this has to be called while m_y still stands
    // at the row's top.
    const int nUnten = druck.m_y - druck.Zeilen(CQvDruck::kZeile);
    for (const int x :
         {m_Kanten[static_cast<std::size_t>(nPlatz)], m_Kanten[static_cast<std::size_t>(nPlatz) + 1]})
        druck.DrawLine(x, druck.m_y, x, nUnten);
}

void CHolzlistenDruck::DruckeTabellenKopf(CQvDruck& druck)
{
    druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
    druck.SelectPrintFont(CQvDruck::kTabellenKopfSchrift);
    int nLetzte = m_Kanten[0];
    // The first pass prints the names, the second the units one row lower. nLetzte ends up as the
    // right edge of the last column drawn, or stays at the left edge when none fits, and bounds
    // the rules below.
    for (const bool bEinheit : {false, true})
    {
        FuerJedeSpalte(druck,
                       [&](int i, const CSpalte& spalte)
                       {
                           GitterLinien(druck, i);
                           const CString text = bEinheit ? spalte.GetUnitLabel()
                                                         : spalte.GetHeader(m_Spalten.FindColumnType(i));
                           druck.DrawCellText(text, CQvDruck::kMitte, m_Kanten[static_cast<std::size_t>(i)],
                                              m_Kanten[static_cast<std::size_t>(i) + 1], 0);
                           nLetzte = m_Kanten[static_cast<std::size_t>(i) + 1];
                       });
        druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
    }
    druck.DrawRule(druck.m_Rechteck.left, nLetzte, 5);
    druck.DrawRule(druck.m_Rechteck.left, nLetzte, 5);
    druck.RestorePrintFont();
}

bool CHolzlistenDruck::DruckeTabelle(CQvDruck& druck)
{
    CPen stift(PS_SOLID, 1, RGB(0, 0, 0));
    // The pen is local, so the previous one is selected again before the function returns; a pen
    // still selected in a device context must not be deleted.
    CPen* pVorher = druck.m_DC.SelectObject(&stift);
    const std::size_t nSeite = static_cast<std::size_t>(druck.m_nSeite);
    if (m_LetzteZeile.size() < nSeite)
        m_LetzteZeile.resize(
            nSeite, nSeite >= 2 && m_LetzteZeile.size() >= nSeite - 1 ? m_LetzteZeile[nSeite - 2] : 0);
    const int nErste = nSeite == 1 ? 1 : m_LetzteZeile[nSeite - 2] + 1;
    int& nLetzte = m_LetzteZeile[nSeite - 1];
    // Starting at the row before nErste marks the page as still empty, which the tests of nLetzte
    // < nErste rely on. A page printed again takes its start from the entry of the page before and
    // so begins at the same row.
    nLetzte = nErste - 1;
    const int nAnzahl = m_Liste.GetRowCount();
    // A page after the first places its first row whatever room is left, so that the list ends.
    const auto platz = [&](double dZeilen)
    { return druck.Rest() >= druck.Zeilen(dZeilen) || (nSeite > 1 && nLetzte < nErste); };
    const int nSchritt = druck.Zeilen(CQvDruck::kZeile);
    bool bKopf = true;
    int nZeile = nErste;
    for (; nZeile <= nAnzahl && (druck.Rest() > druck.Zeilen(2) || (nSeite > 1 && nLetzte < nErste));
         ++nZeile)
    {
        // The table head waits for the first row, so a page that holds only the closing block
        // prints none.
        if (bKopf)
        {
            if (!platz(4))
                break;
            DruckeTabellenKopf(druck);
            bKopf = false;
        }
        // The texts' tops stand a fifth of a line below the row's.
        const auto zeile = [&](const CString& text, int nAusrichtung, int xLinks, int xRechts)
        {
            // m_y is put back so that each cell of a row starts from the same height; the step to
            // the next row is taken once, after the columns.
            const int y = druck.m_y;
            druck.m_y -= druck.Zeilen(0.2);
            druck.DrawCellText(text, nAusrichtung, xLinks, xRechts, 0);
            druck.m_y = y;
        };
        if (m_Liste.GetHolz(nZeile))
        {
            int nRand = m_Kanten[0];
            FuerJedeSpalte(druck,
                           [&](int i, const CSpalte& spalte)
                           {
                               GitterLinien(druck, i);
                               druck.SelectColumnFont(spalte.m_Schrift);
                               zeile(m_Zelle(nZeile, i), spalte.m_nAusrichtung,
                                     m_Kanten[static_cast<std::size_t>(i)],
                                     m_Kanten[static_cast<std::size_t>(i) + 1]);
                               druck.RestorePrintFont();
                               nRand = m_Kanten[static_cast<std::size_t>(i) + 1];
                           });
            druck.m_y -= nSchritt;
            if (druck.m_Seite.m_nRasterDrucken)
                druck.DrawLine(druck.m_Rechteck.left, druck.m_y, nRand, druck.m_y);
        }
        else if (m_Liste.GetKommentar(nZeile))
        {
            // Leaving before nLetzte is updated hands this row to the next page as its first.
            if (!platz(3))
                break;
            druck.m_y -= nSchritt;
            druck.SelectPrintFont(CQvDruck::kKommentarSchrift);
            druck.DrawCellText(m_Zelle(nZeile, 1), CQvDruck::kLinks, m_Kanten[0], druck.m_Rechteck.right,
                               static_cast<int>(2 * druck.m_nZeilenHoehe * CQvDruck::kZeile));
            druck.RestorePrintFont();
        }
        else if (m_Liste.GetSumme(nZeile))
        {
            if (!platz(4))
                break;
            // A sum row stands apart: one step is left above it and three are taken from its top
            // to the next row, and it gets no grid lines.
            druck.m_y -= nSchritt;
            druck.SelectPrintFont(CQvDruck::kSummenSchrift);
            FuerJedeSpalte(druck,
                           [&](int i, const CSpalte& spalte)
                           {
                               zeile(m_Zelle(nZeile, i), spalte.m_nAusrichtung,
                                     m_Kanten[static_cast<std::size_t>(i)],
                                     m_Kanten[static_cast<std::size_t>(i) + 1]);
                           });
            druck.m_y -= 3 * nSchritt;
            druck.RestorePrintFont();
        }
        nLetzte = nZeile;
    }
    druck.m_DC.SelectObject(pVorher);
    bool bFertig = nZeile > nAnzahl || nAnzahl == 0;
    // The closing block moves to a page of its own, which prints it whatever room it has.
    const bool bOhneZeile = nSeite > 1 && nLetzte < nErste;
    // If the block does not fit below row 12 of 12, the next page starts at row 13, places nothing
    // and prints only the block. Without bOhneZeile a block too tall for that page would ask for
    // one more page without end.
    if (bFertig && !bOhneZeile && druck.Rest() < druck.Zeilen(CQvDruck::ClosingBlockLines(m_Liste)))
        bFertig = false;
    return bFertig;
}

void CHolzlistenDruck::DruckeSeite(CQvDruck& druck)
{
    druck.MissSchrift(CQvDruck::kAdressSchrift);
    BerechneKanten(druck);
    if (druck.m_nSeite == 1 && druck.m_Seite.m_nAdresseDrucken)
        druck.PrintAddressHeader(
            m_Liste.m_Adressen[CTransferListe::kEmpfaenger],
            druck.m_Seite.m_nAbsenderDrucken ? &m_Liste.m_Adressen[CTransferListe::kAbsender] : nullptr);
    druck.PrintListHead(LoadLanguageString(IDS_QV_PRINT_TIMBER_LIST_TITLE), &m_Liste);
    const bool bFertig = DruckeTabelle(druck);
    if (bFertig)
        druck.PrintClosingBlock(m_Liste);
    druck.m_bWeiter = !bFertig;
}
