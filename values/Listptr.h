// Listptr: an Int that chooses among a list of entries, with the entries to choose from. The
// value is stored like an Int; the entries are not stored.
#pragma once

#include "core/RefObject.h"
#include "core/RefObjectArray.h"
#include "values/Int.h"

// One entry of a list value: the text shown, the value it stands for, whether it is selected and
// its state.
class CListEntry : public CRefObject
{
    DECLARE_DYNAMIC(CListEntry)
public:
    CListEntry(const CString& text, int nValue) : m_Text(text), m_nValue(nValue) {}

    CString m_Text;
    int m_nValue = 0;
    bool m_bSelected = false;
    WORD m_nState = 0;
};
DECLARE_RUNTIME_CLASS_OF(CListEntry)

class Listptr : public Int
{
    DECLARE_DYNCREATE(Listptr)
public:
    BOOL IsInt() const override { return FALSE; }
    BOOL IsListptr() const override { return TRUE; }
    void Serialize(CArchive& ar) override;

    // Appends an entry; answers its 1-based index.
    int AddEntry(const CString& text, int nValue);

    // The entries, from index 1. Copies of the value share the entries.
    CRefObjectArray<CListEntry> m_Entries;
};
