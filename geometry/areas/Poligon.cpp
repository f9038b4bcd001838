/*
 * Flattens an area's rings into one corner sequence, cuts it with a plane and builds areas from
 * what remains. The cut rates each corner, inserts crossing points where the boundary changes
 * sides, pairs them along the cut line and rewrites the sequence by walking the remaining
 * boundary. ErzeugeFlaechen then splits the sequence into rings and uses their orientation to tell
 * outer boundaries from holes. The points and the records in m_ecken must stay in step throughout,
 * and m_schnittliste holds positions that are valid only until the sequence is rebuilt.
 */
#include "geometry/areas/Poligon.h"

#include "geometry/Dienste.h"
#include "geometry/PunktListen.h"
#include "geometry/areas/Flaeche.h"

#include <utility>

Poligon::Poligon(CFlaeche* pFlaeche) : m_pFlaeche(pFlaeche)
{
    if (pFlaeche == nullptr)
        return;
    for (int k = 1; k <= pFlaeche->GetAnzahlKurven(); ++k)
    {
        const CKurve* pKurve = pFlaeche->GetKurve(k);
        const int m = pKurve ? pKurve->GetAnzahlKanten() : 0;
        if (m == 0)
            continue;
        const int nErste = GetUpperBound() + 1;
        for (int j = 1; j <= m; ++j)
        {
            CObjKante* e = pKurve->GetKante(j);
            Eckinfo info;
            info.Kante = e;
            info.Index = GetUpperBound() + 1;
            FuegeEin(info.Index, e->GetAnfangsPunkt(), info);
        }
        Eckinfo schluss;
        schluss.Schlusspunkt = 1;
        // The closing corner needs an edge as well, since BaueNeu takes any corner without one for
        // a crossing. A square fills positions 1 to 4 and closes at 5 with RingAnfang 1; a hole
        // after it starts at 6.
        schluss.Kante = pKurve->GetKante(1);
        schluss.RingAnfang = nErste;
        FuegeEin(GetUpperBound() + 1, new CObjPunkt(static_cast<const CPunkt&>(*GetAt(nErste))), schluss);
    }
}

void Poligon::FuegeEin(int i, CObjPunkt* p, const Eckinfo& info)
{
    if (i > GetUpperBound())
    {
        Add(p);
        m_ecken.Add(info);
        return;
    }
    InsertAt(i, p);
    // The records count from 0, the points from m_nBase. Positions already noted in m_schnittliste
    // are not shifted, so crossings have to be inserted in ascending order.
    m_ecken.InsertAt(i - m_nBase, info);
}

void Poligon::Leeren()
{
    m_ecken.RemoveAll();
    m_schnittliste.RemoveAll();
    RemoveAll();
}

void Poligon::SchneideMitEbene(CEbene ebene)
{
    if (GetSize() == 0 || ebene.IsEmpty())
        return;
    bool bOberhalb = false, bUnterhalb = false;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
    {
        Eckinfo& info = Info(i);
        info.Wert = ebene.IsValid() ? ebene.Abstand(*GetAt(i)) : 0.0;
        // A corner on the plane within the tolerance counts as below.
        info.Oberhalb = info.Wert > GeoEps() ? 1 : 0;
        (info.Oberhalb ? bOberhalb : bUnterhalb) = true;
    }
    if (!bUnterhalb)
        Leeren();
    else if (bOberhalb)
        FuegeSchnittpunkteEin(ebene);
}

void Poligon::FuegeSchnittpunkteEin(const CEbene& ebene)
{
    const CPunkt normale = m_pFlaeche ? *m_pFlaeche->GetNormale() : ebene.GetNormale();
    const CPunkt r = normale.Kreuzprodukt(ebene.GetNormale());
    for (int i = m_nBase; i <= GetUpperBound() - 1; ++i)
    {
        // No edge leads from a closing corner to the first corner of the next ring.
        if (Info(i).Oberhalb == Info(i + 1).Oberhalb || Info(i).Schlusspunkt)
            continue;
        CObjPunkt* x = ErzeugeSchnittpunkt(i, i + 1);
        Eckinfo info;
        info.Wert = r.Skalarprodukt(*x);
        FuegeEin(i + 1, x, info);
        m_schnittliste.Add(i + 1);
        // Steps over the new point, which is not marked as above and would otherwise seem to form
        // another crossing with a following corner that is. After an insertion at 3 the loop goes
        // on at 4, the former 3.
        ++i;
    }
    SortiereSchnittliste();
    BaueNeu();
}

CObjPunkt* Poligon::ErzeugeSchnittpunkt(int i, int j) const
{
    const double wi = Info(i).Wert, wj = Info(j).Wert;
    // Distances 3 and -1 give t = 0.75, three quarters of the way from i to j.
    const double t = wi == wj ? 0.5 : wi / (wi - wj);
    CPunkt x = (1.0 - t) * *GetAt(i) + t * *GetAt(j);
    x.SetPosition(TRUE);
    return new CObjPunkt(x);
}

void Poligon::SortiereSchnittliste()
{
    CArray<int, int>& l = m_schnittliste;
    const int n = static_cast<int>(l.GetSize());
    // Crossings after which the boundary goes above come first.
    for (int p = 0; p + 1 < n; ++p)
        for (int j = p + 1; j < n; ++j)
            if (!Info(l[p] + 1).Oberhalb)
                std::swap(l[p], l[j]);
    // A closed ring goes above as often as it comes back, so the halves are the two kinds of
    // crossing.
    const int h = n / 2;
    const auto sortiere = [&](int nVon, int nBis)
    {
        for (int p = nVon; p < nBis; ++p)
            for (int j = p + 1; j < nBis; ++j)
                if (Info(l[p]).Wert > Info(l[j]).Wert)
                    std::swap(l[p], l[j]);
    };
    sortiere(0, h);
    sortiere(h, 2 * h);
    // Each crossing going above is paired with the one where the boundary comes back.
    CArray<int, int> paare;
    // Crossings going above at 3 (Wert 8) and 7 (Wert 1) and coming back at 5 (Wert 6) and 9 (Wert
    // 2) end up as 7, 9, 3, 5.
    for (int p = 0; p < h; ++p)
    {
        paare.Add(l[p]);
        paare.Add(l[h + p]);
    }
    for (int p = 2 * h; p < n; ++p)
        paare.Add(l[p]);
    l.Copy(paare);
}

void Poligon::Nimm(int n, CArray<int, int>& out)
{
    out.Add(n);
    Info(n).Besucht = 1;
}

int Poligon::NimmPaar(int a, CArray<int, int>& out)
{
    CArray<int, int>& l = m_schnittliste;
    int p = 0;
    while (p < l.GetSize() && l[p] != a)
        ++p;
    if (p == l.GetSize())
        return -1;
    Nimm(a, out);
    if (p + 1 == l.GetSize())
    {
        l.RemoveAt(p);
        return -1;
    }
    // The partner is the next entry, so a has to be the first of its pair, the crossing where the
    // walk would leave the remaining side.
    const int nPartner = l[p + 1];
    Nimm(nPartner, out);
    l.RemoveAt(p, 2);
    return nPartner;
}

int Poligon::FindeRingAnfang(int b) const
{
    // RingAnfang is a position from the time of building; inserted crossings have moved the corner
    // since, so it is found by its Index.
    const int nAnfang = Info(b).RingAnfang;
    for (int p = m_nBase; p <= GetUpperBound(); ++p)
        if (Info(p).Index == nAnfang)
            return p;
    return -1;
}

int Poligon::FindeFreieEcke() const
{
    for (int p = m_nBase; p <= GetUpperBound(); ++p)
        if (const Eckinfo& info = Info(p); !info.Besucht && !info.Oberhalb && !info.Schlusspunkt)
            return p;
    return 0;
}

// Each walk jumps from a crossing to its partner and follows the boundary until it is back at the
// start. A square with corners 2 and 3 above has crossings at 2 and 5 and its closing corner at 7;
// the walk gives 2, 5, 6, 7, 1, 2. The repeated first position tells SammleRing where the ring
// ends.
void Poligon::BaueNeu()
{
    CArray<int, int> out;
    // Every walk visits each position a bounded number of times; the limit guards damaged input.
    const int nGrenze = 2 * GetSize() + 2;
    while (m_schnittliste.GetSize() > 0)
    {
        const int a = m_schnittliste[0];
        int b = NimmPaar(a, out);
        for (int nSchritt = 0; b != -1 && b != a && nSchritt < nGrenze; ++nSchritt)
        {
            b = Naechste(b);
            Nimm(b, out);
            if (b == a)
                break;
            if (Info(b).Kante == nullptr)
                b = NimmPaar(b, out);
            else if (Info(b).Schlusspunkt)
            {
                b = FindeRingAnfang(b);
                if (b != -1)
                    Nimm(b, out);
            }
        }
    }
    // Rings wholly below: each ends with its closing corner.
    for (int a = FindeFreieEcke(); a != 0; a = FindeFreieEcke())
    {
        Nimm(a, out);
        int n = a;
        for (int nSchritt = 0; nSchritt < nGrenze; ++nSchritt)
        {
            n = Naechste(n);
            Nimm(n, out);
            if (n == a)
                break;
            if (Info(n).Schlusspunkt)
                break;
        }
    }
    // The positions in out refer to the old sequence, so the new one is gathered completely before
    // it replaces that.
    CRefObjectArray<CObjPunkt> ecken;
    CArray<Eckinfo, const Eckinfo&> infos;
    for (int p = 0; p < out.GetSize(); ++p)
    {
        ecken.Add(GetAt(out[p]));
        infos.Add(Info(out[p]));
    }
    Copy(ecken);
    m_ecken.Copy(infos);
    m_schnittliste.RemoveAll();
}

int Poligon::SammleRing(int nStart, CRefObjectArray<CObjPunkt>& ring) const
{
    ring.RemoveAll();
    ring.Add(GetAt(nStart));
    const int nIndex = Info(nStart).Index;
    for (int k = nStart + 1; k <= GetUpperBound(); ++k)
    {
        const Eckinfo& info = Info(k);
        // A ring starting at a crossing has Index -1 and must run on past closing corners inside
        // it; it ends where its first point object recurs.
        if (GetAt(k) == GetAt(nStart) || (info.Schlusspunkt && nIndex >= 0 && info.RingAnfang == nIndex))
            return k + 1;
        ring.Add(GetAt(k));
    }
    // A ring that runs to the end of the sequence without meeting its end is closed there, so that
    // neither it nor the area it bounds is lost.
    return ring.GetSize() > 1 ? GetUpperBound() + 1 : 0;
}

void Poligon::ErzeugeFlaechen(CRefObjectArray<CFlaeche>& ergebnis)
{
    if (GetSize() <= 3 || m_pFlaeche == nullptr)
        return;
    const CPunkt normale = *m_pFlaeche->GetNormale();
    // Holes are offered only to areas made by this call, not to those already in ergebnis. Outer
    // rings get the first pass because a hole needs its area to exist.
    const int nVon = ergebnis.GetUpperBound() + 1;
    CRefObjectArray<CObjPunkt> ring;
    for (const bool bAussen : {true, false})
        for (int k = m_nBase; k != 0 && k <= GetUpperBound();)
        {
            k = SammleRing(k, ring);
            if (k == 0)
                break;
            CPunkt n;
            double dInhalt = 0.0;
            if (!GetNormaleUndInhalt(ring, n, dInhalt))
                continue;
            const double s = n.Skalarprodukt(normale);
            if (bAussen && s > 0.0)
            {
                const CRefPointer<CFlaeche> neu(m_pFlaeche->CreateFlaeche(nullptr));
                if (neu->SetPunkteBereinigt(ring, TRUE))
                    ergebnis.Add(neu);
            }
            else if (!bAussen && s < 0.0)
                OrdneLochZu(ring, ergebnis, nVon);
        }
}

void Poligon::OrdneLochZu(CRefObjectArray<CObjPunkt>& ring, CRefObjectArray<CFlaeche>& ergebnis,
                          int nVon) const
{
    // A hole may touch the boundary at some corners; the first corner off it decides.
    const auto enthaelt = [&ring](const CFlaeche& f)
    {
        // IsInnen is negative for a corner that cannot decide. If no corner decides, the area does
        // not take the hole, and a hole that no area takes is left out.
        for (int k = ring.m_nBase; k <= ring.GetUpperBound(); ++k)
            if (const int r = f.IsInnen(*ring.GetAt(k)); r >= 0)
                return r == 1;
        return false;
    };
    for (int i = nVon; i <= ergebnis.GetUpperBound(); ++i)
        if (CFlaeche* f = ergebnis.GetAt(i); f && enthaelt(*f))
        {
            f->AddLochAusPunkten(ring);
            return;
        }
}
