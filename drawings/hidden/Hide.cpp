#include "drawings/hidden/Hide.h"

#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/computation/sets/GesbeLuegenBalken.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstring>

namespace
{
// The mark of a face edge that no face has taken into its edges yet.
constexpr int kNichtGenommen = 45;
// Faces seen this nearly edge-on hide nothing.
constexpr double kGrenzeTF = 2000.0;
// A face whose smallest depth lies this far below another's largest cannot be behind it.
constexpr double kTiefenSpiel = 0.0001;
// Edges of the hiding face whose end lies on the shadow line are counted on one side.
constexpr double kSchattenVersatz = 0.001;
// Carrier kinds always seen from the front besides the roof planes.
constexpr int kTraegerArt5 = 5;
constexpr int kTraegerArt6 = 6;

bool Ueberlappen(const CIntervall& a, const CIntervall& b)
{
    return a.m_anfang < b.m_ende && a.m_ende > b.m_anfang;
}

bool OktaederUeberlappen(const CHideFlaeche& a, const CHideFlaeche& b)
{
    return Ueberlappen(a.u, b.u) && Ueberlappen(a.w, b.w) && Ueberlappen(a.diag1, b.diag1) &&
           Ueberlappen(a.diag2, b.diag2);
}

// Calls schritt with the start and end point of every segment of the face's curves.
template <class Schritt> void FuerJedeStrecke(const CFlaeche& flaeche, Schritt&& schritt)
{
    for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        const CKurve* pKurve = flaeche.GetKurve(c);
        for (int j = 1; pKurve && j <= pKurve->GetAnzahlKanten(); ++j)
        {
            CObjKante* pKante = pKurve->GetKante(j, TRUE);
            if (pKante && pKante->IsStrecke())
                schritt(*pKurve, *pKante);
        }
    }
}

// The smallest and largest value of f over the face's vertices.
template <class F> CIntervall Ausdehnung(const CFlaeche& flaeche, F&& f)
{
    CIntervall bereich(1e6, -1e6);
    FuerJedeStrecke(flaeche,
                    [&](const CKurve&, const CObjKante& k)
                    {
                        for (const CPunkt* p : {k.GetAnfangsPunkt(), k.GetEndPunkt()})
                        {
                            const double d = f(*p);
                            bereich.m_anfang = std::min(bereich.m_anfang, d);
                            bereich.m_ende = std::max(bereich.m_ende, d);
                        }
                    });
    return bereich;
}

// What owns a face for the penetration lines: its body, else the object it came from.
const void* Besitzer(const CHideFlaeche& f)
{
    if (const CRefObject* pKoerper = f.pFlaeche->GetMultiPlane())
        return pKoerper;
    return f.pObjekt ? static_cast<const void*>(f.pObjekt->GetRootObjekt()) : f.pFlaeche;
}

CString FortschrittsText(int nFertig, int nGesamt)
{
    return LoadLanguageString(IDS_VERDECKTE_KANTEN) + IntToText(nFertig) + "/" + IntToText(nGesamt);
}
} // namespace

CHide::CHide(const CPunkt& u, const CPunkt& w, const CPunkt& v, BOOL bGueltig, DWORD dwBereichsFlags,
             BOOL bRueckseiten, BOOL bBesitzerStift)
    : m_u(u), m_w(w), m_v(v), m_bGueltig(bGueltig), m_dwBereichsFlags(dwBereichsFlags), m_bRueckseiten(bRueckseiten),
      m_bBesitzerStift(bBesitzerStift)
{
    m_diag1 = u + w;
    m_diag1.Normiere();
    m_diag2 = u - w;
    m_diag2.Normiere();
}

CHide::~CHide() = default;

BOOL CHide::IsVorne(const CFlaeche& flaeche, const CPunkt& n) const
{
    if (const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(&flaeche))
    {
        const int nArt = pTraeger->GetArt();
        if (pTraeger->IsDachflaeche() || nArt == kTraegerArt5 || nArt == kTraegerArt6 ||
            std::strcmp(pTraeger->GetRuntimeClass()->m_lpszClassName, "CSchichtTraegerFlaeche") == 0)
            return TRUE;
    }
    const double nv = n.Skalarprodukt(m_v);
    if ((m_dwBereichsFlags & kFlagAuchSeitlich) && nv > -GeoEps())
        return TRUE;
    return nv > GeoEps();
}

CHideFlaeche* CHide::AddFlaeche(CFlaeche* pFlaeche, CGraphObj* pObjekt)
{
    if (!m_bGueltig || !pFlaeche)
        return nullptr;
    const CKurve* pAussen = pFlaeche->GetAussenKurve();
    if (!pAussen || !pAussen->IsBegrenzt())
        return nullptr;
    const CPunkt n = *pFlaeche->GetNormale();
    const BOOL bVorne = IsVorne(*pFlaeche, n);
    if (!bVorne && !m_bRueckseiten)
        return nullptr;
    auto pNeu = std::make_unique<CHideFlaeche>();
    pNeu->n = n;
    pNeu->dEbene = -pFlaeche->GetUrsprungsAbstand();
    pNeu->pFlaeche = pFlaeche;
    pNeu->pObjekt = pObjekt;
    pNeu->bVorne = bVorne;
    Bereiche(*pNeu);
    pNeu->dSchluessel = pNeu->tiefe.m_ende;
    const double nv = n.Skalarprodukt(m_v);
    if (nv != 0.0)
        pNeu->dTF = 1.0 / nv;
    ErzeugeKanten(*pNeu);
    auto pos = std::find_if(m_flaechen.begin(), m_flaechen.end(),
                            [&](const std::unique_ptr<CHideFlaeche>& p) { return IsDavor(*p, *pNeu); });
    return m_flaechen.insert(pos, std::move(pNeu))->get();
}

void CHide::Bereiche(CHideFlaeche& f) const
{
    const CFlaeche& flaeche = *f.pFlaeche;
    f.u = Ausdehnung(flaeche, [&](const CPunkt& p) { return p.Skalarprodukt(m_u); });
    f.w = Ausdehnung(flaeche, [&](const CPunkt& p) { return p.Skalarprodukt(m_w); });
    f.tiefe = Ausdehnung(flaeche, [&](const CPunkt& p) { return Tiefe(p); });
    f.diag1 = Ausdehnung(flaeche, [&](const CPunkt& p) { return p.Skalarprodukt(m_diag1); });
    f.diag2 = Ausdehnung(flaeche, [&](const CPunkt& p) { return p.Skalarprodukt(m_diag2); });
}

void CHide::ErzeugeKanten(CHideFlaeche& f)
{
    FuerJedeStrecke(*f.pFlaeche, [&](const CKurve&, const CObjKante& k) { m_markierung[&k] = kNichtGenommen; });
    const CKurve* pAussen = f.pFlaeche->GetAussenKurve();
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve& kurve, const CObjKante& k)
                    {
                        CPunkt richtung;
                        k.GetRichtung(richtung, &kurve);
                        CRefPointer<CHideIntervallKante> pKante =
                            new CHideIntervallKante(*k.GetAnfangsPunkt(), *k.GetEndPunkt(),
                                                    CHideIntervallKante::kDurchgezogen,
                                                    f.n.Kreuzprodukt(richtung), f.pObjekt);
                        int& nMarke = m_markierung[&k];
                        // An edge met again within the face (a slit) is drawn once, from its second side.
                        pKante->SetBesitzer(nMarke == kNichtGenommen || k.GetKurveRueckwaerts() == pAussen);
                        nMarke = 0;
                        f.kanten.insert(f.kanten.begin(), pKante);
                    });
}

int CHide::Berechne()
{
    if (!m_bGueltig)
        return 0;
    CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
    const int nGesamt = static_cast<int>(m_flaechen.size());
    int nFertig = 0;
    fortschritt.StartProgress(0, nGesamt);
    fortschritt.SetText(FortschrittsText(0, nGesamt));
    for (auto it = m_flaechen.begin(); it != m_flaechen.end();)
    {
        CHideFlaeche& x = **it;
        if (x.bVorne)
            BearbeiteFlaeche(x);
        fortschritt.SetProgress(++nFertig);
        fortschritt.SetText(FortschrittsText(nFertig, nGesamt));
        it = x.bVerworfen ? m_flaechen.erase(it) : std::next(it);
    }
    if (m_bRueckseiten)
        for (const std::unique_ptr<CHideFlaeche>& pFlaeche : m_flaechen)
            if (!pFlaeche->bVorne)
                RueckseitenKanten(*pFlaeche);
    fortschritt.EndProgress();
    return 1;
}

void CHide::BearbeiteFlaeche(CHideFlaeche& x)
{
    std::vector<CRefPointer<CHideIntervallKante>> durchdringungen;
    bool bNachX = false;
    if (!x.kanten.empty())
        for (const std::unique_ptr<CHideFlaeche>& pS : m_flaechen)
        {
            CHideFlaeche& s = *pS;
            if (s.dSchluessel < x.tiefe.m_anfang - kTiefenSpiel)
                break;
            bNachX = bNachX || &s == &x;
            if (s.bVorne && &s != &x)
                VerdeckeKanten(x.kanten, x, s);
            // A face of equal key listed before x has met x in its own turn already.
            if (s.dSchluessel < x.dSchluessel || bNachX)
                if (CRefPointer<CHideIntervallKante> pLinie = Durchdringung(x, s))
                    durchdringungen.push_back(pLinie);
        }
    const bool bSichtbar =
        std::any_of(x.kanten.begin(), x.kanten.end(), [](const CRefPointer<CHideIntervallKante>& r)
                    { return r->IsBesitzer() && !r->GetIntervalle().IsEmpty(); });
    if (!bSichtbar)
    {
        x.bVerworfen = TRUE;
        x.kanten.clear();
        return;
    }
    for (const CRefPointer<CHideIntervallKante>& r : x.kanten)
        if (r->IsBesitzer())
            m_ergebnis.push_back(r);
    m_ergebnis.insert(m_ergebnis.end(), durchdringungen.begin(), durchdringungen.end());
}

void CHide::VerdeckeKanten(std::vector<CRefPointer<CHideIntervallKante>>& kanten, const CHideFlaeche& x,
                           const CHideFlaeche& s)
{
    const double tS = s.dTF;
    if (std::fabs(tS) > kGrenzeTF || !OktaederUeberlappen(x, s))
        return;
    const double dS = s.dEbene;
    for (const CRefPointer<CHideIntervallKante>& pR : kanten)
    {
        CHideIntervallKante& r = *pR;
        if (!r.IsDurchgezogen() || r.GetIntervalle().IsEmpty() || !r.IsBesitzer())
            continue;
        const CPunkt& dir = r.GetRichtung();
        // Seen end-on.
        if (std::fabs(std::fabs(dir.Skalarprodukt(m_v)) - 1.0) < 0.0005)
            continue;
        const CPunkt p = r.GetStart();
        const double a = p.Skalarprodukt(s.n);
        const double e = dir.Skalarprodukt(s.n);
        const double l = r.GetLaenge();
        // Parallel to s: judged by the start moved a little into its own face.
        if (std::fabs(e) < 0.001)
        {
            const CPunkt pVersetzt = p + 0.005 * r.GetNormaleKreuzRichtung();
            if ((dS - pVersetzt.Skalarprodukt(s.n)) * tS < 0.0005)
                continue;
        }
        CIntervall hinten(0.0, l);
        if (std::fabs(e) > 0.0005)
        {
            const double h = (dS - a) / e;
            if (h > 0.0005 && h < l - 0.0005)
                hinten = (dS - a) * tS > 0.0005 ? CIntervall(0.0, h) : CIntervall(h, l);
            else if (((dS - a) - e * l / 2) * tS < 0.0005)
                continue; // its middle lies in front of s
        }
        const CPunkt p0 = p + ((dS - a) * tS) * m_v;
        CPunkt d = dir - (e * tS) * m_v;
        const double dBetrag = d.Betrag();
        if (dBetrag > 0.0005)
            SchneideSchatten(s, 1.0 / dBetrag, r, hinten, p0, (1.0 / dBetrag) * d);
    }
}

void CHide::SchneideSchatten(const CHideFlaeche& s, double dMassstab, CHideIntervallKante& r, const CIntervall& hinten,
                             const CPunkt& p0, const CPunkt& ds)
{
    const CPunkt m = s.n.Kreuzprodukt(ds);
    m_kreuzungen.clear();
    for (const CRefPointer<CHideIntervallKante>& pKante : s.kanten)
    {
        const CPunkt o = pKante->GetStart();
        const CPunkt& richtung = pKante->GetRichtung();
        const CPunkt ende = o + pKante->GetLaenge() * richtung;
        const double a1 = (p0 - o).Skalarprodukt(m);
        const double a2 = (p0 - ende).Skalarprodukt(m);
        if ((a2 + kSchattenVersatz) * (a1 + kSchattenVersatz) < 0.0)
        {
            const CPunkt k = s.n.Kreuzprodukt(richtung);
            m_kreuzungen.push_back((o - p0).Skalarprodukt(k) / k.Skalarprodukt(ds));
        }
    }
    if (m_kreuzungen.empty())
        return;
    std::sort(m_kreuzungen.begin(), m_kreuzungen.end());
    const double eps = GeoEps();
    double dUnten = m_kreuzungen.front() * dMassstab;
    for (size_t i = 1; i < m_kreuzungen.size(); ++i)
    {
        double dOben = m_kreuzungen[i] * dMassstab;
        if (dUnten - eps > dOben)
            continue;
        dUnten = std::max(dUnten, hinten.m_anfang);
        dOben = std::min(dOben, hinten.m_ende);
        if (dUnten - eps <= dOben)
            r.Ausblenden(CIntervall(dUnten, dOben), FALSE);
    }
}

CRefPointer<CHideIntervallKante> CHide::Durchdringung(CHideFlaeche& x, CHideFlaeche& s)
{
    if (&x == &s || !x.bVorne || !s.bVorne || s.dSchluessel > x.dSchluessel || Besitzer(x) == Besitzer(s) ||
        !OktaederUeberlappen(x, s) || x.n.IsParallel(s.n))
        return nullptr;
    auto abstaende = [](const CHideFlaeche& von, const CHideFlaeche& zu)
    { return Ausdehnung(*von.pFlaeche, [&](const CPunkt& p) { return p.Skalarprodukt(zu.n) - zu.dEbene; }); };
    const CIntervall xVonS = abstaende(x, s);
    const CIntervall sVonX = abstaende(s, x);
    if (xVonS.m_anfang > -0.001 || xVonS.m_ende < 0.001 || sVonX.m_anfang > -0.001 || sVonX.m_ende < 0.001)
        return nullptr;
    CRefObjectArray<CObjKante> strecken;
    if (x.pFlaeche->SchneideFlaeche(*s.pFlaeche, strecken, 3) <= 0 || strecken.GetSize() == 0)
        return nullptr;
    const CObjKante* pStrecke = strecken.GetAt(1);
    if (!pStrecke || !pStrecke->IsStrecke())
        return nullptr;
    CRefPointer<CHideIntervallKante> pLinie =
        new CHideIntervallKante(*pStrecke->GetAnfangsPunkt(), *pStrecke->GetEndPunkt(),
                                CHideIntervallKante::kDurchgezogen, CPunkt(0, 0, 0), x.pObjekt);
    pLinie->SetBesitzer(TRUE);
    std::vector<CRefPointer<CHideIntervallKante>> linie{pLinie};
    for (const std::unique_ptr<CHideFlaeche>& pP : m_flaechen)
    {
        if (pP->dSchluessel < x.tiefe.m_anfang - kTiefenSpiel)
            break;
        if (pP->pFlaeche != x.pFlaeche)
            VerdeckeKanten(linie, x, *pP);
    }
    return pLinie;
}

void CHide::RueckseitenKanten(CHideFlaeche& b)
{
    FuerJedeStrecke(*b.pFlaeche,
                    [&](const CKurve& kurve, const CObjKante& k)
                    {
                        if (k.GetKurveRueckwaerts() != &kurve)
                            return;
                        int& nMarke = m_markierung[&k];
                        if (nMarke == kNichtGenommen)
                        {
                            nMarke = 0;
                            return;
                        }
                        CRefPointer<CHideIntervallKante> pKante =
                            new CHideIntervallKante(*k.GetAnfangsPunkt(), *k.GetEndPunkt(),
                                                    CHideIntervallKante::kGebrochen, CPunkt(0, 0, 0), b.pObjekt);
                        pKante->SetBesitzer(TRUE);
                        m_ergebnis.push_back(pKante);
                    });
}

void CHide::Ausgeben(CGraphObjArray& ausgabe) const
{
    for (const CRefPointer<CHideIntervallKante>& r : m_ergebnis)
    {
        CGO_Intervallkante* pObjekt = new CGO_Intervallkante(r, 0x80);
        if (r->GetObjekt())
            pObjekt->SetStift(m_bBesitzerStift ? r->GetObjekt()->GetStift() : 0);
        ausgabe.Add(pObjekt);
    }
}
