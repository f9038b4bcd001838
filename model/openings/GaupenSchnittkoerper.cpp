// The body with which the layered roof cuts a dormer's opening out of its layers.
#include "model/openings/Gaupe.h"

#include "geometry/Ebene.h"
#include "geometry/ObjKante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "geometry/cuts/EbenenSchnitt.h"
#include "geometry/solids/KoerperTool.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerMultiPlane.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace
{
// The face's corners, copied into the body as a face of its own.
void KopiereFlaeche(CMultiPlane& koerper, const CFlaeche& flaeche)
{
    CRefObjectArray<CObjPunkt> punkte;
    CRefObjectArray<CObjPunkt> ecken;
    if (const CKurve* pAussen = flaeche.GetAussenKurve())
        pAussen->GetPunkte(ecken, nullptr);
    for (int i = ecken.m_nBase; i <= ecken.GetUpperBound(); ++i)
        punkte.Add(new CObjPunkt(static_cast<const CPunkt&>(*ecken.GetAt(i))));
    // Outlines with fewer than three corners bound no face and are dropped.
    if (punkte.GetSize() >= 3)
        koerper.AddFlaecheAusPunkten(punkte, TRUE);
}

// The plane of the first face whose unit normal is the given one.
std::optional<CEbene> EbeneMitNormale(const CMultiPlane& koerper, const CPunkt& normale)
{
    // The direction counts as well: a face with the opposite normal does not match. The plane is
    // returned as a copy, so it stays usable when the body changes.
    for (int i = 0; i < koerper.GetAnzahlFlaechen(); ++i)
        if (const CFlaeche* pFlaeche = koerper.GetFlaeche(i);
            pFlaeche && pFlaeche->GetEbene() &&
            (*pFlaeche->GetNormale() - normale).BetragQuadrat() < GeoEps2())
            return *pFlaeche->GetEbene();
    return std::nullopt;
}

// The plane moved by s along its normal.
CEbene Verschoben(const CEbene& ebene, double s)
{
    // For the plane z = 2 with its normal up, the origin's distance is -2, so moving by 1 gives
    // the constant 1 + 2 = 3.
    return CEbene(ebene.GetNormale(), s - ebene.Abstand(CPunkt(0.0, 0.0, 0.0)));
}
} // namespace

// Works in three stages: collect the dormer's roof faces, close them downwards to a body, then cut
// that body at the walls' inner faces.
void CGaupe::BaueSchnittkoerper(const CTraegerMultiPlane& gebaeude, CRefPointer<CTraegerMultiPlane>& pSchnitt)
{
    CRefPointer<CTraegerMultiPlane> pKoerper(new CTraegerMultiPlane);
    // Assigned before the cuts, so each early return below leaves the caller with the uncut body.
    pSchnitt = pKoerper;
    if (IsBogenGaupe())
    {
        const CTraegerMultiPlane* pSchicht = BaueBogenKoerperSchicht();
        for (int i = 0; i < pSchicht->GetAnzahlFlaechen(); ++i)
            KopiereFlaeche(*pKoerper, *pSchicht->GetFlaeche(i));
    }
    else
        for (const int n : {1, 2, 4})
            if (const CTraegerPtrArray* pFlaechen = gebaeude.FindKennungsListe(GetHausseite(n)))
                for (int i = pFlaechen->m_nBase; i <= pFlaechen->GetUpperBound(); ++i)
                    if (const CTraegerFlaeche* pFlaeche = pFlaechen->GetAt(i))
                        KopiereFlaeche(*pKoerper, *pFlaeche);

    // The roof faces alone: upright faces and those facing down go.
    const CPunkt oben(0.0, 0.0, 1.0);
    // Runs backwards so that removing a face does not shift the indices still to be visited.
    for (int i = pKoerper->GetAnzahlFlaechen() - 1; i >= 0; --i)
    {
        const CPunkt& n = *pKoerper->GetFlaeche(i)->GetNormale();
        // For a unit normal the length of the cross product is the sine of its angle to the
        // vertical; above 0.9999 the face is within about 0.8 degrees of upright. A level face
        // looking up has 0 and stays.
        if (n.Kreuzprodukt(oben).Betrag() > 0.9999 || n.z < 0.0)
            pKoerper->RemoveFlaecheAt(i);
    }
    // Closed down to the height of the dormer's origin under every free edge, each face running
    // against the roof face at their edge.
    const CPunkt ursprung = GetUrsprung();
    // The edges are gathered as point pairs before any face is added, because added faces would
    // change the face count and could become neighbours of edges not yet tested.
    std::vector<std::pair<CPunkt, CPunkt>> freie;
    for (int i = 0; i < pKoerper->GetAnzahlFlaechen(); ++i)
    {
        const CFlaeche& flaeche = *pKoerper->GetFlaeche(i);
        const CKurve* pAussen = flaeche.GetAussenKurve();
        for (int k = 1; pAussen && k <= pAussen->GetAnzahlKanten(); ++k)
        {
            const CObjKante* pKante = pAussen->GetKante(k, TRUE);
            if (!pKante->GetNachbarFlaeche(&flaeche, FALSE))
                freie.emplace_back(*pKante->GetAnfangsPunkt(pAussen), *pKante->GetEndPunkt(pAussen));
        }
    }
    for (const auto& [S, E] : freie)
    {
        CRefObjectArray<CObjPunkt> punkte;
        // Starting at E reverses the roof face's direction along the shared edge. An edge from (0,
        // 0, 5) to (4, 0, 5) over an origin at height 3 gives (4, 0, 5), (0, 0, 5), (0, 0, 3), (4,
        // 0, 3).
        for (const CPunkt& p : {E, S, CPunkt(S.x, S.y, ursprung.z), CPunkt(E.x, E.y, ursprung.z)})
            punkte.Add(new CObjPunkt(p));
        pKoerper->AddFlaecheAusPunkten(punkte, TRUE);
    }
    // The loop adds upright faces but no underside, so the body may still be open here.
    if (!pKoerper->IsGeschlossen())
        CKoerperTool(pKoerper).Repariere();

    // The walls' outer faces, and their moves onto the walls' inner faces.
    CDachflaechenDialogTyp* pDachflaeche = GetDachflaechenPtr();
    const double a = pDachflaeche ? pDachflaeche->GetAbsolutenWinkel() : 0.0;
    const double eps = GeoEps();
    const auto dicke = [&](int n) { return GetHausseite(n) ? GetHausseite(n)->GetWandstaerke() : 0.0; };
    // With a = 0 the front looks along -y, the right side along +x and the left along -x. A side
    // without a matching face stays empty and gives no cut.
    const std::optional<CEbene> front = EbeneMitNormale(*pKoerper, CPunkt(std::sin(a), -std::cos(a), 0.0));
    const std::optional<CEbene> rechts = EbeneMitNormale(*pKoerper, CPunkt(std::cos(a), std::sin(a), 0.0));
    const std::optional<CEbene> links = EbeneMitNormale(*pKoerper, CPunkt(-std::cos(a), -std::sin(a), 0.0));
    const int nArt = m_Art.m_Value;
    const bool bSeitenVerschieben = nArt == kSchlepp || nArt == kGiebel || nArt == kWalm || nArt == kRund;
    std::vector<CEbene> schnitte;
    if (links)
    {
        // Puts the cut one wall thickness inside the origin: with a = 0, a left face at x = -0.5,
        // the origin at 0 and a wall of 0.2, s is -0.5 - 0.2 = -0.7 and the plane lands at x =
        // 0.2.
        const double s = links->Abstand(ursprung) - dicke(4);
        if (!bSeitenVerschieben)
            schnitte.push_back(*links);
        else if (std::fabs(s) > eps)
            schnitte.push_back(Verschoben(*links, s));
    }
    if (rechts)
    {
        // The same from the far end: a right face at x = 4.5, a width of 4 and a wall of 0.2 give
        // s = -4.5 + 4 - 0.2 = -0.7, so the plane lands at x = 3.8.
        const double s = rechts->Abstand(ursprung) + m_Breite - dicke(2);
        if (!bSeitenVerschieben)
            schnitte.push_back(*rechts);
        else if (std::fabs(s) > eps)
            schnitte.push_back(Verschoben(*rechts, s));
    }
    if (front)
    {
        const double s = front->Abstand(ursprung) - dicke(1);
        if (std::fabs(s) > eps)
            schnitte.push_back(Verschoben(*front, s));
        else if (!schnitte.empty())
            schnitte.push_back(*front);
    }
    if (schnitte.empty())
        return;
    CRefPointer<CMultiPlane> pGeschnitten(pKoerper.operator->());
    for (const CEbene& ebene : schnitte)
    {
        // Each cut works on the result of the one before. If one yields no piece or several, the
        // method stops, and the caller gets the uncut body instead of a partly cut one.
        const CRefObjectArray<CMultiPlane> teile = SchneideKoerperMitEbene(pGeschnitten, &ebene, nullptr);
        pGeschnitten = teile.GetSize() == 1 ? teile.GetAt(teile.m_nBase) : nullptr;
        if (!pGeschnitten)
            return;
    }
    // Only a single carrier body replaces the uncut one.
    if (auto* pTraeger = dynamic_cast<CTraegerMultiPlane*>(pGeschnitten.operator->());
        pTraeger && !pTraeger->IsLeer())
        pSchnitt = pTraeger;
}
