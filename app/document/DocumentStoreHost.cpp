/*
 * Passes the project store's reports and questions on to the document it was made with, and keeps
 * no state besides that reference. The document must therefore outlive this host.
 */
#include "app/document/DocumentStoreHost.h"

#include "app/shell/TamrolDoc.h"
#include "model/groundplan/Bauvorhaben.h"
#include "platform/ui/DocTemplate.h"
#include "shell/start/ProgramFolders.h"

void CDocumentStoreHost::SetDocumentModified(BOOL bModified)
{
    m_Document.SetModifiedFlag(bModified);
}

void CDocumentStoreHost::OnProjectPathChanged()
{
    m_Document.OnPathChanged();
}

CString CDocumentStoreHost::GetDocumentTitle() const
{
    // A new document has no title yet while its store is made: the template's name for new ones.
    CString title = m_Document.GetTitle();
    // The title is filled only if a template is there; otherwise it stays empty.
    if (title.IsEmpty() && m_Document.GetDocTemplate())
        m_Document.GetDocTemplate()->GetDocString(title, CDocTemplate::docName);
    return title;
}

CString CDocumentStoreHost::GetProjectExtension() const
{
    return m_Document.GetDefaultExtension();
}

CString CDocumentStoreHost::GetUserDataFolder() const
{
    return GetPfad(PFAD_USERDATEN, TRUE);
}

BOOL CDocumentStoreHost::GetConstructionMode(int& nMode) const
{
    const CBauvorhaben* pRoot = m_Document.GetBauvorhaben();
    // Without a project nMode is left untouched, so the caller may use it only after TRUE.
    if (!pRoot)
        return FALSE;
    nMode = pRoot->GetKonstruktionsart();
    return TRUE;
}
