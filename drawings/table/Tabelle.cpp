/*
 * Turns lines split at tabs into a grid of cells, measures them and paints them column by column.
 * Setzen fills the grid and marks the layout out of date, Berechne measures through Miss and keeps
 * the column widths, the size of "X" and the total size, and Zeichne places the texts from those
 * kept numbers without measuring. A layout, by Berechne or GetGroesse, therefore has to come
 * before the paint, and before AngleichenSpalten too, since a new layout starts the widths from
 * zero.
 */
#include "drawings/table/Tabelle.h"

#include "drawings/area/ArbeitsBereich.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

namespace
{
// The alignment words of the text object: left, right or centred, each hanging from its top.
constexpr DWORD kObenLinks = TextFlags::kLinks | TextFlags::kOben;
constexpr DWORD kObenRechts = TextFlags::kRechts | TextFlags::kOben;
constexpr DWORD kObenMitte = TextFlags::kMitteH | TextFlags::kOben;

// A letter other than c or r gives left, so an unknown format letter is no error.
int AusrichtungVon(char cBuchstabe)
{
    // The cast keeps letters above 127 from reaching toupper as negative numbers, for which it is
    // undefined.
    switch (std::toupper(static_cast<unsigned char>(cBuchstabe)))
    {
    case 'C':
        return CTabellenZelle::kMitte;
    case 'R':
        return CTabellenZelle::kRechts;
    default:
        return CTabellenZelle::kLinks;
    }
}

// Holds the text's font for a paint or a layout that made it.
class SchriftGewaehlt
{
public:
    // The tests run from left to right, so SelectFont is not called without a device context or
    // when the caller declines; the destructor releases only a font that was really selected here.
    SchriftGewaehlt(const CTabellenText& text, const CArbeitsBereich* pBereich, CDC* pDC, BOOL bErzeugen)
        : m_Text(text), m_bGebaut(pDC && bErzeugen && text.SelectFont(pBereich, pDC, TRUE))
    {
    }
    ~SchriftGewaehlt()
    {
        if (m_bGebaut)
            m_Text.ReleaseFont();
    }
    // A copy would release the same font a second time.
    SchriftGewaehlt(const SchriftGewaehlt&) = delete;
    SchriftGewaehlt& operator=(const SchriftGewaehlt&) = delete;

private:
    // Held by reference, so the text must be declared before this object and thereby outlive it.
    const CTabellenText& m_Text;
    bool m_bGebaut;
};
} // namespace

CTabellenText::CTabellenText(const CArbeitsBereich* pBereich, WORD wLayer, int nSchrift)
    : CGOText(pBereich, 0, 0, wLayer, CString(), CPunkt(0.0, 0.0, 0.0), 0.0, nSchrift, kStandardAusrichtung,
              1)
{
}

CTabellenText::~CTabellenText() = default;

void CTabellenZelle::Zeichne(const CArbeitsBereich* pBereich, CDC* pDC, const CPunkt2D& punkt,
                             CTabellenText& text)
{
    // One text object serves all cells, so text and place are set before each paint; the alignment
    // was set by the caller for the whole column.
    text.SetText(m_strText);
    text.SetPosition(CPunkt(punkt.x, punkt.y, 0.0), 0.0, 1);
    text.Paint(pBereich, pDC, FALSE);
}

BOOL CTabelle::Setzen(const char* pszFormat, const CStringArray& zeilen, const double& dSpaltenAbstand,
                      const double& dZeilenAbstand)
{
    // Cleared before the checks, so that a refused fill also leaves the layout out of date.
    m_bBerechnet = 0;
    if (!pszFormat || !*pszFormat)
        return FALSE;
    const std::size_t nSpalten = std::strlen(pszFormat);
    const auto nZeilen = static_cast<std::size_t>(zeilen.GetSize());
    // Both sizes are compared before the casts to unsigned, which could cut a larger number down
    // to one that fits.
    if (nZeilen == 0 || nSpalten > kMaxGroesse || nZeilen > kMaxGroesse ||
        !SetGroesse(static_cast<unsigned>(nZeilen), static_cast<unsigned>(nSpalten)))
    {
        // Grid and widths are emptied together, because the loops index the widths by the grid's
        // columns.
        SetGroesse(0, 0);
        m_SpaltenBreiten.clear();
        return FALSE;
    }
    m_SpaltenBreiten.assign(nSpalten, 0.0);
    m_dSpaltenAbstand = dSpaltenAbstand;
    m_dZeilenAbstand = dZeilenAbstand;
    for (unsigned c = 0; c < nSpalten; ++c)
    {
        const int nAusrichtung = AusrichtungVon(pszFormat[c]);
        for (unsigned r = 0; r < nZeilen; ++r)
            Zugriff(r, c).m_iAusrichtung = nAusrichtung;
    }
    for (unsigned r = 0; r < nZeilen; ++r)
    {
        const CString& zeile = zeilen.GetAt(static_cast<int>(r));
        // Start of the next cell. With three columns "a", tab, "b" gives "a" from 0, then nAb is 2
        // and the rest "b" fills the second cell; the third stays empty.
        int nAb = 0;
        for (unsigned c = 0; c < nSpalten; ++c)
        {
            const int nTab = zeile.Find('\t', nAb);
            if (nTab < 0)
            {
                Zugriff(r, c).m_strText = zeile.Mid(nAb);
                break;
            }
            Zugriff(r, c).m_strText = zeile.Mid(nAb, nTab - nAb);
            nAb = nTab + 1;
        }
    }
    return TRUE;
}

// With a pen height of 0.0025 and a table height of 0.005 the factor is 2, so an extent of 4 by 2
// becomes 8 by 4. A pen height of zero skips the division.
CPunkt2D CTabelle::Miss(const CArbeitsBereich* pBereich, CDC* pDC, CTabellenText& text) const
{
    double dBreite = 0.0;
    double dHoehe = 0.0;
    text.GetTextGroesse(pBereich, pDC, dBreite, dHoehe);
    // The text answers for its pen's height; a height of the table's own scales that.
    if (const double dStift = text.GetStiftHoeheAufBlatt(); m_dTextHoehe > 0.0 && dStift > 0.0)
        return CPunkt2D(dBreite, dHoehe) * (m_dTextHoehe / dStift);
    return CPunkt2D(dBreite, dHoehe);
}

void CTabelle::Berechne(const CArbeitsBereich* pBereich, CDC* pDC)
{
    // A kept layout is returned whatever area or device context is passed.
    if (m_bBerechnet)
        return;
    CTabellenText text(pBereich, kLayer, m_nSchrift);
    text.SetHoehe(m_dTextHoehe);
    const SchriftGewaehlt schrift(text, pBereich, pDC, TRUE);
    text.SetText("X");
    const CPunkt2D x = Miss(pBereich, pDC, text);
    m_dBreiteX = x.x;
    m_dHoeheX = x.y;
    // The widths only grow in the loop below, so those of an earlier layout or alignment must go
    // first.
    std::fill(m_SpaltenBreiten.begin(), m_SpaltenBreiten.end(), 0.0);
    for (unsigned r = 0; r < GetZeilen(); ++r)
        for (unsigned c = 0; c < GetSpalten(); ++c)
        {
            CTabellenZelle& zelle = Zugriff(r, c);
            // A cell of fixed size keeps its m_Groesse but still counts for the column's width.
            if (!zelle.m_bFesteGroesse)
            {
                text.SetText(zelle.m_strText);
                zelle.m_Groesse = zelle.m_strText.IsEmpty() ? CPunkt2D(0.0, 0.0) : Miss(pBereich, pDC, text);
            }
            m_SpaltenBreiten[c] = std::max(m_SpaltenBreiten[c], zelle.m_Groesse.x);
        }
    BerechneBreite();
    // Three rows with an "X" 2 high and a factor of 1.5 give 2 x 1.5 x 2 = 6.
    m_Groesse.y = GetZeilen() > 0 ? m_dHoeheX * m_dZeilenAbstand * (GetZeilen() - 1) : 0.0;
    m_bBerechnet = 1;
}

void CTabelle::BerechneBreite()
{
    double dSumme = 0.0;
    for (double d : m_SpaltenBreiten)
        dSumme += d;
    const std::size_t n = m_SpaltenBreiten.size();
    // Widths of 10, 20 and 5 with an "X" 2 wide and a factor of 1 give 35 plus two gaps of 2, so
    // 39.
    m_Groesse.x = (n > 0 ? m_dBreiteX * m_dSpaltenAbstand * static_cast<double>(n - 1) : 0.0) + dSumme;
}

void CTabelle::SetTextHoehe(double dMeter)
{
    if (dMeter != m_dTextHoehe)
        m_bBerechnet = 0;
    m_dTextHoehe = dMeter;
}

const CPunkt2D& CTabelle::GetGroesse(const CArbeitsBereich* pBereich, CDC* pDC)
{
    Berechne(pBereich, pDC);
    return m_Groesse;
}

BOOL CTabelle::Zeichne(const CArbeitsBereich* pBereich, CDC* pDC, BOOL bVorbereiten)
{
    CTabellenText text(pBereich, kLayer, m_nSchrift);
    text.SetHoehe(m_dTextHoehe);
    const SchriftGewaehlt schrift(text, pBereich, pDC, bVorbereiten);
    const double dZeilenHoehe = GetZeilenHoehe();
    const CRect2D& fenster = pBereich->GetAusschnitt();
    const double dUnten = fenster.GetMin().y;
    const double dOben = fenster.GetMax().y;
    // Rows above the window are passed over without painting (from one row before the first that may
    // lie inside, against rounding); below it nothing is left to paint.
    const double dUeber = dZeilenHoehe > 0.0 ? std::floor((m_Position.y - dOben) / dZeilenHoehe) : 0.0;
    // From 100 with a pitch of 10 and the window's top at 75, 2.5 becomes row 2, which the test in
    // the loop still skips. The clamp precedes the cast since a negative number has no unsigned
    // value; a table wholly above starts past its last row.
    const unsigned nErste = static_cast<unsigned>(std::clamp(dUeber, 0.0, static_cast<double>(GetZeilen())));
    double x = m_Position.x;
    for (unsigned c = 0; c < GetSpalten(); ++c)
    {
        const double dBreite = m_SpaltenBreiten[c];
        // The first row speaks for its column, as Setzen gives a column one alignment.
        const int nAusrichtung = GetZeilen() > 0 ? Zugriff(0, c).m_iAusrichtung : CTabellenZelle::kLinks;
        // With x at 10 and a width of 6, right hangs at 16 and centred at 13.
        double dAnker = x;
        DWORD dwWort = kObenLinks;
        if (nAusrichtung == CTabellenZelle::kRechts)
        {
            dAnker = x + dBreite;
            dwWort = kObenRechts;
        }
        else if (nAusrichtung == CTabellenZelle::kMitte)
        {
            dAnker = x + dBreite / 2.0;
            dwWort = kObenMitte;
        }
        text.SetFlags(dwWort);
        for (unsigned r = nErste; r < GetZeilen(); ++r)
        {
            const double y = m_Position.y - dZeilenHoehe * r;
            // Rows run downwards, so those after this one lie lower still.
            if (y < dUnten)
                break;
            if (y <= dOben)
                Zugriff(r, c).Zeichne(pBereich, pDC, CPunkt2D(dAnker, y), text);
        }
        // The same gap as in BerechneBreite, so painted and reported width agree.
        x += m_dBreiteX * m_dSpaltenAbstand + dBreite;
    }
    return TRUE;
}

void CTabelle::AngleichenSpalten(CTabelle& andere, const CArbeitsBereich* pBereich,
                                 const CArbeitsBereich* pBereichAndere)
{
    // Without an area the length is compared as it stands.
    const auto aufPapier = [](const CArbeitsBereich* p, double d) { return p ? p->WeltZuBlattLaenge(d) : d; };
    const auto vomPapier = [](const CArbeitsBereich* p, double d) { return p ? p->BlattZuWeltLaenge(d) : d; };
    // A shorter second table is aligned in the columns it has.
    const std::size_t n = std::min(m_SpaltenBreiten.size(), andere.m_SpaltenBreiten.size());
    for (std::size_t c = 0; c < n; ++c)
    {
        const double dHier = aufPapier(pBereich, m_SpaltenBreiten[c]);
        const double dDort = aufPapier(pBereichAndere, andere.m_SpaltenBreiten[c]);
        // If a paper metre is 100 units here and 50 there, widths 5 and 3 are 0.05 and 0.06 on
        // paper, so this column becomes 6.
        if (dHier < dDort)
            m_SpaltenBreiten[c] = vomPapier(pBereich, dDort);
        else if (dDort < dHier)
            andere.m_SpaltenBreiten[c] = vomPapier(pBereichAndere, dHier);
    }
    BerechneBreite();
    andere.m_Groesse.x = m_Groesse.x;
}
