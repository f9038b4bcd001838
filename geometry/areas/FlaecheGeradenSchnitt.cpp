// Cutting a line with an area: the classified cut points along the line, the point-in-area test,
// piercing points, the pieces of an edge inside the area, and the inside intervals of a line.
#include "geometry/areas/FlaecheGeradenSchnitt.h"

#include "geometry/Dienste.h"
#include "geometry/areas/FlaecheSchnittKante.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>

void CSchnittList::RemoveAll()
{
    // Further records of an array go first, so that freeing an array never leaves a node behind.
    CSLListNode** ppLink = &m_pFirst;
    while (*ppLink != nullptr)
    {
        auto* p = static_cast<CSchnittpunkt*>(*ppLink);
        if (p->GetBesitz() == CSchnittpunkt::FeldRest)
            *ppLink = p->m_pNext;
        else
            ppLink = &p->m_pNext;
    }
    for (CSLListNode* pNode = m_pFirst; pNode != nullptr;)
    {
        auto* p = static_cast<CSchnittpunkt*>(pNode);
        pNode = p->m_pNext;
        if (p->GetBesitz() == CSchnittpunkt::FeldAnfang)
            p->LoescheFeld();
        else
            delete p;
    }
    m_nCount = 0;
    m_pFirst = nullptr;
    m_pHint = nullptr;
}

void CSchnittList::FuegeEin(CSchnittpunkt* pFeld, int n, bool bUmgekehrt)
{
    for (int i = 0; i < n; ++i)
        Insert(&pFeld[bUmgekehrt ? n - 1 - i : i]);
}

namespace
{
constexpr short Paar = CSchnittpunkt::Eintritt | CSchnittpunkt::Austritt;

// A new array of n records, the first marked as heading it and the others as belonging to it.
CSchnittpunkt* NeuesFeld(int n)
{
    auto* pFeld = new CSchnittpunkt[n];
    pFeld[0].m_nArt = CSchnittpunkt::FeldAnfang;
    for (int i = 1; i < n; ++i)
        pFeld[i].m_nArt = CSchnittpunkt::FeldRest;
    return pFeld;
}

short Tausche(short nEreignis, bool bGegen)
{
    return bGegen ? static_cast<short>(nEreignis ^ Paar) : nEreignis;
}

// One cut of the line P + s·D with the curves of an area. Tolerance tests use distances along the
// unit direction; the recorded parameters are (X − P)·D.
class CGeradenSchnitt
{
public:
    CGeradenSchnitt(const CPunkt& p, const CPunkt& d, const CPunkt& normale, CSchnittList* pListe)
        : m_p(p), m_dLaenge(d.Betrag()), m_pListe(pListe)
    {
        m_p.SetPosition(TRUE);
        m_d = (1.0 / m_dLaenge) * d;
        m_d.SetPosition(FALSE);
        m_n = normale;
        m_n.SetPosition(FALSE);
        m_quer = m_n.Kreuzprodukt(m_d);
    }

    int GetAnzahl() const { return m_nAnzahl; }
    void Kurve(CKurve* pKurve);

private:
    struct Ende
    {
        bool bEndlich;
        CPunkt p;
        // Direction towards the end at infinity.
        CPunkt r;
    };
    static bool IsStrecke(const CObjKante& e) { return e.GetArt() == CKante::Strecke; }
    static Ende Anfang(const CObjKante& e);
    static Ende Schluss(const CObjKante& e);
    // (P − X)·N, N = n × D; at infinity the sign of that limit, 0 when it runs along the line.
    double Seite(const Ende& x) const;
    bool AufLinie(const Ende& x) const { return std::fabs(Seite(x)) < GeoEps(); }
    // Distance along the line.
    double Parameter(const CPunkt& x) const { return (x - m_p).Skalarprodukt(m_d); }
    double Erfasst(double t) const { return std::fabs(t) == DBL_MAX ? t : t * m_dLaenge; }
    void Zaehle(int n)
    {
        if (m_nAnzahl >= 0)
            m_nAnzahl += n;
    }
    void Einzeln(double t, CObjKante* e, short nArt)
    {
        if (m_pListe)
            m_pListe->Insert(new CSchnittpunkt(Erfasst(t), e, m_pKurve, nArt));
    }
    void GanzeGerade();
    void VolleGerade(CObjKante& e);
    void Kollinear();
    // One run from edge b to the first edge d that ends off the line.
    void Lauf(int b, int d, double dVorher, double dNeu);
    // Array order when the parameters rise (or always when asked), else from the last record.
    void FuegeFeldEin(CSchnittpunkt* pFeld, int n, bool bImmerVorwaerts);

    CPunkt m_p, m_d, m_n, m_quer;
    double m_dLaenge;
    CSchnittList* m_pListe;
    CKurve* m_pKurve = nullptr;
    int m_nAnzahl = 0;
};

CGeradenSchnitt::Ende CGeradenSchnitt::Anfang(const CObjKante& e)
{
    switch (e.GetArt())
    {
    case CKante::HalbgeradeBis:
    case CKante::Gerade:
        // Coming in from infinity.
        return {false, *e.GetAnfangsPunkt(), -1.0 * e.GetRichtung()};
    default:
        return {true, *e.GetAnfangsPunkt(), CPunkt()};
    }
}

CGeradenSchnitt::Ende CGeradenSchnitt::Schluss(const CObjKante& e)
{
    switch (e.GetArt())
    {
    case CKante::Strecke:
        return {true, *e.GetEndPunkt(), CPunkt()};
    case CKante::HalbgeradeBis:
        return {true, *e.GetAnfangsPunkt(), CPunkt()};
    default:
        return {false, *e.GetAnfangsPunkt(), e.GetRichtung()};
    }
}

double CGeradenSchnitt::Seite(const Ende& x) const
{
    const double dEndlich = (m_p - x.p).Skalarprodukt(m_quer);
    if (x.bEndlich)
        return dEndlich;
    // A ray parallel to the line keeps the side of its finite point all the way out; taking its far
    // end as on the line would turn a ray that never meets the line into a run along it.
    const double s = -x.r.Skalarprodukt(m_quer);
    if (std::fabs(s) < GeoEps2())
        return dEndlich;
    return s > 0.0 ? DBL_MAX : -DBL_MAX;
}

void CGeradenSchnitt::GanzeGerade()
{
    if (m_pListe == nullptr)
        return;
    CSchnittpunkt* pFeld = NeuesFeld(2);
    pFeld[0].Setze(-DBL_MAX, nullptr, nullptr, CSchnittpunkt::FeldAnfang | CSchnittpunkt::Eintritt);
    pFeld[1].Setze(DBL_MAX, nullptr, nullptr, CSchnittpunkt::FeldRest | CSchnittpunkt::Austritt);
    m_pListe->FuegeEin(pFeld, 2, false);
}

void CGeradenSchnitt::VolleGerade(CObjKante& e)
{
    const CPunkt d = e.GetRichtung();
    const CPunkt b = m_n.Kreuzprodukt(d);
    const double dNenner = m_d.Skalarprodukt(b);
    // A line parallel to the cut line never meets it.
    if (std::fabs(dNenner) < GeoEps2())
        return;
    const double t = (*e.GetAnfangsPunkt() - m_p).Skalarprodukt(b) / dNenner;
    Zaehle(t >= 0.0 ? 1 : 2);
    Einzeln(t, &e, CSchnittpunkt::Einzeln | CSchnittpunkt::Kreuzung);
}

void CGeradenSchnitt::Kollinear()
{
    if (m_pListe == nullptr)
        return;
    const int m = m_pKurve->GetAnzahlKanten();
    const auto parallel = [this](const CObjKante& e)
    { return std::fabs(1.0 - std::fabs(e.GetRichtung().Skalarprodukt(m_d))) < GeoEps2(); };
    if (m == 1)
    {
        if (parallel(*m_pKurve->GetKante(1)))
            GanzeGerade();
        return;
    }
    int nErste = 1, nLetzte = m;
    double dSeiteAnfang = 0.0, dSeiteSchluss = 0.0;
    if (CObjKante* e = m_pKurve->GetKante(1); !parallel(*e))
    {
        dSeiteAnfang = Seite(Anfang(*e));
        ++nErste;
    }
    if (CObjKante* e = m_pKurve->GetKante(m); !parallel(*e))
    {
        dSeiteSchluss = Seite(Schluss(*e));
        --nLetzte;
    }
    const bool bGleicheSeite = dSeiteAnfang * dSeiteSchluss > 0.0;
    if (nErste > nLetzte)
    {
        if (bGleicheSeite)
            Einzeln(Parameter(*m_pKurve->GetKante(1)->GetAnfangsPunkt()), m_pKurve->GetKante(1),
                    CSchnittpunkt::Einzeln | CSchnittpunkt::Ecke | CSchnittpunkt::Eintritt);
        return;
    }
    const bool bGegen = m_pKurve->GetKante(nErste)->GetRichtung().Skalarprodukt(m_d) < 0.0;
    const bool bExtra = bGegen && bGleicheSeite;
    const int n = 2 * (nLetzte - nErste + 1) + (bExtra ? 1 : 0);
    CSchnittpunkt* pFeld = NeuesFeld(n);
    int i = 0;
    for (int k = nErste; k <= nLetzte; ++k)
    {
        CObjKante* e = m_pKurve->GetKante(k);
        const Ende a = Anfang(*e), s = Schluss(*e);
        const double ta = a.bEndlich ? Erfasst(Parameter(a.p)) : (bGegen ? DBL_MAX : -DBL_MAX);
        const double ts = s.bEndlich ? Erfasst(Parameter(s.p)) : (bGegen ? -DBL_MAX : DBL_MAX);
        if (bExtra && k == nErste)
            pFeld[i++].Setze(ta, e, m_pKurve, CSchnittpunkt::FeldRest | CSchnittpunkt::Austritt);
        pFeld[i++].Setze(ta, e, m_pKurve, CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Eintritt, bGegen));
        pFeld[i++].Setze(ts, e, m_pKurve, CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Austritt, bGegen));
    }
    pFeld[0].m_nArt = static_cast<short>(CSchnittpunkt::FeldAnfang | pFeld[0].GetEreignis());
    m_pListe->FuegeEin(pFeld, n, bGegen);
}

void CGeradenSchnitt::Kurve(CKurve* pKurve)
{
    m_pKurve = pKurve;
    const int m = pKurve ? pKurve->GetAnzahlKanten() : 0;
    if (m == 0)
    {
        GanzeGerade();
        Zaehle(1);
        return;
    }
    int j0 = 0;
    for (int k = 1; k <= m && j0 == 0; ++k)
        if (!AufLinie(Anfang(*pKurve->GetKante(k))))
            j0 = k;
    if (j0 == 0)
    {
        m_nAnzahl = -1;
        Kollinear();
        return;
    }
    CObjKante* pErste = pKurve->GetKante(j0);
    if (pErste->GetArt() == CKante::Gerade)
    {
        VolleGerade(*pErste);
        return;
    }
    double dVorher = Seite(Anfang(*pErste));
    for (int j = j0; j < j0 + m;)
    {
        int d = j;
        while (d < j + m - 1 && AufLinie(Schluss(*pKurve->GetKante(d))))
            ++d;
        const double dNeu = Seite(Schluss(*pKurve->GetKante(d)));
        Lauf(j, d, dVorher, dNeu);
        dVorher = dNeu;
        j = d + 1;
    }
}

void CGeradenSchnitt::Lauf(int b, int d, double dVorher, double dNeu)
{
    CKurve& kurve = *m_pKurve;
    const int m = d - b;
    CObjKante* pB = kurve.GetKante(b);
    const bool bGleicheSeite = (dVorher >= 0.0 && dNeu >= 0.0) || (dVorher <= 0.0 && dNeu <= 0.0);
    if (m == 0)
    {
        if (bGleicheSeite)
            return;
        CPunkt r = pB->GetRichtung();
        if (pB->GetArt() == CKante::HalbgeradeBis)
            r = -1.0 * r;
        const CPunkt quer = m_n.Kreuzprodukt(r);
        const double t = (*pB->GetAnfangsPunkt() - m_p).Skalarprodukt(quer) / m_d.Skalarprodukt(quer);
        if (std::fabs(t) < GeoEps())
            m_nAnzahl = -1;
        else if (t >= GeoEps())
            Zaehle(1);
        Einzeln(t, pB, CSchnittpunkt::Einzeln | CSchnittpunkt::Kreuzung);
        return;
    }
    // The on-line vertices v1 … vm are the ends of edges b … d − 1.
    const auto ecke = [&](int r) { return Schluss(*kurve.GetKante(b + r - 1)).p; };
    // A vertex lies at infinity only where a ray or line runs out along the line; a ray that ends
    // on the line gives a finite vertex.
    const auto tVon = [&](int r)
    {
        const Ende x = Schluss(*kurve.GetKante(b + r - 1));
        if (!x.bEndlich)
            return x.r.Skalarprodukt(m_d) < 0.0 ? -DBL_MAX : DBL_MAX;
        return Parameter(x.p);
    };
    const CPunkt v1 = ecke(1), vm = ecke(m);
    const double t1 = tVon(1), tm = tVon(m);
    const bool bGegen = (vm - v1).Skalarprodukt(m_d) < 0.0;
    // The inner on-line vertices v2 … v(m−1) into the field from place i on, two entries each: the
    // edge ending there and the one starting there. Answers the next place.
    const auto innereEcken = [&](CSchnittpunkt* pFeld, int i)
    {
        for (int r = 2; r < m; ++r)
        {
            const double t = Erfasst(tVon(r));
            pFeld[i++].Setze(t, kurve.GetKante(b + r - 1), m_pKurve,
                             CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Austritt, bGegen));
            pFeld[i++].Setze(t, kurve.GetKante(b + r), m_pKurve,
                             CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Eintritt, bGegen));
        }
        return i;
    };
    CObjKante* pErsteAufLinie = kurve.GetKante(b + 1);
    CObjKante* pLetzteAufLinie = kurve.GetKante(d - 1);
    const bool bPunktAufLauf = t1 * tm < 0.0 || std::fabs(t1) < GeoEps() || std::fabs(tm) < GeoEps();
    if (bGleicheSeite)
    {
        if (!IsStrecke(*pLetzteAufLinie))
        {
            if (t1 > -GeoEps())
                m_nAnzahl = -1;
            else
                Zaehle(pLetzteAufLinie->GetRichtung().Skalarprodukt(m_n.Kreuzprodukt(pB->GetRichtung())) < 0.0
                           ? 1
                           : 2);
        }
        else if (bPunktAufLauf)
            m_nAnzahl = -1;
        else if (t1 > GeoEps())
            Zaehle(2);
        if (m_pListe == nullptr || m < 2)
            return;
        CSchnittpunkt* pPaar = NeuesFeld(2);
        pPaar[0].Setze(bGegen && t1 == -DBL_MAX ? DBL_MAX : Erfasst(t1), pErsteAufLinie, m_pKurve,
                       CSchnittpunkt::FeldAnfang | Tausche(CSchnittpunkt::Eintritt, bGegen));
        pPaar[1].Setze(bGegen && tm == DBL_MAX ? -DBL_MAX : Erfasst(tm), pLetzteAufLinie, m_pKurve,
                       CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Austritt, bGegen));
        m_pListe->FuegeEin(pPaar, 2, false);
        if (m > 2)
        {
            const int n = 2 * (m - 2);
            CSchnittpunkt* pFeld = NeuesFeld(n);
            innereEcken(pFeld, 0);
            pFeld[0].m_nArt = static_cast<short>(CSchnittpunkt::FeldAnfang | pFeld[0].GetEreignis());
            FuegeFeldEin(pFeld, n, !bGegen);
        }
        return;
    }
    if (std::fabs(t1) < GeoEps() || (vm - m_p).Betrag() < GeoEps() || bPunktAufLauf)
        m_nAnzahl = -1;
    else if (t1 > -GeoEps())
        Zaehle(1);
    if (m_pListe == nullptr)
        return;
    const short nArt =
        m == 1 ? CSchnittpunkt::Ecke | CSchnittpunkt::Eintritt : Tausche(CSchnittpunkt::Eintritt, bGegen);
    Einzeln(t1, pErsteAufLinie, static_cast<short>(CSchnittpunkt::Einzeln | nArt));
    if (m < 2)
        return;
    const int n = 2 * m - 2;
    CSchnittpunkt* pFeld = NeuesFeld(n);
    int i = 0;
    if (bGegen)
        pFeld[i++].Setze(Erfasst(t1), pErsteAufLinie, m_pKurve,
                         CSchnittpunkt::FeldRest | CSchnittpunkt::Austritt);
    i = innereEcken(pFeld, i);
    pFeld[i++].Setze(Erfasst(tm), pLetzteAufLinie, m_pKurve,
                     CSchnittpunkt::FeldRest | Tausche(CSchnittpunkt::Austritt, bGegen));
    if (!bGegen)
        pFeld[i++].Setze(Erfasst(tm), pLetzteAufLinie, m_pKurve,
                         CSchnittpunkt::FeldRest | CSchnittpunkt::Austritt);
    pFeld[0].m_nArt = CSchnittpunkt::FeldAnfang | CSchnittpunkt::Austritt;
    FuegeFeldEin(pFeld, n, false);
}

void CGeradenSchnitt::FuegeFeldEin(CSchnittpunkt* pFeld, int n, bool bImmerVorwaerts)
{
    const bool bVorwaerts = n <= 2 || bImmerVorwaerts || pFeld[0].m_t < pFeld[2].m_t;
    m_pListe->FuegeEin(pFeld, n, !bVorwaerts);
}
} // namespace

int CFlaeche::SchneideGerade(const CPunkt& p, const CPunkt& d, CSchnittList** ppListe) const
{
    if (m_pEbene == nullptr || !m_pEbene->IsValid() || d.BetragQuadrat() < GeoEps2())
        return 0;
    CSchnittList* pListe = nullptr;
    if (ppListe != nullptr)
    {
        if (*ppListe == nullptr)
            *ppListe = new CSchnittList;
        else
            (*ppListe)->RemoveAll();
        pListe = *ppListe;
    }
    CGeradenSchnitt schnitt(p, d, *GetNormale(), pListe);
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
    {
        if (schnitt.GetAnzahl() < 0 && pListe == nullptr)
            break;
        schnitt.Kurve(m_kurven.GetAt(i));
    }
    return schnitt.GetAnzahl();
}

int CFlaeche::IsInnen(const CPunkt& p) const
{
    if (m_pEbene == nullptr || !m_pEbene->Enthaelt(p))
        return 0;
    const auto strahl = [this, &p](const CKurve* pKurve)
    {
        CPunkt richtung;
        pKurve->GetKante(1)->GetRichtung(richtung, pKurve);
        return SchneideGerade(p, richtung, nullptr);
    };
    if (IsBegrenzt())
    {
        const int r = strahl(GetAussenKurve());
        return r < 0 ? r : r % 2;
    }
    if (IsOffen())
    {
        if (GetAnzahlKurven() <= 1)
            return 1;
        // An edgeless outer curve (the whole plane) counts once for the whole line; the rest are
        // crossings of the holes.
        const int nGanzeGerade = GetAussenKurve()->GetAnzahlKanten() == 0 ? 1 : 0;
        const int r = strahl(GetLochKurve(1));
        return r < 0 ? r : ((r - nGanzeGerade) % 2 == 0 ? 1 : 0);
    }
    // Lines across the boundary would count crossings out to infinity; the nearest boundary point
    // tells the side without them.
    if (IsUnbegrenzt())
    {
        FlaechenSchnittIntern::CSeiteAmRand seite(p, *GetNormale());
        for (int nKurve = 1; nKurve <= GetAnzahlKurven(); ++nKurve)
            seite.Kurve(*GetKurve(nKurve));
        return seite.Seite();
    }
    return 0;
}

namespace FlaechenSchnittIntern
{
void CSeiteAmRand::Kurve(const CKurve& K)
{
    const int n = K.GetAnzahlKanten();
    const bool bRing = K.IsBegrenzt() && !K.IsOffen();
    for (int i = 1; i <= n; ++i)
    {
        const GerichteteKante e = GerichteteKante::Von(K, i);
        const double t = std::clamp((m_p - e.a).Skalarprodukt(e.r), e.t0, e.t1);
        const CPunkt q = e.a + t * e.r;
        const double d = m_p.AbstandQuadrat(q);
        if (!(d < m_dBesterQuadrat))
            continue;
        m_dBesterQuadrat = d;
        // At a corner the edges on both sides of it decide; nEin is the one that arrives there.
        int nEin = 0;
        if (t == e.t0)
            nEin = i > 1 ? i - 1 : bRing ? n : 0;
        else if (t == e.t1)
            nEin = i < n || bRing ? i : 0;
        if (nEin == 0)
        {
            m_bLinks = Links(q, e.r);
            continue;
        }
        const CPunkt rEin = GerichteteKante::Von(K, nEin).r, rAus = GerichteteKante::Von(K, nEin % n + 1).r;
        const bool bLinksEin = Links(q, rEin), bLinksAus = Links(q, rAus);
        m_bLinks = m_normale.Skalarprodukt(rEin.Kreuzprodukt(rAus)) >= 0.0 ? bLinksEin && bLinksAus
                                                                           : bLinksEin || bLinksAus;
    }
}

int CSeiteAmRand::Seite() const
{
    if (m_dBesterQuadrat < GeoEps2() || m_dBesterQuadrat == DBL_MAX)
        return -1;
    return m_bLinks ? 1 : 0;
}
} // namespace FlaechenSchnittIntern

int CFlaeche::DurchstossPunkt(CPunkt& q, const CKante& k, int nOption) const
{
    if (m_pEbene == nullptr)
        return 0;
    CMathSet* pMenge = nullptr;
    m_pEbene->SchneideKante(pMenge, k, nOption != 0);
    const std::unique_ptr<CMathSet> menge(pMenge);
    const auto* pPunkt = dynamic_cast<const CPunkt*>(pMenge);
    if (pPunkt == nullptr)
        return 0;
    q = *pPunkt;
    return IsInnen(q);
}

int CFlaeche::DurchstossPunktVerlaengert(CPunkt& q, const CKante& k, double dZugabe) const
{
    if (dZugabe == 0.0 || !k.IsStrecke())
        return DurchstossPunkt(q, k, TRUE);
    const CPunkt r = k.GetRichtung();
    const CKante lang(*k.GetAnfangsPunkt() - dZugabe * r, *k.GetEndPunkt() + dZugabe * r);
    return DurchstossPunkt(q, lang, TRUE);
}

CSchnittList* BildeSchnittIntervalle(const CFlaeche& flaeche, const CPunkt& p, const CPunkt& d,
                                     CSchnittIntervallList& intervalle, int& nWert)
{
    CSchnittList* pListe = nullptr;
    nWert = flaeche.SchneideGerade(p, d, &pListe);
    if (pListe == nullptr)
        return nullptr;
    try
    {
        for (CSchnittpunkt* a = pListe->GetErster(); a && a->GetNext(); a = a->GetNext()->GetNext())
            intervalle.Insert(new CSchnittIntervall(a, a->GetNext()));
    }
    catch (...)
    {
        delete pListe;
        throw;
    }
    return pListe;
}

namespace
{
// Sets one end of an overlap: the earlier (later) of two ends a and b, with the other interval's
// edge when that interval lies on one edge.
void SetzeEnde(CSchnittpunkt2& s, const CSchnittpunkt& a, const CSchnittpunkt& b, bool bAufEinerA,
               bool bAufEinerB, bool bNimmA, short nBesitz)
{
    const bool bGleich = a.m_t == b.m_t;
    s.m_t = bNimmA && !bGleich ? a.m_t : b.m_t;
    s.m_nArt = static_cast<short>(nBesitz | (bGleich ? b.GetEreignis() : a.GetEreignis()));
    if (bGleich || bNimmA || bAufEinerA)
    {
        s.m_pKante = a.m_pKante;
        s.m_pKurve = a.m_pKurve;
    }
    if (bGleich || !bNimmA || bAufEinerB)
    {
        s.m_pKante2 = b.m_pKante;
        s.m_pKurve2 = b.m_pKurve;
    }
}
} // namespace

void SchneideIntervalle(const CSchnittIntervallList& a, const CSchnittIntervallList& b,
                        CSchnittIntervallList& ergebnis, CSchnittList& punkte)
{
    for (auto* x = static_cast<CSchnittIntervall*>(a.m_pFirst); x; x = x->GetNext())
        for (auto* y = static_cast<CSchnittIntervall*>(b.m_pFirst); y; y = y->GetNext())
        {
            if (x->m_ende->m_t < y->m_anfang->m_t)
                break;
            if (!(x->m_anfang->m_t < y->m_ende->m_t && x->m_ende->m_t > y->m_anfang->m_t))
                continue;
            auto* pFeld = new CSchnittpunkt2[2];
            SetzeEnde(pFeld[0], *x->m_anfang, *y->m_anfang, x->AufEinerKante(), y->AufEinerKante(),
                      x->m_anfang->m_t > y->m_anfang->m_t, CSchnittpunkt::FeldAnfang);
            SetzeEnde(pFeld[1], *x->m_ende, *y->m_ende, x->AufEinerKante(), y->AufEinerKante(),
                      x->m_ende->m_t < y->m_ende->m_t, CSchnittpunkt::FeldRest);
            punkte.Insert(&pFeld[0]);
            punkte.Insert(&pFeld[1]);
            ergebnis.Insert(new CSchnittIntervall(&pFeld[0], &pFeld[1]));
        }
}

int CFlaeche::SchneideKante(const CKante& k, CRefObjectArray<CObjKante>& teile) const
{
    const CPunkt s = *k.GetAnfangsPunkt();
    const CPunkt d = k.GetRichtung();
    CSchnittIntervallList innen;
    int nWert = 0;
    const std::unique_ptr<CSchnittList> liste(BildeSchnittIntervalle(*this, s, d, innen, nWert));
    if (liste == nullptr || liste->GetErster() == nullptr)
        return 0;
    CSchnittList strecke;
    CSchnittpunkt* pFeld = NeuesFeld(2);
    pFeld[0].m_t = 0.0;
    pFeld[1].m_t = k.GetLaenge();
    strecke.FuegeEin(pFeld, 2, false);
    CSchnittIntervallList streckenIntervall;
    streckenIntervall.Insert(new CSchnittIntervall(&pFeld[0], &pFeld[1]));
    CSchnittIntervallList stuecke;
    CSchnittList ergebnis;
    SchneideIntervalle(innen, streckenIntervall, stuecke, ergebnis);
    int nTeile = 0;
    for (const CSchnittpunkt* a = ergebnis.GetErster(); a && a->GetNext(); a = a->GetNext()->GetNext())
    {
        const double t1 = a->m_t, t2 = a->GetNext()->m_t;
        if (std::fabs(t2 - t1) < GeoEps())
            continue;
        teile.Add(new CObjKante(s + t1 * d, s + t2 * d));
        ++nTeile;
    }
    return nTeile > 0;
}
