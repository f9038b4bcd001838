// The project store as the holder of the file version: a loaded project's header decides the form
// in which its typed values are read.
#include "values/FileVersion.h"
#include "core/store/DBHeader.h"
#include "core/store/DataBase.h"
#include "core/store/DataBaseObject.h"
#include "core/store/SetIter.h"
#include "platform/tests/ScratchFolder.h"
#include "values/ValueArchive.h"

#include <gtest/gtest.h>

#include <string>

// A stored object with one typed value.
class CStoredHeight : public CDataBaseObject
{
    DECLARE_SERIAL(CStoredHeight)
public:
    void Serialize(CArchive& ar) override
    {
        CDataBaseObject::Serialize(ar);
        if (ar.IsStoring())
            ar << m_Height;
        else
            ar >> m_Height;
    }
    Int m_Height;
};
IMPLEMENT_SERIAL(CStoredHeight, CDataBaseObject, 1)

namespace
{
template <class T> void Append(std::string& bytes, T value)
{
    bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// A project file of the given version holding one height, 240 and set, in the bare form.
std::string BareHeightProject(const char* pszVersion)
{
    CDBHeader header;
    header.InitForWrite(1, 0);
    std::string bytes(reinterpret_cast<const char*>(header.GetBytes()), CDBHeader::kSize);
    bytes.resize(CDBHeader::kFileSize, '\0');
    const std::size_t nVersion = bytes.find("20.1.512", 54); // the version field
    EXPECT_NE(nVersion, std::string::npos);
    bytes.replace(nVersion, 8, pszVersion);

    Append<DWORD>(bytes, 1);     // objects
    Append<WORD>(bytes, 20);     // node block size
    Append<WORD>(bytes, 17);     // buckets
    Append<WORD>(bytes, 0xFFFF); // new class
    Append<WORD>(bytes, 1);      // its schema
    Append<WORD>(bytes, 13);     // its name
    bytes += "CStoredHeight";
    Append<WORD>(bytes, 0);    // not kept
    Append<LONG>(bytes, 240);  // the bare value
    Append<WORD>(bytes, 0x04); // with the old flag word: set
    return bytes;
}

class StoreFileVersionTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_store.Clear();
        m_store.m_nVersion = m_nVersionBefore;
    }

    CDataBase& m_store = *GetDataBase();
    const LONG m_nVersionBefore = m_store.m_nVersion;
    ScratchFolder m_folder;
};
} // namespace

TEST_F(StoreFileVersionTest, HolderIsTheStoresVersion)
{
    SetProjektVersion(165000);
    EXPECT_EQ(m_store.m_nVersion, 165000);
    m_store.m_nVersion = kTypedValueObjectVersion;
    EXPECT_EQ(GetProjektVersion(), kTypedValueObjectVersion);
    EXPECT_FALSE(IsAlteProjektVersion());
}

TEST_F(StoreFileVersionTest, OldProjectReadsItsValuesBare)
{
    int nCause = -1;
    ASSERT_TRUE(m_store.Load(m_folder.Put("Alt", BareHeightProject("16.5.200")), &nCause));
    EXPECT_EQ(nCause, 0);
    EXPECT_EQ(GetProjektVersion(), 165200);
    EXPECT_TRUE(IsAlteProjektVersion());
    ASSERT_EQ(m_store.GetAnzahl(), 1u);
    CHashSetIter iter(&m_store);
    auto* pHeight = dynamic_cast<CStoredHeight*>(iter.GetNext());
    ASSERT_NE(pHeight, nullptr);
    EXPECT_EQ(pHeight->m_Height.m_Value, 240);
    EXPECT_EQ(pHeight->m_Height.m_Status, CBasisWert::kSet);
}

TEST_F(StoreFileVersionTest, CurrentProjectDoesNotTakeBareValues)
{
    int nCause = -1;
    EXPECT_FALSE(m_store.Load(m_folder.Put("Neu", BareHeightProject("20.1.512")), &nCause));
    EXPECT_NE(nCause, 0) << "a current project holds its values as objects";
    EXPECT_FALSE(IsAlteProjektVersion());
}
