// The connection faces of the dormers in the main roof: where each dormer's front, cheeks and their
// mirror images cut the main-roof faces under it.
#include "model/roof/DachKoerper.h"

#include "geometry/Ebene.h"
#include "geometry/GeradenFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "model/openings/Gaupe.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/MittlungsEbene.h"

#include <algorithm>
#include <cmath>
#include <optional>

// Walks the faces from the last to the first and takes the CMittlungsEbene entries out of the
// identity of each roof face that refers to pX and lies in the given plane. The list is emptied
// first, and nothing here filters out an entry met on two faces.
void CDachKoerper::GetMittlungsEbenen(const CObject* pX, const CEbene& ebene, CObArray& ebenen) const
{
    ebenen.RemoveAll();
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
    {
        const CDachFlaeche* pFlaeche = GetFlaeche(i);
        // The scalar product keeps out a face in the same plane whose normal points the other way.
        if (!pFlaeche || !pFlaeche->IstDachFlaeche() || !pFlaeche->GetKennung().HatBezug(pX) ||
            !pFlaeche->GetEbene()->IsIdentisch(ebene) ||
            pFlaeche->GetNormale()->Skalarprodukt(ebene.GetNormale()) < 0.0)
            continue;
        const CDachKennung& kennung = pFlaeche->GetKennung();
        for (int k = 0; k < kennung.GetCount(); ++k)
            if (auto* pEbene = dynamic_cast<CMittlungsEbene*>(kennung.GetAt(k)))
                ebenen.Add(pEbene);
    }
}

int CDachKoerper::GetFlaechenRolle(const CDachFlaeche& flaeche)
{
    const CGaupe* pGaupe = flaeche.GetKennung().GetGaupe();
    return pGaupe ? flaeche.GetGaupenSeite(*pGaupe) : 0;
}

void CDachKoerper::SammleGaupenFlaechen(int nModus, CRefObjectArray<CDachFlaeche>& flaechen) const
{
    // Modes other than 1 leave the caller's list untouched; mode 1 appends to what it already
    // holds.
    if (nModus != 1)
        return;
    CRefObjectArray<CDachFlaeche> anschluesse;
    GaupenAnschluesse(anschluesse);
    flaechen.Append(anschluesse);
}

// Handles each dormer once, at the highest-numbered face whose identity names it, and hands the
// main faces, cheek and front found from there down to GaupenAnschluss. The result is 1 as soon as
// one dormer gave a face; it is not a count.
int CDachKoerper::GaupenAnschluesse(CRefObjectArray<CDachFlaeche>& anschluesse) const
{
    anschluesse.RemoveAll();
    std::vector<const CGaupe*> erledigt;
    int bErzeugt = 0;
    for (int i = GetAnzahlFlaechen(); i >= 1; --i)
    {
        const CGaupe* pGaupe = GetFlaeche(i) ? GetFlaeche(i)->GetKennung().GetGaupe() : nullptr;
        if (!pGaupe || std::find(erledigt.begin(), erledigt.end(), pGaupe) != erledigt.end())
            continue;
        erledigt.push_back(pGaupe);
        // The faces from here down to the first: the nearest to the start wins front and cheek.
        std::vector<CDachFlaeche*> hauptFlaechen;
        CDachFlaeche* pFront = nullptr;
        CDachFlaeche* pWange = nullptr;
        for (int j = i; j >= 1; --j)
        {
            CDachFlaeche* pFlaeche = GetFlaeche(j);
            if (!pFlaeche || !pFlaeche->IstDachFlaeche())
                continue;
            switch (pFlaeche->GetGaupenSeite(*pGaupe))
            {
            case 1:
                // Later hits overwrite earlier ones: if faces 9 and 4 both lie on side 1, face 4
                // stays.
                pFront = pFlaeche;
                break;
            case 4:
                pWange = pFlaeche;
                break;
            case 3:
                // The cut points depend only on the plane of the main face, so coplanar faces
                // would yield the same outline twice. The first one met, with the highest number,
                // is kept.
                if (std::none_of(hauptFlaechen.begin(), hauptFlaechen.end(),
                                 [&](const CDachFlaeche* pDa) { return pDa->IstKoplanar(*pFlaeche); }))
                    hauptFlaechen.push_back(pFlaeche);
                break;
            default:
                break;
            }
        }
        CRefObjectArray<CDachFlaeche> eigene;
        if (GaupenAnschluss(eigene, *pGaupe, hauptFlaechen, pWange, pFront))
        {
            anschluesse.Append(eigene);
            bErzeugt = 1;
        }
    }
    return bErzeugt;
}

namespace
{
std::optional<CPunkt> Schnittpunkt(const CEbene& a, const CEbene* pB, const CEbene* pC)
{
    CPunkt p;
    // A missing plane counts as no intersection, so callers may pass the planes a kind does not
    // have.
    if (!pB || !pC || !SchnittpunktDreiEbenen(p, a, *pB, *pC))
        return std::nullopt;
    return p;
}

// The side plane of a dormer of kind 0: through P, square to the front's edge that comes before its
// first edge running along the roof plane's side.
std::optional<CEbene> SeitenEbeneAusFront(const CDachFlaeche& front, const CPunkt& D, const CPunkt& P)
{
    const CKurve* pAussen = front.GetAussenKurve();
    const int n = pAussen ? pAussen->GetAnzahlKanten() : 0;
    for (int i = n; i >= 1; --i)
    {
        const CPunkt r = pAussen->GetKante(i)->GetRichtung();
        // A parallel edge may still run against D, so the scalar product has to be positive as
        // well.
        if (!r.IsParallel(D) || r.Skalarprodukt(D) <= 0.0)
            continue;
        // Edges count from 1, so the one before edge 1 is edge n. Its plan angle less 90 degrees
        // gives the normal: an edge at 90 degrees gives (1, 0, 0), a vertical plane through P that
        // runs along that edge.
        const double a = pAussen->GetKante(i > 1 ? i - 1 : n)->GetWinkelXY() - kPi / 2;
        return CEbene(P, CPunkt(std::cos(a), std::sin(a), 0.0));
    }
    return std::nullopt;
}
} // namespace

// Builds one face per main-roof plane from points on one half of the dormer, from the innermost
// cut c1 out to the front plane F, followed by their mirror images. A face that lacks a needed cut
// is skipped and the others still go on.
int CDachKoerper::GaupenAnschluss(CRefObjectArray<CDachFlaeche>& anschluesse, const CGaupe& gaupe,
                                  const std::vector<CDachFlaeche*>& hauptFlaechen, const CDachFlaeche* pWange,
                                  const CDachFlaeche* pFront) const
{
    int k = gaupe.m_Art.m_Value;
    if (k == CGaupe::kOhneAnschluss)
        return 0;
    // Without a cheek, kind 4 is worked like kind 0, which needs the front alone.
    if (k == 4 && !pWange)
        k = 0;
    // Kinds 1 and 3 do without a front and kind 0 without a cheek; the remaining kinds need both.
    if (hauptFlaechen.empty() || !(k == 3 || k == 1 || pFront) || !(k == 0 || pWange))
        return 0;
    CDachflaechenDialogTyp* pDachflaeche = gaupe.GetDachflaechenPtr();
    if (!pDachflaeche)
        return 0;

    // The dormer's frame on its roof plane's side.
    const double dAzimut = pDachflaeche->GetAbsolutenWinkel();
    const CPunkt D(std::cos(dAzimut), std::sin(dAzimut), 0.0);
    // N is D turned 90 degrees counter-clockwise in plan, so distances from F grow from the front
    // into the roof.
    const CPunkt N(-D.y, D.x, 0.0);
    const double dBreite = gaupe.m_Breite.m_Value;
    const CPunkt P = gaupe.GetUrsprung();

    const CEbene F(P, N);
    // Vertical plane halfway across the width: with P at 2 along D and a width of 3 it stands at
    // 3.5.
    const CEbene Mi(D, P.Skalarprodukt(D) + 0.5 * dBreite);
    std::optional<CEbene> S;
    if (k == 1 || k == 2)
        S = CEbene(P, D);
    else if (k == 0)
        S = SeitenEbeneAusFront(*pFront, D, P);
    const CEbene* pS = S ? &*S : nullptr;
    const CEbene* pFrontEbene = pFront ? pFront->GetEbene() : nullptr;
    const CEbene* pWangenEbene = pWange ? pWange->GetEbene() : nullptr;
    // c1 is where the main face meets U and V. Kinds 0 and 4 end at the front's own plane, the
    // others at the dormer's middle.
    const CEbene* U = (k == 0 || k == 4) ? pFrontEbene : &Mi;
    const CEbene* V0 = k == 0 ? pS : pWangenEbene;

    int bErzeugt = 0;
    for (auto it = hauptFlaechen.rbegin(); it != hauptFlaechen.rend(); ++it)
    {
        const CDachFlaeche& M = **it;
        const CEbene& E = *M.GetEbene();
        CObArray ebenen;
        GetMittlungsEbenen(pDachflaeche, E, ebenen);
        // Without such planes the new face would have nothing to carry in its identity, so this
        // main face is passed over.
        if (ebenen.GetSize() == 0)
            continue;
        const CEbene* V = V0;
        std::optional<CPunkt> c1 = Schnittpunkt(E, U, V);
        if (!c1)
            continue;
        if (k == 2)
        {
            std::optional<CPunkt> q = Schnittpunkt(E, pFrontEbene, V);
            // For kind 2 the front plane may cut the cheek before the middle is reached; the cut
            // nearer to F then replaces c1, and the mirrored side gets a corner of its own.
            if (q && F.Abstand(*q) > 0.0 && F.Abstand(*q) < F.Abstand(*c1))
            {
                // A cut lying outside the side plane is moved onto that plane.
                if (const std::optional<CPunkt> aufSeite = Schnittpunkt(E, pFrontEbene, pS);
                    aufSeite && pS->Abstand(*q) < 0.0)
                    q = aufSeite;
                c1 = q;
            }
        }
        if (F.Abstand(*c1) <= 0.0)
            continue;
        std::vector<CPunkt> L{*c1};
        if (k == 1 || k == 2)
            if (const std::optional<CPunkt> c2 = Schnittpunkt(E, pWangenEbene, pS);
                c2 && F.Abstand(*c2) > 0.0)
            {
                // c2 becomes a corner only if c1 lies deeper in the roof than it does; otherwise
                // the outline would run backwards.
                if (N.Skalarprodukt(*c1 - *c2) > 0.0)
                    L.push_back(*c2);
                // From c2 on the outline follows the side plane, so c3 has to be cut with it and
                // no longer with the cheek.
                V = pS;
            }
        const std::optional<CPunkt> c3 = Schnittpunkt(E, V, &F);
        if (!c3)
            continue;
        L.push_back(*c3);
        // The other half of the dormer: the points mirrored at its middle, in reverse order.
        for (int i = static_cast<int>(L.size()) - 1; i >= 0; --i)
        {
            // With the middle at 3.5, a point at 2 has the distance -1.5 and lands at 5. A point
            // on the middle is its own image and is not added again, so c1, c2, c3 become c1, c2,
            // c3, c3', c2'.
            const CPunkt bild = L[i] - 2.0 * Mi.Abstand(L[i]) * D;
            if (bild != L[i])
                L.push_back(bild);
        }
        CRefPointer<CDachFlaeche> pNeu(new CDachFlaeche(M.GetGeoSet()));
        for (int i = 0; i < ebenen.GetSize(); ++i)
            pNeu->GetKennung().Insert(static_cast<CMittlungsEbene*>(ebenen.GetAt(i)), TRUE);
        CRefObjectArray<CObjPunkt> punkte;
        for (const CPunkt& p : L)
            punkte.Add(new CObjPunkt(p));
        if (!pNeu->SetPunkte(punkte))
            continue;
        // It faces against the main roof.
        if (pNeu->GetNormale()->Skalarprodukt(*M.GetNormale()) > 0.0)
            pNeu->Umdrehen();
        anschluesse.Add(pNeu);
        bErzeugt = 1;
    }
    return bErzeugt;
}
