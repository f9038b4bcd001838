/*
 * Prints the stock timbers with the rows assigned to each, grouped by equal timber and then by
 * length, followed by totals and the closing block. DruckeSeite copies the state the previous page
 * left in m_Staende, DruckeTabelle continues from it and changes it, and the result is stored
 * under the page's own number. The state holds the next bar and piece, whether a bar was broken
 * off, whether the totals are out, and the running sums. GetBattenGroupInfo supplies the grouping
 * that decides which headings, rules and counts a bar gets.
 */
#include "timberlist/printing/LagerholzListe.h"

#include "model/lists/TransferListe.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/optimisation/GleichesHolz.h"
#include "timberlist/printing/DruckTexte.h"
#include "timberlist/stock/Lagerholz.h"
#include "timberlist/utility/Zahlen.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>

namespace
{
// Columns by their left edge: width, length, quantity, cutting class, quality class, profile,
// identical bars, item, description, exact length.
enum Spalte
{
    kBreite,
    kLaenge,
    kAnzahl,
    kSchnitt,
    kGuete,
    kProfil,
    kIdentisch,
    kHolz,
    kName,
    kGenau
};

// Metres in whole millimetres, as the cross-section shows them.
double Millimeter(double dMeter)
{
    // The 0.1 absorbs rounding noise before the cut: a product of 119.9999 gives 120, not 119,
    // while 120.5 still gives 120.
    return std::trunc(dMeter * 1000.0 + 0.1);
}
} // namespace

CLagerholzListe::CLagerholzListe(const CQvDoc& liste, bool bBreitenTauschen, double dSchnitt)
    : m_Liste(liste), m_bBreitenTauschen(bBreitenTauschen), m_dSchnitt(dSchnitt)
{
}

void CLagerholzListe::Zuruecksetzen()
{
    m_Staende.clear();
}

CLagerholzListe::SSpalten CLagerholzListe::Spalten(const CRect& rechteck)
{
    // A rectangle from 0 to 3600 gives the edges 0, 500, 800, 1000, 1200, 1400, 1700, 2000, 2400,
    // 3200 and 3600. nNummer, 100 here, bounds the running number inside the first column.
    const int w = rechteck.right - rechteck.left;
    SSpalten spalten;
    auto& k = spalten.kante;
    k[0] = 0;
    k[1] = 5 * w / 36;
    k[2] = k[1] + w / 12;
    k[3] = k[2] + w / 18;
    k[4] = k[3] + w / 18;
    k[5] = k[4] + w / 18;
    k[6] = k[5] + w / 12;
    k[7] = k[6] + w / 12;
    k[8] = k[7] + w / 9;
    k[9] = k[8] + 2 * w / 9;
    k[10] = rechteck.right;
    spalten.nNummer = w / 36;
    return spalten;
}

// Tells how bar nIndex stands to the rest of the stock. A group or length is new when it differs
// from the bar directly before, so equal bars must stand next to each other in the vector. The
// counts run over the whole vector: of three equal 5 m bars of which the first and third hold the
// same rows, the first gets nLaengen 3 and nIdentisch 2, and the third has bIdentischDavor set.
CLagerholzListe::SGruppe CLagerholzListe::GetBattenGroupInfo(int nIndex, const std::vector<CLagerholz>& alle,
                                                             bool bBreitenTauschen)
{
    const CLagerholz& holz = alle[static_cast<std::size_t>(nIndex)];
    SGruppe gruppe;
    const CLagerholz* pDavor = nIndex > 0 ? &alle[static_cast<std::size_t>(nIndex - 1)] : nullptr;
    gruppe.bNeueGruppe = !pDavor || !IstGleichesLagerholz(*pDavor, holz, bBreitenTauschen);
    // pDavor is null only for the first bar; bNeueGruppe is then true and ends the expression
    // before the access.
    gruppe.bNeueLaenge = gruppe.bNeueGruppe || !IsNearlyEqual(pDavor->m_Laengen[0], holz.m_Laengen[0]);
    for (std::size_t i = 0; i < alle.size(); ++i)
    {
        const CLagerholz& anderes = alle[i];
        if (!IstGleichesLagerholz(anderes, holz, bBreitenTauschen) ||
            !IsNearlyEqual(anderes.m_Laengen[0], holz.m_Laengen[0]))
            continue;
        ++gruppe.nLaengen;
        // m_Zeilen holds row pointers, so bars are identical only with the same rows in the same
        // order.
        if (anderes.m_Zeilen != holz.m_Zeilen)
            continue;
        ++gruppe.nIdentisch;
        if (static_cast<int>(i) < nIndex)
            gruppe.bIdentischDavor = true;
    }
    return gruppe;
}

CString CLagerholzListe::Querschnitt(double dBreite, double dHoehe)
{
    const double b = Millimeter(dBreite), h = Millimeter(dHoehe);
    // Each measure gets a decimal only if its millimetres are no multiple of ten: 0.08 m by 0.125
    // m becomes 80 and 125, printed as 8x12.5 in centimetres.
    const bool bGanzB = std::fmod(b, 10.0) == 0.0, bGanzH = std::fmod(h, 10.0) == 0.0;
    CString text;
    text.Format(bGanzB ? (bGanzH ? "%.0lfx%.0lf" : "%.0lfx%.1lf") : (bGanzH ? "%.1lfx%.0lf" : "%.1lfx%.1lf"),
                b / 10.0, h / 10.0);
    return text;
}

// The sum belongs to the bars of one length, not to a whole group: DruckeTabelle prints it ahead
// of a new group or a new length once waste has built up, and the reset lets the next sum start at
// zero.
void CLagerholzListe::DruckeVerschnitt(CQvDruck& druck, const SSpalten& spalten, SSummen& summen)
{
    druck.RestorePrintFont();
    druck.DrawRule(spalten.kante[0], druck.m_Rechteck.right, 5);
    druck.DrawTextCentredBetween(
        DruckZahl(DruckFormat(IDS_QV_PRINT_FB_WASTE, "f", "Waste: %.03f m"), summen.dGruppenVerschnitt),
        spalten.kante[0], spalten.kante[9], druck.Zeilen(CQvDruck::kZeile));
    summen.dGruppenVerschnitt = 0;
}

// The waste of the last length has no following bar to print it, so it comes first here. Net
// length and waste volume are derived: 20 m gross with 1.5 m waste gives 18.5 m net.
void CLagerholzListe::DruckeSummen(CQvDruck& druck, const SSpalten& spalten, SSummen& summen)
{
    DruckeVerschnitt(druck, spalten, summen);
    druck.DrawRule(spalten.kante[0], druck.m_Rechteck.right, 5);
    const auto zeile = [&](UINT nId, const char* pszEingebaut, double dLaenge, double dVolumen)
    {
        CString text;
        text.Format(DruckFormat(nId, "f,f", pszEingebaut), dLaenge, dVolumen);
        druck.DrawTextCentredBetween(text, spalten.kante[0], spalten.kante[9],
                                     druck.Zeilen(CQvDruck::kZeile));
    };
    zeile(IDS_QV_PRINT_FB_NET_TOTAL, "Net Total: Length: %.03f m Vol.: %.03f m\xB3",
          summen.dBrutto - summen.dVerschnitt, summen.dNettoVolumen);
    zeile(IDS_QV_PRINT_FB_TOTAL_WASTE, "Total Waste: Length: %.03f m Vol.: %.03f m\xB3", summen.dVerschnitt,
          summen.dBruttoVolumen - summen.dNettoVolumen);
    zeile(IDS_QV_PRINT_FB_GROSS_TOTAL, "Gross Total: Length: %.03f m Vol.: %.03f m\xB3", summen.dBrutto,
          summen.dBruttoVolumen);
}

bool CLagerholzListe::DruckeTabelle(CQvDruck& druck, const SSpalten& spalten, SStand& stand)
{
    const std::vector<CLagerholz>& hoelzer = m_Liste.m_Lagerholz;
    const auto& k = spalten.kante;
    const int nRechts = druck.m_Rechteck.right;
    const auto mitte = [&](const CString& text, int nSpalte)
    {
        druck.DrawTextCentredBetween(text, k[static_cast<std::size_t>(nSpalte)],
                                     k[static_cast<std::size_t>(nSpalte) + 1], 0);
    };
    const auto links = [&](const CString& text, int nSpalte)
    {
        druck.DrawCellText(text, CQvDruck::kLinks, k[static_cast<std::size_t>(nSpalte)],
                           k[static_cast<std::size_t>(nSpalte) + 1], 0);
    };
    // Each page places something, so that the list ends.
    bool bPlatziert = druck.m_nSeite == 1;
    // Page 1 counts as filled from the start, so its table may move to page 2 entirely when little
    // room is left under the heads; later pages print a piece or finish a bar before they can be
    // full.
    const auto voll = [&] { return bPlatziert && druck.Rest() < druck.Zeilen(7); };
    int nLaufend = 1;
    for (int i = stand.nNaechste; i < static_cast<int>(hoelzer.size()); ++i)
    {
        if (voll())
        {
            stand.nNaechste = i;
            return false;
        }
        const SGruppe gruppe = GetBattenGroupInfo(i, hoelzer, m_bBreitenTauschen);
        // The first of the identical bars has already printed and summed them all.
        if (gruppe.bIdentischDavor)
            continue;
        const CLagerholz& holz = hoelzer[static_cast<std::size_t>(i)];
        // A bar broken off on the previous page gets its group and length headings again, but its
        // counts and sums are left out, as they were dealt with when it began.
        const bool bFort = stand.bFortsetzung && i == stand.nNaechste;
        const bool bNeueGruppe = gruppe.bNeueGruppe || bFort;
        const bool bNeueLaenge = gruppe.bNeueLaenge || bFort;
        SSummen& summen = stand.summen;
        if (bNeueGruppe)
        {
            if (!bFort && summen.dGruppenVerschnitt > 0)
                DruckeVerschnitt(druck, spalten, summen);
            druck.SelectPrintFont(CQvDruck::kKopfSchrift, CQvDruck::kFett);
            druck.DrawRule(k[0], nRechts, 5);
            mitte(Querschnitt(holz.m_dBreite, holz.m_dHoehe), kBreite);
            mitte(holz.m_strSchnittKlasse, kSchnitt);
            mitte(holz.m_strQualitaetsKlasse, kGuete);
        }
        if (bNeueLaenge)
        {
            if (!bNeueGruppe && summen.dGruppenVerschnitt > 0)
                DruckeVerschnitt(druck, spalten, summen);
            druck.SelectPrintFont(CQvDruck::kKopfSchrift, CQvDruck::kFett);
            if (!bNeueGruppe)
                druck.DrawRule(k[1], nRechts, 5);
            mitte(DruckZahl("%.02f", holz.m_Laengen[0]), kLaenge);
            druck.DrawTextCentredBetween(DruckGanz(nLaufend++), k[0], spalten.nNummer, 0);
            if (!bFort)
                mitte(DruckGanz(gruppe.nLaengen), kAnzahl);
        }
        const double dRest = holz.m_Laengen[0] - holz.GetVerbrauch(m_dSchnitt, true);
        if (!bFort)
        {
            // One printed bar stands for all identical ones: two 6 m bars with 5.5 m used in each
            // add 12 m to the gross length and 1 m to the waste.
            const double n = gruppe.nIdentisch;
            summen.dGruppenVerschnitt += dRest * n;
            summen.dVerschnitt += dRest * n;
            summen.dBrutto += holz.m_Laengen[0] * n;
            summen.dNettoVolumen += holz.GetVerbrauch(m_dSchnitt, true) * n * holz.m_dBreite * holz.m_dHoehe;
            summen.dBruttoVolumen += holz.m_Laengen[0] * n * holz.m_dBreite * holz.m_dHoehe;
        }
        druck.SelectPrintFont(CQvDruck::kKopfSchrift, CQvDruck::kNormal);
        if (!bNeueLaenge)
            druck.DrawRule(k[6], nRechts, 5);
        if (!bFort)
            mitte(DruckGanz(gruppe.nIdentisch), kIdentisch);
        const std::vector<CRowHolz*>& zeilen = holz.m_Zeilen;
        for (int s = bFort ? stand.nStueck : 0; s < static_cast<int>(zeilen.size()); ++s)
        {
            if (voll())
            {
                druck.RestorePrintFont();
                // summen refers into stand; the braces copy it into a new value before the
                // assignment replaces stand, so the sums survive the page break. Piece s has not
                // been printed yet, and the next page resumes with it.
                stand = {i, s, true, false, summen};
                return false;
            }
            const CRowHolz* pHolz = zeilen[static_cast<std::size_t>(s)];
            // Rows repeated within a bar print once with their count: rows A, B, A give a 2x line
            // for A and a plain one for B. The search starts at the first piece even on a
            // continued bar, so nothing from the previous page is repeated.
            if (std::find(zeilen.begin(), zeilen.begin() + s, pHolz) != zeilen.begin() + s)
                continue;
            const int m = static_cast<int>(std::count(zeilen.begin(), zeilen.end(), pHolz));
            CString strHolz, strLaenge;
            if (m > 1)
            {
                strHolz.Format("%dx %s", m, pHolz->m_strArtikelNummer.GetString());
                strLaenge.Format(" %dx %.3f", m, pHolz->GetEffectiveLength());
            }
            else
            {
                strHolz.Format("     %s", pHolz->m_strArtikelNummer.GetString());
                strLaenge.Format("%.3f", pHolz->GetEffectiveLength());
            }
            mitte(DruckProfil(*pHolz), kProfil);
            links(strHolz, kHolz);
            links(pHolz->m_strBezeichnung, kName);
            druck.DrawTextRight(strLaenge, nRechts, druck.Zeilen(CQvDruck::kZeile));
            bPlatziert = true;
        }
        CString strRest = DruckZahl(DruckFormat(IDS_QV_PRINT_FB_REMAINDER, "f", "Remainder: %.03f m"), dRest);
        // dRest is for one bar: two identical bars with 0.5 m left in each print the built-in text
        // as "2 * Remainder: 0.500 m".
        if (gruppe.nIdentisch >= 2)
        {
            const CString strEinzeln = strRest;
            strRest.Format("%.d * %s", gruppe.nIdentisch, strEinzeln.GetString());
        }
        druck.DrawTextCentredBetween(strRest, k[kName], k[kName + 1], druck.Zeilen(CQvDruck::kZeile));
        druck.RestorePrintFont();
        bPlatziert = true;
        // Cleared so that a later page break between two bars, which only sets nNaechste, does not
        // make the next page take a fresh bar for a continued one.
        stand.bFortsetzung = false;
        stand.nStueck = 0;
    }
    // This stands past the last bar: if the closing block needs another page, that page skips both
    // the loop and the totals and returns true at once.
    stand.nNaechste = static_cast<int>(hoelzer.size());
    stand.bFortsetzung = false;
    if (!stand.bSummenGedruckt)
    {
        DruckeSummen(druck, spalten, stand.summen);
        stand.bSummenGedruckt = true;
        // The closing block alone moves on when it does not fit under the totals.
        if (druck.Rest() < druck.Zeilen(CQvDruck::ClosingBlockLines(m_Liste)))
            return false;
    }
    return true;
}

void CLagerholzListe::DruckeSeite(CQvDruck& druck)
{
    druck.MissSchrift(CQvDruck::kListenSchrift);
    const SSpalten spalten = Spalten(druck.m_Rechteck);
    const auto& k = spalten.kante;
    if (druck.m_nSeite == 1 && druck.m_Seite.m_nAdresseDrucken)
        druck.PrintAddressHeader(
            m_Liste.m_Adressen[CTransferListe::kEmpfaenger],
            druck.m_Seite.m_nAbsenderDrucken ? &m_Liste.m_Adressen[CTransferListe::kAbsender] : nullptr);
    druck.PrintListHead(LoadLanguageString(IDS_QV_PRINT_FB_TITLE), &m_Liste);

    druck.SelectPrintFont(CQvDruck::kKopfSchrift);
    // The order is that of the Spalte values, as heading i is centred between edges i and i + 1.
    constexpr UINT kUeberschriften[] = {IDS_QV_PRINT_FB_WIDTH,         IDS_QV_PRINT_FB_LENGTH,
                                        IDS_QV_PRINT_FB_QUANTITY,      IDS_QV_PRINT_FB_CUT_CLASS,
                                        IDS_QV_PRINT_FB_QUALITY_CLASS, IDS_QV_PRINT_FB_PROFILE,
                                        IDS_QV_PRINT_FB_IDENTICAL,     IDS_QV_PRINT_FB_TIMBER,
                                        IDS_QV_PRINT_FB_NAME,          IDS_QV_PRINT_FB_EXACT_LENGTH};
    for (std::size_t i = 0; i < std::size(kUeberschriften); ++i)
        druck.DrawTextCentredBetween(LoadLanguageString(kUeberschriften[i]), k[i], k[i + 1], 0);
    druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
    druck.DrawTextCentredBetween("[cm]", k[kBreite], k[kBreite + 1], 0);
    druck.DrawTextCentredBetween("[m]", k[kLaenge], k[kLaenge + 1], 0);
    druck.DrawTextCentredBetween("[m]", k[kGenau], k[kGenau + 1],
                                 static_cast<int>(CQvDruck::kZeile * druck.HoeheX()));
    druck.DrawRule(k[0], druck.m_Rechteck.right, 0);
    druck.RestorePrintFont();

    const std::size_t nSeite = static_cast<std::size_t>(druck.m_nSeite);
    // This is a copy, so printing page 3 again starts once more from what page 2 left behind.
    SStand stand = nSeite >= 2 && m_Staende.size() >= nSeite - 1 ? m_Staende[nSeite - 2] : SStand{};
    const bool bFertig = DruckeTabelle(druck, spalten, stand);
    if (m_Staende.size() < nSeite)
        m_Staende.resize(nSeite);
    m_Staende[nSeite - 1] = stand;
    if (bFertig)
        druck.PrintClosingBlock(m_Liste);
    druck.m_bWeiter = !bFertig;
}
