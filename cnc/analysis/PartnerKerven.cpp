// The general notch analysis of a member piece (filling timbers, valley boards, rafters of other
// patterns): each overlapping member is asked whether one record describes how it carries the
// piece. The partner's edges along its length must all lie inside the piece's underside plane, and
// those within the piece's height must pierce both its side faces up to the partner's far side:
// square to the sides and untilted that is the plain notch (code 5), tilted with one pierce point a
// side too, tilted with more a lap (code 16); skewed in plan and untilted the notch with timber
// above (code 9), which the P10 machines do not cut.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenBlatt.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "core/SwallowExceptions.h"
#include "core/iter/SimpleIter.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"
#include "model/positions/Obholz.h"
#include "model/positions/Pfette.h"
#include "sprache/common/ids/CncIds.h"
#include "values/text/LanguageStrings.h"

#include <cfloat>
#include <cmath>
#include <numbers>

namespace
{
// A partner's body reaches into the piece by more than this.
constexpr double kPartnerUeberlappung = -0.001;
// The partner's edges lie inside the underside by more than this; its pierce points reach its far
// side within the other; two pierce points are at one height within the third.
constexpr double kInnenAbstand = 0.0001;
constexpr double kReichweite = 0.001;
constexpr double kGleicheHoehe = 0.001;
// The partner runs square to the piece's sides within this angle in degrees.
constexpr double kPartnerQuerGrad = 0.1;
// The piece's Z axis stands square to its bottom face within this angle in degrees.
constexpr double kUnterseiteGrad = 0.01;
// A pierce point's distance before any was measured.
constexpr double kKeinDurchstoss = -100.0;

std::vector<CHolzFlaeche*> PartnerSeitenflaechen(const CHolzMultiPlane& koerper,
                                                 std::initializer_list<int> arten)
{
    std::vector<CHolzFlaeche*> flaechen;
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        for (const int nArt : arten)
            if (koerper.GetFlaeche(i)->GetFlaechenArt() == nArt)
                flaechen.push_back(koerper.GetFlaeche(i));
    return flaechen;
}

// The angle the partner's cross-section stands at: the elevation of its Y axis, for a purlin its
// pattern's third angle; brought into 0 to 90 degrees.
double Auflagewinkel(const CHolz& partner)
{
    CPunkt y;
    partner.GetRichtungY(y);
    double w = y.GetNeigungswinkel();
    if (const CHolzMuster* pMuster = partner.GetMuster(); KindCast<const CPfette>(pMuster))
    {
        double w1 = 0.0;
        double w2 = 0.0;
        pMuster->GetWinkel(w1, w2, w);
    }
    while (w < 0.0)
        w += kPi;
    while (w > kPi / 2.0)
        w -= kPi / 2.0;
    return w;
}

// Keeps the edges inside the piece's height and answers the one lying deepest in, with its depth;
// false, the list emptied, when an edge does not lie clearly inside the underside.
bool WaehleAuflagekanten(std::vector<CKante>& kanten, const CEbene& unterseite, double dHoehe)
{
    for (const CKante& kante : kanten)
        if (unterseite.Abstand(*kante.GetAnfangsPunkt()) + kInnenAbstand >= 0.0)
        {
            kanten.clear();
            return false;
        }
    std::erase_if(kanten, [&](const CKante& kante)
                  { return unterseite.Abstand(*kante.GetAnfangsPunkt()) + dHoehe <= 0.0; });
    return !kanten.empty();
}

// The index of the point lying farthest out from the plane (the earlier on a tie) and its distance;
// −1 and kKeinDurchstoss for none, the point at nOhne left out.
int HoechsterDurchstoss(const std::vector<CPunkt>& punkte, const CEbene& ebene, double& dAbstand,
                        int nOhne = -1)
{
    int nIndex = -1;
    dAbstand = kKeinDurchstoss;
    for (int i = 0; i < static_cast<int>(punkte.size()); ++i)
        if (i != nOhne && ebene.Abstand(punkte[i]) > dAbstand)
        {
            dAbstand = ebene.Abstand(punkte[i]);
            nIndex = i;
        }
    return nIndex;
}
} // namespace

struct CMaschinenUebergabe::SPartnerKerve
{
    CHolz* pPartner = nullptr;
    CEbene unterseite;
    std::vector<CPunkt> P2;
    std::vector<CPunkt> P4;
    int i2 = -1;
    int i4 = -1;
    double L = kKeinDurchstoss;
    double N = kKeinDurchstoss;
    // The highest pierce points of both sides in the member frame.
    CPunkt O;
    CPunkt Q;
};

int CMaschinenUebergabe::KervenAnalyse(CESchnittListe& gruppen)
{
    m_Verschneidungshoelzer.RemoveAll();
    const CBasePosition* pPosition = m_pAktuellesHolz ? m_pAktuellesHolz->GetPosition() : nullptr;
    const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
    if (!pTraeger || !m_pAktuellerKoerper)
        return 0;
    try
    {
        const double W = pTraeger->GetNeigung();
        CTypIter<CHolz> hoelzer;
        for (CHolz* pHolz = hoelzer.GetNext(); pHolz; pHolz = hoelzer.GetNext())
            if (pHolz != m_pAktuellesHolz && pHolz->IstKervenTraeger() && pHolz->GetKoerper() &&
                pHolz->GetMuster() &&
                KoerperUeberschneidenSich(pHolz->GetKoerper(), m_pAktuellerKoerper, kPartnerUeberlappung) &&
                !KervenZuHolz(*pHolz, W))
                m_Verschneidungshoelzer.Add(pHolz);
        if (m_Verschneidungshoelzer.GetSize() > 0)
            VerschneideMitHoelzern(gruppen);
        return 1;
    }
    catch (...)
    {
        DropCaughtException("CMaschinenUebergabe::KervenAnalyse");
        SchreibeFehler(LoadLanguageString(IDS_KERVEN_ABGEBROCHEN), TRUE);
        return 0;
    }
}

BOOL CMaschinenUebergabe::KervenZuHolz(CHolz& partner, double dTraegerNeigung)
{
    try
    {
        const CHolzMultiPlane& koerper = *m_pAktuellerKoerper;
        const std::vector<CHolzFlaeche*> F2 = PartnerSeitenflaechen(koerper, {CHolzFlaeche::kMinusY});
        const std::vector<CHolzFlaeche*> F4 = PartnerSeitenflaechen(koerper, {CHolzFlaeche::kPlusY});
        const std::vector<CHolzFlaeche*> F1x = PartnerSeitenflaechen(koerper, {CHolzFlaeche::kUnten, 12});
        const std::vector<CHolzFlaeche*> F1 = PartnerSeitenflaechen(koerper, {CHolzFlaeche::kUnten});
        const std::vector<CHolzFlaeche*> F3 = PartnerSeitenflaechen(koerper, {CHolzFlaeche::kOben});
        if (F2.empty() || F4.empty() || F1x.empty() || F1.empty())
            return FALSE;
        SPartnerKerve p;
        p.pPartner = &partner;
        // The underside: the bottom face's plane, or the top's turned and moved down by the height
        // where the bottom stands askew.
        CPunkt z;
        m_pAktuellesHolz->GetRichtungZ(z);
        p.unterseite = *F1x.front()->GetEbene();
        if (!z.IsParallelWinkel(p.unterseite.GetNormale(), kUnterseiteGrad) && !F3.empty())
        {
            p.unterseite = *F3.front()->GetEbene();
            p.unterseite.Umdrehen();
            p.unterseite.VerschiebeNormal(m_dHoehe);
        }
        const CBasePosition* pPosition = m_pAktuellesHolz->GetPosition();
        const CTraegerFlaeche* pTraeger = pPosition ? pPosition->GetTraegerFlaeche() : nullptr;
        if (!pTraeger)
            return FALSE;
        if (m_pAktuellesHolz->IstKehlBohle())
            return KehlbohlenKerven(partner);
        const double wp = Auflagewinkel(partner);
        CPunkt xp;
        partner.GetRichtungX(xp);
        std::vector<CKante> G = kerven::SammleAchskanten(partner);
        if (partner.IstRundholz() || !partner.IstQuaderfoermig())
            return FALSE;
        const bool bAuflage = WaehleAuflagekanten(G, p.unterseite, m_dHoehe);
        p.P2 = kerven::SammleDurchstosspunkte(G, F2, true);
        p.P4 = kerven::SammleDurchstosspunkte(G, F4, true);
        const int J = static_cast<int>(p.P2.size());
        const int K = static_cast<int>(p.P4.size());
        const bool bQuer = xp.IsParallelWinkel(*F2.front()->GetNormale(), kPartnerQuerGrad);
        if (!bAuflage || (J == 0 && K == 0))
            return FALSE;
        double dMin = 0.0;
        double dMax = 0.0;
        GetKoerperAbstandsbereich(*partner.GetKoerper(), p.unterseite, dMin, dMax);
        p.i2 = HoechsterDurchstoss(p.P2, p.unterseite, p.L);
        p.i4 = HoechsterDurchstoss(p.P4, p.unterseite, p.N);
        // Both sides must be pierced up to the partner's far side.
        if (p.L + kReichweite < dMax || p.N + kReichweite < dMax)
            return FALSE;
        p.O = InHolzSystem(p.P2[p.i2]);
        p.Q = InHolzSystem(p.P4[p.i4]);
        if (std::fabs(p.O.z - p.Q.z) >= GeoEps())
            return FALSE;
        const double eps = GeoEps();
        if (bQuer)
        {
            if (wp <= eps)
                return KerveAnlegen(p, dTraegerNeigung);
            if (J > 1 || K > 1)
                return BlattAnlegen(p);
            // A partner tilted by the pitch gives the seat no angle: within the tolerance, as the
            // two angles come from different computations.
            double v = dTraegerNeigung - wp;
            if (IsZero(v))
                return FALSE;
            while (v < 0.0)
                v += kPi;
            while (v > kPi / 2.0)
                v -= kPi / 2.0;
            return KerveAnlegen(p, v);
        }
        if (wp > eps || m_nFamilie == kFamilieP10)
            return FALSE;
        return SchraegeKerveAnlegen(p, dTraegerNeigung, *pTraeger);
    }
    catch (...)
    {
        DropCaughtException("CMaschinenUebergabe::KervenZuHolz");
        return FALSE;
    }
}

BOOL CMaschinenUebergabe::KerveAnlegen(const SPartnerKerve& p, double dWinkel1)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return FALSE;
    auto pKerve = std::make_unique<CMaschinenKerve>(5);
    pKerve->m_dTiefe = -p.L;
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    pKerve->m_Position = p.O;
    pKerve->m_dWinkel1 = dWinkel1;
    pKerve->m_dWinkel2 = 0.0;
    // The seat as wide as two pierce points of the first side at one height lie apart.
    if (m_bPfettenbreiteBeiKerven && p.P2.size() > 1)
        for (int i = 0; i < static_cast<int>(p.P2.size()); ++i)
            if (i != p.i2 && std::fabs(p.P2[i].z - p.P2[p.i2].z) < kGleicheHoehe)
            {
                pKerve->m_dAuflagebreite = (p.P2[i] - p.P2[p.i2]).Betrag();
                break;
            }
    pListe->push_back(std::move(pKerve));
    return TRUE;
}

BOOL CMaschinenUebergabe::BlattAnlegen(const SPartnerKerve& p)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return FALSE;
    const double f = m_bVerdeckteKerven ? p.N : 0.0;
    const double m = (m_dBreite - f) * 0.5;
    // The lap lies towards the side with more pierce points, between its two highest.
    const bool bErste = p.P4.size() < p.P2.size();
    const std::vector<CPunkt>& punkte = bErste ? p.P2 : p.P4;
    const int nErster = bErste ? p.i2 : p.i4;
    double dZweiter = 0.0;
    const int nZweiter = HoechsterDurchstoss(punkte, p.unterseite, dZweiter, nErster);
    if (nZweiter < 0)
        return FALSE;
    const double g = bErste ? m : m_dBreite - m;
    CPunkt A = InHolzSystem(punkte[nErster]);
    CPunkt B = InHolzSystem(punkte[nZweiter]);
    A.y = B.y = m_dBreite - g;
    if (A.x > B.x)
        std::swap(A, B);
    auto pBlatt = std::make_unique<CMaschinenBlatt>(16);
    pBlatt->m_nSeite = CMaschinenBearbeitung::kAnfang;
    pBlatt->m_nBlattSeite = CMaschinenBearbeitung::kUnten;
    pBlatt->m_dWinkel1 = pBlatt->m_dWinkel2 = kPi / 2.0;
    pBlatt->m_dWert1 = m_dBreite - f;
    pBlatt->m_dLaenge = (B - A).Betrag();
    pBlatt->m_Position = A;
    pBlatt->m_Punkt3 = B;
    pListe->push_back(std::move(pBlatt));
    return TRUE;
}

BOOL CMaschinenUebergabe::SchraegeKerveAnlegen(const SPartnerKerve& p, double W,
                                               const CTraegerFlaeche& traeger)
{
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return FALSE;
    CPunkt xp;
    p.pPartner->GetRichtungX(xp);
    const double rd = NormalizeAngle(traeger.GetRichtung() + kPi / 2.0);
    const double rp = NormalizeAngle(xp.GetWinkelXY());
    double d = rd - rp;
    while (d < 0.0)
        d += kPi;
    // At a pitch of 0 or 90 degrees the timber above gives the notch no depth and no seat.
    const double o = -p.L;
    double dTiefe = 0.0;
    double dVersatz = 0.0;
    if (!CObholz::BerechneKerve(o, W, dTiefe, dVersatz))
    {
        SchreibeFehler(LoadLanguageString(IDS_KERVE_UNBESTIMMT), TRUE);
        return TRUE;
    }
    auto pKerve = std::make_unique<CMaschinenKerve>(9);
    pKerve->m_nSeite = CMaschinenBearbeitung::kEnde;
    pKerve->m_nFlaeche = CMaschinenBearbeitung::kUnten;
    if (m_nFamilie == kFamilieSchmidler)
    {
        const CPunkt T(p.O.x - p.O.z * std::tan(W), 0.0, 0.0);
        CPunkt normale = (T - p.O).Kreuzprodukt(p.Q - p.O);
        normale.SetPosition(FALSE);
        pKerve->m_dWinkel1 = kPi / 2.0 - normale.GetWinkel(CPunkt(0.0, 0.0, 1.0));
        pKerve->m_dWinkel2 = (p.Q - p.O).GetWinkelXY();
        pKerve->m_dTiefe = m_dHoehe - p.O.z;
        pKerve->m_Position = p.O;
    }
    else
    {
        pKerve->m_dTiefe = dTiefe;
        pKerve->m_Position = CPunkt(p.Q.x + dVersatz, p.Q.y, p.Q.z - p.L);
        pKerve->m_dWinkel1 = d;
        pKerve->m_dWinkel2 = W;
    }
    pListe->push_back(std::move(pKerve));
    return TRUE;
}
