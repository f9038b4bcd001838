#include "core/tests/fuzz/CoreFuzzInputs.h"

#include "core/FeldPtr.h"
#include "core/LoadWatch.h"
#include "core/RefObjectList.h"
#include "core/RefString.h"
#include "core/TamArchive.h"
#include "core/compress/Compress.h"
#include "core/store/DataBaseException.h"
#include "core/store/HashSet.h"
#include "core/tests/StoredObjects.h"
#include "core/tests/TestObjects.h"
#include "core/tests/fuzz/FuzzStore.h"
#include "platform/base/Exceptions.h"
#include "platform/base/File.h"
#include "platform/base/ObArray.h"
#include "platform/base/StringArray.h"
#include "platform/tests/fuzz/FuzzSupport.h"

#include <deque>
#include <memory>
#include <set>
#include <unistd.h>

namespace
{
// One reader of the archive target: reads what the archive holds into its own holders, and
// writes them back.
class CReader
{
public:
    virtual ~CReader() = default;
    virtual void Read(CArchive& ar) = 0;
    virtual void Write(CArchive& ar) = 0;
};

// The next object of any class, with or without a count.
class CObjectReader : public CReader
{
public:
    void Read(CArchive& ar) override
    {
        CObject* pObject = ar.ReadObject(nullptr);
        if (auto* pRefObject = dynamic_cast<CRefObject*>(pObject))
            m_pShared = pRefObject;
        else
            m_pPlain = pObject;
    }
    void Write(CArchive& ar) override { ar.WriteObject(m_pShared ? m_pShared : m_pPlain); }
    ~CObjectReader() override { delete m_pPlain; }

private:
    CRefPointer<CRefObject> m_pShared;
    CObject* m_pPlain = nullptr;
};

// A container that serialises itself whole.
template <class Container> class CContainerReader : public CReader
{
public:
    void Read(CArchive& ar) override { m_container.Serialize(ar); }
    void Write(CArchive& ar) override { m_container.Serialize(ar); }

protected:
    Container m_container;
};

// The framework's object array holds plain pointers: its objects are the reader's, the shared ones
// held here for as long as the array may point at them.
class CObArrayReader : public CContainerReader<CObArray>
{
public:
    void Read(CArchive& ar) override
    {
        try
        {
            m_container.Serialize(ar);
        }
        catch (...)
        {
            HoldShared();
            throw;
        }
        HoldShared();
    }
    ~CObArrayReader() override
    {
        std::set<CObject*> plain;
        for (INT_PTR i = 0; i < m_container.GetSize(); ++i)
            if (m_container[i] && !dynamic_cast<CRefObject*>(m_container[i]))
                plain.insert(m_container[i]);
        for (CObject* pObject : plain)
            delete pObject;
    }

private:
    void HoldShared()
    {
        for (INT_PTR i = 0; i < m_container.GetSize(); ++i)
            if (auto* pShared = dynamic_cast<CRefObject*>(m_container[i]))
                m_shared.emplace_back(pShared);
    }

    std::deque<CRefPointer<CRefObject>> m_shared;
};

std::unique_ptr<CReader> MakeReader(std::uint8_t nChoice)
{
    switch (nChoice % 8)
    {
    case 0:
    case 1:
        return std::make_unique<CObjectReader>();
    case 2:
        return std::make_unique<CContainerReader<CRefObjectArray<CTestItem>>>();
    case 3:
        return std::make_unique<CContainerReader<CRefObjectList<CTestItem>>>();
    case 4:
        return std::make_unique<CContainerReader<CTHashSet<CTestItem>>>();
    case 5:
        return std::make_unique<CContainerReader<Feld_Ptr<CStoredBeam>>>();
    case 6:
        return std::make_unique<CContainerReader<CRefStringArray>>();
    default:
        return std::make_unique<CObArrayReader>();
    }
}

// Reads the bytes into a fresh reader of that choice through a plain or a project archive; null
// when the read failed. What the read created is the caller's to free once no reader holds it.
template <class Archive>
std::unique_ptr<CReader> ReadWith(std::uint8_t nChoice, const std::string& bytes, CLoadWatch& created)
{
    CMemFile file(reinterpret_cast<const BYTE*>(bytes.data()), static_cast<UINT>(bytes.size()));
    auto pReader = MakeReader(nChoice);
    bool bRead = false;
    {
        Archive ar(&file, CArchive::load);
        ar.SetLoadListener(&created);
        try
        {
            pReader->Read(ar);
            ar.Close();
            bRead = true;
        }
        catch (CException* e)
        {
            e->Delete();
            ar.Abort();
        }
        catch (const char*) // a checked access through an empty pointer
        {
            ar.Abort();
        }
    }
    g_DeferredRelease.RemoveAll();
    if (!bRead)
        pReader.reset();
    return pReader;
}

std::string WrittenBy(CReader& reader)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        reader.Write(ar);
        ar.Close();
    }
    // A hash set parks the elements that nobody counts when it is written, as a save does.
    g_DeferredRelease.RemoveAll();
    return file.GetData();
}
} // namespace

bool FuzzProjectFile(std::span<const std::uint8_t> data)
{
    CFuzzStoreHost host;
    const CFuzzStore fuzzStore(host);
    CDataBase& store = *GetDataBase();
    store.Clear();
    int nCause = -1;
    if (const std::optional<bool> verdict = FuzzLoadVerdict("Fund.tam", data, nCause))
        return *verdict;
    const UINT nObjects = store.GetAnzahl();
    try
    {
        store.Save(CString(FuzzFolder() + "/Zurueck.tam"));
    }
    catch (const CDataBaseException&)
    {
        return true; // a project that cannot be written again is told so and stays as it was
    }
    store.Clear();
    // The save drops what only the store held, so the project that opens again is no larger.
    return store.Load(CString(FuzzFolder() + "/Zurueck.tam"), &nCause) && store.GetAnzahl() <= nObjects;
}

bool FuzzArchive(std::span<const std::uint8_t> data)
{
    if (data.empty())
        return true;
    const std::string bytes(reinterpret_cast<const char*>(data.data()) + 1, data.size() - 1);
    const std::uint8_t nChoice = data[0];
    CLoadWatch created;
    std::string written;
    {
        const std::unique_ptr<CReader> pReader = nChoice & 0x80
                                                     ? ReadWith<CTamArchive>(nChoice, bytes, created)
                                                     : ReadWith<CArchive>(nChoice, bytes, created);
        if (!pReader)
        {
            created.FreeUnheld();
            return true;
        }
        try
        {
            written = WrittenBy(*pReader);
        }
        catch (CException* e)
        {
            e->Delete(); // a refused write (too deep a nesting) is a failure told, not a fault
            written.clear();
        }
    }
    created.FreeUnheld();
    if (written.empty())
        return true;
    // What was written reads again.
    CLoadWatch createdAgain;
    const bool bReadAgain = ReadWith<CArchive>(nChoice, written, createdAgain) != nullptr;
    createdAgain.FreeUnheld();
    return bReadAgain;
}

bool FuzzDecompress(std::span<const std::uint8_t> data)
{
    const std::string source = PutFuzzFile("in.tac", data);
    const std::string target = FuzzFolder() + "/out.tam";
    const std::string again = FuzzFolder() + "/again.tac";
    const std::string back = FuzzFolder() + "/back.tam";
    ::unlink(target.c_str());
    const int nStatus = CCompress(source.c_str(), target.c_str(), TRUE).GetStatus();
    if (nStatus != CCompress::statusOk)
        return ::access(target.c_str(), F_OK) != 0; // a failed run leaves no output
    if (CCompress(target.c_str(), again.c_str(), FALSE).GetStatus() != CCompress::statusOk ||
        CCompress(again.c_str(), back.c_str(), TRUE).GetStatus() != CCompress::statusOk)
        return false;
    CFile first(target.c_str(), CFile::modeRead);
    CFile second(back.c_str(), CFile::modeRead);
    if (first.GetLength() != second.GetLength())
        return false;
    std::string a(static_cast<std::size_t>(first.GetLength()), '\0');
    std::string b(a.size(), '\0');
    first.Read(a.data(), static_cast<UINT>(a.size()));
    second.Read(b.data(), static_cast<UINT>(b.size()));
    return a == b;
}
