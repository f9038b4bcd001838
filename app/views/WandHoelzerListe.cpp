/*
 * Turns timbers and plates into the tab-separated text rows of the wall list. HolzSatz and
 * PlattenSatz fill one record per piece, in metres and radians; SchreibeArt and SchreibePlatten
 * then order the records, sum equal numbers if asked, and append heads and rows to the caller's
 * string array. Lengths and angles become text when a row is built, so sorting and summing work on
 * plain numbers. Whether a group still needs its head is remembered by the caller, in the title or
 * the flag passed by reference, so the same variable has to go through all calls of one group.
 */
#include "app/views/WandHoelzerListe.h"

#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/solids/KoerperFlaechen.h"
#include "model/members/Holz.h"
#include "model/positions/HolzMuster.h"
#include "sprache/common/ids/ComputationIds.h"
#include "sprache/common/ids/WandListenIds.h"
#include "values/Double.h"
#include "values/ValueSettings.h"
#include "values/Winkel.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <cmath>
#include <utility>

namespace wandhoelzer
{
namespace
{
constexpr int kHolzNummerBreite = 3;
constexpr int kFuenfLeer = 5;
constexpr int kFlaecheUnten = 5;
constexpr int kFlaecheOben = 6;

// A missing axis shows up here too: a zero vector gives 0 - 1 = -1 and fails the test.
bool IstEinheitsvektor(const CPunkt& v)
{
    return IsZero(v.Betrag() - 1.0);
}

CString WinkelText(double dRadiant, bool bUnten)
{
    // The test is made in radians, before the conversion. It catches a cut without an angle as
    // well as the 0 that EndWinkel returns when it can't tell one.
    if (IsZero(dRadiant))
        return "**.**";
    const double dGrad = RadToDeg(dRadiant);
    CString text;
    if (bUnten)
        text.Format("%.2lf", dGrad);
    else
    {
        Winkel winkel;
        winkel.m_Value = dGrad;
        WinkelToText(text, winkel, 0);
    }
    return text;
}

CString EinheitText()
{
    switch (GetEingabeformat())
    {
    case 0:
        return LoadLanguageString(IDS_WHL_EINHEIT_M);
    case 1:
        return LoadLanguageString(IDS_WHL_EINHEIT_CM);
    case 2:
        return LoadLanguageString(IDS_WHL_EINHEIT_MM);
    default:
        return LoadLanguageString(IDS_WHL_EINHEIT_FT);
    }
}

// The tab follows every cell, the last one included, so a row of six cells carries six tabs, and
// empty cells must still be passed to keep later ones in their column.
CString Zeile(std::initializer_list<CString> zellen)
{
    CString zeile;
    for (const CString& zelle : zellen)
        zeile += zelle + "\t";
    return zeile;
}

// Number 7 becomes "007" followed by five blanks.
CString NummernZelle(int nNummer)
{
    return NummerText(nNummer, kHolzNummerBreite) + CString(' ', kFuenfLeer);
}
} // namespace

// The width is a minimum: 1234 at width 3 stays "1234", and width 0, used for the counts, adds
// nothing.
CString NummerText(int nNummer, int nBreite)
{
    CString text = IntToText(nNummer);
    text.Remove(' ');
    while (text.GetLength() < nBreite)
        text = "0" + text;
    return text;
}

CString LaengenText(double dMeter)
{
    const Double laenge(dMeter);
    return DoubleToText(laenge.InEingabeEinheit(), laenge.GetNachkommastellen());
}

// Expects axes of length 1, which HolzSatz checks before calling; otherwise the dot products below
// would not be components in the member's frame.
double EndWinkel(const CHolz& holz, int nFlaechenArt)
{
    CRefObjectArray<CFlaeche> flaechen(1);
    holz.GetFlaechenNachArt(flaechen, nFlaechenArt);
    // The array is set up with base 1, so its single entry is read at index 1. No face, several
    // faces or a face of another type all end in the null pointer and the result 0.
    const auto* pFlaeche =
        flaechen.GetSize() == 1 ? dynamic_cast<const CHolzFlaeche*>(flaechen.GetAt(1)) : nullptr;
    const CEbene* pEbene = pFlaeche ? pFlaeche->GetEbene() : nullptr;
    if (!pEbene)
        return 0.0;
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    const CHolzMuster* pMuster = holz.GetMuster();
    // The pair copies both old axes before anything is assigned, so z receives the former y and
    // not the value just written to it.
    if (pMuster && pMuster->IstBreiteHoeheGetauscht())
        std::tie(y, z) = std::pair(-1.0 * z, y);
    const auto imRahmen = [&](const CPunkt& p)
    { return CPunkt(p.Skalarprodukt(x), p.Skalarprodukt(y), p.Skalarprodukt(z)); };
    CPunkt aufpunkt;
    pEbene->GetAufpunkt(aufpunkt);
    const CPunkt normale = imRahmen(pEbene->GetNormale());
    const CEbene ebene(imRahmen(aufpunkt), normale);
    // Tested before the y part, so a normal lying along x alone is handled here. For a = 3.3 the
    // bottom gives about 0.158 and the top about -0.158: the same angle counts with opposite sign
    // at the two ends.
    if (IsZero(normale.z))
    {
        const double a = ebene.GetHorizontalWinkel();
        return nFlaechenArt == kFlaecheUnten ? a - kPi : kPi - a;
    }
    if (IsZero(normale.y))
        return ebene.GetNeigungswinkel();
    // A normal with both a y and a z part is a compound cut that one angle can't describe; the row
    // then shows "**.**".
    return 0.0;
}

CHLDatenSatz HolzSatz(const CHolz& holz)
{
    CHLDatenSatz satz;
    // The record keeps a plain pointer and does not own the member, which has to outlive any use
    // of it.
    satz.m_pHolz = &holz;
    satz.m_nNummer = holz.GetNummer();
    CPunkt x, y, z;
    holz.GetRichtungen(x, y, z);
    if (!IstEinheitsvektor(x) || !IstEinheitsvektor(y) || !IstEinheitsvektor(z))
    {
        satz.m_bOhneRahmen = true;
        return satz;
    }
    holz.GetAbmessungenGedreht(CHolz::kNurKoerper, satz.m_dLaenge, satz.m_dBreite, satz.m_dHoehe);
    satz.m_dWinkelUnten = EndWinkel(holz, kFlaecheUnten);
    satz.m_dWinkelOben = EndWinkel(holz, kFlaecheOben);
    return satz;
}

// The thickness goes into m_dHoehe and the plate's height into m_dPlattenHoehe; PlattenZeile
// relies on this split when it prints width/height first and the thickness after it.
CHLDatenSatz PlattenSatz(const SListenPlatte& platte)
{
    CHLDatenSatz satz;
    satz.m_nNummer = platte.nNummer;
    satz.m_dBreite = platte.dBreite;
    satz.m_dHoehe = platte.dStaerke;
    satz.m_dPlattenHoehe = platte.dHoehe;
    return satz;
}

// The exchange sort is not stable: numbers 2a, 2b, 1 come out as 1, 2b, 2a, because the 1 changes
// places with 2a. Another sort would list equal numbers in a different order.
void SortiereNachNummer(std::vector<CHLDatenSatz>& saetze)
{
    Tauschsortierung(saetze,
                     [](const CHLDatenSatz& a, const CHLDatenSatz& b) { return a.m_nNummer < b.m_nNummer; });
}

void SortiereNachBreite(std::vector<CHLDatenSatz>& saetze)
{
    Tauschsortierung(saetze,
                     [](const CHLDatenSatz& a, const CHLDatenSatz& b) { return a.m_dBreite > b.m_dBreite; });
}

// Works on records in any order. With three records of number 4 the counts 1, 1, 1 become 2, 0, 1
// and then 3, 0, 0. The emptied records stay in the vector, so the writers have to skip those with
// count 0. Sizes and angles are not compared; the first record's are the ones shown.
void FasseZusammen(std::vector<CHLDatenSatz>& saetze)
{
    for (std::size_t j = 1; j < saetze.size(); ++j)
        for (std::size_t k = 0; k < j && !saetze[j].m_bOhneRahmen; ++k)
            if (!saetze[k].m_bOhneRahmen && saetze[k].m_nAnzahl > 0 &&
                saetze[k].m_nNummer == saetze[j].m_nNummer)
            {
                saetze[k].m_nAnzahl += saetze[j].m_nAnzahl;
                saetze[j].m_nAnzahl = 0;
            }
}

CString HolzZeile(const CHLDatenSatz& satz)
{
    // The blank cells keep this row at the same six columns as a measured one.
    if (satz.m_bOhneRahmen)
        return Zeile({NummernZelle(satz.m_nNummer), NummerText(satz.m_nAnzahl, 0),
                      LoadLanguageString(IDS_WHL_OHNE_RAHMEN), "", "", ""});
    return Zeile({NummernZelle(satz.m_nNummer), NummerText(satz.m_nAnzahl, 0),
                  LaengenText(satz.m_dBreite) + "/" + LaengenText(satz.m_dHoehe), LaengenText(satz.m_dLaenge),
                  WinkelText(satz.m_dWinkelUnten, true), WinkelText(satz.m_dWinkelOben, false)});
}

CString PlattenZeile(const CHLDatenSatz& satz)
{
    return Zeile({NummernZelle(satz.m_nNummer), NummerText(satz.m_nAnzahl, 0),
                  LaengenText(satz.m_dBreite) + "/" + LaengenText(satz.m_dPlattenHoehe),
                  LaengenText(satz.m_dHoehe), " ", " "});
}

void SchreibeWandKopf(CStringArray& zeilen, const CString& titel)
{
    zeilen.Add(Zeile({" "}));
    zeilen.Add(Zeile({titel, LoadLanguageString(IDS_WHL_ANZAHL), LoadLanguageString(IDS_WHL_BREITE_STAERKE),
                      LoadLanguageString(IDS_WHL_LAENGE), LoadLanguageString(IDS_WHL_ABSCHNITT),
                      LoadLanguageString(IDS_WHL_ABSCHNITT)}));
    // Six cells again, so the unit stands under the length and the two end names under the cut
    // columns.
    zeilen.Add(Zeile(
        {"", "", "", EinheitText(), LoadLanguageString(IDS_WHL_UNTEN), LoadLanguageString(IDS_WHL_OBEN)}));
}

void SchreibePlattenKopf(CStringArray& zeilen, const CString& titel)
{
    zeilen.Add(Zeile({" "}));
    zeilen.Add(Zeile({titel, LoadLanguageString(IDS_WHL_ANZAHL), LoadLanguageString(IDS_WHL_BREITE_HOEHE),
                      LoadLanguageString(IDS_WHL_STAERKE), "", ""}));
    zeilen.Add(Zeile({" "}));
}

// The records are taken by value, so sorting and summing leave the caller's vector alone. A kind
// without records returns before the title is touched, which leaves the head to the next kind that
// has some.
void SchreibeArt(CStringArray& zeilen, CString& titel, UINT nArtTitel, std::vector<CHLDatenSatz> saetze,
                 bool bZusammenfassen)
{
    SortiereNachNummer(saetze);
    if (bZusammenfassen)
        FasseZusammen(saetze);
    if (saetze.empty())
        return;
    if (!titel.IsEmpty())
    {
        SchreibeWandKopf(zeilen, titel);
        titel.Empty();
    }
    zeilen.Add(LoadLanguageString(nArtTitel));
    for (const CHLDatenSatz& satz : saetze)
        if (satz.m_nAnzahl > 0)
            zeilen.Add(HolzZeile(satz));
}

void SchreibePlatten(CStringArray& zeilen, const CString& titel, bool& bKopfGeschrieben,
                     std::vector<CHLDatenSatz> saetze, bool bZusammenfassen)
{
    // Summing comes before sorting here, so the record that survives is the first in collected
    // order. The exchange sort could otherwise bring another record of the same number to the
    // front.
    if (bZusammenfassen)
        FasseZusammen(saetze);
    SortiereNachBreite(saetze);
    if (saetze.empty())
        return;
    if (!bKopfGeschrieben)
    {
        SchreibePlattenKopf(zeilen, titel);
        zeilen.Add(LoadLanguageString(IDS_BERECHNUNG_PLATTEN));
        bKopfGeschrieben = true;
    }
    for (const CHLDatenSatz& satz : saetze)
        if (satz.m_nAnzahl > 0)
            zeilen.Add(PlattenZeile(satz));
}
} // namespace wandhoelzer
