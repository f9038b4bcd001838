// The walls of a ground plan as a band: the neighbours of a side, the corners of a layer of a side
// or inner wall, the contour of a layer face around the outline, the band's edges, the outline as
// an area, the reference faces of the inner walls, and the mirrored copy.
#include "model/groundplan/HausGrund.h"

#include "geometry/Ebene.h"
#include "geometry/GeoSet.h"
#include "geometry/ObjKante.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/groundplan/InnenWand.h"
#include "model/groundplan/WandLinie.h"
#include "model/layers/Schichten.h"

#include <algorithm>

namespace
{
// Gives the points 0-based whatever base the array has, so side i (from 1) runs from element i - 1
// to element i. The index arithmetic in this file rests on that.
std::vector<CPunkt> Punkte(const CRefObjectArray<CObjPunkt>& punkte)
{
    std::vector<CPunkt> liste;
    for (int i = punkte.m_nBase; i <= punkte.GetUpperBound(); ++i)
        liste.push_back(*punkte.GetAt(i));
    return liste;
}

CPunkt Richtung(const CPunkt& von, const CPunkt& bis)
{
    CPunkt d = bis - von;
    d.Normiere();
    return d;
}
} // namespace

// Both neighbours and both flags are reset first, so a wall that is not a side leaves null and
// FALSE. A null neighbour has two meanings that the flags tell apart: flag TRUE is the end of an
// open outline, flag FALSE a neighbour that runs straight on.
BOOL CHausGrund::GetAnschlusswaende(const CWand* pSeite, CWand*& pVorher, CWand*& pNachher, BOOL& bAnfangOffen,
                                    BOOL& bEndeOffen) const
{
    pVorher = pNachher = nullptr;
    bAnfangOffen = bEndeOffen = FALSE;
    const int i = FindeHausseite(pSeite);
    if (i < 1)
        return FALSE;
    CRefObjectArray<CObjPunkt> eckpunkte;
    GetEckpunkte(eckpunkte);
    const std::vector<CPunkt> punkte = Punkte(eckpunkte);
    const int nAnzahl = GetAnzahlHausseiten();
    const bool bOffen = !(punkte.front() == punkte.back());
    // With 4 sides and i = 1 the previous index is 0: on a closed outline it wraps to 4, on an
    // open one it stays 0 and marks the open start. The next index of side 4 goes from 5 to 1 or 0
    // in the same way.
    int nVorher = i - 1;
    int nNachher = i + 1;
    if (nVorher < 1)
        nVorher = bOffen ? 0 : nAnzahl;
    if (nNachher > nAnzahl)
        nNachher = bOffen ? 0 : 1;
    bAnfangOffen = nVorher == 0;
    bEndeOffen = nNachher == 0;
    // A side running straight on makes no corner.
    const auto richtung = [&](int k) { return Richtung(punkte[k - 1], punkte[k]); };
    if (nVorher != 0 && !(richtung(nVorher) == richtung(i)))
        pVorher = GetHausseite(nVorher);
    if (nNachher != 0 && !(richtung(nNachher) == richtung(i)))
        pNachher = GetHausseite(nNachher);
    return TRUE;
}

// Sides and inner walls take opposite ways: a side's corners are worked out on every call and
// written into its layer, an inner wall's are read from its layer. The four points stay as the
// caller passed them when there is no wall or the inner wall has no layer n.
void CHausGrund::GetSchichtEcken(CWand* pWand, int n, CPunkt& a, CPunkt& b, CPunkt& c, CPunkt& d)
{
    if (!pWand)
        return;
    auto* pInnenWand = dynamic_cast<CInnenWand*>(pWand);
    if (!pInnenWand)
    {
        pWand->GetSchichtABCD(n, a, b, c, d);
        // The layer keeps its outline until the side changes.
        if (CSchichten* pSchichten = pWand->GetVorhandeneSchichten(); pSchichten && pSchichten->HatSchicht(n))
        {
            CSchicht& schicht = *pSchichten->GetSchicht(n);
            schicht.m_A = a;
            schicht.m_B = b;
            schicht.m_C = c;
            schicht.m_D = d;
            schicht.m_bKonturGueltig = TRUE;
        }
        return;
    }
    if (!pInnenWand->IsABCDOk())
    {
        // A parent's corners are ready before its children use them; valid ones stay.
        const std::vector<CInnenWand*> kette =
            pInnenWand->GetKette([](CInnenWand& wand) { return wand.IsABCDOk(); });
        for (auto it = kette.rbegin(); it != kette.rend(); ++it)
            (*it)->BerechneGeometrie();
    }
    CSchichten& schichten = *pInnenWand->GetSchichten();
    if (!schichten.HatSchicht(n))
        return;
    const CSchicht& schicht = *schichten.GetSchicht(n);
    a = schicht.m_A;
    b = schicht.m_B;
    c = schicht.m_C;
    d = schicht.m_D;
}

// Moves each side's line sideways by what the caller's function answers for it, then intersects
// neighbouring lines. Layer contours, wall band and inner outline differ only in that function. A
// caller must expect an empty result when the points are not one more than the sides.
template <class Versatz>
std::vector<CPunkt> CHausGrund::VersetzterUmriss(const CRefObjectArray<CObjPunkt>& eckpunkte, Versatz&& versatz) const
{
    const int nAnzahl = GetAnzahlHausseiten();
    const std::vector<CPunkt> punkte = Punkte(eckpunkte);
    if (nAnzahl < 1 || static_cast<int>(punkte.size()) != nAnzahl + 1)
        return {};
    std::vector<CWandLinie> linien;
    // Line i - 1 belongs to side i, from its start point to its end point.
    for (int i = 1; i <= nAnzahl; ++i)
        linien.push_back(CWandLinie{punkte[i - 1], punkte[i]}.Versetzt(versatz(*GetHausseite(i))));
    const bool bGeschlossen = punkte.front() == punkte.back();
    std::vector<CPunkt> ecken;
    for (int k = 1; k <= nAnzahl + 1; ++k)
    {
        CPunkt ecke;
        if (!bGeschlossen && k == 1)
            ecke = linien.front().anfang;
        else if (!bGeschlossen && k == nAnzahl + 1)
            ecke = linien.back().ende;
        else
        {
            // With 4 sides, corner k = 1 takes lines (1 + 4 - 2) % 4 = 3 and 0, the last and the
            // first side. k = 5 gives 3 and 0 again, so the moved contour of a closed outline ends
            // on its own first corner.
            const CWandLinie& vorher = linien[(k + nAnzahl - 2) % nAnzahl];
            const CWandLinie& nachher = linien[(k - 1) % nAnzahl];
            // Sides running on in one line, or turning straight back, meet at the start of the next.
            if (!SchneideWandLinien(vorher, nachher, ecke))
                ecke = nachher.anfang;
        }
        // The height comes from the outline point, whatever the intersection gave for z.
        ecke.z = punkte[k - 1].z;
        ecken.push_back(ecke);
    }
    return ecken;
}

// The array is input and output: it must hold the outline points on entry. They are replaced only
// once the contour is complete, and stay untouched when it comes back empty.
void CHausGrund::GetSchichtKontur(CRefObjectArray<CObjPunkt>& punkte, int n, int nFlaeche) const
{
    const std::vector<CPunkt> kontur =
        VersetzterUmriss(punkte, [&](const CWand& seite) { return seite.GetFlaechenVersatz(n, nFlaeche); });
    if (kontur.empty())
        return;
    punkte.RemoveAll();
    for (const CPunkt& p : kontur)
        punkte.Add(new CObjPunkt(p));
}

void CHausGrund::GetSchichtRing(CFlaeche& flaeche, int a, int b, int nFlaecheB) const
{
    CRefObjectArray<CObjPunkt> aussenPunkte, innenPunkte;
    GetEckpunkte(aussenPunkte);
    GetEckpunkte(innenPunkte);
    GetSchichtKontur(aussenPunkte, a, 1);
    GetSchichtKontur(innenPunkte, b, nFlaecheB);
    std::vector<CPunkt> aussen = Punkte(aussenPunkte);
    std::vector<CPunkt> innen = Punkte(innenPunkte);
    if (aussen.empty() || innen.empty())
        return;
    // Reversed, the second contour runs against the first, as a hole in a closed ring. On an open
    // outline it also lets the single loop go out along one face and back along the other: with 2
    // sides, 3 + 3 points and the first repeated make 7 points and up to 6 edges.
    std::reverse(innen.begin(), innen.end());
    std::vector<std::vector<CPunkt>> schleifen;
    if (aussen.front().AbstandQuadrat(aussen.back()) < GeoEps2())
        schleifen = {aussen, innen};
    else
    {
        aussen.insert(aussen.end(), innen.begin(), innen.end());
        aussen.push_back(aussen.front());
        schleifen = {aussen};
    }
    CGeoSet* pSet = flaeche.GetGeoSet();
    if (!pSet)
        return;
    CObjKanteArray kanten;
    for (const std::vector<CPunkt>& schleife : schleifen)
        for (size_t i = 1; i < schleife.size(); ++i)
            if (!(schleife[i - 1] == schleife[i]))
                kanten.Add(pSet->ShareStrecke(schleife[i - 1], schleife[i]));
    flaeche.SetKanten(kanten, true, 0);
}

void CHausGrund::GetWandKanten(CRefObjectArray<CObjKante>& umriss, CRefObjectArray<CObjKante>& band) const
{
    GetKanten(umriss);
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    // The band lies on the inner side of the outline, the side of every face 0.
    VerbindePunkte(VersetzterUmriss(punkte,
                                    [](const CWand& seite)
                                    {
                                        const CSchichten* pSchichten = seite.GetVorhandeneSchichten();
                                        // A side without layers is not moved, so its band edge
                                        // stays on the outline's line; asking does not create
                                        // layers.
                                        return pSchichten ? -double(pSchichten->GetStaerke(0)) : 0.0;
                                    }),
                   band);
}

// A closed 10 by 8 rectangle with walls 0.3 thick gives 9.4 by 7.4, as five points with the first
// repeated at the end.
std::vector<CPunkt> CHausGrund::GetWandInnenUmriss() const
{
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    // The inner side of the outline is the side of every face 0.
    return VersetzterUmriss(punkte, [](const CWand& seite) { return -seite.GetWandstaerke(); });
}

BOOL CHausGrund::GetUmriss(CFlaeche& flaeche) const
{
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    // The empty test must come first, since the comparison reads the first and last point.
    if (punkte.GetSize() == 0 || !(*punkte.GetAt(punkte.m_nBase) == *punkte.GetAt(punkte.GetUpperBound())))
        return FALSE;
    return flaeche.SetPunkteBereinigt(punkte, TRUE);
}

// Runs in three passes over the inner walls of all sides: collect them and get their geometry
// ready, re-express them by chain number, then set the reference face and mark them dirty.
void CHausGrund::SetzeInnenwandBezug(BOOL bSeite0)
{
    std::vector<CInnenWand*> waende;
    int nTiefste = 0;
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
    {
        CRefObjectArray<CWand> innenwaende;
        if (CWand* pSeite = GetHausseite(i))
            pSeite->SammleInnenWaende(innenwaende);
        for (int k = innenwaende.m_nBase; k <= innenwaende.GetUpperBound(); ++k)
            if (auto* pWand = dynamic_cast<CInnenWand*>(innenwaende.GetAt(k)))
            {
                waende.push_back(pWand);
                nTiefste = std::max(nTiefste, pWand->GetKettenNummer());
                CPunkt a, b, c, d;
                // Called for its effect: it computes the geometry of a wall whose corners are
                // invalid. The four points are not used.
                GetSchichtEcken(pWand, 0, a, b, c, d);
            }
    }
    // The deepest walls first, so that each is re-expressed while its parent still stands as before.
    for (int nKette = nTiefste; nKette >= 1; --nKette)
        for (CInnenWand* pWand : waende)
            if (pWand->GetKettenNummer() == nKette)
            {
                if (bSeite0)
                    pWand->BezugAufSeite0();
                else
                    pWand->BezugZurueck();
            }
    // Waits until every wall is re-expressed, so that no wall is marked dirty while others still
    // depend on its present position.
    for (CInnenWand* pWand : waende)
    {
        // The user's choice is only read here, so a later call with FALSE can restore it.
        pWand->m_nBezugsseite = bSeite0 ? 0 : pWand->m_nBezugsseiteGewaehlt;
        pWand->MakeDirty();
    }
}

void CHausGrund::HausseitenAktualisieren()
{
    // The inner walls follow their sides; no side changes its length or angle.
    const CFesterUmriss umriss(*this);
    for (int i = 1; i <= GetAnzahlHausseiten(); ++i)
        if (CWand* pSeite = GetHausseite(i))
            pSeite->UebertrageBezug();
}

CRefPointer<CHausGrund> CHausGrund::Spiegeln(const CEbene& ebene) const
{
    CRefPointer<CHausGrund> pKopie(new CHausGrund(*this, GetGeschoss(), TRUE, TRUE));
    CRefObjectArray<CObjPunkt> punkte;
    GetEckpunkte(punkte);
    // Mirrored, the outline runs the other way round: sides and points are reversed.
    CRefObjectArray<CObjPunkt> gespiegelt;
    // Closed points P1 P2 P3 P4 P1 become P1 P4 P3 P2 P1, mirrored. The new first side thus lies
    // where the old side 4 was mirrored to.
    for (int i = punkte.GetUpperBound(); i >= punkte.m_nBase; --i)
        gespiegelt.Add(new CObjPunkt(ebene.Spiegele(*punkte.GetAt(i))));
    // Must precede SetPunkte, which assigns lengths and angles by position: old side 4 has to
    // stand first to receive its own mirrored stretch and keep its layers with it.
    pKopie->m_Hausseiten.Reverse();
    // The array was changed directly; without this FindeHausseite could answer places from before
    // the reversal.
    pKopie->SeitenGeaendert();
    pKopie->SetPunkte(gespiegelt, TRUE);
    return pKopie;
}
