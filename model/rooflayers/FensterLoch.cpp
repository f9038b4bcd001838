#include "model/rooflayers/FensterLoch.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"
#include "model/rooflayers/SchichtDach.h"
#include "model/rooflayers/SchichtDachKette.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CFensterLoch, CSchichtLoch, VERSIONABLE_SCHEMA | 2)

namespace
{
constexpr WORD kFensterLochVersion = 2;
// Version 1 named the window as a window of the wall's kind.
constexpr WORD kVersionMitDachFenster = 2;

// The window's hole outline at the layer's level, or nothing when its carrier plane has no
// identity object. The edges at the first two points are the lower edge, the rest the upper: each
// moves along the fall line by the window's edge value, and where the opening cuts that edge plumb
// (an edge-cut value of zero) by what the layer's rise adds along the slope.
std::vector<CPunkt> GehobeneLochKontur(const CAuswechslung& fenster, const CTraegerFlaeche& traeger,
                                       const CLevelMap* pEbenen)
{
    const CKennungsObject* pKennung = traeger.GetKennungsObjekt();
    const CPunkt* pNormale = traeger.GetNormale();
    const CStoerung* pStoerung = fenster.GetStoerung();
    if (!pKennung || !pNormale || !pStoerung)
        return {};
    const CPunkt n = *pNormale;
    const double s = traeger.GetNeigung();
    const double dAzimut = traeger.GetRichtung() + kPi / 2.0;
    const CPunkt d(std::cos(dAzimut) * std::cos(s), std::sin(dAzimut) * std::cos(s), std::sin(s));
    double a = fenster.GetRandWert(false);
    double b = -fenster.GetRandWert(true);
    const double t = std::tan(s);
    double h = 0.0;
    if (pEbenen)
    {
        CPunkt verschiebung;
        pEbenen->Summe(pKennung, n, h, verschiebung);
    }
    std::vector<CPunkt> punkte = pStoerung->GetLochKontur();
    if (std::fabs(fenster.GetRandSchnitt(false)) < GeoEps() && std::fabs(t) >= GeoEps())
        b -= h / t;
    if (std::fabs(fenster.GetRandSchnitt(true)) < GeoEps())
        a += t * h;
    for (std::size_t i = 0; i < punkte.size(); ++i)
        punkte[i] = punkte[i] + (i < 2 ? a : b) * d + h * n;
    return punkte;
}
} // namespace

CFensterLoch::CFensterLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf,
                           CAuswechslung* pFenster)
    : CSchichtLoch(pContainer, kopf), m_pFenster(pFenster)
{
    BerechneKontur(FALSE);
}

BOOL CFensterLoch::LiegtAuf(const CTraegerKennung* pKennung) const
{
    if (!pKennung)
        return TRUE;
    const CTraegerFlaeche* pTraeger = m_pFenster ? m_pFenster->GetTraegerFlaeche() : nullptr;
    const CTraegerKennung* pEigene = pTraeger ? pTraeger->GetKennung() : nullptr;
    return pEigene && pKennung->ContainsAll(*pEigene);
}

void CFensterLoch::BerechneKontur(BOOL bFlaechenLeeren)
{
    const CRefPointer<CFlaeche> pBisher = m_pKontur;
    m_pKontur = nullptr;
    if (const CTraegerFlaeche* pTraeger = m_pFenster ? m_pFenster->GetTraegerFlaeche() : nullptr)
    {
        const CSchichtDach* pBesitzer = GetBesitzer();
        // Dropped: a window whose outline cannot be raised cuts no face.
        SwallowExceptions(
            [&]
            {
                m_pKontur = KonturAusPunkten(GehobeneLochKontur(
                    *m_pFenster, *pTraeger, pBesitzer ? &pBesitzer->GetEbenen() : nullptr));
            },
            "CFensterLoch::BerechneKontur");
    }
    // A contour that comes out as it was leaves the faces it cut as they are: the start-up after a
    // load computes every window's contour again, and the project opened is the one saved.
    if (!bFlaechenLeeren && m_pKontur && pBisher && GleicheKontur(*pBisher, *m_pKontur))
        return;
    VerwirfFlaechen(bFlaechenLeeren || !m_pKontur);
}

BOOL CFensterLoch::PasseFensterAn(const CTraegerKennung* pKennung)
{
    if (pKennung)
        return FALSE;
    const CTraegerFlaeche* pTraeger = m_pFenster ? m_pFenster->GetTraegerFlaeche() : nullptr;
    if (!pTraeger)
        return FALSE;
    CSchichtDach* pPfannen = GetPfannenSchicht(FALSE, nullptr);
    const CEbene* pEbene = pPfannen ? pPfannen->GetEbene(pTraeger) : nullptr;
    CEbene eigene;
    if (!pEbene)
    {
        pTraeger->GetEbene(eigene);
        pEbene = &eigene;
    }
    m_pFenster->Ausrichten(*pEbene, nullptr);
    return TRUE;
}

BOOL CFensterLoch::PasstZu(const CTraegerFlaeche& flaeche) const
{
    const CEbene* pKontur = m_pKontur ? m_pKontur->GetEbene() : nullptr;
    const CEbene* pFlaeche = flaeche.GetEbene();
    return pKontur && pFlaeche && pKontur->IsIdentisch(*pFlaeche) &&
           pKontur->GetNormale().Skalarprodukt(pFlaeche->GetNormale()) > 0.0;
}

CRefPointer<CFlaeche> CFensterLoch::GetKontur(const CTraegerFlaeche* pFlaeche) const
{
    (void)pFlaeche;
    return m_pKontur;
}

void CFensterLoch::Serialize(CArchive& ar)
{
    CSchichtLoch::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kFensterLochVersion, 1);
    if (ar.IsStoring())
    {
        ar << m_pKontur << m_pFenster;
        return;
    }
    ar >> m_pKontur;
    if (wVersion < kVersionMitDachFenster)
    {
        CPtr<CAuswechslung> pAlterFenster;
        ar >> pAlterFenster;
        return;
    }
    ar >> m_pFenster;
    if (m_pFenster && !m_pFenster->IsDachFenster())
    {
        m_pFenster = nullptr;
        AfxThrowArchiveException(CArchiveException::badClass);
    }
}
