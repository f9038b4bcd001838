#include "model/roof/EbenenVerzeichnis.h"

#include "model/roof/Dach.h"
#include "model/roof/EbenenKnoten.h"
#include "model/roof/EbenenProfil.h"

CEbenenVerzeichnis::CEbenenVerzeichnis(const CDach* pDach) : m_pDach(pDach)
{
    if (!m_pDach)
        return;
    for (const CDach::CDachFolge* pFolge : {&m_pDach->m_EinzelDaecher, &m_pDach->m_GaupenDaecher})
        for (const CEinzelDach* pDach = pFolge->m_pErstes; pDach; pDach = pDach->GetNaechstes())
        {
            auto& knoten = m_knoten[pDach];
            pDach->SucheProfil(
                [&](const CEbenenProfil& profil)
                {
                    for (CEbenenKnoten* pKnoten = profil.GetAeltestes(); pKnoten;
                         pKnoten = pKnoten->GetVorheriges())
                        if (pKnoten->GetEbene())
                            knoten.emplace(pKnoten->GetEbene(), pKnoten);
                    return false;
                });
        }
}

CEbenenKnoten* CEbenenVerzeichnis::Finde(const CMittlungsEbene* pEbene) const
{
    if (!m_pDach)
        return nullptr;
    return m_pDach->FindeEbenenKnoten(pEbene,
                                      [&](const CEinzelDach& dach) -> CEbenenKnoten*
                                      {
                                          const auto it = m_knoten.find(&dach);
                                          if (it == m_knoten.end())
                                              return nullptr;
                                          const auto jt = it->second.find(pEbene);
                                          return jt == it->second.end() ? nullptr : jt->second;
                                      });
}
