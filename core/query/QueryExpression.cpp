/*
 * Combines query expressions into an owning tree and evaluates, copies and deletes that tree. The
 * operators detach their operands into a new CQueryOperation, which leaves the operand pointers
 * empty. Evaluation, cloning and deletion recurse through the nodes.
 */
#include "core/query/QueryExpression.h"

#include <utility>

CQueryExpressionPTR& CQueryExpressionPTR::operator=(CQueryExpressionPTR&& other) noexcept
{
    // Without this test a self-assignment would delete the expression and then keep the pointer to
    // it.
    if (this != &other)
    {
        delete m_pExpression;
        m_pExpression = other.Detach();
    }
    return *this;
}

CQueryExpressionPTR CQueryExpressionPTR::operator!()
{
    return CQueryExpressionPTR(new CQueryOperation(CQueryOperation::opNot, Detach()));
}

CQueryExpressionPTR CQueryExpressionPTR::operator&&(CQueryExpressionPTR& right)
{
    CQueryExpression* pLeft = Detach();
    return CQueryExpressionPTR(new CQueryOperation(CQueryOperation::opAnd, pLeft, right.Detach()));
}

CQueryExpressionPTR CQueryExpressionPTR::operator||(CQueryExpressionPTR& right)
{
    CQueryExpression* pLeft = Detach();
    return CQueryExpressionPTR(new CQueryOperation(CQueryOperation::opOr, pLeft, right.Detach()));
}

// The weight counts both subtrees and this node: operands of weights 3 and 1 give 5, and the one
// of weight 1 becomes m_pFirst.
CQueryOperation::CQueryOperation(int nKind, CQueryExpression* pLeft, CQueryExpression* pRight)
    : CQueryExpression(pLeft->GetWeight() + (pRight ? pRight->GetWeight() : 0) + 1), m_nKind(nKind),
      m_pFirst(pLeft), m_pSecond(pRight)
{
    // On equal weights the written order holds.
    if (pRight && pLeft->GetWeight() > pRight->GetWeight())
        std::swap(m_pFirst, m_pSecond);
}

CQueryOperation::~CQueryOperation()
{
    delete m_pFirst;
    delete m_pSecond;
}

BOOL CQueryOperation::Evaluate(CRefObject* pObject) const
{
    switch (m_nKind)
    {
    case opNot:
        return !m_pFirst->Evaluate(pObject);
    case opAnd:
        return m_pFirst->Evaluate(pObject) && m_pSecond->Evaluate(pObject);
    case opOr:
        return m_pFirst->Evaluate(pObject) || m_pSecond->Evaluate(pObject);
    default:
        return FALSE;
    }
}

CQueryExpression* CQueryOperation::Clone() const
{
    // This constructor leaves both operands null, so a half-filled clone can be deleted when a
    // nested Clone throws.
    auto* pClone = new CQueryOperation(m_nKind, m_nWeight);
    try
    {
        if (m_pSecond)
            pClone->m_pSecond = m_pSecond->Clone();
        pClone->m_pFirst = m_pFirst->Clone();
    }
    catch (...)
    {
        delete pClone;
        throw;
    }
    return pClone;
}
