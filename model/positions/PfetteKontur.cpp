// The purlin's contour: where its members end. Positions along the purlin are measured along v, its
// X axis laid level and made unit: the place of a point p is v·p.
//
// ModifyKontur runs, on the faces the position found:
//   1. the faces are projected into the plane through the reference point square to Z;
//   2. without a face, a valid cross-section gets one over the whole carrier plane;
//   3. a fixed Anfang or Laenge cuts the faces, the nearest face ending exactly in the cut;
//   4. where the end rules apply (every plane but those dormer sides that do not allow them), the
//      end edges at hips and valleys move by their settings, those at gables by the gable rule;
//   5. the faces become rectangles, one each or all in one (EinzelRechtecke);
//   6. Anfang and Laenge that are not fixed take the faces' extent in the carrier plane's frame.
// A step that fails leaves the faces as the last completed step made them; the failure joins the
// computation's failures.
#include "model/positions/Pfette.h"

#include "core/SwallowExceptions.h"
#include "geometry/Ebene.h"
#include "geometry/GeoFunktionen.h"
#include "geometry/Parameter.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerArray.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerFlaechenDienste.h"
#include "model/carriers/TraegerFlaechenSchnitt.h"
#include "model/carriers/TraegerKante.h"
#include "model/carriers/TraegerRahmen.h"
#include "model/groundplan/Geschoss.h"
#include "model/groundplan/Wand.h"
#include "model/positions/BasePosition.h"
#include "model/services/GesamtBerechnungsDienste.h"
#include "model/services/PfettenDienste.h"
#include "model/settings/DachEinstellungen.h"
#include "model/settings/SettingFunctions.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>
#include <utility>

namespace
{
constexpr LPCTSTR kModifyKontur =
    _T("void CPfette::ModifyKontur(CTraegerArray& KonturFlaechen, CBasePosition& Pos)");

// The gable rules of "PfettenAnGiebelSchalter".
constexpr int kGiebelVerschieben = 0;
constexpr int kGiebelAussen = 1;
constexpr int kGiebelInnen = 2;
constexpr int kGiebelLassen = 3;

BOOL IstFest(const CBasisWert& wert)
{
    return wert.m_Status == CBasisWert::kEntered;
}

// The six purlin settings, read on every run so that a change of the settings counts at once; all 0
// without a settings record.
struct SEndenRegeln
{
    double dGrat = 0.0, dKehle = 0.0, dGiebel = 0.0;
    BOOL bGrat = FALSE, bKehle = FALSE;
    int nGiebel = kGiebelVerschieben;

    SEndenRegeln()
    {
        if (const CDachEinstellungen* p = GetEinstellungen<CDachEinstellungen>())
        {
            dGrat = p->m_PfettenAnGraten;
            bGrat = p->m_PfettenAnGrateVerlaengern != 0;
            dKehle = p->m_PfettenAnKehlen;
            bKehle = p->m_PfettenAnKehlenVerlaengern != 0;
            dGiebel = p->m_PfettenAnGiebeln;
            nGiebel = p->m_PfettenAnGiebelSchalter;
        }
    }
};

// The faces of the last completed step. The steps replace faces by new ones, so sharing them keeps
// them; a step that moves the edges of the faces themselves has them copied first.
class CLetzterStand
{
public:
    explicit CLetzterStand(CTraegerArray& flaechen) : m_flaechen(flaechen) { Merke(FALSE); }
    void Merke(BOOL bKopie)
    {
        m_stand.RemoveAll();
        m_stand.Uebernehme(m_flaechen, bKopie);
    }
    void StelleWiederHer()
    {
        m_flaechen.RemoveAll();
        m_flaechen.Uebernehme(m_stand, FALSE);
    }

private:
    CTraegerArray& m_flaechen;
    CTraegerArray m_stand;
};

CPunkt Richtung(const CPunkt& p)
{
    CPunkt d = p;
    d.SetPosition(FALSE);
    return d;
}

// The start and end corner of the house side on its outer face, where a gable wall is measured.
std::pair<CPunkt, CPunkt> AussenEcken(CWand& wand)
{
    return {wand.GetC(), wand.GetD()};
}

// Whether the point lies in the plane; a point kept as a direction by its part along the normal.
bool LiegtIn(const CEbene& ebene, const CPunkt& p)
{
    if (p.IsPosition())
        return std::fabs(ebene.Abstand(p)) <= GeoEps();
    return std::fabs(ebene.GetNormale().Skalarprodukt(p)) <= GeoEps2();
}
} // namespace

void CPfette::ModifyKontur(CTraegerArray& konturFlaechen, CBasePosition& position)
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return;
    CLetzterStand stand(konturFlaechen);
    try
    {
        const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
        const CPunkt x = Richtung(rahmen[0]);
        const CPunkt y = Richtung(rahmen[1]);
        const CPunkt z = Richtung(rahmen[2]);
        const CPunkt& bezug = rahmen[3];
        CBasePosition::ProjiziereKonturFlaechen(konturFlaechen, CEbene(bezug, z));
        if (konturFlaechen.GetSize() == 0 && IstQuerschnittGueltig())
        {
            CRefPointer<CTraegerFlaeche> pFlaeche;
            ErzeugeKonturFlaeche(pFlaeche, position);
            konturFlaechen.RemoveAll();
            if (pFlaeche)
                konturFlaechen.Add(pFlaeche);
        }
        stand.Merke(FALSE);
        SchneideAnfangLaenge(konturFlaechen, position);
        if (EndenAnpassungErlaubt(pTF))
        {
            stand.Merke(TRUE);
            PasseEndenAn(konturFlaechen, bezug, x, y, z);
        }
        stand.Merke(FALSE);
        if (m_EinzelRechtecke.m_Value != 0)
            KonturFlaechenAlsRechtecke(konturFlaechen, 1, position);
        else
            KonturFlaecheAlsRechteck(konturFlaechen, 1, position);
        stand.Merke(FALSE);

        CPunkt s(DBL_MAX, DBL_MAX, DBL_MAX), e(-DBL_MAX, -DBL_MAX, -DBL_MAX);
        bool bEcken = false;
        for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
            if (const CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i))
                for (const CTraegerKante* pKante : pFlaeche->GetTraegerKanten())
                {
                    CPunkt p = *pKante->GetAnfangsPunkt();
                    TransformiereZwischenObjekten(p, nullptr, pTF);
                    s = CPunkt(std::min(s.x, p.x), std::min(s.y, p.y), std::min(s.z, p.z));
                    e = CPunkt(std::max(e.x, p.x), std::max(e.y, p.y), std::max(e.z, p.z));
                    bEcken = true;
                }
        if (!bEcken)
            return;
        if (!IstFest(m_Anfang))
        {
            m_Anfang.m_Value = s.x;
            m_Anfang.m_Status = CBasisWert::kSet;
        }
        if (!IstFest(m_Laenge))
        {
            m_Laenge.m_Value = e.x - s.x;
            m_Laenge.m_Status = CBasisWert::kSet;
        }
    }
    catch (...)
    {
        // Dropped here because it is not lost: the purlin keeps the faces of the last step that
        // completed, and the failure is told with the computation's others after its run.
        stand.StelleWiederHer();
        DropCaughtException(kModifyKontur);
        CGesamtBerechnungsDienste::Get().VermerkeFehler(kModifyKontur);
    }
}

void CPfette::ErzeugeKonturFlaeche(CRefPointer<CTraegerFlaeche>& pFlaeche,
                                   const CBasePosition& position) const
{
    pFlaeche = nullptr;
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (!pTF)
        return;
    const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
    const CPunkt x = Richtung(rahmen[0]);
    const CPunkt& o = rahmen[3];
    const CPunkt r = Richtung(pTF->GetRichtungsvektor());

    // The plane's corners furthest back and forth along its level direction.
    CArray<CPunkt*> ecken;
    pTF->GetPunkte(ecken);
    const CPunkt* pA = nullptr;
    const CPunkt* pB = nullptr;
    for (int i = 0; i < ecken.GetSize(); ++i)
    {
        const double d = r.Skalarprodukt(*ecken[i]);
        if (!pA || d < r.Skalarprodukt(*pA))
            pA = ecken[i];
        if (!pB || d > r.Skalarprodukt(*pB))
            pB = ecken[i];
    }
    CPunkt i1, i2;
    const bool bSchnitte =
        pA && pB && CEbene(*pA, r).Durchstosspunkt(o, i1, &x) && CEbene(*pB, r).Durchstosspunkt(o, i2, &x);
    for (int i = 0; i < ecken.GetSize(); ++i)
        delete ecken[i];
    if (!bSchnitte)
        return;

    const CPunkt breite = GetBreiteMass() * Richtung(rahmen[1]);
    CPunkt nah, fern;
    switch (GetBreite()->m_Bezug)
    {
    case 0:
        fern = breite;
        break;
    case 1:
        nah = -1.0 * breite;
        break;
    case 2:
        nah = -0.5 * breite;
        fern = 0.5 * breite;
        break;
    default:
        break;
    }
    BildeTraegerFlaecheAusEcken(pFlaeche, i1 + nah, i2 + nah, i2 + fern, i1 + fern);
}

void CPfette::SchneideAnfangLaenge(CTraegerArray& konturFlaechen, const CBasePosition& position) const
{
    const CTraegerFlaeche* pTF = position.GetTraegerFlaeche();
    if (konturFlaechen.GetSize() == 0 || !pTF || (!IstFest(m_Anfang) && !IstFest(m_Laenge)))
        return;
    const std::array<CPunkt, 4>& rahmen = position.GetRahmen();
    const CPunkt x = Richtung(rahmen[0]);
    const CPunkt y = Richtung(rahmen[1]);
    const CPunkt s = pTF->GetBezugspunkt() + m_Anfang.m_Value * x;
    // Keeps the faces on the plane's back side and ends the nearest one in it.
    const auto schneide = [&](const CEbene& ebene)
    {
        BeschneideTraegerFlaechen(konturFlaechen, ebene, nullptr);
        KappeTraegerFlaechen(konturFlaechen, x, y, ebene);
    };
    if (IstFest(m_Anfang))
        schneide(CEbene(s, -1.0 * x));
    if (IstFest(m_Laenge))
        schneide(CEbene(s + m_Laenge.m_Value * x, x));
}

BOOL CPfette::EndenAnpassungErlaubt(const CTraegerFlaeche* pTF) const
{
    if (!pTF)
        return FALSE;
    const CGaupe* pGaupe = pTF->GetHausGrund();
    return !pGaupe || CPfettenDienste::Get().ErlaubtPfettenAnpassung(*pGaupe, pTF->GetKennungsObjekt());
}

BOOL CPfette::PasseEndenAn(CTraegerArray& konturFlaechen, const CPunkt& bezug, const CPunkt& x,
                           const CPunkt& y, const CPunkt& z) const
{
    const SEndenRegeln regeln;
    if (!regeln.bGrat && !regeln.bKehle && regeln.nGiebel == kGiebelLassen)
        return FALSE;
    CPunkt v(x.x, x.y, 0.0, FALSE, FALSE);
    if (!v.Normiere())
        return FALSE;
    const double eps = GeoEps();
    const CEbene achse(bezug, y);
    for (int i = konturFlaechen.m_nBase; i <= konturFlaechen.GetUpperBound(); ++i)
    {
        CTraegerFlaeche* pFlaeche = konturFlaechen.GetAt(i);
        CKurve* pUmriss = pFlaeche ? pFlaeche->GetAussenKurve() : nullptr;
        if (!pUmriss)
            continue;
        double dMin = DBL_MAX, dMax = -DBL_MAX;
        std::set<const CKante*> offen;
        for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
        {
            const CObjKante* pKante = pUmriss->GetKante(j);
            const double d = v.Skalarprodukt(*pKante->GetAnfangsPunkt());
            dMin = std::min(dMin, d);
            dMax = std::max(dMax, d);
            offen.insert(pKante);
        }
        // Moving an edge may add edges; those are not open, and the count is read on every step.
        for (int j = 1; j <= pUmriss->GetAnzahlKanten(); ++j)
        {
            auto* pKante = dynamic_cast<CTraegerKante*>(pUmriss->GetKante(j));
            if (!pKante || offen.erase(pKante) == 0)
                continue;
            const CPunkt a = *pKante->GetAnfangsPunkt();
            const CPunkt b = *pKante->GetEndPunkt();
            if (LiegtIn(achse, a) == LiegtIn(achse, b))
                continue;
            const BOOL bGrat = pKante->IsArt1() && regeln.bGrat;
            const BOOL bKehle = pKante->IsArt2() && regeln.bKehle;
            const BOOL bGiebel = pKante->IsArt7();
            if (bGrat || bKehle || (bGiebel && regeln.nGiebel == kGiebelVerschieben))
            {
                // The side of e away from the face: the outline's course along e turned away
                // from the face's normal, whichever way the cut that made the face runs it round.
                const CPunkt lauf = *pKante->GetEndPunkt(pUmriss) - *pKante->GetAnfangsPunkt(pUmriss);
                const CPunkt* pNormale = pFlaeche->GetNormale();
                const double dUmlauf = pNormale && pNormale->Skalarprodukt(z) < 0.0 ? -1.0 : 1.0;
                const CEbene stirn(a, dUmlauf * Richtung(lauf).Kreuzprodukt(z));
                const BOOL bEnde = stirn.Abstand(a + v) > eps;
                if (bEnde ? IstFest(m_Laenge) : IstFest(m_Anfang))
                    continue;
                const double d = bGrat ? regeln.dGrat : bKehle ? regeln.dKehle : regeln.dGiebel;
                if (std::fabs(d) < eps)
                    continue;
                CObjKante* pNeu = nullptr;
                pFlaeche->VerschiebeKanteUm(pKante, (bEnde ? d : -d) * v, &pNeu);
            }
            else if (bGiebel && regeln.nGiebel != kGiebelLassen)
            {
                const BOOL bEnde = v.Skalarprodukt(a) > 0.5 * (dMin + dMax);
                CWand* pWand = SucheGiebelWand(*pKante, v, dMin, dMax, bEnde);
                if (!pWand || (bEnde ? IstFest(m_Laenge) : IstFest(m_Anfang)))
                    continue;
                const auto [wa, wb] = AussenEcken(*pWand);
                CPunkt m((wb - wa).y, -(wb - wa).x, 0.0, FALSE, FALSE);
                if (m.Betrag() > eps)
                    m.Normiere();
                CPunkt q = regeln.nGiebel == kGiebelAussen ? wa : wa - pWand->GetWandstaerke() * m;
                q = q + (bEnde ? regeln.dGiebel : -regeln.dGiebel) * v;
                // The edge moves parallel to itself onto the plane through q square to the wall.
                const double dAbstand = CEbene(q, m).Abstand(a);
                CObjKante* pNeu = nullptr;
                pFlaeche->VerschiebeKanteUm(pKante, -dAbstand * m, &pNeu);
            }
        }
    }
    return TRUE;
}

CWand* CPfette::SucheGiebelWand(const CTraegerKante& kante, const CPunkt& v, double dMin, double dMax,
                                BOOL bEnde) const
{
    const CGeschoss* pGeschoss = CTraegerFlaechenDienste::Get().GetAktuellesGeschoss();
    if (!pGeschoss || !kante.GetAnfangsPunkt() || !kante.GetEndPunkt())
        return nullptr;
    const double eps = GeoEps();
    const CPunkt s = *kante.GetAnfangsPunkt();
    const CPunkt t = *kante.GetEndPunkt();
    const double dAzimut = Richtung(t - s).GetWinkelXY();
    const CPunkt u(std::cos(dAzimut), std::sin(dAzimut), 0.0, FALSE, FALSE);
    CRefObjectArray<CWand> seiten;
    pGeschoss->GetHausseiten(seiten, TRUE, FALSE);
    CWand* pGewaehlt = nullptr;
    double dGewaehlt = 0.0;
    for (int i = seiten.m_nBase; i <= seiten.GetUpperBound(); ++i)
    {
        CWand* pWand = seiten.GetAt(i);
        if (!pWand || !CPfettenDienste::Get().IstKonstruktionsDefinition(pWand))
            continue;
        const auto [a, b] = AussenEcken(*pWand);
        const CPunkt richtung = Richtung(b - a);
        if (!richtung.IsParallel(u))
            continue;
        const double pa = v.Skalarprodukt(a);
        const double pb = v.Skalarprodukt(b);
        const auto neben = [&](double p) { return p >= dMin - eps && p <= dMax + eps; };
        if (!neben(pa) && !neben(pb))
            continue;
        CPunkt w(richtung.x, richtung.y, 0.0, FALSE, FALSE);
        if (!w.Normiere())
            continue;
        if (!IntervalleUeberlappenEcht(w.Skalarprodukt(s - a), w.Skalarprodukt(t - a), 0.0,
                                       w.Skalarprodukt(b - a)))
            continue;
        const double dLage = std::min(pa, pb);
        if (!pGewaehlt || (bEnde ? dLage > dGewaehlt : dLage < dGewaehlt))
        {
            pGewaehlt = pWand;
            dGewaehlt = dLage;
        }
    }
    return pGewaehlt;
}
