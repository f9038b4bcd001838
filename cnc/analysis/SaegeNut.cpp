// Saw cuts along an edge: a face that no recogniser names is cut out with the machine's circular
// saw, a row of grooves along one of its edges. The blade (a circle of radius 0.3675 in the face's
// plane) stands at each point of the row with its centre along the blade direction, into the face;
// where its rim crosses the cut line (the face's trace in the side the saw works from) are the
// groove's chord points. At each end of the row a further groove is made from the end plane
// inwards: the blade moved along that plane until its rim just reaches the edge.
//
// The writer decides what a groove is (ErzeugeSaegeNut, BerechneSaegeNut, AkzeptiereSaegeNut): a
// writer that gives no values leaves the depth 0, and no groove is made.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace
{
constexpr double kNutSchritt = 0.12;
constexpr double kGroessteTiefe = 0.26;
constexpr double kKleinsteTiefe = 0.001;

CPunkt Richtung(CPunkt p)
{
    p.SetPosition(FALSE);
    return p;
}

CPunkt Einheit(CPunkt p)
{
    p.Normiere();
    return p;
}

// Where the plane through the point square to the direction meets the two planes.
BOOL QuerPunkt(CPunkt& out, const CPunkt& punkt, const CPunkt& richtung, const CEbene& a, const CEbene& b)
{
    const CEbene quer(punkt, richtung);
    return quer.IsValid() && SchnittpunktDreiEbenen(out, quer, a, b);
}

// The depth the writer gave, held to what the saw makes; FALSE when it is not positive.
BOOL HalteTiefe(double& dTiefe)
{
    if (!(dTiefe > 0.0))
        return FALSE;
    dTiefe = std::clamp(dTiefe, kKleinsteTiefe, kGroessteTiefe);
    return TRUE;
}
} // namespace

CPunkt RichtungInDieFlaeche(const CObjKante& kante, const CFlaeche& flaeche)
{
    return Einheit(CESchnittArr::ProbeRichtung(kante, flaeche));
}

double AbstandZurKante(const CPunkt& p, const CPunkt& a, const CPunkt& b)
{
    CPunkt fuss;
    const double dLaenge = a.Abstand(b);
    if (GetLotfusspunkt(fuss, a, b, p) && fuss.Abstand(a) <= dLaenge && fuss.Abstand(b) <= dLaenge)
        return p.Abstand(fuss);
    return std::min(p.Abstand(a), p.Abstand(b));
}

CPunkt* SucheSaegePosition(CPunkt* ergebnis, const CPunkt& start, const CPunkt& richtung, const CPunkt& a,
                           const CPunkt& b, double dRadius)
{
    const auto g = [&](double s) { return AbstandZurKante(start + s * richtung, a, b) - dRadius; };
    *ergebnis = start;
    const double g0 = g(-0.01);
    if (g0 > 0.0)
        return ergebnis;
    double s = 0.01;
    while (g(s) < 0.0 && std::fabs(s) < 1.5 * dRadius)
        s += 0.01;
    if (s > 1.4 * dRadius)
        return ergebnis;
    double q = s - 0.01;
    while (std::fabs(q - s) > 0.0001)
    {
        const double m = 0.5 * (q + s);
        (g(m) * g0 < 0.0 ? s : q) = m;
    }
    *ergebnis = start + (0.5 * (q + s)) * richtung;
    return ergebnis;
}

std::vector<CPunkt> CMaschinenUebergabe::PunkteAufKante(const CPunkt& anfang, const CPunkt& ende,
                                                        double dSchritt)
{
    const double dLaenge = anfang.Abstand(ende);
    const double dTeile = std::floor(dLaenge / dSchritt);
    const int n = dTeile >= 0.0 && dTeile < std::numeric_limits<std::int32_t>::max() - 2
                      ? static_cast<int>(dTeile) + 2
                      : 2;
    const CPunkt richtung = Einheit(Richtung(ende - anfang));
    const double dAbstand = dLaenge / (n - 1);
    std::vector<CPunkt> punkte;
    punkte.reserve(static_cast<std::size_t>(n));
    punkte.push_back(anfang);
    for (int i = 1; i < n - 1; ++i)
        punkte.push_back(anfang + (i * dAbstand) * richtung);
    punkte.push_back(ende);
    return punkte;
}

BOOL CMaschinenUebergabe::SaegeNutVorbereiten(CObjKante& kante, CHolzFlaeche& flaeche)
{
    SaegeKontext& g = m_SaegeNut;
    g = SaegeKontext();
    g.dBlattRadius = kSaegeBlattRadius;
    const CObjPunkt* pAnfang = kante.GetAnfangsPunkt();
    const CObjPunkt* pEnde = kante.GetEndPunkt();
    if (!pAnfang || !pEnde || !flaeche.GetEbene() || !flaeche.GetEbene()->IsValid())
        return FALSE;
    g.SegmentAnfang = InHolzSystem(*pAnfang);
    g.SegmentEnde = InHolzSystem(*pEnde);
    g.SegmentRichtung = Einheit(Richtung(g.SegmentEnde - g.SegmentAnfang));
    g.FlaechenNormale = RichtungImHolzSystem(*flaeche.GetNormale());

    g.BlattRichtung = Einheit(RichtungImHolzSystem(RichtungInDieFlaeche(kante, flaeche)));

    // The side the blade points to, leaving out the component along the edge's steeper cross axis.
    CPunkt seitenRichtung = g.BlattRichtung;
    (std::fabs(g.SegmentRichtung.z) < std::fabs(g.SegmentRichtung.y) ? seitenRichtung.y : seitenRichtung.z) =
        0.0;
    g.nSeite = SeiteVonRichtung(seitenRichtung, g.SeitenNormale, g.SeitenQuer);

    EbeneImHolzSystem(g.ArbeitsEbene, *flaeche.GetEbene());
    g.dSchritt = kNutSchritt;
    g.SeitenEbene = SeitenEbene(g.nSeite);
    g.ErsteEndEbene = SeitenEbene(g.nSeite + 1);
    g.LetzteEndEbene = SeitenEbene(g.nSeite - 1);
    g.GegenEbene = SeitenEbene(g.nSeite + 2);
    if (!SchnittpunktDreiEbenen(g.ErsteEcke, g.ArbeitsEbene, g.SeitenEbene, g.ErsteEndEbene) ||
        !SchnittpunktDreiEbenen(g.LetzteEcke, g.ArbeitsEbene, g.SeitenEbene, g.LetzteEndEbene))
        return FALSE;
    g.SchnittLinienRichtung = Einheit(Richtung(g.LetzteEcke - g.ErsteEcke));
    return TRUE;
}

BOOL CMaschinenUebergabe::SaegeblattLage(const CPunkt& punkt)
{
    SaegeKontext& g = m_SaegeNut;
    const double r = g.dBlattRadius;
    g.BlattMitte = punkt + r * g.BlattRichtung;
    if (!QuerPunkt(g.KonstruktionsPunkt, g.BlattMitte, g.SchnittLinienRichtung, g.SeitenEbene,
                   g.ArbeitsEbene))
        return FALSE;
    g.BlattRand = g.BlattMitte + r * Einheit(Richtung(g.KonstruktionsPunkt - g.BlattMitte));
    // A centre beyond the radius from the cut line: the blade does not reach it here.
    const double f = g.BlattMitte.Abstand(g.KonstruktionsPunkt);
    if (f > r)
        return FALSE;
    const double h = std::sqrt(r * r - f * f);
    g.ErsterSehnenPunkt = g.KonstruktionsPunkt - h * g.SchnittLinienRichtung;
    g.ZweiterSehnenPunkt = g.KonstruktionsPunkt + h * g.SchnittLinienRichtung;
    return TRUE;
}

std::unique_ptr<CMaschinenSaegeNut> CMaschinenUebergabe::SaegeNutErzeugen(const CPunkt& punkt)
{
    if (!SaegeblattLage(punkt))
        return nullptr;
    return BerechneteSaegeNut();
}

std::unique_ptr<CMaschinenSaegeNut> CMaschinenUebergabe::BerechneteSaegeNut()
{
    int nAnzahl = 1;
    BYTE nFlag = 0;
    double dTiefe = 0.0;
    double dWinkel = 0.0;
    CPunkt p1;
    CPunkt p2;
    BerechneSaegeNut(nAnzahl, nFlag, dTiefe, dWinkel, p1, p2);
    const int nSeite = m_SaegeNut.nSeite;
    if (!HalteTiefe(dTiefe) || !AkzeptiereSaegeNut(nSeite, nAnzahl, nFlag, dTiefe, dWinkel, p1, p2))
        return nullptr;
    return std::make_unique<CMaschinenSaegeNut>(nSeite, nAnzahl, nFlag, dTiefe, dWinkel, p1, p2);
}

std::unique_ptr<CMaschinenSaegeNut> CMaschinenUebergabe::SaegeNutAmEnde(const CEbene& endEbene)
{
    SaegeKontext& g = m_SaegeNut;
    const BOOL bAnfangNah =
        std::fabs(endEbene.Abstand(g.SegmentAnfang)) < std::fabs(endEbene.Abstand(g.SegmentEnde));
    const CPunkt& nah = bAnfangNah ? g.SegmentAnfang : g.SegmentEnde;
    const CPunkt& fern = bAnfangNah ? g.SegmentEnde : g.SegmentAnfang;
    SaegeblattLage(0.5 * (g.SegmentAnfang + g.SegmentEnde));

    // The blade along the end plane into the working plane, towards the side it enters from.
    CPunkt u = Richtung(endEbene.GetNormale()).Kreuzprodukt(Richtung(g.ArbeitsEbene.GetNormale()));
    if (u.Skalarprodukt(g.SeitenEbene.GetNormale()) < 0.0)
        u = -u;
    if (!u.Normiere())
        return nullptr;
    const double r = g.dBlattRadius;
    SucheSaegePosition(&g.BlattMitte, nah + r * u, u, nah, fern, r);
    if (!QuerPunkt(g.KonstruktionsPunkt, g.BlattMitte, g.SchnittLinienRichtung, g.SeitenEbene,
                   g.ArbeitsEbene))
        return nullptr;
    g.BlattRand = g.BlattMitte + r * Einheit(Richtung(g.KonstruktionsPunkt - g.BlattMitte));
    return BerechneteSaegeNut();
}

BOOL CMaschinenUebergabe::SaegeSchnittAnKante(CObjKante* pKante, CHolzFlaeche* pFlaeche)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pKante || !pFlaeche || !pListe || !SaegeNutVorbereiten(*pKante, *pFlaeche))
        return FALSE;
    const SaegeKontext& g = m_SaegeNut;
    // The writer's one record for the face, its depth held as the grooves' are.
    if (std::unique_ptr<CMaschinenSaegeNut> pNut =
            ErzeugeSaegeNut(g.BlattRichtung, g.nSeite, g.SeitenQuer, g.ArbeitsEbene, pKante, pFlaeche);
        pNut && HalteTiefe(pNut->m_dTiefe))
    {
        pListe->push_back(std::move(pNut));
        return TRUE;
    }
    const std::vector<CPunkt> punkte = PunkteAufKante(g.SegmentAnfang, g.SegmentEnde, g.dSchritt);
    BOOL bGezaehlt = FALSE;
    const auto nimm = [&](std::unique_ptr<CMaschinenSaegeNut> pNut, BOOL bZaehlt)
    {
        if (!pNut)
            return;
        pListe->push_back(std::move(pNut));
        bGezaehlt = bGezaehlt || bZaehlt;
    };
    for (std::size_t i = 0; i < punkte.size(); ++i)
    {
        // Each groove places the blade afresh on the edge's geometry.
        SaegeNutVorbereiten(*pKante, *pFlaeche);
        const bool bErster = i == 0;
        const bool bLetzter = i + 1 == punkte.size() && i > 0;
        if (bErster || bLetzter)
        {
            nimm(SaegeNutAmEnde(bErster ? m_SaegeNut.ErsteEndEbene : m_SaegeNut.LetzteEndEbene), TRUE);
            nimm(SaegeNutErzeugen(punkte[i]), FALSE);
        }
        else
            nimm(SaegeNutErzeugen(punkte[i]), TRUE);
    }
    return bGezaehlt;
}

BOOL CMaschinenUebergabe::TestSaegeSchnitte(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() < 2)
        return FALSE;
    const CObjKanteArray kanten = pGruppe->GemeinsameKanten();
    if (kanten.GetSize() != 1)
        return FALSE;
    // A group the saw made nothing of stays, to be reported as not handled.
    const BOOL bErste = SaegeSchnittAnKante(kanten.GetAt(0), pGruppe->GetFlaeche(0));
    const BOOL bZweite = SaegeSchnittAnKante(kanten.GetAt(0), pGruppe->GetFlaeche(1));
    return bErste || bZweite;
}

double CMaschinenUebergabe::SaegeNeigung(const CPunkt& schnittNormale, const CPunkt& seitenNormale)
{
    return 0.5 * kPi - Richtung(schnittNormale).GetWinkel(Richtung(seitenNormale));
}

BOOL CMaschinenUebergabe::SaegeEcke(CPunkt& out, const CEbene& schnittEbene, int nSeite1, int nSeite2) const
{
    return SchnittpunktDreiEbenen(out, schnittEbene, SeitenEbene(nSeite1), SeitenEbene(nSeite2));
}

double CMaschinenUebergabe::SaegeSinn(const CEbene& schnittEbene, int nSeite, const CPunkt& richtung) const
{
    CPunkt vorn;
    CPunkt gegen;
    if (!SaegeEcke(vorn, schnittEbene, nSeite, nSeite + 1) ||
        !SaegeEcke(gegen, schnittEbene, nSeite + 1, nSeite + 2))
        return 0.0;
    const CPunkt gegenNormale = Richtung(SeitenEbene(nSeite + 2).GetNormale());
    return Richtung(gegen - vorn).Skalarprodukt(Richtung(richtung).Kreuzprodukt(gegenNormale));
}

void CMaschinenUebergabe::OrientiereSaegeNut(double& dWinkel, CPunkt& p1, CPunkt& p2) const
{
    const SaegeKontext& g = m_SaegeNut;
    if (SaegeSinn(g.ArbeitsEbene, g.nSeite, g.SchnittLinienRichtung) * dWinkel < 0.0)
        std::swap(p1, p2);
    if (dWinkel < 0.0)
    {
        dWinkel = -dWinkel;
        std::swap(p1, p2);
    }
}
