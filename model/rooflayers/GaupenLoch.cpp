/*
 * Hands out a dormer's bound roof face itself as the hole's contour, with no geometry computed
 * here. Carrier faces are matched by identity rather than by position. With no face bound, PasstZu
 * matches nothing and GetKontur returns null.
 */
#include "model/rooflayers/GaupenLoch.h"

#include "core/VersionWord.h"
#include "model/carriers/TraegerFlaeche.h"
#include "model/carriers/TraegerKennung.h"
#include "model/roof/DachFlaeche.h"
#include "model/roof/MittlungsEbene.h"

IMPLEMENT_SERIAL(CGaupenLoch, CSchichtLoch, VERSIONABLE_SCHEMA | 1)

namespace
{
constexpr WORD kGaupenLochVersion = 1;
} // namespace

CGaupenLoch::CGaupenLoch(CLochContainer* pContainer, CRefPointer<CSchichtLoch>& kopf, CDachFlaeche* pFlaeche)
    : CSchichtLoch(pContainer, kopf)
{
    if (pFlaeche && !pFlaeche->IsLeer())
        m_pFlaeche = pFlaeche;
    else
        VerwirfFlaechen(TRUE);
}

void CGaupenLoch::BerechneKontur(BOOL bFlaechenLeeren)
{
    // The bound face is the contour, so only the cut faces are discarded; without one the flag
    // passed is TRUE whatever the caller asked.
    VerwirfFlaechen(bFlaechenLeeren || !m_pFlaeche);
}

BOOL CGaupenLoch::PasstZu(const CTraegerFlaeche& flaeche) const
{
    const CTraegerKennung* pKennung = flaeche.GetKennung();
    if (!m_pFlaeche || !pKennung)
        return FALSE;
    const CDachKennung& kennung = m_pFlaeche->GetKennung();
    // One shared owner is enough; identity entries that are not a CMittlungsEbene, or have no
    // owner, are skipped.
    for (int i = 0; i < kennung.GetCount(); ++i)
        if (const auto* pEbene = dynamic_cast<const CMittlungsEbene*>(kennung.GetAt(i)))
            if (const CKennungsObject* pBesitzer = pEbene->GetBesitzer();
                pBesitzer && pKennung->IndexOf(pBesitzer) >= 0)
                return TRUE;
    return FALSE;
}

CRefPointer<CFlaeche> CGaupenLoch::GetKontur(const CTraegerFlaeche* pFlaeche) const
{
    (void)pFlaeche;
    CDachFlaeche* pGaupenFlaeche = m_pFlaeche;
    return pGaupenFlaeche;
}

void CGaupenLoch::Serialize(CArchive& ar)
{
    // Loading must read in the order written: base part, version, face.
    CSchichtLoch::Serialize(ar);
    SerializeVersion(ar, kGaupenLochVersion, kGaupenLochVersion);
    if (ar.IsStoring())
        ar << m_pFlaeche;
    else
        ar >> m_pFlaeche;
}
