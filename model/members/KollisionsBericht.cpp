#include "model/members/KollisionsBericht.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "values/numbers/NumberText.h"

namespace
{
CString Bezeichnung(const CHolz* pHolz)
{
    return pHolz ? pHolz->GetBezeichnung() : CString();
}
} // namespace

BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen)
{
    CStdioFile datei;
    if (!datei.Open(lpszDatei, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
        return FALSE;
    try
    {
        datei.WriteString(" Anzahl Kollisionen = " + IntToText(static_cast<int>(kollisionen.GetSize())) +
                          "  ");
        datei.WriteString("\n\n\n");
        for (int i = kollisionen.m_nBase; i <= kollisionen.GetUpperBound(); ++i)
        {
            const Kollisionskoerper* pKollision = kollisionen.GetAt(i);
            datei.WriteString(Bezeichnung(pKollision->m_pHolz1) + "  /  " +
                              Bezeichnung(pKollision->m_pHolz2) + "\n");
        }
        datei.Close();
    }
    catch (CException* e)
    {
        e->Delete();
        datei.Abort();
        return FALSE;
    }
    return TRUE;
}
