// CTamrolDoc: the one project document of the main program. It holds the project root and adapts
// New, Open, Save and Save As to the project store, which reads and writes the project file itself;
// every sheet is a view of it.
#pragma once

#include "app/document/DocumentGroundPlan.h"
#include "app/document/DocumentStoreHost.h"
#include "core/RefPointer.h"
#include "core/ScopedInstall.h"
#include "platform/ui/Document.h"

class CBauvorhaben;
class CKonstruktionsDachflaechenDialogTyp;

class CTamrolDoc : public CDocument
{
    DECLARE_DYNCREATE(CTamrolDoc)
public:
    CTamrolDoc();
    ~CTamrolDoc() override;

    BOOL OnNewDocument() override;
    void DeleteContents() override;
    // A file that cannot be read leaves no document: the caller goes on with a new project.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    BOOL DoSave(LPCTSTR lpszPathName, BOOL bReplace = TRUE) override;
    BOOL SaveModified() override;

    // The template's filter extension (".tam").
    CString GetDefaultExtension() const;
    // The store's file name changed: the root's file name and the current data folder follow it.
    void OnPathChanged();
    // Brings what rests on a recomputed object up to date; answers how many objects changed.
    int UpdateDependants(CObject* pObject);
    // The next save writes to this path, without a dialog; the save after it behaves normally.
    void SetSaveAsPath(LPCTSTR lpszPath);

    CBauvorhaben* GetBauvorhaben() const;

protected:
    void OnFileSave();
    void OnFileSaveAs();
    // The ground-plan input's profile commands (DocumentProfileInput.cpp): 33154 from the dialog of
    // a house side opens that side's profile input, 33429 and 33428 its profile and lath dialogs again.
    void OnProfileingabe(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // Makes the first empty project root in an empty store; false when the user gives up.
    BOOL CreateEmptyProject();
    // Makes a root of the store the document's root, dropping invalid ones when there are several.
    void ChooseProjectRoot();
    // Notes which version wrote the file of a project older than data version 20.
    void NoteOldVersion();
    // Whether the user can lose nothing by closing without saving.
    BOOL HoldsNothing() const;

    int m_bPendingSaveName = 0;
    CString m_strPendingSaveName;
    CRefPointer<CBauvorhaben> m_pBauvorhaben;
    // The house side whose profile the ground-plan input edits.
    CPtr<CKonstruktionsDachflaechenDialogTyp> m_pProfilSeite;
    CDocumentStoreHost m_StoreHost{*this};
    // The newest document is the store's host as long as it lives.
    CScopedInstall<CStoreHost> m_StoreHostInstall{&m_StoreHost};
    // ... and the building model's environment.
    CDocumentGrundrissUmgebung m_GrundrissUmgebung{*this};
    CScopedInstall<CGrundrissUmgebung> m_GrundrissInstall{&m_GrundrissUmgebung};
    CScopedInstall<CAnsichtenNachfuehrung> m_AnsichtenInstall{&m_GrundrissUmgebung};
};

// The project document while one exists.
CTamrolDoc* GetTamrolDoc();

// Tells the user that this version cannot open the file yet.
void ShowCannotOpenYet(const CString& path);
