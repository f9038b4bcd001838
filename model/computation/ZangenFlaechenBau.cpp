#include "model/computation/ZangenFlaechenBau.h"

#include "core/RefObjectArray.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "model/carriers/AbschnittMuster.h"
#include "model/carriers/KopfMuster.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/computation/ZangenDienste.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/HausGrund.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <algorithm>
#include <cmath>
#include <optional>

// In a namespace of its own: the helpers' plain names must not meet those of the units built with it.
namespace zangen_umriss
{
namespace
{

// One edge of the outline while it is built: its ends, the head pattern of ties ending at it and
// whether its roof plane really reaches the tie height.
struct SKante
{
    CPunkt a;
    CPunkt b;
    CRefPointer<CKopfMuster> pKopf;
    bool bErreicht = false;
};

CPunkt Waagerecht(double dWinkel)
{
    return CPunkt(std::cos(dWinkel), std::sin(dWinkel), 0.0);
}

// The horizontal unit vector a quarter turn to the left of the horizontal direction v.
CPunkt Links(const CPunkt& v)
{
    CPunkt w(-v.y, v.x, 0.0);
    w.Normiere();
    return w;
}

CPunkt Einheit(CPunkt v)
{
    v.Normiere();
    return v;
}

double Entlang(const CPunkt& p, const CPunkt& ursprung, const CPunkt& richtung)
{
    return (p - ursprung).Skalarprodukt(richtung);
}

CRefPointer<CKopfMuster> SchlichterKopf()
{
    return CRefPointer<CKopfMuster>(new CKopfMuster(CAbschnittMuster::kLotrecht, 0.0));
}

// The edge in which the level plane at the height meets the roof plane X, running along X's level
// direction, moved across the eaves by the division's offsets (d1 below the plane, d2 the tie's
// reach), and its head pattern. bGegenseite: X faces the base plane, so its ties are cut the other way.
std::optional<SKante> SchnittKante(double h, const CTraegerFlaeche& X, bool bGegenseite,
                                   const SZangenFlaechenDaten& daten)
{
    const double eps = GeoEps();
    CEbene ebene;
    X.GetEbene(ebene);
    CPunkt r = CPunkt(0.0, 0.0, 1.0).Kreuzprodukt(ebene.GetNormale());
    r.z = 0.0;
    if (!r.Normiere())
        return std::nullopt;
    // Either facing of the plane's normal: the edge runs along the plane's level direction.
    if (r.Skalarprodukt(X.GetRichtungsvektor()) < 0.0)
        r = -1.0 * r;
    // The level plane meets the outline where an edge crosses the height or ends on it; the
    // extremes of those points along the line bound the section.
    std::vector<CPunkt> punkte;
    for (const CTraegerKante* pKante : X.GetTraegerKanten())
    {
        const CPunkt a = *pKante->GetAnfangsPunkt();
        const CPunkt b = *pKante->GetEndPunkt();
        const double za = a.z - h, zb = b.z - h;
        if (std::fabs(za) < eps)
            punkte.push_back(a);
        if (std::fabs(zb) < eps)
            punkte.push_back(b);
        if ((za > eps && zb < -eps) || (za < -eps && zb > eps))
            punkte.push_back(a + (za / (za - zb)) * (b - a));
    }
    if (punkte.size() < 2)
        return std::nullopt;
    CPunkt p0 = punkte.front();
    p0.z = h;
    double lo = 0.0, hi = 0.0;
    for (const CPunkt& p : punkte)
    {
        lo = std::min(lo, Entlang(p, p0, r));
        hi = std::max(hi, Entlang(p, p0, r));
    }
    if (hi - lo < eps)
        return std::nullopt;
    SKante kante{p0 + lo * r, p0 + hi * r, nullptr, false};

    const double dNeigung = X.GetNeigung();
    const double s = std::sin(dNeigung), t = std::tan(dNeigung);
    double dSchnittlaenge = 0.0;
    bool bSchraeg = false;
    if (std::fabs(s) > eps && std::fabs(t) > eps)
    {
        const CPunkt n = Waagerecht(X.GetRichtung() + kPi / 2.0);
        if (std::fabs(daten.dVersatzLinks) > eps)
        {
            kante.a = kante.a + (daten.dVersatzLinks / s) * n;
            kante.b = kante.b + (daten.dVersatzLinks / s) * n;
        }
        if (daten.dVersatzRechts > eps)
        {
            // Where the tie reaches far enough in, its top clears the roof and it ends plumb; else
            // its end stays and is cut along the roof's slope.
            const double q = daten.dHolzStaerke / t;
            if (daten.dVersatzRechts >= q)
            {
                kante.a = kante.a + (daten.dVersatzRechts - q) * n;
                kante.b = kante.b + (daten.dVersatzRechts - q) * n;
            }
            else
            {
                bSchraeg = true;
                dSchnittlaenge = (daten.dHolzStaerke - t * daten.dVersatzRechts) / s;
            }
        }
    }
    if (bSchraeg)
    {
        kante.pKopf = new CKopfMuster(bGegenseite ? -dNeigung : dNeigung - kPi, dSchnittlaenge);
        if (std::fabs(dSchnittlaenge) > eps)
            kante.pKopf->AddAbschnitt(CAbschnittMuster::kLotrecht, 0.0);
    }
    else
        kante.pKopf = SchlichterKopf();
    double zMin = 0.0, zMax = 0.0;
    kante.bErreicht = X.GetHoehenbereich(zMin, zMax) && zMin - eps <= h && h <= zMax + eps;
    return kante;
}

// The far edge K cut to the stretch of the base edge M along it, at K's distance across M; with
// bGegen K runs against M and so does the result. Nothing when no stretch is left.
std::optional<SKante> AufStreifen(const SKante& M, const SKante& K, bool bGegen)
{
    const CPunkt v = Einheit(M.b - M.a);
    const CPunkt w = Links(v);
    const double e = Entlang(K.a, M.a, w);
    const double k0 = Entlang(bGegen ? K.b : K.a, M.a, v);
    const double k1 = Entlang(bGegen ? K.a : K.b, M.a, v);
    const double t0 = std::max(k0, 0.0);
    const double t1 = std::min(k1, Entlang(M.b, M.a, v));
    if (t1 <= t0 + GeoEps())
        return std::nullopt;
    const CPunkt von = M.a + t0 * v + e * w, bis = M.a + t1 * v + e * w;
    return SKante{bGegen ? bis : von, bGegen ? von : bis, K.pKopf, K.bErreicht};
}

// Without a facing plane: the base edge's parallel through the roof plane's farthest corner
// across it, against it.
std::optional<SKante> Gegenkante(const SKante& M, const CTraegerFlaeche& R)
{
    const CPunkt n = Links(Einheit(M.b - M.a));
    double m = -1.0;
    for (const CTraegerKante* pKante : R.GetTraegerKanten())
        m = std::max(m, Entlang(*pKante->GetAnfangsPunkt(), M.a, n));
    if (m <= GeoEps())
        return std::nullopt;
    return SKante{M.b + m * n, M.a + m * n, SchlichterKopf(), false};
}

// The base edge and the ends of the first and last far edge reach g past the farther of the two
// along the eaves on each side; the gaps between them are closed with the ring.
void EndenVerbinden(SKante& M, std::vector<SKante>& L, const CTraegerFlaeche& R, double g)
{
    const CPunkt u = R.GetRichtungsvektor();
    const CPunkt& ursprung = R.GetBezugspunkt();
    auto pos = [&](const CPunkt& p) { return Entlang(p, ursprung, u); };
    const double e = pos(M.b), f = pos(L.front().a);
    const double c = std::max(e, f);
    const CPunkt P1 = M.b + (c + g - e) * u;
    L.front().a = L.front().a + (c + g - f) * u;
    const double e2 = pos(M.a), f2 = pos(L.back().b);
    const double c2 = std::min(e2, f2);
    const CPunkt P2 = M.a + (c2 - g - e2) * u;
    L.back().b = L.back().b + (c2 - g - f2) * u;
    M.a = P2;
    M.b = P1;
}

// The envelope of overlapping far edges along the main line (origin J, direction u), highest
// stretch first, each running against u: in each stretch the nearest edge of a plane that reaches
// the height, else the first edge there; a stretch no edge covers keeps the distance of the
// covered stretch before it, cut plumb.
void Huellkanten(std::vector<SKante>& L, const CPunkt& J, const CPunkt& u, double h)
{
    const double eps = GeoEps();
    const CPunkt n = Links(u);
    struct SIntervall
    {
        double dVon;
        double dBis;
        double dAbstand;
        CRefPointer<CKopfMuster> pKopf;
        bool bErreicht;
    };
    std::vector<SIntervall> intervalle;
    std::vector<double> grenzen;
    auto merke = [&](double d)
    {
        if (std::none_of(grenzen.begin(), grenzen.end(), [&](double x) { return std::fabs(x - d) < eps; }))
            grenzen.push_back(d);
    };
    for (const SKante& k : L)
    {
        const double a = Entlang(k.a, J, u), b = Entlang(k.b, J, u);
        intervalle.push_back({std::min(a, b), std::max(a, b), Entlang(k.b, J, n), k.pKopf, k.bErreicht});
        merke(a);
        merke(b);
    }
    std::sort(grenzen.begin(), grenzen.end());
    struct SStueck
    {
        double dVon;
        double dBis;
        const SIntervall* pIntervall = nullptr;
        double dAbstand = 0.0;
        CRefPointer<CKopfMuster> pKopf;
    };
    std::vector<SStueck> stuecke;
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i)
    {
        SStueck stueck{grenzen[i], grenzen[i + 1], nullptr, 0.0, nullptr};
        const double mitte = 0.5 * (stueck.dVon + stueck.dBis);
        for (const SIntervall& intervall : intervalle)
        {
            if (!(intervall.dVon < mitte && mitte < intervall.dBis))
                continue;
            const SIntervall* pBisher = stueck.pIntervall;
            if (!pBisher ||
                (intervall.bErreicht && (!pBisher->bErreicht || intervall.dAbstand < pBisher->dAbstand)))
                stueck.pIntervall = &intervall;
        }
        if (stueck.pIntervall)
        {
            stueck.dAbstand = stueck.pIntervall->dAbstand;
            stueck.pKopf = stueck.pIntervall->pKopf;
        }
        stuecke.push_back(stueck);
    }
    std::vector<bool> bedeckt(stuecke.size());
    for (std::size_t i = 0; i < stuecke.size(); ++i)
        bedeckt[i] = stuecke[i].pIntervall != nullptr;
    for (std::size_t i = 0; i < stuecke.size(); ++i)
    {
        if (bedeckt[i])
            continue;
        for (std::size_t schritt = 1; schritt < stuecke.size(); ++schritt)
        {
            const std::size_t j = (i + stuecke.size() - schritt) % stuecke.size();
            if (bedeckt[j])
            {
                stuecke[i].dAbstand = stuecke[j].dAbstand;
                break;
            }
        }
        stuecke[i].pKopf = SchlichterKopf();
        bedeckt[i] = true;
    }
    L.clear();
    for (auto it = stuecke.rbegin(); it != stuecke.rend(); ++it)
    {
        if (it->dBis - it->dVon <= eps)
            continue;
        CPunkt von = J + it->dBis * u + it->dAbstand * n;
        CPunkt bis = J + it->dVon * u + it->dAbstand * n;
        von.z = bis.z = h;
        L.push_back({von, bis, it->pKopf, false});
    }
}

// Whether the plane reaches up to the height: its first corner at or above it, or a later one
// above it.
bool ReichtBis(const CTraegerFlaeche& R, double h)
{
    const std::vector<CTraegerKante*> kanten = R.GetTraegerKanten();
    for (std::size_t i = 0; i < kanten.size(); ++i)
    {
        const double z = kanten[i]->GetAnfangsPunkt()->z;
        if (i == 0 ? z >= h : z > h)
            return true;
    }
    return false;
}

bool IstGaupenFlaeche(const CTraegerFlaeche& flaeche)
{
    return flaeche.GetHausGrund() != nullptr;
}

// The far edges: each facing roof plane's section beyond the base edge, cut to its stretch; the
// roof plane's own far side when none faces it.
std::vector<SKante> Fernkanten(const SKante& M, const CTraegerFlaeche& R, const SZangenUmgebung& umgebung,
                               const SZangenFlaechenDaten& daten, double h)
{
    const double eps = GeoEps();
    const CPunkt U = Waagerecht(R.GetRichtung() + kPi / 2.0);
    std::vector<SKante> L;
    if (daten.bZweiteHoehe)
    {
        CPunkt Q(0.0, daten.dZweiteHoehe, 0.0);
        TransformiereZwischenObjekten(Q, &R, nullptr);
        const double a = Entlang(CPunkt(Q.x, Q.y, M.a.z), M.a, U);
        if (a >= eps)
            L.push_back({M.b + a * U, M.a + a * U, SchlichterKopf(), false});
        return L;
    }
    const CPunkt u = R.GetRichtungsvektor();
    for (const CTraegerFlaeche* pX : umgebung.dachflaechen)
    {
        // Planes facing R: their level lines run against R's. Dormer planes give no far edge.
        if (!pX->IsDachflaeche() || IstGaupenFlaeche(*pX) ||
            std::fabs(pX->GetRichtungsvektor().Skalarprodukt(u) + 1.0) >= eps ||
            Entlang(pX->GetBezugspunkt(), M.a, U) <= eps)
            continue;
        const std::optional<SKante> K = SchnittKante(h, *pX, true, daten);
        if (!K || std::fabs(Entlang(K->a, M.a, U)) < eps)
            continue;
        if (std::optional<SKante> imStreifen = AufStreifen(M, *K, true))
            L.push_back(*imStreifen);
    }
    if (L.empty())
        if (std::optional<SKante> gegen = Gegenkante(M, R))
            L.push_back(*gegen);
    return L;
}

// The ring closed with plumb-cut cross edges wherever an edge does not start at the end of the
// one before it.
std::vector<SKante> SchliesseRing(const std::vector<SKante>& ring)
{
    const double eps = GeoEps();
    std::vector<SKante> geschlossen;
    auto verbinde = [&](const CPunkt& von, const CPunkt& bis)
    {
        if (von.Abstand(bis) > eps)
            geschlossen.push_back({von, bis, SchlichterKopf(), false});
    };
    for (std::size_t i = 0; i < ring.size(); ++i)
    {
        if (i == 0 && ring[i].a.Abstand(ring[i].b) <= eps)
            continue;
        if (!geschlossen.empty())
            verbinde(geschlossen.back().b, ring[i].a);
        geschlossen.push_back(ring[i]);
    }
    if (!geschlossen.empty())
        verbinde(geschlossen.back().b, geschlossen.front().a);
    return geschlossen;
}

// The carrier plane over the ring, each edge given the tie-outline kind and the head pattern of
// the ring's edge it starts with.
CRefPointer<CTraegerFlaeche> FlaecheAusRing(const std::vector<SKante>& ring, const CTraegerFlaeche& R,
                                            double h)
{
    CRefObjectArray<CObjPunkt> punkte;
    for (const SKante& kante : ring)
        punkte.Add(new CObjPunkt(kante.a));
    CPunkt bezugspunkt = R.GetBezugspunkt();
    bezugspunkt.z = h;
    CRefPointer<CTraegerFlaeche> pFlaeche(new CTraegerFlaeche(bezugspunkt, CTraegerFlaeche::kArtZangen, 0,
                                                              punkte, const_cast<CTraegerFlaeche*>(&R)));
    if (!pFlaeche->IsGueltig() || !(std::fabs(pFlaeche->GetInhalt()) > GeoEps2()))
        return nullptr;
    pFlaeche->SetBezugspunkt(bezugspunkt);
    pFlaeche->SetNummer(R.GetNummer());
    for (CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
    {
        pKante->SetArt(CTraegerKante::kZangenRand);
        const CPunkt& anfang = *pKante->GetAnfangsPunkt();
        const auto it = std::min_element(ring.begin(), ring.end(),
                                         [&](const SKante& x, const SKante& y)
                                         { return x.a.Abstand(anfang) < y.a.Abstand(anfang); });
        pKante->SetKopfMuster(new CKopfMuster(*it->pKopf));
    }
    return pFlaeche;
}
} // namespace
} // namespace zangen_umriss

CRefPointer<CTraegerFlaeche> BaueZangenFlaeche(const SZangenFlaechenDaten& daten,
                                               const CTraegerFlaeche& bezug, const SZangenUmgebung& umgebung)
{
    using namespace zangen_umriss;
    const double h = daten.dHoehe;
    if (!ReichtBis(bezug, h))
        return nullptr;
    const CTraegerFlaeche& bezugInHoehe = umgebung.pBezugInHoehe ? *umgebung.pBezugInHoehe : bezug;
    std::optional<SKante> M = SchnittKante(h, bezugInHoehe, false, daten);
    if (!M)
        return nullptr;
    std::vector<SKante> L = Fernkanten(*M, bezug, umgebung, daten, h);
    if (L.size() > 1)
        Huellkanten(L, bezug.GetBezugspunkt(), bezug.GetRichtungsvektor(), h);
    if (L.empty())
        return nullptr;
    EndenVerbinden(*M, L, bezug, umgebung.dUeberstand);
    std::vector<SKante> ring{*M};
    ring.insert(ring.end(), L.begin(), L.end());
    return FlaecheAusRing(SchliesseRing(ring), bezug, h);
}

std::vector<const CTraegerFlaeche*> DachflaechenInHoehe(double dHoehe)
{
    std::vector<const CTraegerFlaeche*> flaechen;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    if (!pKoerper || !pGeschoss)
        return flaechen;
    CRefObjectArray<CWand> seiten;
    pGeschoss->GetHausseiten(seiten, TRUE, FALSE);
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
    {
        const CWand* pSeite = seiten.GetAt(i);
        if (!pSeite)
            continue;
        const std::size_t nVorher = flaechen.size();
        const CTraegerFlaeche* pTiefste = nullptr;
        double dTiefste = 0.0;
        auto sammle = [&](const CKennungsObject* pObjekt, bool bTiefsteAllerFlaechen)
        {
            const CTraegerPtrArray* pListe = pKoerper->FindKennungsListe(pObjekt);
            for (int k = pListe ? pListe->m_nBase : 0; pListe && k <= pListe->GetUpperBound(); ++k)
            {
                const CTraegerFlaeche* pFlaeche = pListe->GetAt(k);
                double zMin = 0.0, zMax = 0.0;
                if (!pFlaeche || !pFlaeche->GetHoehenbereich(zMin, zMax))
                    continue;
                const bool bErreicht = zMin <= dHoehe && dHoehe <= zMax;
                if (bErreicht)
                    flaechen.push_back(pFlaeche);
                if ((bTiefsteAllerFlaechen || bErreicht) && (!pTiefste || zMin < dTiefste))
                {
                    pTiefste = pFlaeche;
                    dTiefste = zMin;
                }
            }
        };
        sammle(pSeite, true);
        if (const auto* pDefinition = dynamic_cast<const CKonstruktionsDachflaechenDialogTyp*>(pSeite))
            for (int n = 1; n <= pDefinition->GetFolgeflaechenAnzahl(); ++n)
                sammle(pDefinition->GetFolgeflaeche(n), false);
        const CHausGrund* pGrund = pSeite->GetHausGrund();
        if (flaechen.size() == nVorher && pTiefste && !(pGrund && pGrund->IsGaupe()))
            flaechen.push_back(pTiefste);
    }
    return flaechen;
}

const CTraegerFlaeche* FlaecheInHoehe(const CTraegerFlaeche& flaeche, double dHoehe)
{
    auto enthaelt = [dHoehe](const CTraegerFlaeche& f)
    {
        double zMin = 0.0, zMax = 0.0;
        return f.GetHoehenbereich(zMin, zMax) && zMin <= dHoehe && dHoehe <= zMax;
    };
    if (enthaelt(flaeche))
        return &flaeche;
    const CTraegerMultiPlane* pKoerper = GetTraegerMultiPlane();
    const CKonstruktionsDachflaechenDialogTyp* pDefinition = flaeche.GetKonstruktionsDachflaechenDialogTyp();
    const CTraegerPtrArray* pListe =
        pKoerper && pDefinition ? pKoerper->FindKennungsListe(pDefinition) : nullptr;
    if (!pListe)
        return nullptr;
    std::vector<std::pair<double, const CTraegerFlaeche*>> nachHoehe;
    for (int k = pListe->m_nBase; k <= pListe->GetUpperBound(); ++k)
    {
        double zMin = 0.0, zMax = 0.0;
        if (const CTraegerFlaeche* pFlaeche = pListe->GetAt(k);
            pFlaeche && pFlaeche->GetHoehenbereich(zMin, zMax))
            nachHoehe.emplace_back(0.5 * (zMin + zMax), pFlaeche);
    }
    if (nachHoehe.empty())
        return nullptr;
    std::stable_sort(nachHoehe.begin(), nachHoehe.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [dMitte, pFlaeche] : nachHoehe)
        if (enthaelt(*pFlaeche))
            return pFlaeche;
    return nachHoehe.front().second;
}
