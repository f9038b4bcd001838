// The inclined end laps: a lap whose edge runs diagonally over the member's end (code 48), from two
// to five faces at a long side, and a lap of two square faces whose edge runs across the member
// (code 49). Both measure their depth through the body from the plane square to the lap's
// longitudinal direction.
#include "cnc/analysis/KantenLage.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/ProgramExceptions.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/GeradenFunktionen.h"
#include "model/members/Holz.h"

#include <cmath>

namespace
{
// Square and parallel within 0.1 degrees, as the lap faces are taken.
constexpr double kFlaechenGrad = 0.1;

// The normal of the face at zero-based index i, turned into the member's frame so that it can be
// compared with the member's axes and with other normals taken the same way.
CPunkt Normale(const CMaschinenUebergabe& u, const CESchnittArr& gruppe, int i)
{
    return u.RichtungImHolzSystem(*gruppe.GetFlaeche(i)->GetNormale());
}

// Compares each pair of faces once, so three faces give the pairs 1-0, 2-0 and 2-1. A group of
// fewer than two faces has no pair and passes.
bool AlleRechtwinklig(const CMaschinenUebergabe& u, const CESchnittArr& gruppe)
{
    for (int i = 1; i < gruppe.GetAnzahl(); ++i)
        for (int j = 0; j < i; ++j)
            if (!IstSenkrechtWinkel(Normale(u, gruppe, i), Normale(u, gruppe, j), kFlaechenGrad))
                return false;
    return true;
}

// Expects a direction in the member's frame, where x runs along the member. A diagonal in the y-z
// plane does not count as across; only the y or z axis itself does, within the tolerance.
bool QuerZumHolz(const CPunkt& v)
{
    return IstParallelGrad(v, CPunkt(0.0, 1.0, 0.0), kFlaechenGrad) ||
           IstParallelGrad(v, CPunkt(0.0, 0.0, 1.0), kFlaechenGrad);
}

// The side of the lap face from the direction into the transverse face.
int BlattSeiteAus(const CPunkt& quer)
{
    // The larger of the two transverse parts decides, and a tie goes to z. For (0, -0.8, 0.6) y
    // wins and is negative, so the side is 2; for (0, 0, 1) it is 1.
    if (std::fabs(quer.z) < std::fabs(quer.y))
        return quer.y > 0.0 ? 4 : 2;
    return quer.z > 0.0 ? 1 : 3;
}

CPunkt Mitte(const CMaschinenUebergabe& u, const CObjKante& kante)
{
    CPunkt mitte;
    GetMittelpunkt(kante, mitte);
    return u.InHolzSystem(mitte);
}
} // namespace

// Extends SeitenEbene by the two end codes. The end planes' normals point out of the member, at x
// = 0 and at x = m_dLaenge.
CEbene CMaschinenUebergabe::HolzSeitenEbene(int nSeite) const
{
    if (nSeite == CMaschinenBearbeitung::kAnfang)
        return CEbene(CPunkt(-1.0, 0.0, 0.0), 0.0);
    if (nSeite == CMaschinenBearbeitung::kEnde)
        return CEbene(CPunkt(1.0, 0.0, 0.0), m_dLaenge);
    return SeitenEbene(nSeite);
}

// Picks the lap edge by the number of faces and leaves the measuring to DiagonalBlattBestimmen.
// Four and five faces also yield a second edge, whose shared corner gives the depth; with two or
// three it stays null and the depth is taken through the body. Returns 1 when a record was made,
// otherwise 0.
int CMaschinenUebergabe::ErkenneDiagonalBlatt(CESchnittArr* pGruppe)
{
    int nSeitenFlaeche = 0;
    if (!pGruppe || !m_pAktuellesHolz || !pGruppe->PruefeAufteilung(nSeitenFlaeche, *this))
        return 0;
    const CHolz& holz = *m_pAktuellesHolz;
    CObjKante* pBlattKante = nullptr;
    CObjKante* pZweite = nullptr;
    switch (pGruppe->GetAnzahl())
    {
    case 5:
    {
        const std::vector<CPunkt> knoten = pGruppe->Eckpunkte();
        const CObjKanteArray rechtwinklig = pGruppe->RechtwinkligeKanten();
        if (knoten.size() != 4 || rechtwinklig.GetSize() != 8)
            return 0;
        // Only edges that join two of the corner points are kept, and there must be four of them.
        // Both the lap edge and its neighbour come from this set.
        const CObjKanteArray zwischen = CESchnittArr::KantenZwischenPunkten(rechtwinklig, knoten);
        if (zwischen.GetSize() != 4)
            return 0;
        pBlattKante = BesteQuerkante(zwischen, holz);
        // LaengsteAnschlusskante takes the lap edge by reference, so it may be asked only once an
        // edge was found.
        pZweite = pBlattKante ? LaengsteAnschlusskante(*pBlattKante, zwischen, holz) : nullptr;
        break;
    }
    case 4:
    {
        const std::vector<CPunkt> knoten = pGruppe->Eckpunkte();
        const CObjKanteArray rechtwinklig = pGruppe->RechtwinkligeKanten();
        if (knoten.size() != 2 || rechtwinklig.GetSize() != 5)
            return 0;
        const CObjKanteArray zwischen = CESchnittArr::KantenZwischenPunkten(rechtwinklig, knoten);
        if (zwischen.GetSize() != 1)
            return 0;
        // The one edge between the two corners plays either role: if it passes KanteSenkrechtX it
        // is the lap edge and its longest neighbour the second, otherwise it is the second edge
        // and the lap edge is sought among all five.
        CObjKante* pKante = zwischen.GetAt(0);
        if (KanteSenkrechtX(*pKante, holz))
        {
            pBlattKante = pKante;
            pZweite = LaengsteAnschlusskante(*pKante, rechtwinklig, holz);
        }
        else
        {
            pBlattKante = BesteQuerkante(rechtwinklig, holz);
            pZweite = pKante;
        }
        break;
    }
    case 3:
    {
        const std::vector<CPunkt> knoten = pGruppe->Eckpunkte();
        const CObjKanteArray innen = pGruppe->GemeinsameKanten();
        // The empty test must stay ahead of FlaechenTreffen, because front() needs at least one
        // corner.
        if (knoten.empty() || innen.GetSize() != 3 || !AlleRechtwinklig(*this, *pGruppe) ||
            !pGruppe->FlaechenTreffen(innen, knoten.front(), m_pArbeitsKoerper))
            return 0;
        pBlattKante = BesteQuerkante(innen, holz);
        break;
    }
    case 2:
    {
        const CObjKanteArray innen = pGruppe->GemeinsameKanten();
        // Two square faces alone say little, so their single shared edge must also be concave on
        // the working body, and only two machine families take this form.
        if (!AlleRechtwinklig(*this, *pGruppe) || innen.GetSize() != 1 ||
            !CESchnittArr::IstKonkav(innen.GetAt(0), m_pArbeitsKoerper) ||
            (m_nFamilie != kFamilieK1 && m_nFamilie != kFamilieP10))
            return 0;
        pBlattKante = innen.GetAt(0);
        break;
    }
    default:
        return 0;
    }
    return pBlattKante ? DiagonalBlattBestimmen(*pBlattKante, pZweite) : 0;
}

int CMaschinenUebergabe::DiagonalBlattBestimmen(CObjKante& kante, CObjKante* pZweite)
{
    const CFlaeche* pErste = kante.GetFlaecheVorwaerts(TRUE);
    const CFlaeche* pAndere = kante.GetFlaecheRueckwaerts(TRUE);
    // Exactly one of the two tests must hold. An edge along x is square to both y and z and drops
    // out, as does one oblique to both; an edge along (0.7, 0.7, 0) is square to z only and
    // passes.
    if (!m_pAktuellesHolz || !pErste || !pAndere ||
        KanteSenkrechtY(kante, *m_pAktuellesHolz) == KanteSenkrechtZ(kante, *m_pAktuellesHolz))
        return 0;
    const CPunkt p = Mitte(*this, kante);
    CPunkt d1 = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pErste));
    CPunkt d2 = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pAndere));
    const CPunkt g = RichtungImHolzSystem(*kante.GetEndPunkt() - *kante.GetAnfangsPunkt());
    if (!QuerZumHolz(d1) && !QuerZumHolz(d2) && !QuerZumHolz(g))
        return 0;
    // From here on d1 is the direction running more along the member and d2 the transverse one.
    // The end, the side and the depth plane all rely on this order: with d1 = (0, 0, 1) and d2 =
    // (-1, 0, 0) the swap makes x negative, which means the start.
    if (std::fabs(d2.x) > std::fabs(d1.x))
        std::swap(d1, d2);
    const int nEnde = d1.x > 0.0 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;
    // Side 0 marks faces that are not square to each other; DiagonalBlattAnlegen then computes no
    // angles.
    const int nBlattSeite = IstSenkrechtWinkel(d1, d2, kFlaechenGrad) ? BlattSeiteAus(d2) : 0;
    CPunkt ecke;
    const CObjPunkt* pGemeinsam = pZweite ? kante.GetGemeinsamerPunkt(pZweite) : nullptr;
    if (pGemeinsam)
        ecke = InHolzSystem(*pGemeinsam);
    return DiagonalBlattAnlegen(kante, nEnde, nBlattSeite, p, d1, d2, pGemeinsam ? &ecke : nullptr);
}

int CMaschinenUebergabe::DiagonalBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite, const CPunkt& p,
                                              const CPunkt& d1, const CPunkt& d2, const CPunkt* pEcke)
{
    if (!m_pHolzRahmen)
        ThrowNullPointer();
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return 0;
    auto pBlatt = std::make_unique<CMaschinenBlatt_diagonal_geneigt>();
    pBlatt->m_Position = p;
    // Taken from the two face directions rather than from the edge's end points, so its sense does
    // not depend on which way the edge is stored.
    const CPunkt t = d2.Kreuzprodukt(d1);
    const CEbene quer(p, d1);
    // A depth taken from the corner the second edge shares is the lap's own; through the body it
    // reaches 0.01 beyond the farthest corner.
    pBlatt->m_dTiefe = pEcke ? quer.Abstand(*pEcke) : KoerperTiefe(quer) + 0.01;
    if (nBlattSeite >= 1 && nBlattSeite <= 4)
    {
        // B2 the lap face side's inward normal, B1 the next side's outward normal.
        static const CPunkt kB1[4] = {{0, -1, 0}, {0, 0, -1}, {0, 1, 0}, {0, 0, 1}};
        static const CPunkt kB2[4] = {{0, 0, -1}, {0, 1, 0}, {0, 0, 1}, {0, -1, 0}};
        const bool bAnfang = nEnde == CMaschinenBearbeitung::kAnfang;
        // Points out of the member at the lap's end and is the direction both angles are measured
        // from.
        const CPunkt x = bAnfang ? CPunkt(-1.0, 0.0, 0.0) : CPunkt(1.0, 0.0, 0.0);
        // The sign change makes both ends agree. On side 1 with d2 = (0, 0, 1), the end has d1 =
        // (1, 0, 0) and t = (0, 1, 0), so -t is (0, -1, 0); the start has d1 = (-1, 0, 0) and t is
        // already (0, -1, 0), which is B1 in both cases.
        pBlatt->m_dWinkel1 =
            static_cast<double>(ProjektionsWinkel(x, kB1[nBlattSeite - 1], bAnfang ? t : -t));
        pBlatt->m_dWinkel2 = static_cast<double>(ProjektionsWinkel(x, kB2[nBlattSeite - 1], d1));
    }
    pBlatt->m_dLaenge = kante.GetLaenge();
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    // The list takes ownership here, so every field must be filled before this step.
    pListe->push_back(std::move(pBlatt));
    return 1;
}

// Accepts two square faces that share a concave edge across the member, one of them running along
// it. The end follows from the face direction along x, the side from the other one.
int CMaschinenUebergabe::ErkenneQuerGeneigtesBlatt(CESchnittArr* pGruppe)
{
    if (!pGruppe || !m_pAktuellesHolz || pGruppe->GetAnzahl() != 2 || !AlleRechtwinklig(*this, *pGruppe))
        return 0;
    const CObjKanteArray innen = pGruppe->GemeinsameKanten();
    if (innen.GetSize() == 0)
        return 0;
    CObjKante& kante = *innen.GetAt(0);
    if (!CESchnittArr::IstKonkav(&kante, m_pArbeitsKoerper) || !KanteSenkrechtX(kante, *m_pAktuellesHolz))
        return 0;
    const CPunkt p = Mitte(*this, kante);
    CPunkt a = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pGruppe->GetFlaeche(0)));
    CPunkt b = RichtungImHolzSystem(RichtungInDieFlaeche(kante, *pGruppe->GetFlaeche(1)));
    const CPunkt x(1.0, 0.0, 0.0);
    if (!a.IsParallelWinkel(x, kFlaechenGrad) && !b.IsParallelWinkel(x, kFlaechenGrad))
        return 0;
    // Puts the direction along the member into a, which the end and the depth plane are read from,
    // and leaves the transverse one in b for the side.
    if (std::fabs(b.x) > std::fabs(a.x))
        std::swap(a, b);
    const int nEnde = a.x > 0.0 ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;
    if (!IstSenkrechtWinkel(a, b, kFlaechenGrad))
        return 0;
    const int nBlattSeite = BlattSeiteAus(b);
    // K1 takes the lap at both ends, P10 only at the member's end; for other families the group
    // stays unrecognised.
    const bool bMacht =
        m_nFamilie == kFamilieK1 || (m_nFamilie == kFamilieP10 && nEnde == CMaschinenBearbeitung::kEnde);
    return bMacht ? QuerGeneigtesBlattAnlegen(kante, nEnde, nBlattSeite, p, a, b) : 0;
}

// The transverse direction is left unnamed because nBlattSeite already carries what is needed of
// it.
int CMaschinenUebergabe::QuerGeneigtesBlattAnlegen(CObjKante& kante, int nEnde, int nBlattSeite,
                                                   const CPunkt& p, const CPunkt& a, const CPunkt&)
{
    if (!m_pHolzRahmen)
        ThrowNullPointer();
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return 0;
    auto pBlatt = std::make_unique<CMaschinenBlatt_quer_geneigt>();
    pBlatt->m_Position = p;
    const double dTiefe = KoerperTiefe(CEbene(p, a)) + 0.01;

    // The lap's depth below its face where the edge's line leaves the member at the two sides
    // beside that face.
    struct SSeiten
    {
        int nErste;
        int nZweite;
    };
    // Indexed by lap side minus one: a lap on side 1 is measured at sides 2 and 4, one on side 2
    // at sides 3 and 1.
    static constexpr SSeiten kSeiten[4] = {{2, 4}, {3, 1}, {4, 2}, {1, 3}};
    // Measures from the lap side's own face inward, with q in the member's frame. On side 1 of a
    // member 200 high, an edge line leaving at z = 150 and z = 170 gives depths 50 and 30.
    const auto tiefeBei = [this, nBlattSeite](const CPunkt& q)
    {
        switch (nBlattSeite)
        {
        case 1:
            return m_dHoehe - q.z;
        case 2:
            return q.y;
        case 3:
            return q.z;
        default:
            return m_dBreite - q.y;
        }
    };
    double dErste = 0.0;
    double dZweite = 0.0;
    // The edge goes into the member's frame first, since the side planes and tiefeBei work there.
    const CKante linie(InHolzSystem(*kante.GetAnfangsPunkt()), InHolzSystem(*kante.GetEndPunkt()));
    CPunkt q1;
    CPunkt q2;
    const SSeiten& seiten = kSeiten[(nBlattSeite + 3) % 4];
    // Both planes must be met before either depth is taken; otherwise both stay 0.0 and the record
    // is still made.
    if (HolzSeitenEbene(seiten.nErste).Durchstosspunkt(linie, FALSE, q1) &&
        HolzSeitenEbene(seiten.nZweite).Durchstosspunkt(linie, FALSE, q2))
    {
        dErste = tiefeBei(q1);
        dZweite = tiefeBei(q2);
    }
    pBlatt->m_dWert4 = dErste;
    SetzeGesetzt(pBlatt->m_TiefeZweiteSeite, dZweite);
    pBlatt->m_dTiefe = dTiefe;
    pBlatt->m_nSeite = nEnde;
    pBlatt->m_nBlattSeite = nBlattSeite;
    pListe->push_back(std::move(pBlatt));
    return 1;
}
