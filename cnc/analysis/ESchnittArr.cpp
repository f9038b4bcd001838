// The cut group's edges, pieces and face roles; its free probes are in ESchnittProben.cpp.
#include "cnc/analysis/ESchnittArr.h"

#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "model/members/Holz.h"

#include <algorithm>

// Works on a group of body faces and derives its edges, corners and sub-groups afresh from the
// current face list whenever they are asked for. GruppenKanten finds the edges inside the group,
// GemeinsameKanten keeps the concave ones once each, and most other methods build on that result.
// Splitting methods return new groups made by NeuesStueck, while merging, extending and edge
// removal change m_Flaechen in place. The list class then merges, thins out or tests whole groups.
// Group positions here start at 0, but faces and edges of the geometry classes are counted from 1.
IMPLEMENT_DYNAMIC(CESchnittArr, CRefObject)

namespace
{
CHolzFlaeche* AlsHolzFlaeche(CFlaeche* pFlaeche)
{
    return KindCast<CHolzFlaeche>(pFlaeche);
}

// The edge's two faces, forward first; either may be null.
std::pair<CHolzFlaeche*, CHolzFlaeche*> FlaechenDerKante(const CObjKante& kante)
{
    return {AlsHolzFlaeche(kante.GetFlaecheVorwaerts(TRUE)),
            AlsHolzFlaeche(kante.GetFlaecheRueckwaerts(TRUE))};
}

// Compares coordinates, not point objects, so an equal point from elsewhere also matches.
BOOL HatEndpunkt(const CObjKante& kante, const CPunkt& punkt)
{
    return *kante.GetAnfangsPunkt() == punkt || *kante.GetEndPunkt() == punkt;
}

BOOL EnthaeltPunkt(const std::vector<CPunkt>& punkte, const CPunkt& punkt)
{
    return std::find(punkte.begin(), punkte.end(), punkt) != punkte.end();
}

// Null and already present faces are passed over, so callers can hand in both sides of an edge
// unchecked.
void NimmFlaeche(CESchnittArr& gruppe, CHolzFlaeche* pFlaeche)
{
    if (pFlaeche)
        gruppe.m_Flaechen.AddUnique(pFlaeche);
}
} // namespace

// An edge is met once from each of its two faces, so it normally appears twice in the result;
// GemeinsameKanten removes the repeats.
CObjKanteArray CESchnittArr::GruppenKanten() const
{
    CObjKanteArray kanten(0);
    for (int i = 0; i < GetAnzahl(); ++i)
    {
        const CHolzFlaeche* pFlaeche = GetFlaeche(i);
        for (int n = 1; n <= pFlaeche->GetAnzahlKanten(); ++n)
            if (CObjKante* pKante = pFlaeche->GetKante(n, TRUE))
            {
                const auto [pVor, pRueck] = FlaechenDerKante(*pKante);
                // Both sides must be in the group; an edge on its border, with one face outside,
                // does not count.
                if (pVor && pRueck && Enthaelt(pVor) && Enthaelt(pRueck))
                    kanten.Add(pKante);
            }
    }
    return kanten;
}

// The edges inside the group that fold inwards, each once. Both of their faces are known to be
// non-null, which callers rely on when they use the normals directly.
CObjKanteArray CESchnittArr::GemeinsameKanten() const
{
    CObjKanteArray kanten(0);
    const CObjKanteArray gruppe = GruppenKanten();
    // The array starts at index 0, so a hit on its first element is 0 and only a negative result
    // means not found.
    for (int i = 0; i < gruppe.GetSize(); ++i)
        if (CObjKante* pKante = gruppe.GetAt(i); kanten.Find(pKante) < 0 && ::IstKonkav(*pKante))
            kanten.Add(pKante);
    return kanten;
}

CObjKanteArray CESchnittArr::RechtwinkligeKanten() const
{
    CObjKanteArray rechtwinklig(0);
    const CObjKanteArray innen = GemeinsameKanten();
    for (int i = 0; i < innen.GetSize(); ++i)
    {
        CObjKante* pKante = innen.GetAt(i);
        const auto [pVor, pRueck] = FlaechenDerKante(*pKante);
        if (IstSenkrechtWinkel(*pVor->GetNormale(), *pRueck->GetNormale(), 1.0))
            rechtwinklig.Add(pKante);
    }
    return rechtwinklig;
}

// The points where two concave edges of the group meet. Three edges running into one corner form
// three pairs with the same point, which is kept once.
std::vector<CPunkt> CESchnittArr::Eckpunkte() const
{
    std::vector<CPunkt> punkte;
    const CObjKanteArray innen = GemeinsameKanten();
    for (int i = 0; i < innen.GetSize(); ++i)
        for (int j = i + 1; j < innen.GetSize(); ++j)
            if (const CObjPunkt* pGemeinsam = innen.GetAt(i)->GetGemeinsamerPunkt(innen.GetAt(j)))
                if (!EnthaeltPunkt(punkte, *pGemeinsam))
                    punkte.push_back(*pGemeinsam);
    return punkte;
}

CObjKanteArray CESchnittArr::KantenZwischenPunkten(const CObjKanteArray& kanten,
                                                   const std::vector<CPunkt>& punkte)
{
    CObjKanteArray zwischen(0);
    // The array comes from the caller and may start at another index, hence the walk from m_nBase.
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        if (CObjKante* pKante = kanten.GetAt(i); pKante &&
                                                 EnthaeltPunkt(punkte, *pKante->GetAnfangsPunkt()) &&
                                                 EnthaeltPunkt(punkte, *pKante->GetEndPunkt()))
            zwischen.Add(pKante);
    return zwischen;
}

// A null body means the piece shares this group's body. m_bStueck marks the result as a piece, not
// a full group.
CRefPointer<CESchnittArr> CESchnittArr::NeuesStueck(CHolzMultiPlane* pKoerper) const
{
    CRefPointer<CESchnittArr> pStueck(
        new CESchnittArr(pKoerper ? pKoerper : static_cast<CHolzMultiPlane*>(m_pKoerper)));
    pStueck->m_bStueck = TRUE;
    return pStueck;
}

// Takes the faces from the edge itself without asking whether they belong to this group; an edge
// with only one usable face gives a piece of one.
CRefPointer<CESchnittArr> CESchnittArr::AusKante(CObjKante& kante) const
{
    CRefPointer<CESchnittArr> pStueck = NeuesStueck();
    const auto [pVor, pRueck] = FlaechenDerKante(kante);
    NimmFlaeche(*pStueck, pVor);
    NimmFlaeche(*pStueck, pRueck);
    return pStueck;
}

// Collects the faces on both sides of each concave edge ending at the point. When no edge ends
// there, the piece is empty, not null.
CRefPointer<CESchnittArr> CESchnittArr::AusKantenAn(const CPunkt& punkt) const
{
    CRefPointer<CESchnittArr> pStueck = NeuesStueck();
    const CObjKanteArray innen = GemeinsameKanten();
    for (int i = 0; i < innen.GetSize(); ++i)
        if (const CObjKante* pKante = innen.GetAt(i); HatEndpunkt(*pKante, punkt))
        {
            const auto [pVor, pRueck] = FlaechenDerKante(*pKante);
            NimmFlaeche(*pStueck, pVor);
            NimmFlaeche(*pStueck, pRueck);
        }
    return pStueck;
}

CRefPointer<CESchnittArr> CESchnittArr::AusKanteUndFlaeche(CObjKante& kante, CHolzFlaeche& flaeche) const
{
    CRefPointer<CESchnittArr> pStueck = NeuesStueck();
    pStueck->m_Flaechen.Add(&flaeche);
    // With only one face in the piece the edge cannot be derived from its faces again, so it is
    // stored explicitly.
    pStueck->m_Kanten.Add(&kante);
    return pStueck;
}

// Cuts out the faces around a pair of concave edges that IstTrennKantenpaar accepts. The output is
// written only on success. With two faces or fewer there is nothing to split off.
BOOL CESchnittArr::ZerlegeInGruppen(CRefPointer<CESchnittArr>& stueck, CHolzMultiPlane* pKoerper) const
{
    if (GetAnzahl() <= 2)
        return FALSE;
    const CObjKanteArray kanten = GemeinsameKanten();
    CObjKante* pLetzteA = nullptr;
    CObjKante* pLetzteB = nullptr;
    // The search runs on after a hit, so the last pair wins: if edges 0 and 1 match and edges 1
    // and 2 match, the piece is built from 1 and 2.
    for (int i = 0; i < kanten.GetSize(); ++i)
        for (int j = i + 1; j < kanten.GetSize(); ++j)
            if (IstTrennKantenpaar(*kanten.GetAt(i), *kanten.GetAt(j), pKoerper))
            {
                pLetzteA = kanten.GetAt(i);
                pLetzteB = kanten.GetAt(j);
            }
    if (!pLetzteA)
        return FALSE;
    const auto [pA1, pA2] = FlaechenDerKante(*pLetzteA);
    const auto [pB1, pB2] = FlaechenDerKante(*pLetzteB);
    stueck = NeuesStueck(pKoerper);
    // A face lying on both edges is taken once, so two edges with a common face give three faces,
    // not four.
    for (CHolzFlaeche* pFlaeche : {pA1, pA2, pB1, pB2})
        NimmFlaeche(*stueck, pFlaeche);
    stueck->m_Kanten.Add(pLetzteA);
    stueck->m_Kanten.Add(pLetzteB);
    return TRUE;
}

// Adds one piece for each concave edge of the face that IstKonvex accepts against the given body,
// so one face can yield several pieces.
void CESchnittArr::StueckeAusFlaeche(CHolzFlaeche& flaeche, CHolzMultiPlane* pKoerper,
                                     CESchnittListe& stuecke) const
{
    // The list may already hold pieces from other faces; comparing with this size shows whether
    // the present face added one.
    const int nVorher = static_cast<int>(stuecke.GetSize());
    const CObjKanteArray innen = GemeinsameKanten();
    for (int i = 0; i < innen.GetSize(); ++i)
    {
        CObjKante* pKante = innen.GetAt(i);
        const auto [pVor, pRueck] = FlaechenDerKante(*pKante);
        if ((pVor == &flaeche || pRueck == &flaeche) && IstKonvex(pKante, &flaeche, pKoerper))
            stuecke.Add(AusKanteUndFlaeche(*pKante, flaeche));
    }
    // A face without such an edge still gets a piece of its own, so that it is not lost to the
    // caller.
    if (stuecke.GetSize() == nVorher)
    {
        CRefPointer<CESchnittArr> pAllein = NeuesStueck();
        pAllein->m_Flaechen.Add(&flaeche);
        stuecke.Add(pAllein);
    }
}

// Keeps, in their old order, the faces that lie on at least one of the given edges; an empty edge
// list empties the group.
void CESchnittArr::BehalteFlaechenAn(const CObjKanteArray& behalten)
{
    CRefObjectArray<CHolzFlaeche> flaechen(0);
    for (int i = 0; i < GetAnzahl(); ++i)
    {
        CHolzFlaeche* pFlaeche = GetFlaeche(i);
        for (int k = 0; k < behalten.GetSize(); ++k)
        {
            const auto [pVor, pRueck] = FlaechenDerKante(*behalten.GetAt(k));
            if (pVor == pFlaeche || pRueck == pFlaeche)
            {
                flaechen.Add(pFlaeche);
                // One edge is enough; going on would add the face again for its next edge.
                break;
            }
        }
    }
    m_Flaechen = flaechen;
}

// Drops the faces that have no concave edge left once the given ones are taken away. In a chain A,
// B, C with edges AB and BC, removing AB leaves B and C. A face that had no concave edge to begin
// with goes too.
void CESchnittArr::OhneKanten(const CObjKanteArray& kanten)
{
    CObjKanteArray behalten = GemeinsameKanten();
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
        behalten.Remove(kanten.GetAt(i));
    BehalteFlaechenAn(behalten);
}

void CESchnittArr::OhneKante(const CObjKante& kante)
{
    CObjKanteArray kanten(0);
    kanten.Add(const_cast<CObjKante*>(&kante));
    OhneKanten(kanten);
}

// Both edges must go in one call, as a removal is not remembered. With three faces A, B, C that
// share edges AB, BC and CA, removing AB and BC together leaves A and C; one after the other, the
// second call would find AB again and keep all three.
void CESchnittArr::OhneZweiKanten(const CObjKante& a, const CObjKante& b)
{
    CObjKanteArray kanten(0);
    kanten.Add(const_cast<CObjKante*>(&a));
    kanten.Add(const_cast<CObjKante*>(&b));
    OhneKanten(kanten);
}

// Looks for two edges on one common face whose outer faces stand opposite and look at each other,
// as the walls of a groove do. Without a common face all three outputs are null; when a later test
// fails, they keep what was found so far.
BOOL CESchnittArr::GemeinsameFlaeche(const CObjKante& k1, const CObjKante& k2, CHolzFlaeche*& pGemeinsam,
                                     CHolzFlaeche*& pErste, CHolzFlaeche*& pZweite)
{
    const auto [p11, p12] = FlaechenDerKante(k1);
    const auto [p21, p22] = FlaechenDerKante(k2);
    pGemeinsam = pErste = pZweite = nullptr;
    if (p11 && (p11 == p21 || p11 == p22))
        pGemeinsam = p11;
    else if (p12 && (p12 == p21 || p12 == p22))
        pGemeinsam = p12;
    if (!pGemeinsam)
        return FALSE;
    pErste = p11 == pGemeinsam ? p12 : p11;
    pZweite = p21 == pGemeinsam ? p22 : p21;
    if (!pErste || !pZweite || !pErste->GetEbene() || !pZweite->GetEbene())
        return FALSE;
    const CPunkt& n1 = *pErste->GetNormale();
    const CPunkt& n2 = *pZweite->GetNormale();
    // Opposite unit normals add up to zero: (0, 0, 1) and (0, 0, -1) pass, while two normals at a
    // right angle give a sum of length 1.41.
    if ((n1 + n2).Betrag() >= GeoEps())
        return FALSE;
    CPunkt aufpunkt;
    pZweite->GetEbene()->GetAufpunkt(aufpunkt);
    // The second face must not lie behind the first; that tells a gap between the two from a solid
    // rib, whose sides look away from each other.
    return pErste->GetEbene()->Abstand(aufpunkt) >= 0.0;
}

// The plane is expected in the member's frame, so the face's normal and edge points are taken
// there before they are compared.
BOOL CESchnittArr::LiegtInEbene(const CEbene& ebene, int nIndex, const CMaschinenUebergabe& uebergabe) const
{
    const CHolzFlaeche* pFlaeche = GetFlaeche(nIndex);
    if (!pFlaeche)
        return FALSE;
    CPunkt normale = *pFlaeche->GetNormale();
    normale.SetPosition(FALSE);
    normale = uebergabe.InHolzSystem(normale);
    // The cross product runs along the line in which the two planes meet, and that line must cross
    // the member squarely. Against the plane normal (0, 0, 1) a face normal (1, 0, 0) gives (0, 1,
    // 0) and passes; (0, 1, 0) gives (-1, 0, 0), a line along the member, and fails.
    if (!IstSenkrechtWinkel(ebene.GetNormale().Kreuzprodukt(normale), CPunkt(1.0, 0.0, 0.0), 0.1))
        return FALSE;
    for (int n = 1; n <= pFlaeche->GetAnzahlKanten(); ++n)
        if (const CObjKante* pKante = pFlaeche->GetKante(n, TRUE))
            if (ebene.EnthaeltKante(CKante(uebergabe.InHolzSystem(*pKante->GetAnfangsPunkt()),
                                           uebergabe.InHolzSystem(*pKante->GetEndPunkt()))))
                return TRUE;
    return FALSE;
}

BOOL CESchnittArr::LiegtInLangseite(int nIndex, const CMaschinenUebergabe& uebergabe) const
{
    for (int nSeite = 1; nSeite <= 4; ++nSeite)
        if (LiegtInEbene(uebergabe.SeitenEbene(nSeite), nIndex, uebergabe))
            return TRUE;
    return FALSE;
}

// On success nAnzahl is the position of the face found, not a count. With three faces the order is
// 3, 2, 1, where 3 stands for face 0. If none fits it ends at 0; with fewer than two faces it is
// left untouched.
BOOL CESchnittArr::PruefeAufteilung(int& nAnzahl, const CMaschinenUebergabe& uebergabe) const
{
    if (GetAnzahl() < 2)
        return FALSE;
    // The index of the face count is the first face's, as indices wrap.
    for (nAnzahl = GetAnzahl(); nAnzahl > 0; --nAnzahl)
        if (LiegtInLangseite(nAnzahl, uebergabe))
            return TRUE;
    return FALSE;
}

// One common plane could be chance, so two faces of the member's body must each lie in a plane of
// the group.
BOOL CESchnittArr::GleicheEbene(const CHolz& holz) const
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return FALSE;
    int nGleich = 0;
    for (int k = 1; k <= pKoerper->GetAnzahlFlaechen(); ++k)
    {
        const CEbene* pEbene = pKoerper->GetFlaeche(k)->GetEbene();
        for (int i = 0; pEbene && i < GetAnzahl(); ++i)
            if (const CEbene* pGruppe = GetFlaeche(i)->GetEbene(); pGruppe && pGruppe->IsIdentisch(*pEbene))
            {
                if (++nGleich == 2)
                    return TRUE;
                // Each body face counts once, even if several faces of the group share its plane.
                break;
            }
    }
    return FALSE;
}

// Takes over all faces of the other group as soon as one is common to both; the other group itself
// is not changed, so the caller has to remove it.
BOOL CESchnittArr::Vereinige(const CESchnittArr& andere)
{
    for (int i = 0; i < GetAnzahl(); ++i)
        if (andere.Enthaelt(GetFlaeche(i)))
        {
            for (int k = 0; k < andere.GetAnzahl(); ++k)
                m_Flaechen.AddUnique(andere.GetFlaeche(k));
            return TRUE;
        }
    return FALSE;
}

void CESchnittArr::SammleKoerperFlaechen()
{
    if (!m_pKoerper)
        return;
    for (int k = 1; k <= m_pKoerper->GetAnzahlFlaechen(); ++k)
        NimmFlaeche(*this, AlsHolzFlaeche(m_pKoerper->GetFlaeche(k)));
}

// Gives an edge only for exactly two faces meeting in exactly one concave edge. The callers
// therefore may use faces 0 and 1 without further checks.
const CObjKante* CESchnittArr::EinzigeGemeinsameKante() const
{
    if (GetAnzahl() != 2)
        return nullptr;
    const CObjKanteArray innen = GemeinsameKanten();
    return innen.GetSize() == 1 ? innen.GetAt(0) : nullptr;
}

BOOL CESchnittArr::IstQuerKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const
{
    const CObjKante* pKante = EinzigeGemeinsameKante();
    if (!pKante)
        return FALSE;
    // Both faces cut the same end off: a V between them in the member's length is a notch.
    const double x0 = uebergabe.RichtungImHolzSystem(*GetFlaeche(0)->GetNormale()).x;
    const double x1 = uebergabe.RichtungImHolzSystem(*GetFlaeche(1)->GetNormale()).x;
    // Both normals need a clear part along the member with the same sign: 0.7 and 0.7 pass, 0.7
    // and -0.7 do not, nor does a face parallel to the member's length.
    if (!(std::fabs(x0) > GeoEps() && std::fabs(x1) > GeoEps() && (x0 > 0.0) == (x1 > 0.0)))
        return FALSE;
    return !uebergabe.RichtungImHolzSystem(*pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt())
                .IsParallelWinkel(CPunkt(1.0, 0.0, 0.0), 0.01) &&
           IstKonkav(pKante, pKoerper);
}

// The common test for both lengthwise cases: the edge runs along the member and is concave in the
// given body. How the faces are turned about it is left to the callers.
BOOL CESchnittArr::IstLaengsKanteBeidseits(const CMaschinenUebergabe& uebergabe,
                                           const CHolzMultiPlane* pKoerper) const
{
    const CObjKante* pKante = EinzigeGemeinsameKante();
    return pKante &&
           uebergabe.RichtungImHolzSystem(*pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt())
               .IsParallelWinkel(CPunkt(1.0, 0.0, 0.0), 0.01) &&
           IstKonkav(pKante, pKoerper);
}

BOOL CESchnittArr::IstLaengsKante(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const
{
    if (!IstLaengsKanteBeidseits(uebergabe, pKoerper))
        return FALSE;
    const CPunkt n0 = uebergabe.RichtungImHolzSystem(*GetFlaeche(0)->GetNormale());
    const CPunkt n1 = uebergabe.RichtungImHolzSystem(*GetFlaeche(1)->GetNormale());
    // The faces must be square to each other and also to the member's sides. Normals (0, 0, 1) and
    // (0, 1, 0) pass; (0, 0.7, 0.7) and (0, -0.7, 0.7) are square to each other but tilted, and
    // fall to IstLaengsFirst.
    return std::fabs(n0.Skalarprodukt(n1)) < GeoEps() &&
           (std::fabs(n0.y) < GeoEps() || std::fabs(n1.y) < GeoEps());
}

BOOL CESchnittArr::IstLaengsFirst(const CMaschinenUebergabe& uebergabe, const CHolzMultiPlane* pKoerper) const
{
    return IstLaengsKanteBeidseits(uebergabe, pKoerper) && !IstLaengsKante(uebergabe, pKoerper);
}

// Builds a two-face piece from a single face: a copy of it and a made-up partner standing on its
// root, the first concave edge it has in the group. Both go into a new body, so the group and its
// own body are not changed. Null when root, outline, plane or extent is missing.
CRefPointer<CESchnittArr> CESchnittArr::KervenStueck(int nIndex) const
{
    if (GetAnzahl() == 0)
        return nullptr;
    // Wraps in both directions: with three faces, 4 gives 1 and -1 gives 2. The remainder alone
    // would stay negative, and an empty group has to be turned away before the division.
    const CHolzFlaeche* pFlaeche = GetFlaeche(((nIndex % GetAnzahl()) + GetAnzahl()) % GetAnzahl());
    const CObjKanteArray innen = GemeinsameKanten();
    const CObjKante* pWurzel = nullptr;
    for (int i = 0; i < innen.GetSize() && !pWurzel; ++i)
        if (innen.GetAt(i)->GetFlaecheVorwaerts(TRUE) == pFlaeche ||
            innen.GetAt(i)->GetFlaecheRueckwaerts(TRUE) == pFlaeche)
            pWurzel = innen.GetAt(i);
    const CKurve* pAussen = pFlaeche->GetAussenKurve();
    if (!pWurzel || !pAussen || !pFlaeche->GetEbene())
        return nullptr;

    // The partner stands square on the face along the root, on the face's open side, and faces
    // into the face, so that the two meet in a concave fold.
    const CPunkt a = *pWurzel->GetAnfangsPunkt();
    const CPunkt b = *pWurzel->GetEndPunkt();
    CPunkt normale = *pFlaeche->GetNormale();
    normale.SetPosition(FALSE);
    // Square to the root within the face's plane, but of unknown sense. For normal (0, 0, 1) and a
    // root along (1, 0, 0) it is (0, 1, 0); if the centroid lies towards negative y, the step
    // below turns it to (0, -1, 0).
    CPunkt innen2 = normale.Kreuzprodukt(b - a);
    innen2.SetPosition(FALSE);
    CPunkt schwerpunkt;
    if (!innen2.Normiere() || !pFlaeche->GetSchwerpunkt(schwerpunkt))
        return nullptr;
    if (innen2.Skalarprodukt(schwerpunkt - a) < 0.0)
        innen2 = -innen2;
    // How far the outline reaches from the root; the partner is made as high as this. A face of
    // 100 by 40 with its root on a long side gives 40.
    double dHoehe = 0.0;
    for (int i = 1; i <= pAussen->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = pAussen->GetKante(i, TRUE))
            dHoehe = std::max(dHoehe, (*pKante->GetAnfangsPunkt() - a).Skalarprodukt(innen2));
    if (dHoehe < GeoEps())
        return nullptr;

    CRefPointer<CHolzMultiPlane> pKoerper(new CHolzMultiPlane);
    // Adds a face through the corners and checks its normal against the wanted one. The corner
    // order decides which way a face looks, so a wrong one is removed and built again from the
    // reversed corners, with fresh point objects.
    const auto baue = [&pKoerper](const std::vector<CPunkt>& ecken, const CPunkt& soll,
                                  int nArt) -> CHolzFlaeche*
    {
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& ecke : ecken)
            punkte.Add(new CObjPunkt(ecke));
        CHolzFlaeche* pNeu = KindCast<CHolzFlaeche>(pKoerper->AddFlaecheAusPunkten(punkte, TRUE));
        if (pNeu && pNeu->GetNormale()->Skalarprodukt(soll) < 0.0)
        {
            // Taken out before the second attempt, or the body would hold the same face twice with
            // opposite normals.
            pKoerper->RemoveFlaeche(pNeu);
            CRefObjectArray<CObjPunkt> rueckwaerts;
            for (auto it = ecken.rbegin(); it != ecken.rend(); ++it)
                rueckwaerts.Add(new CObjPunkt(*it));
            pNeu = KindCast<CHolzFlaeche>(pKoerper->AddFlaecheAusPunkten(rueckwaerts, TRUE));
        }
        if (pNeu)
            pNeu->SetFlaechenArt(nArt);
        return pNeu;
    };
    std::vector<CPunkt> ecken;
    // The start points are read in the curve's own sense; otherwise an edge run backwards would
    // give its far end and spoil the order. Only the outer curve is read, so openings are not
    // copied.
    for (int i = 1; i <= pAussen->GetAnzahlKanten(); ++i)
        if (const CObjKante* pKante = pAussen->GetKante(i, TRUE))
            ecken.push_back(*pKante->GetAnfangsPunkt(pAussen));
    const CPunkt hoch = dHoehe * normale;
    CHolzFlaeche* pKopie = baue(ecken, normale, pFlaeche->GetFlaechenArt());
    // For a face in z = 0 looking up, with its root from (0, 0, 0) to (100, 0, 0) and a reach of
    // 40 towards y, the partner runs from z = 0 to 40 above the root and looks along +y, over the
    // face.
    CHolzFlaeche* pPartner = baue({a, b, b + hoch, a + hoch}, innen2, pFlaeche->GetFlaechenArt());
    if (!pKopie || !pPartner)
        return nullptr;
    // The piece must carry the new body, as its two faces belong to that one and not to the
    // group's.
    CRefPointer<CESchnittArr> pStueck = NeuesStueck(pKoerper);
    pStueck->m_Flaechen.Add(pKopie);
    pStueck->m_Flaechen.Add(pPartner);
    return pStueck;
}

void CESchnittArr::ErweitereUmNachbarn()
{
    // The count is fixed before faces are added, so only direct neighbours join; a growing limit
    // would spread from face to face over the connected body.
    const int nAnzahl = GetAnzahl();
    for (int i = 0; i < nAnzahl; ++i)
    {
        const CHolzFlaeche* pFlaeche = GetFlaeche(i);
        for (int n = 1; n <= pFlaeche->GetAnzahlKanten(); ++n)
            if (const CObjKante* pKante = pFlaeche->GetKante(n, TRUE))
                NimmFlaeche(*this, AlsHolzFlaeche(pKante->GetNachbarFlaeche(pFlaeche, TRUE)));
    }
}

// Looks for a face of the member's body in the same plane as a group face and containing that
// face's first corner. This one corner stands for the whole group face.
BOOL CESchnittListe::BeruehrtHolz(const CHolz& holz) const
{
    const CHolzMultiPlane* pKoerper = holz.GetKoerper();
    if (!pKoerper)
        return FALSE;
    for (int g = m_nBase; g <= GetUpperBound(); ++g)
        for (int i = 0; i < GetAt(g)->GetAnzahl(); ++i)
        {
            const CHolzFlaeche& flaeche = *GetAt(g)->GetFlaeche(i);
            if (!flaeche.GetEbene() || flaeche.GetAnzahlKanten() == 0)
                continue;
            const CPunkt& ecke = *flaeche.GetKante(1, TRUE)->GetAnfangsPunkt();
            for (int k = 1; k <= pKoerper->GetAnzahlFlaechen(); ++k)
            {
                const CFlaeche& andere = *pKoerper->GetFlaeche(k);
                if (andere.GetEbene() && flaeche.GetEbene()->IsIdentisch(*andere.GetEbene()) &&
                    andere.IsInnen(ecke) != 0)
                    return TRUE;
            }
        }
    return FALSE;
}

// Works from the back, so that links are carried forward: of {A, B}, {C, D}, {B, C} the last
// merges into the second, which then shares B with the first, and one group remains.
void CESchnittListe::VereinigeAlle()
{
    for (int i = GetUpperBound(); i > m_nBase; --i)
        for (int j = i - 1; j >= m_nBase; --j)
            if (GetAt(j)->Vereinige(*GetAt(i)))
            {
                // Only groups already dealt with lie behind i, so removing it does not disturb the
                // indices still to come.
                RemoveAt(i);
                break;
            }
}

BOOL CESchnittListe::GleicheEbeneIn(const CHolz& holz) const
{
    for (int g = m_nBase; g <= GetUpperBound(); ++g)
        if (GetAt(g)->GleicheEbene(holz))
            return TRUE;
    return FALSE;
}

// Two groups are equal when they have the same number of faces and each face of one is in the
// other, whatever the order: {A, B} equals {B, A}. The earlier group stays.
void CESchnittListe::EntferneDoppelte()
{
    const auto gleich = [](const CESchnittArr& a, const CESchnittArr& b)
    {
        if (a.GetAnzahl() != b.GetAnzahl())
            return false;
        for (int i = 0; i < a.GetAnzahl(); ++i)
            if (!b.Enthaelt(a.GetFlaeche(i)))
                return false;
        return true;
    };
    for (int i = GetUpperBound(); i > m_nBase; --i)
        for (int j = m_nBase; j < i; ++j)
            if (gleich(*GetAt(i), *GetAt(j)))
            {
                RemoveAt(i);
                break;
            }
}

// Considers concave edges inside the group only; other body edges ending at the point are left
// out.
CObjKanteArray CESchnittArr::KantenAn(const CPunkt& punkt) const
{
    CObjKanteArray anPunkt(0);
    const CObjKanteArray innen = GemeinsameKanten();
    for (int i = 0; i < innen.GetSize(); ++i)
        if (HatEndpunkt(*innen.GetAt(i), punkt))
            anPunkt.Add(innen.GetAt(i));
    return anPunkt;
}

std::vector<CHolzFlaeche*> CESchnittArr::FlaechenAn(const CPunkt& punkt) const
{
    return FlaechenAnKanten(KantenAn(punkt));
}

// Lists each face once, in the order first met, forward side before backward: edges AB and BC give
// A, B, C.
std::vector<CHolzFlaeche*> CESchnittArr::FlaechenAnKanten(const CObjKanteArray& kanten)
{
    std::vector<CHolzFlaeche*> flaechen;
    for (int i = kanten.m_nBase; i <= kanten.GetUpperBound(); ++i)
    {
        const auto [pVor, pZurueck] = FlaechenDerKante(*kanten.GetAt(i));
        for (CHolzFlaeche* pFlaeche : {pVor, pZurueck})
            if (pFlaeche && std::find(flaechen.begin(), flaechen.end(), pFlaeche) == flaechen.end())
                flaechen.push_back(pFlaeche);
    }
    return flaechen;
}
