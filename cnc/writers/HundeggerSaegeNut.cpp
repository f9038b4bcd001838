// The saw grooves of the Hundegger writers. The K1 family saws a face whose edge runs level under
// the saw side in one groove across the side, and otherwise short grooves from the blade's point
// towards the edge's deeper end; the P10 and P8 always saw grooves along the edge, centred on the
// cut line and measured along the tilted blade.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/writers/MaschinenSchreiber.h"
#include "geometry/NumberFunctions.h"

#include <cmath>
#include <utility>

namespace
{
// The largest difference of the edge's two depths under the side for one groove across it.
constexpr double kEbeneKante = 0.001;
// A cut tilted more than this is sawn from the next side.
constexpr double kSteilsterSchnitt = kPi / 3.0;
// The depth the blade saws from the next side, and the length of its chord at that depth.
constexpr double kSeitenTiefe = 0.2;
const double kSeitenSehne =
    2.0 * std::sqrt((2.0 * CMaschinenUebergabe::kSaegeBlattRadius - kSeitenTiefe) * kSeitenTiefe);
// The K1's groove from the blade's point, half the P10's centred on the cut line.
constexpr double kNutLaenge = 0.05;
// How far outside the next side the middle of a P10 groove may lie.
constexpr double kAussenToleranz = 0.0001;
} // namespace

BOOL CHundegger_K1_Uebergabe::IstGegenlaeufig(const CPunkt& n, const CPunkt& a, const CPunkt& b,
                                              const CPunkt& c)
{
    return !(n.Skalarprodukt((c - b).Kreuzprodukt(a)) > 0.0);
}

std::unique_ptr<CMaschinenSaegeNut> CHundegger_K1_Uebergabe::ErzeugeSaegeNut(const CPunkt& richtung,
                                                                             int nSeite, const CPunkt&,
                                                                             const CEbene& schnittEbene,
                                                                             CObjKante* pKante,
                                                                             CHolzFlaeche* pFlaeche)
{
    if (!pKante || !pFlaeche || !pKante->GetAnfangsPunkt() || !pFlaeche->GetNormale())
        return nullptr;
    const CPunkt p1 = InHolzSystem(*pKante->GetAnfangsPunkt());
    const CPunkt p2 = pKante->GetEndPunkt() ? InHolzSystem(*pKante->GetEndPunkt()) : p1;
    const double d1 = SaegeTiefe(p1, nSeite);
    const double d2 = SaegeTiefe(p2, nSeite);
    if (!(std::fabs(d1 - d2) < kEbeneKante))
        return nullptr;
    CPunkt p;
    CPunkt q;
    if (!SaegeEcke(p, schnittEbene, nSeite, nSeite + 1) || !SaegeEcke(q, schnittEbene, nSeite, nSeite - 1))
        return nullptr;
    const CPunkt seitenNormale = SeitenEbene(nSeite).GetNormale();
    double dWinkel = SaegeNeigung(schnittEbene.GetNormale(), seitenNormale);
    if (SaegeSinn(schnittEbene, nSeite, q - p) * dWinkel < 0.0)
        dWinkel = -dWinkel;
    if (dWinkel < 0.0)
    {
        dWinkel = -dWinkel;
        std::swap(p, q);
    }
    const CPunkt flaechenNormale = RichtungImHolzSystem(*pFlaeche->GetNormale());
    if (dWinkel <= kSteilsterSchnitt)
        return std::make_unique<CMaschinenSaegeNut>(
            nSeite, IstGegenlaeufig(flaechenNormale, seitenNormale, p, q) ? 1 : 0, 0, 0.5 * (d1 + d2),
            dWinkel, p, q);

    // Too flat for the saw side: the blade comes in from the next side where the edge's line
    // meets it, and saws along the face.
    const int nNaechste = NaechsteSeite(nSeite, 1);
    const CEbene naechste = SeitenEbene(nNaechste);
    CPunkt erster = p;
    CPunkt laengs = p2 - p1;
    if (laengs.Normiere())
        if (const double dn = laengs.Skalarprodukt(naechste.GetNormale()); std::fabs(dn) > GeoEps())
            erster = p1 - (naechste.Abstand(p1) / dn) * laengs;
    CPunkt quer = richtung;
    quer.Normiere();
    const CPunkt zweiter = erster + kSeitenSehne * quer;
    return std::make_unique<CMaschinenSaegeNut>(
        nNaechste, IstGegenlaeufig(flaechenNormale, naechste.GetNormale(), erster, zweiter) ? 1 : 0, 0,
        kSeitenTiefe, 0.0, erster, zweiter);
}

void CHundegger_K1_Uebergabe::BerechneSaegeNut(int& nAnzahl, BYTE& nFlag, double& dTiefe, double& dWinkel,
                                               CPunkt& p1, CPunkt& p2)
{
    const SaegeKontext& g = m_SaegeNut;
    const CPunkt& v = g.SchnittLinienRichtung;
    CPunkt a = g.SegmentAnfang;
    CPunkt b = g.SegmentEnde;
    if (v.Skalarprodukt(b - a) < 0.0)
        std::swap(a, b);
    nFlag = 1;
    const CPunkt& s = g.BlattRand;
    if (SaegeTiefe(a, g.nSeite) <= SaegeTiefe(b, g.nSeite))
    {
        p1 = s;
        p2 = s + kNutLaenge * v;
    }
    else
    {
        p1 = s - kNutLaenge * v;
        p2 = s;
    }
    dWinkel = SaegeNeigung(g.ArbeitsEbene.GetNormale(), g.SeitenEbene.GetNormale());
    OrientiereSaegeNut(dWinkel, p1, p2);
    nAnzahl = IstGegenlaeufig(g.FlaechenNormale, g.SeitenEbene.GetNormale(), p1, p2) ? 1 : 0;
    dTiefe = SaegeTiefe(s, g.nSeite);
}

void CHundegger_P10_Uebergabe::BerechneSaegeNut(int& nAnzahl, BYTE& nFlag, double& dTiefe, double& dWinkel,
                                                CPunkt& p1, CPunkt& p2)
{
    const SaegeKontext& g = m_SaegeNut;
    nFlag = 0;
    p1 = g.KonstruktionsPunkt - kNutLaenge * g.SchnittLinienRichtung;
    p2 = g.KonstruktionsPunkt + kNutLaenge * g.SchnittLinienRichtung;
    dWinkel = SaegeNeigung(g.ArbeitsEbene.GetNormale(), g.SeitenEbene.GetNormale());
    OrientiereSaegeNut(dWinkel, p1, p2);
    nAnzahl = g.FlaechenNormale.x >= 0.0 ? 1 : 0;
    dTiefe = SaegeTiefe(g.BlattRand, g.nSeite) / std::cos(dWinkel);
}

BOOL CHundegger_P10_Uebergabe::AkzeptiereSaegeNut(int nSeite, int, BYTE, double, double, const CPunkt& p1,
                                                  const CPunkt& p2)
{
    return 0.5 * (SaegeTiefe(p1, nSeite + 1) + SaegeTiefe(p2, nSeite + 1)) >= -kAussenToleranz;
}
