// Iterators over the project's object store. They register with the one store, which tells them of
// every insertion, removal and change, and each keeps its own query expression.
#pragma once

#include "core/query/QueryExpression.h"
#include "core/store/DataBase.h"
#include "core/store/SetIter.h"

class CDataBaseIter : public CSetIter
{
public:
    // Takes the expression out of the pointer.
    explicit CDataBaseIter(CQueryExpressionPTR& expression) : CSetIter(GetDataBase()), m_Query(expression) {}
    // Works on a clone of the query.
    explicit CDataBaseIter(const CQuery& query) : CSetIter(GetDataBase()), m_Query(query) {}
    // Walks another hash set, without a query.
    explicit CDataBaseIter(CHashSet* pSet) : CSetIter(pSet) {}

    // The objects of the store that the iterator selects, wherever it stands.
    virtual int Count() = 0;

protected:
    // The set walked, or null once it is gone.
    CHashSet* Store() const { return static_cast<CHashSet*>(m_pSet); }
    // The project store: only an iterator over it selects classes exactly.
    CDataBase* ProjectStore() const { return static_cast<CDataBase*>(m_pSet); }

    CQuery m_Query;
};
