// The run-time class that typed reads check a stored object against. Classes with a static
// GetThisClass (the object arrays and the classes derived from them) answer it themselves; every
// other class that is read through a typed pointer or held in an object array names its class
// once, next to its declaration, with DECLARE_RUNTIME_CLASS_OF.
#pragma once

#include "platform/base/Object.h"

template <class T> struct CRuntimeClassOf
{
    static CRuntimeClass* Get()
    {
        static_assert(
            requires { T::GetThisClass(); }, "name the class's run-time class with DECLARE_RUNTIME_CLASS_OF");
        return T::GetThisClass();
    }
};

// A class without a run-time class of its own names that of its nearest base that has one.
#define DECLARE_RUNTIME_CLASS_OF_AS(type, runtime_class)                                                     \
    template <> struct CRuntimeClassOf<type>                                                                 \
    {                                                                                                        \
        static CRuntimeClass* Get() { return runtime_class; }                                                \
    };

#define DECLARE_RUNTIME_CLASS_OF(class_name)                                                                 \
    DECLARE_RUNTIME_CLASS_OF_AS(class_name, RUNTIME_CLASS(class_name))
