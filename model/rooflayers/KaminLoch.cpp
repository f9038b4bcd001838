/*
 * Keeps a chimney's opening as one horizontal outline at z = 0, built from the points that the
 * chimney's CStoerung delivers. The constructor and BerechneKontur produce that outline, and
 * GetKontur derives the outline on a given face from it on each call, so a recomputed outline
 * needs no update here per face. Serialize stores the outline together with the chimney, so
 * reading does not compute it again.
 */
#include "model/rooflayers/KaminLoch.h"

#include "core/SwallowExceptions.h"
#include "core/VersionWord.h"
#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "geometry/areas/Flaeche.h"
#include "geometry/curves/Kurve.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/openings/Auswechslung.h"
#include "model/openings/Stoerung.h"

#include <cmath>
#include <vector>

IMPLEMENT_SERIAL(CKaminLoch, CSchichtLoch, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kKaminLochVersion = 1;
} // namespace

CKaminLoch::CKaminLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf, CAuswechslung* pKamin)
    : CSchichtLoch(pContainer, kopf), m_pKamin(pKamin)
{
    BerechneKontur(FALSE);
}

void CKaminLoch::BerechneKontur(BOOL bFlaechenLeeren)
{
    m_pKontur = nullptr;
    if (const CStoerung* pStoerung = m_pKamin ? m_pKamin->GetStoerung() : nullptr)
        // Dropped: a chimney whose outline cannot be built cuts no face.
        SwallowExceptions(
            [&]
            {
                std::vector<CPunkt> punkte = pStoerung->GetLochKontur();
                for (CPunkt& p : punkte)
                    p.z = 0.0;
                m_pKontur = KonturAusPunkten(punkte);
                if (m_pKontur && m_pKontur->GetNormale()->z < 0.0)
                    m_pKontur->Umdrehen();
            },
            "CKaminLoch::BerechneKontur");
    // The flag is forced to TRUE when no outline came out, whatever the caller passed.
    VerwirfFlaechen(bFlaechenLeeren || !m_pKontur);
}

CRefPointer<CFlaeche> CKaminLoch::GetKontur(const CTraegerFlaeche* pFlaeche) const
{
    if (!pFlaeche)
        return m_pKontur;
    const CPunkt* pNormale = pFlaeche->GetNormale();
    const CEbene* pEbene = pFlaeche->GetEbene();
    if (!m_pKontur || !pNormale || std::fabs(pNormale->z) < GeoEps() || !pEbene || !pEbene->IsValid())
        return nullptr;
    const CPunkt& n = *pNormale;
    CRefObjectArray<CObjPunkt> aussen;
    m_pKontur->GetKurve(1)->GetPunkte(aussen, nullptr);
    std::vector<CPunkt> punkte;
    for (int i = aussen.m_nBase; i <= aussen.GetUpperBound(); ++i)
    {
        CPunkt p(*aussen.GetAt(i));
        // Solves n · p = D for z with x and y kept: with n = (0, -0.6, 0.8), D = 4 and y = 2, z =
        // (4 + 1.2) / 0.8 = 6.5. The division is why faces with |n.z| below the tolerance were
        // turned away above.
        p.z = (pEbene->GetD() - n.x * p.x - n.y * p.y) / n.z;
        punkte.push_back(p);
    }
    CRefPointer<CFlaeche> pAufFlaeche = KonturAusPunkten(punkte);
    if (pAufFlaeche && pAufFlaeche->GetNormale()->z * n.z < 0.0)
        pAufFlaeche->Umdrehen();
    return pAufFlaeche;
}

void CKaminLoch::Serialize(CArchive& ar)
{
    CSchichtLoch::Serialize(ar);
    SerializeVersion(ar, kKaminLochVersion, kKaminLochVersion);
    if (ar.IsStoring())
    {
        ar << m_pKontur << m_pKamin;
        return;
    }
    ar >> m_pKontur >> m_pKamin;
    if (m_pKamin && !m_pKamin->IsKamin())
    {
        // Cleared before the throw, so the object does not keep a source that is no chimney.
        m_pKamin = nullptr;
        AfxThrowArchiveException(CArchiveException::badClass);
    }
}
