// Loads a language library of the program folder and makes it the resource handle while the
// object lives.
#pragma once

#include "platform/res/Library.h"

class ScopedLanguageLibrary
{
public:
    explicit ScopedLanguageLibrary(LPCTSTR name)
        : m_previous(AfxGetResourceHandle()), m_library(LoadLibrary(name))
    {
        if (m_library)
            AfxSetResourceHandle(m_library);
    }
    ~ScopedLanguageLibrary()
    {
        AfxSetResourceHandle(m_previous);
        if (m_library)
            FreeLibrary(m_library);
    }
    ScopedLanguageLibrary(const ScopedLanguageLibrary&) = delete;
    ScopedLanguageLibrary& operator=(const ScopedLanguageLibrary&) = delete;

    bool IsLoaded() const { return m_library != nullptr; }

private:
    HINSTANCE m_previous;
    HMODULE m_library;
};
