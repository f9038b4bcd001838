/*
 * Searches the group list linearly and appends a word not found.
 */
#include "model/quantities/MEXUmgebung.h"

void CMEXUmgebung::RegistriereGruppe(const CString& gruppe)
{
    for (int i = 0; i < m_Gruppen.GetSize(); ++i)
        if (m_Gruppen[i] == gruppe)
            return;
    m_Gruppen.Add(gruppe);
}
