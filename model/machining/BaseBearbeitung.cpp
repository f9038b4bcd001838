#include "model/machining/BaseBearbeitung.h"

#include "model/members/Holz.h"
#include "sprache/common/ids/MemberIds.h"
#include "values/text/LanguageStrings.h"

#include <algorithm>
#include <cstring>
#include <iterator>

IMPLEMENT_SERIAL(CBaseBearbeitung, CDialogTarget, VERSIONABLE_SCHEMA | 1)

namespace
{
int s_nErzeugt = 0;
} // namespace

CBaseBearbeitung::CBaseBearbeitung() : m_nNummer(++s_nErzeugt) {}

CBaseBearbeitung::~CBaseBearbeitung() = default;

void CBaseBearbeitung::AddHolz(CHolz* pHolz)
{
    if (!pHolz || HatHolz(pHolz))
        return;
    m_hoelzer.emplace_back(pHolz);
    pHolz->BearbeitungGeaendert(CHolz::kBearbeitungAngefuegt, this);
}

void CBaseBearbeitung::EntferneHolz(CHolz* pHolz)
{
    const auto it = std::find_if(m_hoelzer.begin(), m_hoelzer.end(),
                                 [pHolz](const CPtr<CHolz>& pEintrag) { return pEintrag == pHolz; });
    if (!pHolz || it == m_hoelzer.end())
        return;
    m_hoelzer.erase(it);
    pHolz->BearbeitungGeaendert(CHolz::kBearbeitungEntfernt, this);
}

CHolz* CBaseBearbeitung::GetErstesHolz() const
{
    return m_hoelzer.empty() ? nullptr : static_cast<CHolz*>(m_hoelzer[0]);
}

CHolz* CBaseBearbeitung::GetZweitesHolz() const
{
    return m_hoelzer.size() < 2 ? nullptr : static_cast<CHolz*>(m_hoelzer[1]);
}

BOOL CBaseBearbeitung::HatHolz(const CHolz* pHolz) const
{
    return pHolz && std::any_of(m_hoelzer.begin(), m_hoelzer.end(),
                                [pHolz](const CPtr<CHolz>& pEintrag) { return pEintrag == pHolz; });
}

void CBaseBearbeitung::OnBearbMessageAll(int nNachricht)
{
    if (nNachricht != kBearbeitungEntfernt)
        return;
    // A copy: a member that lets go of the machining may end its own life and leave the list.
    const std::vector<CPtr<CHolz>> hoelzer = m_hoelzer;
    for (const CPtr<CHolz>& pHolz : hoelzer)
        if (pHolz)
            pHolz->BearbeitungGeaendert(CHolz::kBearbeitungEntfernt, this);
}

BOOL CBaseBearbeitung::IstKlasse(LPCSTR lpszKlasse) const
{
    return lpszKlasse && std::strcmp(GetRuntimeClass()->m_lpszClassName, lpszKlasse) == 0;
}

std::vector<CHolz*> CBaseBearbeitung::GetHoelzer() const
{
    std::vector<CHolz*> hoelzer;
    for (const CPtr<CHolz>& pHolz : m_hoelzer)
        if (pHolz)
            hoelzer.push_back(pHolz);
    return hoelzer;
}

BOOL CBaseBearbeitung::GetText(CString& text, const CHolz*) const
{
    text.Empty();
    return FALSE;
}

void CBaseBearbeitung::GetMerkmalText(CString& text) const
{
    // "3DCAM ", "HolzHolz ", "Connection ", "Straight Halved Joint "
    constexpr UINT kWorte[] = {IDS_MERKMAL_3DCAM, IDS_MERKMAL_HOLZ_HOLZ, IDS_MERKMAL_VERBINDUNG,
                               IDS_MERKMAL_GERADER_BLATTSTOSS};
    const BOOL merkmale[] = {IstUserBearbeitung() != 0, IstHolzHolz(), IstVerbindung(),
                             IstGeraderBlattStoss()};
    text.Empty();
    for (std::size_t i = 0; i < std::size(kWorte); ++i)
        if (merkmale[i])
            text += LoadLanguageString(kWorte[i]);
    if (text.IsEmpty())
        text = "???";
}
