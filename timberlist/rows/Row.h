// The rows of a timber list, which the document owns in list order and the grid shows one a line:
// CRowHolz (RowHolz.h), one position of timber; CRowText, a line of free text; CRowZSumme, an
// intermediate sum or the final total, whose values the view and the printing sum when shown.
#pragma once

#include "platform/base/String.h"

class CRowObject
{
public:
    enum RowType
    {
        kHolz = 2,
        kSumme = 3,
        kText = 4
    };

    virtual ~CRowObject() = default;
    virtual RowType GetRowType() const = 0;
    bool IsRowType(RowType typ) const { return GetRowType() == typ; }
};

class CRowText : public CRowObject
{
public:
    explicit CRowText(const CString& strText = CString()) : m_strText(strText) {}
    RowType GetRowType() const override { return kText; }

    CString m_strText;
};

class CRowZSumme : public CRowObject
{
public:
    explicit CRowZSumme(bool bEndsumme) : m_bEndsumme(bEndsumme) {}
    RowType GetRowType() const override { return kSumme; }
    // The final total, else an intermediate sum.
    bool IsEndsumme() const { return m_bEndsumme; }

private:
    bool m_bEndsumme;
};
