// Objects that a project file creates but nothing in the project owns: a plate that a brace only
// leans on through a non-owning link and that never got a store entry of its own. Whether the load
// succeeds or fails, such a plate is freed once the load is over, never lost.
#include "core/store/SetIter.h"
#include "core/tests/StoreFixture.h"

namespace
{
class LoadOwnershipTest : public StoreTest
{
protected:
    // Saves two braces, the newer one leaning on a plate outside the store; the newer one is
    // written first, so the loose plate lies inside the file and the older brace at its end.
    std::string SaveBraceOnLoosePlate()
    {
        CRefPointer<CStoredPlate> pLoose = new CStoredPlate(9);
        auto* pOlder = Stored(new CStoredBrace);
        pOlder->m_nNumber = 1;
        auto* pNewer = Stored(new CStoredBrace);
        pNewer->m_nNumber = 2;
        pNewer->m_pSupport = static_cast<CStoredPlate*>(pLoose);
        const CString strPath = m_folder / "Strebe.tam";
        m_store.Save(strPath);
        m_store.Clear();
        return m_folder.Get("Strebe.tam");
    }
};
} // namespace

TEST_F(LoadOwnershipTest, LoosePlateOfASuccessfulLoadIsFreed)
{
    const std::string bytes = SaveBraceOnLoosePlate();
    const int nPlates = CStoredPlate::s_nAlive;

    int nCause = -1;
    ASSERT_TRUE(m_store.Load(m_folder.Put("Geladen.tam", bytes), &nCause));
    EXPECT_EQ(nCause, 0);
    EXPECT_EQ(m_store.GetAnzahl(), 2u);
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates) << "the plate nobody owns is gone";
    CHashSetIter iter(&m_store);
    while (CRefObject* pObject = iter.GetNext())
    {
        auto* pBrace = dynamic_cast<CStoredBrace*>(pObject);
        ASSERT_NE(pBrace, nullptr);
        EXPECT_EQ(static_cast<CDataBaseObject*>(pBrace->m_pSupport), nullptr)
            << "the link to the freed plate is empty";
    }
}

TEST_F(LoadOwnershipTest, LoosePlateOfAFailedLoadIsFreed)
{
    std::string bytes = SaveBraceOnLoosePlate();
    const int nPlates = CStoredPlate::s_nAlive;
    bytes.resize(bytes.size() - 2); // the older brace loses its link

    int nCause = -1;
    EXPECT_FALSE(m_store.Load(m_folder.Put("Beschaedigt.tam", bytes), &nCause));
    EXPECT_NE(nCause, 0);
    EXPECT_TRUE(m_store.IsEmpty());
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates);
}

TEST_F(LoadOwnershipTest, PlateInTheStoreOutlivesTheLoad)
{
    auto* pPlate = Stored(new CStoredPlate(4));
    auto* pBrace = Stored(new CStoredBrace);
    pBrace->m_pSupport = pPlate;
    m_store.Save(m_folder / "Gestuetzt.tam");
    m_store.Clear();
    const int nPlates = CStoredPlate::s_nAlive;

    ASSERT_TRUE(m_store.Load(m_folder / "Gestuetzt.tam"));
    EXPECT_EQ(CStoredPlate::s_nAlive, nPlates + 1);
    CStoredPlate* pSupport = nullptr;
    CHashSetIter iter(&m_store);
    while (CRefObject* pObject = iter.GetNext())
        if (auto* pLoaded = dynamic_cast<CStoredBrace*>(pObject))
            pSupport = dynamic_cast<CStoredPlate*>(static_cast<CDataBaseObject*>(pLoaded->m_pSupport));
    ASSERT_NE(pSupport, nullptr);
    EXPECT_EQ(pSupport->m_nNumber, 4);
    EXPECT_TRUE(m_store.Contains(pSupport));
}
