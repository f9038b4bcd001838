// The notches of a valley board: the rafters meeting it rest on one of its side faces, so the notch
// is cut into the board's back face (4) or front face (2), measured from the long edge opposite
// the valley line, where the partner's edge crosses the board's underside and top.
#include "cnc/analysis/KervenHilfen.h"
#include "cnc/records/MaschinenKerve.h"
#include "cnc/transfer/MaschinenUebergabe.h"
#include "geometry/NumberFunctions.h"
#include "geometry/Parameter.h"
#include "geometry/solids/KoerperAusdehnung.h"
#include "model/carriers/TraegerKante.h"
#include "model/members/Holz.h"
#include "model/positions/BasePosition.h"

#include <cmath>

namespace
{
// The long edge runs along the board within this angle in degrees and lies the board's width from
// the measuring plane within the distance.
constexpr double kGegenkanteGrad = 0.01;
constexpr double kGegenkanteAbstand = 0.001;
// A partner whose Y axis rises more than this along the board's Z axis gets no notch.
constexpr double kKehlSitzNeigung = 0.026;

CHolzFlaeche* ErsteFlaeche(const CHolzMultiPlane& koerper, int nArt)
{
    for (int i = 1; i <= koerper.GetAnzahlFlaechen(); ++i)
        if (koerper.GetFlaeche(i)->GetFlaechenArt() == nArt)
            return koerper.GetFlaeche(i);
    return nullptr;
}

// The point where the edge's segment meets the plane.
bool Schnitt(const CEbene& ebene, const CKante& kante, CPunkt& p)
{
    return ebene.Durchstosspunkt(kante, TRUE, p) != FALSE;
}
} // namespace

BOOL CMaschinenUebergabe::FindeGegenkante(CKante& kante, const CPunkt& richtung) const
{
    const CHolzFlaeche* pVorne = ErsteFlaeche(*m_pAktuellerKoerper, CHolzFlaeche::kMinusY);
    const CHolzFlaeche* pHinten = ErsteFlaeche(*m_pAktuellerKoerper, CHolzFlaeche::kPlusY);
    if (!pVorne || !pHinten)
        return FALSE;
    CPunkt x;
    CPunkt y;
    m_pAktuellesHolz->GetRichtungX(x);
    m_pAktuellesHolz->GetRichtungY(y);
    // The face away from the one whose normal the Y axis runs along, measured against that one.
    const bool bVorneMisst = y.IsParallelWinkel(*pVorne->GetNormale(), kGegenkanteGrad);
    const CHolzFlaeche& gesucht = bVorneMisst ? *pHinten : *pVorne;
    const CEbene& mess = *(bVorneMisst ? pVorne : pHinten)->GetEbene();
    const CKurve* pKurve = gesucht.GetKurve(1);
    for (int k = 1; pKurve && k <= pKurve->GetAnzahlKanten(); ++k)
    {
        const CObjKante* pKante = pKurve->GetKante(k, TRUE);
        if (!pKante || !pKante->IsStrecke())
            continue;
        const CPunkt a = *pKante->GetAnfangsPunkt(pKurve);
        const CPunkt e = *pKante->GetEndPunkt(pKurve);
        if (!(e - a).IsParallelWinkel(x, kGegenkanteGrad) ||
            std::fabs(mess.Abstand(a) + m_dBreite) >= kGegenkanteAbstand)
            continue;
        kante = (e - a).Skalarprodukt(richtung) < 0.0 ? CKante(e, a) : CKante(a, e);
        return TRUE;
    }
    return FALSE;
}

BOOL CMaschinenUebergabe::KehlbohlenKerven(CHolz& partner)
{
    const CBasePosition* pPosition = m_pAktuellesHolz->GetPosition();
    const CTraegerKante* pKehle = pPosition ? pPosition->GetTraegerKante() : nullptr;
    CKante G;
    if (!pKehle || !FindeGegenkante(G, *pKehle->GetEndPunkt() - *pKehle->GetAnfangsPunkt()))
        return FALSE;
    CPunkt x;
    CPunkt y;
    CPunkt z;
    m_pAktuellesHolz->GetRichtungen(x, y, z);
    const CPunkt g0 = *G.GetAnfangsPunkt();
    const CEbene E3 = kerven::EbeneDurch(y, g0);
    double dMin = 0.0;
    double dMax = 0.0;
    GetKoerperAbstandsbereich(*m_pAktuellerKoerper, E3, dMin, dMax);
    const bool bSeitlich = IsZero(dMin);

    const std::vector<CHolzFlaeche*> flaechen = kerven::SammleSeitenflaechen(*m_pAktuellerKoerper);
    std::vector<CKante> kanten = kerven::SammleAchskanten(partner);
    kerven::BehalteDurchstossendeKanten(kanten, flaechen);
    if (kanten.empty())
        return FALSE;
    kerven::BehalteNaechsteKante(kanten, G);
    if (kerven::SammleDurchstosspunkte(kanten, flaechen, true).empty())
        return FALSE;
    // From the edge's end farther from the opposite edge towards the nearer; the board's underside
    // and the plane across its height from it.
    CPunkt naeher;
    CPunkt ferner;
    kerven::NaeheresEnde(kanten.front(), G, naeher, ferner);
    CPunkt D = kerven::AlsRichtung(naeher - ferner);
    D.Normiere();
    const CEbene Ez = kerven::EbeneDurch(z, g0);
    CEbene EzGegen = Ez;
    GetKoerperAbstandsbereich(*m_pAktuellerKoerper, Ez, dMin, dMax);
    EzGegen.VerschiebeNormal(IsZero(dMin) ? dMax : dMin);
    CPunkt Yp;
    CPunkt Zp;
    if (!Schnitt(Ez, kanten.front(), Yp) || !Schnitt(EzGegen, kanten.front(), Zp))
        return FALSE;

    CPunkt R = D - D.Skalarprodukt(z) * z;
    R.Normiere();
    const double w1 = kerven::BegrenzterAcos(R.Skalarprodukt(D));
    CPunkt u = kerven::AlsRichtung(*G.GetEndPunkt() - g0);
    u.Normiere();
    const double w2 = kerven::BegrenzterAcos(u.Skalarprodukt(R));
    CPunkt yPartner;
    partner.GetRichtungY(yPartner);
    if (std::fabs(z.Skalarprodukt(yPartner)) > kKehlSitzNeigung)
        return TRUE;
    CPunkt Q = z.Kreuzprodukt(R);
    Q.Normiere();
    if (Q.Skalarprodukt(y) < 0.0)
        Q = -Q;
    const bool bVorn = std::fabs(E3.Abstand(Zp)) >= std::fabs(E3.Abstand(Yp));
    const CPunkt O = bVorn ? Yp : Zp;
    CPunkt M;
    if (!E3.Durchstosspunkt(O, M, &Q))
        return TRUE;

    CPunkt waagerecht = CPunkt(0.0, 0.0, 1.0).Kreuzprodukt(D);
    waagerecht.Normiere();
    const CPunkt uOhne = u - u.Skalarprodukt(waagerecht) * waagerecht;
    auto pKerve = std::make_unique<CMaschinenKerve>(D.Skalarprodukt(uOhne) > GeoEps() ? 7 : 6);
    pKerve->m_Position = InHolzSystem(M);
    pKerve->m_dTiefe = (O - M).Betrag();
    pKerve->m_dWinkel1 = w1;
    pKerve->m_dWinkel2 = w2;
    pKerve->m_nSeite = CMaschinenBearbeitung::kAnfang;
    pKerve->m_nFlaeche = bSeitlich ? CMaschinenBearbeitung::kLinks : CMaschinenBearbeitung::kRechts;
    pKerve->m_nLage = bSeitlich == bVorn ? CMaschinenBearbeitung::kEnde : CMaschinenBearbeitung::kAnfang;
    CMaschinenSaetze* pListe = GetMaschinenListe();
    if (!pListe)
        return TRUE;
    if (m_nFamilie != kFamilieSchmidler)
    {
        if (!m_nKervenOption)
            pListe->push_back(std::move(pKerve));
        else
        {
            const int nEnde = bVorn ? CMaschinenBearbeitung::kAnfang : CMaschinenBearbeitung::kEnde;
            if (bSeitlich)
                ErsatzkerveHinten(Yp, Zp, w2, nEnde);
            else
                ErsatzkerveVorne(Yp, Zp, w2, nEnde);
        }
        return TRUE;
    }
    // The Schmidler machines take the seat's two points and its slope in the face.
    CPunkt A = InHolzSystem(Yp);
    CPunkt B = InHolzSystem(Zp);
    if ((A.z > B.z) == bSeitlich)
        std::swap(A, B);
    pKerve->m_Punkt3 = A;
    pKerve->m_Punkt4 = B;
    if (A.z > B.z)
        std::swap(A, B);
    double v = (A - B).GetNeigungswinkel();
    if (v < 0.0)
        v += kPi;
    if ((A.x < B.x && v > kPi / 2.0) || (A.x >= B.x && v < kPi / 2.0))
        v = kPi - v;
    if (!bSeitlich)
        v = kPi - v;
    pKerve->m_dWinkel1 = w2;
    pKerve->m_dWinkel2 = v;
    pListe->push_back(std::move(pKerve));
    return TRUE;
}
