#include "model/machining/BaseBearbeitung.h"

#include "model/members/Holz.h"
#include "values/text/LanguageStrings.h"

#include <iterator>

IMPLEMENT_SERIAL(CBaseBearbeitung, CDialogTarget, VERSIONABLE_SCHEMA | 1)

namespace
{
int s_nErzeugt = 0;
} // namespace

CBaseBearbeitung::CBaseBearbeitung() : m_nNummer(++s_nErzeugt) {}

BOOL CBaseBearbeitung::GetText(CString& text, const CHolz*) const
{
    text.Empty();
    return FALSE;
}

void CBaseBearbeitung::GetMerkmalText(CString& text, const CHolz*) const
{
    // "3DCAM ", "HolzHolz ", "Connection ", "Straight Halved Joint "
    constexpr UINT kWorte[] = {2263, 2264, 2265, 2266};
    const BOOL merkmale[] = {IstUserBearbeitung() != 0, IstHolzHolz(), IstVerbindung(), IstGeraderBlattStoss()};
    text.Empty();
    for (std::size_t i = 0; i < std::size(kWorte); ++i)
        if (merkmale[i])
            text += LoadLanguageString(kWorte[i]);
    if (text.IsEmpty())
        text = "???";
}

CHolz* CBaseBearbeitung::GetErstesHolz() const
{
    return m_hoelzer.empty() ? nullptr : static_cast<CHolz*>(m_hoelzer[0]);
}

CHolz* CBaseBearbeitung::GetZweitesHolz() const
{
    return m_hoelzer.size() < 2 ? nullptr : static_cast<CHolz*>(m_hoelzer[1]);
}

std::vector<CHolz*> CBaseBearbeitung::GetHoelzer() const
{
    std::vector<CHolz*> hoelzer;
    for (const CPtr<CHolz>& pHolz : m_hoelzer)
        if (pHolz)
            hoelzer.push_back(pHolz);
    return hoelzer;
}
