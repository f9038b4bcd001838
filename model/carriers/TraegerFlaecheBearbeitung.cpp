// Hand edits of a carrier plane's outline: the computed outline kept beside the edited one, the
// user's additions and removals re-applied to a newly computed outline, the return to the computed
// outline, and the edits as regions for the roof layers.
#include "model/carriers/TraegerFlaeche.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/Ebene.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/Projektion.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerMultiPlane.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{
const CPunkt kSenkrecht(0.0, 0.0, 1.0);
// The first best distance of the bridge search: longer than any bridge in a building.
constexpr double kBruckeStart = 1000000.0;

// The regions of a minus b, empty when either area is empty.
void RegionenOhne(CFlaeche& a, CFlaeche& b, CRefObjectArray<CFlaeche>& ergebnis)
{
    if (!a.IsLeer() && !b.IsLeer())
        a.Differenz(b, ergebnis);
}

// Replaces every region by its image under the map; a region without image is dropped.
void Abbilden(CRefObjectArray<CFlaeche>& regionen, CAffineAbbildung& abbildung)
{
    CRefObjectArray<CFlaeche> bilder;
    for (int i = regionen.GetSize(); i-- > 0;)
    {
        CRefPointer<CFlaeche> bild;
        if (regionen.GetAt(regionen.m_nBase + i)->KopiereTransformiert(&abbildung, bild))
            bilder.Add(bild);
    }
    regionen.RemoveAll();
    regionen.Append(bilder);
}

// Whether the segment a→b runs along a sloping edge of the area: a hip or valley, which the layer's
// face meets over the same line in plan, as its neighbour is raised alike.
bool LiegtAufSchraegerKante(const CFlaeche& flaeche, const CPunkt& a, const CPunkt& b)
{
    const auto aufStrecke = [](const CPunkt& p, const CPunkt& s, const CPunkt& t)
    {
        CPunkt d = t - s, v = p - s;
        const double dLaenge2 = d.BetragQuadrat();
        const double u = dLaenge2 > 0.0 ? std::clamp(v.Skalarprodukt(d) / dLaenge2, 0.0, 1.0) : 0.0;
        CPunkt abweichung = v - u * d;
        abweichung.SetPosition(FALSE);
        return abweichung.Betrag() < GeoEps();
    };
    for (int i = 1; i <= flaeche.GetAnzahlKanten(); ++i)
    {
        const CObjKante* e = flaeche.GetKante(i, FALSE);
        const CPunkt &s = *e->GetAnfangsPunkt(), &t = *e->GetEndPunkt();
        if (std::fabs(t.z - s.z) >= GeoEps() && aufStrecke(a, s, t) && aufStrecke(b, s, t))
            return true;
    }
    return false;
}

// The faces of a boolean result as areas, each on a point set of its own.
void AlsFlaechen(const KantenFlaechenArray& ergebnis, CRefObjectArray<CFlaeche>& flaechen)
{
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        CRefPointer<CFlaeche> pFlaeche(new CTFlaeche<CTraegerKante>);
        if (pFlaeche->SetAusFlaeche(*ergebnis.GetAt(i), 0))
            flaechen.Add(pFlaeche);
    }
}

std::vector<CPunkt> Ecken(const CFlaeche& f)
{
    std::vector<CPunkt> ecken;
    if (const CKurve* pKurve = f.GetAussenKurve())
        FuerJedeEcke(*pKurve, [&ecken](const CPunkt& p) { ecken.push_back(p); });
    return ecken;
}

// The two plan coordinates of a point on a plane of normal n: the largest component is dropped.
struct CEbenenKoordinaten
{
    int u = 0;
    int v = 1;
    explicit CEbenenKoordinaten(const CPunkt& n)
    {
        const double ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
        if (ax >= ay && ax >= az)
            u = 1, v = 2;
        else if (ay >= az)
            u = 0, v = 2;
    }
    double Kreuz(const CPunkt& o, const CPunkt& a, const CPunkt& b) const
    {
        const double w[3] = {o.x, o.y, o.z}, p[3] = {a.x, a.y, a.z}, q[3] = {b.x, b.y, b.z};
        return (p[u] - w[u]) * (q[v] - w[v]) - (p[v] - w[v]) * (q[u] - w[u]);
    }
};

// Whether the segment s-t crosses the edge a-b; a shared end point is no crossing.
bool Kreuzt(const CEbenenKoordinaten& k, const CPunkt& s, const CPunkt& t, const CPunkt& a, const CPunkt& b)
{
    for (const CPunkt* p : {&s, &t})
        for (const CPunkt* q : {&a, &b})
            if ((*p - *q).Betrag() * (*p - *q).Betrag() < GeoEps2())
                return false;
    const double d1 = k.Kreuz(s, t, a), d2 = k.Kreuz(s, t, b);
    const double d3 = k.Kreuz(a, b, s), d4 = k.Kreuz(a, b, t);
    // Touching counts as crossing: a bridge may not run along or through the outline.
    return (d1 > 0.0) != (d2 > 0.0) || d1 == 0.0 || d2 == 0.0
               ? ((d3 > 0.0) != (d4 > 0.0) || d3 == 0.0 || d4 == 0.0)
               : false;
}

bool KreuztUmriss(const CEbenenKoordinaten& k, const CPunkt& s, const CPunkt& t,
                  const std::vector<CPunkt>& ecken)
{
    for (std::size_t i = 0; i < ecken.size(); ++i)
        if (Kreuzt(k, s, t, ecken[i], ecken[(i + 1) % ecken.size()]))
            return true;
    return false;
}

// The same plane in the same orientation and the same corners in the same order.
bool GleicheGeometrie(const CFlaeche& a, const CFlaeche& b)
{
    const CEbene* pA = a.GetEbene();
    const CEbene* pB = b.GetEbene();
    if (!pA || !pB || !pA->IsIdentisch(*pB) || pA->GetNormale().Skalarprodukt(pB->GetNormale()) <= 0.0)
        return false;
    if (a.GetAnzahlKurven() != b.GetAnzahlKurven())
        return false;
    for (int i = 1; i <= a.GetAnzahlKurven(); ++i)
    {
        const CKurve* pKa = a.GetKurve(i);
        const CKurve* pKb = b.GetKurve(i);
        if (!pKa || !pKb || pKa->GetAnzahlKanten() != pKb->GetAnzahlKanten())
            return false;
        for (int j = 1; j <= pKa->GetAnzahlKanten(); ++j)
        {
            const CObjPunkt* pPa = pKa->GetKante(j)->GetAnfangsPunkt(pKa);
            const CObjPunkt* pPb = pKb->GetKante(j)->GetAnfangsPunkt(pKb);
            if (!pPa || !pPb || pPa->Abstand(*pPb) > GeoEps())
                return false;
        }
    }
    return true;
}

// Takes over the source's geometry: 1 changed, 2 the same already, 0 failed.
int Uebernimm(CFlaeche& ziel, const CFlaeche& quelle)
{
    if (GleicheGeometrie(ziel, quelle))
        return 2;
    return ziel.KopiereGeometrie(&quelle, 0) ? 1 : 0;
}

// The carrier body the plane lies in, or null.
CTraegerMultiPlane* Koerper(const CTraegerFlaeche& f)
{
    return dynamic_cast<CTraegerMultiPlane*>(f.GetMultiPlane());
}
} // namespace

int CTraegerFlaeche::Verbinde(CRefObjectArray<CFlaeche>& flaechen)
{
    try
    {
        if (flaechen.GetSize() < 2)
            return flaechen.GetSize();
        CFlaeche* pA = flaechen.GetAt(flaechen.m_nBase);
        CFlaeche* pB = flaechen.GetAt(flaechen.m_nBase + 1);
        const std::vector<CPunkt> a = Ecken(*pA);
        const std::vector<CPunkt> b = Ecken(*pB);
        const CEbenenKoordinaten k(*pA->GetNormale());
        double dBest = kBruckeStart;
        int iBest = -1, jBest = -1;
        for (int i = 0; i < static_cast<int>(a.size()); ++i)
            for (int j = 0; j < static_cast<int>(b.size()); ++j)
            {
                const double d = (a[i] - b[j]).Betrag();
                if (d < dBest && !KreuztUmriss(k, a[i], b[j], a) && !KreuztUmriss(k, a[i], b[j], b))
                    dBest = d, iBest = i, jBest = j;
            }
        if (iBest < 0)
            return flaechen.GetSize();
        // Along A to corner i, over the bridge round all of B back to corner j, and back to A.
        std::vector<CPunkt> umriss(a.begin(), a.begin() + iBest + 1);
        for (std::size_t n = 0; n <= b.size(); ++n)
            umriss.push_back(b[(jBest + n) % b.size()]);
        umriss.insert(umriss.end(), a.begin() + iBest, a.end());
        CRefPointer<CFlaeche> pNeu(pA->CreateFlaeche(nullptr));
        if (!pNeu->SetPunkteArray(umriss.data(), static_cast<int>(umriss.size()), true, true, 0))
            return -1;
        for (const CFlaeche* pQuelle : {pA, pB})
            for (int i = 2; i <= pQuelle->GetAnzahlKurven(); ++i)
                pNeu->AddLoch(*pQuelle->GetKurve(i));
        flaechen.RemoveAt(flaechen.m_nBase + 1);
        flaechen.SetAt(flaechen.m_nBase, pNeu);
        return flaechen.GetSize();
    }
    // Dropped: a kernel step that answers "not possible" (-1); the caller uses the faces unjoined.
    catch (...)
    {
        DropCaughtException("CTraegerFlaeche::Verbinde");
        return -1;
    }
}

int CTraegerFlaeche::BildeAusObjekt(const CTraegerFlaeche& neu)
{
    LeereDachSchalung();
    int nErgebnis = 0;
    if (!m_pBerechnet)
        nErgebnis = Uebernimm(*this, neu);
    else
    {
        CRefObjectArray<CFlaeche> weg, hinzu;
        RegionenOhne(*m_pBerechnet, *this, weg);
        RegionenOhne(*this, *m_pBerechnet, hinzu);
        // The plane may have turned about the vertical and moved since the user edited it.
        const double dDifferenz = neu.GetRichtung() - GetRichtung();
        const double dDrehung = std::fabs(dDifferenz) > GeoEps() ? dDifferenz : 0.0;
        CAffineAbbildung abbildung(kSenkrecht, dDrehung, nullptr);
        const CPunkt t = neu.GetBezugspunkt() - abbildung.GetBild(m_bezugspunkt);
        const bool bVerschoben = std::hypot(t.x, t.y) > GeoEps();
        if (bVerschoben)
            abbildung.Verschiebe(t);
        bool bAbbilden = dDrehung != 0.0 || bVerschoben;
        if (const CEbene* pEbene = CFlaeche::GetEbene(); pEbene && neu.CFlaeche::GetEbene())
        {
            CEbene ebene(*pEbene);
            if (bAbbilden)
                ebene.Abbilden(abbildung);
            if (!ebene.IsIdentisch(*neu.CFlaeche::GetEbene()))
            {
                // The edits drop vertically onto the plane's new pitch.
                abbildung.Zuweisen(*(CParaProjektion(*neu.CFlaeche::GetEbene(), kSenkrecht) * abbildung));
                bAbbilden = true;
            }
        }
        if (bAbbilden)
        {
            Abbilden(weg, abbildung);
            Abbilden(hinzu, abbildung);
        }
        m_pBerechnet = nullptr;
        if (weg.GetSize() + hinzu.GetSize() == 0)
            nErgebnis = Uebernimm(*this, neu);
        else
        {
            hinzu.InsertAt(hinzu.m_nBase, const_cast<CTraegerFlaeche*>(&neu));
            KantenFlaechenArray ergebnis;
            FlaechenDifferenz(ergebnis, &hinzu, nullptr, &weg, nullptr, neu.CFlaeche::GetEbene(), nullptr);
            CRefObjectArray<CFlaeche> teile;
            AlsFlaechen(ergebnis, teile);
            if (teile.GetSize() == 0)
                return 0;
            while (teile.GetSize() > 1)
            {
                const int nVorher = teile.GetSize();
                const int nNachher = Verbinde(teile);
                if (nNachher < 0 || nNachher >= nVorher)
                    break;
            }
            m_pBerechnet = new CTFlaeche<CObjKante>;
            m_pBerechnet->Kopiere(neu);
            nErgebnis = Uebernimm(*this, *teile.GetAt(teile.m_nBase));
        }
    }
    if (nErgebnis == 1)
        SetModified(TRUE);
    return nErgebnis;
}

int CTraegerFlaeche::ManuellAendern(const CFlaeche& bearbeitet)
{
    LeereDachSchalung();
    bool bNeu = false;
    if (!m_pBerechnet)
    {
        m_pBerechnet = new CTFlaeche<CObjKante>;
        bNeu = m_pBerechnet->Kopiere(*this) != 0;
        if (!bNeu)
            m_pBerechnet = nullptr;
    }
    int nErgebnis = 0;
    if (KopiereGeometrie(&bearbeitet, 0))
    {
        nErgebnis = NachAenderung(0);
        SetModified(TRUE);
    }
    CTraegerMultiPlane* pKoerper = Koerper(*this);
    if (pKoerper)
        pKoerper->OrientiereDachflaechen();
    if (nErgebnis)
    {
        if (pKoerper && pKoerper == GetTraegerMultiPlane())
        {
            if (IsDachflaeche())
                CTraegerFlaechenDienste::Get().MeldeDachflaecheGeaendert(*this);
            AktualisiereLastflaechen();
        }
    }
    else if (bNeu)
        m_pBerechnet = nullptr;
    return nErgebnis;
}

int CTraegerFlaeche::AddOeffnung(const CTraegerFlaeche& oeffnung)
{
    const CKurve* pUmriss = oeffnung.GetAussenKurve();
    const CRefPointer<CTFlaeche<CObjKante>> pBearbeitet(new CTFlaeche<CObjKante>);
    if (!pUmriss || !pBearbeitet->Kopiere(*this) || !pBearbeitet->AddLoch(*pUmriss))
        return 0;
    return ManuellAendern(*pBearbeitet);
}

int CTraegerFlaeche::EntferneOeffnung(const CKurve& loch)
{
    // The copy holds its curves in this plane's order: the hole is found there by its place.
    int nLoch = 0;
    for (int k = 2; k <= GetAnzahlKurven() && nLoch == 0; ++k)
        if (GetKurve(k) == &loch)
            nLoch = k;
    const CRefPointer<CTFlaeche<CObjKante>> pBearbeitet(new CTFlaeche<CObjKante>);
    if (nLoch == 0 || !pBearbeitet->Kopiere(*this) ||
        !pBearbeitet->EntferneLoch(pBearbeitet->GetKurve(nLoch)))
        return 0;
    return ManuellAendern(*pBearbeitet);
}

int CTraegerFlaeche::ZuruecksetzenAufBerechnet()
{
    LeereDachSchalung();
    if (!m_pBerechnet)
        return 0;
    int nErgebnis = 0;
    if (KopiereGeometrie(m_pBerechnet, 0))
        nErgebnis = NachAenderung(0);
    CTraegerMultiPlane* pKoerper = Koerper(*this);
    if (nErgebnis)
    {
        m_pBerechnet = nullptr;
        if (pKoerper && pKoerper == GetTraegerMultiPlane())
        {
            if (IsDachflaeche())
                CTraegerFlaechenDienste::Get().MeldeDachflaecheGeaendert(*this);
            AktualisiereLastflaechen();
        }
    }
    if (pKoerper)
        pKoerper->OrientiereDachflaechen();
    return nErgebnis;
}

int CTraegerFlaeche::FlaechenDelta(CRefObjectArray<CFlaeche>& hinzu, CRefObjectArray<CFlaeche>& weg, double d,
                                   const CPunkt& o) const
{
    if (!m_pBerechnet || IsLeer())
        return 0;
    const CEbene* pEbene = CFlaeche::GetEbene();
    CParaProjektion aufGrundriss(CEbene(CPunkt(), kSenkrecht), kSenkrecht);
    const CPunkt n = *GetNormale();
    const CPunkt fuss = -(pEbene ? pEbene->Abstand(CPunkt()) : 0.0) * n;
    CParaProjektion aufLage(CEbene(fuss + d * n, n), kSenkrecht);
    const CPunkt D(std::cos(GetRichtung()), std::sin(GetRichtung()), 0.0);
    auto* pSelbst = const_cast<CTraegerFlaeche*>(this);
    struct Durchgang
    {
        double s;
        CRefObjectArray<CFlaeche>* pAusgabe;
        CFlaeche* pVon;
        CFlaeche* pOhne;
    };
    for (const Durchgang& gang :
         {Durchgang{-1.0, &weg, m_pBerechnet, pSelbst}, Durchgang{1.0, &hinzu, pSelbst, m_pBerechnet}})
    {
        CRefObjectArray<CFlaeche> von, ohne;
        von.Add(gang.pVon);
        ohne.Add(gang.pOhne);
        KantenFlaechenArray regionen;
        FlaechenDifferenz(regionen, &von, nullptr, &ohne, nullptr, pEbene, nullptr);
        for (int r = regionen.GetSize(); r-- > 0;)
        {
            // Dropped: a region that cannot be built is left out; the other regions still give the delta.
            SwallowExceptions(
                [&]
                {
                    const KantenFlaeche& region = *regionen.GetAt(r);
                    CRefPointer<CFlaeche> F(new CTFlaeche<CObjKante>(new CTGeoSet<CObjKante>));
                    if (!F->SetAusFlaeche(region, 0))
                        return;
                    if (d == 0.0)
                    {
                        gang.pAusgabe->Add(F);
                        return;
                    }
                    CRefPointer<CFlaeche> F0;
                    if (!F->KopiereTransformiert(&aufGrundriss, F0))
                        return;
                    // Edges along the level lines move with the layer's plan offset.
                    std::vector<double> verschiebung;
                    if (region.GetSize() > 0)
                    {
                        const KantenArray& schleife = *region.GetAt(0);
                        verschiebung.assign(static_cast<std::size_t>(schleife.GetSize()), 0.0);
                        for (int g = schleife.GetSize(); g-- > 0;)
                        {
                            const CSchnittKante& G = *schleife.GetAt(g);
                            // The boolean may name the plane's own hip for a region's edge along
                            // the computed hip; shifted, it would leave a wedge along the hip.
                            if (LiegtAufSchraegerKante(*m_pBerechnet, *G.GetAnfangsPunkt(), *G.GetEndPunkt()))
                                continue;
                            const std::vector<CObjKante*>& quellen = G.GetQuellKanten();
                            for (auto h = quellen.rbegin(); h != quellen.rend(); ++h)
                            {
                                CPunkt e = *G.GetEndPunkt() - *G.GetAnfangsPunkt();
                                const bool bWaagerecht = std::fabs(e.z) < GeoEps();
                                const bool bEigen = (*h)->GetFlaecheVorwaerts(TRUE) == this ||
                                                    (*h)->GetFlaecheRueckwaerts(TRUE) == this;
                                if (std::hypot(e.x, e.y) > GeoEps())
                                {
                                    e = CPunkt(e.x, e.y, 0.0);
                                    e.Normiere();
                                }
                                if (!bWaagerecht && !bEigen)
                                    continue;
                                const double v = e.Skalarprodukt(D) * (bEigen ? gang.s : 1.0);
                                if (!bEigen && gang.s > 0.0)
                                    continue;
                                if (v > GeoEps())
                                {
                                    verschiebung[static_cast<std::size_t>(g)] = e.x * o.y - e.y * o.x;
                                    break;
                                }
                            }
                        }
                    }
                    for (std::size_t g = 0; g < verschiebung.size(); ++g)
                        if (std::fabs(verschiebung[g]) > GeoEps())
                            if (const CKurve* pKurve = F0->GetAussenKurve())
                                F0->VerschiebeKante(pKurve->GetKante(static_cast<int>(g) + 1),
                                                    verschiebung[g]);
                    CRefPointer<CFlaeche> F1;
                    if (F0->KopiereTransformiert(&aufLage, F1))
                        gang.pAusgabe->Add(F1);
                },
                "Exception in CTraegerFlaeche::FlaechenDelta()");
        }
    }
    return 1;
}
