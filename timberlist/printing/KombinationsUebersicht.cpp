/*
 * Prints the price outline as a table of eight columns. DruckeSeite lays out the edges, prints two
 * heading lines and then the valid pairs from the index that m_Anfaenge holds for the page, and
 * records where the next page has to start. Pages therefore build on each other and run in
 * ascending order after Zuruecksetzen. m_Kanten is set anew for each page before DrawColumnLines
 * reads it.
 */
#include "timberlist/printing/KombinationsUebersicht.h"

#include "platform/gdi/DC.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/printing/DruckTexte.h"
#include "values/text/LanguageStrings.h"

namespace
{
// Zero and negative values print as "-"; a value above zero goes through the format.
CString WennPositiv(const char* pszFormat, double dWert)
{
    return dWert > 0 ? DruckZahl(pszFormat, dWert) : CString("-");
}
} // namespace

CKombinationsUebersicht::CKombinationsUebersicht(const std::vector<CSkGkInfo>& kombinationen,
                                                 const CQvPreisEinstellung& preise)
    : m_Kombinationen(kombinationen), m_Preise(preise)
{
}

void CKombinationsUebersicht::Zuruecksetzen()
{
    // Page 1 needs its entry of 0: with an empty vector DruckeSeite would fill in the end of the
    // list as the start and print no pair.
    m_Anfaenge.assign(1, 0);
}

std::array<int, 9> CKombinationsUebersicht::Spalten(const CRect& rechteck)
{
    // A rectangle from 0 to 1700 gives the edges 0, 100, 200, 400, 600, 900, 1200, 1500 and 1700.
    // The last column takes what is left, 2w/17 plus the remainders the integer divisions drop.
    const int w = rechteck.right - rechteck.left;
    std::array<int, 9> k{};
    k[0] = rechteck.left;
    k[1] = k[0] + w / 17;
    k[2] = k[1] + w / 17;
    k[3] = k[2] + 2 * w / 17;
    k[4] = k[3] + 2 * w / 17;
    k[5] = k[4] + 3 * w / 17;
    k[6] = k[5] + 3 * w / 17;
    k[7] = k[6] + 3 * w / 17;
    k[8] = rechteck.right;
    return k;
}

std::array<CString, 8> CKombinationsUebersicht::Zeile(const CSkGkInfo& info) const
{
    double dPreis = 0, dLaengenPreis = 0, dBreitenPreis = 0;
    info.GetPreise(dPreis, dLaengenPreis, dBreitenPreis);
    // With a rate of 2 a price of 200 becomes 100.00. In the local currency, or with a rate of
    // zero or less, the amounts stay as they are, which also rules out a division by zero.
    if (m_Preise.m_nModus != CQvPreisEinstellung::kLandesWaehrung && m_Preise.m_dKurs > 0)
    {
        dPreis /= m_Preise.m_dKurs;
        dLaengenPreis /= m_Preise.m_dKurs;
        dBreitenPreis /= m_Preise.m_dKurs;
    }
    // The order has to match the two heading rows in DruckeSeite, which share the column edges.
    return {info.GetSchnittKlasse(),
            info.GetQualitaetsKlasse(),
            WennPositiv("%.2lf", dPreis),
            info.IsUeberlaenge() ? DruckZahl("%.3lf", info.GetUeberlaenge()) : CString("-"),
            WennPositiv("%.2lf", dLaengenPreis),
            info.IsUeberbreite() ? DruckZahl("%.3lf", info.GetUeberbreite()) : CString("-"),
            WennPositiv("%.2lf", dBreitenPreis),
            WennPositiv("%.3lf", info.GetGewicht())};
}

void CKombinationsUebersicht::DrawColumnLines(CQvDruck& druck, int nSpalten, double dZeilen) const
{
    // Eight columns have nine lines, hence the inclusive bound.
    for (int i = 0; i <= nSpalten; ++i)
        druck.DrawLine(m_Kanten[static_cast<std::size_t>(i)], druck.m_y,
                       m_Kanten[static_cast<std::size_t>(i)], druck.m_y - druck.Zeilen(dZeilen));
}

void CKombinationsUebersicht::DruckeSeite(CQvDruck& druck)
{
    druck.MissSchrift(CQvDruck::kListenSchrift);
    m_Kanten = Spalten(druck.m_Rechteck);
    const auto& k = m_Kanten;
    druck.PrintListHead(LoadLanguageString(IDS_QV_PRINT_OUTLINE_TITLE), nullptr);

    CPen stift(PS_SOLID, 1, RGB(0, 0, 0));
    CPen* pVorher = druck.m_DC.SelectObject(&stift);
    druck.SelectPrintFont(CQvDruck::kKopfSchrift);
    const CString strWaehrung = m_Preise.GetWaehrung();
    const auto einheit = [&](UINT nId, const char* pszEingebaut)
    {
        CString text;
        // The format receives exactly one string, so a translation is taken only when its
        // signature is "s".
        text.Format(DruckFormat(nId, "s", pszEingebaut), strWaehrung.GetString());
        return text;
    };
    const std::array<CString, 8> ueberschriften = {LoadLanguageString(IDS_QV_PRINT_OUTLINE_CUT_CLASS),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_QUALITY_CLASS),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_PRICE),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_EXCESS_LENGTH),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_EXCESS_LENGTH),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_EXCESS_WIDTH),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_EXCESS_WIDTH),
                                                   LoadLanguageString(IDS_QV_PRINT_OUTLINE_WEIGHT)};
    const std::array<CString, 8> einheiten = {
        CString(),
        CString(),
        einheit(IDS_QV_PRINT_OUTLINE_PRICE_UNIT, "[%s/m\xB3]"),
        LoadLanguageString(IDS_QV_PRINT_OUTLINE_FROM_M),
        einheit(IDS_QV_PRINT_OUTLINE_CHARGE_UNIT, "Add.Charge. [%s/m\xB3]"),
        LoadLanguageString(IDS_QV_PRINT_OUTLINE_FROM_M2),
        einheit(IDS_QV_PRINT_OUTLINE_CHARGE_UNIT, "Add.Charge. [%s/m\xB3]"),
        LoadLanguageString(IDS_QV_PRINT_OUTLINE_WEIGHT_UNIT)};
    for (const std::array<CString, 8>* pTexte : {&ueberschriften, &einheiten})
    {
        DrawColumnLines(druck, 8, CQvDruck::kZeile);
        for (std::size_t i = 0; i < pTexte->size(); ++i)
            druck.DrawTextCentredBetween((*pTexte)[i], k[i], k[i + 1], 0);
        druck.m_y -= druck.Zeilen(CQvDruck::kZeile);
    }
    // Three lines one unit apart form a thick rule, and m_y then moves below them.
    for (int i = 0; i < 3; ++i)
        druck.DrawLine(k[0], druck.m_y - i, druck.m_Rechteck.right, druck.m_y - i);
    druck.m_y -= 3;
    druck.RestorePrintFont();

    const std::size_t nSeite = static_cast<std::size_t>(druck.m_nSeite);
    if (m_Anfaenge.size() < nSeite)
        m_Anfaenge.resize(nSeite, m_Kombinationen.size());
    std::size_t n = m_Anfaenge[nSeite - 1];
    bool bPlatziert = false;
    for (; n < m_Kombinationen.size(); ++n)
    {
        const CSkGkInfo& info = m_Kombinationen[n];
        // Invalid pairs are passed over before the test for room, so the loop can only break off
        // at a valid pair, and m_bWeiter does not ask for a further page that would have headings
        // alone.
        if (!info.IsGueltig())
            continue;
        // A page holds at least one row, so that the outline ends.
        if (bPlatziert && druck.Rest() < druck.Zeilen(CQvDruck::kZeile) + 2)
            break;
        druck.SelectPrintFont(CQvDruck::kListenSchrift);
        DrawColumnLines(druck, 8, CQvDruck::kZeile);
        // The texts sit a fifth of a line lower, but the row's height is counted from the saved y.
        // The extra 2 in the test for room is the gap left under the row's line.
        const int y = druck.m_y;
        druck.m_y -= druck.Zeilen(0.2);
        const std::array<CString, 8> texte = Zeile(info);
        for (std::size_t i = 0; i < texte.size(); ++i)
            druck.DrawTextCentredBetween(texte[i], k[i], k[i + 1], 0);
        druck.m_y = y - druck.Zeilen(CQvDruck::kZeile);
        druck.DrawLine(druck.m_Rechteck.left, druck.m_y, druck.m_Rechteck.right, druck.m_y);
        druck.m_y -= 2;
        druck.RestorePrintFont();
        bPlatziert = true;
    }
    druck.m_DC.SelectObject(pVorher);
    if (m_Anfaenge.size() <= nSeite)
        m_Anfaenge.resize(nSeite + 1);
    // If page 1 stops at index 40, entry 1 becomes 40 and page 2 begins there.
    m_Anfaenge[nSeite] = n;
    druck.m_bWeiter = n < m_Kombinationen.size();
}
