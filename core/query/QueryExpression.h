// Query expressions: filters over stored objects, trees whose leaves test one object (a key
// compared with a fixed value, or a test function) and whose inner nodes combine tests with NOT,
// AND and OR. The cheaper subtree of AND and OR is evaluated first, and evaluation stops as soon as
// the result is known.
#pragma once

#include "platform/base/String.h"

#include <cstdint>
#include <type_traits>

class CRefObject;

class CQueryExpression
{
public:
    class CQueryExpressionPTR;

    virtual ~CQueryExpression() = default;
    virtual BOOL Evaluate(CRefObject* pObject) const = 0;
    // A deep copy that the caller owns.
    virtual CQueryExpression* Clone() const = 0;

    // Nodes of the tree below and including this one.
    int GetWeight() const { return m_nWeight; }

protected:
    explicit CQueryExpression(int nWeight) : m_nWeight(nWeight) {}

    int m_nWeight;
};

// The owning pointer in which queries are built and handed over. Combining two pointers moves both
// expressions into the result.
class CQueryExpression::CQueryExpressionPTR
{
public:
    CQueryExpressionPTR() = default;
    explicit CQueryExpressionPTR(CQueryExpression* pExpression) : m_pExpression(pExpression) {}
    CQueryExpressionPTR(CQueryExpressionPTR&& other) noexcept : m_pExpression(other.Detach()) {}
    CQueryExpressionPTR& operator=(CQueryExpressionPTR&& other) noexcept;
    CQueryExpressionPTR(const CQueryExpressionPTR&) = delete;
    CQueryExpressionPTR& operator=(const CQueryExpressionPTR&) = delete;
    virtual ~CQueryExpressionPTR() { delete m_pExpression; }

    // Each takes the expressions out of its operands, which must hold one.
    CQueryExpressionPTR operator!();
    CQueryExpressionPTR operator&&(CQueryExpressionPTR& right);
    CQueryExpressionPTR operator&&(CQueryExpressionPTR&& right) { return *this && right; }
    CQueryExpressionPTR operator||(CQueryExpressionPTR& right);
    CQueryExpressionPTR operator||(CQueryExpressionPTR&& right) { return *this || right; }

    CQueryExpression* Get() const { return m_pExpression; }
    CQueryExpression* Detach() noexcept
    {
        CQueryExpression* p = m_pExpression;
        m_pExpression = nullptr;
        return p;
    }

private:
    CQueryExpression* m_pExpression = nullptr;
};
using CQueryExpressionPTR = CQueryExpression::CQueryExpressionPTR;

// The three-way comparison of a key with a value: -1, 0 or 1. Pointers compare by address as
// unsigned numbers; an unordered pair of doubles (a NaN) counts as greater; texts compare byte by
// byte, case-sensitive.
template <class K> struct CCompare
{
    using Key = K;
    static int Compare(const K& key, const K& value)
    {
        if constexpr (std::is_pointer_v<K>)
            return CCompare<std::uintptr_t>::Compare(reinterpret_cast<std::uintptr_t>(key),
                                                     reinterpret_cast<std::uintptr_t>(value));
        else if constexpr (std::is_same_v<K, CString>)
        {
            const int nOrder = key.Compare(value);
            return nOrder < 0 ? -1 : (nOrder > 0 ? 1 : 0);
        }
        else
            return key < value ? -1 : (key == value ? 0 : 1);
    }
};

// A leaf that compares the key of the object with a fixed value.
template <class C> class CValueQuery : public CQueryExpression
{
public:
    using Key = typename C::Key;
    // Fills the key of an object; FALSE when the object has none.
    using KeyFunction = BOOL (*)(CRefObject* pObject, Key* pKey);

    enum Kind : int
    {
        equal = 1,
        notEqual,
        less,
        lessOrEqual,
        greater,
        greaterOrEqual
    };

    CValueQuery(KeyFunction pfnKey, const Key& value, int nKind)
        : CQueryExpression(1), m_value(value), m_nKind(nKind), m_pfnKey(pfnKey)
    {
    }

    BOOL Evaluate(CRefObject* pObject) const override
    {
        Key key{};
        if (!m_pfnKey(pObject, &key))
            return FALSE; // an object without the key fails every comparison
        const int nOrder = C::Compare(key, m_value);
        switch (m_nKind)
        {
        case equal:
            return nOrder == 0;
        case notEqual:
            return nOrder != 0;
        case less:
            return nOrder == -1;
        case lessOrEqual:
            return nOrder != 1;
        case greater:
            return nOrder == 1;
        case greaterOrEqual:
            return nOrder != -1;
        default:
            return FALSE;
        }
    }
    CQueryExpression* Clone() const override { return new CValueQuery(m_pfnKey, m_value, m_nKind); }

private:
    Key m_value;
    int m_nKind;
    KeyFunction m_pfnKey;
};

// A leaf that asks a test function.
class CFreeQuery : public CQueryExpression
{
public:
    using TestFunction = BOOL (*)(CRefObject* pObject);

    explicit CFreeQuery(TestFunction pfnTest) : CQueryExpression(1), m_pfnTest(pfnTest) {}
    BOOL Evaluate(CRefObject* pObject) const override { return m_pfnTest(pObject); }
    CQueryExpression* Clone() const override { return new CFreeQuery(m_pfnTest); }

private:
    TestFunction m_pfnTest;
};

// An inner node: NOT of one operand, AND or OR of two.
class CQueryOperation : public CQueryExpression
{
public:
    enum Kind : int
    {
        opNot = 1,
        opAnd,
        opOr
    };

    // Takes over its operands; for AND and OR the lighter one is evaluated first.
    CQueryOperation(int nKind, CQueryExpression* pLeft, CQueryExpression* pRight = nullptr);
    ~CQueryOperation() override;
    CQueryOperation(const CQueryOperation&) = delete;
    CQueryOperation& operator=(const CQueryOperation&) = delete;

    BOOL Evaluate(CRefObject* pObject) const override;
    CQueryExpression* Clone() const override;

    const CQueryExpression* GetFirst() const { return m_pFirst; }
    const CQueryExpression* GetSecond() const { return m_pSecond; }

private:
    CQueryOperation(int nKind, int nWeight) : CQueryExpression(nWeight), m_nKind(nKind) {}

    int m_nKind;
    CQueryExpression* m_pFirst = nullptr;
    CQueryExpression* m_pSecond = nullptr;
};

// The key type comes from the key function; the value is converted to it.
template <class K, class V> CQueryExpressionPTR QueryGleich(BOOL (*pfnKey)(CRefObject*, K*), const V& value)
{
    return CQueryExpressionPTR(new CValueQuery<CCompare<K>>(pfnKey, K(value), CValueQuery<CCompare<K>>::equal));
}

template <class K, class V> CQueryExpressionPTR QueryUngleich(BOOL (*pfnKey)(CRefObject*, K*), const V& value)
{
    return CQueryExpressionPTR(
        new CValueQuery<CCompare<K>>(pfnKey, K(value), CValueQuery<CCompare<K>>::notEqual));
}

// The expression an iterator owns: its own, or a clone of one it was given.
class CQuery
{
public:
    CQuery() = default;
    // Takes the expression out of the pointer.
    explicit CQuery(CQueryExpressionPTR& expression) : m_pExpression(expression.Detach()) {}
    explicit CQuery(CQueryExpressionPTR&& expression) : m_pExpression(expression.Detach()) {}
    // A clone of the other's expression.
    CQuery(const CQuery& other) : m_pExpression(other.m_pExpression ? other.m_pExpression->Clone() : nullptr)
    {
    }
    CQuery& operator=(const CQuery&) = delete;
    virtual ~CQuery() { delete m_pExpression; }

    // TRUE without an expression.
    BOOL Matches(CRefObject* pObject) const { return !m_pExpression || m_pExpression->Evaluate(pObject); }
    const CQueryExpression* Get() const { return m_pExpression; }

private:
    CQueryExpression* m_pExpression = nullptr;
};
