/*
 * Keeps a list of cloned items, created by the first addition and deleted with the last item, so
 * an object without items costs one null pointer. Copying and assigning go through AddInfo, which
 * appends, so a copy keeps the order. Lookup and removal compare class names, which are built
 * afresh from the run-time type at each call.
 */
#include "core/UserInfo.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace
{
constexpr INT_PTR nInfoBlockSize = 10;
}

CString CInfoBase::ClassNameOf(const std::type_info& type)
{
    int nStatus = 0;
    // The demangler allocates its result with malloc, so it must go back through free, not delete.
    const std::unique_ptr<char, decltype(&std::free)> pName(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &nStatus), &std::free);
    // If demangling fails, the raw type name serves as the key.
    return CString("class ") + (nStatus == 0 && pName ? pName.get() : type.name());
}

CUserInfo::CUserInfo(const CUserInfo& other)
{
    try
    {
        CloneInfosOf(other);
    }
    catch (...)
    {
        RemoveAllInfos(); // no destructor runs for a copy that fails
        throw;
    }
}

CUserInfo& CUserInfo::operator=(const CUserInfo& other)
{
    // Without this test, assigning an object to itself would delete the items before they could be
    // cloned.
    if (&other == this)
        return *this;
    RemoveAllInfos();
    CloneInfosOf(other);
    return *this;
}

CUserInfo::~CUserInfo()
{
    RemoveAllInfos();
}

void CUserInfo::CloneInfosOf(const CUserInfo& other)
{
    if (!other.m_pInfos)
        return;
    m_pInfos = new CList<CInfoBase*, CInfoBase*>(nInfoBlockSize);
    for (POSITION position = other.m_pInfos->GetHeadPosition(); position;)
        AddInfo(other.m_pInfos->GetNext(position));
}

void CUserInfo::AddInfo(const CInfoBase* pInfo)
{
    if (!m_pInfos)
        m_pInfos = new CList<CInfoBase*, CInfoBase*>(nInfoBlockSize);
    // The clone stays owned here until the list has taken it, so an exception from AddTail does
    // not leak it.
    std::unique_ptr<CInfoBase> pClone(pInfo->Clone());
    m_pInfos->AddTail(pClone.get());
    pClone.release();
}

CInfoBase* CUserInfo::GetInfo(const char* pszClassName) const
{
    if (!m_pInfos || !pszClassName)
        return nullptr;
    for (POSITION position = m_pInfos->GetHeadPosition(); position;)
    {
        CInfoBase* pInfo = m_pInfos->GetNext(position);
        if (std::strcmp(pInfo->GetClassName(), pszClassName) == 0)
            return pInfo;
    }
    return nullptr;
}

CInfoBase* CUserInfo::GetFirstInfo() const
{
    return m_pInfos && !m_pInfos->IsEmpty() ? m_pInfos->GetHead() : nullptr;
}

void CUserInfo::RemoveInfo(const char* pszClassName)
{
    if (!m_pInfos || !pszClassName)
        return;
    for (POSITION position = m_pInfos->GetHeadPosition(); position;)
    {
        // GetNext moves position on before the node is removed, so the walk continues from a node
        // that still exists.
        const POSITION current = position;
        CInfoBase* pInfo = m_pInfos->GetNext(position);
        if (std::strcmp(pInfo->GetClassName(), pszClassName) == 0)
        {
            m_pInfos->RemoveAt(current);
            delete pInfo;
        }
    }
    // Also deletes the list object itself and sets the pointer to null.
    if (m_pInfos->IsEmpty())
        RemoveAllInfos();
}

void CUserInfo::RemoveInfo(const CInfoBase* pInfo)
{
    // The name is taken first: the given item may be one of those deleted.
    const CString strClassName = pInfo->GetClassName();
    RemoveInfo(strClassName);
}

void CUserInfo::RemoveAllInfos()
{
    if (!m_pInfos)
        return;
    for (POSITION position = m_pInfos->GetHeadPosition(); position;)
        delete m_pInfos->GetNext(position);
    delete m_pInfos;
    m_pInfos = nullptr;
}
