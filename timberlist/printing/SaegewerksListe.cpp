/*
 * Lays out the timber a sawmill is to cut: entries by group, each with its length and count and,
 * if wanted, the pieces cut from it, then lengths per group and in all. DruckeSeite prints the
 * headings, takes a copy of the state kept for the page before, lets DruckeTabelle go on from
 * there until the page is full, and keeps the new state for the next page. GetSawMillEntryInfo
 * decides for each bar whether it opens a group or is covered by an earlier entry. Zuruecksetzen
 * has to run before page 1, and each later page needs the one before it laid out.
 */
#include "timberlist/printing/SaegewerksListe.h"

#include "model/lists/TransferListe.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/document/QvDoc.h"
#include "timberlist/masterdata/SwListe.h"
#include "timberlist/optimisation/GleichesHolz.h"
#include "timberlist/optimisation/ListenOptimierung.h"
#include "timberlist/printing/DruckTexte.h"
#include "timberlist/printing/LagerholzListe.h"
#include "timberlist/stock/Lagerholz.h"
#include "timberlist/utility/Zahlen.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>

namespace
{
// The columns by their left edge, and the number column's right edge after the eleven.
enum SaegeSpalte
{
    // Each value up to kSwGenau is the index in m_Kanten of a column's left edge, and the value
    // after it that of the right edge. Index 10 closes the last column; 11 is the extra edge
    // DruckeSeite appends, and the number column spans from edge 0 to it.
    kSwBreite,
    kSwLaenge,
    kSwAnzahl,
    kSwSchnitt,
    kSwGuete,
    kSwProfil,
    kSwStuecke,
    kSwNummer,
    kSwName,
    kSwGenau,
    kSwNummerRechts = 11
};

// Whether two pieces are equal by the collect mode: by profile, any, by machine number (not 0).
bool GleichesStueck(const CRowHolz& a, const CRowHolz& b, int nSammelModus)
{
    switch (nSammelModus)
    {
    case 1:
        return a.m_strProfil == b.m_strProfil && a.m_strProfilPraefix == b.m_strProfilPraefix;
    case 2:
        return true;
    case 3:
        // Pieces with the number 0 equal nothing, not even each other; otherwise all unnumbered
        // pieces would count as one kind.
        return a.m_nMaschinenNummer != 0 && a.m_nMaschinenNummer == b.m_nMaschinenNummer;
    default:
        return false;
    }
}

// Each piece of a finds a piece of b not used yet that is equal to it.
bool GleicheStuecke(const CLagerholz& a, const CLagerholz& b, int nSammelModus)
{
    // Mode 0 makes no two bars alike. The equal sizes matter too: the loop below only looks for
    // partners for the pieces of a, so surplus pieces of b would go unnoticed.
    if (nSammelModus == 0 || a.m_Zeilen.size() != b.m_Zeilen.size())
        return false;
    // A piece of b serves once only. Profiles P, P, Q against P, Q, P find the places 0, 2 and 1
    // and are equal; against P, Q, Q the second P finds no partner. Taking the first free match is
    // enough, because pieces that match the same piece also match each other.
    std::vector<bool> benutzt(b.m_Zeilen.size(), false);
    for (const CRowHolz* pStueck : a.m_Zeilen)
    {
        std::size_t j = 0;
        while (j < b.m_Zeilen.size() &&
               (benutzt[j] || !GleichesStueck(*pStueck, *b.m_Zeilen[j], nSammelModus)))
            ++j;
        if (j == b.m_Zeilen.size())
            return false;
        benutzt[j] = true;
    }
    return true;
}

} // namespace

CSaegewerksListe::CSaegewerksListe(const CQvDoc& liste, CSwListe& swListe, const CString& strPositionsKopf)
    : m_Liste(liste), m_SwListe(swListe), m_strPositionsKopf(strPositionsKopf)
{
}

void CSaegewerksListe::Zuruecksetzen()
{
    // The states hold indices into m_SwListe.m_Lagerholz, so they are dropped before VerteileListe
    // works on the list again.
    m_Staende.clear();
    VerteileListe(m_Liste, m_SwListe);
}

CSaegewerksListe::SEintrag CSaegewerksListe::GetSawMillEntryInfo(int nIndex,
                                                                 const std::vector<CLagerholz>& alle,
                                                                 const CSwListe& swListe)
{
    const CLagerholz& holz = alle[static_cast<std::size_t>(nIndex)];
    SEintrag eintrag;
    // Only the bar directly before is compared, so bars of one group have to stand next to each
    // other to share one heading. The search for bars alike below runs over the whole stock
    // instead.
    eintrag.bNeueGruppe =
        nIndex == 0 || !IstGleichesLagerholz(alle[static_cast<std::size_t>(nIndex) - 1], holz, true);
    const double dVerbrauch = holz.GetVerbrauch(swListe.m_dSaegeblatt, false);
    for (int j = 0; j < static_cast<int>(alle.size()); ++j)
    {
        const CLagerholz& anderes = alle[static_cast<std::size_t>(j)];
        // The bar itself is passed over, and so are bars of another group or another consumption.
        // The consumptions are computed doubles, hence the comparison with a tolerance.
        if (j == nIndex || !IstGleichesLagerholz(anderes, holz, true) ||
            !IsNearlyEqual(anderes.GetVerbrauch(swListe.m_dSaegeblatt, false), dVerbrauch))
            continue;
        // The pieces separate bars only when they are printed: an entry shows the pieces of its
        // first bar, which then stand for all the bars it counts.
        if (swListe.m_bHolzInfo && !GleicheStuecke(holz, anderes, swListe.m_nSammelModus))
            continue;
        ++eintrag.nIdentisch;
        // An earlier bar alike already has the entry, and DruckeTabelle skips this one.
        if (j < nIndex)
            eintrag.bIdentischDavor = true;
    }
    return eintrag;
}

std::vector<CSaegewerksListe::SStueckZeile> CSaegewerksListe::MergeEntryPieces(const CLagerholz& holz)
{
    // Pieces A, B, A become the lines A with 2 and B with 1, in the order of first appearance.
    // SStand::nStueck is an index into this result, so the order has to come out the same when the
    // next page calls again for a bar broken off. The lines point into the bar's own pieces and
    // copy none.
    std::vector<SStueckZeile> zeilen;
    for (const CRowHolz* pHolz : holz.m_Zeilen)
    {
        const auto gleich = [&](const SStueckZeile& zeile)
        {
            const CRowHolz& a = *zeile.pHolz;
            return a.m_strProfil == pHolz->m_strProfil && a.m_strProfilPraefix == pHolz->m_strProfilPraefix &&
                   a.m_nMaschinenNummer == pHolz->m_nMaschinenNummer &&
                   a.m_strArtikelNummer == pHolz->m_strArtikelNummer &&
                   a.m_strBezeichnung == pHolz->m_strBezeichnung &&
                   a.GetEffectiveLength() == pHolz->GetEffectiveLength();
        };
        if (auto it = std::find_if(zeilen.begin(), zeilen.end(), gleich); it != zeilen.end())
            ++it->nAnzahl;
        else
            zeilen.push_back({pHolz, 1});
    }
    return zeilen;
}

void CSaegewerksListe::DruckeGruppenKopf(CQvDruck& druck, const CLagerholz& holz)
{
    const auto& k = m_Kanten;
    druck.SelectPrintFont(CQvDruck::kKopfSchrift, CQvDruck::kFett);
    // Apart from the rule's own step y stays put, so the group's cells stand on the row of the
    // entry that follows.
    druck.DrawRule(k[0], druck.m_Rechteck.right, 5);
    druck.DrawTextCentredBetween(CLagerholzListe::Querschnitt(holz.m_dBreite, holz.m_dHoehe), k[kSwBreite],
                                 k[kSwBreite + 1], 0);
    druck.DrawTextCentredBetween(holz.m_strSchnittKlasse, k[kSwSchnitt], k[kSwSchnitt + 1], 0);
    druck.DrawTextCentredBetween(holz.m_strQualitaetsKlasse, k[kSwGuete], k[kSwGuete + 1], 0);
    druck.RestorePrintFont();
}

void CSaegewerksListe::DruckeHolzLaenge(CQvDruck& druck, SStand& stand)
{
    druck.DrawRule(m_Kanten[0], druck.m_Rechteck.right, 5);
    druck.DrawTextCentredBetween(
        DruckZahl(DruckFormat(IDS_QV_PRINT_TIMBER_LENGTH, "f", "Timber length: %.02f m"),
                  stand.dGruppenLaenge),
        m_Kanten[0], m_Kanten[9], druck.Zeilen(CQvDruck::kZeile));
    // The next group starts its sum at zero. The sum is kept in the state, so a group that runs
    // over a page break still gets one total.
    stand.dGruppenLaenge = 0;
}

bool CSaegewerksListe::DruckeTabelle(CQvDruck& druck, SStand& stand)
{
    const std::vector<CLagerholz>& hoelzer = m_SwListe.m_Lagerholz;
    const auto& k = m_Kanten;
    const int nRechts = druck.m_Rechteck.right;
    const double dSchnitt = m_SwListe.m_dSaegeblatt;
    // From page 2 on at least one line is placed before the page can count as full, so that each
    // page gets on even if seven lines never fit. Page 1 may break before its first bar, as the
    // address can have used up the room.
    bool bPlatziert = druck.m_nSeite == 1;
    // With a line height of 40 the page is full once less than 7 * 40 = 280, that is 28 mm, is
    // left above the bottom.
    const auto voll = [&] { return bPlatziert && druck.Rest() < druck.Zeilen(7); };
    bool bErsteDerSeite = true;
    for (int i = stand.nNaechste; i < static_cast<int>(hoelzer.size()); ++i)
    {
        if (voll())
        {
            stand.nNaechste = i;
            return false;
        }
        const SEintrag eintrag = GetSawMillEntryInfo(i, hoelzer, m_SwListe);
        if (eintrag.bIdentischDavor)
            continue;
        const CLagerholz& holz = hoelzer[static_cast<std::size_t>(i)];
        // True only for the bar the page before broke off in, not for a bar that merely comes
        // first on the page.
        const bool bFort = stand.bFortsetzung && i == stand.nNaechste;
        if (eintrag.bNeueGruppe || bFort)
        {
            // The length printed here belongs to the group before. A continued bar is still in its
            // open group, so it repeats the heading and leaves the sum running.
            if (!bFort && stand.dGruppenLaenge > 0)
                DruckeHolzLaenge(druck, stand);
            DruckeGruppenKopf(druck, holz);
        }
        else if (m_SwListe.m_bHolzInfo)
            druck.DrawRule(k[1], nRechts, 5);
        // DruckeGruppenKopf has put the font back, so it is selected again for the entry.
        druck.SelectPrintFont(CQvDruck::kKopfSchrift, CQvDruck::kFett);
        if (bErsteDerSeite)
        {
            // The bars printed up to here, each with the ones alike after it.
            m_nNummer = 0;
            for (int j = 0; j < i; ++j)
                m_nNummer += !GetSawMillEntryInfo(j, hoelzer, m_SwListe).bIdentischDavor;
            bErsteDerSeite = false;
        }
        // A continued bar was counted and summed on the page it began on; doing so again would
        // double its length and volume.
        if (!bFort)
        {
            const double dVerbrauch = holz.GetVerbrauch(dSchnitt, false);
            druck.DrawTextCentredBetween(DruckZahl("%.02f", dVerbrauch), k[kSwLaenge], k[kSwLaenge + 1], 0);
            // An entry with nIdentisch 3 and a consumption of 4.00 m adds 12.00 m to the group and
            // to the total.
            stand.dGruppenLaenge += eintrag.nIdentisch * dVerbrauch;
            stand.dLaenge += eintrag.nIdentisch * dVerbrauch;
            stand.dVolumen += eintrag.nIdentisch * holz.m_dBreite * holz.m_dHoehe * dVerbrauch;
            druck.DrawTextCentredBetween(DruckGanz(eintrag.nIdentisch), k[kSwAnzahl], k[kSwAnzahl + 1], 0);
            druck.DrawTextCentredBetween(DruckGanz(++m_nNummer), k[0], k[kSwNummerRechts], 0);
        }
        if (m_SwListe.m_bHolzInfo)
        {
            const std::vector<SStueckZeile> zeilen = MergeEntryPieces(holz);
            for (int z = bFort ? stand.nStueck : 0; z < static_cast<int>(zeilen.size()); ++z)
            {
                // Tested before each line, so a long bar can break off between any two pieces. The
                // state names the first line not printed yet, and the next page starts with it.
                if (voll())
                {
                    druck.RestorePrintFont();
                    stand.nNaechste = i;
                    stand.nStueck = z;
                    stand.bFortsetzung = true;
                    return false;
                }
                const CRowHolz& stueck = *zeilen[static_cast<std::size_t>(z)].pHolz;
                const int nAnzahl = zeilen[static_cast<std::size_t>(z)].nAnzahl;
                druck.DrawTextCentredBetween(DruckProfil(stueck), k[kSwProfil], k[kSwProfil + 1], 0);
                druck.DrawTextCentredBetween(DruckGanz(nAnzahl), k[kSwStuecke], k[kSwStuecke + 1], 0);
                // 0 prints the article number, 1 the machine number and any other value the
                // position number.
                if (m_SwListe.m_nArtikelNummer == 0)
                    druck.DrawCellText(stueck.m_strArtikelNummer, CQvDruck::kLinks, k[kSwNummer],
                                       k[kSwNummer + 1], 0);
                else
                    druck.DrawTextCentredBetween(DruckGanz(m_SwListe.m_nArtikelNummer == 1
                                                               ? stueck.m_nMaschinenNummer
                                                               : stueck.m_nPositionsNummer),
                                                 k[kSwNummer], k[kSwNummer + 1], 0);
                druck.DrawCellText(stueck.m_strBezeichnung, CQvDruck::kLinks, k[kSwName], k[kSwName + 1], 0);
                // A single piece prints as "2.345", three merged ones as " 3x 2.345". This last
                // cell also carries the step to the next row; the cells before it pass 0.
                CString strLaenge;
                if (nAnzahl == 1)
                    strLaenge.Format("%.03f", stueck.GetEffectiveLength());
                else
                    strLaenge.Format(" %dx %.03f", nAnzahl, stueck.GetEffectiveLength());
                druck.DrawTextRight(strLaenge, k[10], druck.Zeilen(CQvDruck::kZeile));
                bPlatziert = true;
            }
        }
        else
            druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
        druck.RestorePrintFont();
        bPlatziert = true;
        // The bar is complete, so the next one begins with its first piece and its own counts.
        stand.bFortsetzung = false;
        stand.nStueck = 0;
        if (i + 1 == static_cast<int>(hoelzer.size()))
            DruckeHolzLaenge(druck, stand);
    }
    // With the index at the end, a further page skips the table and has only the closing block to
    // print.
    stand.nNaechste = static_cast<int>(hoelzer.size());
    stand.bFortsetzung = false;
    // The flag goes into the state with the page, so the total is not repeated when the closing
    // block moves to a page of its own.
    if (!stand.bSummeGedruckt)
    {
        stand.bSummeGedruckt = true;
        if (stand.dLaenge > 0)
        {
            druck.DrawRule(k[0], nRechts, 5);
            CString text;
            text.Format(DruckFormat(IDS_QV_PRINT_TOTAL_TIMBER_LENGTH, "f,f",
                                    "Total timber length %.02f m Vol.: %.03f m\xB3"),
                        stand.dLaenge, stand.dVolumen);
            druck.DrawTextCentredBetween(text, k[0], k[9], druck.Zeilen(CQvDruck::kZeile));
        }
        // For a block of 9 lines at a line height of 40, 360 units must be left; with less, false
        // asks for one more page. That page passes over this test, since the flag is set, and
        // returns true, so the list ends there whatever the room.
        if (druck.Rest() < druck.Zeilen(CQvDruck::ClosingBlockLines(m_Liste)))
            return false;
    }
    return true;
}

void CSaegewerksListe::DruckeSeite(CQvDruck& druck)
{
    // Comes first because Zeilen, and with it the test for a full page, works with the height
    // measured here.
    druck.MissSchrift(CQvDruck::kListenSchrift);
    const CLagerholzListe::SSpalten spalten = CLagerholzListe::Spalten(druck.m_Rechteck);
    // Filled anew for each page, so that the edge appended below lands at index 11 each time.
    m_Kanten.assign(spalten.kante.begin(), spalten.kante.end());
    // The exact lengths end a millimetre inside the page; the number column follows the edges.
    m_Kanten[10] = druck.m_Rechteck.right - 10;
    m_Kanten.push_back(spalten.nNummer);
    const auto& k = m_Kanten;
    if (druck.m_nSeite == 1 && m_SwListe.m_bAdresseDrucken)
        druck.PrintAddressHeader(m_SwListe.m_Adresse, druck.m_Seite.m_nAbsenderDrucken
                                                          ? &m_Liste.m_Adressen[CTransferListe::kAbsender]
                                                          : nullptr);
    druck.PrintListHead(LoadLanguageString(IDS_QV_PRINT_SAW_MILL_TITLE) + " - " + m_SwListe.m_strName,
                        &m_Liste);

    druck.SelectPrintFont(CQvDruck::kKopfSchrift);
    // The heading follows the same choice as the cells in DruckeTabelle: 1 for machine numbers, 2
    // for positions, with the caller's text as heading.
    const UINT nNummer = m_SwListe.m_nArtikelNummer == 1 ? IDS_QV_PRINT_MACHINE : IDS_QV_PRINT_FB_TIMBER;
    const CString ueberschriften[] = {LoadLanguageString(IDS_QV_PRINT_FB_WIDTH),
                                      LoadLanguageString(IDS_QV_PRINT_FB_LENGTH),
                                      LoadLanguageString(IDS_QV_PRINT_FB_QUANTITY),
                                      LoadLanguageString(IDS_QV_PRINT_FB_CUT_CLASS),
                                      LoadLanguageString(IDS_QV_PRINT_FB_QUALITY_CLASS),
                                      LoadLanguageString(IDS_QV_PRINT_FB_PROFILE),
                                      LoadLanguageString(IDS_QV_PRINT_PIECES),
                                      m_SwListe.m_nArtikelNummer == 2 ? m_strPositionsKopf
                                                                      : LoadLanguageString(nNummer),
                                      LoadLanguageString(IDS_QV_PRINT_FB_NAME),
                                      LoadLanguageString(IDS_QV_PRINT_FB_EXACT_LENGTH)};
    // Without the pieces only the first five columns are filled, so the other five get no heading.
    const std::size_t nUeberschriften = m_SwListe.m_bHolzInfo ? 10 : 5;
    for (std::size_t i = 0; i < nUeberschriften; ++i)
        druck.DrawTextCentredBetween(ueberschriften[i], k[i], k[i + 1], 0);
    druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
    druck.DrawTextCentredBetween("[cm]", k[kSwBreite], k[kSwBreite + 1], 0);
    druck.DrawTextCentredBetween("[m]", k[kSwLaenge], k[kSwLaenge + 1], 0);
    druck.DrawTextCentredBetween(m_SwListe.m_bHolzInfo ? "[m]" : " ", k[kSwGenau], k[kSwGenau + 1],
                                 static_cast<int>(CQvDruck::kZeile * druck.HoeheX()));
    // Three rules 0.1 mm apart make one thick line.
    for (int i = 0; i < 3; ++i)
        druck.DrawRule(k[0], druck.m_Rechteck.right, 1);
    druck.RestorePrintFont();

    const std::size_t nSeite = static_cast<std::size_t>(druck.m_nSeite);
    // Page 3 starts from a copy of m_Staende[1] and stores its result in m_Staende[2]. As the
    // state of the page before stays untouched, a page can be laid out again, first in the dry run
    // and then in print, and starts from the same place. Page 1 starts from an empty state.
    SStand stand = nSeite >= 2 && m_Staende.size() >= nSeite - 1 ? m_Staende[nSeite - 2] : SStand{};
    const bool bFertig = DruckeTabelle(druck, stand);
    // The vector only grows here, so printing page 1 after the dry run keeps the states of the
    // later pages.
    if (m_Staende.size() < nSeite)
        m_Staende.resize(nSeite);
    m_Staende[nSeite - 1] = stand;
    // The block prints only when DruckeTabelle reports the list complete, and m_bWeiter then ends
    // the run with this page.
    if (bFertig)
        druck.PrintClosingBlock(m_Liste);
    druck.m_bWeiter = !bFertig;
}
