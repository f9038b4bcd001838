#include "drawings/legend/ZeichnungLegende.h"

#include "platform/base/Exceptions.h"

IMPLEMENT_DYNAMIC(CZeichnungLegende, CArbeitsZeichnung_mit_Serialize)

void CZeichnungLegende::Leeren()
{
    m_Eintraege.clear();
    m_Zaehler.fill(0);
}

void CZeichnungLegende::AddText(const Legende_Text& eintrag)
{
    if (eintrag.Gruppe < 1 || eintrag.Gruppe > kGruppen)
        throw new CNotSupportedException;
    m_Eintraege.push_back(eintrag);
    ++m_Zaehler[static_cast<std::size_t>(eintrag.Gruppe)];
}

int CZeichnungLegende::GetGruppenAnzahl(int nGruppe) const
{
    return nGruppe >= 1 && nGruppe <= kGruppen ? m_Zaehler[static_cast<std::size_t>(nGruppe)] : 0;
}
