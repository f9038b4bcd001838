/*
 * Removes hidden lines from flat faces seen along m_v, where a greater depth is nearer the viewer.
 * AddFlaeche prepares each face's ranges, edges and boundary. Berechne then takes the faces in
 * turn: BearbeiteFlaeche clips a face's edges against those that may lie in front and adds the
 * lines where bodies penetrate. VerdeckeKanten finds the part of an edge behind a plane, and
 * SchneideSchatten compares it with the face's boundary. The results gather in m_ergebnis, so the
 * order is AddFlaeche for all faces, Berechne once, then Ausgeben.
 */
#include "drawings/hidden/Hide.h"

#include "drawings/hidden/HideGeometrie.h"

#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "graphics/objects/GOIntervallKante.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/services/FortschrittsAnzeige.h"
#include "sprache/common/ids/GraphicsIds.h"
#include "values/numbers/NumberText.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{
// Faces seen this nearly edge-on hide nothing.
constexpr double kGrenzeTF = 2000.0;
// A face whose smallest depth lies this far below another's largest cannot be behind it.
constexpr double kTiefenSpiel = 0.0001;
// Edges of the hiding face whose end lies on the shadow line are counted on one side.
constexpr double kSchattenVersatz = 0.001;
// Carrier kinds always seen from the front besides the roof planes.
constexpr int kTraegerArt5 = 5;
constexpr int kTraegerArt6 = 6;

// Strict on both sides, so ranges that merely touch do not overlap: 0 to 2 and 2 to 5 give false.
// The reversed range that Bereich returns without points overlaps nothing within ±1e6.
bool Ueberlappen(const CIntervall& a, const CIntervall& b)
{
    return a.m_anfang < b.m_ende && a.m_ende > b.m_anfang;
}

// The range of p · richtung − d over the points; [1e6, −1e6] without any.
CIntervall Bereich(const std::vector<CPunkt>& punkte, const CPunkt& richtung, double d)
{
    CIntervall b(1e6, -1e6);
    for (const CPunkt& p : punkte)
    {
        const double x = p.Skalarprodukt(richtung) - d;
        b.m_anfang = std::min(b.m_anfang, x);
        b.m_ende = std::max(b.m_ende, x);
    }
    return b;
}

// Whether any edge the face draws has a visible part left.
bool IsSichtbar(const CHideFlaeche& f)
{
    // Edges without the owner mark are not output, so a visible rest on one of them must not keep
    // the face alive.
    return std::any_of(f.kanten.begin(), f.kanten.end(), [](const CRefPointer<CHideIntervallKante>& r)
                       { return r->IsBesitzer() && !r->GetIntervalle().IsEmpty(); });
}

bool OktaederUeberlappen(const CHideFlaeche& a, const CHideFlaeche& b)
{
    // The diagonals part faces that the u and w ranges cannot. A triangle with corners 0/0, 1/0
    // and 0/1 and a small one with corners 1/1, 0.8/1 and 1/0.8 overlap in u and w, but along u +
    // w the first ends at 0.71 and the second begins at 1.27.
    return Ueberlappen(a.u, b.u) && Ueberlappen(a.w, b.w) && Ueberlappen(a.diag1, b.diag1) &&
           Ueberlappen(a.diag2, b.diag2);
}

// Whether the faces' boxes lie apart by more than the tolerance along an axis of the model.
bool QuaderGetrennt(const CHideFlaeche& a, const CHideFlaeche& b)
{
    // Touching boxes are not separated here, unlike in Ueberlappen; the exact cut decides about
    // them later.
    const double eps = GeoEps();
    for (int i = 0; i < 3; ++i)
        if (a.quader[i].m_anfang > b.quader[i].m_ende + eps || b.quader[i].m_anfang > a.quader[i].m_ende + eps)
            return true;
    return false;
}

// What owns a face for the penetration lines: its body, else the object it came from.
const void* Besitzer(const CHideFlaeche& f)
{
    // Faces of one body meet at their common edges, which are drawn anyway, so equal owners give
    // no penetration line. A face with neither body nor object is its own owner.
    if (const CRefObject* pKoerper = f.pFlaeche->GetMultiPlane())
        return pKoerper;
    return f.pObjekt ? static_cast<const void*>(f.pObjekt->GetRootObjekt()) : f.pFlaeche;
}

CString FortschrittsText(int nFertig, int nGesamt)
{
    return LoadLanguageString(IDS_VERDECKTE_KANTEN) + IntToText(nFertig) + "/" + IntToText(nGesamt);
}
} // namespace

// The view direction must have unit length: depths are plain dot products with it, and the end-on
// test compares such a product with 1. With bGueltig false, AddFlaeche, Berechne and Ausgeben do
// nothing.
CHide::CHide(const CPunkt& u, const CPunkt& w, const CPunkt& v, BOOL bGueltig, DWORD dwBereichsFlags,
             BOOL bRueckseiten, BOOL bBesitzerStift)
    : m_u(u), m_w(w), m_v(v), m_bGueltig(bGueltig), m_dwBereichsFlags(dwBereichsFlags),
      m_bRueckseiten(bRueckseiten), m_bBesitzerStift(bBesitzerStift)
{
    m_diag1 = u + w;
    m_diag1.Normiere();
    m_diag2 = u - w;
    m_diag2.Normiere();
}

CHide::~CHide() = default;

// The carriers accepted first count as front whatever their normal says, so n · v may be negative
// for them. The depth formula still holds, because dTF changes sign along with the distance.
BOOL CHide::IsVorne(const CFlaeche& flaeche, const CPunkt& n) const
{
    if (const auto* pTraeger = dynamic_cast<const CTraegerFlaeche*>(&flaeche))
    {
        const int nArt = pTraeger->GetArt();
        if (pTraeger->IsDachflaeche() || nArt == kTraegerArt5 || nArt == kTraegerArt6 ||
            dynamic_cast<const CSchichtTraegerFlaeche*>(pTraeger))
            return TRUE;
    }
    const double nv = n.Skalarprodukt(m_v);
    // With this flag a face seen exactly edge-on, where n · v is 0, counts as front as well.
    if ((m_dwBereichsFlags & kFlagAuchSeitlich) && nv > -GeoEps())
        return TRUE;
    return nv > GeoEps();
}

// Returns null when the view is invalid, the face has no bounded outer curve, it is turned away
// and backs are not wanted, or it misses the section's layer. Otherwise m_flaechen owns the
// result, and the pointer dies if Berechne drops the face.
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
    // Points p of the plane satisfy p · n = dEbene; the sign matters to every depth test.
    pNeu->dEbene = -pFlaeche->GetUrsprungsAbstand();
    pNeu->pFlaeche = pFlaeche;
    pNeu->pObjekt = pObjekt;
    pNeu->bVorne = bVorne;
    Bereiche(*pNeu);
    if (m_bSchnitt && !Ueberlappen(pNeu->tiefe, Schicht()))
        return nullptr;
    // The key is the depth of the face's nearest point.
    pNeu->dSchluessel = pNeu->tiefe.m_ende;
    const double nv = n.Skalarprodukt(m_v);
    // dTF turns a distance along the normal into one along the view. With n · v = 0.5 it is 2, so
    // a point 0.3 below the plane lies 0.6 behind it in depth.
    if (nv != 0.0)
        pNeu->dTF = 1.0 / nv;
    if (m_bSchnitt)
        ErzeugeKantenImSchnitt(*pNeu);
    else
        ErzeugeKanten(*pNeu);
    // The boundary is a fixed copy of all edges, including those not drawn, so hiding parts of
    // this face's edges later does not change what the face itself covers. The third member is the
    // in-plane perpendicular of the edge, needed for the crossings.
    for (const CRefPointer<CHideIntervallKante>& r : pNeu->kanten)
    {
        const CPunkt o = r->GetStart();
        pNeu->rand.push_back(
            {o, o + r->GetLaenge() * r->GetRichtung(), pNeu->n.Kreuzprodukt(r->GetRichtung())});
    }
    auto pos = std::upper_bound(m_flaechen.begin(), m_flaechen.end(), pNeu,
                                [](const std::unique_ptr<CHideFlaeche>& neu,
                                   const std::unique_ptr<CHideFlaeche>& p) { return IsDavor(*p, *neu); });
    return m_flaechen.insert(pos, std::move(pNeu))->get();
}

// Start points are enough, since on a closed curve each end is the next start. The ranges must be
// ready before the section test and the sort key read the depth.
void CHide::Bereiche(CHideFlaeche& f) const
{
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve&, const CObjKante& k) { f.ecken.push_back(*k.GetAnfangsPunkt()); });
    f.u = Bereich(f.ecken, m_u, 0.0);
    f.w = Bereich(f.ecken, m_w, 0.0);
    f.tiefe = Bereich(f.ecken, m_v, 0.0);
    f.diag1 = Bereich(f.ecken, m_diag1, 0.0);
    f.diag2 = Bereich(f.ecken, m_diag2, 0.0);
    f.quader[0] = Bereich(f.ecken, CPunkt(1, 0, 0), 0.0);
    f.quader[1] = Bereich(f.ecken, CPunkt(0, 1, 0), 0.0);
    f.quader[2] = Bereich(f.ecken, CPunkt(0, 0, 1), 0.0);
}

// Visits the faces that may cover x, until schritt returns false. x itself can be among them, and
// so can faces turned away, so the callers must sort these out.
template <class Schritt> void CHide::FuerFlaechenDavor(const CHideFlaeche& x, Schritt&& schritt) const
{
    const double dGrenze = x.tiefe.m_anfang - kTiefenSpiel;
    for (const SKopf& s : m_koepfe)
    {
        // Ending the walk here is right only while the heads run by falling key. For an x reaching
        // from depth 2 to 3, it stops at the first key below 1.9999.
        if (s.dSchluessel < dGrenze)
            break;
        // Faces already dropped are passed over; the flag is read through the pointer because it
        // changes during the run, while the copied ranges do not.
        if (s.uMin < x.u.m_ende && s.uMax > x.u.m_anfang && s.wMin < x.w.m_ende && s.wMax > x.w.m_anfang &&
            s.d1Min < x.diag1.m_ende && s.d1Max > x.diag1.m_anfang && s.d2Min < x.diag2.m_ende &&
            s.d2Max > x.diag2.m_anfang && !s.pFlaeche->bVerworfen && !schritt(*s.pFlaeche))
            return;
    }
}

void CHide::ErzeugeKanten(CHideFlaeche& f)
{
    // The marks are shared by all faces, so they are reset for the whole face before its first
    // edge is made. An edge shared with a neighbouring face is thus taken anew by each of them.
    FuerJedeStrecke(*f.pFlaeche,
                    [&](const CKurve&, const CObjKante& k) { m_markierung[&k] = kNichtGenommen; });
    FuerJedeStrecke(*f.pFlaeche, [&](const CKurve& kurve, const CObjKante& k) { NeueKante(f, kurve, k); });
}

// The cross product with the direction along the curve points into the face, which the test of
// parallel edges in VerdeckeKanten needs. The returned pointer is kept alive by f.kanten.
CHideIntervallKante* CHide::NeueKante(CHideFlaeche& f, const CKurve& kurve, const CObjKante& k)
{
    CPunkt richtung;
    k.GetRichtung(richtung, &kurve);
    CRefPointer<CHideIntervallKante> pKante =
        new CHideIntervallKante(*k.GetAnfangsPunkt(), *k.GetEndPunkt(), CHideIntervallKante::kDurchgezogen,
                                f.n.Kreuzprodukt(richtung), f.pObjekt);
    pKante->SetQuelle(k);
    int& nMarke = m_markierung[&k];
    // An edge met again within the face (a slit) is drawn once, from its second side.
    pKante->SetBesitzer(nMarke == kNichtGenommen || k.GetKurveRueckwaerts() == f.pFlaeche->GetAussenKurve());
    nMarke = 0;
    f.kanten.insert(f.kanten.begin(), pKante);
    return pKante;
}

// Answers 0 only for an invalid view, and 1 even when there are no faces.
int CHide::Berechne()
{
    if (!m_bGueltig)
        return 0;
    CFortschrittsAnzeige& fortschritt = CFortschrittsAnzeige::Get();
    const int nGesamt = static_cast<int>(m_flaechen.size());
    int nFertig = 0;
    fortschritt.StartProgress(0, nGesamt);
    fortschritt.SetText(FortschrittsText(0, nGesamt));
    // The heads hold raw pointers into m_flaechen, so they are built only after the last face has
    // been added.
    m_koepfe.clear();
    for (const std::unique_ptr<CHideFlaeche>& p : m_flaechen)
        m_koepfe.push_back({p->dSchluessel, p->u.m_anfang, p->u.m_ende, p->w.m_anfang, p->w.m_ende,
                            p->diag1.m_anfang, p->diag1.m_ende, p->diag2.m_anfang, p->diag2.m_ende, p.get()});
    // A face dropped in its turn takes no further part.
    for (const std::unique_ptr<CHideFlaeche>& p : m_flaechen)
    {
        if (p->bVorne)
            BearbeiteFlaeche(*p);
        fortschritt.SetProgress(++nFertig);
        fortschritt.SetText(FortschrittsText(nFertig, nGesamt));
    }
    // Dropped faces are deleted only after the loop, because until then the heads still point to
    // them.
    std::erase_if(m_flaechen, [](const std::unique_ptr<CHideFlaeche>& p) { return p->bVerworfen; });
    m_koepfe.clear();
    if (m_bRueckseiten)
        for (const std::unique_ptr<CHideFlaeche>& pFlaeche : m_flaechen)
            if (!pFlaeche->bVorne)
                RueckseitenKanten(*pFlaeche);
    fortschritt.EndProgress();
    return 1;
}

// Clips the edges of x first and outputs them only if something is left. A pair of penetrating
// faces is handled in the turn of the one with the greater key, so its line appears once.
void CHide::BearbeiteFlaeche(CHideFlaeche& x)
{
    std::vector<CRefPointer<CHideIntervallKante>> durchdringungen;
    bool bNachX = false;
    if (!x.kanten.empty())
        FuerFlaechenDavor(x,
                          [&](CHideFlaeche& s)
                          {
                              // Meeting x itself marks the place in the list after which faces of
                              // equal key have not yet been paired with x.
                              bNachX = bNachX || &s == &x;
                              if (s.bVorne && &s != &x)
                              {
                                  VerdeckeKanten(x.kanten, x, s);
                                  // Once all is hidden x is dropped with its penetration lines,
                                  // and no further face can change that.
                                  if (!IsSichtbar(x))
                                      return false;
                              }
                              // A face of equal key listed before x has met x in its own turn already.
                              if (s.dSchluessel < x.dSchluessel || bNachX)
                                  if (CRefPointer<CHideIntervallKante> pLinie = Durchdringung(x, s))
                                      durchdringungen.push_back(pLinie);
                              return true;
                          });
    // A face without any edges ends here too, and as dropped it no longer covers the faces that
    // follow.
    if (!IsSichtbar(x))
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

// Shortens the edges in place by what s covers. For a point p, (dS - p · n) * tS is the depth from
// p to s's plane along the view; above zero the plane lies in front of p, so s may hide it.
void CHide::VerdeckeKanten(std::vector<CRefPointer<CHideIntervallKante>>& kanten, const CHideFlaeche& x,
                           const CHideFlaeche& s)
{
    const double tS = s.dTF;
    if (std::fabs(tS) > kGrenzeTF || !OktaederUeberlappen(x, s))
        return;
    const double dS = s.dEbene;
    // All of x in front of s's plane, by more than the offset of the test of parallel edges below
    // can reach: s hides nothing of it. Every edge handed in lies within x's corners' hull.
    const double dVorne = 0.0005 - 0.005 * std::fabs(tS);
    // With tS = 2 the limit is -0.0095, so each corner must lie more than that in front of the
    // plane before s is skipped.
    if (std::all_of(x.ecken.begin(), x.ecken.end(),
                    [&](const CPunkt& e) { return (dS - e.Skalarprodukt(s.n)) * tS < dVorne; }))
        return;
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
        const double l = r.GetLaenge();
        // An edge whose picture misses s's octagon cannot be hidden by s: the span between two
        // crossings of s's boundary lies inside the octagon. One along its border can.
        const CPunkt q = p + l * dir;
        auto ueberlappt = [&](const CPunkt& achse, const CIntervall& b)
        {
            const double x1 = p.Skalarprodukt(achse), x2 = q.Skalarprodukt(achse);
            return std::min(x1, x2) <= b.m_ende && std::max(x1, x2) >= b.m_anfang;
        };
        if (!ueberlappt(m_u, s.u) || !ueberlappt(m_w, s.w) || !ueberlappt(m_diag1, s.diag1) ||
            !ueberlappt(m_diag2, s.diag2))
            continue;
        // The distance to the plane is dS - a at the start and falls by e per unit of length along
        // the edge.
        const double a = p.Skalarprodukt(s.n);
        const double e = dir.Skalarprodukt(s.n);
        // Parallel to s: judged by the start moved a little into its own face.
        if (std::fabs(e) < 0.001)
        {
            // An edge lying in s's plane has depth 0 and would decide nothing; the shifted point
            // tells whether its own face continues behind s or in front of it. Penetration lines
            // carry a zero vector here, so the two faces that form them do not hide them.
            const CPunkt pVersetzt = p + 0.005 * r.GetNormaleKreuzRichtung();
            if ((dS - pVersetzt.Skalarprodukt(s.n)) * tS < 0.0005)
                continue;
        }
        CIntervall hinten(0.0, l);
        if (std::fabs(e) > 0.0005)
        {
            // The edge pierces the plane at h. With length 4, dS - a = 1, e = 0.5 and tS = 2, h is
            // 2 and the start lies 2 behind, so only 0 to 2 can be hidden. With dS - a = 3, h is 6
            // and beyond the end; the middle lies 4 behind, so the whole edge stays a candidate.
            const double h = (dS - a) / e;
            if (h > 0.0005 && h < l - 0.0005)
                hinten = (dS - a) * tS > 0.0005 ? CIntervall(0.0, h) : CIntervall(h, l);
            else if (((dS - a) - e * l / 2) * tS < 0.0005)
                continue; // its middle lies in front of s
        }
        // Start and direction are moved along the view onto s's plane, giving the edge's shadow
        // there. Subtracting (e * tS) * m_v makes the direction perpendicular to s.n.
        const CPunkt p0 = p + ((dS - a) * tS) * m_v;
        CPunkt d = dir - (e * tS) * m_v;
        // The shadow's length per unit of edge. Its inverse leads back to the edge: at 2, a
        // crossing 3 along the shadow lies 1.5 along the edge. A shadow shrunk to a point is left
        // out, which also avoids the division by zero.
        const double dBetrag = d.Betrag();
        if (dBetrag > 0.0005)
            SchneideSchatten(s, 1.0 / dBetrag, r, hinten, p0, (1.0 / dBetrag) * d);
    }
}

void CHide::SchneideSchatten(const CHideFlaeche& s, double dMassstab, CHideIntervallKante& r,
                             const CIntervall& hinten, const CPunkt& p0, const CPunkt& ds)
{
    // m lies in the plane across the shadow, so the sign of a product with m tells the side of the
    // shadow line.
    const CPunkt m = s.n.Kreuzprodukt(ds);
    m_kreuzungen.clear();
    for (const CHideFlaeche::SRand& rand : s.rand)
    {
        // The offset gives an end exactly on the line a side. If two boundary edges meet there and
        // their other ends have values -1 and 1, only the first counts as crossing, so passing
        // through a corner gives one crossing instead of two or none.
        const double a1 = (p0 - rand.o).Skalarprodukt(m);
        const double a2 = (p0 - rand.ende).Skalarprodukt(m);
        if ((a2 + kSchattenVersatz) * (a1 + kSchattenVersatz) < 0.0)
            m_kreuzungen.push_back((rand.o - p0).Skalarprodukt(rand.k) / rand.k.Skalarprodukt(ds));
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

// The cheap tests come before the exact cut of the faces. Null means there is no line to draw;
// otherwise the line carries x's object and is already clipped, possibly down to nothing.
CRefPointer<CHideIntervallKante> CHide::Durchdringung(CHideFlaeche& x, CHideFlaeche& s)
{
    if (&x == &s || !x.bVorne || !s.bVorne || s.dSchluessel > x.dSchluessel || Besitzer(x) == Besitzer(s) ||
        !OktaederUeberlappen(x, s) || QuaderGetrennt(x, s) || x.n.IsParallel(s.n))
        return nullptr;
    // Each face must reach at least 0.001 to both sides of the other's plane. A wall that only
    // stands on a floor has corners at 0 and above, and gives no line.
    const CIntervall xVonS = Bereich(x.ecken, s.n, s.dEbene);
    const CIntervall sVonX = Bereich(s.ecken, x.n, x.dEbene);
    if (xVonS.m_anfang > -0.001 || xVonS.m_ende < 0.001 || sVonX.m_anfang > -0.001 || sVonX.m_ende < 0.001)
        return nullptr;
    CRefObjectArray<CObjKante> strecken;
    if (x.pFlaeche->SchneideFlaeche(*s.pFlaeche, strecken, 3) <= 0 || strecken.GetSize() == 0)
        return nullptr;
    // Only this one segment is used, even if the cut yields several.
    const CObjKante* pStrecke = strecken.GetAt(1);
    if (!pStrecke || !pStrecke->IsStrecke())
        return nullptr;
    CRefPointer<CHideIntervallKante> pLinie =
        new CHideIntervallKante(*pStrecke->GetAnfangsPunkt(), *pStrecke->GetEndPunkt(),
                                CHideIntervallKante::kDurchgezogen, CPunkt(0, 0, 0), x.pObjekt);
    // Without the owner mark VerdeckeKanten would pass the line over and it would stay unclipped.
    pLinie->SetBesitzer(TRUE);
    std::vector<CRefPointer<CHideIntervallKante>> linie{pLinie};
    // This walk runs inside the one in BearbeiteFlaeche; both only read the heads, and
    // m_kreuzungen is filled and used up within a single SchneideSchatten call.
    FuerFlaechenDavor(x,
                      [&](CHideFlaeche& p)
                      {
                          if (p.pFlaeche != x.pFlaeche)
                              VerdeckeKanten(linie, x, p);
                          return !pLinie->GetIntervalle().IsEmpty();
                      });
    return pLinie;
}

// Adds the edges of a face turned away as broken lines, without clipping them against other faces.
void CHide::RueckseitenKanten(CHideFlaeche& b)
{
    FuerJedeStrecke(*b.pFlaeche,
                    [&](const CKurve& kurve, const CObjKante& k)
                    {
                        // Taking an edge only from the curve that runs it backwards keeps two
                        // faces sharing it from both drawing it.
                        if (k.GetKurveRueckwaerts() != &kurve)
                            return;
                        // An edge still marked as not taken is passed over this time, and its mark
                        // is cleared.
                        int& nMarke = m_markierung[&k];
                        if (nMarke == kNichtGenommen)
                        {
                            nMarke = 0;
                            return;
                        }
                        CRefPointer<CHideIntervallKante> pKante = new CHideIntervallKante(
                            *k.GetAnfangsPunkt(), *k.GetEndPunkt(), CHideIntervallKante::kGebrochen,
                            CPunkt(0, 0, 0), b.pObjekt);
                        pKante->SetQuelle(k);
                        pKante->SetBesitzer(TRUE);
                        m_ergebnis.push_back(pKante);
                    });
}

// Edges appear only after Berechne has filled m_ergebnis. The output objects refer to the same
// interval edges, not to copies.
void CHide::Ausgeben(CGraphObjArray& ausgabe, BOOL bFuellen) const
{
    if (!m_bGueltig)
        return;
    // A section is filled even if the caller did not ask for it, and fills and section cuts go
    // into the list ahead of the edges.
    if (bFuellen || m_bSchnitt)
        Fuellen(ausgabe);
    if (m_bSchnitt)
        SchichtSchnitte(ausgabe);
    for (const CRefPointer<CHideIntervallKante>& r : m_ergebnis)
    {
        CGO_Intervallkante* pObjekt = new CGO_Intervallkante(r, 0x80);
        // An edge without an object keeps the pen its graphic object starts with.
        if (r->GetObjekt())
            pObjekt->SetStift(m_bBesitzerStift ? r->GetObjekt()->GetStift() : 0);
        ausgabe.Add(pObjekt);
    }
}
