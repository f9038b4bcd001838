// The project store's host while a project document exists: the store reports its changes and its
// file name to the document and takes the document's title, extension and construction mode.
#pragma once

#include "core/store/StoreHost.h"

class CTamrolDoc;

class CDocumentStoreHost : public CStoreHost
{
public:
    explicit CDocumentStoreHost(CTamrolDoc& document) : m_Document(document) {}

    BOOL HasDocument() const override { return TRUE; }
    void SetDocumentModified(BOOL bModified) override;
    void OnProjectPathChanged() override;
    CString GetDocumentTitle() const override;
    CString GetProjectExtension() const override;
    CString GetUserDataFolder() const override;
    BOOL GetConstructionMode(int& nMode) const override;

private:
    CTamrolDoc& m_Document;
};
