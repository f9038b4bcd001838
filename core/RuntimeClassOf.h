// The run-time class that typed reads check a stored object against. Classes with a static
// GetThisClass (the object arrays and the classes derived from them) answer it themselves; every
// other class that is read through a typed pointer or held in an object array names its class
// once, next to its declaration, with DECLARE_RUNTIME_CLASS_OF.
#pragma once

#include "platform/base/Object.h"

#include <string>
#include <type_traits>

template <class T> struct CRuntimeClassOf
{
    // Whether the class is T's own, so that an object of it or of a class derived from it is a T.
    static constexpr bool bOwnClass = false;
    static CRuntimeClass* Get()
    {
        static_assert(
            requires { T::GetThisClass(); }, "name the class's run-time class with DECLARE_RUNTIME_CLASS_OF");
        return T::GetThisClass();
    }
};

// The run-time class of Instance, a class template's instance over T: named the prefix followed by T's
// class name, made by Instance::CreateObject, schema 1, derived from pBase.
template <class Instance, class T>
CRuntimeClass* TypedInstanceClass(const char* pszPrefix, CRuntimeClass* pBase)
{
    return RegisteredOnce<Instance>(
        [pszPrefix, pBase]
        {
            static const std::string s_strName =
                std::string(pszPrefix) + CRuntimeClassOf<T>::Get()->m_lpszClassName;
            static CRuntimeClass s_class = {
                s_strName.c_str(), sizeof(Instance), 1, &Instance::CreateObject, pBase, nullptr};
            return &s_class;
        });
}

#define TAM_RUNTIME_CLASS_OF(type, runtime_class, own)                                                       \
    template <> struct CRuntimeClassOf<type>                                                                 \
    {                                                                                                        \
        static constexpr bool bOwnClass = own;                                                               \
        static CRuntimeClass* Get() { return runtime_class; }                                                \
    };

// A class without a run-time class of its own names that of its nearest base that has one.
#define DECLARE_RUNTIME_CLASS_OF_AS(type, runtime_class) TAM_RUNTIME_CLASS_OF(type, runtime_class, false)

#define DECLARE_RUNTIME_CLASS_OF(class_name) TAM_RUNTIME_CLASS_OF(class_name, RUNTIME_CLASS(class_name), true)

// The object as a T, or null when it is none. Where T has a run-time class of its own the class
// records tell it by comparing pointers along the chain of bases; otherwise a run-time cast does.
template <class T, class U> T* KindCast(U* pObject)
{
    using Class = std::remove_const_t<T>;
    if constexpr (CRuntimeClassOf<Class>::bOwnClass)
        return pObject && pObject->IsKindOf(CRuntimeClassOf<Class>::Get()) ? static_cast<T*>(pObject) : nullptr;
    else
        return dynamic_cast<T*>(pObject);
}
