// The faces the roof layers leave out around a valley board. Beside a curved dormer the layers of
// the dormer's side plane stop at the board's top: that plane cut there is the missing face, and
// for the round dormer with wings (kind 5) also cut off where its wing begins. Elsewhere the
// pattern's own missing faces; a board raised by an offset stands off its plane, so each of them
// is carried out to the plane through the valley line square to the roof plane.
#include "model/positions/KehlBohle.h"

#include "geometry/Ebene.h"
#include "geometry/Kante.h"
#include "geometry/Parameter.h"
#include "geometry/areas/FlaechenAbstaende.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/openings/Gaupe.h"
#include "model/positions/BasePosition.h"
#include "model/positions/KantenPosition.h"

#include <cmath>
#include <optional>
#include <vector>

namespace
{
// The round dormer with wings.
constexpr int kGaupenArtRundMitFluegeln = 5;

// While a plane beside the edge is read, which walks its outline and so turns the edge to run
// along it, the edge keeps the way it ran.
class CKantenRichtungHalter
{
public:
    explicit CKantenRichtungHalter(CTraegerKante& kante)
        : m_Kante(kante), m_pVorwaerts(kante.GetFlaecheVorwaerts(TRUE))
    {
    }
    ~CKantenRichtungHalter()
    {
        if (m_Kante.GetFlaecheVorwaerts(TRUE) != m_pVorwaerts)
            m_Kante.Umdrehen();
    }
    CKantenRichtungHalter(const CKantenRichtungHalter&) = delete;
    CKantenRichtungHalter& operator=(const CKantenRichtungHalter&) = delete;

private:
    CTraegerKante& m_Kante;
    const CFlaeche* m_pVorwaerts;
};

std::optional<CPunkt> Durchstoss(const CEbene& ebene, const CPunkt& a, const CPunkt& b)
{
    if (CPunkt p; ebene.Durchstosspunkt(CKante(a, b), FALSE, p))
        return p;
    return std::nullopt;
}

// The face carried out to the plane P: its edge along the valley that lies farthest above W kept,
// the edges before and after it run on to P. Null when the face has no such edge or an edge
// misses P.
CRefPointer<CTraegerFlaeche> BisZurKehle(const CTraegerFlaeche& f, const CPunkt& richtung,
                                         const CEbene& ebeneW, const CEbene& P, const CTraegerFlaeche& tf)
{
    const std::vector<CTraegerKante*> kanten = f.GetTraegerKanten();
    const int n = static_cast<int>(kanten.size());
    int g = -1;
    double dWeitester = 0.0;
    for (int i = 0; i < n; ++i)
    {
        CPunkt r = kanten[i]->GetRichtung();
        if (!r.Normiere() || std::fabs(std::fabs(r.Skalarprodukt(richtung)) - 1.0) > GeoEps())
            continue;
        const double d = ebeneW.Abstand(*kanten[i]->GetAnfangsPunkt());
        if (g < 0 || d > dWeitester)
            g = i, dWeitester = d;
    }
    if (g < 0 || n < 3)
        return nullptr;
    const CTraegerKante& vorher = *kanten[(g + n - 1) % n];
    const CTraegerKante& nachher = *kanten[(g + 1) % n];
    const std::optional<CPunkt> X1 = Durchstoss(P, *vorher.GetAnfangsPunkt(), *vorher.GetEndPunkt());
    const std::optional<CPunkt> X2 = Durchstoss(P, *nachher.GetAnfangsPunkt(), *nachher.GetEndPunkt());
    if (!X1 || !X2)
        return nullptr;
    CRefObjectArray<CObjPunkt> punkte;
    for (const CPunkt& p :
         {*X1, CPunkt(*kanten[g]->GetAnfangsPunkt()), CPunkt(*kanten[g]->GetEndPunkt()), *X2})
        punkte.Add(new CObjPunkt(p));
    tf.RichtePunkteAus(punkte);
    CRefPointer<CTraegerFlaeche> pNeu(
        new CTraegerFlaeche(tf.GetBezugspunkt(), tf.GetArt(), tf.GetUnterArt(), punkte, nullptr));
    if (!pNeu->GetAussenKurve() || pNeu->IsLeer())
        return nullptr;
    SetzeFehlFlaechenKanten(*pNeu);
    return pNeu;
}
} // namespace

BOOL CKehlBohle::FindeBogenGaupe(CGaupe*& pGaupe, int& nSeite, CTraegerKante& kante) const
{
    pGaupe = nullptr;
    nSeite = 0;
    CFlaeche* pF1 = nullptr;
    CFlaeche* pF2 = nullptr;
    GetAnschlussFlaechen(pF1, pF2, kante);
    const CTraegerFlaeche* pFlaechen[2] = {dynamic_cast<CTraegerFlaeche*>(pF1),
                                           dynamic_cast<CTraegerFlaeche*>(pF2)};
    for (int i = 0; i < 2; ++i)
        if (CGaupe* pDavon = pFlaechen[i] ? pFlaechen[i]->GetHausGrund() : nullptr;
            pDavon && CTraegerFlaeche::IsBogenGaupe(*pDavon))
        {
            pGaupe = pDavon;
            nSeite = i;
            return TRUE;
        }
    return FALSE;
}

BOOL CKehlBohle::FindeBogenGaupe(CGaupe*& pGaupe, int& nSeite, const CKantenPosition& position) const
{
    pGaupe = nullptr;
    nSeite = 0;
    CTraegerKante* pKante = position.GetTraegerKante();
    return pKante && FindeBogenGaupe(pGaupe, nSeite, *pKante);
}

void CKehlBohle::FehlFlaechen(CTraegerArray& fehlFlaechen, const CHolz* pHolz, const CTraegerFlaeche& tf,
                              const CBasePosition& position) const
{
    CTraegerKante* pKante = position.GetTraegerKante();
    if (!pKante)
        return;
    CGaupe* pGaupe = nullptr;
    int nSeite = 0;
    if (FindeBogenGaupe(pGaupe, nSeite, *pKante))
    {
        if (CRefPointer<CTraegerFlaeche> pFlaeche;
            BerechneFehlFlaecheGegenueber(pFlaeche, position, tf, *pKante))
            fehlFlaechen.Add(pFlaeche);
        return;
    }
    const CKantenRichtungHalter halter(*pKante);
    CTraegerArray eigene;
    C2KantenHolz::FehlFlaechen(eigene, pHolz, tf, position);
    const CTraegerFlaeche* pW = WaehleTraegerFlaeche(*pKante);
    if (std::fabs(GetKantenVersatz()) < GeoEps() || !pW)
    {
        for (int i = eigene.m_nBase; i <= eigene.GetUpperBound(); ++i)
            fehlFlaechen.Add(eigene.GetAt(i));
        return;
    }
    CEbene ebeneW;
    pW->GetEbene(ebeneW);
    CPunkt richtung = pKante->GetRichtung();
    if (!richtung.Normiere())
        return;
    const CEbene P(*pKante->GetAnfangsPunkt(), richtung.Kreuzprodukt(*tf.GetNormale()));
    for (int i = eigene.m_nBase; i <= eigene.GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pFlaeche = eigene.GetAt(i))
            if (CRefPointer<CTraegerFlaeche> pNeu = BisZurKehle(*pFlaeche, richtung, ebeneW, P, tf))
                fehlFlaechen.Add(pNeu);
}

BOOL CKehlBohle::BerechneFehlFlaecheGegenueber(CRefPointer<CTraegerFlaeche>& pFlaeche,
                                               const CBasePosition& position, const CTraegerFlaeche& tf,
                                               CTraegerKante& kante) const
{
    pFlaeche = nullptr;
    const CTraegerFlaeche* pW = WaehleTraegerFlaeche(kante);
    if (!pW || &tf == pW || (kante.GetFlaecheP() != &tf && kante.GetFlaecheQ() != &tf) ||
        !position.IstKantenPosition() || position.GetTraegerKante() != &kante)
        return FALSE;
    CEbene ebeneW;
    pW->GetEbene(ebeneW);
    const double dNeigung = ebeneW.GetNeigungswinkel();
    const double cosNeigung = std::cos(dNeigung);
    if (std::fabs(cosNeigung) < GeoEps())
        return FALSE;
    CPunkt oben = pW->GetBezugspunkt();
    oben.z += GetStaerkeMass() / cosNeigung;
    const CKantenRichtungHalter halter(kante);
    pFlaeche = new CTraegerFlaeche;
    pFlaeche->Kopieren(tf);
    BeschneideTraegerFlaeche(pFlaeche, CEbene(oben, ebeneW.GetNormale()), nullptr);
    if (!pFlaeche)
        return FALSE;
    const CGaupe* pGaupe = tf.GetHausGrund();
    const double eps = GeoEps();
    if (pGaupe && pGaupe->m_Art.m_Value == kGaupenArtRundMitFluegeln &&
        pGaupe->m_FluegelGruppe[0].m_Value > eps && pGaupe->m_FluegelGruppe[1].m_Value > eps)
    {
        // Where the dormer's wing begins, measured up the roof plane from its eaves.
        const double dWinkel = ebeneW.GetHorizontalWinkel() - kPi / 2;
        const CPunkt u(std::cos(dWinkel), std::sin(dWinkel), 0.0);
        const double s =
            pGaupe->m_Versatz.m_Value - pGaupe->m_SeitenMass[0].m_Value + pGaupe->m_FluegelGruppe[0].m_Value;
        CPunkt fluegel(0.0, s, std::tan(dNeigung) * s + pW->GetBezugspunkt().z);
        TransformiereZwischenObjekten(fluegel, pW, nullptr);
        BeschneideTraegerFlaeche(pFlaeche, CEbene(fluegel, u), nullptr);
    }
    return pFlaeche != nullptr;
}
