/*
 * Keeps one running total for each text id in a vector searched from the front, so the order of
 * first noting carries through to the message. Ids are turned into words only when Describe runs.
 */
#include "core/store/LoadRepairs.h"

#include "sprache/common/ids/OpeningIds.h"

#include <algorithm>

void CLoadRepairs::NoteRemoved(UINT nWhatText, int n)
{
    // Negative counts are dropped as well, so a new entry starts at 1 or more.
    if (n <= 0)
        return;
    const auto found = std::find_if(m_removed.begin(), m_removed.end(),
                                    [nWhatText](const auto& entry) { return entry.first == nWhatText; });
    // Noting 2 and later 1 for the same id leaves a single entry of 3.
    if (found != m_removed.end())
        found->second += n;
    else
        m_removed.emplace_back(nWhatText, n);
}

int CLoadRepairs::GetRemoved(UINT nWhatText) const
{
    const auto found = std::find_if(m_removed.begin(), m_removed.end(),
                                    [nWhatText](const auto& entry) { return entry.first == nWhatText; });
    return found != m_removed.end() ? found->second : 0;
}

CString CLoadRepairs::Describe(const CString& strProject) const
{
    CString strFormat;
    strFormat.LoadString(IDS_REPARIERT_ENTFERNT);
    CString strText;
    strText.Format(strFormat, strProject.GetString());
    CString strLine;
    strLine.LoadString(IDS_REPARIERT_ZEILE);
    for (const auto& [nWhatText, n] : m_removed)
    {
        CString strWhat;
        strWhat.LoadString(nWhatText);
        CString strEntry;
        // The line's format has to take the name first and the integer second.
        strEntry.Format(strLine, strWhat.GetString(), n);
        strText += "\n" + strEntry;
    }
    return strText;
}
