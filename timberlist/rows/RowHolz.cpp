/*
 * Holds one timber position's entered values and derives lengths, volume, surface, planing, weight
 * and price from them. Setters store a value and end in Geaendert, which marks the list modified
 * and passes the view on to Recalculate. Without a view the derived values stay as they were, so
 * they are only as fresh as the last Recalculate that had one. Prices, class rules, merge mode and
 * saw-list names come from the CQvDienste singleton. Rows travel as transfer records or as
 * comma-separated clipboard lines, whose writer and reader must agree on the field order.
 */
#include "timberlist/rows/RowHolz.h"

#include "model/lists/TransferSaetze.h"
#include "sprache/common/ids/TimberListIds.h"
#include "timberlist/masterdata/Hobelseite.h"
#include "timberlist/rows/QvAnsicht.h"
#include "timberlist/services/QvDienste.h"
#include "timberlist/utility/Zahlen.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// The planing sides a code counts: width faces and height faces.
struct SHobelSeiten
{
    int nBreite;
    int nHoehe;
};
// Indexed by the planing code, so the order is fixed by the codes of CHobelseite: code 6 is {2,
// 1}, two width faces and one height face.
constexpr SHobelSeiten kHobelSeiten[CHobelseite::kCodes] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0},
                                                            {0, 2}, {2, 1}, {1, 2}, {2, 2}};
// Below this the remainder of a length over its step counts as none.
constexpr double kRestToleranz = 0.0001;

// Splits at commas and yields at least one number, even for an empty text, so callers handle the
// empty list themselves. LeadingInt has to skip the blank after a comma, since MergePositionList
// writes ", " between numbers.
std::vector<int> Nummern(const CString& strListe)
{
    std::vector<int> nummern;
    std::string_view rest(strListe.GetString(), static_cast<std::size_t>(strListe.GetLength()));
    while (true)
    {
        const std::size_t nKomma = rest.find(',');
        nummern.push_back(LeadingInt(rest.substr(0, nKomma)));
        if (nKomma == std::string_view::npos)
            return nummern;
        rest.remove_prefix(nKomma + 1);
    }
}

// A clipboard text: in double quotes with its quotes doubled when it holds a comma or a quote.
std::string Feld(const CString& strText)
{
    const std::string_view text(strText.GetString(), static_cast<std::size_t>(strText.GetLength()));
    if (text.find_first_of(",\"") == std::string_view::npos)
        return std::string(text);
    // The text 6"x8 becomes "6""x8"; doubling lets Felder tell an inner quote from the closing
    // one.
    std::string feld = "\"";
    for (const char c : text)
    {
        if (c == '"')
            feld += '"';
        feld += c;
    }
    return feld + "\"";
}

// std::to_chars ignores the locale, so the decimal sign is a point and cannot be taken for the
// field separator. The buffer holds the longest case: 309 digits before the point, a sign, the
// point and three decimals.
std::string DreiStellen(double dWert)
{
    char text[400];
    const auto ende = std::to_chars(std::begin(text), std::end(text), dWert, std::chars_format::fixed, 3);
    return std::string(text, ende.ptr);
}

// The fields of a clipboard line after its marker, each unquoted; none when a quote is not closed.
std::optional<std::vector<std::string>> Felder(std::string_view zeile)
{
    // Starts with one open field, so an empty line gives one empty field and each separating comma
    // adds another.
    std::vector<std::string> felder(1);
    bool bInAnfuehrung = false;
    for (std::size_t i = 0; i < zeile.size(); ++i)
    {
        const char c = zeile[i];
        if (bInAnfuehrung)
        {
            // Inside quotes a comma is plain text and a doubled quote gives one quote; a single
            // quote ends the quoted part. A quote opens such a part only while the field is still
            // empty, elsewhere it is kept as a character.
            if (c != '"')
                felder.back() += c;
            else if (i + 1 < zeile.size() && zeile[i + 1] == '"')
                felder.back() += zeile[++i];
            else
                bInAnfuehrung = false;
        }
        else if (c == '"' && felder.back().empty())
            bInAnfuehrung = true;
        else if (c == ',')
            felder.emplace_back();
        else
            felder.back() += c;
    }
    if (bInAnfuehrung)
        return std::nullopt;
    return felder;
}

// Accepts a field only when the number fills it entirely: "12" is read, while "12x", " 12" and an
// empty field fail, as does a value too large for the type.
template <class Zahl> bool LiesFeld(const std::string& feld, Zahl& wert)
{
    const auto [pEnde, fehler] = std::from_chars(feld.data(), feld.data() + feld.size(), wert);
    // std::from_chars also reads "inf" and "nan", which would spread through every derived value.
    if constexpr (std::is_floating_point_v<Zahl>)
        if (!std::isfinite(wert))
            return false;
    return fehler == std::errc() && pEnde == feld.data() + feld.size();
}
} // namespace

// m_strBezeichnung copies m_strHolzart, which works only while m_strHolzart is declared before it,
// because members are initialised in declaration order.
CRowHolz::CRowHolz()
    : m_strHolzart(LoadLanguageString(IDS_QV_NEW_TIMBER)), m_strBezeichnung(m_strHolzart),
      m_strSchnittKlasse(CQvDienste::Get().GetHolzVorgaben().m_strSchnittKlasse),
      m_strQualitaetsKlasse(CQvDienste::Get().GetHolzVorgaben().m_strQualitaetsKlasse)
{
}

// Copies what was entered and the list assignment, but not derived values such as volume, weight
// and price; the copy needs a Recalculate with a view before those are read.
CRowHolz::CRowHolz(const CRowHolz& holz)
    : CRowObject(), m_bZwischensumme(holz.m_bZwischensumme), m_nStueck(holz.m_nStueck),
      m_strHolzart(holz.m_strHolzart), m_strBezeichnung(holz.m_strBezeichnung), m_dBreite(holz.m_dBreite),
      m_dHoehe(holz.m_dHoehe), m_dLaenge(holz.m_dLaenge), m_strSchnittKlasse(holz.m_strSchnittKlasse),
      m_strQualitaetsKlasse(holz.m_strQualitaetsKlasse), m_nHobelSeiten(holz.m_nHobelSeiten),
      m_dHobelLaenge(holz.m_dHobelLaenge), m_nMaschinenNummer(holz.m_nMaschinenNummer),
      m_dZugabe(holz.m_dZugabe), m_dSchrittweite(holz.m_dSchrittweite), m_strProfil(holz.m_strProfil),
      m_strProfilPraefix(holz.m_strProfilPraefix), m_strArtikelNummer(holz.m_strArtikelNummer),
      m_nSaegeListe(holz.m_nSaegeListe), m_strSaegeListe(holz.m_strSaegeListe),
      m_nPositionsNummer(holz.m_nPositionsNummer), m_strKommentar(holz.m_strKommentar),
      m_strPositionsListe(holz.m_strPositionsListe)
{
}

// The record's position number is text, of which the leading integer counts. Weight and price are
// not taken from the record, as Recalculate derives them.
CRowHolz::CRowHolz(const CTransferHolz& satz)
    : m_bZwischensumme(satz.m_nZwischensumme != 0), m_nStueck(satz.m_nStueck),
      m_strHolzart(satz.m_strHolzart), m_strBezeichnung(satz.m_strBezeichnung), m_dBreite(satz.m_dBreite),
      m_dHoehe(satz.m_dHoehe), m_dLaenge(satz.m_dLaenge), m_strSchnittKlasse(satz.m_strSchnittKlasse),
      m_strQualitaetsKlasse(satz.m_strQualitaetsKlasse), m_nHobelSeiten(satz.m_nHobelSeiten),
      m_dHobelLaenge(satz.m_dHobelLaenge), m_nMaschinenNummer(satz.m_nMaschinenNummer),
      m_dZugabe(satz.m_dZugabe), m_dSchrittweite(satz.m_dSchrittweite), m_strProfil(satz.m_strProfil),
      m_strProfilPraefix(satz.m_strProfilPraefix), m_strArtikelNummer(satz.m_strArtikelNummer),
      m_nPositionsNummer(LeadingInt(satz.m_strPositionsNummer)), m_strKommentar(satz.m_strKommentar),
      m_strPositionsListe(satz.m_strPositionsListe)
{
}

void CRowHolz::ToTransfer(CTransferHolz& satz) const
{
    // Clears the record first, so that nothing from an earlier use remains in fields not set
    // below.
    satz = CTransferHolz();
    satz.m_strPositionsNummer.Format("%d", m_nPositionsNummer);
    satz.m_strKommentar = m_strKommentar;
    satz.m_strPositionsListe = m_strPositionsListe;
    satz.m_strHolzart = m_strHolzart;
    satz.m_strBezeichnung = m_strBezeichnung;
    satz.m_strArtikelNummer = m_strArtikelNummer;
    satz.m_strProfilPraefix = m_strProfilPraefix;
    satz.m_strProfil = m_strProfil;
    satz.m_nStueck = m_nStueck;
    satz.m_nMaschinenNummer = m_nMaschinenNummer;
    satz.m_dLaenge = m_dLaenge;
    satz.m_dBreite = m_dBreite;
    satz.m_dHoehe = m_dHoehe;
    satz.m_dHobelLaenge = m_dHobelLaenge;
    satz.m_nHobelSeiten = m_nHobelSeiten;
    satz.m_strQualitaetsKlasse = m_strQualitaetsKlasse;
    satz.m_strSchnittKlasse = m_strSchnittKlasse;
    satz.m_nZwischensumme = m_bZwischensumme ? 1 : 0;
    satz.m_dZugabe = m_dZugabe;
    satz.m_dSchrittweite = m_dSchrittweite;
    // Weight and price are those of the last Recalculate that had a view.
    satz.m_dGewicht = m_dGewicht;
    satz.m_dPreis = m_dPreis;
}

// Adds the allowance, then rounds up to a multiple of the step: 4.10 + 0.05 with step 0.25 leaves
// 0.15 over, giving 4.15 - 0.15 + 0.25 = 4.25. A step of 0 means no rounding and must not reach
// std::fmod, which would return NaN.
double CRowHolz::GetEffectiveLength() const
{
    double dLaenge = m_dLaenge + m_dZugabe;
    if (m_dSchrittweite != 0.0 && dLaenge != 0.0)
    {
        const double dRest = std::fmod(dLaenge, m_dSchrittweite);
        // A remainder just short of a full step, caused by floating-point error, does no harm:
        // removing it and adding the step lands on practically the same length.
        if (dRest > kRestToleranz)
            dLaenge = dLaenge - dRest + m_dSchrittweite;
    }
    return dLaenge;
}

void CRowHolz::Recalculate(const CQvAnsicht* pView)
{
    if (!pView)
        return;
    // All results below build on the rounded sizes, so they agree with what the columns show; the
    // planing length f enters unrounded.
    const double w = pView->RoundWidth(m_dBreite);
    const double h = pView->RoundHeight(m_dHoehe);
    const double L = pView->RoundLength(GetEffectiveLength());
    const double c = m_nStueck;
    const double f = m_dHobelLaenge;
    // Three pieces of 0.1 x 0.2 x 4 give cross-section 0.02, total length 12, volume 0.24 and
    // surface 2 * (0.06 + 3.6) = 7.32, end faces included.
    m_dQuerschnitt = w * h;
    m_dGesamtLaenge = c * L;
    m_dVolumen = c * L * w * h;
    m_dOberflaeche = 2.0 * (c * w * h + c * L * (w + h));
    // Keeps the table index in range, since transfer records and pasted lines can bring in any
    // integer. Code 6 with c = 3, f = 4, w = 0.1, h = 0.2 gives a run of 3 * 12 = 36 and an area
    // of 12 * (0.2 + 0.2) = 4.8.
    if (m_nHobelSeiten > 0 && m_nHobelSeiten < CHobelseite::kCodes)
    {
        const SHobelSeiten seiten = kHobelSeiten[m_nHobelSeiten];
        m_dHobelLaufLaenge = (seiten.nBreite + seiten.nHoehe) * c * f;
        m_dHobelFlaeche = c * f * (seiten.nBreite * w + seiten.nHoehe * h);
    }
    else
        m_dHobelLaufLaenge = m_dHobelFlaeche = 0.0;

    CQvDienste& dienste = CQvDienste::Get();
    const CSkGkInfo info = dienste.GetSkGkInfo(m_strSchnittKlasse, m_strQualitaetsKlasse);
    double dPreis = 0.0;
    double dUeberlaengenPreis = 0.0;
    double dUeberbreitenPreis = 0.0;
    info.GetPreise(dPreis, dUeberlaengenPreis, dUeberbreitenPreis);
    m_dGewicht = m_dVolumen * info.GetGewicht();
    m_dPreis = m_dVolumen * dPreis;
    // Surcharges are prices per volume on top of the base price. A length exactly at the limit
    // already counts, and both surcharges can apply to one row.
    if (info.IsUeberlaenge() && L >= info.GetUeberlaenge())
        m_dPreis += m_dVolumen * dUeberlaengenPreis;
    if (info.IsUeberbreite() && m_dQuerschnitt >= info.GetUeberbreite())
        m_dPreis += m_dVolumen * dUeberbreitenPreis;

    // A row assigned to stock keeps that assignment; for any other the saw list is looked up anew
    // on each recalculation, so changed sizes or classes can move it to another list or to none.
    if (m_nSaegeListe != kLager)
        m_nSaegeListe = dienste.GetSwListeName(*this, m_strSaegeListe) ? kSaegewerk : kKeineListe;
}

void CRowHolz::Geaendert(const CQvAnsicht* pView)
{
    CQvDienste::Get().SetListModified(true);
    Recalculate(pView);
}

void CRowHolz::SetPlaningSidesText(const CString& strText, const CQvAnsicht* pView)
{
    SetPlaningSides(CHobelseite::PlaningSidesCode(strText), pView);
}

// strGesetzt refers to the class member just assigned, so the setter must store the new class
// before calling. If the pair is not valid, that class is reset and the other one stays. This
// precedes Geaendert because prices are looked up by the pair.
void CRowHolz::PruefeKombination(CString& strGesetzt, const CQvAnsicht* pView)
{
    if (!CQvDienste::Get().IsKombinationGueltig(&m_strSchnittKlasse, &m_strQualitaetsKlasse))
        strGesetzt = kKeineKlasse;
    Geaendert(pView);
}

void CRowHolz::SetCutClass(const CString& strKlasse, const CQvAnsicht* pView)
{
    m_strSchnittKlasse = strKlasse;
    PruefeKombination(m_strSchnittKlasse, pView);
}

void CRowHolz::SetQualityClass(const CString& strKlasse, const CQvAnsicht* pView)
{
    m_strQualitaetsKlasse = strKlasse;
    PruefeKombination(m_strQualitaetsKlasse, pView);
}

void CRowHolz::SetListAssignment(SaegeListe liste, const CString& strName)
{
    m_nSaegeListe = liste;
    m_strSaegeListe = strName;
    // Without a view nothing is looked up here, so the given assignment holds until the next
    // Recalculate with one, which keeps only kLager unconditionally.
    Geaendert(nullptr);
}

void CRowHolz::AddCount(int nStueck)
{
    // Adds in long long, so that INT_MAX + 1 ends at INT_MAX instead of overflowing.
    m_nStueck = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(m_nStueck) + nStueck, INT_MIN, INT_MAX));
    Geaendert(nullptr);
}

std::vector<int> CRowHolz::GetPositionListNumbers() const
{
    // Nummern would return one number for an empty text, hence the separate case.
    return m_strPositionsListe.IsEmpty() ? std::vector<int>() : Nummern(m_strPositionsListe);
}

void CRowHolz::MergePositionList(int nNummer, const CString& strListe)
{
    std::vector<int> nummern = GetPositionListNumbers();
    // An empty strListe means the other row stands for the single number nNummer; otherwise its
    // list replaces that number. "3, 7" merged with number 5 becomes "3, 5, 7". Numbers occurring
    // twice are kept twice.
    if (strListe.IsEmpty())
        nummern.push_back(nNummer);
    else
    {
        const std::vector<int> neue = Nummern(strListe);
        nummern.insert(nummern.end(), neue.begin(), neue.end());
    }
    std::sort(nummern.begin(), nummern.end());
    CString strNeu;
    for (const int nZahl : nummern)
    {
        CString strZahl;
        strZahl.Format(strNeu.IsEmpty() ? "%d" : ", %d", nZahl);
        strNeu += strZahl;
    }
    m_strPositionsListe = strNeu;
    Geaendert(nullptr);
}

bool CRowHolz::IsSameTimber(const CRowHolz& holz) const
{
    const auto gleicheMasse = [&]
    {
        // Compares the doubles exactly, and the lengths with allowance and step applied, so rows
        // with different entered lengths can still match. Piece count and machine number play no
        // part.
        return m_dBreite == holz.m_dBreite && m_dHoehe == holz.m_dHoehe &&
               GetEffectiveLength() == holz.GetEffectiveLength() &&
               m_strBezeichnung == holz.m_strBezeichnung &&
               m_strQualitaetsKlasse == holz.m_strQualitaetsKlasse &&
               m_strSchnittKlasse == holz.m_strSchnittKlasse && m_nHobelSeiten == holz.m_nHobelSeiten &&
               m_dHobelLaenge == holz.m_dHobelLaenge;
    };
    switch (CQvDienste::Get().GetHolzVorgaben().m_nSammelModus)
    {
    case CHolzVorgaben::kNachProfil:
        return gleicheMasse() && m_strProfil == holz.m_strProfil &&
               m_strProfilPraefix == holz.m_strProfilPraefix;
    case CHolzVorgaben::kGanzeListe:
        return gleicheMasse();
    case CHolzVorgaben::kNachMaschinenNummer:
        // Here the machine number alone decides, whatever the sizes; 0 counts as no number and
        // matches nothing, not even another 0.
        return m_nMaschinenNummer != 0 && m_nMaschinenNummer == holz.m_nMaschinenNummer;
    default:
        return false;
    }
}

CString CRowHolz::GetPlaningSidesText() const
{
    return CHobelseite::PlaningSidesText(m_nHobelSeiten);
}

CString CRowHolz::GetListText() const
{
    switch (m_nSaegeListe)
    {
    case kSaegewerk:
        return m_strSaegeListe;
    case kLager:
        return LoadLanguageString(IDS_QV_STOCK);
    default:
        return kKeineKlasse;
    }
}

CString CRowHolz::CopyToClipboardLine() const
{
    // Writes the marker and twelve fields in the order PasteFromClipboardLine reads them by index.
    // Sizes keep three decimals, so finer digits are lost in a copy.
    const std::string zeile = std::string(LoadLanguageString(IDS_QV_CLIPBOARD_MARKER).GetString()) + "," +
                              Feld(m_strBezeichnung) + "," + Feld(m_strQualitaetsKlasse) + "," +
                              Feld(m_strSchnittKlasse) + "," + std::to_string(m_nMaschinenNummer) + "," +
                              (m_bZwischensumme ? "1" : "0") + "," + std::to_string(m_nStueck) + "," +
                              DreiStellen(m_dBreite) + "," + DreiStellen(m_dHoehe) + "," +
                              DreiStellen(m_dLaenge) + "," + DreiStellen(m_dZugabe) + "," +
                              std::to_string(m_nHobelSeiten) + "," + DreiStellen(m_dHobelLaenge) + "\n";
    return CString(zeile.c_str(), static_cast<int>(zeile.size()));
}

CRowHolz::Einfuegen CRowHolz::PasteFromClipboardLine(const CString& strZeile, const CQvAnsicht* pView)
{
    const CString strMarke = LoadLanguageString(IDS_QV_CLIPBOARD_MARKER) + ",";
    // A length of 1 means the marker text is empty and only the comma is left, which would
    // otherwise match any line starting with a comma.
    if (strMarke.GetLength() <= 1 || strZeile.Left(strMarke.GetLength()) != strMarke)
        return kKeineHolzZeile;
    std::string_view rest(strZeile.GetString() + strMarke.GetLength(),
                          static_cast<std::size_t>(strZeile.GetLength() - strMarke.GetLength()));
    // Strips "\n" before "\r", so lines ending in either "\n" or "\r\n" leave a clean last number
    // for LiesFeld.
    if (!rest.empty() && rest.back() == '\n')
        rest.remove_suffix(1);
    if (!rest.empty() && rest.back() == '\r')
        rest.remove_suffix(1);
    const std::optional<std::vector<std::string>> felder = Felder(rest);
    // Must change together with the fields CopyToClipboardLine writes.
    constexpr std::size_t kFelder = 12;
    if (!felder || felder->size() != kFelder)
        return kUngueltig;
    const std::vector<std::string>& f = *felder;
    int nMaschine = 0, nZwischensumme = 0, nStueck = 0, nHobelSeiten = 0;
    double dBreite = 0, dHoehe = 0, dLaenge = 0, dZugabe = 0, dHobelLaenge = 0;
    // Reads all numbers into locals before any member is set, so a line refused as kUngueltig
    // leaves the row unchanged.
    if (!LiesFeld(f[3], nMaschine) || !LiesFeld(f[4], nZwischensumme) || !LiesFeld(f[5], nStueck) ||
        !LiesFeld(f[6], dBreite) || !LiesFeld(f[7], dHoehe) || !LiesFeld(f[8], dLaenge) ||
        !LiesFeld(f[9], dZugabe) || !LiesFeld(f[10], nHobelSeiten) || !LiesFeld(f[11], dHobelLaenge))
        return kUngueltig;
    m_strBezeichnung = CString(f[0].c_str(), static_cast<int>(f[0].size()));
    m_strQualitaetsKlasse = CString(f[1].c_str(), static_cast<int>(f[1].size()));
    m_strSchnittKlasse = CString(f[2].c_str(), static_cast<int>(f[2].size()));
    m_bZwischensumme = nZwischensumme != 0;
    m_nStueck = nStueck;
    m_dBreite = dBreite;
    m_dHoehe = dHoehe;
    m_dLaenge = dLaenge;
    m_dZugabe = dZugabe;
    m_nHobelSeiten = nHobelSeiten;
    m_dHobelLaenge = dHobelLaenge;
    // Values the line does not carry, such as profile, step and comment, keep what the row had
    // before.
    Geaendert(pView);
    return kEingefuegt;
}
