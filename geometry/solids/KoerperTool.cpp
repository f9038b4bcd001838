// The body repair: merging coplanar faces, splitting into shells and closing the gaps of open
// shells with triangles.
#include "geometry/solids/KoerperTool.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/PunktListen.h"
#include "geometry/booleans/FlaechenOperation.h"
#include "geometry/booleans/KantenFlaeche.h"
#include "geometry/booleans/PunktInKurve.h"

#include <map>
#include <set>

namespace
{
// The curve on the other side of an edge of curve k, or null when that side is open.
CKurve* AndereSeite(const CObjKante& e, const CKurve* k)
{
    // Both sides are compared as CRefObject pointers. If k is the forward curve the backward one
    // is the answer, otherwise the forward one, so k must be one of the two.
    CRefObject* pAndere = e.GetKurveVorwaerts() == static_cast<const CRefObject*>(k) ? e.GetKurveRueckwaerts()
                                                                                     : e.GetKurveVorwaerts();
    return KindCast<CKurve>(pAndere);
}

// Takes the start point of each edge, which is enough for a closed loop because each edge ends
// where the next begins. The points are new objects, independent of the loop's edges. The loop
// counts from 0, the returned array from 1.
CRefObjectArray<CObjPunkt> Ecken(const KantenArray& schleife)
{
    CRefObjectArray<CObjPunkt> ecken(1);
    for (int i = 0; i < schleife.GetSize(); ++i)
        ecken.Add(new CObjPunkt(static_cast<const CPunkt&>(*schleife.GetAt(i)->GetAnfangsPunkt())));
    return ecken;
}

// A face of the body's kind on a set of its own, bounded by the loops of a planar result and facing
// along the normal; null when its outer loop encloses nothing.
CRefPointer<CFlaeche> FlaecheAusSchleifen(CMultiPlane& koerper, const KantenFlaeche& schleifen,
                                          const CPunkt& normale)
{
    CRefPointer<CFlaeche> f(koerper.CreateFlaeche());
    f->SetGeoSet(koerper.GetGeoSet()->CreateGeoSet(CGeoSet::nStandardHashSize, CGeoSet::nStandardBlockSize));
    if (schleifen.GetSize() == 0)
        return nullptr;
    CRefObjectArray<CObjPunkt> aussen = Ecken(*schleifen.GetAt(0));
    if (!f->SetPunkte(aussen))
        return nullptr;
    // The outer loop may run either way round, so the face is turned to the wanted normal here,
    // before the holes are added to it.
    if (f->GetNormale()->Skalarprodukt(normale) < 0.0)
        f->Umdrehen();
    // Loop 0 is the outline; every further loop becomes a hole.
    for (int i = 1; i < schleifen.GetSize(); ++i)
    {
        CRefObjectArray<CObjPunkt> loch = Ecken(*schleifen.GetAt(i));
        f->AddLochAusPunkten(loch);
    }
    f->VereinigeKanten();
    return f;
}
} // namespace

// Walks the faces from the last to the first, gathers those in the same plane and replaces each
// group by the difference between its faces along the reference normal and those against it.
// Results wait in neu until the walk is over, so the walk meets only the original faces.
void CKoerperTool::VereinigeKoplanareFlaechen(CMultiPlane& koerper)
{
    CRefObjectArray<CFlaeche> neu(1);
    for (int a = koerper.GetAnzahlFlaechen(); a >= 1; --a)
    {
        const CRefPointer<CFlaeche> fa(koerper.GetFlaeche(a));
        const CEbene* ea = fa->GetEbene();
        if (ea == nullptr || !ea->IsValid())
            continue;
        CRefObjectArray<CFlaeche> gruppe(1);
        for (int n = a - 1; n >= 1; --n)
        {
            CFlaeche* fn = koerper.GetFlaeche(n);
            const CEbene* en = fn->GetEbene();
            if (en == nullptr || !en->IsValid() || !en->IsIdentisch(*ea))
                continue;
            gruppe.Add(fn);
            koerper.FlaecheAnsEnde(n);
            // Moving face n to the end shifts fa down by one, and a follows it. With five faces, a
            // = 5 and partners 3 and 1, a becomes 4 and then 3; after fa has moved too, the walk
            // goes on at 2 with the two faces left over.
            --a;
        }
        if (gruppe.GetSize() == 0)
            continue;
        gruppe.Add(fa);
        // The whole group now lies behind the positions still to be visited. It is not met again
        // if the difference fails, and removing it later does not shift those positions.
        koerper.FlaecheAnsEnde(a);

        // The face with the largest area sets the direction of the result. The comparison is
        // strict, so areas 4, 9 and 9 choose the first 9.
        CFlaeche* pBezug = gruppe.GetAt(1);
        for (int i = 2; i <= gruppe.GetSize(); ++i)
            if (gruppe.GetAt(i)->BerechneInhalt() > pBezug->BerechneInhalt())
                pBezug = gruppe.GetAt(i);
        // The normal is copied by value, because the face it comes from is removed at the end of
        // this round.
        const CPunkt normale = *pBezug->GetNormale();
        CFlaechenListe mit(1), gegen(1);
        for (int i = 1; i <= gruppe.GetSize(); ++i)
            (gruppe.GetAt(i)->GetNormale()->Skalarprodukt(normale) > 0.0 ? mit : gegen).Add(gruppe.GetAt(i));

        KantenFlaechenArray ergebnis;
        // When the planes cannot be combined the pieces stay as they are: nothing is lost.
        if (!FlaechenDifferenz(ergebnis, &mit, nullptr, &gegen, nullptr, nullptr, nullptr))
            continue;
        for (int i = 0; i < ergebnis.GetSize(); ++i)
            if (const CRefPointer<CFlaeche> f = FlaecheAusSchleifen(koerper, *ergebnis.GetAt(i), normale))
                neu.Add(f);
        for (int i = 1; i <= gruppe.GetSize(); ++i)
            koerper.RemoveFlaeche(gruppe.GetAt(i));
    }
    for (int i = 1; i <= neu.GetSize(); ++i)
        koerper.AddObjFlaeche(*neu.GetAt(i));
    koerper.VerbindeKanten();
}

int CKoerperTool::GetDefekteKoerper()
{
    try
    {
        return TeileInSchalen();
    }
    catch (...)
    {
        // Answers -1 (not decidable), which the repair hands on to its caller.
        DropCaughtException(_T("Fehler in CKoerperTool::GetDefekteKoerper"));
        return -1;
    }
}

// Splits the body into connected shells, each built from face copies in a clone of the body, and
// returns how many are open. Closed shells end up in m_geschlossen, open ones in m_defekt; both
// lists are rebuilt on each call.
int CKoerperTool::TeileInSchalen()
{
    m_defekt.RemoveAll();
    m_geschlossen.RemoveAll();
    const int n = m_pKoerper->GetAnzahlFlaechen();
    // Maps each face pointer to its number, so that a neighbour reached over an edge can be looked
    // up in schale.
    std::map<const CFlaeche*, int> nummer;
    for (int i = 1; i <= n; ++i)
        nummer[m_pKoerper->GetFlaeche(i)] = i;

    // Flood fill over neighbouring faces; shells are numbered from 1 in order of discovery.
    std::vector<int> schale(static_cast<size_t>(n) + 1, 0);
    // Entry 0 belongs to shell 1, while schale holds shell numbers from 1 and uses 0 for a face
    // not yet reached.
    std::vector<bool> geschlossen;
    for (int nStart = 1; nStart <= n; ++nStart)
    {
        if (schale[static_cast<size_t>(nStart)] != 0)
            continue;
        geschlossen.push_back(true);
        const int nSchale = static_cast<int>(geschlossen.size());
        std::set<int> warteschlange{nStart};
        while (!warteschlange.empty())
        {
            const int i = *warteschlange.begin();
            warteschlange.erase(warteschlange.begin());
            // A face already given a shell is passed over, so each face is expanded once and the
            // fill ends.
            if (schale[static_cast<size_t>(i)] != 0)
                continue;
            schale[static_cast<size_t>(i)] = nSchale;
            const CFlaeche& f = *m_pKoerper->GetFlaeche(i);
            for (int k = 1; k <= f.GetAnzahlKurven(); ++k)
            {
                const CKurve* kurve = f.GetKurve(k);
                for (int j = 1; j <= kurve->GetAnzahlKanten(); ++j)
                {
                    const CKurve* andere = AndereSeite(*kurve->GetKante(j, TRUE), kurve);
                    if (andere == nullptr)
                    {
                        // One edge without a curve on its other side makes the shell open; the
                        // fill still goes on over the remaining edges.
                        geschlossen.back() = false;
                        continue;
                    }
                    const auto it = nummer.find(andere->GetFlaeche());
                    if (it != nummer.end() && schale[static_cast<size_t>(it->second)] == 0)
                        warteschlange.insert(it->second);
                }
            }
        }
    }

    for (size_t s = 0; s < geschlossen.size(); ++s)
        m_geschlossen.Add(CRefPointer<CMultiPlane>(m_pKoerper->Clone()));
    for (int i = 1; i <= n; ++i)
    {
        const size_t s = static_cast<size_t>(schale[static_cast<size_t>(i)]);
        CMultiPlane& ziel = *m_geschlossen.GetAt(static_cast<int>(s));
        const CRefPointer<CFlaeche> kopie(ziel.CreateFlaeche());
        // A face that cannot be copied leaves its shell with a gap.
        if (!kopie->Kopiere(*m_pKoerper->GetFlaeche(i)) || ziel.AddObjFlaeche(*kopie) == nullptr)
            geschlossen[s - 1] = false;
    }

    int nDefekt = 0;
    // Going downwards keeps the positions of the shells still to be checked valid after RemoveAt.
    // The counted pointer keeps a shell alive while it is in neither list.
    for (size_t s = geschlossen.size(); s-- > 0;)
        if (!geschlossen[s])
        {
            const CRefPointer<CMultiPlane> schalenKoerper(m_geschlossen.GetAt(static_cast<int>(s) + 1));
            m_geschlossen.RemoveAt(static_cast<int>(s) + 1);
            m_defekt.AddUnique(schalenKoerper);
            ++nDefekt;
        }
    return nDefekt;
}

// Closes the open shells by adding triangles or removing faces, then refills the body from
// m_geschlossen. SammleOffeneKanten runs after each attempt, because the attempt may have changed
// faces or turned edges.
int CKoerperTool::Repariere()
{
    const int nDefekt = GetDefekteKoerper();
    // The budget is shared by all open shells, and each attempt costs one even if it changes
    // nothing, which bounds the loop.
    int nBudget = nMaxVersuche;
    // The downward order allows RemoveAt(s) below without skipping a shell.
    for (int s = nDefekt > 0 ? m_defekt.GetUpperBound() : 0; s >= 1; --s)
    {
        // BildeDreieck finds its shell through this index, so it must be set before the first
        // attempt.
        m_nAktuell = s;
        CMultiPlane& schale = *m_defekt.GetAt(s);
        SammleOffeneKanten(s);
        while (m_offeneKanten.GetSize() > 1 && nBudget > 0)
        {
            --nBudget;
            CRefPointer<CObjKante> p, q, neu;
            if (FindeLueckenKante(p, q, neu))
            {
                CRefPointer<CFlaeche> dreieck;
                if (BildeDreieck(dreieck, *p, *q, *neu) && schale.AddObjFlaeche(*dreieck) != nullptr)
                    schale.SchliesseKanten();
            }
            else if (p != nullptr && q != nullptr && p->IsParallel(*q))
            {
                // Two open edges side by side that no triangle can join: the faces along them go.
                CRefObjectArray<CFlaeche> weg(1);
                // The two edges may border the same face. Collecting the faces first, each once,
                // gives RemoveFlaeche no face twice.
                for (const CObjKante* e : {static_cast<CObjKante*>(p), static_cast<CObjKante*>(q)})
                    for (CFlaeche* f : {e->GetFlaecheRueckwaerts(FALSE), e->GetFlaecheVorwaerts(FALSE)})
                        if (f != nullptr)
                            weg.AddUnique(f);
                for (int i = 1; i <= weg.GetSize(); ++i)
                    schale.RemoveFlaeche(weg.GetAt(i));
            }
            SammleOffeneKanten(s);
        }
        // A single remaining open edge also counts as closed, since a gap needs at least two edges
        // to be worked on.
        if (m_offeneKanten.GetSize() <= 1)
        {
            const CRefPointer<CMultiPlane> geschlossen(&schale);
            m_defekt.RemoveAt(s);
            m_geschlossen.AddUnique(geschlossen);
        }
    }
    m_offeneKanten.RemoveAll();
    m_pKoerper->Leeren();
    for (int i = 1; i <= m_geschlossen.GetSize(); ++i)
        m_pKoerper->UebernehmeKopien(m_geschlossen.GetAt(i));
    // This is the number of open shells found before the repair, not of those left after it.
    return nDefekt;
}

int CKoerperTool::SammleOffeneKanten(int i)
{
    m_offeneKanten.RemoveAll();
    const CMultiPlane& schale = *m_defekt.GetAt(i);
    int n = 0;
    for (int nFlaeche = 1; nFlaeche <= schale.GetAnzahlFlaechen(); ++nFlaeche)
    {
        const CFlaeche* f = schale.GetFlaeche(nFlaeche);
        for (int k = 1; k <= f->GetAnzahlKurven(); ++k)
        {
            const CKurve* kurve = f->GetKurve(k);
            for (int j = 1; j <= kurve->GetAnzahlKanten(); ++j)
            {
                CObjKante* e = kurve->GetKante(j, TRUE);
                if (AndereSeite(*e, kurve) != nullptr)
                    continue;
                // The free side faces forward, so that the face runs along the edge; a turn left by
                // an earlier touch test is undone here.
                if (e->GetKurveVorwaerts() == nullptr)
                    e->Umdrehen();
                if (e->GetFlaecheVorwaerts(TRUE) != f)
                    continue;
                // n counts each find, while AddUnique keeps an edge once, so the loops over the
                // edges go by the array's size.
                ++n;
                m_offeneKanten.AddUnique(e);
            }
        }
    }
    return n;
}

// TRUE means that p, q and neu bound a triangle. On FALSE with two or more open edges, p and q
// still name a pair, which the caller tests for being parallel.
BOOL CKoerperTool::FindeLueckenKante(CRefPointer<CObjKante>& p, CRefPointer<CObjKante>& q,
                                     CRefPointer<CObjKante>& neu)
{
    const auto verbinde = [&](CObjKante* a, CObjKante* b)
    {
        p = a;
        q = b;
        // Both edges were turned by BeruehrenSich before this runs. With p from (0,0) to (1,0) and
        // q from (0,1) to (0,0), p now starts at (1,0) and q ends at (0,1), so neu runs from (0,1)
        // to (1,0) and closes the loop p, q, neu.
        neu = new CObjKante(*q->GetEndPunkt(), *p->GetAnfangsPunkt());
    };
    const int n = m_offeneKanten.GetSize();
    // The first pass skips parallel pairs. Whatever touches in the second pass is therefore
    // parallel and spans no triangle, which is why the pass flag itself is the answer.
    for (BOOL bNurSchraeg : {TRUE, FALSE})
        for (int i = 1; i <= n; ++i)
            for (int j = i + 1; j <= n; ++j)
            {
                CObjKante* a = m_offeneKanten.GetAt(i);
                CObjKante* b = m_offeneKanten.GetAt(j);
                if (bNurSchraeg && a->IsParallel(*b))
                    continue;
                if (!BeruehrenSich(*a, *b))
                    continue;
                verbinde(a, b);
                return bNurSchraeg;
            }
    if (n >= 2)
    {
        // When no pair touches, the last two edges are offered and neu stays as it was passed in.
        p = m_offeneKanten.GetAt(n - 1);
        q = m_offeneKanten.GetAt(n);
    }
    return FALSE;
}

BOOL CKoerperTool::BeruehrenSich(CObjKante& p, CObjKante& q)
{
    const CObjPunkt* a = p.GetAnfangsPunkt();
    const CObjPunkt* b = q.GetEndPunkt();
    // The same point object counts as touching without measuring. The negated comparison makes a
    // distance that is not a number count as apart.
    if (a != b && !(a->AbstandQuadrat(*b) < GeoEps2()))
        return FALSE;
    // The turn happens only on success. It makes the new triangle run along both edges against the
    // faces already there, as neighbouring faces do.
    p.Umdrehen();
    q.Umdrehen();
    return TRUE;
}

BOOL CKoerperTool::BildeDreieck(CRefPointer<CFlaeche>& flaeche, CObjKante& p, CObjKante& q, CObjKante& neu)
{
    CMultiPlane& schale = *m_defekt.GetAt(m_nAktuell);
    flaeche = schale.CreateFlaeche();
    CRefObjectArray<CObjPunkt> ecken(1);
    // The three start points are the corners, because p, q and neu follow each other head to tail.
    for (const CObjKante* e : {&p, &q, &neu})
        ecken.Add(new CObjPunkt(static_cast<const CPunkt&>(*e->GetAnfangsPunkt())));
    if (flaeche->SetPunkte(ecken) && flaeche->IsBegrenzt())
        return TRUE;
    flaeche->Leeren();
    flaeche = nullptr;
    return FALSE;
}

// Finds for each curve the smallest curve around it and from that its nesting depth. With at most
// one curve the default entries stand.
void CKoerperTool::BestimmeKurvenTiefen(const std::vector<CObjKanteArray>& kurven,
                                        std::vector<KurvenInfo>& infos)
{
    const size_t n = kurven.size();
    infos.assign(n, KurvenInfo{});
    if (n <= 1)
        return;
    const double eps = GeoEps();
    std::vector<CPunkt> normalen(n);
    for (size_t i = 0; i < n; ++i)
    {
        const CObjKanteArray& kurve = kurven[i];
        GetNormaleUndInhalt(kurve, normalen[i], infos[i].dInhalt);
        if (kurve.GetSize() < 2)
            continue;
        const CPunkt a = *kurve.GetAt(kurve.m_nBase)->GetAnfangsPunkt();
        const CPunkt b = *kurve.GetAt(kurve.m_nBase + 1)->GetAnfangsPunkt();
        CPunkt richtung = b - a;
        if (richtung.Betrag() > eps)
            richtung.Normiere();
        // The probe lies at the middle of the first edge, moved five tolerances sideways to the
        // inside. For normal (0,0,1) and an edge from (0,0) to (4,0) the shift is along +Y, giving
        // (2, 5 eps). This keeps the probe off the curve's own edge.
        infos[i].probe = 0.5 * (a + b) + (5.0 * eps) * normalen[i].Kreuzprodukt(richtung);
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
        {
            // Only the curve with the smaller area can be the inner one; with equal areas it is
            // the later one.
            const size_t innen = infos[i].dInhalt < infos[j].dInhalt ? i : j;
            const size_t aussen = innen == i ? j : i;
            KurvenInfo& info = infos[innen];
            const bool bKleinerAlsBisher =
                info.nEltern < 0 || infos[static_cast<size_t>(info.nEltern)].dInhalt > infos[aussen].dInhalt;
            // The area check comes first and spares the point test for a curve that could not
            // improve the parent. With nested areas 100, 36 and 4, the smallest first gets 100 as
            // parent and then 36.
            if (bKleinerAlsBisher && IsPunktInKurve(info.probe, kurven[aussen], normalen[aussen]))
                info.nEltern = static_cast<int>(aussen);
        }
    // Each step up the parent chain adds one, so the nested areas 100, 36 and 4 get depths 0, 1
    // and 2. The bound n ends the walk whatever the links are.
    for (KurvenInfo& info : infos)
        for (int nEltern = info.nEltern; nEltern >= 0 && info.nTiefe < static_cast<int>(n);
             nEltern = infos[static_cast<size_t>(nEltern)].nEltern)
            ++info.nTiefe;
}
