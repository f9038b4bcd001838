// The key table of the settings: 96 keys of one text value each, reached by key name from anywhere
// in the program. Its order and count are part of the project file's settings record.
#pragma once

#include "platform/base/String.h"

#include <span>

class CProgInits
{
public:
    CProgInits(const CString& key, const CString& section, const CString& defaultText, BYTE inProject)
        : m_Key(key), m_Section(section), m_Default(defaultText), m_InProject(inProject)
    {
    }

    CString m_Value;
    CString m_Key;
    CString m_Section;
    CString m_Default;
    // 1 when opening a project replaces the entry's texts by those stored in the project.
    BYTE m_InProject = 0;
};

struct SProgInitsDefinition
{
    const char* m_pszSection;
    const char* m_pszKey;
    const char* m_pszDefault;
    BYTE m_InProject;
};

// The 96 entries in table order.
std::span<const SProgInitsDefinition> ProgInitsDefinitions();
