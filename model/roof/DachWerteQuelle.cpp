/*
 * Copies the record's values into a roof-plane definition, writing only those that differ and
 * marking the definition changed only when one was written.
 */
#include "model/roof/DachWerteQuelle.h"

#include "model/roof/DachflaechenDialogTyp.h"
#include "model/roof/ProfilDaten.h"

bool CProfilDatenQuelle::Anwenden(CDachflaechenDialogTyp& definition) const
{
    bool bGeaendert = false;
    if (m_Daten.m_Alpha.m_Value != definition.GetNeigung())
    {
        definition.SetNeigung(m_Daten.m_Alpha.m_Value);
        bGeaendert = true;
    }
    // An unset value leaves the field as it stands: a record without an overhang keeps the
    // definition's own.
    const auto uebernimm = [&bGeaendert](Double& feld, const Double& wert)
    {
        if (!wert.IsUnset() && feld.m_Value != wert.m_Value)
        {
            feld.m_Value = wert.m_Value;
            bGeaendert = true;
        }
    };
    uebernimm(definition.m_Ueberstand, m_Daten.m_U);
    uebernimm(definition.m_Traufhoehe, m_Daten.m_E);
    if (bGeaendert)
        definition.SetDachflaechenGeaendert(TRUE);
    return bGeaendert;
}

bool CProfilDatenQuelle::IstGiebel() const
{
    return m_Daten.IstGiebel() != 0;
}
