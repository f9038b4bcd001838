// Measures of an area's plane and centroid, moving and mapping it with roll-back, reversing it,
// moving one boundary edge, and finding edges and neighbouring areas and the head pattern across one.
#include "geometry/areas/Flaeche.h"

#include "core/SwallowExceptions.h"
#include "geometry/AffineAbbildung.h"
#include "geometry/areas/KopfMusterHersteller.h"
#include "geometry/curves/TransformStruct.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
CPunkt Einheitsvektor(const CPunkt& a, const CPunkt& b)
{
    CPunkt d = b - a;
    d.Normiere();
    return d;
}
} // namespace

bool CFlaeche::IsKleinerAls(CFlaeche& andere)
{
    const double dEigen = BerechneInhalt();
    return andere.BerechneInhalt() > dEigen;
}

bool CFlaeche::GetSchwerpunkt(CPunkt& s) const
{
    s = CPunkt(0, 0, 0);
    const CKurve* pAussen = GetAussenKurve();
    if (IsLeer() || pAussen == nullptr || !pAussen->IsBegrenzt())
        return false;
    try
    {
        const CAffineAbbildung rahmen(GetHorizontalWinkel(), 0.0, GetNeigungswinkel(), nullptr, TRUE);
        const int m = pAussen->IsGeometrieGesetzt() ? pAussen->GetAnzahlKanten() : 0;
        if (m < 3)
            return false;
        // Frame coordinates of the corners, seen along the curve without turning a shared edge; x and
        // y of the previous, this and the next corner roll on.
        const auto bild = [&](int j)
        { return rahmen.GetBild(*pAussen->GetKante(j, TRUE)->GetAnfangsPunkt(pAussen)); };
        const CPunkt erste = bild(1);
        CPunkt vorher = bild(m), jetzt = erste;
        double a2 = 0.0, cx = 0.0, cy = 0.0;
        for (int j = 1; j <= m; ++j)
        {
            const CPunkt nachher = j == m ? erste : bild(j + 1);
            const double x = jetzt.x, y = jetzt.y;
            a2 += x * (nachher.y - vorher.y);
            cx += x * (nachher.x * nachher.y + x * (nachher.y - vorher.y) - vorher.x * vorher.y);
            cy += y * (vorher.x * vorher.y - (nachher.x - vorher.x) * y - nachher.x * nachher.y);
            vorher = jetzt;
            jetzt = nachher;
        }
        if (std::fabs(a2) <= GeoEps())
            return false;
        CPunkt lokal(cx / (3.0 * a2), cy / (3.0 * a2), erste.z);
        lokal.SetPosition(TRUE);
        s = rahmen.GetUrbildPunkt(lokal);
        return true;
    }
    catch (...)
    {
        // No centroid (0) for an area that cannot be measured; callers test the answer.
        DropCaughtException(_T("CFlaeche::GetSchwerpunkt"));
        s = CPunkt(0, 0, 0);
        return false;
    }
}

double CFlaeche::GetHorizontalWinkel() const
{
    return m_pEbene ? m_pEbene->GetHorizontalWinkel() : 0.0;
}

double CFlaeche::GetNeigungswinkel() const
{
    return m_pEbene ? m_pEbene->GetNeigungswinkel() : 0.0;
}

void CFlaeche::Verschiebe(CPunkt v)
{
    v.SetPosition(TRUE);
    CAffineAbbildung verschiebung(CPunkt(1, 0, 0), CPunkt(0, 1, 0), &v);
    Transformiere(&verschiebung, nullptr);
}

void CFlaeche::VerschiebeNormal(double a)
{
    Verschiebe(a * *GetNormale());
}

int CFlaeche::Transformiere(CAffineAbbildung* pAbbildung, TransformStruct* pPunkte)
{
    if (pAbbildung == nullptr || !pAbbildung->IsRegulaer())
        return 0;
    std::unique_ptr<TransformStruct> eigene;
    try
    {
        if (pPunkte == nullptr)
        {
            // An area without points and plane has nothing to map; the whole plane has no points,
            // only its plane moves.
            const int nPunkte = m_pGeoSet->GetPunktSet().GetAnzahl();
            if (nPunkte == 0 && (m_pEbene == nullptr || !m_pEbene->IsValid()))
                return 0;
            eigene = std::make_unique<TransformStruct>(std::max(nPunkte, 1));
            pPunkte = eigene.get();
        }
        const CRefPointer<CObjEbene> neueEbene(
            new CObjEbene(m_pEbene && m_pEbene->IsValid() ? pAbbildung->GetBild(*m_pEbene) : CEbene()));
        for (int i = 1; i <= GetAnzahlKurven(); ++i)
        {
            if (m_kurven.GetAt(i)->Transformiere(pAbbildung, pPunkte))
                continue;
            RollBackTransformation(*pAbbildung, i);
            return 0;
        }
        m_pEbene = neueEbene;
        return 1;
    }
    catch (...)
    {
        // A map that fails answers 0 with the area's geometry dropped, which its callers test.
        DropCaughtException(_T("CFlaeche::Transformiere"));
        VerwerfeGeometrie(false);
        return 0;
    }
}

void CFlaeche::RollBackTransformation(const CAffineAbbildung& abbildung, int nFehler)
{
    const std::unique_ptr<CAffineAbbildung> inverse = abbildung.CreateInverse();
    TransformStruct zurueck(m_pGeoSet->GetPunktSet().GetAnzahl() + 1);
    for (int k = 1; k < nFehler && GetAnzahlKurven() > 0; ++k)
        if (!inverse || !m_kurven.GetAt(k)->Transformiere(inverse.get(), &zurueck))
        {
            VerwerfeGeometrie(true);
            return;
        }
}

void CFlaeche::VerwerfeGeometrie(bool bDefekt)
{
    m_pEbene = nullptr;
    for (int i = GetAnzahlKurven(); i >= 2; --i)
    {
        m_kurven.GetAt(i)->SetFlaeche(nullptr);
        m_kurven.RemoveAt(i);
    }
    UpdateStatus();
    if (bDefekt)
        m_nStatus |= StatusDefekt;
    m_dInhalt = 0.0;
}

int CFlaeche::Umdrehen()
{
    if (!IsGeometrieGesetzt())
        return 0;
    int i = 1;
    try
    {
        for (; i <= GetAnzahlKurven(); ++i)
            m_kurven.GetAt(i)->Umdrehen();
        if (m_pEbene)
            m_pEbene->Umdrehen();
        return 1;
    }
    catch (...)
    {
        // A turn that fails is undone below and answers 0.
        DropCaughtException(_T("CFlaeche::Umdrehen"));
    }
    try
    {
        for (int k = 1; k < i; ++k)
            m_kurven.GetAt(k)->Umdrehen();
    }
    catch (...)
    {
        // What cannot be turned back is emptied: 0 then means an empty area.
        DropCaughtException();
        Leeren();
        Initialisiere();
    }
    return 0;
}

CKurve* CFlaeche::FindeKurveMitKante(const CKante* k) const
{
    for (const int nModus : {1, 2})
        for (int i = 1; i <= GetAnzahlKurven(); ++i)
            if (CKurve* pKurve = m_kurven.GetAt(i); pKurve && pKurve->FindKante(k, nModus))
                return pKurve;
    return nullptr;
}

template <class Schritt>
int CFlaeche::VerschiebeKanteAufKurve(CObjKante* pKante, double dWeg, Schritt verschiebe)
{
    if (!IsGueltig())
        return 0;
    if (dWeg < GeoEps())
        return 1;
    CKurve* pKurve = FindeKurveMitKante(pKante);
    if (pKurve == nullptr)
        return 0;
    const int nErgebnis = verschiebe(*pKurve);
    if (nErgebnis)
    {
        Pruefe(0);
        BerechneInhalt();
    }
    return nErgebnis;
}

int CFlaeche::VerschiebeKante(CObjKante* pKante, double dAbstand, CObjKante** ppNeu)
{
    return VerschiebeKanteAufKurve(pKante, std::fabs(dAbstand),
                                   [&](CKurve& kurve)
                                   { return kurve.VerschiebeKanteParallel(pKante, dAbstand, ppNeu, TRUE); });
}

int CFlaeche::VerschiebeKante(CObjKante* pKante, double dAbstand)
{
    CObjKante* pNeu = nullptr;
    return VerschiebeKante(pKante, dAbstand, &pNeu);
}

int CFlaeche::VerschiebeKanteUm(CObjKante* pKante, CPunkt v, CObjKante** ppNeu)
{
    return VerschiebeKanteAufKurve(pKante, v.Betrag(),
                                   [&](CKurve& kurve) { return kurve.VerschiebeKante(pKante, v, ppNeu); });
}

int CFlaeche::VereinigeKanten()
{
    int nSumme = 0;
    for (int i = 1; i <= GetAnzahlKurven(); ++i)
        if (CKurve* pKurve = m_kurven.GetAt(i))
            nSumme += pKurve->VereinigeKanten();
    return nSumme;
}

BOOL CFlaeche::GetKopfMusterAnKante(CRefPointer<CKopfMuster>& ergebnis, const CObjKante& kante,
                                    double dBezugsRichtung, double dRichtung) const
{
    ergebnis = CRefPointer<CKopfMuster>();
    const CRefObject* pAussen = GetAussenKurve();
    const CRefObject* pNachbar = nullptr;
    if (pAussen && pAussen == kante.GetKurveVorwaerts())
        pNachbar = kante.GetKurveRueckwaerts();
    else if (pAussen && pAussen == kante.GetKurveRueckwaerts())
        pNachbar = kante.GetKurveVorwaerts();
    const auto* pNachbarKurve = KindCast<const CKurve>(pNachbar);
    const CFlaeche* pNachbarFlaeche = pNachbarKurve ? pNachbarKurve->GetFlaeche() : nullptr;
    if (!pNachbarFlaeche)
        return FALSE;
    const CPunkt horizontal(1.0, dBezugsRichtung, 0.0, TRUE);
    CPunkt w = pNachbarFlaeche->GetNormale()->Kreuzprodukt(horizontal);
    if (!w.Normiere())
        return FALSE;
    const CPunkt u(1.0, w.GetWinkelXY(), 0.0, TRUE);
    const CPunkt v(1.0, dRichtung - M_PI / 2.0, 0.0, TRUE);
    if ((u - v).Betrag() < GeoEps())
        w = -1.0 * w;
    double dWinkel = w.GetNeigungswinkel();
    if (w.z > GeoEps())
        dWinkel -= M_PI;
    ergebnis = CKopfMusterHersteller::Get().FreierWinkel(dWinkel);
    return TRUE;
}

bool CFlaeche::GetNachbarFlaeche(int n, CFlaeche*& pNachbar) const
{
    pNachbar = nullptr;
    if (GetAnzahlKanten() == 0)
        return false;
    const CObjKante* e = GetKante(n, FALSE);
    const auto* pVor = KindCast<const CKurve>(e->GetKurveVorwaerts());
    const auto* pRueck = KindCast<const CKurve>(e->GetKurveRueckwaerts());
    if (pRueck && pRueck->GetFlaeche() == this)
        pNachbar = pVor ? pVor->GetFlaeche() : nullptr;
    else if (pVor && pVor->GetFlaeche() == this && pRueck)
        pNachbar = pRueck->GetFlaeche();
    return pNachbar != nullptr;
}

double CFlaeche::Aehnlichkeit(const CPunkt& a, const CPunkt& b, CObjKante* k) const
{
    if (k == nullptr)
        return 0.0;
    const CPunkt m1 = 0.5 * (a + b);
    const CPunkt d1 = Einheitsvektor(a, b);
    const CPunkt& s = *k->GetAnfangsPunkt();
    const CPunkt& e = *k->GetEndPunkt();
    const CPunkt m2 = 0.5 * (s + e);
    const CPunkt d2 = Einheitsvektor(s, e);
    return 1.0 / (0.01 * (m1 - m2).Betrag() + (d1 - d2).Betrag() + 1.0);
}

CKante* CFlaeche::FindeKanteUnter(const CPunkt& a, const CPunkt& b, double* pWert, bool bMitNachbar,
                                  const CFlaeche* pBezug) const
{
    CObjKante* pBeste = nullptr;
    double dBester = 0.0;
    const int n = GetAnzahlKanten();
    for (int i = 1; i <= n; ++i)
    {
        CObjKante* e = GetKante(i, FALSE);
        if (bMitNachbar && e->GetNachbarFlaeche(pBezug, TRUE) == nullptr)
            continue;
        const CPunkt& s = *e->GetAnfangsPunkt();
        const CPunkt& t = *e->GetEndPunkt();
        if (s == a && t == b)
        {
            pBeste = e;
            dBester = 1.0;
            break;
        }
        if (const double d = Aehnlichkeit(a, b, e); d > dBester)
        {
            pBeste = e;
            dBester = d;
        }
    }
    if (pWert != nullptr)
        *pWert = dBester;
    return pBeste;
}

CKante* CFlaeche::FindeKante(const CPunkt& a, const CPunkt& b, double* pWert) const
{
    return FindeKanteUnter(a, b, pWert, false, nullptr);
}

CKante* CFlaeche::FindeKanteMitNachbar(CFlaeche* pBezug, const CPunkt& a, const CPunkt& b,
                                       double* pWert) const
{
    return FindeKanteUnter(a, b, pWert, true, pBezug);
}

CKante* CFlaeche::FindeKanteBeidseitig(const CPunkt& a, const CPunkt& b, double* pWert) const
{
    double dHin = 0.0, dRueck = 0.0;
    CKante* pHin = FindeKante(a, b, &dHin);
    CKante* pRueck = FindeKante(b, a, &dRueck);
    if (pWert != nullptr)
        *pWert = dHin > dRueck ? dHin : dRueck;
    return dHin > dRueck ? pHin : pRueck;
}
