/*
 * Reads and writes the four address texts through a single loop, so both directions share one
 * order and one way of trimming.
 */
#include "timberlist/masterdata/OldAdresse.h"

#include "platform/base/Archive.h"
#include "sprache/common/ids/TimberListIds.h"
#include "values/text/LanguageStrings.h"

IMPLEMENT_SERIAL(COldAdresse, CObject, 1)

COldAdresse::COldAdresse()
    : m_strName(LoadLanguageString(IDS_QV_NEW_ADDRESS)),
      m_strFirmenArt(LoadLanguageString(IDS_QV_NEW_ADDRESS_FORM)),
      m_strStrasse(LoadLanguageString(IDS_QV_NEW_ADDRESS_STREET)),
      m_strOrt(LoadLanguageString(IDS_QV_NEW_ADDRESS_TOWN))
{
}

void COldAdresse::Serialize(CArchive& ar)
{
    // This order is the stored order; swapping two entries would put texts of existing files into
    // the wrong members.
    CString* const texte[] = {&m_strName, &m_strFirmenArt, &m_strStrasse, &m_strOrt};
    for (CString* pText : texte)
    {
        if (ar.IsStoring())
        {
            // Trimming a copy leaves the member unchanged when storing.
            CString text = *pText;
            ar << text.TrimRight();
        }
        else
        {
            ar >> *pText;
            pText->TrimRight();
        }
    }
}
