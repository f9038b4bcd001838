// CUserInfo: any number of small info items that other parts of the system attach to an object at
// run time and find again by the item's class name. Items are owned and never shared: additions
// and copies store clones.
#pragma once

#include "platform/base/List.h"
#include "platform/base/String.h"

#include <typeinfo>

class CInfoBase
{
public:
    virtual ~CInfoBase() = default;
    // A new item of the same class with the same value.
    virtual CInfoBase* Clone() const = 0;
    // A new item of the same class whose value is not set.
    virtual CInfoBase* Create() const = 0;

    // The key of items of a class: "class " and the class's name, as in "class CMatheInfo".
    static CString ClassNameOf(const std::type_info& type);
    CString GetClassName() const { return ClassNameOf(typeid(*this)); }
};

template <class T> class CTInfo : public CInfoBase
{
public:
    CTInfo() = default;
    explicit CTInfo(T value) : m_value(value) {}
    CInfoBase* Clone() const override { return new CTInfo(m_value); }
    CInfoBase* Create() const override { return new CTInfo; }

    T m_value{};
};

class CUserInfo
{
public:
    CUserInfo() = default;
    // A copy carries clones of the other's items.
    CUserInfo(const CUserInfo& other);
    CUserInfo& operator=(const CUserInfo& other);
    // Not virtual: nothing is deleted through this part, and the curves and areas that carry it
    // would each pay a second table pointer for it.
    ~CUserInfo();

    // Appends a clone; the caller keeps its item.
    void AddInfo(const CInfoBase* pInfo);
    // The first item of that class name (compared byte by byte); null when there is none.
    CInfoBase* GetInfo(const char* pszClassName) const;
    CInfoBase* GetFirstInfo() const;
    // Deletes every item of that class name; the list goes with its last item.
    void RemoveInfo(const char* pszClassName);
    void RemoveInfo(const CInfoBase* pInfo);
    void RemoveAllInfos();

    // Exists exactly while the object carries an item.
    CList<CInfoBase*, CInfoBase*>* m_pInfos = nullptr;

private:
    void CloneInfosOf(const CUserInfo& other);
};
