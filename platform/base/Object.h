// The root of persistent objects: run-time class information, creation by class name and the
// declaration macros the model classes use.
#pragma once

#include "platform/base/Types.h"

#include <cstdint>
#include <new>
#include <type_traits>

class CArchive;
class CObject;

// Added to a class's schema when it reads several of its own versions itself.
constexpr UINT VERSIONABLE_SCHEMA = 0x80000000u;
// Schema of classes that are not serialisable.
constexpr UINT NOT_SERIAL_SCHEMA = 0xFFFFu;

struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass; // chain of all registered classes

    // Inline, as a load creates every object through it.
    CObject* CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }
    static CObject* CreateObject(LPCSTR lpszClassName);
    // Inline, as every class test of the object model asks it.
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const
    {
        for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
            if (p == pBaseClass)
                return TRUE;
        return FALSE;
    }

    // The registered class of that name, or null.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);

    // The class reference of the persistent object format (implemented with the archive).
    void Store(CArchive& ar) const;
    static CRuntimeClass* Load(CArchive& ar, UINT* pwSchemaNum);
};

// Adds a class to the chain that FromName searches; classes of template instances whose names
// are made at run time register themselves through it too.
void AfxRegisterRuntimeClass(CRuntimeClass* pClass);

// The run-time class that the maker builds, registered the first time it is asked for: so the class
// of a template instance, whose name is made at run time, is found with one test on every later
// call. Each instance passes itself as Instance.
template <class Instance, class Maker> CRuntimeClass* RegisteredOnce(Maker make)
{
    static CRuntimeClass* const s_pClass = [&]
    {
        CRuntimeClass* pClass = make();
        AfxRegisterRuntimeClass(pClass);
        return pClass;
    }();
    return s_pClass;
}

// The number a storing archive gave an object, with that archive's mark (see Archive.h). A copy is an
// object that no archive has written yet.
struct CArchiveNumber
{
    CArchiveNumber() = default;
    CArchiveNumber(const CArchiveNumber&) noexcept {}
    CArchiveNumber& operator=(const CArchiveNumber&) noexcept { return *this; }

    std::uint32_t nMark = 0;
    std::uint32_t nNumber = 0;
};

class CObject
{
public:
    virtual ~CObject() = default;

    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const { return GetRuntimeClass()->IsDerivedFrom(pClass); }
    BOOL IsSerializable() const;
    virtual void Serialize(CArchive& ar);
    // Where the object keeps the number a storing archive gives it, or null, and the archive files the
    // number under the object's address. The objects that a project holds by the hundred thousand
    // keep one, so that a save finds what it has written without an index of their addresses, which
    // it would touch at random.
    virtual CArchiveNumber* GetArchiveNumber() const { return nullptr; }

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// The tag of a constructor that makes an object only for an archive to read its contents into: it may
// leave out what the read replaces. The serialisable classes' run-time creation goes through it
// where a class has one.
struct CForReading
{
    explicit CForReading() = default;
};

// A new T whose contents are read next: made by T's reading constructor where it has one (which must
// be public), else by its default constructor. A class may name a birth for the objects a read makes
// (T::CReadingBirth<T>): it gives the memory, and hears of the object once it is built, or takes the
// memory back when the construction throws. Always inline, so that the class's creator that a load
// calls for every object makes the object itself rather than passing on to a copy of this.
template <class T> [[gnu::always_inline]] inline CObject* NewForReading()
{
    if constexpr (requires { typename T::template CReadingBirth<T>; })
    {
        typename T::template CReadingBirth<T> birth;
        if constexpr (std::is_constructible_v<T, CForReading>)
            return birth.Built(::new (birth.GetMemory()) T(CForReading()));
        else
            return birth.Built(::new (birth.GetMemory()) T);
    }
    else if constexpr (std::is_constructible_v<T, CForReading>)
        return new T(CForReading());
    else
        return new T;
}

struct AFX_CLASSINIT
{
    explicit AFX_CLASSINIT(CRuntimeClass* pNewClass) { AfxRegisterRuntimeClass(pNewClass); }
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                                                                          \
public:                                                                                                      \
    static CRuntimeClass class##class_name;                                                                  \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name)                                                                        \
    DECLARE_DYNAMIC(class_name)                                                                              \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)                                                                           \
    DECLARE_DYNCREATE(class_name)                                                                            \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);                                             \
    friend CObject* ::NewForReading<class_name>();

#define TAM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                             \
    CRuntimeClass class_name::class##class_name = {#class_name,         sizeof(class_name),                 \
                                                   wSchema,             pfnNew,                              \
                                                   RUNTIME_CLASS(base_class_name), nullptr};                 \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));                               \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                                                       \
    TAM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIAL_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                                                     \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return new class_name;                                                                               \
    }                                                                                                        \
    TAM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, NOT_SERIAL_SCHEMA, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema)                                               \
    CObject* class_name::CreateObject()                                                                      \
    {                                                                                                        \
        return NewForReading<class_name>();                                                                  \
    }                                                                                                        \
    TAM_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, class_name::CreateObject)               \
    CArchive& operator>>(CArchive& ar, class_name*& pOb)                                                     \
    {                                                                                                        \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                            \
        return ar;                                                                                           \
    }
