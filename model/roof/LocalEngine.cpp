/*
 * Closes the roof above a run of eaves by following the lines between neighbouring faces upwards
 * until they meet. The constructor builds a ring of faces from the run, completes an open run with
 * auxiliary planes at its ends and behind it, and prepares lines, start points and a plan area.
 * Run then repeats three steps: WaehleEreignis picks a meeting point for the entries,
 * NaechstesEreignis finds the lowest usable one, and SchliesseAm draws the edges ending there and
 * removes the closed faces. An entry's line is the cut of its plane with its left neighbour's, so
 * a change in the ring must invalidate the results of the neighbours too.
 */
#include "model/roof/LocalEngine.h"

#include "core/Assertion.h"
#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/PositiverRest.h"
#include "geometry/areas/Flaeche.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Whether the ring from the head holds nAnzahl faces, each linked to its neighbours both ways.
bool IstLocalRing(const CLocalKnoten* pKopf, int nAnzahl)
{
    // Coming back to the head early fails as well: a ring of three entries with a count of four is
    // rejected at i = 3. An empty ring with count 0 passes.
    const CLocalKnoten* pKnoten = pKopf;
    for (int i = 0; i < nAnzahl; ++i, pKnoten = pKnoten->m_pRechts)
        if (pKnoten == nullptr || (i > 0 && pKnoten == pKopf) || pKnoten->m_pRechts->m_pLinks != pKnoten)
            return false;
    return pKnoten == pKopf;
}

// The face on the edge's left in its current direction (the roof above an eaves), or the one on
// its right. Told by the geometry, since a curve that reads a shared edge turns it to run along
// itself.
CDachFlaeche* Seite(const CObjKante& kante, bool bLinks)
{
    // Both sides must carry a roof face, otherwise there is no answer. The forward face alone is
    // tested and the other one is taken for the opposite side.
    auto* pVorwaerts = dynamic_cast<CDachFlaeche*>(kante.GetFlaecheVorwaerts(TRUE));
    auto* pRueckwaerts = dynamic_cast<CDachFlaeche*>(kante.GetFlaecheRueckwaerts(TRUE));
    if (!pVorwaerts || !pRueckwaerts || pVorwaerts->IstOhneKanten())
        return nullptr;
    // For an edge along +x and the normal (0, -0.5, 0.87) of a roof rising towards +y, the z of
    // the product is 0.5, so that face lies on the left.
    const bool bVorwaertsLinks = pVorwaerts->GetNormale()->Kreuzprodukt(kante.GetRichtung()).z > 0.0;
    return bVorwaertsLinks == bLinks ? pVorwaerts : pRueckwaerts;
}
CDachFlaeche* DachSeite(const CObjKante& kante)
{
    return Seite(kante, true);
}
CDachFlaeche* GegenSeite(const CObjKante& kante)
{
    return Seite(kante, false);
}

// Two null pointers count as equal, a null and a point do not. WaehleEreignis relies on this when
// an entry has no event on either side.
bool Gleich(const CPunkt* pA, const CPunkt* pB)
{
    if (pA == pB)
        return true;
    return pA && pB && (*pA - *pB).BetragQuadrat() < GeoEps2();
}

bool IstSenkrecht(const CPunkt& normale)
{
    return std::fabs(normale.z) <= GeoEps2();
}

// Measures the horizontal part of the unit direction; a line without length counts as not
// vertical.
bool IstSenkrechteLinie(const CKante& linie)
{
    CPunkt r = linie.GetRichtung();
    if (!r.Normiere())
        return false;
    return std::sqrt(r.x * r.x + r.y * r.y) < GeoEps();
}

// Edge i of the run from nStart, counted from 0 and taken round the chain.
const CObjKante& KettenKante(const CObjKanteArray& kette, int nStart, int i)
{
    // nBasis is the array's lowest index, derived from its bounds. With five edges and an upper
    // bound of 5 it is 1, so nStart = 0 and i = -1 give index 5, the edge before the run.
    const int n = kette.GetSize();
    const int nBasis = kette.GetUpperBound() - n + 1;
    return *kette.GetAt(nBasis + PositiverRest(nStart + i, n));
}

// The point where two lines meet; false when they do not meet in one point.
bool Schnittpunkt(const CKante& a, const CKante& b, CPunkt& punkt, bool* pDeckungsgleich = nullptr)
{
    // Schneide hands over its result through a raw pointer, which the unique_ptr takes over at
    // once. The result may also be a line, reported through pDeckungsgleich; punkt is written only
    // on success.
    CMathSet* pRoh = nullptr;
    a.Schneide(pRoh, b, 0);
    const std::unique_ptr<CMathSet> pMenge(pRoh);
    if (pDeckungsgleich)
        *pDeckungsgleich = pMenge && pMenge->GetDimension() == CMathSet::DimensionLinie;
    const auto* pPunkt = pMenge ? dynamic_cast<const CPunkt*>(pMenge.get()) : nullptr;
    if (!pPunkt || pMenge->GetDimension() != CMathSet::DimensionPunkt)
        return false;
    punkt = *pPunkt;
    return true;
}
} // namespace

// ----- The entries of the ring

CLocalKnoten::CLocalKnoten(CLocalKnoten* pNachbar, CDachFlaeche* pFlaeche, const CPunkt* pPunkt)
    : m_pFlaeche(pFlaeche)
{
    if (pPunkt)
        SetPunkt(*pPunkt);
    // A first entry keeps its initial links, which the destructor and the next insertion expect to
    // point to the entry itself.
    if (!pNachbar)
        return;
    m_pLinks = pNachbar;
    m_pRechts = pNachbar->m_pRechts;
    pNachbar->m_pRechts = this;
    m_pRechts->m_pLinks = this;
    // The left neighbour loses just its right event. The right neighbour has a new left face, so
    // its line is void along with both its events.
    pNachbar->Reset(2);
    m_pRechts->Reset(7);
}

CLocalKnoten::~CLocalKnoten()
{
    // The links are closed before the reset, because Reset(7) passes on to the neighbours and must
    // reach the new left one. The right neighbour's line was cut with the face now leaving and has
    // to be computed again.
    if (m_pRechts == this)
        return;
    m_pLinks->m_pRechts = m_pRechts;
    m_pRechts->m_pLinks = m_pLinks;
    m_pRechts->Reset(7);
}

// Bit 1 drops the left event, bit 2 the right one, and 7 the line as well. The choice between the
// events is dropped in every case, since it compared results that may be gone. The start point
// m_pPunkt survives.
void CLocalKnoten::Reset(unsigned nBits)
{
    m_nFlags &= ~WahlMaske;
    if (nBits & 1)
    {
        m_nFlags &= ~(LinksBerechnet | LinksGleich);
        m_pLinksEreignis = nullptr;
    }
    if (nBits & 2)
    {
        m_nFlags &= ~(RechtsBerechnet | RechtsGleich);
        m_pRechtsEreignis = nullptr;
    }
    if (nBits == 7)
    {
        // The neighbours' events on this side were computed with the line about to go. An entry
        // alone in the ring has no neighbour to tell.
        if (m_pLinie && m_pLinks != this)
        {
            m_pLinks->Reset(2);
            m_pRechts->Reset(1);
        }
        m_pLinie.reset();
        m_nLinie = Offen;
    }
}

// Computes the line with the left neighbour on first use and keeps it until Reset(7). Planes that
// do not cut are told apart by their distance, because BereiteLinienVor can drop a coplanar face
// but has to give up on a parallel one.
int CLocalKnoten::Linie()
{
    if (m_nLinie != Offen)
        return m_nLinie;
    const CEbene& eigene = *m_pFlaeche->GetEbene();
    const CEbene& linke = *m_pLinks->m_pFlaeche->GetEbene();
    CKante* pRoh = nullptr;
    if (eigene.SchneideEbene(pRoh, linke))
    {
        m_pLinie.reset(pRoh);
        m_nLinie = Schnitt;
    }
    else
        m_nLinie = std::fabs(eigene.AbstandEbene(linke)) <= GeoEps() ? Koplanar : Parallel;
    return m_nLinie;
}

// True when a side has been computed, its line coincides with the neighbour's and still no event
// came of it. PaarEreignisse uses this to refuse a meeting at a start point.
bool CLocalKnoten::IstGeschlossen() const
{
    const bool bLinks = (m_nFlags & (LinksBerechnet | LinksGleich)) == (LinksBerechnet | LinksGleich);
    const bool bRechts = (m_nFlags & (RechtsBerechnet | RechtsGleich)) == (RechtsBerechnet | RechtsGleich);
    return (bLinks && !m_pLinksEreignis) || (bRechts && !m_pRechtsEreignis);
}

CObjPunkt* CLocalKnoten::GetGewaehltesEreignis() const
{
    // With both choice bits set the two events are equal, so returning the left one is enough.
    if (m_nFlags & WahlLinks)
        return m_pLinksEreignis;
    return (m_nFlags & WahlRechts) ? static_cast<CObjPunkt*>(m_pRechtsEreignis) : nullptr;
}

void CLocalKnoten::SetPunkt(const CPunkt& punkt)
{
    m_pPunkt = m_pFlaeche->GetGeoSet()->AddPunkt(punkt);
}

// ----- Building the ring

CLocalEngine::CLocalEngine(int nStart, int nLaenge, const CObjKanteArray& kette)
{
    // A ring the kernel cannot lay out leaves the engine empty: the eaves are then left as the
    // solver built them, and the constructor never throws.
    const bool bGebaut = SwallowExceptions(
        [&]
        {
            if (!BaueRing(nStart, nLaenge, kette))
            {
                Leeren();
                return;
            }
            BereiteLinienVor();
            // BereiteLinienVor may have emptied the ring, hence the test of the head. A run over
            // the whole chain gets no plan area, and ImGrundriss then accepts any point.
            if (m_pKopf && nLaenge < kette.GetSize())
                BaueGrundriss(nStart, nLaenge, kette);
        });
    if (!bGebaut)
        Leeren();
}

CLocalEngine::~CLocalEngine()
{
    Leeren();
}

CLocalKnoten* CLocalEngine::Einfuegen(CDachFlaeche* pFlaeche, const CPunkt* pPunkt)
{
    // The new entry goes in to the right of the head and becomes the head, so successive calls
    // line up from left to right.
    m_pKopf = new CLocalKnoten(m_pKopf, pFlaeche, pPunkt);
    ++m_nAnzahl;
    return m_pKopf;
}

void CLocalEngine::Loeschen(CLocalKnoten* pKnoten)
{
    // The head moves on before the entry is deleted; with the last entry it becomes null.
    if (pKnoten == m_pKopf)
        m_pKopf = pKnoten->m_pRechts != pKnoten ? pKnoten->m_pRechts : nullptr;
    delete pKnoten;
    --m_nAnzahl;
}

void CLocalEngine::Leeren()
{
    while (m_pKopf)
        Loeschen(m_pKopf);
}

bool CLocalEngine::BaueRing(int nStart, int nLaenge, const CObjKanteArray& kette)
{
    const int n = kette.GetSize();
    if (nStart < 0 || nStart >= n || nLaenge <= 0 || nLaenge > n)
        return false;
    const auto kante = [&](int i) -> const CObjKante& { return KettenKante(kette, nStart, i); };
    m_pSet = DachSeite(kante(0)) ? DachSeite(kante(0))->GetGeoSet() : nullptr;
    if (!m_pSet)
        return false;
    m_dTraufHoehe = kante(0).GetAnfangsPunkt()->z;
    const CDachFlaeche* pVorige = nullptr;
    for (int i = 0; i < nLaenge; ++i)
    {
        CDachFlaeche* pFlaeche = DachSeite(kante(i));
        const CPunkt* pStart = kante(i).GetAnfangsPunkt();
        // Beside a gable, the run goes on along the face beyond it.
        if (pFlaeche && pFlaeche->IstSenkrechteFlaeche())
        {
            pFlaeche = GegenSeite(kante(i));
            pStart = kante(i).GetEndPunkt();
        }
        if (!pFlaeche || pFlaeche->IstOhneKanten())
            return false;
        // Consecutive edges of one face give one entry: faces A, A, B make two. If a closed chain
        // starts in the middle of a face, the first and last entries may share it;
        // BereiteLinienVor then removes one as coplanar.
        if (pFlaeche != pVorige)
            Einfuegen(pFlaeche, pStart);
        pVorige = pFlaeche;
    }
    if (nLaenge == n)
        return true;
    // The end must be closed before the start. The start's closing face then lies to the right of
    // the end's and, round the ring, to the left of the first face.
    if (!Abschliessen(kante(nLaenge - 1), kante(nLaenge)) || !Abschliessen(kante(0), kante(-1)))
        return false;
    // Behind the run, the walls below its eaves, back from its end to its start.
    m_pKopf = m_pKopf->m_pLinks;
    const CDachFlaeche* pVorigeWand = nullptr;
    for (int i = nLaenge - 1; i >= 0; --i)
    {
        const CDachFlaeche* pWand = GegenSeite(kante(i));
        if (!pWand || pWand->IstOhneKanten())
            return false;
        if (pWand == pVorigeWand)
            continue;
        pVorigeWand = pWand;
        const CPunkt& n = *pWand->GetNormale();
        const CPunkt& q = *pWand->GetAussenKurve()->GetKante(1)->GetAnfangsPunkt();
        // Only the plane's distance along its normal matters, so the foot is taken from the origin
        // and moved back by the offset. With n = (0, -1, 0), q = (3, -2, 5) and an offset of 0.3
        // the foot is (0, -1.7, 0).
        const CPunkt fuss = n.Skalarprodukt(q) * n - pWand->GetMaxVersatz() * n;
        // Adding kPi to the azimuth reverses the horizontal normal, so the auxiliary plane faces
        // the opposite way to the wall.
        Einfuegen(HilfsFlaeche(fuss, 0.5 * kPi, pWand->GetHorizontalWinkel() + kPi), nullptr);
    }
    return true;
}

CRefPointer<CDachFlaeche> CLocalEngine::HilfsFlaeche(const CPunkt& punkt, double dNeigung,
                                                     double dAzimut) const
{
    // The normal follows from azimuth and pitch: pitch 0 gives (0, 0, 1), pitch 90° with azimuth 0
    // gives (0, -1, 0). The face gets a plane but no edges, which is how ErzeugeKante knows to
    // link nothing to it.
    const CPunkt normale(std::sin(dAzimut) * std::sin(dNeigung), -std::cos(dAzimut) * std::sin(dNeigung),
                         std::cos(dNeigung));
    CRefPointer<CDachFlaeche> pFlaeche(new CDachFlaeche(m_pSet));
    pFlaeche->SetEbene(CEbene(punkt, normale), 0);
    return pFlaeche;
}

// Adds the auxiliary face that bounds the run at the corner s shared by its outermost edge c and
// the edge o beyond. The plane is either vertical or a copy of the slope above o, depending on how
// the roof's next edge p2 runs to s relative to the face across c.
bool CLocalEngine::Abschliessen(const CObjKante& c, const CObjKante& o)
{
    CDachFlaeche* pDach = DachSeite(c);
    const CDachFlaeche* pGegen = GegenSeite(c);
    if (!pDach || !pGegen || pDach->IstOhneKanten() || pGegen->IstOhneKanten())
        return false;
    const bool bEnde = Gleich(c.GetEndPunkt(), o.GetAnfangsPunkt());
    const CObjPunkt* s = bEnde ? c.GetEndPunkt() : c.GetAnfangsPunkt();
    const CObjPunkt* pAnderes = bEnde ? c.GetAnfangsPunkt() : c.GetEndPunkt();
    const CObjKante* p2 = pDach->FindeNachbarKante(*pAnderes, *s);
    if (!p2)
        return false;
    // Along the neighbouring edge towards s.
    CPunkt d = p2->GetRichtung();
    if (!Gleich(p2->GetEndPunkt(), s))
        d = -1.0 * d;
    const CPunkt& nGegen = *pGegen->GetNormale();
    double dNeigung = 0.5 * kPi;
    double dAzimut = 0.0;
    bool bWieO = true;
    const double dRichtung = d.Skalarprodukt(nGegen);
    // The roof itself continues along o without turning back: a vertical plane with the azimuth of
    // the face across o closes it.
    if (dRichtung >= 0.0 && p2 == &o)
    {
        const CDachFlaeche* pJenseits = GegenSeite(o);
        if (!pJenseits)
            return false;
        dAzimut = pJenseits->GetHorizontalWinkel();
        bWieO = false;
    }
    else if (dRichtung < 0.0)
    {
        const double aDach = pDach->GetHorizontalWinkel();
        const bool bGleich = std::fabs(std::sin(aDach - pGegen->GetHorizontalWinkel())) < GeoEps();
        // Across c the faces may share their axis in plan; then the plane stands at a right angle
        // to the roof's azimuth, otherwise it is turned by half a circle. v is its horizontal
        // trace, oriented by the end of the run, and the cross product with d decides whether the
        // slope above o replaces it.
        dAzimut = aDach + (bGleich ? 0.5 * kPi : kPi);
        CPunkt v(std::cos(dAzimut), std::sin(dAzimut), 0.0);
        const double dAlong = v.Skalarprodukt(nGegen);
        if ((bEnde && dAlong < 0.0) || (!bEnde && dAlong > 0.0))
            v = -1.0 * v;
        bWieO = v.x * d.y - v.y * d.x > GeoEps();
    }
    if (bWieO)
    {
        const CDachFlaeche* pWeiter = DachSeite(o);
        if (!pWeiter)
            return false;
        dAzimut = pWeiter->GetHorizontalWinkel();
        dNeigung = pWeiter->GetNeigungswinkel();
    }
    // At the start, s is the start point of the entry's line. At the end it is left open for
    // Startpunkt to find.
    Einfuegen(HilfsFlaeche(*s, dNeigung, dAzimut), bEnde ? nullptr : s);
    return true;
}

void CLocalEngine::BereiteLinienVor()
{
    CLocalKnoten* pKnoten = m_pKopf;
    for (int i = m_nAnzahl; i > 0 && pKnoten; --i)
    {
        // Taken before a possible deletion, as pKnoten is gone afterwards. Deleting a coplanar
        // entry resets its right neighbour, whose line is then cut with the face before the gap.
        CLocalKnoten* pNaechster = pKnoten->m_pRechts;
        const int nLinie = pKnoten->Linie();
        if (nLinie == CLocalKnoten::Parallel)
        {
            Leeren();
            return;
        }
        if (nLinie == CLocalKnoten::Koplanar)
        {
            // The last entry's right neighbour is itself, so going on would use a deleted entry.
            const bool bAllein = pNaechster == pKnoten;
            Loeschen(pKnoten);
            if (bAllein)
                return;
        }
        pKnoten = pNaechster;
    }
    // Start points come in a second pass, since those between auxiliary faces need the final lines
    // of their neighbours.
    pKnoten = m_pKopf;
    for (int i = m_nAnzahl; i > 0; --i, pKnoten = pKnoten->m_pRechts)
        Startpunkt(*pKnoten);
}

void CLocalEngine::Startpunkt(CLocalKnoten& knoten)
{
    // Entries that already have a start keep it. One left without a start gets no event from a
    // crossing to its right, as PaarEreignisse needs that point.
    if (knoten.Linie() != CLocalKnoten::Schnitt || knoten.m_pPunkt)
        return;
    const CKante& linie = *knoten.GetLinie();
    // The front starts at the run's eaves: a line rising through it starts there.
    CPunkt kandidat = *linie.GetAnfangsPunkt();
    if (std::fabs(linie.GetRichtung().z) > GeoEps())
        linie.GetPunktAufHoehe(m_dTraufHoehe, kandidat);
    if (knoten.IstHilfsFlaeche() && knoten.m_pLinks->IstHilfsFlaeche())
    {
        // Between two faces of the engine the line starts where a third face meets it.
        CLocalKnoten* pNachbar = !IstSenkrecht(*knoten.m_pFlaeche->GetNormale()) ? knoten.m_pRechts
                                 : !IstSenkrecht(*knoten.m_pLinks->m_pFlaeche->GetNormale()) ? knoten.m_pLinks
                                                                                             : nullptr;
        // The right neighbour's line lies between this face and the next, the left neighbour's
        // between the left face and the one before; either brings in the third face. If the lines
        // do not meet, no start point is set.
        if (pNachbar && pNachbar->Linie() == CLocalKnoten::Schnitt &&
            !Schnittpunkt(linie, *pNachbar->GetLinie(), kandidat))
            return;
    }
    if (linie.EnthaeltPunkt(kandidat, 0))
        knoten.SetPunkt(kandidat);
}

void CLocalEngine::BaueGrundriss(int nStart, int nLaenge, const CObjKanteArray& kette)
{
    // The run's eaves from its start to its end, then back along the corners of the faces behind
    // it, all in plan.
    std::vector<CPunkt> punkte;
    const auto anhaengen = [&](CPunkt p)
    {
        p.z = 0.0;
        if (punkte.empty() || (punkte.back() - p).BetragQuadrat() >= GeoEps2())
            punkte.push_back(p);
    };
    for (int i = 0; i < nLaenge; ++i)
        anhaengen(*KettenKante(kette, nStart, i).GetAnfangsPunkt());
    const CPunkt& ende = *KettenKante(kette, nStart, nLaenge - 1).GetEndPunkt();
    const double dTraufe = ende.z;
    anhaengen(ende);
    CLocalKnoten* pKnoten = m_pKopf;
    // Finds the first auxiliary face after the run's own faces; the count stops the search in a
    // ring without such a place.
    for (int i = m_nAnzahl; i > 0 && !(pKnoten->IstHilfsFlaeche() && !pKnoten->m_pLinks->IstHilfsFlaeche());
         --i)
        pKnoten = pKnoten->m_pRechts;
    for (int i = m_nAnzahl; i > 0 && pKnoten->IstHilfsFlaeche(); --i, pKnoten = pKnoten->m_pRechts)
    {
        // The first auxiliary face borders on the run, whose end point is already in the list.
        // Corners therefore start with the line between two auxiliary faces.
        if (!pKnoten->m_pLinks->IstHilfsFlaeche() || pKnoten->Linie() != CLocalKnoten::Schnitt)
            continue;
        CPunkt ecke = *pKnoten->GetLinie()->GetAnfangsPunkt();
        if (!IstSenkrechteLinie(*pKnoten->GetLinie()))
            pKnoten->GetLinie()->GetPunktAufHoehe(dTraufe, ecke);
        anhaengen(ecke);
    }
    if (punkte.size() > 1 && (punkte.front() - punkte.back()).BetragQuadrat() < GeoEps2())
        punkte.pop_back();
    // Fewer than three corners enclose nothing. Without an area ImGrundriss lets every point
    // through, so the test drops out instead of rejecting everything.
    if (punkte.size() < 3)
        return;
    CRefPointer<CFlaeche> pBereich(new CFlaeche(new CGeoSet(17, 10)));
    if (pBereich->SetPunkteArray(punkte.data(), static_cast<int>(punkte.size()), true, true, 0) &&
        pBereich->IsGueltig())
        m_Bereiche.Add(pBereich);
}

bool CLocalEngine::ImGrundriss(const CPunkt& p) const
{
    if (m_Bereiche.GetSize() == 0)
        return true;
    CPunkt grund = p;
    grund.z = 0.0;
    for (int i = 1; i <= m_Bereiche.GetSize(); ++i)
        if (m_Bereiche.GetAt(i)->IsInnen(grund) != 0)
            return true;
    return false;
}

// ----- Events

bool CLocalEngine::PaarEreignisse(CLocalKnoten& L, bool bErzwingen)
{
    CLocalKnoten& N = *L.m_pRechts;
    if (bErzwingen)
        L.m_nFlags &= ~CLocalKnoten::RechtsBerechnet;
    if ((L.m_nFlags & CLocalKnoten::RechtsBerechnet) && (N.m_nFlags & CLocalKnoten::LinksBerechnet))
        return false;
    L.m_nFlags &= ~(CLocalKnoten::WahlMaske | CLocalKnoten::RechtsBerechnet | CLocalKnoten::RechtsGleich);
    L.m_pRechtsEreignis = nullptr;
    N.m_nFlags &= ~(CLocalKnoten::WahlMaske | CLocalKnoten::LinksBerechnet | CLocalKnoten::LinksGleich);
    N.m_pLinksEreignis = nullptr;
    // Marked as computed before the attempt, so a pair without a meeting point is not tried again
    // until a Reset clears the flags.
    L.m_nFlags |= CLocalKnoten::RechtsBerechnet;
    N.m_nFlags |= CLocalKnoten::LinksBerechnet;
    if (L.Linie() != CLocalKnoten::Schnitt || N.Linie() != CLocalKnoten::Schnitt)
        return true;
    const CDachFlaeche& LL = *L.m_pLinks->m_pFlaeche;
    // Lines the kernel cannot cut leave the pair without events, as parallel ones do.
    SwallowExceptions(
        [&]
        {
            CPunkt P;
            bool bDeckungsgleich = false;
            if (!Schnittpunkt(*L.GetLinie(), *N.GetLinie(), P, &bDeckungsgleich))
            {
                if (!bDeckungsgleich)
                    return;
                // Lines lying on each other have no single meeting point. L's start serves as the
                // event, unless all three faces involved are auxiliary.
                N.m_nFlags |= CLocalKnoten::LinksGleich;
                L.m_nFlags |= CLocalKnoten::RechtsGleich;
                if (!L.IstHilfsFlaeche() || !N.IstHilfsFlaeche() || !LL.IstOhneKanten())
                    N.m_pLinksEreignis = L.m_pRechtsEreignis = L.m_pPunkt;
                return;
            }
            if (!L.m_pPunkt)
                return;
            bool bAngenommen;
            if (N.m_pPunkt && L.IstHilfsFlaeche())
                bAngenommen = !((Gleich(&P, L.m_pPunkt) || Gleich(&P, N.m_pPunkt)) &&
                                (L.IstGeschlossen() || N.IstGeschlossen()));
            else if (LL.IstOhneKanten() && N.IstHilfsFlaeche())
                bAngenommen = IstSenkrechteLinie(*L.GetLinie()) || IstSenkrechteLinie(*N.GetLinie());
            else
            {
                // P must lie on the inner side of L's eaves; without N's start there is no eaves to
                // test against.
                bAngenommen = true;
                if (N.m_pPunkt)
                {
                    // w points from the eaves into the face. With the normal (0, -0.6, 0.8) and
                    // eaves from (0, 0, 0) to (10, 0, 0) it is (0, 8, 6): P = (5, 4, 3) gives 50
                    // and passes, (5, -4, -3) gives -50 and fails.
                    const CPunkt w = L.m_pFlaeche->GetNormale()->Kreuzprodukt(*N.m_pPunkt - *L.m_pPunkt);
                    bAngenommen = w.Skalarprodukt(P - *L.m_pPunkt) > -GeoEps();
                }
                if (bAngenommen && !N.IstHilfsFlaeche() && !LL.IstOhneKanten())
                    bAngenommen = ImGrundriss(P);
            }
            if (!bAngenommen)
                return;
            P.SetKantenEnde(TRUE);
            // Both entries get the same point object; NaechstesEreignis recognises tried events by
            // their pointer.
            N.m_pLinksEreignis = L.m_pRechtsEreignis = L.m_pFlaeche->GetGeoSet()->AddPunkt(P);
        });
    return true;
}

void CLocalEngine::WaehleEreignis(CLocalKnoten& knoten, bool bWeitergeben)
{
    const bool bLinks = PaarEreignisse(*knoten.m_pLinks, false);
    const bool bRechts = PaarEreignisse(knoten, false);
    // Nothing new on either side, so an existing choice still holds.
    if (!bLinks && !bRechts && (knoten.m_nFlags & CLocalKnoten::WahlMaske))
        return;
    knoten.m_nFlags &= ~CLocalKnoten::WahlMaske;
    const CObjPunkt* r = knoten.m_pRechtsEreignis;
    const CObjPunkt* l = knoten.m_pLinksEreignis;
    unsigned nWahl;
    if (Gleich(r, l))
        nWahl = CLocalKnoten::WahlMaske;
    else if (!r)
        nWahl = CLocalKnoten::WahlLinks;
    else if (!l)
        nWahl = CLocalKnoten::WahlRechts;
    else
    {
        // Both: the one met first going up the line, the lower one where that does not tell.
        const CPunkt d =
            knoten.m_pLinks->m_pFlaeche->GetNormale()->Kreuzprodukt(*knoten.m_pFlaeche->GetNormale());
        // Where the right line coincides with this one, the right event is this entry's own start
        // and would measure as zero. The neighbour's start is used instead.
        const CPunkt* pRechts = (knoten.m_nFlags & CLocalKnoten::RechtsGleich) && knoten.m_pRechts->m_pPunkt
                                    ? static_cast<const CPunkt*>(knoten.m_pRechts->m_pPunkt)
                                    : r;
        const CPunkt a = knoten.m_pPunkt ? *knoten.m_pPunkt : CPunkt(*pRechts);
        const double x = d.Skalarprodukt(*pRechts - a);
        const double y = d.Skalarprodukt(*l - a);
        // x and y are the distances along d to the right and left event. On opposite sides the
        // positive one wins: x = -1, y = 3 chooses left. On the same side the nearer one wins: x =
        // 2, y = 5 chooses right.
        if (x * y < 0.0)
            nWahl = x > 0.0 ? CLocalKnoten::WahlRechts : CLocalKnoten::WahlLinks;
        else if (std::fabs(x - y) > GeoEps())
            nWahl = std::fabs(y) > std::fabs(x) ? CLocalKnoten::WahlRechts : CLocalKnoten::WahlLinks;
        else
            nWahl = l->z > pRechts->z ? CLocalKnoten::WahlRechts : CLocalKnoten::WahlLinks;
    }
    knoten.m_nFlags |= nWahl;
    if (!bWeitergeben)
        return;
    // A recomputed pair has cleared the neighbour's choice too, so it chooses again; passing false
    // ends the spread after one step.
    if (bLinks && knoten.m_pLinks != &knoten)
        WaehleEreignis(*knoten.m_pLinks, false);
    if (bRechts && knoten.m_pRechts != &knoten)
        WaehleEreignis(*knoten.m_pRechts, false);
}

// Returns the first and last entry whose lines end in the lowest usable event. A pair of nulls
// means no event was left, a pair of equal entries that no event joined two lines; Run stops on
// both.
std::pair<CLocalKnoten*, CLocalKnoten*> CLocalEngine::NaechstesEreignis()
{
    std::vector<const CObjPunkt*> versucht;
    std::pair<CLocalKnoten*, CLocalKnoten*> ergebnis(nullptr, nullptr);
    for (int nAuswahl = 0; nAuswahl < m_nAnzahl; ++nAuswahl)
    {
        // The lowest event not tried yet; at one height the one whose line starts lower.
        CLocalKnoten* w = nullptr;
        const CObjPunkt* P = nullptr;
        double dHoehe = 100.0, dStart = 100.0;
        CLocalKnoten* pKnoten = m_pKopf;
        for (int i = m_nAnzahl; i > 0; --i, pKnoten = pKnoten->m_pRechts)
        {
            const CObjPunkt* pEreignis = pKnoten->GetGewaehltesEreignis();
            if (!pEreignis || std::find(versucht.begin(), versucht.end(), pEreignis) != versucht.end())
                continue;
            const double dEigenerStart = pKnoten->m_pPunkt ? pKnoten->m_pPunkt->z : 100.0;
            if (pEreignis->z < dHoehe - GeoEps() ||
                (std::fabs(pEreignis->z - dHoehe) <= GeoEps() && dEigenerStart < dStart))
            {
                w = pKnoten;
                P = pEreignis;
                dHoehe = pEreignis->z;
                dStart = dEigenerStart;
            }
        }
        if (!w)
            break;
        versucht.push_back(P);
        // The entries that close at P: from w to the right as long as they share it.
        CLocalKnoten* q = w;
        CLocalKnoten* pLauf = w;
        for (int i = m_nAnzahl; i > 0 && Gleich(pLauf->m_pRechtsEreignis, P); --i)
        {
            pLauf = pLauf->m_pRechts;
            if (pLauf == w)
                break;
            // q moves on only to entries that chose P themselves; one that merely touches P is
            // passed over.
            if (Gleich(pLauf->GetGewaehltesEreignis(), P))
                q = pLauf;
        }
        CLocalKnoten* pStart = w;
        // Entries to the left of w may share P as well. Going right from behind q round the ring
        // reaches the leftmost of them first, or w itself. If q's right neighbour is w, the whole
        // ring closes at P.
        if (q->m_pRechts != w)
        {
            pStart = q->m_pRechts;
            for (int i = m_nAnzahl; i > 0 && !Gleich(pStart->GetGewaehltesEreignis(), P); --i)
                pStart = pStart->m_pRechts;
        }
        if (Gleich(pStart->m_pLinksEreignis, P) && (pStart->m_nFlags & CLocalKnoten::LinksGleich) &&
            pStart->m_pLinks != q)
            pStart = pStart->m_pLinks;
        if (Gleich(q->m_pRechtsEreignis, P) && (q->m_nFlags & CLocalKnoten::RechtsGleich) &&
            q->m_pRechts != pStart)
            q = q->m_pRechts;
        ergebnis = {pStart, q};
        // One entry alone closes no face, so the next higher event is tried.
        if (pStart != q)
            break;
    }
    return ergebnis;
}

void CLocalEngine::SchliesseAm(CLocalKnoten* p, CLocalKnoten* q)
{
    // Holds its own reference, because the entries that carry P are deleted below while P is still
    // needed.
    const CPunktRef P(p->GetGewaehltesEreignis());
    if (!P)
        return;
    for (CLocalKnoten* n = p;; n = n->m_pRechts)
    {
        if (n == q)
        {
            // If q's line coincides with the one before it, that stretch was already drawn in the
            // previous step.
            if (!n->m_pLinksEreignis || !(n->m_nFlags & CLocalKnoten::LinksGleich))
                ErzeugeKante(q->m_pPunkt, P, *q->m_pLinks->m_pFlaeche, *q->m_pFlaeche);
            break;
        }
        CObjPunkt* pEnde = n->m_pRechtsEreignis && (n->m_nFlags & CLocalKnoten::RechtsGleich)
                               ? static_cast<CObjPunkt*>(n->m_pRechts->m_pPunkt)
                               : static_cast<CObjPunkt*>(P);
        // Edges are drawn for all entries before any is deleted, since the left neighbour's face
        // and the start points are read here. On coinciding lines the edge ends at the neighbour's
        // start instead of P.
        ErzeugeKante(n->m_pPunkt, pEnde, *n->m_pLinks->m_pFlaeche, *n->m_pFlaeche);
    }
    // The faces between p's left neighbour and q close at P.
    for (CLocalKnoten* n = p; n != q;)
    {
        CLocalKnoten* pNaechster = n->m_pRechts;
        Loeschen(n);
        n = pNaechster;
    }
    if (m_nAnzahl < 2)
    {
        Leeren();
        return;
    }
    // With the faces in between gone, q has a new left neighbour and its line is cut afresh.
    // Without a cut q cannot bound anything and leaves the ring; otherwise its line goes on from
    // P.
    if (q->Linie() != CLocalKnoten::Schnitt)
    {
        CLocalKnoten* pNaechster = q->m_pRechts;
        Loeschen(q);
        pNaechster->Linie();
    }
    else if (q->GetLinie()->EnthaeltPunkt(*P, 0))
        q->m_pPunkt = P;
}

void CLocalEngine::ErzeugeKante(CObjPunkt* pA, CObjPunkt* pB, CDachFlaeche& links, CDachFlaeche& rechts)
{
    // Missing or equal end points give no edge, nor does a line between two auxiliary faces.
    if (!pA || !pB || Gleich(pA, pB) || (links.IstOhneKanten() && rechts.IstOhneKanten()))
        return;
    CObjKante* pKante = links.GetGeoSet()->ShareStrecke(*pA, *pB);
    if (!pKante)
        return;
    m_pKanten->AddUnique(pKante);
    // An edge that already bounds a face on a side keeps that link.
    const auto anhaengen = [&](CDachFlaeche& flaeche, bool bVorwaerts)
    {
        if (flaeche.IstOhneKanten())
            return;
        // The edge runs from pA to pB, with the left face on its forward side and the right face
        // on its backward side. A face is added to the result even if the edge already had a link
        // on that side.
        if (bVorwaerts && !pKante->GetKurveVorwaerts())
            pKante->SetKurveVorwaerts(flaeche.GetAussenKurve(), TRUE);
        else if (!bVorwaerts && !pKante->GetKurveRueckwaerts())
            pKante->SetKurveRueckwaerts(flaeche.GetAussenKurve(), TRUE);
        m_pFlaechen->AddUnique(&flaeche);
    };
    anhaengen(links, true);
    anhaengen(rechts, false);
}

int CLocalEngine::Run(CRefObjectArray<CDachFlaeche>& flaechen, CObjKanteArray& kanten, int bWiederholen)
{
    // An empty ring counts as done, a single entry as nothing closed.
    if (m_nAnzahl < 2)
        return m_nAnzahl == 0 ? 1 : 0;
    TAM_ASSERT(IstLocalRing(m_pKopf, m_nAnzahl), "the local engine's ring holds its count of faces");
    m_pFlaechen = &flaechen;
    m_pKanten = &kanten;
    int nErgebnis = 0;
    do
    {
        CLocalKnoten* pKnoten = m_pKopf;
        for (int i = m_nAnzahl; i > 0; --i, pKnoten = pKnoten->m_pRechts)
            WaehleEreignis(*pKnoten, true);
        const auto [p, q] = NaechstesEreignis();
        // Also guarantees the end of the loop: with p different from q, SchliesseAm removes at
        // least one entry in every pass.
        if (!p || !q || p == q)
        {
            nErgebnis = 0;
            break;
        }
        SchliesseAm(p, q);
        // Without bWiederholen a call handles one event and the ring stays for the next call. With
        // it, 1 means the ring was used up and 0 that it got stuck with entries left.
        nErgebnis = 1;
    } while (m_nAnzahl > 1 && bWiederholen);
    TAM_ASSERT(m_nAnzahl == 0 || IstLocalRing(m_pKopf, m_nAnzahl),
               "the local engine's ring holds its count of faces");
    // The arrays belong to the caller, so the pointers are valid during Run alone; ErzeugeKante
    // must not be called outside it.
    m_pFlaechen = nullptr;
    m_pKanten = nullptr;
    return nErgebnis;
}
