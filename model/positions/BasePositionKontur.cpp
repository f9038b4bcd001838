// The position's members built on contour faces: the frame from the pattern, the contour faces
// from the pattern or the member strip, and the fixed order in which they become members.
#include "model/positions/BasePosition.h"

#include "core/ProgramExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/ObjPunkt.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaecheAusdehnung.h"
#include "geometry/curves/Kurve.h"
#include "graphics/objects/GOFlaeche.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerKonvexSchnitt.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/crosssections/Querschnitt.h"
#include "model/groundplan/Bauvorhaben.h"
#include "model/services/GesamtBerechnungsDienste.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace
{
// Projects older than this record version had their purlin contours sorted against the member.
constexpr WORD kPfettenVorwaertsAbVersion = 20;
// How far the member strip reaches beyond the faces at each end, in metres.
constexpr double kStreifenUeberstand = 1.0;

// The start points of every edge of the face's outline and holes.
template <class F> void JedeEcke(const CTraegerFlaeche& flaeche, F&& f)
{
    // The start points are enough: in a closed outline each edge ends where the next one starts.
    for (const CTraegerKante* pKante : flaeche.GetTraegerKanten())
        f(*pKante->GetAnfangsPunkt());
}
} // namespace

BOOL CBasePosition::BerechneRahmen()
{
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        return FALSE;
    // The pattern works on a copy of the frame. If it fails, the position keeps the frame it had,
    // as SetRahmen comes only after success.
    std::array<CPunkt, 4> rahmen = GetRahmen();
    if (!pMuster->Init_Berechnung(rahmen[0], rahmen[1], rahmen[2], rahmen[3], *this))
        return FALSE;
    SetRahmen(rahmen);
    return TRUE;
}

// Runs in a fixed order: frame, contour faces, members. TRUE means that the run went through, not
// that members came out of it, for the contour may be empty.
BOOL CBasePosition::Berechnen(CTraegerArray& flaechen)
{
    CTraegerArray konturFlaechen;
    if (const CHolzMuster* pMuster = GetMuster(); pMuster && !pMuster->BautHoelzer())
    {
        // Until the kind builds its members, what a project brings stays as it is.
        m_nMarkiert = 0;
        return FALSE;
    }
    if (!BerechneRahmen())
    {
        // Without a valid frame the members go, in contrast to a kind that does not build yet,
        // whose members are kept above.
        SetHolzAnzahl(0);
        return FALSE;
    }
    CHolzMuster* pMuster = GetMuster();
    // The pattern is not null here, since BerechneRahmen has succeeded. GetKontur1 stands last, so
    // the pattern is asked for its own contour only when one is wanted; if it declines, the member
    // strip is used. If an earlier condition fails, the contour stays empty and BaueHoelzer sets
    // the number of members to 0.
    if (HatKontur() && GetNurFlaeche() == 0 && pMuster->IstQuerschnittGueltig() &&
        !pMuster->GetKontur1(konturFlaechen, *this, flaechen))
        BerechneStandardKontur(konturFlaechen, flaechen);
    BaueHoelzer(konturFlaechen, flaechen);
    m_nMarkiert = 0;
    return TRUE;
}

void CBasePosition::BaueHoelzer(CTraegerArray& konturFlaechen, CTraegerArray& flaechen)
{
    (void)flaechen;
    CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        return;
    const CTraegerFlaeche* pTF = GetTraegerFlaeche();
    const CTraegerKante* pTK = GetTraegerKante();
    // The pattern's three steps may drop or change faces, so they come before the faces are
    // marked, counted and handed to members.
    pMuster->FilterKonturFlaechen(konturFlaechen, *this);
    pMuster->BegradigeKonturFlaechen(konturFlaechen, *this);
    pMuster->ModifyKontur(konturFlaechen, *this);
    UebernehmeTraegerDaten(konturFlaechen, pTF, pTK);
    // The members must exist before SetzeKoerper, which fills slots but makes none. Both count by
    // SammleFlaechenGruppe, so there is one slot for each group.
    SetHolzAnzahl(ZaehleFlaechenGruppen(konturFlaechen));
    NachErzeugung();
    SetzeKoerper(konturFlaechen);
    // The dependents are told only now that the bodies stand, so they can react to the new
    // members.
    MeldeAbhaengigen();
    LoescheGrafik();
    ErzeugeGrafik();
}

void CBasePosition::UebernehmeTraegerDaten(CTraegerArray& konturFlaechen, const CTraegerFlaeche* pTF,
                                           const CTraegerKante* pTK) const
{
    CPunkt bezug;
    const CTraegerFlaeche* kandidaten[2] = {nullptr, nullptr};
    if (pTK)
    {
        bezug = *pTK->GetAnfangsPunkt();
        // An edge position lies between two planes. Each contour face belongs to one of them,
        // which is found below by comparing planes.
        kandidaten[0] = pTK->GetFlaecheP();
        kandidaten[1] = pTK->GetFlaecheQ();
    }
    else if (pTF)
        bezug = pTF->GetBezugspunkt();
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        if (!pFlaeche)
            continue;
        pFlaeche->SetArt(0, CTraegerFlaeche::kArtErgebnis);
        // For a position on a plane the source is that plane itself; for one on an edge it is
        // still open here.
        const CTraegerFlaeche* pQuelle = pTK ? nullptr : pTF;
        if (pTK)
        {
            CEbene eigene;
            pFlaeche->GetEbene(eigene);
            for (const CTraegerFlaeche* pKandidat : kandidaten)
            {
                CEbene ebene;
                // The comma makes GetEbene fill ebene before the comparison reads it. If both
                // planes of the edge match, the first one wins.
                if (pKandidat && (pKandidat->GetEbene(ebene), ebene.IsIdentisch(eigene)))
                {
                    pQuelle = pKandidat;
                    break;
                }
            }
        }
        // A face in neither plane of the edge has no source and takes over no identity, but it
        // still gets the reference point.
        if (pQuelle)
            pFlaeche->TeileKennung(*pQuelle);
        pFlaeche->SetBezugspunkt(bezug);
    }
}

// Forms the group that starts at face n: the face alone, or with the first other face that bears
// the same number. A group holds at most two faces. For the numbers 5, 0, 5 the first index gives
// faces one and three, the second gives face two, and the third gives an empty group. An empty
// slot gives an empty group too.
void CBasePosition::SammleFlaechenGruppe(CTraegerArray& gruppe, const CTraegerArray& flaechen, int n)
{
    gruppe.RemoveAll();
    CTraegerFlaeche* pFlaeche = flaechen.GetAt(n);
    if (!pFlaeche)
        return;
    const int nNummer = pFlaeche->GetNummer();
    // Number 0 stands for no partner, so such faces are not compared with each other.
    if (nNummer != 0)
        for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pAndere = flaechen.GetAt(i);
                i != n && pAndere && pAndere->GetNummer() == nNummer)
            {
                // Formed at the face that comes first.
                if (i < n)
                    return;
                gruppe.Add(pFlaeche);
                gruppe.Add(flaechen.GetAt(i));
                return;
            }
    gruppe.Add(pFlaeche);
}

int CBasePosition::ZaehleFlaechenGruppen(const CTraegerArray& flaechen)
{
    int nGruppen = 0;
    CTraegerArray gruppe;
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
    {
        SammleFlaechenGruppe(gruppe, flaechen, i);
        // A pair leaves the group empty at its later face and so counts once: the numbers 5, 0, 5
        // make two groups.
        if (gruppe.GetSize() > 0)
            ++nGruppen;
    }
    return nGruppen;
}

void CBasePosition::SetzeKoerper(CTraegerArray& konturFlaechen)
{
    int nHolz = m_Hoelzer.m_nBase;
    CTraegerArray gruppe;
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        SammleFlaechenGruppe(gruppe, konturFlaechen, i);
        if (gruppe.GetSize() == 0)
            continue;
        CPositionsHolz* pHolz = nHolz <= m_Hoelzer.GetUpperBound() ? m_Hoelzer.GetAt(nHolz) : nullptr;
        // Moves on for each group that is not empty, even if its slot turns out to have no member.
        // So a gap does not shift the later groups to other members.
        ++nHolz;
        if (!pHolz)
            continue;
        CTraegerMultiPlane* pKontur = pHolz->GetTraegerKoerper();
        if (!pKontur)
            continue;
        // Emptied first, so that a new run replaces the old faces and does not add to them.
        pKontur->RemoveAll();
        for (int j = gruppe.m_nBase; j <= gruppe.GetUpperBound(); ++j)
            pKontur->AddObjFlaeche(*gruppe.GetAt(j));
        // The member is updated only after its faces are in, and only then noted for the overall
        // calculation. The axis points follow from the same group of faces.
        pHolz->Aktualisieren(0);
        CGesamtBerechnungsDienste::Get().HolzZuBearbeiten(*pHolz->AlsHolz());
        SetzeHolzPunkte(*pHolz, gruppe);
    }
}

void CBasePosition::SetzeHolzPunkte(CPositionsHolz& holz, const CTraegerArray& gruppe) const
{
    CPunkt x, y, z;
    GetRichtungen(x, y, z);
    // Starting from the opposite extremes, the first corner sets both the lower and the upper
    // bound.
    const double dGross = std::numeric_limits<double>::max();
    CPunkt a(dGross, dGross, dGross);
    CPunkt b(-dGross, -dGross, -dGross);
    bool bPunkte = false;
    for (int i = gruppe.m_nBase; i <= gruppe.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = gruppe.GetAt(i))
            JedeEcke(*pFlaeche,
                     [&](const CPunkt& p)
                     {
                         // The scalar products give the corner's place along the position's own
                         // directions, so a and b become the box around the member in that frame.
                         const CPunkt lokal(p.Skalarprodukt(x), p.Skalarprodukt(y), p.Skalarprodukt(z));
                         for (int k = 0; k < 3; ++k)
                         {
                             a[k] = std::min(a[k], lokal[k]);
                             b[k] = std::max(b[k], lokal[k]);
                         }
                         bPunkte = true;
                     });
    // Without corners the bounds are still the extremes, so the member keeps the axis points it
    // had.
    if (!bPunkte)
        return;
    // The first point lies at the start of the box, half the width in from its lower y side and at
    // its lowest z; the second lies at half the length, not at the far end. For a box with x from
    // 0 to 4, y from 0 to 0.1 and z from 1 to 1.2 and a width of 0.1, they are (0, 0.05, 1) and
    // (2, 0.05, 1).
    const CPunkt erster(a.x, a.y + GetBreite() / 2, a.z);
    const CPunkt zweiter(erster.x + (b.x - a.x) / 2, erster.y, erster.z);
    // Turns local coordinates back into world points. This undoes the scalar products above only
    // while the three directions are unit vectors at right angles to each other.
    const auto welt = [&](const CPunkt& p) { return p.x * x + p.y * y + p.z * z; };
    holz.SetAchsPunkt1(welt(erster));
    holz.SetAchsPunkt2(welt(zweiter));
}

void CBasePosition::BerechneMusterFlaeche(CRefPointer<CTraegerFlaeche>& pStreifen,
                                          const CTraegerArray& flaechen) const
{
    pStreifen = nullptr;
    // Takes the frame as it is stored, without asking the pattern for a new one.
    if (const CHolzMuster* pMuster = GetMuster())
        BerechneStreifen(pStreifen, flaechen, *pMuster, GetRahmen());
}

// Lays a rectangle as wide as the member into the carrier plane, long enough for all the given
// faces, and cuts it with that plane. The early returns do not touch pStreifen, so callers pass it
// in empty. pTeile, if given, receives the pieces of the cut where they are already known.
void CBasePosition::BerechneStreifen(CRefPointer<CTraegerFlaeche>& pStreifen, const CTraegerArray& flaechen,
                                     const CHolzMuster& muster, const std::array<CPunkt, 4>& rahmen,
                                     CTraegerArray* pTeile) const
{
    const CHolzMuster* pMuster = &muster;
    CTraegerFlaeche* pTF = GetTraegerFlaeche();
    if (!pTF)
        return;
    const CPunkt& y = rahmen[1];
    const CPunkt& z = rahmen[2];
    // Decides which measure the plane shows: upright it is the pattern's width along y, otherwise
    // its thickness along z.
    const bool bHochkant = pMuster->IstHochkant(*this) != FALSE;
    const CQuerschnittsMass& mass = bHochkant ? static_cast<const CQuerschnittsMass&>(*pMuster->GetBreite())
                                              : static_cast<const CQuerschnittsMass&>(*pMuster->GetStaerke());
    const CPunkt d = bHochkant ? y : z;
    const double b = mass.GetWert();
    // The measure's reference sets the side on which the strip lies. With b = 0.12 it runs from 0
    // to 0.12 by default, from -0.12 to 0 for reference 1 and from -0.06 to 0.06 for reference 2.
    double dVon = 0.0;
    double dBis = b;
    if (mass.m_Bezug == 1)
        dVon = -b, dBis = 0.0;
    else if (mass.m_Bezug == 2)
        dVon = -b / 2, dBis = b / 2;

    // The side direction within the carrier plane, and the member's length direction there. The
    // member's side faces stand b apart along d, so they meet the plane b apart along d too: a
    // step along the side direction in the plane counts by its part along d (a purlin's level
    // width on a sloping roof plane).
    CEbene ebene;
    pTF->GetEbene(ebene);
    const CPunkt& n = ebene.GetNormale();
    // Taking away the part along the normal leaves the direction within the plane. If d stands
    // square on the plane nothing is left to normalise, and there is no strip.
    CPunkt seite = d - d.Skalarprodukt(n) * n;
    if (!seite.Normiere())
        return;
    CPunkt laenge = n.Kreuzprodukt(seite);
    if (!laenge.Normiere())
        return;
    // The share of an in-plane step that counts along d. On a plane sloping at 60 degrees with d
    // level it is 0.5, so a width of 0.10 becomes 0.20 along the slope. A share near zero would
    // make the strip endless, hence the check before the division.
    const double dQuer = seite.Skalarprodukt(d);
    if (dQuer < GeoEps())
        return;
    seite = (1.0 / dQuer) * seite;
    // The reference point is brought into the plane first, so that all four corners of the
    // rectangle lie in it.
    const CPunkt R = pTF->ProjizierePunkt(rahmen[3]);
    const CPunkt seite1 = R + dVon * seite;
    const CPunkt seite2 = R + dBis * seite;

    double dMin = std::numeric_limits<double>::max();
    double dMax = -dMin;
    // Measures how far the faces reach along the member. One long side is enough as origin,
    // because the other is offset at right angles to this direction.
    for (int i = flaechen.m_nBase; i <= flaechen.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = flaechen.GetAt(i))
            JedeEcke(*pFlaeche,
                     [&](const CPunkt& p)
                     {
                         const double s = (p - seite1).Skalarprodukt(laenge);
                         dMin = std::min(dMin, s);
                         dMax = std::max(dMax, s);
                     });
    // Written as a negated comparison so that it also returns when there were no corners, where
    // the difference is negative, or when a value is not a number.
    if (!(dMax - dMin >= GeoEps()))
        return;
    // With the ends beyond the faces, the outlines of the faces decide where a member stops, not
    // the rectangle. An extent from 0 to 5 gives a strip from -1 to 6.
    dMin -= kStreifenUeberstand;
    dMax += kStreifenUeberstand;
    const std::array<CPunkt, 4> ecken = {seite1 + dMin * laenge, seite1 + dMax * laenge,
                                         seite2 + dMax * laenge, seite2 + dMin * laenge};
    // A plane that is one convex outline cuts the strip plainly: the boolean is spared.
    if (SchneideViereckKonvex(*pTF, ecken, pStreifen))
    {
        // The plain cut may be done and yet leave no strip; pTeile then gets nothing.
        if (pTeile && pStreifen)
            pTeile->Add(pStreifen);
        return;
    }
    CRefPointer<CTraegerFlaeche> pRechteck;
    BildeTraegerFlaecheAusEcken(pRechteck, ecken[0], ecken[1], ecken[2], ecken[3]);
    if (!pRechteck)
        return;
    CTraegerArray traeger;
    traeger.Add(pTF);
    CTraegerArray teile;
    traeger.SchneideMitFlaeche(pRechteck, teile);
    // A strip the plane's outline splits stays whole: the cut with the face set divides it anyway.
    if (teile.GetSize() == 1)
        pStreifen = teile.GetAt(teile.m_nBase);
    else if (teile.GetSize() > 1)
    {
        // The pieces go to the caller on the side, while pStreifen keeps the uncut rectangle. With
        // one piece pTeile stays empty, because the strip itself is that piece; with none
        // pStreifen is not set.
        pStreifen = pRechteck;
        if (pTeile)
            pTeile->Uebernehme(teile, FALSE);
    }
}

void CBasePosition::BerechneTeilungsFlaeche(CRefPointer<CTraegerFlaeche>& pStreifen,
                                            const CTraegerArray& flaechen) const
{
    pStreifen = nullptr;
    CHolzMuster* pMuster = GetMuster();
    // A dividing position without a pattern of its own borrows that of its connection.
    if (!pMuster && IstTeilungsPosition())
        pMuster = GetAnschlussMuster();
    if (!pMuster)
        return;
    // A local frame: the strip can be worked out without changing the position, as SetRahmen is
    // not called.
    std::array<CPunkt, 4> rahmen = GetRahmen();
    // The same conditions as for the contour in Berechnen, so a position that would get no contour
    // there gives no strip here.
    if (!pMuster->Init_Berechnung(rahmen[0], rahmen[1], rahmen[2], rahmen[3], *this) || !HatKontur() ||
        GetNurFlaeche() != 0 || !pMuster->IstQuerschnittGueltig())
        return;
    BerechneStreifen(pStreifen, flaechen, *pMuster, rahmen);
}

void CBasePosition::BerechneStandardKontur(CTraegerArray& konturFlaechen, const CTraegerArray& flaechen) const
{
    const CHolzMuster* pMuster = GetMuster();
    if (!pMuster)
        return;
    const CTraegerFlaeche* pEinzige = flaechen.GetSize() == 1 ? flaechen.GetAt(flaechen.m_nBase) : nullptr;
    // A set that is the carrier plane alone: where the strip's cut with the plane gave its parts,
    // they are the cut with the set.
    const bool bNurTraegerFlaeche = pEinzige && pEinzige == GetTraegerFlaeche();
    CRefPointer<CTraegerFlaeche> pStreifen;
    CTraegerArray teile;
    // The pieces are asked for only when the set is the carrier plane alone. With other faces in
    // the set, a cut with the carrier plane would not stand for the cut with the set.
    BerechneStreifen(pStreifen, flaechen, *pMuster, GetRahmen(), bNurTraegerFlaeche ? &teile : nullptr);
    if (!pStreifen)
        return;
    if (teile.GetSize() > 0)
        konturFlaechen.Uebernehme(teile, FALSE);
    // The strip lies in the carrier plane already: a plane's faces that are one convex face holding
    // it leave it as it is, and the second cut is spared.
    else if (pEinzige && UmschliesstKonvex(*pEinzige, *pStreifen))
        konturFlaechen.Add(pStreifen);
    else
        flaechen.SchneideMitFlaeche(pStreifen, konturFlaechen);
    if (IstPfette())
    {
        CPunkt x = GetRahmen()[0];
        const CBauvorhaben* pProjekt = GetBauvorhaben();
        // A project of version 19 is sorted against x, one of version 20 along it. SetzeKoerper
        // hands the groups out by their place in the row, so this order decides which stored
        // member gets which face.
        if (pProjekt && pProjekt->m_nDatenVersion < kPfettenVorwaertsAbVersion)
            x = -x;
        konturFlaechen.SortiereNachRichtung(x);
    }
    // With number 0 no face finds a partner in SammleFlaechenGruppe, so each face becomes a member
    // of its own unless a later pattern step numbers them.
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
        if (CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i))
            pFlaeche->SetNummer(0);
}

void CBasePosition::ProjiziereKonturFlaechen(CTraegerArray& konturFlaechen, const CEbene& ebene)
{
    const CPunkt& n = ebene.GetNormale();
    // Moves a point along the normal by its signed distance, which puts it into the plane.
    const auto projiziere = [&](const CPunkt& p) { return p - ebene.Abstand(p) * n; };
    CTraegerArray projiziert;
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        // Only the first curve, the outline, is rebuilt; holes are not carried over.
        const CKurve* pUmriss = pFlaeche ? pFlaeche->GetKurve(1) : nullptr;
        if (!pUmriss)
            continue;
        std::vector<STraegerEcke> ecken;
        for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
            if (const auto* pKante = dynamic_cast<const CTraegerKante*>(pUmriss->GetKante(j));
                pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt())
            {
                const CPunkt anfang = projiziere(*pKante->GetAnfangsPunkt());
                // An edge whose ends fall together in the projection brings no corner. The others
                // keep their kind and head pattern, which later cuts may need along with the
                // points.
                if (anfang.Abstand(projiziere(*pKante->GetEndPunkt())) > GeoEps())
                    ecken.push_back({anfang, pKante->GetArt(), pKante->GetKopfMuster()});
            }
        // A face that shrinks to a line is dropped. A rectangle with two edges along the normal
        // loses both of them, and two corners are left.
        if (ecken.size() <= 2)
            continue;
        CRefPointer<CTraegerFlaeche> pNeu;
        BildeTraegerFlaecheAusEcken(pNeu, ecken);
        if (!pNeu)
            continue;
        // The number must survive, or the two faces of a pair would become two members.
        pNeu->SetNummer(pFlaeche->GetNummer());
        pNeu->SetBezugspunkt(pFlaeche->GetBezugspunkt());
        projiziert.Add(pNeu);
    }
    konturFlaechen.RemoveAll();
    konturFlaechen.Uebernehme(projiziert, FALSE);
}

void CBasePosition::GetStirnKanten(CRefPointer<CTraegerKante>& pKante1, CRefPointer<CTraegerKante>& pKante2,
                                   const CTraegerFlaeche* pZiel, const CTraegerFlaeche& flaeche) const
{
    pKante1 = nullptr;
    pKante2 = nullptr;
    const CKurve* pUmriss = flaeche.GetKurve(1);
    if (!pUmriss)
        return;
    // The end edges are not looked up in the outline but built from the ends of its two edges
    // along the member, so an end made of several short edges still gives one straight edge.
    const CPunkt& x = GetRahmen()[0];
    std::vector<const CTraegerKante*> laengs;
    for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
        if (const auto* pKante = dynamic_cast<const CTraegerKante*>(pUmriss->GetKante(j));
            pKante && pKante->GetAnfangsPunkt() && pKante->GetEndPunkt() &&
            (*pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt()).IsParallel(x))
            laengs.push_back(pKante);
    // Without exactly two edges along the member its ends are not clear, and both results stay
    // null.
    if (laengs.size() != 2)
        return;

    // Each end with its place in the target's frame; the edges keep the world points.
    struct SEnde
    {
        CPunkt welt, lokal;
    };
    std::vector<SEnde> enden;
    for (const CTraegerKante* pKante : laengs)
        for (const CPunkt* p : {pKante->GetAnfangsPunkt(), pKante->GetEndPunkt()})
        {
            CPunkt lokal = *p;
            TransformiereZwischenObjekten(lokal, nullptr, pZiel);
            enden.push_back({*p, lokal});
        }
    // By x, then within each end's pair by y where their x agree within the tolerance: a comparison
    // with the tolerance inside would not be an ordering the sort may rely on.
    const double eps = GeoEps();
    // The two lengthwise edges give four ends. Local x values of 0, 4, 4, 0 become 0, 0, 4, 4, so
    // places 0 and 1 form one end of the member and places 2 and 3 the other.
    std::sort(enden.begin(), enden.end(),
              [](const SEnde& a, const SEnde& b) { return a.lokal.x < b.lokal.x; });
    for (std::size_t i : {0u, 2u})
        if (std::abs(enden[i].lokal.x - enden[i + 1].lokal.x) <= eps &&
            enden[i + 1].lokal.y < enden[i].lokal.y)
            std::swap(enden[i], enden[i + 1]);
    const auto kante = [eps](const SEnde& a, const SEnde& b)
    {
        // Where both edges run together in a point there is no end edge, and the result is null.
        return a.welt.Abstand(b.welt) > eps
                   ? CRefPointer<CTraegerKante>(new CTraegerKante(a.welt, b.welt, CTraegerKante::kUnbestimmt))
                   : CRefPointer<CTraegerKante>();
    };
    pKante1 = kante(enden[0], enden[1]);
    pKante2 = kante(enden[2], enden[3]);
    // With both edges there, the one whose first end has the smaller y in the target's frame comes
    // first. A single edge stays in its place.
    if (pKante1 && pKante2 && enden[0].lokal.y > enden[2].lokal.y)
        std::swap(pKante1, pKante2);
}

void CBasePosition::ErzeugeGrafik()
{
    const CHolzMuster* pMuster = GetMuster();
    // Unlike the queries, this throws without a pattern; BaueHoelzer has checked for one before it
    // gets here.
    if (!pMuster)
        ThrowNullPointer();
    CRefPointer<CGOFlaeche> pFlaeche;
    // Stays 0 unless the pattern sets it, so the members are then not marked as shown by the face
    // alone.
    int nNurFlaeche = 0;
    pMuster->ErzeugeFlaeche(pFlaeche, nNurFlaeche, *this);
    // The new face is in place before SetzeNurFlaeche refreshes the members, so a refresh does not
    // meet the old one. It may be null if the pattern made none.
    SetFlaeche(pFlaeche);
    SetzeNurFlaeche(nNurFlaeche);
}

void CBasePosition::FehlFlaechen_Holz(CTraegerArray& fehlFlaechen, const CHolz* pHolz,
                                      const CTraegerFlaeche& tf) const
{
    // The pattern receives the caller's array, so the faces of several members can gather in it;
    // without a pattern it is left alone.
    if (const CHolzMuster* pMuster = GetMuster())
        pMuster->FehlFlaechen(fehlFlaechen, pHolz, tf, *this);
}

void CBasePosition::FehlFlaechen_Pos(CTraegerArray& fehlFlaechen, CTraegerFlaeche* pTF) const
{
    if (!pTF)
        return;
    // A member without a body gives no missing faces: the pattern asks for the body.
    for (int n = GetHolzAnzahl(); n >= 1; --n)
        if (const CHolz* pHolz = GetHolzNr(n))
            FehlFlaechen_Holz(fehlFlaechen, pHolz, *pTF);
}

CRefPointer<CTraegerFlaeche> CBasePosition::BildeFlaeche(const CTraegerArray& traeger) const
{
    CRefPointer<CTraegerFlaeche> pStreifen;
    // Null comes back when there is no pattern, no contour to build or no strip in the plane, so
    // callers must check the result.
    BerechneTeilungsFlaeche(pStreifen, traeger);
    return pStreifen;
}
