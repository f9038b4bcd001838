// What the roof macro and the roof edit do to a roof-plane definition: take over new values and
// reset what was derived from the old ones down the chain, and move a plane along its slope while
// its chain keeps its order. A move that is refused changes nothing.
#include "model/roof/Aufschiebling.h"
#include "model/roof/DachWerteQuelle.h"
#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"
#include "sprache/common/ids/RoofIds.h"

#include "geometry/Parameter.h"
#include "model/groundplan/HausGrund.h"

#include <cmath>

namespace
{
// Given anew by the hook: state 1 and the changed flag alone.
void Gegeben(CBasisWert& wert)
{
    wert.m_Status = CBasisWert::kEntered;
    wert.m_Changed = true;
    wert.m_Flag = false;
}

bool IstSenkrecht(double dNeigung)
{
    return std::fabs(std::cos(dNeigung)) < GeoEps();
}

// The height a point of the plane at the pitch takes when the plane moves by dz; false for a
// vertical plane or a move that is no number.
bool VerschobeneHoehe(double dHoehe, double dNeigung, double dz, double& dNeu)
{
    if (!std::isfinite(dz) || IstSenkrecht(dNeigung))
        return false;
    dNeu = dHoehe - std::tan(dNeigung) * dz;
    return true;
}

// A plane whose arris was derived from the plane below: the arris measure is found again from the
// arris height, which counts as given.
void SetzeKnickZurueck(CDachflaechenDialogTyp& ebene)
{
    ebene.m_KnickMass.m_Status = CBasisWert::kUnset;
    Gegeben(ebene.m_KnickHoehe);
}

void SetzeFolgeflaecheZurueck(CDachflaechenDialogTyp& ebene)
{
    SetzeKnickZurueck(ebene);
    ebene.m_EingabeArt.m_Value = 0;
}

// The ground plan's roof is computed again with the next roof computation.
void MarkiereHausGrund(const CDachflaechenDialogTyp& ebene)
{
    if (CHausGrund* pHausGrund = ebene.GetHausGrund())
        pHausGrund->m_bDachBerechnen = TRUE;
}

} // namespace

// ----- A following plane

int CDachflaechenDialogTyp::DachMakroAnwenden(const IDachWerteQuelle& quelle)
{
    if (!quelle.Anwenden(*this))
        return 0;
    if (CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche())
        for (int i = m_nIndex; i <= pHaupt->GetFolgeflaechenAnzahl(); ++i)
            if (CDachflaechenDialogTyp* pEbene = pHaupt->GetFolgeflaeche(i))
                SetzeFolgeflaecheZurueck(*pEbene);
    EndData(0, nullptr);
    MarkiereHausGrund(*this);
    return 1;
}

int CDachflaechenDialogTyp::HoeheVerschieben(double dz)
{
    double dKnick = 0.0;
    if (!VerschobeneHoehe(m_KnickHoehe.m_Value, m_Neigung.m_Value, dz, dKnick))
        return 0;
    double w = 0.0;
    if (const CDachflaechenDialogTyp* pUnten = m_pVorgaenger; pUnten && !IstSenkrecht(pUnten->GetNeigung()))
        w = (dKnick - m_KnickHoehe.m_Value) / std::tan(pUnten->GetNeigung());
    // Over a level plane below the arris would move without end.
    if (!std::isfinite(dKnick) || !std::isfinite(w) || !IsHoeheZulaessig(dKnick))
        return 0;
    if (m_EingabeArt.m_Value == 0)
    {
        if (m_KnickMass.m_Status == CBasisWert::kEntered)
            m_KnickMass.m_Value += w;
        else
            m_KnickHoehe.m_Value = dKnick;
    }
    m_Ueberstand.m_Value += w + dz;
    Gegeben(m_Ueberstand);
    EndData(0, nullptr);
    MarkiereHausGrund(*this);
    return 1;
}

int CDachflaechenDialogTyp::IsHoeheZulaessig(double v)
{
    const CKonstruktionsDachflaechenDialogTyp* pHaupt = GetHauptflaeche();
    if (!pHaupt)
        return 1;
    const int i = m_nIndex;
    if (i < pHaupt->GetFolgeflaechenAnzahl())
        if (const CDachflaechenDialogTyp* pNaechste = pHaupt->GetFolgeflaeche(i + 1);
            pNaechste && !(pNaechste->m_KnickHoehe.m_Value > v))
            return 0;
    if (i < 2)
    {
        if (const CAufschiebling* pAufschiebling = pHaupt->GetAufschiebling(1);
            pAufschiebling && !(pAufschiebling->m_KnickHoehe.m_Value < v))
            return 0;
        return pHaupt->m_Traufhoehe.m_Value < v ? 1 : 0;
    }
    const CDachflaechenDialogTyp* pVorige = pHaupt->GetFolgeflaeche(i - 1);
    return !pVorige || pVorige->m_KnickHoehe.m_Value < v ? 1 : 0;
}

// ----- A constructed plane

int CKonstruktionsDachflaechenDialogTyp::DachMakroAnwenden(const IDachWerteQuelle& quelle)
{
    if (!quelle.Anwenden(*this))
        return 0;
    if (quelle.IstGiebel())
        m_Dachart.m_Value = kGiebel;
    else if (m_Dachart.m_Value == kGiebel)
        m_Dachart.m_Value = kPfettenDachMitUeberstand;
    EndData(kAnwendenOhnePruefung, nullptr);
    for (int n = GetAufschieblingAnzahl(); n >= 1; --n)
    {
        CAufschiebling* pAufschiebling = GetAufschiebling(n);
        pAufschiebling->m_Neigung.m_Status = CBasisWert::kUnset;
        SetzeKnickZurueck(*pAufschiebling);
        if (n == 1)
            pAufschiebling->EndData(0, nullptr);
    }
    for (int n = GetFolgeflaechenAnzahl(); n >= 1; --n)
    {
        CDachflaechenDialogTyp* pEbene = GetFolgeflaeche(n);
        SetzeFolgeflaecheZurueck(*pEbene);
        if (n == 1)
            pEbene->EndData(0, nullptr);
    }
    MarkiereHausGrund(*this);
    return 1;
}

int CKonstruktionsDachflaechenDialogTyp::HoeheVerschieben(double dz)
{
    if (!std::isfinite(dz))
        return 0;
    if (CHausGrund* pHausGrund = GetHausGrund(); pHausGrund && pHausGrund->IsGaupe())
        return pHausGrund->VerschiebeSeitenHoehe(GetSeitenIndex(), dz);
    const int nArt = m_Dachart.m_Value;
    if (nArt != kGiebel && m_VMT.m_Value == 0)
    {
        if (nArt != kPfettenDachMitUeberstand && nArt != kSparrenDachMitUeberstand)
            return 0;
        double dTraufe = 0.0;
        if (!VerschobeneHoehe(m_Traufhoehe.m_Value, m_Neigung.m_Value, dz, dTraufe) ||
            !IsHoeheZulaessig(dTraufe))
            return 0;
        m_Traufhoehe.m_Value = dTraufe;
        (nArt == kSparrenDachMitUeberstand ? m_SchwelleAussen : m_MauerhoeheSparren).m_Status =
            CBasisWert::kSet;
        m_PfetteHoehe.m_Status = CBasisWert::kEntered;
        m_Traufhoehe.m_Status = CBasisWert::kSet;
    }
    m_Ueberstand.m_Value += dz;
    Gegeben(m_Ueberstand);
    EndData(kAnwendenOhnePruefung, nullptr);
    MarkiereHausGrund(*this);
    return 1;
}

int CKonstruktionsDachflaechenDialogTyp::IsHoeheZulaessig(double v)
{
    if (const CAufschiebling* pAufschiebling = GetAufschiebling(1);
        pAufschiebling && !(pAufschiebling->m_KnickHoehe.m_Value > v))
        return 0;
    const CDachflaechenDialogTyp* pFolge = GetFolgeflaeche(1);
    return !pFolge || pFolge->m_KnickHoehe.m_Value > v ? 1 : 0;
}

// ----- A sprocket plane

int CAufschiebling::DachMakroAnwenden(const IDachWerteQuelle& /*quelle*/)
{
    return 0;
}

int CAufschiebling::HoeheVerschieben(double dz)
{
    double dTraufe = 0.0;
    if (!VerschobeneHoehe(m_Traufhoehe.m_Value, m_Neigung.m_Value, dz, dTraufe) || !IsHoeheZulaessig(dTraufe))
        return 0;
    m_Traufhoehe.m_Value = dTraufe;
    m_Ueberstand.m_Value += dz;
    m_PfetteAbstand.m_Status = CBasisWert::kEntered;
    m_PfetteHoehe.m_Status = CBasisWert::kEntered;
    m_Traufhoehe.m_Status = CBasisWert::kSet;
    Gegeben(m_Ueberstand);
    EndData(0, nullptr);
    MarkiereHausGrund(*this);
    return 1;
}

int CAufschiebling::IsHoeheZulaessig(double v)
{
    return m_KnickHoehe.m_Value > v ? 1 : 0;
}
