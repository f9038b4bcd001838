/*
 * Finds the rafters of chosen carrier planes, measures them and turns the measurements into
 * tab-separated text lines. EbenenMitHoelzern can supply the planes, Sammle fills one SSparren per
 * rafter, and Zeilen formats them with the mode that ArtAusEinstellungen reads from the settings.
 * A measure that can't be had travels as CHolz::kNichtGefunden from the measuring functions to the
 * text, where it becomes "*". Zeilen compares each rafter only with the one before it, so it
 * depends on the order by plane and position that Sammle produces.
 */
#include "app/views/SparrenListe.h"

#include "core/iter/SimpleIter.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/computation/Teilung.h"
#include "model/computation/TeilungsListe.h"
#include "model/computation/TeilungsPosition.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "model/settings/AllgemeineEinstellungen.h"
#include "model/settings/SettingFunctions.h"
#include "sprache/common/ids/MemberKindIds.h"
#include "sprache/common/ids/SheetIds.h"
#include "values/Double.h"
#include "values/ValueSettings.h"
#include "values/numbers/NumberText.h"
#include "values/numbers/UnitText.h"
#include "values/numbers/Units.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace sparrenliste
{
namespace
{
// A start this close to the eaves is the eaves.
constexpr double kTraufToleranz = 0.001;
// The face the start is measured on, and the one taken when the member has none of that kind.
constexpr int kMessFlaeche = CHolzFlaeche::kOben;
constexpr int kMessFlaecheErsatz = 12;
// The jack-rafter bits that set the bottom and the top cut out vertically.
constexpr int kUntenLotrecht = 4;
constexpr int kObenLotrecht = 8;

// The units row by input format (m, cm, mm, ft), for the angle mode and for the setting-out modes.
constexpr UINT kEinheitenWinkel[4] = {
    IDS_SPARRENLISTE_EINHEITEN_WINKEL_M, IDS_SPARRENLISTE_EINHEITEN_WINKEL_CM,
    IDS_SPARRENLISTE_EINHEITEN_WINKEL_MM, IDS_SPARRENLISTE_EINHEITEN_WINKEL_FT};
constexpr UINT kEinheitenAnriss[4] = {
    IDS_SPARRENLISTE_EINHEITEN_ANRISS_M, IDS_SPARRENLISTE_EINHEITEN_ANRISS_CM,
    IDS_SPARRENLISTE_EINHEITEN_ANRISS_MM, IDS_SPARRENLISTE_EINHEITEN_ANRISS_FT};

// Compared with a tolerance, since the marker is an ordinary double: a real measure within
// GeoEps() of it would also count as no value.
bool IstKeinWert(double d)
{
    return std::fabs(d - CHolz::kNichtGefunden) < GeoEps();
}

// A length in the input unit with its decimals; "*" for no value.
CString Laenge(double d)
{
    // Tested before formatting, otherwise the marker would be printed as if it were a length.
    if (IstKeinWert(d))
        return "*";
    CString text;
    DoubleToDisplayText(text, Double(d), kFormatCurrent);
    return text;
}

// Takes no input format, so a change of the length unit leaves the angle texts as they are.
CString Grad(double dGrad)
{
    return DoubleToText(dGrad, 3);
}

// Index into kEinheitenWinkel and kEinheitenAnriss, so it has to stay within 0 to 3. Inches share
// the row for feet, and a format not named here falls back to metres.
int EinheitenIndex(int nEingabeformat)
{
    switch (nEingabeformat)
    {
    case kFormatCentimetres:
        return 1;
    case kFormatMillimetres:
        return 2;
    case kFormatFeet:
    case kFormatInches:
        return 3;
    default:
        return 0;
    }
}

// The plane square to the slope through the eaves point of the roof-plane definition behind the
// plane; without one, through the plane's own eaves line.
std::optional<CEbene> TraufEbene(const CTraegerFlaeche& ebene)
{
    // The plane's own slope is the starting value; it stays when there is no definition, or when
    // the definition has no carrier plane of its own.
    CPunkt steigung = ebene.GetSteigungsvektor();
    CPunkt traufpunkt;
    if (CKonstruktionsDachflaechenDialogTyp* pDefinition = ebene.GetKonstruktionsDachflaechenDialogTyp())
    {
        traufpunkt = pDefinition->GetTraufpunkt();
        if (const CTraegerFlaeche* pDachflaeche = pDefinition->GetTraegerFlaeche())
            steigung = pDachflaeche->GetSteigungsvektor();
    }
    else
    {
        // GetTraufLinie delivers both ends of the line; one point is enough to place the plane, so
        // the second is dropped.
        CPunkt ende;
        if (!ebene.GetTraufLinie(traufpunkt, ende))
            return std::nullopt;
    }
    // A slope vector of practically no length gives the plane no direction. Sammle then enters
    // kNichtGefunden as the start, and the row shows "*".
    if (steigung.Betrag() < GeoEps())
        return std::nullopt;
    // With the slope vector as the normal, distances from this plane run along the slope and not
    // horizontally or vertically.
    return CEbene(traufpunkt, steigung);
}

// The smallest signed distance of the corners of the outline of the member's measuring face from
// the eaves plane; none without the face.
double Traufabstand(const CHolz& holz, const CEbene& traufe)
{
    // The array is based at 1, which is why the first face is read with GetAt(1). The substitute
    // kind is queried only when the first query finds nothing.
    CRefObjectArray<CFlaeche> flaechen(1);
    if (holz.GetFlaechenNachArt(flaechen, kMessFlaeche) == 0)
        holz.GetFlaechenNachArt(flaechen, kMessFlaecheErsatz);
    const CKurve* pUmriss = flaechen.GetSize() ? flaechen.GetAt(1)->GetKurve(1) : nullptr;
    if (!pUmriss || pUmriss->GetAnzahlKanten() == 0)
        return CHolz::kNichtGefunden;
    double dMin = 0.0;
    for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
    {
        const CObjKante* pKante = pUmriss->GetKante(j, TRUE);
        const CObjPunkt* pAnfang = pKante ? pKante->GetAnfangsPunkt(pUmriss) : nullptr;
        if (!pAnfang)
            continue;
        const double d = traufe.Abstand(*pAnfang);
        dMin = j == 1 ? d : std::min(dMin, d);
    }
    // Leftovers of the calculation are set to exactly 0: -0.0004 becomes 0, while -0.002 lies
    // outside the tolerance and stays negative.
    return std::fabs(dMin) < kTraufToleranz ? 0.0 : dMin;
}

// Each query delivers the values of both ends at once. The lambda then fills the two SSchnitt
// alike, the member's start going to the bottom and its end to the top, with a separate bit of the
// jack-rafter kind for each.
void LiesSchnitte(const CHolz& holz, SSparren& sparren)
{
    std::array<Double, 3> anfang;
    std::array<Double, 3> ende;
    holz.GetKopfSchnittWerte(anfang, ende);
    Double seiteAnfang;
    Double seiteEnde;
    Winkel winkelAnfang;
    Winkel winkelEnde;
    holz.GetKopfSchnittMasse(seiteAnfang, seiteEnde, winkelAnfang, winkelEnde);
    const int nSchiftArt = holz.GetSchiftArt();
    const auto setze = [](SSchnitt& schnitt, const std::array<Double, 3>& werte, bool bLotrecht,
                          const Double& seite, const Winkel& winkel)
    {
        // The order of the three values is that of Modus, because SchnittZellen uses the mode
        // directly as the index into anriss.
        for (std::size_t i = 0; i < werte.size(); ++i)
            schnitt.anriss[i] = werte[i].m_Value;
        schnitt.bLotrecht = bLotrecht;
        schnitt.dSeite = seite.m_Value;
        // Radians become degrees here, so pi / 4 is stored as 45; Grad expects degrees.
        schnitt.dMaschinenWinkel = winkel.m_Value * 180.0 / kPi;
    };
    setze(sparren.unten, anfang, (nSchiftArt & kUntenLotrecht) != 0, seiteAnfang, winkelAnfang);
    setze(sparren.oben, ende, (nSchiftArt & kObenLotrecht) != 0, seiteEnde, winkelEnde);
}

// Stops at the first position that holds a member; an empty list of positions gives false.
bool HaeltHoelzer(const CTeilung& teilung)
{
    const CTeilungsListe& positionen = teilung.GetPositionen();
    for (POSITION pos = positionen.GetHeadPosition(); pos;)
        if (positionen.GetNext(pos)->GetHolzAnzahl() > 0)
            return true;
    return false;
}
} // namespace

SArt ArtAusEinstellungen()
{
    SArt art;
    if (const CAllgemeineEinstellungen* pEinstellungen = GetEinstellungen<CAllgemeineEinstellungen>())
    {
        // The mode later serves as an index into the three values of an end, so a stored number
        // outside 0 to 2 is pulled to the nearest limit: 7 becomes 2.
        art.nModus = std::clamp(pEinstellungen->m_Grundeinstellung2_2, 0, 2);
        art.bZwischenmass = pEinstellungen->m_Grundeinstellung2_1 != 0;
    }
    // Set even without a settings object; the mode and the interim measure then keep the defaults
    // of SArt.
    art.nEingabeformat = GetEingabeformat();
    return art;
}

// The first, second and units rows differ only between the angle mode and the two setting-out
// modes. The third row alone tells the three modes apart and also names the distance or the
// interim measure, which makes six variants.
std::vector<CString> Kopfzeilen(const SArt& art)
{
    const bool bWinkel = art.nModus == kWinkel;
    UINT nDritte = 0;
    if (bWinkel)
        nDritte =
            art.bZwischenmass ? IDS_SPARRENLISTE_KOPF3_WINKEL_ZWISCHENMASS : IDS_SPARRENLISTE_KOPF3_WINKEL;
    else if (art.nModus == kWaagerechtLotrecht)
        nDritte = art.bZwischenmass ? IDS_SPARRENLISTE_KOPF3_WAAGERECHT_ZWISCHENMASS
                                    : IDS_SPARRENLISTE_KOPF3_WAAGERECHT;
    else
        nDritte = art.bZwischenmass ? IDS_SPARRENLISTE_KOPF3_SCHRAEGE_ZWISCHENMASS
                                    : IDS_SPARRENLISTE_KOPF3_SCHRAEGE;
    const int nEinheit = EinheitenIndex(art.nEingabeformat);
    return {LoadLanguageString(bWinkel ? IDS_SPARRENLISTE_KOPF1_WINKEL : IDS_SPARRENLISTE_KOPF1_ANRISS),
            LoadLanguageString(bWinkel ? IDS_SPARRENLISTE_KOPF2_WINKEL : IDS_SPARRENLISTE_KOPF2_ANRISS),
            LoadLanguageString(nDritte),
            LoadLanguageString(bWinkel ? kEinheitenWinkel[nEinheit] : kEinheitenAnriss[nEinheit])};
}

// Every path yields exactly three cells, each closed by a tab, so that the columns of the
// following end stay in line.
CString SchnittZellen(const SSchnitt& schnitt, double dHoehe, const SArt& art)
{
    const double dEps = GeoEps();
    const double dAnriss = schnitt.anriss[static_cast<std::size_t>(art.nModus)];
    CString zellen;
    // The run in slope tells whether the end is cut at all; the other modes' values follow from it.
    if (IstKeinWert(schnitt.anriss[0]) || IstKeinWert(dAnriss))
        zellen = "*\t*\t";
    else if (std::fabs(schnitt.anriss[0]) < dEps)
        zellen = "-\t-\t";
    else
    {
        zellen = art.nModus == kWinkel ? Grad(dAnriss) : Laenge(dAnriss);
        if (art.nModus == kWaagerechtLotrecht)
        {
            // The loaded text holds one letter per direction, the horizontal one first and the
            // vertical one second. The length is checked because a language's text may be shorter;
            // the value then stands without a letter.
            const CString buchstaben = LoadLanguageString(IDS_SPARRENLISTE_WAAGERECHT_LOTRECHT);
            const int i = schnitt.bLotrecht ? 1 : 0;
            if (buchstaben.GetLength() > i)
                zellen += buchstaben.Mid(i, 1);
        }
        zellen += "\t" + Grad(schnitt.dMaschinenWinkel) + "\t";
    }
    // The test for zero comes before the division in the angle mode. There a height of 0.20 and a
    // side value of 0.20 give atan(1), shown as 45 degrees.
    if (IstKeinWert(schnitt.dSeite))
        zellen += "*";
    else if (std::fabs(schnitt.dSeite) < dEps)
        zellen += "-";
    else if (art.nModus == kWinkel)
        zellen += Grad(std::atan(dHoehe / schnitt.dSeite) * 180.0 / kPi);
    else
        zellen += Laenge(schnitt.dSeite);
    return zellen + "\t";
}

// Example with width 0.08 and positions 1.00 and 1.80 on one plane: m is 0.96 and 1.76. The second
// row shows the distance 0.80, or as interim measure 0.80 - 0.08 = 0.72.
std::vector<CString> Zeilen(const std::vector<SSparren>& sparren, const SArt& art)
{
    const double dEps = GeoEps();
    std::vector<CString> zeilen;
    double dBreiteVorher = 0.0;
    double dMassVorher = 0.0;
    const SSparren* pVorher = nullptr;
    for (const SSparren& s : sparren)
    {
        const double m = s.dPosition - s.dBreite / 2.0;
        // Each plane's first rafter is measured from the reference point, with no neighbour.
        if (!pVorher || pVorher->nEbene != s.nEbene)
        {
            dMassVorher = 0.0;
            dBreiteVorher = 0.0;
        }
        const double d = m - dMassVorher;
        // Only the cross-section counts here, not the plane: when the next plane begins with the
        // same width and height, no new group row appears.
        if (!pVorher || std::fabs(pVorher->dBreite - s.dBreite) > dEps ||
            std::fabs(pVorher->dHoehe - s.dHoehe) > dEps)
            zeilen.push_back(Laenge(s.dBreite) + " / " + Laenge(s.dHoehe));
        // The designation is cut to its first eight characters.
        CString zeile = s.strName.Left(8) + "\t";
        for (const double dWert : {m, art.bZwischenmass ? d - dBreiteVorher : d, s.dTraufe, s.dLaenge})
            zeile += Laenge(dWert) + "\t";
        zeile += SchnittZellen(s.unten, s.dHoehe, art);
        zeile += SchnittZellen(s.oben, s.dHoehe, art);
        zeilen.push_back(zeile);
        dMassVorher = m;
        dBreiteVorher = s.dBreite;
        // Points into the caller's vector, which is not changed while the loop runs.
        pVorher = &s;
    }
    return zeilen;
}

// Works in three passes: pick the candidates, sort them, then read their measures. Existing
// entries of sparren are neither cleared nor sorted in with the new ones.
void Sammle(const CRefObjectArray<CTraegerFlaeche>& ebenen, std::vector<SSparren>& sparren)
{
    struct SKandidat
    {
        const CHolz* pHolz;
        const CTraegerFlaeche* pEbene;
        double dPosition;
    };
    std::vector<SKandidat> kandidaten;
    for (CTypIter<CHolz> iter; const CHolz* pHolz = iter.GetNext();)
    {
        if (pHolz->GetBezeichnungsId() != IDS_KIND_RAFTER || pHolz->IstWerkstoff2() || !pHolz->GetKoerper())
            continue;
        // A member at another kind of position, or at none, has no place along a division and is
        // left out.
        const auto* pPosition = KindCast<const CTeilungsPosition>(pHolz->GetPosition());
        if (!pPosition)
            continue;
        // The search ends at the first matching plane, so a rafter that lies on several of the
        // chosen planes is still listed once.
        for (int i = ebenen.m_nBase; i <= ebenen.GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pEbene = ebenen.GetAt(i);
                pEbene && pHolz->LiegtAufTraegerFlaeche(*pEbene))
            {
                kandidaten.push_back({pHolz, pEbene, pPosition->GetPosition()});
                break;
            }
    }
    // Stable, so rafters with the same plane number and the same position keep the order in which
    // the iterator gave them.
    std::stable_sort(kandidaten.begin(), kandidaten.end(),
                     [](const SKandidat& a, const SKandidat& b)
                     {
                         if (a.pEbene->GetNummer() != b.pEbene->GetNummer())
                             return a.pEbene->GetNummer() < b.pEbene->GetNummer();
                         return a.dPosition < b.dPosition;
                     });
    const CTraegerFlaeche* pEbeneVorher = nullptr;
    std::optional<CEbene> traufe;
    for (const SKandidat& k : kandidaten)
    {
        // After sorting, the rafters of a plane follow one another, so the eaves plane is worked
        // out again only when the plane changes.
        if (k.pEbene != pEbeneVorher)
            traufe = TraufEbene(*k.pEbene);
        pEbeneVorher = k.pEbene;
        SSparren s;
        s.nEbene = k.pEbene->GetNummer();
        s.strName = k.pHolz->GetBezeichnung();
        s.dPosition = k.dPosition;
        s.dBreite = k.pHolz->GetBreite();
        s.dHoehe = k.pHolz->GetHoehe();
        s.dTraufe = traufe ? Traufabstand(*k.pHolz, *traufe) : CHolz::kNichtGefunden;
        s.dLaenge = k.pHolz->GetOberseitenLaenge();
        LiesSchnitte(*k.pHolz, s);
        sparren.push_back(s);
    }
}

// Faces are counted from 1 here. Without a carrier the loop does not start and the result is
// empty.
CRefObjectArray<CTraegerFlaeche> EbenenMitHoelzern()
{
    CRefObjectArray<CTraegerFlaeche> ebenen(1);
    const CTraegerMultiPlane* pTraeger = GetTraegerMultiPlane();
    for (int i = 1; pTraeger && i <= pTraeger->GetAnzahlFlaechen(); ++i)
    {
        CTraegerFlaeche* pEbene = pTraeger->GetFlaeche(i);
        const CTeilung* pTeilung = pEbene ? pEbene->GetTeilung() : nullptr;
        if (pTeilung && HaeltHoelzer(*pTeilung))
            ebenen.Add(pEbene);
    }
    return ebenen;
}
} // namespace sparrenliste
