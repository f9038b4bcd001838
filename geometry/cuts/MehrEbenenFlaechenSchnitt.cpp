// The multi-plane cut of one face: where the face does not contain the axis direction, the profile
// polyline is moved along the axis into the face's plane and the face is cut in its own plane
// frame; where it does, the planes cut it in lines parallel to the axis and the work is done in the
// profile plane. A face the surface does not meet remains whole or goes, by a ray-casting side test.
#include "core/SwallowExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/cuts/MehrEbenenSchnitt.h"

#include <algorithm>
#include <cmath>

namespace
{
// The z part of the cross product, z ignored: positive where b turns counter-clockwise from a,
// zero where the two are parallel.
double Kreuz2(const CPunkt& a, const CPunkt& b)
{
    return a.x * b.y - a.y * b.x;
}

// The start points of the loop's pieces, consecutive repeats dropped.
CRefObjectArray<CObjPunkt> EckenDerSchleife(const KantenArray& schleife)
{
    // The result counts from 1, while the loop's own pieces count from 0.
    CRefObjectArray<CObjPunkt> ecken(1);
    for (int i = 0; i < schleife.GetSize(); ++i)
    {
        const CPunkt& p = *schleife.GetAt(i)->GetAnfangsPunkt();
        if (ecken.GetSize() > 0 && *ecken.GetAt(ecken.GetUpperBound()) == p)
            continue;
        ecken.Add(new CObjPunkt(p));
    }
    // The loop is closed, so a last corner equal to the first is a repeat as well; the size test
    // keeps a lone corner.
    if (ecken.GetSize() > 1 && *ecken.GetAt(ecken.GetUpperBound()) == *ecken.GetAt(1))
        ecken.RemoveAt(ecken.GetUpperBound());
    return ecken;
}

// The corners of all curves of the face.
std::vector<const CPunkt*> FlaechenEcken(const CFlaeche& flaeche)
{
    // The pointers lead to the face's own points, so the list must not outlive the face or a
    // change to it.
    std::vector<const CPunkt*> ecken;
    for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        const CKurve& kurve = *flaeche.GetKurve(c);
        for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
            ecken.push_back(kurve.GetKante(e, TRUE)->GetAnfangsPunkt(&kurve));
    }
    return ecken;
}
} // namespace

std::pair<CPunkt, CPunkt> CMehrEbenenSchnitt::KantenEnden(const CKurve& kurve, int nKante)
{
    const CObjKante* k = kurve.GetKante(nKante, TRUE);
    CPunkt a(*k->GetAnfangsPunkt(&kurve));
    CPunkt b(*k->GetEndPunkt(&kurve));
    a.SetPosition(TRUE);
    b.SetPosition(TRUE);
    return {a, b};
}

// The cut point in space, interpolated along the edge in its curve's direction: parameter 0 is the
// edge's start, 1 its end, 0.25 a quarter of the way. The 2D parameter serves in 3D because both
// projections used here are linear.
CPunkt CMehrEbenenSchnitt::PunktVon(const CFlaeche& flaeche, const CSchnittPunktInfo& info) const
{
    const auto [a, b] = KantenEnden(*flaeche.GetKurve(info.nKurve), info.nKante);
    return a + info.dKantenParameter * (b - a);
}

// Appends the piece from a to b unless it is shorter than GeoEps. Callers rely on this when a cut
// point falls on a corner or when both ends are the same record.
void CMehrEbenenSchnitt::HaengeAn(KantenArray& schleife, const CPunkt& a, const CPunkt& b)
{
    if (a.AbstandQuadrat(b) >= GeoEps2())
        schleife.Add(CSchnittKante(a, b, -1));
}

// Cuts one face and adds what remains to the output. It returns FALSE as soon as the error word is
// set; failures counted only in m_nFehlerAnzahl still return TRUE and are left to the caller to
// look at.
BOOL CMehrEbenenSchnitt::EchterMehrEbenenSchnittF(CFlaeche* pFlaeche, CGeoSet* pSet,
                                                  CRefObjectArray<CFlaeche>& ausgabe)
{
    CRefPointer<CGeoSet> eigenesSet;
    if (pSet == nullptr)
        pSet = eigenesSet = new CGeoSet;
    if (pFlaeche == nullptr || !pFlaeche->IsGueltig())
    {
        m_nFehlerWort = FehlerFlaeche;
        return FALSE;
    }
    if (!IsGueltig())
        return FALSE;
    const std::vector<const CPunkt*> ecken = FlaechenEcken(*pFlaeche);
    // Only the first pass may move the planes off the corners. The second pass must cut with the
    // same planes, or its pieces would not complement those of the first, so there a corner too
    // near a plane is an error.
    if (m_bErsterDurchgang)
        EbenenAbruecken(ecken);
    else if (EbeneNahe(ecken) >= 0)
        m_nFehlerWort += FehlerEckeAufEbene;
    if (m_nFehlerWort != 0)
        return FALSE;
    // A face cut that fails sets the error word, which fails the body's cut.
    if (!SwallowExceptions([&] { SchneideFlaeche(*pFlaeche, *pSet, ausgabe); }))
        m_nFehlerWort = FehlerAusnahme;
    // Only the working data of this face is dropped. The points in m_schnittpunkte stay, because
    // the body cut reads them after all faces are done to find the cut edges.
    m_profilAufFlaeche.clear();
    m_profil2D.clear();
    m_infos.clear();
    m_neueSchleifen.RemoveAndDeleteAll();
    return m_nFehlerWort == 0;
}

void CMehrEbenenSchnitt::SchneideFlaeche(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe)
{
    // The sign tells whether the face looks along the axis or against it, and with it the
    // direction in which the cut lines are run; zero means that the face contains the axis
    // direction.
    m_dAchseNormale = m_achse.Skalarprodukt(*flaeche.GetNormale());
    m_neueSchleifen.RemoveAndDeleteAll();
    m_infos.clear();
    const bool bParallel = IsZero(m_dAchseNormale);
    if (bParallel)
        SchneideParallel(flaeche);
    else
    {
        ProjiziereProfil(flaeche);
        if (m_nFehlerWort != 0)
            return;
        const int nAnzahl = BerechneSchnittpunkte(flaeche);
        if (nAnzahl > 0)
            BildeRestflaechen(flaeche, nAnzahl);
    }
    if (m_nFehlerWort != 0)
        return;
    if (m_infos.empty())
    {
        // Nothing was crossed, so the first corner speaks for the whole face.
        const CPunkt p3 = KantenEnden(*flaeche.GetKurve(1), 1).first;
        // The face goes only on a clear 0; the undecided answer -1 keeps it.
        if (SeiteDesPunktes(m_profil2D, SeitenPunkt2D(p3, bParallel), p3) != 0)
            KopiereGanz(flaeche, set, ausgabe);
        return;
    }
    UebernimmUnberuehrteLoecher(flaeche);
    ErzeugeFlaechen(flaeche, set, ausgabe);
}

// The point in the coordinates of the side test. In the parallel case it is moved along the axis
// until its axis coordinate equals GetD() and stays a 3D point: axis (0,0,1), D 2 and p (3,4,7)
// give (3,4,2). Otherwise it becomes the u and v coordinates in the face's frame, which
// ProjiziereProfil must have set first.
CPunkt CMehrEbenenSchnitt::SeitenPunkt2D(const CPunkt& p, bool bParallel) const
{
    if (bParallel)
        return p - (m_achse.Skalarprodukt(p) - m_profilEbene.GetD()) * m_achse;
    const CPunkt d = p - m_rahmenUrsprung;
    return CPunkt(d.Skalarprodukt(m_rahmenU), d.Skalarprodukt(m_rahmenV), 0.0);
}

void CMehrEbenenSchnitt::ProjiziereProfil(const CFlaeche& flaeche)
{
    const std::vector<CPunkt> profil = GetProfil();
    if (profil.size() < 2)
    {
        m_nFehlerWort += FehlerAusnahme;
        return;
    }
    const CPunkt& n = *flaeche.GetNormale();
    const double d = flaeche.GetEbene()->GetD();
    m_profilAufFlaeche.clear();
    // Solves n·(p + t·axis) = d for t. With n and axis (0,0,1), d 5 and p (1,2,0), t is 5 and the
    // point becomes (1,2,5). The divisor is not zero, as faces containing the axis direction take
    // the parallel way.
    for (const CPunkt& p : profil)
        m_profilAufFlaeche.push_back(p + ((d - n.Skalarprodukt(p)) / m_dAchseNormale) * m_achse);

    // A right-handed frame of the face's plane, so that its curves keep their turning sense in 2D.
    m_rahmenUrsprung = KantenEnden(*flaeche.GetKurve(1), 1).first;
    // The helper axis must not be near parallel to the unit normal, or the cross product would
    // vanish. Below 0.6 the x axis is more than 53 degrees off; from 0.6 on n.y is at most 0.8,
    // which leaves the y axis at least 36 degrees off.
    const CPunkt hilfe = std::fabs(n.x) < 0.6 ? CPunkt(1.0, 0.0, 0.0) : CPunkt(0.0, 1.0, 0.0);
    m_rahmenU = n.Kreuzprodukt(hilfe);
    m_rahmenU.Normiere();
    // Already of unit length, being the product of two perpendicular unit vectors.
    m_rahmenV = n.Kreuzprodukt(m_rahmenU);
    m_projektion = CProjektionsachse();
    m_profil2D.clear();
    for (const CPunkt& q : m_profilAufFlaeche)
        m_profil2D.emplace_back(SeitenPunkt2D(q, false));
}

// Meets each profile segment with each edge of the face in the face's 2D frame and returns the
// number of records. They are left even in number and sorted so that neighbours 0-1, 2-3 and so on
// are the ends of the cut lines.
int CMehrEbenenSchnitt::BerechneSchnittpunkte(const CFlaeche& flaeche)
{
    m_infos.clear();
    const double eps = GeoEps();
    for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        const CKurve& kurve = *flaeche.GetKurve(c);
        for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
        {
            const auto [s3, e3] = KantenEnden(kurve, e);
            const CPunkt s = SeitenPunkt2D(s3, false), ende = SeitenPunkt2D(e3, false);
            // Segment k runs from profile point k to k + 1 and belongs to plane k, so the profile
            // has one point more than there are planes.
            for (int k = 0; k <= m_nLetzteEbene; ++k)
            {
                const CPunkt& a = m_profil2D[static_cast<size_t>(k)];
                const CPunkt& b = m_profil2D[static_cast<size_t>(k) + 1];
                if (!StreckenSchneidenSich2D(a, b, s, ende))
                    continue;
                const double det = Kreuz2(b - a, ende - s);
                if (std::fabs(det) < eps)
                    continue;
                CSchnittPunktInfo info;
                info.nSegment = k;
                info.nKurve = c;
                info.nKante = e;
                // Solves a + t(b - a) = s + u(ende - s). For a (0,0), b (10,0), s (4,-2), ende
                // (4,6) the determinant is 80, t = 32/80 = 0.4 and u = 20/80 = 0.25, both giving
                // the point (4,0).
                info.dProfilParameter = Kreuz2(s - a, ende - s) / det;
                info.dKantenParameter = Kreuz2(s - a, b - a) / det;
                if (k > 0 && !BleibtAmKnick(info, s, ende, m_profil2D[static_cast<size_t>(k) - 1], a, b))
                    continue;
                m_infos.push_back(info);
            }
        }
    }
    EntferneUeberzaehligenPunkt();
    // A face that looks against the axis sees the profile mirrored, so its cut lines must run from
    // the last segment to the first for the pieces to keep the face's turning sense.
    // ErzeugeSchnittlinie expects this same order.
    const bool bAbsteigend = m_dAchseNormale < 0.0;
    std::stable_sort(m_infos.begin(), m_infos.end(),
                     [bAbsteigend](const CSchnittPunktInfo& a, const CSchnittPunktInfo& b)
                     {
                         if (a.nSegment != b.nSegment)
                             return bAbsteigend ? a.nSegment > b.nSegment : a.nSegment < b.nSegment;
                         return bAbsteigend ? a.dProfilParameter > b.dProfilParameter
                                            : a.dProfilParameter < b.dProfilParameter;
                     });
    return static_cast<int>(m_infos.size());
}

// Decides whether a new record is kept when it lies at the bend between its segment and the one
// before. A record of the previous segment at the same place on the same edge is removed in any
// case, so one or none remains of the two.
bool CMehrEbenenSchnitt::BleibtAmKnick(const CSchnittPunktInfo& info, const CPunkt& s, const CPunkt& ende,
                                       const CPunkt& vor, const CPunkt& knick, const CPunkt& nach)
{
    const auto amKnick = [&](double t) { return (s + t * (ende - s)).AbstandQuadrat(knick) < GeoEps2(); };
    if (!amKnick(info.dKantenParameter))
        return true;
    const auto partner = std::find_if(m_infos.begin(), m_infos.end(),
                                      [&](const CSchnittPunktInfo& i)
                                      {
                                          return i.nSegment == info.nSegment - 1 && i.nKurve == info.nKurve &&
                                                 i.nKante == info.nKante && amKnick(i.dKantenParameter);
                                      });
    if (partner == m_infos.end())
        return true;
    // Both segments meet the edge at the bend between them: the profile crosses the edge there
    // once, or, coming and going on one side, only touches it.
    m_infos.erase(partner);
    // The sign of each product is the side of the edge line on which the profile's neighbour point
    // lies. Edge (0,0) to (10,0), bend (5,0), before (4,3): after (6,2) gives 30 · 20 > 0, a
    // touch, and both records go; after (6,-2) gives 30 · -20 < 0, a crossing, and the new one
    // stays.
    return Kreuz2(ende - s, vor - s) * Kreuz2(ende - s, nach - s) <= 0.0;
}

// Closed curves are crossed an even number of times, and the cut lines take the records in pairs,
// so an odd count must be evened out before sorting.
void CMehrEbenenSchnitt::EntferneUeberzaehligenPunkt()
{
    if (m_infos.size() % 2 == 0)
        return;
    // A crossing through a vertex is counted on both edges: the record nearest an end goes.
    const auto naheEnde = [](double t) { return std::min(std::fabs(t), std::fabs(1.0 - std::fabs(t))); };
    // Larger than the distance of any parameter between 0 and 1 from its nearer end, which is at
    // most 0.5, so the first record is always taken at the start.
    double dBester = 2.0;
    size_t nBester = 0;
    for (size_t i = 0; i < m_infos.size(); ++i)
    {
        const double d =
            std::min(naheEnde(m_infos[i].dProfilParameter), naheEnde(m_infos[i].dKantenParameter));
        if (d < dBester)
        {
            dBester = d;
            nBester = i;
        }
    }
    m_infos.erase(m_infos.begin() + static_cast<std::ptrdiff_t>(nBester));
}

// Adds a piece with an empty outer loop and finds the first free record to start it from. The
// start needs a record after it as partner; with none the caller's error bit is added and nullptr
// comes back.
KantenArray* CMehrEbenenSchnitt::BeginneSchleife(int& nStart, int nFehler)
{
    m_neueSchleifen.SetSize(m_neueSchleifen.GetSize() + 1);
    KantenFlaeche& stueck = *m_neueSchleifen.GetAt(m_neueSchleifen.GetSize() - 1);
    stueck.SetSize(1);
    const auto frei =
        std::find_if(m_infos.begin(), m_infos.end(),
                     [](const CSchnittPunktInfo& i) { return i.nZustand == CSchnittPunktInfo::Frei; });
    nStart = frei == m_infos.end() ? -1 : static_cast<int>(frei - m_infos.begin());
    if (nStart < 0 || nStart >= static_cast<int>(m_infos.size()) - 1)
    {
        m_nFehlerWort += nFehler;
        return nullptr;
    }
    return stueck.GetAt(0);
}

// Forms closed loops by turns: a cut line from record l to l + 1, then the face's border from
// there to the next record. With four records, a border walk from 1 that reaches 0 closes a piece
// and 2-3 starts another; one that reaches 2 goes on with 2-3 in the same piece.
void CMehrEbenenSchnitt::BildeRestflaechen(const CFlaeche& flaeche, int nRest)
{
    const int nAnzahl = static_cast<int>(m_infos.size());
    while (nRest > 0 && m_nFehlerWort == 0)
    {
        int l = -1;
        KantenArray* pSchleife = BeginneSchleife(l, FehlerSchnittfolge);
        if (!pSchleife)
            return;
        KantenArray& schleife = *pSchleife;
        m_infos[static_cast<size_t>(l)].nZustand = CSchnittPunktInfo::Schleifenstart;
        m_infos[static_cast<size_t>(l) + 1].nZustand = CSchnittPunktInfo::Erreicht;
        while (m_nFehlerWort == 0)
        {
            // This also turns the start record from Schleifenstart to Geschlossen. It must come
            // before the border walk, which finds only Frei and Geschlossen records and could not
            // return to the start otherwise.
            ErzeugeSchnittlinie(flaeche, nRest, l, schleife);
            l = LaufeRand(flaeche, l + 1, schleife, FehlerUmlauf);
            if (l < 0 || m_infos[static_cast<size_t>(l)].nZustand == CSchnittPunktInfo::Geschlossen)
                break;
            // The last record has no successor that a cut line could run to.
            if (l >= nAnzahl - 1)
                m_nFehlerWort += FehlerUmlauf;
        }
    }
}

// Adds the cut line from record q to q + 1, bent at each profile corner between them, and takes
// both off nRest. Rising from segment 1 to 3 it runs von, Q(2), Q(3), bis; falling from 3 to 1 it
// runs von, Q(3), Q(2), bis.
void CMehrEbenenSchnitt::ErzeugeSchnittlinie(const CFlaeche& flaeche, int& nRest, int q,
                                             KantenArray& schleife)
{
    nRest -= 2;
    CSchnittPunktInfo& von = m_infos[static_cast<size_t>(q)];
    CSchnittPunktInfo& bis = m_infos[static_cast<size_t>(q) + 1];
    if (von.nZustand != CSchnittPunktInfo::Geschlossen && von.nZustand != CSchnittPunktInfo::Schleifenstart)
        von.nZustand = CSchnittPunktInfo::Erreicht;
    bis.nZustand = CSchnittPunktInfo::Erreicht;
    const int w = von.nSegment, a = bis.nSegment;
    const bool bAb = m_dAchseNormale < 0.0 && w >= a;
    const bool bAuf = m_dAchseNormale >= 0.0 && a >= w;
    if (bAb || bAuf)
    {
        const auto Q = [this](int k) { return m_profilAufFlaeche[static_cast<size_t>(k)]; };
        for (int k = w;; k += bAuf ? 1 : -1)
        {
            CPunkt p;
            if (k == w)
            {
                p = PunktVon(flaeche, von);
                Merke(p, k);
            }
            else
            {
                // A corner of the surface lies on both planes that meet there.
                p = bAuf ? Q(k) : Q(k + 1);
                // Noted on both planes because KlassifiziereOffeneKanten takes an open edge as a
                // cut edge only where both its ends are noted on one plane. With one note missing,
                // the edge on the other side of the corner would not be closed by a cap.
                Merke(p, k);
                Merke(p, bAuf ? k - 1 : k + 1);
            }
            CPunkt ende;
            if (k == a)
            {
                ende = PunktVon(flaeche, bis);
                Merke(ende, k);
            }
            else
                ende = bAuf ? Q(k + 1) : Q(k);
            HaengeAn(schleife, p, ende);
            if (k == a)
                break;
        }
    }
    if (von.nZustand == CSchnittPunktInfo::Schleifenstart)
        von.nZustand = CSchnittPunktInfo::Geschlossen;
}

// Follows the curve from a record in its own direction, adding the edges passed, and returns the
// index of the next record a loop can go on or end at, or -1 with the error bit set. The start
// record is not found again at once, since it is marked Erreicht.
int CMehrEbenenSchnitt::LaufeRand(const CFlaeche& flaeche, int von, KantenArray& schleife, int nFehler)
{
    const CSchnittPunktInfo& start = m_infos[static_cast<size_t>(von)];
    const CKurve& kurve = *flaeche.GetKurve(start.nKurve);
    const int nKanten = kurve.GetAnzahlKanten();
    CPunkt aktuell = PunktVon(flaeche, start);
    int e = start.nKante;
    int l = FindeNaechstenSchnittpunkt(start.nKurve, e, start.dKantenParameter);
    // Once round the curve without a record the walk would never end: the face cannot be cut.
    for (int nSchritte = 0; l < 0; ++nSchritte)
    {
        // As many steps as edges are needed: with four edges and a start on edge 3 the search goes
        // 3, 4, 1, 2 and again 3, this time from its beginning, for records that lie before the
        // start.
        if (nSchritte >= nKanten)
        {
            m_nFehlerWort += nFehler;
            return -1;
        }
        const CPunkt ende = KantenEnden(kurve, e).second;
        HaengeAn(schleife, aktuell, ende);
        aktuell = ende;
        // Edges count from 1, so of four edges 3 leads to 4 and 4 back to 1.
        e = e % nKanten + 1;
        l = FindeNaechstenSchnittpunkt(start.nKurve, e, 0.0);
    }
    HaengeAn(schleife, aktuell, PunktVon(flaeche, m_infos[static_cast<size_t>(l)]));
    return l;
}

int CMehrEbenenSchnitt::FindeNaechstenSchnittpunkt(int nKurve, int nKante, double t) const
{
    int nBester = -1;
    double dBester = 1e6;
    for (size_t i = 0; i < m_infos.size(); ++i)
    {
        const CSchnittPunktInfo& info = m_infos[i];
        // A free record begins the next cut line and a closed one is a loop's start, where the
        // loop ends; reached ones are used up. The tolerance still admits a record at the same
        // place as t.
        if ((info.nZustand == CSchnittPunktInfo::Frei || info.nZustand == CSchnittPunktInfo::Geschlossen) &&
            info.nKurve == nKurve && info.nKante == nKante && info.dKantenParameter >= t - GeoEps() &&
            info.dKantenParameter < dBester)
        {
            dBester = info.dKantenParameter;
            nBester = static_cast<int>(i);
        }
    }
    return nBester;
}

// Cuts a face that contains the axis direction. Seen along the axis it is a line, so the crossings
// with the profile are found in that view, and the records of one segment, which fall together
// there, are told apart by their coordinate along the axis.
void CMehrEbenenSchnitt::SchneideParallel(const CFlaeche& flaeche)
{
    const std::vector<CPunkt> profil = GetProfil();
    if (profil.size() < 2)
    {
        m_nFehlerWort += FehlerAusnahme;
        return;
    }
    m_profil2D.clear();
    for (const CPunkt& p : profil)
        m_profil2D.emplace_back(p);
    m_projektion = CProjektionsachse::Entlang(m_achse);
    const double eps = GeoEps();
    const double d = m_profilEbene.GetD();
    // Each curve's edge starts projected onto the profile plane, where the face is a line.
    std::vector<std::vector<CPunktMESchnitt>> projektionen;
    for (int c = 1; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        const CKurve& kurve = *flaeche.GetKurve(c);
        auto& liste = projektionen.emplace_back();
        for (int e = 1; e <= kurve.GetAnzahlKanten(); ++e)
        {
            const CPunkt s = SeitenPunkt2D(KantenEnden(kurve, e).first, true);
            if (std::fabs(m_achse.Skalarprodukt(s) - d) >= eps)
                m_nFehlerWort += FehlerProjektion;
            liste.emplace_back(s);
        }
    }
    const CPunkt& n = *flaeche.GetNormale();
    m_infos.clear();
    for (int k = 0; k <= m_nLetzteEbene; ++k)
    {
        // A piece on the negative side of a plane with normal m has its cut line running along n ×
        // m. The sign says whether that is up or down the axis: n (1,0,0), m (0,1,0) and axis
        // (0,0,1) give +1. The second pass keeps the other side, so its line runs the other way.
        int nVorzeichen =
            n.Kreuzprodukt(m_ebenen[static_cast<size_t>(k)].GetNormale()).Skalarprodukt(m_achse) > 0.0 ? 1
                                                                                                       : -1;
        if (m_bZweiterDurchgang)
            nVorzeichen = -nVorzeichen;
        const CPunkt a = m_projektion.Zu2D(profil[static_cast<size_t>(k)]);
        const CPunkt b = m_projektion.Zu2D(profil[static_cast<size_t>(k) + 1]);
        for (size_t c = 0; c < projektionen.size(); ++c)
        {
            auto& liste = projektionen[c];
            for (size_t e = 0; e < liste.size(); ++e)
            {
                const CPunkt p = m_projektion.Zu2D(liste[e]);
                // Only edge starts are stored: the end is the next start, for the last edge the
                // first one again.
                const CPunkt q = m_projektion.Zu2D(liste[(e + 1) % liste.size()]);
                // An edge along the axis projects to a point.
                if (IsZero((q - p).BetragQuadrat()) || !StreckenSchneidenSich2D(a, b, p, q))
                    continue;
                liste[e].SetEbene(k);
                const double det = Kreuz2(b - a, q - p);
                if (std::fabs(det) < eps)
                {
                    m_nFehlerWort += FehlerParallelDeterminante;
                    liste[e].SetEbene(-1);
                    continue;
                }
                CSchnittPunktInfo info;
                info.nSegment = k;
                info.nKurve = static_cast<int>(c) + 1;
                info.nKante = static_cast<int>(e) + 1;
                info.dProfilParameter = Kreuz2(p - a, q - p) / det;
                info.dKantenParameter = Kreuz2(p - a, b - a) / det;
                if (k > 0 &&
                    !BleibtAmKnick(info, p, q, m_projektion.Zu2D(profil[static_cast<size_t>(k) - 1]), a, b))
                    continue;
                info.nVorzeichen = nVorzeichen;
                // Taken from the point in space, as the projected points have lost their place
                // along the axis.
                info.dAchsenKoordinate = PunktVon(flaeche, info).Skalarprodukt(m_achse);
                m_infos.push_back(info);
            }
        }
    }
    EntferneUeberzaehligenPunkt();
    // Partners lie on the same segment, so segments only need to stay together. Within one the
    // sign sets the direction: with -1, coordinates 1 and 4 compare as -1 and -4, and 4 comes
    // first.
    std::stable_sort(m_infos.begin(), m_infos.end(),
                     [](const CSchnittPunktInfo& a, const CSchnittPunktInfo& b)
                     {
                         if (a.nSegment != b.nSegment)
                             return a.nSegment > b.nSegment;
                         return a.nVorzeichen * a.dAchsenKoordinate < b.nVorzeichen * b.dAchsenKoordinate;
                     });
    if (m_nFehlerWort == 0)
        BildeParallelflaechen(flaeche, static_cast<int>(m_infos.size()));
}

// The same turn of cut line and border walk as in BildeRestflaechen, but each cut line is one
// straight piece parallel to the axis, and the partner may also be the record before.
void CMehrEbenenSchnitt::BildeParallelflaechen(const CFlaeche& flaeche, int nRest)
{
    const int nAnzahl = static_cast<int>(m_infos.size());
    const auto zustand = [this](int i) -> int& { return m_infos[static_cast<size_t>(i)].nZustand; };
    while (nRest > 0 && m_nFehlerWort == 0)
    {
        int i = -1;
        KantenArray* pSchleife = BeginneSchleife(i, FehlerParallelSchnittfolge);
        if (!pSchleife)
            return;
        KantenArray& schleife = *pSchleife;
        zustand(i) = CSchnittPunktInfo::Schleifenstart;
        while (m_nFehlerWort == 0)
        {
            nRest -= 2;
            if (zustand(i) != CSchnittPunktInfo::Geschlossen &&
                zustand(i) != CSchnittPunktInfo::Schleifenstart)
                zustand(i) = CSchnittPunktInfo::Erreicht;
            // The partner is the neighbour along the axis not yet reached.
            int j = i + 1;
            bool bSchliesst = false;
            if (j >= nAnzahl || zustand(j) == CSchnittPunktInfo::Erreicht)
            {
                j = i - 1;
                if (j < 0 || zustand(j) == CSchnittPunktInfo::Erreicht)
                {
                    // No neighbour is left: the record is its own partner, the cut line has no
                    // length and is not added, and the loop ends after one more border walk.
                    j = i;
                    bSchliesst = true;
                }
            }
            if (j != i)
                zustand(j) = CSchnittPunktInfo::Erreicht;
            const CPunkt p = PunktVon(flaeche, m_infos[static_cast<size_t>(i)]);
            const CPunkt q = PunktVon(flaeche, m_infos[static_cast<size_t>(j)]);
            Merke(p, m_infos[static_cast<size_t>(i)].nSegment);
            Merke(q, m_infos[static_cast<size_t>(j)].nSegment);
            HaengeAn(schleife, p, q);
            // Done before the border walk, so that the walk can end at this record.
            if (zustand(i) == CSchnittPunktInfo::Schleifenstart)
                zustand(i) = CSchnittPunktInfo::Geschlossen;
            const int l = LaufeRand(flaeche, j, schleife, FehlerParallelUmlauf);
            if (l < 0 || bSchliesst || zustand(l) == CSchnittPunktInfo::Geschlossen)
                break;
            i = l;
        }
    }
}

void CMehrEbenenSchnitt::UebernimmUnberuehrteLoecher(const CFlaeche& flaeche)
{
    const CPunkt& n = *flaeche.GetNormale();
    // Curve 1 is the outer border; the holes begin at 2.
    for (int c = 2; c <= flaeche.GetAnzahlKurven(); ++c)
    {
        // A hole that the cut crosses has already become part of the pieces' borders through
        // LaufeRand.
        if (std::any_of(m_infos.begin(), m_infos.end(),
                        [c](const CSchnittPunktInfo& i) { return i.nKurve == c; }))
            continue;
        // Pieces lie only on the remaining side: a hole inside one of them remains with it.
        const CKurve& loch = *flaeche.GetKurve(c);
        // The cut does not cross this hole, so one corner decides for all of it. A hole inside no
        // piece belonged to the part cut away and is dropped.
        const CPunkt p = KantenEnden(loch, 1).first;
        for (int s = 0; s < m_neueSchleifen.GetSize(); ++s)
        {
            KantenFlaeche& stueck = *m_neueSchleifen.GetAt(s);
            KantenFlaeche aussen;
            aussen.Add(*stueck.GetAt(0));
            if (KantenFlaeche::IsInnen(p, aussen, n) != 1)
                continue;
            KantenArray schleife;
            for (int e = 1; e <= loch.GetAnzahlKanten(); ++e)
            {
                const auto [a, b] = KantenEnden(loch, e);
                HaengeAn(schleife, a, b);
            }
            stueck.Add(schleife);
            break;
        }
    }
}

// Even an untouched face is copied, because the result must lie on the target set.
void CMehrEbenenSchnitt::KopiereGanz(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe)
{
    const CRefPointer<CFlaeche> neu(flaeche.CreateFlaeche(&set));
    if (neu == nullptr || !neu->Kopiere(flaeche))
    {
        // Counted apart from the error word, so the other faces are still cut, but
        // Mehrebenenschnitt then hands out no body.
        ++m_nFehlerAnzahl;
        return;
    }
    ausgabe.Add(neu);
}

void CMehrEbenenSchnitt::ErzeugeFlaechen(CFlaeche& flaeche, CGeoSet& set, CRefObjectArray<CFlaeche>& ausgabe)
{
    const CPunkt& n = *flaeche.GetNormale();
    for (int s = 0; s < m_neueSchleifen.GetSize(); ++s)
    {
        const KantenFlaeche& stueck = *m_neueSchleifen.GetAt(s);
        const CRefPointer<CFlaeche> neu(flaeche.CreateFlaeche(&set));
        CRefObjectArray<CObjPunkt> aussen = EckenDerSchleife(*stueck.GetAt(0));
        // A piece must keep the face's side: a turned piece would break the body.
        if (neu == nullptr || !neu->SetPunkte(aussen) || neu->GetNormale()->Skalarprodukt(n) <= 0.0)
        {
            ++m_nFehlerAnzahl;
            continue;
        }
        // Loop 0 is the outer border, those after it are holes.
        for (int l = 1; l < stueck.GetSize(); ++l)
        {
            CRefObjectArray<CObjPunkt> loch = EckenDerSchleife(*stueck.GetAt(l));
            neu->AddLochAusPunkten(loch);
        }
        // Assigns only the CUserInfo part of the face, leaving the new geometry as it is.
        static_cast<CUserInfo&>(*neu) = static_cast<const CUserInfo&>(flaeche);
        ausgabe.Add(neu);
    }
}

// Tells whether a point lies on the kept side: 1 yes, 0 no, -1 undecided. A ray goes from q2 to a
// point on the profile, and the plane of the first segment it meets decides with the 3D point p3.
// It works in the projection set last, so the profile must have been prepared for this face.
int CMehrEbenenSchnitt::SeiteDesPunktes(const std::vector<CPunktMESchnitt>& profil, const CPunkt& q2,
                                        const CPunkt& p3)
{
    const int n = static_cast<int>(profil.size());
    if (n <= 1)
    {
        m_nFehlerWort += FehlerAusnahme;
        return -1;
    }
    // A ray target on the polyline that no corner of it lies in line with.
    std::optional<CPunkt> ziel;
    // Tries the middle of every segment first, then points at weights 0.25, 0.125 and 0.0625,
    // which move towards the segment's end, until one fits.
    for (double s = 0.5; s >= 0.0625 && !ziel; s /= 2.0)
        for (int i = 0; i + 1 < n && !ziel; ++i)
        {
            const CPunkt r =
                s * profil[static_cast<size_t>(i)] + (1.0 - s) * profil[static_cast<size_t>(i) + 1];
            if (r.Abstand(q2) < GeoEps())
                continue;
            // A ray through a corner would meet two segments at once and leave open whose plane
            // decides. The answer -1, for points that coincide, rules the target out too.
            if (std::all_of(profil.begin(), profil.end(),
                            [&](const CPunktMESchnitt& p) { return LiegtAufGerade(q2, r, p) == 0; }))
                ziel = r;
        }
    if (!ziel)
        return -1;
    int nTreffer = -1;
    double dBester = 1e6;
    for (int i = 0; i + 1 < n; ++i)
    {
        double r = 0.0, u = 0.0;
        if (SchneideStrahlMitStrecke(q2, *ziel, profil[static_cast<size_t>(i)],
                                     profil[static_cast<size_t>(i) + 1], r, u) &&
            r > 0.0 && u >= 0.0 && u <= 1.0 && r < dBester)
        {
            // The parameter is 1 at the target; a segment met at 0.6 lies in front of it and
            // decides instead.
            dBester = r;
            nTreffer = i;
        }
    }
    if (nTreffer < 0)
        return -1;
    const double c = m_ebenen[static_cast<size_t>(nTreffer)].Abstand(p3);
    // The first pass keeps the planes' negative side, points on the plane included; the second
    // keeps the strictly positive side.
    return m_bZweiterDurchgang ? c > 0.0 : c <= 0.0;
}

// Meets the two lines without limiting them: the caller checks that dStrahl is positive and
// dStrecke lies from 0 to 1. For parallel lines it returns 0 and leaves both outputs unset.
int CMehrEbenenSchnitt::SchneideStrahlMitStrecke(const CPunkt& q, const CPunkt& r, const CPunkt& s1,
                                                 const CPunkt& s2, double& dStrahl, double& dStrecke) const
{
    const double det = m_projektion.Kreuz(r - q, s2 - s1);
    if (std::fabs(det) < GeoEps())
        return 0;
    dStrahl = m_projektion.Kreuz(s1 - q, s2 - s1) / det;
    dStrecke = m_projektion.Kreuz(s1 - q, r - q) / det;
    return 1;
}

// Returns 1 if the three points are in line, 0 if not, and -1 if two of them coincide, as no line
// can then be judged.
int CMehrEbenenSchnitt::LiegtAufGerade(const CPunkt& q, const CPunkt& r, const CPunkt& v) const
{
    const double a = r.AbstandQuadrat(v), b = q.AbstandQuadrat(v), c = q.AbstandQuadrat(r);
    if (std::min({a, b, c}) < GeoEps2())
        return -1;
    // Each pair of sides gives twice the triangle's area; the two longer ones are used, which
    // keeps the differences well away from zero. For q (0,0), r (10,0), v (4,3) the squares are a
    // 45, b 25, c 100, so b is left out and the amount is 30: not in line.
    double dKreuz;
    if (a < std::min(b, c))
        dKreuz = m_projektion.Kreuz(q - r, q - v);
    else if (b < c)
        dKreuz = m_projektion.Kreuz(q - r, r - v);
    else
        dKreuz = m_projektion.Kreuz(q - v, r - v);
    return std::fabs(dKreuz) < GeoEps() ? 1 : 0;
}
