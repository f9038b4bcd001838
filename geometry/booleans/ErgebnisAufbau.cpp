#include "geometry/booleans/ErgebnisAufbau.h"

#include "geometry/Dienste.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/MultiKistenParam.h"
#include "geometry/booleans/StreifenZerlegung.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace
{
bool PunktGleich(const CPunkt2D& a, const CPunkt2D& b, double dEps)
{
    return std::fabs(a.x - b.x) < dEps && std::fabs(a.y - b.y) < dEps;
}

// The result edges not yet traced, in the order of their start points. Both end points of every
// edge are kept in one list sorted by x and then y, so that the edges meeting a point are found by
// binary searches and a short scan; turning an edge round only changes which of its two points is its
// start.
class CKantenPool
{
public:
    CKantenPool(CSchnittKante2DPtrArray kanten, double dEps) : m_kanten(std::move(kanten)), m_dEps(dEps)
    {
        std::stable_sort(m_kanten.begin(), m_kanten.end(),
                         [](const CSchnittKante2D* a, const CSchnittKante2D* b)
                         {
                             const CPunkt2D &p = a->GetAnfang(), &q = b->GetAnfang();
                             return p.x != q.x ? p.x < q.x : p.y < q.y;
                         });
        m_frei.assign(m_kanten.size(), true);
        m_umgedreht.assign(m_kanten.size(), false);
        m_nFrei = m_kanten.size();
        m_enden.reserve(2 * m_kanten.size());
        for (size_t i = 0; i < m_kanten.size(); ++i)
        {
            m_index[m_kanten[i]] = i;
            m_enden.push_back({m_kanten[i]->GetAnfang(), i, false});
            m_enden.push_back({m_kanten[i]->GetEnde(), i, true});
        }
        std::sort(m_enden.begin(), m_enden.end(),
                  [](const Ende& a, const Ende& b)
                  { return a.p.x != b.p.x ? a.p.x < b.p.x : a.p.y < b.p.y; });
    }

    bool IsLeer() const { return m_nFrei == 0; }

    // The first edge that has a model edge, else the first edge.
    CSchnittKante2D* ErsteKante()
    {
        while (m_nErste < m_kanten.size() && !m_frei[m_nErste])
            ++m_nErste;
        for (size_t i = m_nErste; i < m_kanten.size(); ++i)
            if (m_frei[i] && m_kanten[i]->GetQuellKante() != nullptr)
                return m_kanten[i];
        return m_nErste < m_kanten.size() ? m_kanten[m_nErste] : nullptr;
    }

    // The edges starting (or with bEnde ending) at the point, in pool order.
    CSchnittKante2DPtrArray Bei(const CPunkt2D& q, bool bEnde) const
    {
        std::vector<size_t> treffer;
        auto it = std::lower_bound(m_enden.begin(), m_enden.end(), q.x - m_dEps,
                                   [](const Ende& e, double x) { return e.p.x < x; });
        // The end points lie on the strip borders, so a whole border shares one x: each run of one
        // x is searched by y in a window wider than the tolerance, the point test deciding.
        while (it != m_enden.end() && it->p.x < q.x + m_dEps)
        {
            const double x = it->p.x;
            const auto ende =
                std::upper_bound(it, m_enden.end(), x, [](double v, const Ende& e) { return v < e.p.x; });
            for (it = std::lower_bound(it, ende, q.y - 2.0 * m_dEps,
                                       [](const Ende&e, double y) { return e.p.y < y; });
                 it != ende && it->p.y < q.y + 2.0 * m_dEps; ++it)
                if (m_frei[it->i] && (it->bZweites != m_umgedreht[it->i]) == bEnde &&
                    PunktGleich(it->p, q, m_dEps))
                    treffer.push_back(it->i);
            it = ende;
        }
        std::sort(treffer.begin(), treffer.end());
        CSchnittKante2DPtrArray kanten;
        for (const size_t i : treffer)
            kanten.push_back(m_kanten[i]);
        return kanten;
    }

    void Entfernen(CSchnittKante2D* pKante)
    {
        const size_t i = m_index.at(pKante);
        if (m_frei[i])
        {
            m_frei[i] = false;
            --m_nFrei;
        }
    }

    void Umdrehen(CSchnittKante2D* pKante)
    {
        const size_t i = m_index.at(pKante);
        m_umgedreht[i] = !m_umgedreht[i];
        pKante->Umdrehen();
    }

    // The edge with an end nearest to q, turned to start there; null when none is nearer than 1000.
    CSchnittKante2D* NaechstesEnde(const CPunkt2D& q, double& dBeste)
    {
        dBeste = 1000.0;
        CSchnittKante2D* pBeste = nullptr;
        bool bUmdrehen = false;
        for (size_t i = 0; i < m_kanten.size(); ++i)
        {
            if (!m_frei[i])
                continue;
            if (const double d = q.Abstand(m_kanten[i]->GetAnfang()); d < dBeste)
            {
                dBeste = d;
                pBeste = m_kanten[i];
                bUmdrehen = false;
            }
            if (const double d = q.Abstand(m_kanten[i]->GetEnde()); d < dBeste)
            {
                dBeste = d;
                pBeste = m_kanten[i];
                bUmdrehen = true;
            }
        }
        if (pBeste != nullptr && bUmdrehen)
            Umdrehen(pBeste);
        return pBeste;
    }

private:
    // One end point of an edge as it was loaded: its start, or with bZweites its end.
    struct Ende
    {
        CPunkt2D p;
        size_t i;
        bool bZweites;
    };

    CSchnittKante2DPtrArray m_kanten;
    std::vector<bool> m_frei;
    std::vector<bool> m_umgedreht;
    size_t m_nFrei = 0;
    size_t m_nErste = 0;
    double m_dEps;
    std::unordered_map<const CSchnittKante2D*, size_t> m_index;
    std::vector<Ende> m_enden;
};

CPunkt2D Einheit(const CPunkt2D& v)
{
    const double d = v.Betrag();
    return d > 0.0 ? v * (1.0 / d) : v;
}

// Among several continuations: the sharpest left turn for intersection and difference, the
// sharpest right turn for union; the first wins ties.
CSchnittKante2D* KanteNachWinkelWaehlen(const CSchnittKante2DPtrArray& kandidaten,
                                        const MultiKistenParam& block, const CSchnittKante2D& aktuell)
{
    const CPunkt2D d0 = Einheit(aktuell.GetRichtung());
    const CPunkt2D links(-d0.y, d0.x);
    CSchnittKante2D* pBeste = nullptr;
    double dBester = 0.0;
    for (CSchnittKante2D* k : kandidaten)
    {
        const CPunkt2D d = Einheit(k->GetRichtung());
        const double c = d0.Skalarprodukt(d);
        double dWinkel = c <= -1.0 ? GeoDienste::dPi : (c >= 1.0 ? 0.0 : std::acos(c));
        if (links.Skalarprodukt(d) < 0.0)
            dWinkel = -dWinkel;
        const bool bBesser =
            block.m_nArt == MultiKistenParam::Vereinigung ? dWinkel < dBester : dWinkel > dBester;
        if (pBeste == nullptr || bBesser)
        {
            pBeste = k;
            dBester = dWinkel;
        }
    }
    return pBeste;
}

CSchnittKante2D* NaechsteKanteSuchen(const MultiKistenParam& block, CKantenPool& pool,
                                     const CSchnittKante2D& aktuell)
{
    if (pool.IsLeer())
        return nullptr;
    const CPunkt2D q = aktuell.GetEnde();
    CSchnittKante2DPtrArray kandidaten = pool.Bei(q, false);
    if (kandidaten.empty())
    {
        // Edges that end here continue the loop turned round.
        kandidaten = pool.Bei(q, true);
        for (CSchnittKante2D* k : kandidaten)
            pool.Umdrehen(k);
    }
    if (kandidaten.size() <= 1)
        return kandidaten.empty() ? nullptr : kandidaten.front();
    return KanteNachWinkelWaehlen(kandidaten, block, aktuell);
}

// Orients the first two edges of a loop to each other.
void ErsteKanteAusrichten(CSchnittKante2D& erste, CSchnittKante2D& zweite)
{
    const double a = erste.GetEnde().Abstand(zweite.GetAnfang());
    const double b = erste.GetEnde().Abstand(zweite.GetEnde());
    const double c = erste.GetAnfang().Abstand(zweite.GetAnfang());
    const double d = erste.GetAnfang().Abstand(zweite.GetEnde());
    const double m = std::min(a, b);
    if (d < std::min(c, m))
    {
        erste.Umdrehen();
        zweite.Umdrehen();
    }
    else if (c < m)
        erste.Umdrehen();
    else if (a > b)
        zweite.Umdrehen();
}

// Closes a loop that found no continuation, along a vertical input edge when the gap is one.
bool KurveSchliessen(MultiKistenParam& block, CSchnittKante2DPtrArray& schleife,
                     const CSchnittKante2D& aktuell)
{
    const CPunkt2D& start = schleife.front()->GetAnfang();
    if (aktuell.GetEnde().Abstand(start) < 2.0 * GeoEps())
        return true;
    auto kante = std::make_unique<CSchnittKante2D>(aktuell.GetEnde(), start, -1, -1);
    SenkrechteZuordnen(*kante, block);
    if (kante->GetDeckungsgleiche().empty())
        return false;
    schleife.push_back(block.Erzeuge(std::move(kante)));
    return true;
}

// Traces one loop from the pool's first edge; false when it cannot be closed.
bool SchleifeVerfolgen(MultiKistenParam& block, CKantenPool& pool, CSchnittKante2DPtrArray& schleife)
{
    const double dEps = GeoEps();
    CSchnittKante2D* pAktuell = pool.ErsteKante();
    pool.Entfernen(pAktuell);
    schleife.push_back(pAktuell);
    for (;;)
    {
        CSchnittKante2D* pNaechste = NaechsteKanteSuchen(block, pool, *pAktuell);
        if (pNaechste == nullptr)
        {
            double dAbstand = 0.0;
            pNaechste = pool.NaechstesEnde(pAktuell->GetEnde(), dAbstand);
            if (pNaechste == nullptr || dAbstand > 2.0 * dEps)
                return KurveSchliessen(block, schleife, *pAktuell);
        }
        schleife.push_back(pNaechste);
        pool.Entfernen(pNaechste);
        pAktuell = pNaechste;
        if (schleife.size() == 2)
            ErsteKanteAusrichten(*schleife[0], *pNaechste);
        if (PunktGleich(pAktuell->GetEnde(), schleife.front()->GetAnfang(), dEps))
            return true;
        if (pool.IsLeer())
            return KurveSchliessen(block, schleife, *pAktuell);
    }
}

bool Verbindbar(const CSchnittKante2D& a, const CSchnittKante2D& b)
{
    double dAbstand = 0.0, dParameter = 0.0;
    const double dEps = GeoEps();
    const CKante2D strecke(a.GetAnfang(), b.GetEnde());
    return strecke.LotAbstand(a.GetEnde(), dAbstand, dParameter) && dAbstand < dEps && dParameter >= -dEps &&
           dParameter <= 1.0 + dEps && a.GetQuellKante() != nullptr && b.GetQuellKante() != nullptr &&
           a.GetQuellKante()->KannVereinigen(b.GetQuellKante());
}

// Edge a swallows its successor b.
void Anhaengen(CSchnittKante2D& a, CSchnittKante2D& b)
{
    a.SetEnde(b.GetEnde());
    a.AddDeckungsgleicheEinmal(&b);
    for (CSchnittKante2D* p : b.GetDeckungsgleiche())
        a.AddDeckungsgleicheEinmal(p);
}

// Merges collinear neighbours in one pass; the merged edge lists the ones it swallowed among its
// coinciding edges. The last edge may swallow the first ones as the loop closes.
void KollineareVereinigen(CSchnittKante2DPtrArray& schleife)
{
    CSchnittKante2DPtrArray vereinigt;
    vereinigt.reserve(schleife.size());
    for (CSchnittKante2D* k : schleife)
        if (!vereinigt.empty() && Verbindbar(*vereinigt.back(), *k))
            Anhaengen(*vereinigt.back(), *k);
        else
            vereinigt.push_back(k);
    size_t nErste = 0;
    while (vereinigt.size() - nErste > 2 && Verbindbar(*vereinigt.back(), *vereinigt[nErste]))
        Anhaengen(*vereinigt.back(), *vereinigt[nErste++]);
    schleife.assign(vereinigt.begin() + static_cast<std::ptrdiff_t>(nErste), vereinigt.end());
}

// The loop as cut edges in the working frame; false when an edge names no model edge.
bool SchleifeAusgeben(const CSchnittKante2DPtrArray& schleife, KantenArray& kurve)
{
    for (const CSchnittKante2D* u : schleife)
    {
        CSchnittKante kante(CPunkt(u->GetAnfang().x, u->GetAnfang().y, 0.0),
                            CPunkt(u->GetEnde().x, u->GetEnde().y, 0.0), u->GetSetNr());
        for (const CSchnittKante2D* d : u->GetDeckungsgleiche())
            if (d->GetQuellKante() != nullptr)
                kante.AddQuellKante(d->GetQuellKante());
        if (u->GetQuellKante() != nullptr)
            kante.AddQuellKante(u->GetQuellKante());
        if (kante.GetQuellKanten().empty())
            return false;
        kurve.Add(kante);
    }
    return true;
}

// Every end point of every edge from the working frame back onto the plane.
void AufEbeneAbbilden(const MultiKistenParam& block, KantenFlaechenArray& ergebnis)
{
    const std::unique_ptr<CAffineAbbildung> zurueck = block.m_systemAbbildung.CreateInverse();
    for (int f = 0; f < ergebnis.GetSize(); ++f)
        for (int l = 0; l < ergebnis.GetAt(f)->GetSize(); ++l)
        {
            const KantenArray& kurve = *ergebnis.GetAt(f)->GetAt(l);
            for (int k = 0; k < kurve.GetSize(); ++k)
                for (CObjPunkt* p : {kurve.GetAt(k)->GetAnfangsPunkt(), kurve.GetAt(k)->GetZweitesObjekt()})
                    if (p != nullptr)
                    {
                        p->z = block.m_dEbenenHoehe;
                        if (zurueck)
                            zurueck->Abbilden(*p);
                    }
        }
}

CPunkt ArbeitsNormale(const MultiKistenParam& block)
{
    CPunkt n = block.m_pEbene->GetNormale();
    n.SetPosition(FALSE);
    return block.m_systemAbbildung.GetBild(n);
}

// A point of the outer loop to test against the other faces: the middle of its longest edge. A
// corner will not do, since result loops may touch each other at corners.
CPunkt PruefPunkt(const KantenFlaeche& f)
{
    const KantenArray& kurve = *f.GetAt(0);
    const CSchnittKante* pLaengste = kurve.GetAt(0);
    for (int k = 1; k < kurve.GetSize(); ++k)
        if (kurve.GetAt(k)->GetLaenge() > pLaengste->GetLaenge())
            pLaengste = kurve.GetAt(k);
    CPunkt p = 0.5 * (*pLaengste->GetAnfangsPunkt() + *pLaengste->GetEndPunkt());
    p.SetPosition(TRUE);
    return p;
}

bool HatAussenKurve(const KantenFlaeche& f)
{
    return f.GetSize() > 0 && f.GetAt(0)->GetSize() > 0;
}

// Gives the hole loop k to every outer face containing it, turned against the outer loops.
int FehlkurveEinordnen(KantenFlaechenArray& ergebnis, int k, const std::vector<int>& flags,
                       const CPunkt& normale)
{
    KantenFlaeche& loch = *ergebnis.GetAt(k);
    const CPunkt p = PruefPunkt(loch);
    int nAufgenommen = 0;
    for (int i = 0; i < ergebnis.GetSize(); ++i)
    {
        if (flags[static_cast<size_t>(i)] != 0 || !KantenFlaeche::IsInnen(p, *ergebnis.GetAt(i), normale))
            continue;
        CPunkt n;
        if (KantenFlaeche::BerechneNormale(loch, n, nullptr) && n.AbstandQuadrat(normale) < GeoEps2())
            loch.GetAt(0)->Umdrehen();
        ergebnis.GetAt(i)->Add(*loch.GetAt(0));
        nAufgenommen = 1;
    }
    return nAufgenommen;
}
} // namespace

int FehlkurvenZuordnen(const MultiKistenParam& block, KantenFlaechenArray& ergebnis)
{
    try
    {
        if (ergebnis.GetSize() == 0)
            return 1;
        const CPunkt normale = ArbeitsNormale(block);
        std::vector<int> flags(static_cast<size_t>(ergebnis.GetSize()), 0);
        for (int i = 0; i < ergebnis.GetSize(); ++i)
            for (int j = 0; j < ergebnis.GetSize(); ++j)
                if (i != j && HatAussenKurve(*ergebnis.GetAt(i)) && HatAussenKurve(*ergebnis.GetAt(j)))
                    flags[static_cast<size_t>(i)] ^=
                        KantenFlaeche::IsInnen(PruefPunkt(*ergebnis.GetAt(i)), *ergebnis.GetAt(j), normale);
        for (int k = 0; k < ergebnis.GetSize();)
        {
            if (!flags[static_cast<size_t>(k)])
            {
                ++k;
                continue;
            }
            FehlkurveEinordnen(ergebnis, k, flags, normale);
            flags.erase(flags.begin() + k);
            ergebnis.RemoveAt(k);
        }
        return 1;
    }
    catch (...)
    {
        GeoDienste::MeldeGefangeneAusnahme("Fehler in FehlkurvenZuordnen()");
        return 0;
    }
}

int ErgebnisAufbauen(MultiKistenParam& block, KantenFlaechenArray& ergebnis)
{
    ergebnis.RemoveAndDeleteAll();
    CKantenPool pool(block.m_pool, GeoEps());
    block.m_pool.clear();
    std::vector<CSchnittKante2DPtrArray> schleifen;
    while (!pool.IsLeer())
    {
        schleifen.emplace_back();
        if (!SchleifeVerfolgen(block, pool, schleifen.back()))
            return 0;
    }
    for (CSchnittKante2DPtrArray& schleife : schleifen)
        KollineareVereinigen(schleife);
    ergebnis.SetSize(static_cast<int>(schleifen.size()));
    for (size_t l = 0; l < schleifen.size(); ++l)
    {
        KantenArray kurve;
        if (!SchleifeAusgeben(schleifen[l], kurve))
            return 0;
        ergebnis.GetAt(static_cast<int>(l))->Add(kurve);
    }
    if (!FehlkurvenZuordnen(block, ergebnis))
        return 0;
    AufEbeneAbbilden(block, ergebnis);
    return 1;
}
