#include "model/machining/BaseBearbeitung.h"

#include "model/machining/BearbeitetesHolz.h"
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

void CBaseBearbeitung::AddHolz(CBearbeitetesHolz* pHolz)
{
    if (!pHolz || HatHolz(pHolz))
        return;
    m_hoelzer.emplace_back(pHolz);
    pHolz->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungAngefuegt, this);
}

void CBaseBearbeitung::EntferneHolz(CBearbeitetesHolz* pHolz)
{
    const auto it =
        std::find_if(m_hoelzer.begin(), m_hoelzer.end(),
                     [pHolz](const CPtr<CBearbeitetesHolz>& pEintrag) { return pEintrag == pHolz; });
    if (!pHolz || it == m_hoelzer.end())
        return;
    m_hoelzer.erase(it);
    pHolz->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungEntfernt, this);
}

CBearbeitetesHolz* CBaseBearbeitung::GetErstesHolz() const
{
    return m_hoelzer.empty() ? nullptr : static_cast<CBearbeitetesHolz*>(m_hoelzer[0]);
}

CBearbeitetesHolz* CBaseBearbeitung::GetZweitesHolz() const
{
    return m_hoelzer.size() < 2 ? nullptr : static_cast<CBearbeitetesHolz*>(m_hoelzer[1]);
}

BOOL CBaseBearbeitung::HatHolz(const CBearbeitetesHolz* pHolz) const
{
    return pHolz &&
           std::any_of(m_hoelzer.begin(), m_hoelzer.end(),
                       [pHolz](const CPtr<CBearbeitetesHolz>& pEintrag) { return pEintrag == pHolz; });
}

void CBaseBearbeitung::OnBearbMessageAll(int nNachricht)
{
    if (nNachricht != kBearbeitungEntfernt)
        return;
    // A copy: a member that lets go of the machining may end its own life and leave the list.
    const std::vector<CPtr<CBearbeitetesHolz>> hoelzer = m_hoelzer;
    for (const CPtr<CBearbeitetesHolz>& pHolz : hoelzer)
        if (pHolz)
            pHolz->BearbeitungGeaendert(CBearbeitetesHolz::kBearbeitungEntfernt, this);
}

BOOL CBaseBearbeitung::IstKlasse(LPCSTR lpszKlasse) const
{
    return lpszKlasse && std::strcmp(GetRuntimeClass()->m_lpszClassName, lpszKlasse) == 0;
}

std::vector<CBearbeitetesHolz*> CBaseBearbeitung::GetHoelzer() const
{
    std::vector<CBearbeitetesHolz*> hoelzer;
    for (const CPtr<CBearbeitetesHolz>& pHolz : m_hoelzer)
        if (pHolz)
            hoelzer.push_back(pHolz);
    return hoelzer;
}

BOOL CBaseBearbeitung::GetText(CString& text, const CBearbeitetesHolz*) const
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
