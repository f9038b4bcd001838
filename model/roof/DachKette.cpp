// The chain operations of the roof graph: appending, moving, joining, merging, reversing, closing
// boundaries, splitting, searching, trimming and intersecting chains of roof nodes.
#include "model/roof/DachKnoten.h"

#include "core/ProgramExceptions.h"
#include "geometry/GeoSet.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "model/roof/EbenenProfil.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

namespace
{
// Whether the plane of the profile node holds the point within the tolerance.
BOOL EbeneEnthaelt(const CEbenenKnoten* pEbene, const CPunkt& punkt)
{
    const CMittlungsEbene* pMittlung = pEbene->GetEbene();
    return pMittlung && std::fabs(pMittlung->Abstand(punkt)) < GeoEps();
}

double StartHoehe(const CEbenenKnoten* pEbene)
{
    // A missing side counts as starting at the lowest height, so callers can compare both sides
    // without testing for null.
    return pEbene ? pEbene->GetStartHoehe() : kHoeheUnten;
}

// Where two full lines meet: 1 in a point, 2 collinear, 0 not at all.
int SchneideGeraden(const CKante& g1, const CKante& g2, CPunkt& punkt)
{
    const CPunkt& a = *g1.GetAnfangsPunkt();
    const CPunkt& b = *g2.GetAnfangsPunkt();
    const CPunkt d1 = g1.GetRichtung(), d2 = g2.GetRichtung();
    const CPunkt n = d1.Kreuzprodukt(d2);
    const double nn = n.Skalarprodukt(n);
    const CPunkt ab = b - a;
    // For directions of unit length nn is the squared sine of the angle between the lines; below
    // the limit they count as parallel, and the division by nn further down is not reached.
    if (nn < GeoEps2() * GeoEps2())
    {
        // What is left of ab once its share along d1 is taken off is the distance between the
        // parallels; near zero they are one line.
        const CPunkt quer = ab - ab.Skalarprodukt(d1) / d1.Skalarprodukt(d1) * d1;
        return quer.Skalarprodukt(quer) < GeoEps2() ? 2 : 0;
    }
    // t and s lead to the points where the lines come closest. With a = (0,0,0), d1 = (1,0,0), b =
    // (2,-1,0), d2 = (0,1,0): nn = 1, t = 2, s = 1, and both points are (2,0,0).
    const double t = ab.Kreuzprodukt(d2).Skalarprodukt(n) / nn;
    const double s = ab.Kreuzprodukt(d1).Skalarprodukt(n) / nn;
    const CPunkt p1 = a + t * d1, p2 = b + s * d2;
    // Skew lines give two different points. The gap allowed grows with the distance from the
    // starts, since a small error in direction widens along the line.
    const double dGrenze = GeoEps() * std::max(1.0, std::max(a.Abstand(p1), b.Abstand(p2)));
    if (p1.Abstand(p2) >= dGrenze)
        return 0;
    punkt = 0.5 * (p1 + p2);
    punkt.SetPosition(TRUE);
    return 1;
}

double WinkelPlusPi(double dWinkel)
{
    // fmod keeps the sign of its argument, so negative results are lifted by a full turn: -3/2 pi
    // gives first -1/2 pi, then 3/2 pi.
    const double d = std::fmod(dWinkel + kPi, 2 * kPi);
    return d < 0.0 ? d + 2 * kPi : d;
}
} // namespace

// Puts a node on top of the chain that ends at rT. With an empty chain it stands alone, otherwise
// it hangs above the old top or, at the same point, replaces it. Afterwards rT is the node
// directly below the new one, or null, and not the new node: the caller has to keep that itself.
CDachKnoten::CDachKnoten(CDachKnoten*& rT, const CPunkt& punkt, CEbenenKnoten* pSeite1, CEbenenKnoten* pSeite2,
                         int nKantenArt, double dAzimut, double dElevation)
    : m_pSeite1(pSeite1), m_pSeite2(pSeite2), m_pLinkA(rT), m_pLinkB(rT), m_dAzimut(dAzimut),
      m_dElevation(dElevation)
{
    SetKantenArt(nKantenArt);
    AktualisiereSenkrechtZahl();
    m_pPunkt = GetPunktMenge().AddPunkt(punkt);
    CDachKnoten* pT = rT;
    if (pT == nullptr)
        return;
    pT->Abkoppeln(Oben, TRUE);
    pT->m_pOben = this;
    const double d = std::fabs(punkt.z - pT->GetHoehe());
    // A point ray at the top's height takes over the top's data; both links are then set to T
    // again, as it still hangs on that node.
    if (GetKantenArt() == Punktstrahl && d < GeoEps())
    {
        Kopiere(*pT);
        m_pLinkA = m_pLinkB = pT;
    }
    // A top that is itself a point ray at this height is replaced even when its point differs from
    // the new one.
    const BOOL bTStrahlNah = pT->GetKantenArt() == Punktstrahl && d < GeoEps();
    if (GetPunkt() != pT->GetPunkt() && !bTStrahlNah)
    {
        // With side 1 starting at 3.0 and side 2 at 0.0, T keeps only side 2. The edge kind
        // NichtVerfolgt then makes SchneideKetten pass over this edge.
        if (GetKantenArt() != Punktstrahl && pT->GetKantenArt() != Punktstrahl && d < GeoEps() &&
            std::fabs(StartHoehe(m_pSeite1) - StartHoehe(m_pSeite2)) > GeoEps())
        {
            // A level edge between planes starting at different heights runs in the lower one.
            const BOOL bSeite1 = StartHoehe(m_pSeite1) - StartHoehe(m_pSeite2) <= 0.0 && m_pSeite1;
            pT->LoescheEbenen();
            if (bSeite1)
                pT->m_pSeite1 = m_pSeite1;
            else
                pT->m_pSeite2 = m_pSeite2;
            pT->SetKantenArt(NichtVerfolgt);
            pT->AktualisiereSenkrechtZahl();
        }
        // A point ray keeps its direction: its point only stands for the level line, so the way
        // to the next node says nothing about where the line runs.
        if (pT->GetKantenArt() != Punktstrahl)
            pT->SetzeRichtungZu(*this);
        return;
    }
    // The new node stands at the top's point: it takes the top's place.
    m_pLinkB = pT->m_pLinkB;
    m_pLinkA = pT->m_pLinkA;
    // Both links may name the same node; the second round then finds its upper link already
    // changed and does nothing. An upper link that leads to another node is left as it is.
    for (CDachKnoten* pUnten : {m_pLinkA, m_pLinkB})
        if (pUnten && pUnten->m_pOben == pT)
            pUnten->m_pOben = this;
    // T lets go of its links before it is deleted, so that the nodes now under this one are no
    // longer tied to it.
    pT->m_pLinkA = pT->m_pLinkB = pT->m_pOben = nullptr;
    delete pT;
    rT = m_pLinkA;
}

// Moves the node to another point of its planes. Both sides are tested before anything changes, so
// a result of 0 leaves the node as it was; a side without a profile node sets no condition.
int CDachKnoten::SetzePunkt(const CPunkt& punkt)
{
    for (const CEbenenKnoten* pEbene : {m_pSeite1, m_pSeite2})
        if (pEbene && !EbeneEnthaelt(pEbene, punkt))
            return 0;
    CObjPunkt* pNeu = GetPunktMenge().AddPunkt(punkt);
    if (pNeu == m_pPunkt)
        return 1;
    m_pPunkt = pNeu;
    // Directions are stored with the lower end of an edge: the node's own edge and those coming up
    // from below all have to be turned to the new point.
    if (m_pOben)
        SetzeRichtungZu(*m_pOben);
    // A lower node is turned towards its own upper node, which need not be this one.
    for (CDachKnoten* pUnten : {m_pLinkA, m_pLinkB == m_pLinkA ? nullptr : m_pLinkB})
        if (pUnten && pUnten->m_pOben)
            pUnten->SetzeRichtungZu(*pUnten->m_pOben);
    return 1;
}

// Joins the chain of U above this node. The result tells whether a new edge was made, not whether
// the call succeeded: 1 when the points differ, 0 when rU is null or when both nodes stood at one
// point and U was merged into this node. After a merge U is deleted and rU names this node.
int CDachKnoten::Verbinde(CDachKnoten*& rU)
{
    CDachKnoten* pU = rU;
    if (pU == nullptr)
        return 0;
    if (GetTyp() == Verzweigung)
        SetTyp(AlteVerzweigung);
    Abkoppeln(Oben, TRUE);
    if (GetPunkt() != pU->GetPunkt())
    {
        LoescheKante();
        LoescheEbenen();
        SetzeRichtungZu(*pU);
        m_pOben = pU;
        pU->Abkoppeln(LinkA | LinkB, TRUE);
        pU->m_pLinkA = pU->m_pLinkB = this;
        return 1;
    }
    // The next piece starts here: this node takes it over.
    constexpr unsigned kKante = BitEbenenGetauscht | (0x0Fu << 9) | (0x07u << 13);
    // The bits in kKante are replaced by those of U, while U's mark is only added: a mark this
    // node already has stays. The node's type lies outside the mask and is kept.
    m_nFlags = (m_nFlags & ~kKante) | (pU->m_nFlags & kKante) | (pU->m_nFlags & BitMarkiert);
    // The profile that starts at U is moved over before U is deleted; otherwise it would keep the
    // address of a deleted node.
    if (CEbenenProfil* pProfil = pU->SucheStartProfil())
        pProfil->SetStartKnoten(this);
    m_pSeite1 = pU->m_pSeite1;
    m_pSeite2 = pU->m_pSeite2;
    m_dAzimut = pU->m_dAzimut;
    m_dElevation = pU->m_dElevation;
    // The upper node may hold U on one link or on both, so each is tested by itself.
    if (CDachKnoten* pOben = pU->m_pOben)
    {
        if (pOben->m_pLinkA == pU)
            pOben->m_pLinkA = this;
        if (pOben->m_pLinkB == pU)
            pOben->m_pLinkB = this;
        m_pOben = pOben;
        pU->m_pOben = nullptr;
    }
    delete pU;
    rU = this;
    return 0;
}

// Brings two chain ends at one point together under a junction. It returns 0 and changes nothing
// if B is null or the points differ; otherwise rB becomes the junction.
int CDachKnoten::Vereinige(CDachKnoten*& rB)
{
    CDachKnoten* pB = rB;
    if (pB == nullptr || GetPunkt() != pB->GetPunkt())
        return 0;
    // A node in use has a junction or corner type, starts a profile or is marked. Such a node
    // stays as a node of its own below the junction; one that is not in use can serve as the
    // junction itself.
    auto inGebrauch = [](const CDachKnoten* p)
    {
        const int nTyp = p->GetTyp();
        return (nTyp >= AlteVerzweigung && nTyp <= GeschlosseneEcke) || p->HatBit(BitStart | BitMarkiert);
    };
    const bool bA = inGebrauch(this), bB = inGebrauch(pB);
    CDachKnoten* pJ = nullptr;
    if (!bA && !bB)
    {
        // B only duplicates the junction's point: its lower node comes in its place.
        CDachKnoten* pUnten = pB->m_pLinkA;
        pB->LoescheEinzeln();
        pB = pUnten;
        rB = pUnten;
        pJ = this;
    }
    else if (bA && bB)
        pJ = new CDachKnoten(*this);
    else
        pJ = bA ? pB : this;
    pJ->SetTyp(Verzweigung);
    pJ->LoescheEbenen();
    pJ->Abkoppeln(Oben, TRUE);
    pJ->LoescheKante();
    CDachKnoten* pSeiten[] = {this, pB};
    // This chain goes to link a and B's to link b. Where one of the two nodes is the junction, its
    // side is passed over and keeps the link it already has: with only A in use, B becomes the
    // junction, A goes to its link a, and its link b still leads down B's chain.
    for (int i = 0; i < 2; ++i)
    {
        CDachKnoten* p = pSeiten[i];
        if (p == nullptr || p == pJ)
            continue;
        if (p->GetTyp() == Verzweigung)
            p->SetTyp(AlteVerzweigung);
        (i == 0 ? pJ->m_pLinkA : pJ->m_pLinkB) = p;
        p->Abkoppeln(Oben, FALSE);
        p->m_pOben = pJ;
    }
    rB = pJ;
    return 1;
}

// Turns the path from this node down to rEnde around, so that the old top becomes its lower end.
// nSeite chooses the link to walk down, 1 for a and 2 for b. The walk also ends where no node
// follows or an eaves node comes next; rEnde then names the last node reached, and the result is 1
// only if that is the end asked for.
int CDachKnoten::Umkehren(CDachKnoten*& rEnde, int nSeite, BOOL bBehalte, BOOL bUeberspringe)
{
    if ((nSeite != 1 && nSeite != 2) || this == rEnde)
        return 0;
    CDachKnoten* const pEnde = rEnde;
    Abkoppeln(Oben, TRUE);
    CDachKnoten* pX = this;
    CDachKnoten* pLetztes = nullptr;
    while (pX)
    {
        pLetztes = pX;
        CDachKnoten* pY = nSeite == 1 ? pX->m_pLinkA : pX->m_pLinkB;
        CDachKnoten* pAltOben = pX->m_pOben;
        if (pX != pEnde && pY && pY->GetTyp() != Traufknoten)
        {
            // An edge belongs to its lower node, so turning it moves its data from Y to X. Going
            // downwards, X's own data has already been passed on in the round before and may be
            // overwritten. With bBehalte the sides change numbers with the direction; without it
            // they keep them and the edge kinds Vorwaerts and Rueckwaerts change places.
            pX->m_pSeite1 = bBehalte ? pY->m_pSeite2 : pY->m_pSeite1;
            pX->m_pSeite2 = bBehalte ? pY->m_pSeite1 : pY->m_pSeite2;
            if (bUeberspringe)
            {
                // In all four combinations this clears the plane that was side nSeite of Y. For
                // nSeite 1 with bBehalte, Y's side 1 has just become side 2 of X, so side 2 is
                // cleared.
                if ((nSeite == 1) == static_cast<bool>(bBehalte))
                    pX->m_pSeite2 = nullptr;
                else
                    pX->m_pSeite1 = nullptr;
                pX->SetBit(BitEbenenGetauscht, TRUE);
            }
            int nArt = pY->GetKantenArt();
            if (!bBehalte && (nArt == Vorwaerts || nArt == Rueckwaerts))
                nArt = nArt == Vorwaerts ? Rueckwaerts : Vorwaerts;
            pX->SetKantenArt(nArt);
            pX->AktualisiereSenkrechtZahl();
            pX->m_dAzimut = WinkelPlusPi(pY->m_dAzimut);
            pX->m_dElevation = -pY->m_dElevation;
        }
        else
        {
            rEnde = pX;
            pX->Abkoppeln(LinkA | LinkB, TRUE);
            pX->LoescheEbenen();
            pX->LoescheKante();
            pY = nullptr;
        }
        // A node with equal links gets the old upper node on both; at a junction only the walked
        // link changes. The swap then turns left and right with the direction: links (walked, y)
        // under t become (t, y) and finally (y, t).
        if (pX->m_pLinkA == pX->m_pLinkB)
            (nSeite == 1 ? pX->m_pLinkB : pX->m_pLinkA) = pAltOben;
        (nSeite == 1 ? pX->m_pLinkA : pX->m_pLinkB) = pAltOben;
        pX->m_pOben = pY;
        std::swap(pX->m_pLinkA, pX->m_pLinkB);
        pX = pY;
    }
    return pLetztes == pEnde;
}

// Makes this lower end the top of its tree by turning the path up to pGipfel around; branches
// beside the path stay on their nodes. All tests come before the first change, so FALSE leaves the
// graph untouched.
BOOL CDachKnoten::HaengeUm(CDachKnoten* pGipfel)
{
    if (m_pLinkA || m_pLinkB || pGipfel == nullptr || pGipfel->m_pOben)
        return FALSE;
    std::vector<CDachKnoten*> weg{this};
    while (weg.back() != pGipfel)
    {
        CDachKnoten* pOben = weg.back()->m_pOben;
        // Meeting a node for the second time means the upper links run in a circle, which would
        // keep this loop going for good.
        if (pOben == nullptr || std::find(weg.begin(), weg.end(), pOben) != weg.end())
            return FALSE;
        weg.push_back(pOben);
    }
    if (weg.size() < 2)
        return FALSE;
    // The new lower links of each node above this one: the path above takes the place of the path
    // below, on the side that keeps the left line on link a.
    const size_t n = weg.size();
    std::vector<std::pair<CDachKnoten*, CDachKnoten*>> unten(n, {nullptr, nullptr});
    for (size_t i = 1; i < n; ++i)
    {
        CDachKnoten* pK = weg[i];
        CDachKnoten* pVon = weg[i - 1];
        CDachKnoten* pWeiter = i + 1 < n ? weg[i + 1] : nullptr;
        // A plain node just passes on to the next one; for the last node of the path that is null,
        // and it becomes a lower end. A junction with links (from, y) and next node u becomes (y,
        // u), one with (y, from) becomes (u, y).
        if (pK->m_pLinkA == pVon && pK->m_pLinkB == pVon)
            unten[i] = {pWeiter, pWeiter};
        else if (pK->m_pLinkA == pVon)
            unten[i] = {pK->m_pLinkB, pWeiter ? pWeiter : pK->m_pLinkB};
        else if (pK->m_pLinkB == pVon)
            unten[i] = {pWeiter ? pWeiter : pK->m_pLinkA, pK->m_pLinkA};
        else
            return FALSE;
    }
    // Each edge moves from its lower end to its upper one, running down.
    struct Kante
    {
        unsigned nFlags;
        CEbenenKnoten* pSeite1;
        CEbenenKnoten* pSeite2;
        double dAzimut;
        double dElevation;
    };
    constexpr unsigned kKante = BitEbenenGetauscht | (0x0Fu << 9) | (0x07u << 13);
    std::vector<Kante> kanten;
    // All edges are copied before any node is written, because edge i lies in node i and goes to
    // node i + 1, whose own edge would otherwise be lost.
    for (size_t i = 0; i + 1 < n; ++i)
        kanten.push_back({weg[i]->m_nFlags & kKante, weg[i]->m_pSeite2, weg[i]->m_pSeite1,
                          WinkelPlusPi(weg[i]->m_dAzimut), -weg[i]->m_dElevation});
    for (size_t i = n; i-- > 1;)
    {
        CDachKnoten* pK = weg[i];
        const Kante& k = kanten[i - 1];
        pK->m_nFlags = (pK->m_nFlags & ~kKante) | k.nFlags;
        pK->m_pSeite1 = k.pSeite1;
        pK->m_pSeite2 = k.pSeite2;
        pK->m_dAzimut = k.dAzimut;
        pK->m_dElevation = k.dElevation;
        pK->AktualisiereSenkrechtZahl();
        pK->m_pOben = weg[i - 1];
        std::tie(pK->m_pLinkA, pK->m_pLinkB) = unten[i];
        // A junction on the path has an edge leading up now; the top passes one line on.
        if (pK->m_pLinkA != pK->m_pLinkB && (pK->GetTyp() == Verzweigung || pK->GetTyp() == GeschlosseneEcke))
            pK->SetTyp(AlteVerzweigung);
        else if (pK->m_pLinkA == pK->m_pLinkB && pK->GetTyp() >= AlteVerzweigung &&
                 pK->GetTyp() <= GeschlosseneEcke)
            pK->SetTyp(Gewoehnlich);
    }
    // The former lower end is the top now, and no edge leads up from it.
    m_pOben = nullptr;
    LoescheKante();
    LoescheEbenen();
    m_pLinkA = m_pLinkB = weg[1];
    return TRUE;
}

// Closes the boundary between this node and O, either directly or through the chain from P to Q,
// whose nodes become eaves nodes. Along a boundary link a leads to the previous node and link b to
// the next. It returns the last node before O, or null for a direct connection.
CDachKnoten* CDachKnoten::SchliesseAn(CDachKnoten* pO, CDachKnoten* pP, CDachKnoten* pQ)
{
    for (CDachKnoten* p : {static_cast<CDachKnoten*>(this), pO})
    {
        CDachKnoten*& rLink = p == this ? m_pLinkB : pO->m_pLinkA;
        // Only a node with two different links is uncoupled on the one side; with equal links just
        // this pointer is dropped.
        if (rLink && p->m_pLinkA != p->m_pLinkB)
            p->Abkoppeln(p == this ? LinkB : LinkA, TRUE);
        rLink = nullptr;
    }
    if (pP == nullptr)
    {
        m_pLinkB = pO;
        pO->m_pLinkA = this;
        return nullptr;
    }
    // Without Q the chain is taken up to its top.
    if (pQ == nullptr)
        for (pQ = pP; pQ->m_pOben; pQ = pQ->m_pOben)
        {
        }
    pP->Abkoppeln(LinkA | LinkB, TRUE);
    pQ->Abkoppeln(Oben, TRUE);
    // The chain has to run the same way up or down as the step from this node to O. From 3 to 0
    // with P at 0 and Q at 3 the product is -9: the chain is turned and Q comes first. With P at 3
    // and Q at 0 it is 9, and exchanging the names is enough. Level cases give 0 and are not
    // turned.
    if ((GetHoehe() - pO->GetHoehe()) * (pP->GetHoehe() - pQ->GetHoehe()) >= 0.0)
        std::swap(pP, pQ);
    else if (pP != pQ)
    {
        CDachKnoten* pEnde = pP;
        pQ->Umkehren(pEnde, 1, TRUE, FALSE);
        pP = pEnde;
    }
    // From Q up, every node becomes a boundary node between this node and O.
    CDachKnoten* pVorher = this;
    // The nodes are collected first, since the loop that relinks them clears the upper links this
    // walk follows.
    std::vector<CDachKnoten*> rand;
    for (CDachKnoten* p = pQ; p; p = p->m_pOben)
        rand.push_back(p);
    for (CDachKnoten* p : rand)
    {
        p->Abkoppeln(LinkA | LinkB, TRUE);
        p->LoescheEbenen();
        p->LoescheKante();
        // The five type bits are emptied before the new type goes in; combining it with the old
        // one would give a wrong type.
        p->m_nFlags = (p->m_nFlags & ~(0x1Fu << 4)) | (Traufknoten << 4) | BitMarkiert;
        p->m_pOben = nullptr;
        p->m_pLinkA = pVorher;
        pVorher->m_pLinkB = p;
        pVorher = p;
    }
    pP = rand.back();
    // An end node that repeats the point of its neighbour on the boundary is dropped, here and
    // again at O. The test against P keeps at least one node of the chain in place.
    if (pQ != pP && GetPunkt() == pQ->GetPunkt())
    {
        CDachKnoten* pNach = pQ->m_pLinkB;
        pQ->m_pLinkA = pQ->m_pLinkB = nullptr;
        delete pQ;
        pQ = pNach;
    }
    pQ->m_pLinkA = this;
    m_pLinkB = pQ;
    if (pP != pQ && pO->GetPunkt() == pP->GetPunkt())
    {
        CDachKnoten* pVor = pP->m_pLinkA;
        pP->m_pLinkA = pP->m_pLinkB = nullptr;
        delete pP;
        pP = pVor;
    }
    pP->m_pLinkB = pO;
    pO->m_pLinkA = pP;
    return pP;
}

// Divides the edge above this node at a point on it and returns the node there. At either end that
// is the existing node; null means that the edge has no line or that the point is not on it.
CDachKnoten* CDachKnoten::TeileAnPunkt(const CPunkt& punkt)
{
    const std::unique_ptr<CKante> linie = GetKantenLinie();
    if (!linie || !linie->EnthaeltPunkt(punkt, 1))
        return nullptr;
    if (punkt == GetPunkt())
        return this;
    if (m_pOben && punkt == m_pOben->GetPunkt())
        return m_pOben;
    // The copy carries the upper part with the same planes and direction, which still hold as the
    // point lies on the line. Its type is reset because a junction or corner type belongs to this
    // node only.
    auto* pKopie = new CDachKnoten(*this);
    pKopie->SetTyp(Gewoehnlich);
    pKopie->m_pPunkt = GetPunktMenge().AddPunkt(punkt);
    if (CDachKnoten* pOben = m_pOben)
    {
        if (pOben->m_pLinkA == this)
            pOben->m_pLinkA = pKopie;
        if (pOben->m_pLinkB == this)
            pOben->m_pLinkB = pKopie;
        pKopie->m_pOben = pOben;
    }
    pKopie->m_pLinkA = pKopie->m_pLinkB = this;
    m_pOben = pKopie;
    return pKopie;
}

// Hangs a loose top into the level edge above this node, if the top lies between the ends of that
// edge. It returns the new junction, or null with nothing changed.
CDachKnoten* CDachKnoten::NimmGipfelAuf(CDachKnoten* pGipfel)
{
    const double tol = GeoEps();
    if (pGipfel == nullptr || pGipfel->m_pOben || m_pOben == nullptr || pGipfel == this || pGipfel == m_pOben)
        return nullptr;
    const CPunkt unten = GetPunkt(), oben = m_pOben->GetPunkt(), punkt = pGipfel->GetPunkt();
    const BOOL bWaagrecht = std::fabs(unten.z - punkt.z) < tol && std::fabs(oben.z - punkt.z) < tol;
    // A point between the ends adds no length: on an edge from 0 to 5, a top at 2 gives 2 + 3 = 5,
    // while one beside the line gives more.
    if (!bWaagrecht || punkt == unten || punkt == oben ||
        !(unten.Abstand(punkt) + punkt.Abstand(oben) < unten.Abstand(oben) + tol))
        return nullptr;
    CDachKnoten* pOberes = m_pOben;
    // As a copy, the junction keeps the edge's direction for the upper part; only the lower part
    // is given its direction anew.
    auto* pJ = new CDachKnoten(*this);
    pJ->m_pPunkt = GetPunktMenge().AddPunkt(punkt);
    if (pOberes->m_pLinkA == this)
        pOberes->m_pLinkA = pJ;
    if (pOberes->m_pLinkB == this)
        pOberes->m_pLinkB = pJ;
    pJ->m_pOben = pOberes;
    pJ->m_pLinkA = this;
    pJ->m_pLinkB = pGipfel;
    pJ->SetTyp(AlteVerzweigung);
    m_pOben = pJ;
    pGipfel->m_pOben = pJ;
    pGipfel->SetTyp(AlteVerzweigung);
    SetzeRichtungZu(*pJ);
    // A walk up the edge bounds the face of its side 2 and turns down link b; a walk down bounds
    // side 1 and turns down link a. The top hangs on the side whose plane its faces share.
    const auto teiltEbene = [&](const CEbenenKnoten* pSeite)
    {
        if (pSeite == nullptr || pSeite->GetEbene() == nullptr)
            return FALSE;
        for (const CEbenenKnoten* pEbene : {pGipfel->GetSeitenEbene(1), pGipfel->GetSeitenEbene(2)})
            if (pEbene && pEbene->GetEbene() && pEbene->GetEbene()->IsIdentisch(*pSeite->GetEbene()))
                return TRUE;
        return FALSE;
    };
    if (teiltEbene(m_pSeite1) && !teiltEbene(m_pSeite2))
        std::swap(pJ->m_pLinkA, pJ->m_pLinkB);

    // The top's planes that lie in one plane with a side of the edge: the lower part takes the one
    // whose eaves lie behind the top, the upper part the one ahead of it.
    CPunkt richtung = oben - unten;
    richtung.Normiere();
    const auto lage = [&](const CEbenenKnoten* pEbene)
    {
        // Measures where the middle of the eaves lies along the edge, seen from the top: for a top
        // at 5, eaves from 0 to 4 give -3 and eaves from 6 to 10 give 3. Without both start nodes
        // the place is unknown and counts as 0.
        const CEbenenProfil* pProfil = pEbene->GetProfil();
        const CEbenenProfil* pNaechstes = pProfil ? pProfil->GetNaechstes(FALSE) : nullptr;
        if (!pProfil || !pNaechstes || !pProfil->GetStartKnoten() || !pNaechstes->GetStartKnoten())
            return 0.0;
        const CPunkt mitte =
            0.5 * (pProfil->GetStartKnoten()->GetPunkt() + pNaechstes->GetStartKnoten()->GetPunkt());
        return (mitte - punkt).Skalarprodukt(richtung);
    };
    for (CEbenenKnoten** ppSeite : {&m_pSeite1, &m_pSeite2})
    {
        CEbenenKnoten* pKante = *ppSeite;
        if (pKante == nullptr || pKante->GetEbene() == nullptr)
            continue;
        CEbenenKnoten* pHinten = nullptr;
        CEbenenKnoten* pVorn = nullptr;
        // The edge's own plane comes first and the comparisons are strict, so it wins a tie. If no
        // other plane fits, both choices are the same and the side stays as it is.
        for (CEbenenKnoten* pEbene : {pKante, pGipfel->GetSeitenEbene(1), pGipfel->GetSeitenEbene(2)})
        {
            if (pEbene == nullptr || pEbene->GetEbene() == nullptr ||
                !pEbene->GetEbene()->IsIdentisch(*pKante->GetEbene()))
                continue;
            if (pHinten == nullptr || lage(pEbene) < lage(pHinten))
                pHinten = pEbene;
            if (pVorn == nullptr || lage(pEbene) > lage(pVorn))
                pVorn = pEbene;
        }
        if (pHinten == pVorn)
            continue;
        *ppSeite = pHinten;
        (ppSeite == &m_pSeite1 ? pJ->m_pSeite1 : pJ->m_pSeite2) = pVorn;
    }
    AktualisiereSenkrechtZahl();
    pJ->AktualisiereSenkrechtZahl();
    return pJ;
}

// Looks upwards from this node for the edge that holds the point. Heights must not fall along the
// chain, because the search gives up at the first node above the point. rSegment is written only
// on a hit.
int CDachKnoten::SucheAufKette(const CPunkt& punkt, CDachKnoten*& rSegment)
{
    const double tol = GeoEps();
    for (CDachKnoten* p = this; p; p = p->m_pOben)
    {
        const int nArt = p->GetKantenArt();
        if (nArt != Punktstrahl && !(p->GetHoehe() - tol < punkt.z))
            return 0;
        // The last node and a point ray have no upper bound, so height alone does not rule them
        // out.
        const double dOben = p->m_pOben && nArt != Punktstrahl ? p->m_pOben->GetHoehe() : kHoeheOben;
        if (!(punkt.z < dOben + tol))
            continue;
        BOOL bTrifft = FALSE;
        if (nArt == InSeitenebene)
        {
            // An edge of this kind is tested against its plane, not a line; side 2 goes before
            // side 1.
            const CEbenenKnoten* pEbene = p->m_pSeite2 ? p->m_pSeite2 : p->m_pSeite1;
            bTrifft = pEbene && EbeneEnthaelt(pEbene, punkt);
        }
        else if (const std::unique_ptr<CKante> linie = p->GetKantenLinie())
        {
            // The tolerance grows with the distance from the line's start: at 5 units the point
            // may lie 5 tol off. Right at the start the factor is 1, as it would otherwise shrink
            // to nothing.
            double l = punkt.Abstand(*linie->GetAnfangsPunkt());
            if (l < tol)
                l = 1.0;
            bTrifft = linie->Abstand(punkt) < tol * l;
        }
        if (bTrifft)
        {
            rSegment = p;
            return 1;
        }
    }
    return 0;
}

// Cuts a chain down to the heights from dUnten to dOben. rStart follows the new lower end, and
// rOben names the upper end if an upper limit was applied and an edge is left there. With dUnten
// above dOben nothing is cut. Nodes outside the range are deleted, so pointers to them must not be
// used afterwards.
void CDachKnoten::Beschneide(double dUnten, double dOben, CDachKnoten*& rStart, CDachKnoten*& rOben)
{
    rOben = nullptr;
    if (dUnten > dOben || rStart == nullptr)
        return;
    const double tol = GeoEps();
    if (dUnten - tol > rStart->GetHoehe())
    {
        for (CDachKnoten* pD = rStart; pD;)
        {
            CDachKnoten* pF = pD->m_pOben;
            const double g = pF ? pF->GetHoehe() - dUnten : kHoeheOben;
            const int nArt = pD->GetKantenArt();
            // The edge crosses the lower limit when it is open above or ends clearly beyond it; an
            // end within the tolerance counts only if a point ray begins there. For nodes at 0, 2
            // and 5 and a limit of 3, node 0 is deleted and node 2 is moved up to height 3.
            const BOOL bSchnitt = (pF == nullptr || g > 0.0) && nArt != KeineKante && nArt != NichtVerfolgt &&
                                  (g > tol || (pF && pF->GetKantenArt() == Punktstrahl));
            CPunkt punkt;
            if (bSchnitt)
            {
                pD->Abkoppeln(LinkA | LinkB, TRUE);
                if (!(dUnten - tol > pD->GetHoehe()))
                    break;
                const std::unique_ptr<CKante> linie = nArt == Punktstrahl ? nullptr : pD->GetKantenLinie();
                if (linie && linie->GetPunktAufHoehe(dUnten, punkt))
                {
                    pD->m_pPunkt = pD->GetPunktMenge().AddPunkt(punkt);
                    break;
                }
            }
            // The upper node was read before this, so the walk can go on from it once the lower
            // one is gone. After a crossing edge that gave no point, the chain simply begins
            // there.
            pD->LoescheEinzeln();
            rStart = pD = pF;
            if (bSchnitt)
                break;
        }
        if (rStart == nullptr)
            return;
    }
    // The highest height stands for no upper limit; rOben then stays null.
    if (dOben >= kHoeheOben)
        return;
    if (dOben + 10 * tol < rStart->GetHoehe())
    {
        LoescheKette(rStart);
        return;
    }
    for (CDachKnoten* pS = rStart; pS;)
    {
        CDachKnoten* pF = pS->m_pOben;
        // Edges that end below the limit are kept whole. For nodes at 0, 2 and 5 and a limit of 4,
        // the walk stops at node 2, node 5 goes and a new top is set at 4.
        if (pF && !(pF->GetHoehe() + tol > dOben))
        {
            pS = pF;
            continue;
        }
        pS->Abkoppeln(Oben, FALSE);
        LoescheKette(pF);
        const int nArt = pS->GetKantenArt();
        if (nArt != KeineKante && nArt != NichtVerfolgt)
        {
            rOben = pS;
            CPunkt punkt;
            const std::unique_ptr<CKante> linie = pS->GetKantenLinie();
            if (nArt != Punktstrahl && linie && linie->GetPunktAufHoehe(dOben, punkt) &&
                punkt != pS->GetPunkt())
            {
                // Copied after the upper link was cut, the new top ends the chain and carries the
                // same planes and direction.
                auto* pKopie = new CDachKnoten(*pS);
                pKopie->m_pPunkt = pS->GetPunktMenge().AddPunkt(punkt);
                pKopie->m_pLinkA = pKopie->m_pLinkB = pS;
                pS->m_pOben = pKopie;
                rOben = pKopie;
            }
            return;
        }
        // An edge that leads nowhere cannot end the chain: its node is removed and the one below
        // is tried in the same way.
        CDachKnoten* pUnten = pS->m_pLinkA;
        if (pS == rStart)
            rStart = nullptr;
        pS->LoescheEinzeln();
        pS = pUnten;
    }
}

double CDachKnoten::GetSegmentOben() const
{
    // A point ray is level, so its range of heights is just its own height; other edges without an
    // upper node are open upwards.
    if (GetKantenArt() == Punktstrahl)
        return GetHoehe();
    return m_pOben ? m_pOben->GetHoehe() : kHoeheOben;
}

// Walks up two chains side by side and returns the first meeting: 1 for a point, 2 for edges on
// one line, 3 for a hit found through a profile's planes. With 0 the point is set to zero and the
// segments are not written.
int CDachKnoten::SchneideKetten(CDachKnoten* pAndere, CPunkt& punkt, CDachKnoten*& rSegment1,
                                CDachKnoten*& rSegment2, const CPunkt* pAusgenommen)
{
    const double tol = GeoEps();
    CDachKnoten* pK1 = this;
    CDachKnoten* pK2 = pAndere;
    while (pK1 && pK2)
    {
        const int e = pK1->GetKantenArt();
        if (e == KeineKante || e == NichtVerfolgt)
        {
            pK1 = pK1->m_pOben;
            continue;
        }
        if (e == Punktstrahl && pK1->m_pPunkt == nullptr)
            ThrowNullPointer();
        const double dOben1 = pK1->GetSegmentOben();
        const int f = pK2->GetKantenArt();
        int nErgebnis = 0;
        if (f != KeineKante && f != NichtVerfolgt && !(f == InSeitenebene && e == InSeitenebene))
        {
            // Edges can meet only in the heights they share, from the higher start to the lower
            // end; touching within the tolerance is enough.
            const double m = std::max(pK1->GetHoehe(), pK2->GetHoehe());
            const double dOben = std::min(dOben1, pK2->GetSegmentOben());
            if (dOben + tol > m)
            {
                CEbenenKnoten* pTreffer = nullptr;
                CDachKnoten* pTrefferKnoten = nullptr;
                if (f == InSeitenebene || e == InSeitenebene)
                {
                    // Here one edge has no line to intersect. The profile is taken from the first
                    // node of the opposite chain, not from the current edge, and searched along
                    // the whole chain that holds the edge in the side plane.
                    CDachKnoten* pKette = f == InSeitenebene ? pAndere : this;
                    const CEbenenKnoten* pEbene = f == InSeitenebene ? m_pSeite2 : pAndere->m_pSeite1;
                    CEbenenProfil* pProfil = pEbene ? pEbene->GetProfil() : nullptr;
                    if (pProfil && pProfil->FindeEbene(pKette, punkt, pTreffer, pTrefferKnoten, FALSE) == 1)
                        nErgebnis = 3;
                }
                else
                {
                    const CKante g1(pK1->GetPunkt(), pK1->m_dAzimut, pK1->m_dElevation);
                    const CKante g2(pK2->GetPunkt(), pK2->m_dAzimut, pK2->m_dElevation);
                    nErgebnis = SchneideGeraden(g1, g2, punkt);
                    // Edges on one line meet first at the start of the one that begins higher. The
                    // excluded point is not considered here, only for a meeting in a single point.
                    if (nErgebnis == 2)
                        punkt = std::fabs(pK1->GetHoehe() - m) < tol ? pK1->GetPunkt() : pK2->GetPunkt();
                    else if (nErgebnis == 1 && pAusgenommen && punkt == *pAusgenommen)
                        nErgebnis = 0;
                }
                // The lines were intersected at full length, so a point outside the shared heights
                // lies on no common part of the edges.
                if (nErgebnis && (m - tol >= punkt.z || punkt.z >= dOben + tol))
                    nErgebnis = 0;
            }
        }
        if (nErgebnis)
        {
            rSegment1 = pK1;
            rSegment2 = pK2;
            return nErgebnis;
        }
        // The edge that ends lower gives way, and on a tie that of the second chain. With edge 0
        // to 4 against 0 to 2 and 2 to 6, the second chain moves on first, then the first one, so
        // overlapping pairs are not skipped.
        if (pK2->m_pOben && dOben1 + tol >= pK2->m_pOben->GetHoehe())
            pK2 = pK2->m_pOben;
        else
            pK1 = pK1->m_pOben;
    }
    punkt = CPunkt(0.0, 0.0, 0.0);
    return 0;
}
