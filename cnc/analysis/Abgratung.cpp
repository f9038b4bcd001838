// Bevels along the member: the sloped top faces of a hip rafter, a chamfer along an edge, the slope
// an eaves-boarding notch leaves. A bevel record names the side it is machined from, a point of the
// bevel at the member's start (x = 0) and two angles, one for each of the bevel's sides across the
// member; a one-face bevel leaves the angle of its open side 0.
#include "cnc/records/MaschinenSchnitte.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"

#include <cfloat>
#include <cmath>

namespace
{
// A swapped one-face bevel writes a side at 0 degrees as 89 degrees, which the machine can make.
constexpr double kNeunundachtzigGrad = 1.5533430342749532;

// Two bevel faces in the member frame, ordered across the member: side, the side's normal A and
// the cross direction B, the point at x = 0 where both planes meet, and the two normals in order.
struct SAbgratPaar
{
    int nSeite = 0;
    CPunkt A;
    CPunkt B;
    CPunkt position;
    CPunkt nErste;
    CPunkt nZweite;
};
} // namespace

BOOL CMaschinenUebergabe::SammleAbgratFlaechen(std::vector<CHolzFlaeche*>& flaechen) const
{
    const std::size_t nVorher = flaechen.size();
    if (!m_pAktuellerKoerper)
        return FALSE;
    for (int i = 1; i <= m_pAktuellerKoerper->GetAnzahlFlaechen(); ++i)
    {
        CHolzFlaeche* pFlaeche = m_pAktuellerKoerper->GetFlaeche(i);
        if (!pFlaeche || pFlaeche->GetFlaechenArt() == 7 || !pFlaeche->GetEbene() ||
            !IstRandEbene(*pFlaeche->GetEbene()))
            continue;
        const CPunkt n = RichtungImHolzSystem(*pFlaeche->GetNormale());
        if (std::fabs(n.x) < GeoEps() && !n.IsParallelWinkel(CPunkt(0.0, 1.0, 0.0), 0.01) &&
            !n.IsParallelWinkel(CPunkt(0.0, 0.0, 1.0), 0.01))
            flaechen.push_back(pFlaeche);
    }
    return flaechen.size() > nVorher;
}

void CMaschinenUebergabe::ErkenneAbgratungen()
{
    std::vector<CHolzFlaeche*> flaechen;
    if (!SammleAbgratFlaechen(flaechen))
        return;
    // Each face with the first later one that touches it, a face taken leaving the source.
    for (std::size_t i = 0; i < flaechen.size(); ++i)
    {
        if (!flaechen[i])
            continue;
        std::vector<CHolzFlaeche*> gruppe{flaechen[i]};
        flaechen[i] = nullptr;
        HaengeNachbarflaecheAn(gruppe, i + 1, flaechen);
        if (gruppe.size() == 1)
            AbgratungEineFlaeche(gruppe[0], FALSE, 0, 0.0, FALSE);
        else
            AbgratungZweiFlaechen(gruppe[0], gruppe[1], FALSE, 0, 0.0);
    }
}

namespace
{
void Platziere(CMaschinenAbgratung& satz, BOOL bPlatzieren, int nEndCode, double dX)
{
    if (!bPlatzieren)
        return;
    satz.m_nEndCode = nEndCode;
    satz.m_Position.x = dX;
}
} // namespace

void CMaschinenUebergabe::AbgratungEineFlaeche(CHolzFlaeche* pFlaeche, BOOL bPlatzieren, int nEndCode,
                                               double dX, BOOL bVertauscht)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pFlaeche || !pListe)
        return;
    const CPunkt n = RichtungImHolzSystem(*pFlaeche->GetNormale());
    std::vector<CPunkt> ecken;
    if (std::fabs(n.x) >= GeoEps() || EckenImHolzSystem(ecken, *pFlaeche) == 0)
        return;
    CPunkt unten;
    CPunkt oben;
    TiefsterHoechsterPunkt(unten, oben, ecken);
    const double e = std::atan2(n.z, std::sqrt(n.x * n.x + n.y * n.y));

    auto pSatz = std::make_unique<CMaschinenAbgratung>(4);
    double& dErster = pSatz->m_dWinkel2;
    double& dZweiter = pSatz->m_dAbgratWinkel;
    const auto setze = [&](int nSeite, const CPunkt& position, double a1, double a2)
    {
        pSatz->m_nSeite = nSeite;
        pSatz->m_Position = position;
        dErster = a1;
        dZweiter = a2;
    };
    if (std::fabs(oben.z - unten.z - m_dHoehe) < GeoEps())
    {
        // Spanning the height: machined from the side it faces.
        if (n.y > GeoEps())
            unten.y > oben.y ? setze(4, unten, e, 0.0) : setze(4, oben, 0.0, -e);
        else
            unten.y < oben.y ? setze(2, unten, 0.0, e) : setze(2, oben, -e, 0.0);
    }
    else if (n.z > GeoEps())
        unten.y > oben.y ? setze(1, oben, 0.0, kPi / 2 - e) : setze(1, oben, kPi / 2 - e, 0.0);
    else
        unten.y < oben.y ? setze(3, unten, kPi / 2 + e, 0.0) : setze(3, unten, 0.0, kPi / 2 + e);
    if (bVertauscht)
    {
        pSatz->m_nCode = 3;
        pSatz->m_Position = unten;
        std::swap(dErster, dZweiter);
        for (double* pWinkel : {&dErster, &dZweiter})
            if (*pWinkel == 0.0)
                *pWinkel = kNeunundachtzigGrad;
    }
    Platziere(*pSatz, bPlatzieren, nEndCode, dX);
    pListe->push_back(std::move(pSatz));
}

namespace
{
// The pair's common values, or false when the planes do not meet in a line across x = 0.
bool BevelPaar(const CMaschinenUebergabe& uebergabe, const CHolzFlaeche& a, const CHolzFlaeche& b,
               SAbgratPaar& paar)
{
    if (!a.GetEbene() || !b.GetEbene())
        return false;
    CEbene ea;
    CEbene eb;
    uebergabe.EbeneImHolzSystem(ea, *a.GetEbene());
    uebergabe.EbeneImHolzSystem(eb, *b.GetEbene());
    const CEbene anfang(CPunkt(1.0, 0.0, 0.0), 0.0);
    if (!SchnittpunktDreiEbenen(paar.position, &ea, &eb, &anfang))
        return false;
    paar.nSeite = CMaschinenUebergabe::SeiteVonSumme(ea.GetNormale(), eb.GetNormale(), paar.A, paar.B);
    CPunkt sa;
    CPunkt sb;
    a.GetSchwerpunkt(sa);
    b.GetSchwerpunkt(sb);
    paar.nErste = ea.GetNormale();
    paar.nZweite = eb.GetNormale();
    if (uebergabe.InHolzSystem(sb).Skalarprodukt(paar.B) < uebergabe.InHolzSystem(sa).Skalarprodukt(paar.B))
        std::swap(paar.nErste, paar.nZweite);
    return true;
}
} // namespace

void CMaschinenUebergabe::AbgratungZweiFlaechen(CHolzFlaeche* pA, CHolzFlaeche* pB, BOOL bPlatzieren,
                                                int nEndCode, double dX)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    SAbgratPaar paar;
    if (!pA || !pB || !pListe || !BevelPaar(*this, *pA, *pB, paar))
        return;
    auto pSatz = std::make_unique<CMaschinenAbgratung>(4);
    pSatz->m_nSeite = paar.nSeite;
    pSatz->m_Position = paar.position;
    pSatz->m_dWinkel2 = -VorzeichenWinkel(paar.A, paar.B, paar.nErste);
    pSatz->m_dAbgratWinkel = -VorzeichenWinkel(paar.A, -paar.B, paar.nZweite);
    Platziere(*pSatz, bPlatzieren, nEndCode, dX);
    pListe->push_back(std::move(pSatz));
}

BOOL CMaschinenUebergabe::ErkenneFirstAbgratung(CESchnittArr* pGruppe, BOOL bPlatzieren, int nEndCode,
                                                double dX)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    SAbgratPaar paar;
    if (!pGruppe || !pListe || !pGruppe->IstLaengsFirst(*this, m_pArbeitsKoerper) ||
        !BevelPaar(*this, *pGruppe->GetFlaeche(1), *pGruppe->GetFlaeche(0), paar))
        return FALSE;
    auto pSatz = std::make_unique<CMaschinenAbgratung>(3);
    pSatz->m_nSeite = paar.nSeite;
    pSatz->m_Position = paar.position;
    pSatz->m_dWinkel2 = VorzeichenWinkel(paar.A, paar.B, paar.nErste);
    pSatz->m_dAbgratWinkel = VorzeichenWinkel(paar.A, -paar.B, paar.nZweite);
    Platziere(*pSatz, bPlatzieren, nEndCode, dX);
    pListe->push_back(std::move(pSatz));
    return TRUE;
}

BOOL CMaschinenUebergabe::ErkenneTraufschalungsKerve(CESchnittArr* pGruppe)
{
    if (!pGruppe || pGruppe->GetAnzahl() < 3 || !m_pHolzRahmen)
        return FALSE;
    CHolzFlaeche* pErste = pGruppe->GetFlaeche(0);
    CHolzFlaeche* pZweite = pGruppe->GetFlaeche(1);
    const CObjKante* pKante = GemeinsameKante(*pErste, *pZweite);
    if (!pKante)
        return FALSE;
    // Read along the first face's outline: the pair folds concavely, a valley along the member,
    // when (n₀ × n₁) · d < 0.
    CPunkt d = *pKante->GetEndPunkt() - *pKante->GetAnfangsPunkt();
    if (pKante->GetFlaecheVorwaerts(TRUE) != pErste)
        d = -d;
    const bool bKonkav = pErste->GetNormale()->Kreuzprodukt(*pZweite->GetNormale()).Skalarprodukt(d) < 0.0;

    // The end the notch lies at, from the faces after the pair, and its reach along the member.
    int nEnde = CMaschinenBearbeitung::kAnfang;
    double dMin = DBL_MAX;
    double dMax = -DBL_MAX;
    std::vector<CPunkt> ecken;
    for (int i = 2; i < pGruppe->GetAnzahl(); ++i)
    {
        const CHolzFlaeche* pFlaeche = pGruppe->GetFlaeche(i);
        if (RichtungImHolzSystem(*pFlaeche->GetNormale()).x > 0.001)
            nEnde = CMaschinenBearbeitung::kEnde;
        EckenImHolzSystem(ecken, *pFlaeche);
        for (const CPunkt& ecke : ecken)
        {
            dMin = std::min(dMin, ecke.x);
            dMax = std::max(dMax, ecke.x);
        }
    }
    const double dX = nEnde == CMaschinenBearbeitung::kEnde ? dMin : dMax;
    const std::size_t nVorher = GetMaschinenListe() ? GetMaschinenListe()->size() : 0;
    if (bKonkav)
    {
        // The valley pair alone, without the faces that close it at the end.
        CESchnittArr paar(pGruppe->m_pKoerper);
        paar.m_Flaechen.Add(pErste);
        paar.m_Flaechen.Add(pZweite);
        ErkenneFirstAbgratung(&paar, TRUE, nEnde, dX);
    }
    else
        AbgratungZweiFlaechen(pErste, pZweite, TRUE, nEnde, dX);
    return GetMaschinenListe() && GetMaschinenListe()->size() > nVorher;
}
