/*
 * Turns the price and page settings into comma-separated profile texts and back. Reading starts
 * from a default-constructed object and replaces a value only where its field is present and
 * usable, so short or damaged texts leave defaults in place. Writing must keep the field positions
 * that reading expects.
 */
#include "timberlist/frame/QvProfilWerte.h"

#include "timberlist/utility/Zahlen.h"

#include <cctype>
#include <vector>

namespace
{
// Splits at most nHoechstens - 1 times, and the last field keeps the rest with its commas:
// "1,2,a,b" with 3 gives "1", "2" and "a,b". An empty text gives one empty field, so the result is
// never empty.
std::vector<CString> KommaFelder(const CString& strText, int nHoechstens)
{
    std::vector<CString> felder;
    int nAnfang = 0;
    while (static_cast<int>(felder.size()) + 1 < nHoechstens)
    {
        const int nKomma = strText.Find(',', nAnfang);
        if (nKomma < 0)
            break;
        felder.push_back(strText.Mid(nAnfang, nKomma - nAnfang));
        nAnfang = nKomma + 1;
    }
    felder.push_back(strText.Mid(nAnfang));
    return felder;
}

// Looks at the first character after the blanks and at nothing behind it: "12x" passes, "x12" and
// an empty field do not.
bool IstZahl(const CString& strFeld)
{
    const CString feld = CString(strFeld).TrimLeft();
    return !feld.IsEmpty() && (std::isdigit(static_cast<unsigned char>(feld[0])) || feld[0] == '-' ||
                               feld[0] == '+' || feld[0] == '.');
}

void LiesInt(const std::vector<CString>& felder, std::size_t nFeld, int& rWert)
{
    if (nFeld < felder.size() && IstZahl(felder[nFeld]))
        rWert = LeadingInt(felder[nFeld]);
}

// The text up to its first blank, leading blanks skipped.
CString ErstesWort(const CString& strText)
{
    CString wort = CString(strText).TrimLeft();
    for (int i = 0; i < wort.GetLength(); ++i)
        if (std::isspace(static_cast<unsigned char>(wort[i])))
            return wort.Left(i);
    return wort;
}
} // namespace

CQvPreisEinstellung CQvPreisEinstellung::AusText(const CString& strText)
{
    CQvPreisEinstellung preise;
    const std::vector<CString> felder = KommaFelder(strText, 3);
    LiesInt(felder, 0, preise.m_nModus);
    if (felder.size() > 1 && IstZahl(felder[1]))
        preise.m_dKurs = LeadingDouble(felder[1]);
    // An empty currency field keeps the default, and text behind the first word is dropped.
    if (felder.size() > 2 && !ErstesWort(felder[2]).IsEmpty())
        preise.m_strWaehrung = ErstesWort(felder[2]);
    return preise;
}

CString CQvPreisEinstellung::AlsText() const
{
    CString text;
    text.Format("%d,%s,%s", m_nModus, static_cast<LPCTSTR>(RealText(m_dKurs)),
                static_cast<LPCTSTR>(m_strWaehrung));
    return text;
}

CString CQvPreisEinstellung::GetWaehrung() const
{
    if (m_nModus == kEuro)
        return "EUR";
    return m_nModus == kLandesWaehrung ? m_strWaehrung : CString();
}

CQvSeitenEinstellung CQvSeitenEinstellung::AusText(const CString& strRaender, const CString& strAbsender)
{
    CQvSeitenEinstellung seite;
    const std::vector<CString> felder = KommaFelder(strRaender, 8);
    // Fields count from 0: "0,0,0,0,20,1,0,1" gives the top margin 20, address printing 1 and grid
    // printing 0.
    LiesInt(felder, 4, seite.m_nObererRand);
    LiesInt(felder, 5, seite.m_nAdresseDrucken);
    LiesInt(felder, 6, seite.m_nRasterDrucken);
    LiesInt({strAbsender}, 0, seite.m_nAbsenderDrucken);
    return seite;
}

CString CQvSeitenEinstellung::RaenderText() const
{
    CString text;
    // The three values stand at positions 4 to 6, where AusText looks for them; the other
    // positions are written as constants.
    text.Format("0,0,0,0,%d,%d,%d,1", m_nObererRand, m_nAdresseDrucken, m_nRasterDrucken);
    return text;
}

CString CQvSeitenEinstellung::AbsenderText() const
{
    CString text;
    text.Format("%d", m_nAbsenderDrucken);
    return text;
}
