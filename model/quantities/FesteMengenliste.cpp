/*
 * Turns the totals of a finished take-off into the lines of the fixed list.
 * SchreibeFesteMengenliste sets the order of the items and lets the quantity options choose
 * between volume and length or between length and count. It passes each item to a
 * CFesteMengenliste, whose public methods format the number, pick the unit and end in Zeile. Zeile
 * alone knows the two line forms and appends to the caller's array. As the HWS record number is
 * taken from that array's size, whatever the caller has put there beforehand shifts the numbering.
 */
#include "model/quantities/FesteMengenliste.h"

#include "geometry/NumberFunctions.h"
#include "model/quantities/MEEintrag.h"
#include "model/quantities/MassenSummen.h"
#include "model/settings/MassenEinstellungen.h"
#include "sprache/common/ids/ListIds.h"
#include "sprache/common/ids/MassenAusgabeIds.h"
#include "sprache/common/ids/UnitIds.h"
#include "values/Double.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"
#include "values/text/ListenName.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace
{
// The template with its printf conversions of numbers (%d, %i, %f with flags, width and
// precision) replaced by the numbers in turn, "%%" by "%"; a conversion without a number left, or of
// another kind, stays as it is. Nothing else of the template is read as a format.
CString ErsetzeUmwandlungen(const CString& vorlage, const std::vector<double>& werte)
{
    CString ergebnis;
    // Index of the next number to use; it moves on only when a conversion has really been
    // replaced.
    std::size_t nWert = 0;
    const int n = vorlage.GetLength();
    for (int i = 0; i < n; ++i)
    {
        if (vorlage[i] != '%')
        {
            ergebnis += vorlage[i];
            continue;
        }
        if (i + 1 < n && vorlage[i + 1] == '%')
        {
            ergebnis += '%';
            ++i;
            continue;
        }
        // j runs over flags, width and precision up to the conversion letter. In "%5.1f" it passes
        // "5", "." and "1" and stops at "f".
        int j = i + 1;
        while (j < n && std::strchr("-+ 0#", vorlage[j]))
            ++j;
        while (j < n && std::isdigit(static_cast<unsigned char>(vorlage[j])))
            ++j;
        if (j < n && vorlage[j] == '.')
            for (++j; j < n && std::isdigit(static_cast<unsigned char>(vorlage[j]));)
                ++j;
        const char art = j < n ? vorlage[j] : '\0';
        // strchr also finds the terminating null of "dif", so a template that ends inside a
        // conversion needs the separate test for '\0'. In the refused cases only the percent sign
        // is copied here; the characters after it follow as plain text in the next rounds, so "%s"
        // comes out as "%s".
        if (!std::strchr("dif", art) || art == '\0' || nWert >= werte.size())
        {
            ergebnis += '%';
            continue;
        }
        const CString umwandlung = vorlage.Mid(i, j - i + 1);
        CString text;
        if (art == 'f')
        {
            // With the decimal comma of every quantity output.
            text.Format(umwandlung, werte[nWert]);
            // Works on the formatted number alone, so full stops elsewhere in the template are
            // kept.
            text.Replace('.', ',');
        }
        else
            text.Format(umwandlung.Left(umwandlung.GetLength() - 1) + "ld", static_cast<long>(werte[nWert]));
        ++nWert;
        ergebnis += text;
        // Leaves i on the conversion letter; the loop's own increment then steps past it.
        i = j;
    }
    return ergebnis;
}

// Whole millimetres of a strap's extent in metres, a rounding error below the millimetre kept off.
double Millimeter(double dMeter)
{
    // 0.0399 m gives 40.05 and so 40, while 0.0398 m gives 39.95 and so 39.
    return std::floor((dMeter + 0.00015) * 1000.0);
}
} // namespace

CFesteMengenliste::CFesteMengenliste(CStringArray& zeilen, bool bHWS, int nEingabeformat)
    : m_Zeilen(zeilen), m_bHWS(bHWS), m_nEingabeformat(nEingabeformat)
{
}

UINT CFesteMengenliste::EinheitId(int nEingabeformat, int nArt)
{
    static constexpr UINT kEinheiten[4][3] = {
        {IDS_UNIT_RUNNING_METRE, IDS_UNIT_SQUARE_METRE, IDS_UNIT_CUBIC_METRE},
        {IDS_UNIT_CENTIMETRE, IDS_UNIT_SQUARE_CENTIMETRE, IDS_UNIT_CUBIC_CENTIMETRE},
        {IDS_UNIT_MILLIMETRE, IDS_UNIT_SQUARE_MILLIMETRE, IDS_UNIT_CUBIC_MILLIMETRE},
        {IDS_UNIT_INPUT_FEET_INCHES, IDS_UNIT_SQUARE_FOOT, IDS_UNIT_CUBIC_FOOT},
    };
    // Formats 0 to 2 have their own row, and any other value, negative ones included, takes the
    // feet and inches row. Format 1 with nArt 2 gives square centimetres. nArt is not checked and
    // must be 1 to 3, since it indexes the row directly.
    const int nZeile = nEingabeformat >= 0 && nEingabeformat <= 2 ? nEingabeformat : 3;
    return kEinheiten[nZeile][nArt - 1];
}

CString CFesteMengenliste::Zahl(double dWert, int nArt) const
{
    // Double supplies both the converted value and the number of decimals, separately for length,
    // area and volume, because an area or volume does not convert by the factor of a length.
    const Double wert(dWert);
    switch (nArt)
    {
    case CMEEintrag::kFlaeche:
        return DoubleToText(wert.InEingabeEinheitFlaeche(), wert.GetNachkommastellenFlaeche());
    case CMEEintrag::kVolumen:
        return DoubleToText(wert.InEingabeEinheitVolumen(), wert.GetNachkommastellenVolumen());
    default:
        return DoubleToText(wert.InEingabeEinheit(), wert.GetNachkommastellen());
    }
}

void CFesteMengenliste::Menge(UINT nId, double dWert, int nArt)
{
    // The number follows the input unit that Double converts into, the unit text follows
    // m_nEingabeformat. The format given to the constructor must therefore be the one Double uses,
    // or number and unit disagree.
    Zeile(nId, Zahl(dWert, nArt), EinheitId(m_nEingabeformat, nArt));
}

void CFesteMengenliste::Anzahl(UINT nId, int nAnzahl)
{
    Zeile(nId, IntToText(nAnzahl), IDS_UNIT_PIECES);
}

void CFesteMengenliste::Bolzen(int nAnzahl, double dLaenge)
{
    // The length goes into the item's texts as a number in metres and is not converted to the
    // input unit; the quantity of the line is the count in both cases.
    if (IsZero(dLaenge))
        Anzahl(IDS_ML_BOLZEN, nAnzahl);
    else
        Zeile(IDS_ML_BOLZEN_MIT_MASS, IntToText(nAnzahl), IDS_UNIT_PIECES, {dLaenge});
}

void CFesteMengenliste::Rispenband(double dLaenge, double dBreite, double dDicke)
{
    Zeile(IDS_ML_RISPENBAND, Zahl(dLaenge, CMEEintrag::kLaenge),
          EinheitId(m_nEingabeformat, CMEEintrag::kLaenge), {Millimeter(dBreite), Millimeter(dDicke)});
}

void CFesteMengenliste::Zeile(UINT nId, const CString& zahl, UINT nEinheitId,
                              const std::vector<double>& werte)
{
    const CString einheit = LoadLanguageString(nEinheitId);
    if (!m_bHWS)
    {
        // The blank in front of a count is kept in this form; only the HWS form below strips it.
        m_Zeilen.Add(ErsetzeUmwandlungen(GetListenName(nId), werte) + "\t" + zahl + "\t" + einheit);
        return;
    }
    CString nummer = zahl;
    nummer.TrimLeft(' ');
    CString satz;
    // Counts the lines already there: with just the header record in the array, the first item
    // becomes "02".
    satz.Format("%02d", static_cast<int>(m_Zeilen.GetSize()) + 1);
    // The HWS part brings two semicolons of its own, as in "01;L;Timber". With one after the
    // record number, one after the marker, one after the number and three at the end, that makes
    // the eight semicolons of a nine-field record.
    m_Zeilen.Add(satz + ";" + ErsetzeUmwandlungen(GetHWSTeil(nId), werte) + "?;" + nummer + ";" + einheit +
                 ";;;");
}

void SchreibeFesteMengenliste(const SMassenSummen& summen, const CMEEintragArray& rispenbaender,
                              const CMassenEinstellungen& optionen, bool bHWS, int nEingabeformat,
                              CStringArray& zeilen)
{
    CFesteMengenliste liste(zeilen, bHWS, nEingabeformat);
    // Impregnation and joinery have no totals of their own here: both repeat the timber total, as
    // volume or as length.
    const auto holz = [&](UINT nId, bool bKubik)
    {
        if (bKubik)
            liste.Menge(nId, summen.m_HolzVolumen, CMEEintrag::kVolumen);
        else
            liste.Menge(nId, summen.m_HolzLaenge, CMEEintrag::kLaenge);
    };
    const auto laengeOderStueck = [&](UINT nId, bool bLaenge, double dLaenge, int nAnzahl)
    {
        if (bLaenge)
            liste.Menge(nId, dLaenge, CMEEintrag::kLaenge);
        else
            liste.Anzahl(nId, nAnzahl);
    };
    // The options' first choice (0) is the cubic measure, the length.
    liste.Menge(IDS_ML_HOLZ, summen.m_HolzVolumen, CMEEintrag::kVolumen);
    holz(IDS_MENGE_IMPRAEGNIERUNG, optionen.m_ME_Einheiten_1 == 0);
    holz(IDS_MENGE_ABBUND, optionen.m_ME_Einheiten_5 == 0);
    laengeOderStueck(IDS_MENGE_SCHIFTER, optionen.m_ME_Einheiten_2 == 0, summen.m_SchifterLaenge,
                     summen.m_SchifterAnzahl);
    liste.Menge(IDS_ML_ZUSCHLAG_GRATE, summen.m_GratLaenge, CMEEintrag::kLaenge);
    const bool bGaupenLaenge = optionen.m_ME_Einheiten_3 == 0;
    double dGaupenLaenge = 0.0;
    int nGaupen = 0;
    // The total is summed from the same arrays as the lines per kind below, so the two agree.
    for (int k = 0; k < SMassenSummen::kGaupenArten; ++k)
    {
        dGaupenLaenge += summen.m_GaupenLaenge[k];
        nGaupen += summen.m_GaupenAnzahl[k];
    }
    laengeOderStueck(IDS_MENGE_GAUPEN, bGaupenLaenge, dGaupenLaenge, nGaupen);
    // Kinds without a dormer get no line, whereas the total above is written even when it is 0.
    // The text id is found by adding k, so the ids of the kinds must follow one another in the
    // order of the arrays.
    for (int k = 0; k < SMassenSummen::kGaupenArten; ++k)
        if (summen.m_GaupenAnzahl[k] != 0)
            laengeOderStueck(IDS_ML_GAUPE_ART_0 + k, bGaupenLaenge, summen.m_GaupenLaenge[k],
                             summen.m_GaupenAnzahl[k]);
    liste.Menge(IDS_ML_FACHWERK, summen.m_FachwerkLaenge, CMEEintrag::kLaenge);
    liste.Menge(IDS_ML_HOBELN, summen.m_HobelLaenge, CMEEintrag::kLaenge);
    liste.Anzahl(IDS_ML_SPARRENKOEPFE, summen.m_Sparrenkoepfe);
    liste.Anzahl(IDS_ML_GRATSPARRENKOEPFE, summen.m_Gratsparrenkoepfe);
    liste.Anzahl(IDS_ML_PFETTENKOEPFE, summen.m_Pfettenkoepfe);
    liste.Menge(IDS_ML_TRAUFSCHALUNG, summen.m_Dachflaeche, CMEEintrag::kFlaeche);
    liste.Menge(IDS_ML_TRAUFBOHLE, summen.m_Traufschalung, CMEEintrag::kLaenge);
    for (const SBolzenSatz& bolzen : summen.m_Bolzen)
        liste.Bolzen(bolzen.nAnzahl, bolzen.dLaenge);
    liste.Anzahl(IDS_ML_BETONANKER, summen.m_Betonanker);
    // One line for each strap entry, so an empty array gives none. Elements 1 and 2 of m_Abmessung
    // are handed on as width and thickness.
    for (int i = 0; i < rispenbaender.GetSize(); ++i)
    {
        const CMEEintrag& band = rispenbaender[i];
        liste.Rispenband(band.m_Menge[CMEEintrag::kLaenge], band.m_Abmessung[1], band.m_Abmessung[2]);
    }
    // The estimate is used only when no purlin anchor was counted, and it has its own text so that
    // the reader can tell the two apart.
    if (summen.m_Pfettenanker != 0)
        liste.Anzahl(IDS_ML_PFETTENANKER, summen.m_Pfettenanker);
    else
        liste.Anzahl(IDS_ML_PFETTENANKER_GESCHAETZT, summen.m_PfettenankerGeschaetzt);
    laengeOderStueck(IDS_MENGE_STELLBRETTER, optionen.m_ME_Einheiten_4 == 0, summen.m_StellbrettLaenge,
                     summen.m_StellbrettAnzahl);
    liste.Anzahl(IDS_ML_SPARRENNAEGEL, summen.m_Sparrennaegel);
    // The order of the lines is not that of the array: element 1 is the inner hangers, 0 the outer
    // ones and 2 the bearings.
    liste.Anzahl(IDS_ML_BALKENSCHUH_INNEN, summen.m_Balkenschuhe[1]);
    liste.Anzahl(IDS_ML_BALKENSCHUH_AUSSEN, summen.m_Balkenschuhe[0]);
    liste.Anzahl(IDS_ML_BALKENAUFLAGER, summen.m_Balkenschuhe[2]);
}
