/*
 * Writes the list of collisions as text and names the place where it belongs. The text goes into a
 * replacement file first and takes the target's place only after it is complete, so a failure on
 * the way ends in FALSE without a half-written report.
 */
#include "model/members/KollisionsBericht.h"

#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/Profile.h"
#include "platform/base/ReplacementFile.h"
#include "values/numbers/NumberText.h"

namespace
{
// A missing member leaves its name empty; the line is still written.
CString Bezeichnung(const CHolz* pHolz)
{
    return pHolz ? pHolz->GetBezeichnung() : CString();
}
} // namespace

CString KollisionsBerichtPfad()
{
    return AfxGetProgramConfigFolder(TRUE) + "/" + kKollisionsBericht;
}

BOOL SchreibeKollisionsBericht(LPCTSTR lpszDatei, const CKollisionsArray& kollisionen)
{
    try
    {
        CReplacementFile neu(lpszDatei, ".Kollision");
        CStdioFile datei(neu.GetPath(), CFile::modeWrite | CFile::typeText);
        datei.WriteString(" Anzahl Kollisionen = " + IntToText(static_cast<int>(kollisionen.GetSize())) +
                          "  ");
        datei.WriteString("\n\n\n");
        // One line per record, not per pair of members: two members that meet in two bodies appear
        // twice and count as 2 in the header.
        for (int i = kollisionen.m_nBase; i <= kollisionen.GetUpperBound(); ++i)
        {
            const Kollisionskoerper* pKollision = kollisionen.GetAt(i);
            datei.WriteString(Bezeichnung(pKollision->m_pHolz1) + "  /  " +
                              Bezeichnung(pKollision->m_pHolz2) + "\n");
        }
        // Closed before the commit, so that buffered text has reached the file when it takes its
        // place.
        datei.Close();
        neu.Commit();
    }
    catch (CException* e)
    {
        // The exception comes as a pointer, and whoever catches it must free it.
        e->Delete();
        return FALSE;
    }
    return TRUE;
}
