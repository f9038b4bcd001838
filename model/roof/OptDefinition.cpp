/*
 * Lets an optimisation step read, change and write back the profile data of a roof-plane
 * definition that may be deleted meanwhile. BerechneProfilDaten only works out new data on a copy;
 * nothing reaches the definition until SetProfilDaten is called.
 */
#include "model/roof/OptDefinition.h"

#include "model/roof/DachEditDefinitionen.h"
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include <cmath>

COptDefinition::COptDefinition(CKonstruktionsDachflaechenDialogTyp& definition) : m_pDefinition(&definition)
{
}

bool COptDefinition::IstVorhanden() const
{
    return m_pDefinition != nullptr;
}

CKonstruktionsDachflaechenDialogTyp* COptDefinition::GetDefinition() const
{
    return m_pDefinition;
}

CProfilDaten COptDefinition::GetProfilDaten() const
{
    if (!m_pDefinition)
        return {};
    CProfilDaten daten = ProfilDatenVon(*m_pDefinition);
    // Taken as they stand, so that writing them back restores an unset value too.
    daten.m_U = m_pDefinition->m_Ueberstand;
    daten.m_E = m_pDefinition->m_Traufhoehe;
    return daten;
}

void COptDefinition::SetProfilDaten(const CProfilDaten& daten)
{
    if (!m_pDefinition)
        return;
    if (daten.m_Alpha.m_Value != m_pDefinition->GetNeigung())
        m_pDefinition->SetNeigung(daten.m_Alpha.m_Value);
    m_pDefinition->m_Ueberstand = daten.m_U;
    m_pDefinition->m_Traufhoehe = daten.m_E;
    MarkiereDachGeaendert(*m_pDefinition);
}

bool COptDefinition::BerechneProfilDaten(const CPunkt& ziel, int nArt, CProfilDaten& neu) const
{
    CProfilDaten daten = GetProfilDaten();
    if (!m_pDefinition || !daten.m_bGueltig || daten.IstGiebel())
        return false;
    CPunkt bezug;
    m_pDefinition->GetBezugspunkt(bezug);
    const double a = m_pDefinition->GetAbsolutenWinkel();
    // The target's offset from the reference point, projected on the direction a quarter turn left
    // of angle a. With the reference at (0, 0) and the target at (3, 2), a = 0 gives 2 and a = 90
    // degrees gives -3.
    const double d = std::cos(a) * (ziel.y - bezug.y) + std::sin(a) * (bezug.x - ziel.x);
    if (!daten.PasseAn(d, ziel.z, nArt))
        return false;
    neu = daten;
    return true;
}

COptDefinition& COptDefinitionen::Von(CKonstruktionsDachflaechenDialogTyp& definition)
{
    // An adapter whose definition is gone returns null and so matches nothing, even if a new
    // definition reuses the old address.
    for (const auto& pDefinition : m_Definitionen)
        if (pDefinition->GetDefinition() == &definition)
            return *pDefinition;
    return *m_Definitionen.emplace_back(std::make_unique<COptDefinition>(definition));
}
