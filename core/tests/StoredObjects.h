// Stored objects and a host with a document, for the tests of the store, its iterators and the
// project file, and for the fuzzing of the project file.
#pragma once

#include "core/RefPointer.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseObject.h"
#include "core/store/StoreHost.h"

#include <vector>

// A member with a number, a length, a name and a link to another stored object.
class CStoredBeam : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredBeam)
public:
    explicit CStoredBeam(int nNumber = 0, double dLength = 0) : m_nNumber(nNumber), m_dLength(dLength)
    {
        ++s_nAlive;
    }
    ~CStoredBeam() override { --s_nAlive; }
    void Serialize(CArchive& ar) override;

    int m_nNumber;
    double m_dLength;
    CString m_strName;
    CRefPointer<CDataBaseObject> m_pLink;
    // Beams in existence, to tell a freed beam from a lost one.
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CStoredBeam)

// A kind of beam, for walks over a class and its derived classes.
class CStoredRafter : public CStoredBeam
{
    DECLARE_SERIAL(CStoredRafter)
public:
    using CStoredBeam::CStoredBeam;
};
DECLARE_RUNTIME_CLASS_OF(CStoredRafter)

// Another class with no data of its own.
class CStoredPlate : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredPlate)
public:
    explicit CStoredPlate(int nNumber = 0) : m_nNumber(nNumber) { ++s_nAlive; }
    ~CStoredPlate() override { --s_nAlive; }
    void Serialize(CArchive& ar) override;
    int m_nNumber;
    // Plates in existence, to tell a freed plate from a lost one.
    static int s_nAlive;
};
DECLARE_RUNTIME_CLASS_OF(CStoredPlate)

// A member that leans on another stored object without owning it.
class CStoredBrace : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredBrace)
public:
    void Serialize(CArchive& ar) override;
    int m_nNumber = 0;
    CPtr<CDataBaseObject> m_pSupport;
};
DECLARE_RUNTIME_CLASS_OF(CStoredBrace)

// A document titled "Projekt" in a scratch user-data folder, recording what the store tells it.
class CTestStoreHost : public CStoreHost
{
public:
    BOOL HasDocument() const override { return m_bDocument; }
    void SetDocumentModified(BOOL bModified) override { m_bModified = bModified; }
    void OnProjectPathChanged() override { ++m_nPathChanges; }
    CString GetDocumentTitle() const override { return "Projekt"; }
    CString GetProjectExtension() const override { return ".tam"; }
    CString GetUserDataFolder() const override { return m_strFolder; }
    BOOL GetConstructionMode(int& nMode) const override
    {
        nMode = m_nMode;
        return m_nMode >= 0;
    }
    void SetProgress(double dValue) override { m_progress.push_back(dValue); }

    BOOL m_bDocument = TRUE;
    BOOL m_bModified = FALSE;
    int m_nPathChanges = 0;
    int m_nMode = -1;
    CString m_strFolder;
    std::vector<double> m_progress;
};
