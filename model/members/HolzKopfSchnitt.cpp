// The head cuts of a rafter as the rafter list and the profile drawings measure them: the run of each
// cut along the member, its angle, and the length of the top face.
#include "model/members/Holz.h"

#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"

#include <cmath>

namespace
{
// The special faces that machinings put on the top of a member; their edge at the start head
// starts the top face's length.
constexpr int kSonderOberseite = 12;
// A start edge no longer than this is no start edge of the top.
constexpr double kMindestStartKante = 0.1;

int ArtVon(const CFlaeche* pFlaeche)
{
    const auto* pHolzFlaeche = KindCast<const CHolzFlaeche>(pFlaeche);
    return pHolzFlaeche ? pHolzFlaeche->GetFlaechenArt() : -1;
}

BOOL IstKopf(int nArt)
{
    return nArt == CHolzFlaeche::kAnfangsKopf || nArt == CHolzFlaeche::kEndKopf;
}

// Calls the visitor with every edge of every curve of the face, its two ends in the curve's running
// direction and the face across it.
template <class Besucher> void FuerJedeKante(const CFlaeche& flaeche, Besucher&& besuche)
{
    for (int k = 1; k <= flaeche.GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = flaeche.GetKurve(k);
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            const CObjKante* pKante = pKurve->GetKante(j, TRUE);
            const CObjPunkt* pAnfang = pKante->GetAnfangsPunkt(pKurve);
            const CObjPunkt* pEnde = pKante->GetEndPunkt(pKurve);
            if (pAnfang && pEnde)
                besuche(*pAnfang, *pEnde, pKante->GetNachbarFlaeche(&flaeche, TRUE));
        }
    }
}

CRefObjectArray<CFlaeche> FlaechenDerArt(const CHolzMultiPlane& koerper, int nArt)
{
    CRefObjectArray<CFlaeche> flaechen(1);
    koerper.SammleUnterobjekteNachArt(flaechen, nArt, nArt);
    return flaechen;
}

// The run along X of the top face from the start edge of the special faces: the corners of their
// edges at the start head, each brought onto the top plane, give the start; the farthest outline
// point of the top faces (of the special faces without a top) the end. 0 without such an edge.
double StartKantenLaenge(const CRefObjectArray<CFlaeche>& sonder, const CRefObjectArray<CFlaeche>& oben,
                         const CPunkt& x, const CPunkt& y)
{
    const double dEps = GeoEps();
    const CEbene* pOben = oben.GetSize() ? oben.GetAt(1)->GetEbene() : nullptr;
    BOOL bGezaehlt = FALSE;
    double dStart = 0.0;
    const auto nimm = [&](CPunkt p, const CFlaeche& kopf)
    {
        CPunkt aufOben;
        const CEbene quer(p, y);
        if (pOben && SchnittpunktDreiEbenen(aufOben, &quer, kopf.GetEbene(), pOben))
            p = aufOben;
        const double d = p.Skalarprodukt(x);
        if (!bGezaehlt || d - dStart < -dEps)
            dStart = d;
        bGezaehlt = TRUE;
    };
    for (int i = 1; i <= sonder.GetSize(); ++i)
        FuerJedeKante(*sonder.GetAt(i),
                      [&](const CPunkt& p, const CPunkt& q, const CFlaeche* pKopf)
                      {
                          if (ArtVon(pKopf) != CHolzFlaeche::kAnfangsKopf)
                              return;
                          nimm(p, *pKopf);
                          nimm(q, *pKopf);
                      });
    if (!bGezaehlt)
        return 0.0;
    const CRefObjectArray<CFlaeche>& ende = oben.GetSize() ? oben : sonder;
    double dWeitester = -1e6;
    for (int i = 1; i <= ende.GetSize(); ++i)
        FuerJedeKante(*ende.GetAt(i), [&](const CPunkt& p, const CPunkt&, const CFlaeche*)
                      { dWeitester = std::fmax(dWeitester, p.Skalarprodukt(x) - dStart); });
    return std::fabs(dWeitester);
}

// The extent along X of the face's outline.
double LaengeEntlang(const CFlaeche& flaeche, const CPunkt& x)
{
    double dMin = 0.0;
    double dMax = 0.0;
    GetFlaechenAusdehnung(flaeche, x, dMin, dMax);
    return dMax - dMin;
}
} // namespace

BOOL CHolz::GetKopfSchnittMasse(Double& anfangsLaenge, Double& endLaenge, Winkel& anfangsWinkel,
                                Winkel& endWinkel) const
{
    Double* laengen[2] = {&anfangsLaenge, &endLaenge};
    Winkel* winkel[2] = {&anfangsWinkel, &endWinkel};
    int anzahl[2] = {0, 0};
    for (Double* pLaenge : laengen)
        *pLaenge = Double(kNichtGefunden);
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    const CRefObjectArray<CFlaeche> seiten = FlaechenDerArt(*pKoerper, CHolzFlaeche::kMinusY);
    for (int i = 1; i <= seiten.GetSize(); ++i)
        FuerJedeKante(*seiten.GetAt(i),
                      [&](const CPunkt& p, const CPunkt& q, const CFlaeche* pNachbar)
                      {
                          const int nArt = ArtVon(pNachbar);
                          if (!IstKopf(nArt))
                              return;
                          const int nEnde = nArt == CHolzFlaeche::kEndKopf ? 1 : 0;
                          // The cut's line in the side, taken upwards, against the member's square.
                          CPunkt d = q - p;
                          if (d.Skalarprodukt(z) < 0.0)
                              d = -1.0 * d;
                          *laengen[nEnde] = Double(std::fabs(d.Skalarprodukt(x)));
                          winkel[nEnde]->SetBogenmass(std::atan2(d.Skalarprodukt(z), d.Skalarprodukt(x)) -
                                                      M_PI / 2.0);
                          ++anzahl[nEnde];
                      });
    BOOL bGefunden = TRUE;
    for (int nEnde = 0; nEnde < 2; ++nEnde)
    {
        if (anzahl[nEnde] > 1)
            *laengen[nEnde] = Double(kNichtGefunden);
        if (anzahl[nEnde] != 1)
            bGefunden = FALSE;
    }
    return bGefunden;
}

double CHolz::GetOberseitenLaenge() const
{
    return GetTeilOberseitenLaenge(0);
}

double CHolz::GetTeilOberseitenLaenge(int nTeil) const
{
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return 0.0;
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    const CRefObjectArray<CFlaeche> sonder = FlaechenDerArt(*pKoerper, kSonderOberseite);
    if (sonder.GetSize())
    {
        const double dStart = StartKantenLaenge(sonder, FlaechenDerArt(*pKoerper, CHolzFlaeche::kOben), x, y);
        if (dStart > kMindestStartKante)
            return dStart;
    }
    // Part 0 is the whole body.
    const CHolzMultiPlane* pTeil = pKoerper;
    CRefObjectArray<CHolzMultiPlane> teile(1);
    if (nTeil > 0)
    {
        GetKoerperGeometrie(teile);
        if (nTeil > teile.GetSize())
            return 0.0;
        pTeil = teile.GetAt(nTeil);
    }
    const CRefObjectArray<CFlaeche> oben = FlaechenDerArt(*pTeil, CHolzFlaeche::kOben);
    return oben.GetSize() ? LaengeEntlang(*oben.GetAt(1), x) : 0.0;
}

BOOL CHolz::GetKopfSchnittWerte(std::array<Double, 3>& anfang, std::array<Double, 3>& ende) const
{
    for (std::array<Double, 3>* pSatz : {&anfang, &ende})
        pSatz->fill(Double(kNichtGefunden));
    const CHolzMultiPlane* pKoerper = GetKoerper();
    if (!pKoerper)
        return FALSE;
    CPunkt x;
    GetRichtungX(x);
    double werte[2] = {kNichtGefunden, kNichtGefunden};
    int anzahl[2] = {0, 0};
    const CRefObjectArray<CFlaeche> oben = FlaechenDerArt(*pKoerper, CHolzFlaeche::kOben);
    for (int i = 1; i <= oben.GetSize(); ++i)
        FuerJedeKante(*oben.GetAt(i),
                      [&](const CPunkt& p, const CPunkt& q, const CFlaeche* pNachbar)
                      {
                          const int nArt = ArtVon(pNachbar);
                          if (!IstKopf(nArt) || (q - p).IsParallel(x))
                              return;
                          const int nEnde = nArt == CHolzFlaeche::kEndKopf ? 1 : 0;
                          werte[nEnde] = std::fabs((q - p).Skalarprodukt(x));
                          ++anzahl[nEnde];
                      });
    for (int nEnde = 0; nEnde < 2; ++nEnde)
        if (anzahl[nEnde] > 1 || werte[nEnde] == kNichtGefunden)
            return FALSE;

    const double dNeigung = oben.GetAt(1)->GetNeigungswinkel();
    const double dBreite = Abmessungen(FALSE)[1];
    const int nSchiftArt = GetSchiftArt();
    const int nNachUnten[2] = {4, 8};
    std::array<Double, 3>* saetze[2] = {&anfang, &ende};
    for (int nEnde = 0; nEnde < 2; ++nEnde)
    {
        std::array<Double, 3>& satz = *saetze[nEnde];
        const double dWert = werte[nEnde];
        satz[0] = Double(dWert);
        satz[1] = Double(std::atan2(dBreite, dWert) * 180.0 / M_PI);
        satz[2] =
            Double(dWert * ((nSchiftArt & nNachUnten[nEnde]) ? std::sin(dNeigung) : std::cos(dNeigung)));
    }
    return TRUE;
}
