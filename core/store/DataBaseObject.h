// CDataBaseObject: the base of every object that lives in the project's object store. Whether it is
// in the store, whether the store keeps it when nothing else refers to it and whether it changed
// since the last save are bits of its reference part's flag word.
#pragma once

#include "core/GraphObj.h"
#include "platform/base/Archive.h"
#include "platform/base/Exceptions.h"

class CDataBaseObject : public CGraphObj
{
    DECLARE_SERIAL(CDataBaseObject)
public:
    CDataBaseObject() = default;
    ~CDataBaseObject() override;

    // Stores only the keep bit, as a 16-bit word; the graphic attributes are not part of the file.
    void Serialize(CArchive& ar) override;
    // This part and the version word that a derived class writes right after it: storing writes
    // wVersion, loading reads both words with one check of the buffer and answers the stored
    // version. Inline, as a load reads it for most of its objects.
    WORD SerializeWithVersion(CArchive& ar, WORD wVersion)
    {
        if (ar.IsStoring())
        {
            CDataBaseObject::Serialize(ar);
            ar << wVersion;
            return wVersion;
        }
        return ReadWithVersion(ar);
    }
    // Loading: this part, the version word and the numbers that follow it in the derived class's
    // stored form, all with one check of the buffer; answers the stored version. For a form that
    // checks the version only after those numbers.
    template <class... Danach> WORD ReadWithVersion(CArchive& ar, Danach&... danach)
    {
        CRefObject::Serialize(ar);
        WORD wKeep = 0;
        WORD wStored = 0;
        ar.ReadNumbers(wKeep, wStored, danach...);
        TakeKeepWord(wKeep);
        return wStored;
    }
    // Loading: this part and the version word, which must be wVersion (badSchema otherwise), then
    // the numbers that follow it in the derived class's stored form: all with one check of the
    // buffer where it holds them, else the version is checked before the numbers are read.
    template <class... Danach> void ReadVersionThen(CArchive& ar, WORD wVersion, Danach&... danach)
    {
        CRefObject::Serialize(ar);
        WORD wKeep = 0;
        WORD wStored = 0;
        const auto versionPasst = [wVersion](WORD, WORD wGelesen, const auto&...)
        { return wGelesen == wVersion; };
        if (ar.ReadNumbersIf(versionPasst, wKeep, wStored, danach...)) [[likely]]
        {
            TakeKeepWord(wKeep);
            return;
        }
        // Nothing was read: field by field, the version before the numbers.
        ar.ReadNumbers(wKeep, wStored);
        TakeKeepWord(wKeep);
        if (wStored != wVersion)
            AfxThrowArchiveException(CArchiveException::badSchema);
        if constexpr (sizeof...(Danach) > 0)
            ar.ReadNumbers(danach...);
    }
    // The language text id of the display name of the object's kind; 0 for none.
    virtual UINT GetNameID() const { return 0; }

    // The previous state of the modified bit; 1 for an object in no store, whose bit stays.
    int SetModified(BOOL bModified);
    // Puts the object into the global store; the store keeps it unless bDropWhenUnused. A droppable
    // object is one that another holds (a member its position): once only the store holds it, it goes,
    // at its last release or at the next save, and with it whatever only it held. 1 when it was in no
    // store before.
    int AddToDataBase(BOOL bDropWhenUnused);
    int RemoveFromDataBase();
    // An object without the keep bit leaves the store when its last outside owner lets it go.
    void Release(int n = 1) override;

    BOOL IsInDataBase() const { return (m_nFlags & flagInStore) != 0; }
    BOOL IsModified() const { return (m_nFlags & flagModified) != 0; }
    BOOL IsKept() const { return (m_nFlags & flagKeep) != 0; }

private:
    // Reading: the stored keep word sets or clears the keep bit.
    void TakeKeepWord(WORD wKeep)
    {
        if (wKeep)
            m_nFlags |= flagKeep;
        else
            m_nFlags &= static_cast<WORD>(~flagKeep);
    }
};
DECLARE_RUNTIME_CLASS_OF(CDataBaseObject)
